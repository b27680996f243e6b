#include "Testhaupt.h"

#include "core/Namen.h"
#include "core/Textdatei.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The text form of every stored file: Windows-1252, CR LF, and how hand-made files read.
class tst_Textdatei : public QObject
{
    Q_OBJECT

private:
    static QByteArray inhalt(const QString &pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    static void schreibeRoh(const QString &pfad, const QByteArray &bytes)
    {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
    }

private slots:
    void kodierung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("das Haus") << QByteArray("das Haus");
        QTest::newRow("umlauts") << QStringLiteral("Äöüß") << QByteArray("\xC4\xF6\xFC\xDF");
        QTest::newRow("euro and quotes") << QStringLiteral("€ „x“ – …") << QByteArray("\x80 \x84x\x93 \x96 \x85");
        QTest::newRow("french") << QStringLiteral("garçon œuvre Ÿ") << QByteArray("gar\xE7on \x9Cuvre \x9F");
        QTest::newRow("unassigned byte") << QString(QChar(0x81)) << QByteArray("\x81");
    }
    void kodierung()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Windows1252::dekodieren(bytes), text);
        QCOMPARE(Windows1252::kodieren(text).value_or(QByteArray("<nicht kodierbar>")), bytes);
    }

    void jedesByteUeberlebtHinUndZurueck()
    {
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        QCOMPARE(Windows1252::kodieren(Windows1252::dekodieren(alle)).value_or(QByteArray()), alle);
    }

    void grossschreibung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gross");
        QTest::newRow("ascii") << QStringLiteral("Haus am See") << QStringLiteral("HAUS AM SEE");
        QTest::newRow("ß bleibt") << QStringLiteral("Straße") << QStringLiteral("STRAßE");
        QTest::newRow("Umlaute") << QStringLiteral("äöü àéîõ ç ñ") << QStringLiteral("ÄÖÜ ÀÉÎÕ Ç Ñ");
        QTest::newRow("obere Hälfte") << QStringLiteral("š œ ž ÿ") << QStringLiteral("Š Œ Ž Ÿ");
        QTest::newRow("ohne Großbuchstaben") << QStringLiteral("µ ÷ 1@[]") << QStringLiteral("µ ÷ 1@[]");
        QTest::newRow("außerhalb der Codepage") << QStringLiteral("дом ŉ") << QStringLiteral("ДОМ ŉ");
    }
    void grossschreibung()
    {
        QFETCH(QString, text);
        QFETCH(QString, gross);
        QCOMPARE(Windows1252::gross(text), gross);
        // The byte table says the same about the stored bytes.
        const QByteArray bytes = Windows1252::kodieren(text).value_or(QByteArray());
        if (!bytes.isEmpty()) {
            QByteArray grossBytes = bytes;
            for (char &c : grossBytes)
                c = static_cast<char>(Windows1252::grossTabelle()[static_cast<unsigned char>(c)]);
            QCOMPARE(Windows1252::dekodieren(grossBytes), gross);
        }
    }

    void nichtDarstellbaresWirdNichtErsetzt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("cyrillic") << QStringLiteral("дом");
        QTest::newRow("greek") << QStringLiteral("οἶκος");
        QTest::newRow("emoji") << QStringLiteral("Haus 🏠");
        QTest::newRow("polish") << QStringLiteral("łódź");
    }
    void nichtDarstellbaresWirdNichtErsetzt()
    {
        QFETCH(QString, text);
        QVERIFY(!Windows1252::darstellbar(text));
        QVERIFY(!Windows1252::kodieren(text));

        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("l.dat"));
        schreibeRoh(pfad, "alt\r\n");
        QVERIFY(!Textdatei::schreiben(pfad, {QStringLiteral("neu"), text}));
        QCOMPARE(inhalt(pfad), QByteArray("alt\r\n"));
    }

    void lesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no last line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n  \r\nb\r\n") << QStringList{"a", "", "  ", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("nul byte") << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromLatin1("a\0b", 3)};
        QTest::newRow("lone cr stays in the line") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
    }
    void lesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, zeilen);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.dat"));
        schreibeRoh(pfad, bytes);
        QCOMPARE(Textdatei::lesen(pfad).value_or(QStringList{"<fehlt>"}), zeilen);
    }

    // The limit only refuses: a small file is read whatever the limit, without making
    // room for the limit first (a reader with a terabyte limit once asked for a terabyte).
    void grenzeIstNurEineGrenze()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("klein.dat"));
        schreibeRoh(pfad, "eins\r\nzwei\r\n");
        const qint64 terabyte = qint64(1) << 40;
        QCOMPARE(Textdatei::bytesLesen(pfad, terabyte).value_or("<fehlt>"), QByteArray("eins\r\nzwei\r\n"));
        QCOMPARE(Textdatei::lesen(pfad, terabyte).value_or(QStringList{}), (QStringList{"eins", "zwei"}));
        Textdatei::Lesefehler fehler{};
        QVERIFY(!Textdatei::bytesLesen(pfad, 11, &fehler));
        QCOMPARE(fehler, Textdatei::Lesefehler::ZuGross);
        QCOMPARE(Textdatei::bytesLesen(pfad, 12).value_or("<fehlt>").size(), 12);
    }

    void sehrLangeZeileUndFremdeBytes()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("gross.dat"));
        QByteArray bytes(3 * 1024 * 1024, 'x');
        for (int i = 0; i < bytes.size(); i += 97)
            bytes[i] = char(i % 256);
        schreibeRoh(pfad, bytes);
        const auto zeilen = Textdatei::lesen(pfad);
        QVERIFY(zeilen);
        qsizetype zeichen = 0;
        for (const QString &z : *zeilen)
            zeichen += z.size() + 1;
        QVERIFY(zeichen >= bytes.size() - bytes.count('\r'));
    }

    // The block reader hands out whole lines only, whatever the block size, and the
    // bytes come out as they are stored.
    void zeilenbloecke_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("blockgroesse");
        QTest::newRow("leer") << QByteArray() << qsizetype(16);
        QTest::newRow("CR LF") << QByteArray("eins\r\nzwei\r\n") << qsizetype(16);
        QTest::newRow("letzte Zeile ohne Ende") << QByteArray("eins\nzwei") << qsizetype(16);
        QTest::newRow("Zeilen länger als der Block")
            << QByteArray(100, 'x') + "\n" + QByteArray(50, 'y') + "\nz" << qsizetype(8);
        QTest::newRow("viele kurze Zeilen") << QByteArray("a\n").repeated(1000) << qsizetype(64);
        QTest::newRow("fremde Bytes") << QByteArray("\x00\xff\x80\n\r\r\n", 7) << qsizetype(4);
    }

    void zeilenbloecke()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, blockgroesse);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.dat"));
        schreibeRoh(pfad, bytes);
        Textdatei::Zeilenblockleser leser(1024, blockgroesse);
        QVERIFY(leser.oeffnen(pfad));
        QByteArray gelesen;
        QByteArrayView block;
        Textdatei::Zeilenblockleser::Stand stand;
        while ((stand = leser.naechster(block)) == Textdatei::Zeilenblockleser::Stand::Block) {
            QVERIFY(!block.isEmpty());
            gelesen += block.toByteArray();
            // Every block but the file's last ends with a line end.
            if (gelesen.size() < bytes.size())
                QCOMPARE(block.back(), '\n');
        }
        QCOMPARE(stand, Textdatei::Zeilenblockleser::Stand::Ende);
        QCOMPARE(gelesen, bytes);
    }

    void zeilenblockleserFehler()
    {
        QTemporaryDir ordner;
        Textdatei::Zeilenblockleser leser(64, 16);
        QByteArrayView block;
        QVERIFY(!leser.oeffnen(ordner.filePath(QStringLiteral("fehlt.dat"))));
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::Fehler);
        // A line longer than the reader holds.
        const QString lang = ordner.filePath(QStringLiteral("lang.dat"));
        schreibeRoh(lang, QByteArray(1000, 'x') + "\n");
        QVERIFY(leser.oeffnen(lang));
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::ZeileZuLang);
        // The same reader goes on with the next file.
        const QString kurz = ordner.filePath(QStringLiteral("kurz.dat"));
        schreibeRoh(kurz, "a\r\n");
        QVERIFY(leser.oeffnen(kurz));
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::Block);
        QCOMPARE(block.toByteArray(), QByteArray("a\r\n"));
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::Ende);
    }

    void schreibenMitCrLf()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("l.dat"));
        QVERIFY(Textdatei::schreiben(pfad, {Kopfzeile(), QStringLiteral("Münze@coin")}));
        QCOMPARE(inhalt(pfad), QByteArray("Quorvant 2000-File\r\nM\xFCnze@coin\r\n"));
        QVERIFY(Textdatei::anhaengen(pfad, {QStringLiteral("b@c")}));
        QCOMPARE(inhalt(pfad), QByteArray("Quorvant 2000-File\r\nM\xFCnze@coin\r\nb@c\r\n"));
    }

    void fehlgeschlagenesSchreibenLaesstDieAlteDatei()
    {
        QTemporaryDir ordner;
        // The target is a folder: nothing can be written, and the folder stays.
        const QString ordnerPfad = ordner.filePath(QStringLiteral("Lektionen.dat"));
        QVERIFY(QDir().mkdir(ordnerPfad));
        QVERIFY(!Textdatei::schreiben(ordnerPfad, {QStringLiteral("x")}));
        QVERIFY(QFileInfo(ordnerPfad).isDir());
        // The folder of the target is missing.
        QVERIFY(!Textdatei::schreiben(ordner.filePath(QStringLiteral("fehlt/x.dat")), {QStringLiteral("x")}));
        QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("fehlt"))));
    }

    void zeileZerlegen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QStringList>("teile");
        QTest::newRow("entry") << QStringLiteral("das Haus@the house") << QStringList{"das Haus", "the house"};
        QTest::newRow("empty") << QString() << QStringList{""};
        QTest::newRow("only @") << QStringLiteral("@") << QStringList{"", ""};
        QTest::newRow("blanks kept") << QStringLiteral(" a @ b ") << QStringList{" a ", " b "};
        QTest::newRow("log line") << QStringLiteral("@E@L") << QStringList{"", "E", "L"};
    }
    void zeileZerlegen()
    {
        QFETCH(QString, zeile);
        QFETCH(QStringList, teile);
        QCOMPARE(ZeileZerlegen(zeile), teile);
    }

    void vokabelAusZeile_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("fremd");
        QTest::newRow("entry") << QStringLiteral("das Haus@the house") << "das Haus"
                               << "the house";
        QTest::newRow("no @") << QStringLiteral("nur Deutsch") << "nur Deutsch"
                              << "";
        QTest::newRow("pieces after the second dropped") << QStringLiteral("a@b@c") << "a"
                                                         << "b";
        QTest::newRow("empty sides") << QStringLiteral("@") << ""
                                     << "";
    }
    void vokabelAusZeile()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, deutsch);
        QFETCH(QString, fremd);
        const Vokabel v = VokabelAusZeile(zeile);
        QCOMPARE(v.deutsch, deutsch);
        QCOMPARE(v.fremd, fremd);
    }

    void listenIndex()
    {
        const QStringList liste{"Englisch", "Französisch", "Spanisch"};
        QCOMPARE(ListenIndex(liste, QStringLiteral("ENGLISCH")), 0);
        QCOMPARE(ListenIndex(liste, QStringLiteral("französisch")), 1);
        QCOMPARE(ListenIndex(liste, QStringLiteral("Engl")), -1);
        QCOMPARE(ListenIndex({}, QStringLiteral("x")), -1);
    }

    void sichereNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sicher");
        QTest::newRow("plain") << QStringLiteral("Englisch") << true;
        QTest::newRow("blank inside") << QStringLiteral("Lektion 1") << true;
        QTest::newRow("umlaut") << QStringLiteral("Übungen") << true;
        QTest::newRow("leading blank") << QStringLiteral(" Englisch") << true;
        QTest::newRow("three dots") << QStringLiteral("...") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("parent path") << QStringLiteral("../x") << false;
        QTest::newRow("colon") << QStringLiteral("C:x") << false;
        QTest::newRow("star") << QStringLiteral("a*") << false;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("nul") << QString::fromLatin1("a\0b", 3) << false;
        QTest::newRow("unassigned byte") << QString(QChar(0x8D)) << false;
        QTest::newRow("con") << QStringLiteral("CON") << false;
        QTest::newRow("nul with extension") << QStringLiteral("nul.dat") << false;
        QTest::newRow("com1") << QStringLiteral("com1") << false;
        QTest::newRow("lpt9.txt") << QStringLiteral("LPT9.txt") << false;
        QTest::newRow("console is fine") << QStringLiteral("Console") << true;
        QTest::newRow("com10 is fine") << QStringLiteral("COM10") << true;
    }
    void sichereNamen()
    {
        QFETCH(QString, name);
        QFETCH(bool, sicher);
        QCOMPARE(IstSichererName(name), sicher);
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Textdatei)
#include "tst_textdatei.moc"
