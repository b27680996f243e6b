/*
 * Checks the text layer every stored file passes through: the Windows-1252 codec and its
 * upper-case table, line splitting on read, the lesson reader that switches to UTF-8 behind a
 * byte-order mark and keeps undecodable bytes, the lesson writer that moves to UTF-8 only when an
 * entry needs it, size limits, the block reader, CR LF writing, and the parsing of entries and
 * names. Each test writes exact bytes into a fresh QTemporaryDir with schreibeRoh, calls one
 * function, and compares its result or the file's bytes read back with inhalt. Every data-driven
 * slot gets its rows from the matching _data function through QFETCH by column name.
 */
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
    // Gives the raw bytes, or an empty array when the file can't be opened, so a missing file
    // compares equal to an empty one.
    static QByteArray inhalt(const QString &pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    // Writes the bytes verbatim, not through Textdatei, so each test controls the exact encoding
    // and line ends; QFile closes and flushes when it goes out of scope, before the caller reads
    // the path.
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
        // A byte the code page leaves unassigned maps to the code point of the same number and
        // back, so no byte is lost or replaced.
        QTest::newRow("unassigned byte") << QString(QChar(0x81)) << QByteArray("\x81");
    }
    void kodierung()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Windows1252::dekodieren(bytes), text);
        // kodieren yields an optional; the marker string makes a refused encoding show up as a
        // readable mismatch instead of an empty array.
        QCOMPARE(Windows1252::kodieren(text).value_or(QByteArray("<nicht kodierbar>")), bytes);
    }

    void jedesByteUeberlebtHinUndZurueck()
    {
        QByteArray alle;
        // All 256 byte values in order; the round trip returns them only if dekodieren gives each
        // byte its own character and kodieren accepts every one of them.
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        QCOMPARE(Windows1252::kodieren(Windows1252::dekodieren(alle)).value_or(QByteArray()), alle);
    }

    void grossschreibung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gross");
        QTest::newRow("ascii") << QStringLiteral("Haus am See") << QStringLiteral("HAUS AM SEE");
        // ß is left as it is rather than becoming two letters, so upper-casing never changes the
        // length.
        QTest::newRow("ß bleibt") << QStringLiteral("Straße") << QStringLiteral("STRAßE");
        QTest::newRow("Umlaute") << QStringLiteral("äöü àéîõ ç ñ") << QStringLiteral("ÄÖÜ ÀÉÎÕ Ç Ñ");
        QTest::newRow("obere Hälfte") << QStringLiteral("š œ ž ÿ") << QStringLiteral("Š Œ Ž Ÿ");
        QTest::newRow("ohne Großbuchstaben") << QStringLiteral("µ ÷ 1@[]") << QStringLiteral("µ ÷ 1@[]");
        // gross also upper-cases letters outside the code page, such as Cyrillic, while ŉ stays
        // unchanged.
        QTest::newRow("außerhalb der Codepage") << QStringLiteral("дом ŉ") << QStringLiteral("ДОМ ŉ");
    }
    void grossschreibung()
    {
        QFETCH(QString, text);
        QFETCH(QString, gross);
        QCOMPARE(Windows1252::gross(text), gross);
        // The byte table says the same about the stored bytes.
        const QByteArray bytes = Windows1252::kodieren(text).value_or(QByteArray());
        // Text outside the code page encodes to nothing, so the byte-table check only runs for
        // rows the code page can hold.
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
        // One character outside the code page refuses the whole text; nothing is replaced by a
        // question mark or dropped.
        QVERIFY(!Windows1252::darstellbar(text));
        QVERIFY(!Windows1252::kodieren(text));

        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("l.dat"));
        // Known old content lets the test prove a refused write leaves the file byte for byte as
        // it was, even though the first line alone could be encoded.
        schreibeRoh(pfad, "alt\r\n");
        QVERIFY(!Textdatei::schreiben(pfad, {QStringLiteral("neu"), text}));
        QCOMPARE(inhalt(pfad), QByteArray("alt\r\n"));
    }

    void lesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zeilen");
        // Lines end at LF; a CR right before it is dropped, a final line end adds no empty line,
        // so a lone CR LF gives one empty line and an empty file gives none.
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no last line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n  \r\nb\r\n") << QStringList{"a", "", "  ", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        // The explicit length 5 keeps the NUL, which the constructor without a length would stop
        // at.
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
        // The marker tells a failed read apart from a file with zero lines.
        QCOMPARE(Textdatei::lesen(pfad).value_or(QStringList{"<fehlt>"}), zeilen);
    }

    // Lessons: Windows-1252 without the mark, UTF-8 behind it. Bytes of a marked file that
    // are no valid UTF-8 are kept as U+DC00 + byte and written back as they were.
    void lektionLesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("ungueltig");
        // Builds what the reader keeps for each invalid byte: U+DC00 plus the byte, so 0x80
        // becomes U+DC80, a lone low surrogate that valid UTF-8 never decodes to.
        const auto behalten = [](std::initializer_list<int> bytes) {
            QString s;
            for (int b : bytes)
                s.append(QChar(char16_t(0xDC00 + b)));
            return s;
        };
        QTest::newRow("ohne Marke") << QByteArray("K\r\nGr\xF6\xDF"
                                                  "e@taille\r\n")
                                    << QStringList{"K", "Größe@taille"} << false << 0;
        // Without the mark no encoding is guessed: each UTF-8 byte is read as one Windows-1252
        // character, so every two-byte umlaut turns into two characters.
        QTest::newRow("ohne Marke sind UTF-8-Bytes Windows-1252") << QByteArray("K\r\nGr\xC3\xB6\xC3\x9F"
                                                                                "e@x\r\n")
                                                                  << QStringList{"K", "GrÃ¶ÃŸe@x"} << false << 0;
        QTest::newRow("Marke, kyrillisch") << QByteArray("\xEF\xBB\xBFK\r\nHaus@\xD0\xB4\xD0\xBE\xD0\xBC\r\n")
                                           << QStringList{"K", "Haus@дом"} << true << 0;
        QTest::newRow("Marke, Umlaute und Emoji") << QByteArray("\xEF\xBB\xBFK\r\nGr\xC3\xB6\xC3\x9F"
                                                                "e@\xF0\x9F\x8F\xA0\r\n")
                                                  << QStringList{"K", "Größe@🏠"} << true << 0;
        QTest::newRow("Marke, nur LF, ohne letztes Zeilenende")
            << QByteArray("\xEF\xBB\xBFK\nHaus@\xCE\xBF\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82")
            << QStringList{"K", "Haus@οίκος"} << true << 0;
        // The mark alone makes a UTF-8 lesson with no lines.
        QTest::newRow("nur die Marke") << QByteArray("\xEF\xBB\xBF") << QStringList{} << true << 0;
        // Behind the mark, U+FEFF is a character like any other, also where a line begins.
        QTest::newRow("Marke im Text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFK\r\n\xEF\xBB\xBF@a\xEF\xBB\xBF\r\n")
                                       << QStringList{QStringLiteral("\uFEFFK"), QStringLiteral("\uFEFF@a\uFEFF")}
                                       << true << 0;
        // A single invalid byte makes the line count as invalid, yet the valid U+FEFF before it is
        // still decoded.
        QTest::newRow("Marke im Text einer ungültigen Zeile")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xFF\r\n")
            << QStringList{QStringLiteral("\uFEFF") + behalten({0xFF})} << true << 1;
        QTest::newRow("einzelnes Folgebyte") << QByteArray("\xEF\xBB\xBFK\r\na\x80"
                                                           "b@c\r\nok@gut\r\n")
                                             << QStringList{"K", "a" + behalten({0x80}) + "b@c", "ok@gut"} << true << 1;
        // ungueltig counts lines, not bytes: two kept bytes in one line count once, and the next
        // line decodes normally.
        QTest::newRow("abgebrochene Folge am Zeilenende")
            << QByteArray("\xEF\xBB\xBFx@\xE2\x82\r\ny@\xD0\xB4\r\n")
            << QStringList{"x@" + behalten({0xE2, 0x82}), "y@д"} << true << 1;
        // Overlong forms, encoded surrogates and values above U+10FFFF are well formed in shape
        // but not valid UTF-8, so each of their bytes is kept rather than decoded.
        QTest::newRow("überlange Form") << QByteArray("\xEF\xBB\xBF\xC0\xAF@a\r\n")
                                        << QStringList{behalten({0xC0, 0xAF}) + "@a"} << true << 1;
        QTest::newRow("Surrogat") << QByteArray("\xEF\xBB\xBF\xED\xA0\x80@a\r\n")
                                  << QStringList{behalten({0xED, 0xA0, 0x80}) + "@a"} << true << 1;
        QTest::newRow("jenseits von U+10FFFF") << QByteArray("\xEF\xBB\xBF\xF4\x90\x80\x80@a\r\n")
                                               << QStringList{behalten({0xF4, 0x90, 0x80, 0x80}) + "@a"} << true << 1;
        // An umlaut line in Windows-1252 inside a marked file keeps its bytes, while the properly
        // encoded line next to it decodes.
        QTest::newRow("Windows-1252 in einer UTF-8-Datei")
            << QByteArray("\xEF\xBB\xBFGr\xF6\xDF"
                          "e@a\r\nGr\xC3\xB6\xC3\x9F"
                          "e@b\r\n")
            << QStringList{"Gr" + behalten({0xF6, 0xDF}) + "e@a", "Größe@b"} << true << 1;
        QTest::newRow("zwei ungültige Zeilen")
            << QByteArray("\xEF\xBB\xBF\xFF@a\r\nb@\xFE\r\n")
            << QStringList{behalten({0xFF}) + "@a", "b@" + behalten({0xFE})} << true << 2;
    }
    void lektionLesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, zeilen);
        QFETCH(bool, utf8);
        QFETCH(int, ungueltig);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.dat"));
        schreibeRoh(pfad, bytes);
        const auto text = Textdatei::lektionLesen(pfad);
        QVERIFY(text);
        QCOMPARE(text->zeilen, zeilen);
        QCOMPARE(text->kodierung == Textdatei::Kodierung::Utf8, utf8);
        QCOMPARE(text->ungueltigeZeilen, ungueltig);
        // Written back in its encoding, every byte stands as it stood (line ends as CR LF).
        QByteArray erwartet = bytes;
        // The writer ends every line with CR LF, so an LF-only file comes back with CR before each
        // LF plus a final CR LF: "K\nHaus@…" is expected as "K\r\nHaus@…\r\n"; an empty file and
        // one holding only the mark have no lines and come back as they were.
        if (!erwartet.contains("\r\n") && !erwartet.isEmpty() && erwartet != "\xEF\xBB\xBF") {
            erwartet.replace("\n", "\r\n");
            erwartet.append("\r\n");
        }
        // lektionKodieren is the encoding step of writing a lesson, done here without a file.
        QCOMPARE(Textdatei::lektionKodieren(text->zeilen, text->kodierung).value_or("<nicht kodierbar>"), erwartet);
    }

    // Whatever the bytes of a marked line, decoding and encoding again gives them back.
    void jedeBytefolgeUeberlebtUtf8()
    {
        QByteArray alle;
        for (int b = 0; b < 256; ++b) {
            // Each byte value b is followed by three continuation bytes and b again, 1280 bytes in
            // all, so lead bytes of every length meet continuation bytes, giving valid sequences,
            // stray continuation bytes and cut-off ones.
            for (int c : {b, 0x80, 0xBF, 0xA0, b})
                alle.append(char(c));
        }
        bool gueltig = true;
        const QString text = Textdatei::utf8Dekodieren(alle, &gueltig);
        // At least one sequence is invalid, so the flag must be cleared, and still every kept byte
        // must be written back exactly.
        QVERIFY(!gueltig);
        QCOMPARE(Textdatei::utf8Kodieren(text).value_or(QByteArray()), alle);
    }

    // A lesson is written in Windows-1252 byte for byte as long as it can be; the first
    // entry that needs more makes it UTF-8, with every old entry kept, and it stays so.
    void lektionSchreiben_data()
    {
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QByteArray>("neu");
        // Rows with this marker start with no file; lektionSchreiben then picks the encoding from
        // the new lines alone.
        const QByteArray keine("<keine Datei>");
        QTest::newRow("Windows-1252 bleibt")
            << QByteArray("K\r\nHaus@maison\r\n") << QStringList{"K", "Haus@maison", "Größe@taille"}
            << QByteArray("K\r\nHaus@maison\r\nGr\xF6\xDF"
                          "e@taille\r\n");
        QTest::newRow("kyrillischer Eintrag macht UTF-8")
            << QByteArray("K\r\nGr\xF6\xDF"
                          "e@taille\r\n")
            << QStringList{"K", "Größe@taille", "Haus@дом"}
            << QByteArray("\xEF\xBB\xBFK\r\nGr\xC3\xB6\xC3\x9F"
                          "e@taille\r\nHaus@\xD0\xB4\xD0\xBE\xD0\xBC\r\n");
        // A marked file stays UTF-8 with its mark even when every line would fit Windows-1252.
        QTest::newRow("UTF-8 bleibt UTF-8")
            << QByteArray("\xEF\xBB\xBFK\r\nHaus@\xD0\xB4\r\n") << QStringList{"K", "Haus@maison"}
            << QByteArray("\xEF\xBB\xBFK\r\nHaus@maison\r\n");
        QTest::newRow("neue Datei, Windows-1252")
            << keine << QStringList{"K", "Öl@oil"} << QByteArray("K\r\n\xD6l@oil\r\n");
        QTest::newRow("neue Datei, griechisch")
            << keine << QStringList{"K", "Haus@σπίτι"}
            << QByteArray("\xEF\xBB\xBFK\r\nHaus@\xCF\x83\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9\r\n");
        // A kept character such as U+DC80 is written back as the raw byte 0x80, beside the new
        // UTF-8 entry.
        QTest::newRow("behaltene Bytes") << QByteArray("\xEF\xBB\xBFK\r\na\x80"
                                                       "b@c\r\n")
                                         << QStringList{"K",
                                                        QStringLiteral("a\xDC80"
                                                                       "b@c"),
                                                        "neu@new"}
                                         << QByteArray("\xEF\xBB\xBFK\r\na\x80"
                                                       "b@c\r\nneu@new\r\n");
        // A lone high surrogate fits neither encoding, so the write fails and the old bytes stay;
        // the expected bytes equal the old ones.
        QTest::newRow("einsames Surrogat wird nicht geschrieben")
            << QByteArray("K\r\nalt@old\r\n") << QStringList{"K", QString(QChar(0xD800)) + "@x"}
            << QByteArray("K\r\nalt@old\r\n");
    }
    void lektionSchreiben()
    {
        QFETCH(QByteArray, alt);
        QFETCH(QStringList, zeilen);
        QFETCH(QByteArray, neu);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.dat"));
        if (alt != "<keine Datei>")
            schreibeRoh(pfad, alt);
        // The expected result is derived: true exactly when the file's bytes should change, so
        // rows where nothing may be written expect failure.
        QCOMPARE(Textdatei::lektionSchreiben(pfad, zeilen), neu != alt);
        QCOMPARE(inhalt(pfad), neu);
    }

    // The limit only refuses: a small file is read whatever the limit, without making
    // room for the limit first (a reader with a terabyte limit once asked for a terabyte).
    void grenzeIstNurEineGrenze()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("klein.dat"));
        schreibeRoh(pfad, "eins\r\nzwei\r\n");
        // 2^40 bytes, far above the file's size.
        const qint64 terabyte = qint64(1) << 40;
        QCOMPARE(Textdatei::bytesLesen(pfad, terabyte).value_or("<fehlt>"), QByteArray("eins\r\nzwei\r\n"));
        QCOMPARE(Textdatei::lesen(pfad, terabyte).value_or(QStringList{}), (QStringList{"eins", "zwei"}));
        // Value-initialized, so the comparison below shows bytesLesen itself set the error.
        Textdatei::Lesefehler fehler{};
        // The file holds 4+2+4+2 = 12 bytes: a limit of 11 refuses it with ZuGross, while a limit
        // of exactly 12 still reads it.
        QVERIFY(!Textdatei::bytesLesen(pfad, 11, &fehler));
        QCOMPARE(fehler, Textdatei::Lesefehler::ZuGross);
        QCOMPARE(Textdatei::bytesLesen(pfad, 12).value_or("<fehlt>").size(), 12);
    }

    void sehrLangeZeileUndFremdeBytes()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("gross.dat"));
        // 3 MiB of 'x'; every 97th byte is set to its index modulo 256, and since 97 and 256 share
        // no factor every byte value appears, LF and CR among them, so most of the file is a few
        // very long lines.
        QByteArray bytes(3 * 1024 * 1024, 'x');
        for (int i = 0; i < bytes.size(); i += 97)
            bytes[i] = char(i % 256);
        schreibeRoh(pfad, bytes);
        const auto zeilen = Textdatei::lesen(pfad);
        QVERIFY(zeilen);
        qsizetype zeichen = 0;
        for (const QString &z : *zeilen)
            zeichen += z.size() + 1;
        // Decoding keeps one character per byte and only a CR before LF is dropped, so the
        // characters plus one per line end must reach the byte count less every CR; a cut line or
        // lost bytes would fall short.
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
        // Lines of 100 and 50 bytes with blocks of 8: a block grows past its size until it reaches
        // a line end.
        QTest::newRow("Zeilen länger als der Block")
            << QByteArray(100, 'x') + "\n" + QByteArray(50, 'y') + "\nz" << qsizetype(8);
        QTest::newRow("viele kurze Zeilen") << QByteArray("a\n").repeated(1000) << qsizetype(64);
        // NUL, high bytes, lone CRs and CR LF pass through unsplit and unchanged.
        QTest::newRow("fremde Bytes") << QByteArray("\x00\xff\x80\n\r\r\n", 7) << qsizetype(4);
    }

    void zeilenbloecke()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, blockgroesse);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.dat"));
        schreibeRoh(pfad, bytes);
        // The first argument bounds how long a line may be; 1024 holds the longest line of these
        // rows, 101 bytes.
        Textdatei::Zeilenblockleser leser(1024, blockgroesse);
        QVERIFY(leser.oeffnen(pfad));
        QByteArray gelesen;
        QByteArrayView block;
        Textdatei::Zeilenblockleser::Stand stand;
        // Reads until naechster returns anything but Block; a returned block is never empty.
        while ((stand = leser.naechster(block)) == Textdatei::Zeilenblockleser::Stand::Block) {
            QVERIFY(!block.isEmpty());
            gelesen += block.toByteArray();
            // Every block but the file's last ends with a line end.
            if (gelesen.size() < bytes.size())
                QCOMPARE(block.back(), '\n');
        }
        // A clean run must stop with Ende, and the joined blocks must equal the file exactly.
        QCOMPARE(stand, Textdatei::Zeilenblockleser::Stand::Ende);
        QCOMPARE(gelesen, bytes);
    }

    void zeilenblockleserFehler()
    {
        QTemporaryDir ordner;
        Textdatei::Zeilenblockleser leser(64, 16);
        QByteArrayView block;
        QVERIFY(!leser.oeffnen(ordner.filePath(QStringLiteral("fehlt.dat"))));
        // After a failed open, naechster reports Fehler, not Ende, so a missing file can't pass
        // for an empty one.
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::Fehler);
        // A line longer than the reader holds.
        const QString lang = ordner.filePath(QStringLiteral("lang.dat"));
        schreibeRoh(lang, QByteArray(1000, 'x') + "\n");
        QVERIFY(leser.oeffnen(lang));
        // With a bound of 64, a 1000-byte line yields ZeileZuLang instead of a cut line.
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::ZeileZuLang);
        // The same reader goes on with the next file.
        const QString kurz = ordner.filePath(QStringLiteral("kurz.dat"));
        schreibeRoh(kurz, "a\r\n");
        // Opening again resets what the failed file left, so the next naechster starts at the new
        // file's first line.
        QVERIFY(leser.oeffnen(kurz));
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::Block);
        QCOMPARE(block.toByteArray(), QByteArray("a\r\n"));
        QCOMPARE(leser.naechster(block), Textdatei::Zeilenblockleser::Stand::Ende);
    }

    void schreibenMitCrLf()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("l.dat"));
        // schreiben encodes in Windows-1252 and ends every line, the last one too, with CR LF;
        // Kopfzeile() gives the header line.
        QVERIFY(Textdatei::schreiben(pfad, {Kopfzeile(), QStringLiteral("Münze@coin")}));
        QCOMPARE(inhalt(pfad), QByteArray("Quorvant 2000-File\r\nM\xFCnze@coin\r\n"));
        // anhaengen adds lines after the existing last line end, without writing a header again.
        QVERIFY(Textdatei::anhaengen(pfad, {QStringLiteral("b@c")}));
        QCOMPARE(inhalt(pfad), QByteArray("Quorvant 2000-File\r\nM\xFCnze@coin\r\nb@c\r\n"));
    }

    void fehlgeschlagenesSchreibenLaesstDieAlteDatei()
    {
        QTemporaryDir ordner;
        // The target is a folder: nothing can be written, and the folder stays.
        const QString ordnerPfad = ordner.filePath(QStringLiteral("Lektionen.dat"));
        QVERIFY(QDir().mkdir(ordnerPfad));
        // A path that is a folder can't be written, and the folder must not be replaced or
        // removed.
        QVERIFY(!Textdatei::schreiben(ordnerPfad, {QStringLiteral("x")}));
        QVERIFY(QFileInfo(ordnerPfad).isDir());
        // The folder of the target is missing.
        QVERIFY(!Textdatei::schreiben(ordner.filePath(QStringLiteral("fehlt/x.dat")), {QStringLiteral("x")}));
        // schreiben creates no missing parent folder, so a failed write leaves no trace on disk.
        QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("fehlt"))));
    }

    void zeileZerlegen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QStringList>("teile");
        QTest::newRow("entry") << QStringLiteral("das Haus@the house") << QStringList{"das Haus", "the house"};
        // An empty line still gives one empty part, and "@" gives two.
        QTest::newRow("empty") << QString() << QStringList{""};
        QTest::newRow("only @") << QStringLiteral("@") << QStringList{"", ""};
        QTest::newRow("blanks kept") << QStringLiteral(" a @ b ") << QStringList{" a ", " b "};
        // Every '@' splits, so a line starting with '@' gives an empty first part and three parts
        // in all.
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
        // VokabelAusZeile keeps only the first two parts; without '@' the foreign side is empty.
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
        // Names compare ignoring case, umlauts included, but only whole names: "Engl" finds
        // nothing, and an empty list gives -1.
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
        // Leading blanks and dots inside a longer name are allowed; only "." and ".." themselves
        // are refused.
        QTest::newRow("leading blank") << QStringLiteral(" Englisch") << true;
        QTest::newRow("three dots") << QStringLiteral("...") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("parent path") << QStringLiteral("../x") << false;
        // Path separators, drive colons, wildcards, control characters, NUL and unassigned
        // code-page bytes are all refused.
        QTest::newRow("colon") << QStringLiteral("C:x") << false;
        QTest::newRow("star") << QStringLiteral("a*") << false;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("nul") << QString::fromLatin1("a\0b", 3) << false;
        QTest::newRow("unassigned byte") << QString(QChar(0x8D)) << false;
        // Reserved device names are refused in any case and with an extension; longer names that
        // only start with one, such as "Console" or "COM10", are allowed.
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
