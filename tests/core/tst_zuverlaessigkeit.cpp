#include "Dateibaum.h"
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Katalog.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "testing/Fehlerkasten.h"
#include "testing/Protokoll.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using Speichern = std::function<bool(Testumgebung &)>;
Q_DECLARE_METATYPE(Speichern)

// What the store does when the disk or the folder works against it: writes that fail
// half way, links that lead out of the store, pipes, devices and huge files in place of
// the list files, and the leftovers of an interrupted save.
class tst_Zuverlaessigkeit : public QObject
{
    Q_OBJECT

    struct Sicherung
    {
        const char *name;
        QString datei;
        Speichern speichern;
        // The title of the message the save shows itself; empty where its caller does.
        QString meldung;
    };

    // Every whole-file save of the store and the log append; true when it said it worked.
    static QList<Sicherung> sicherungen()
    {
        return {
            {"Sprachen.dat", QStringLiteral("Vokabeln/Sprachen.dat"),
             [](Testumgebung &t) {
                 t.umgebung().katalog.sprachen().hinzufuegen(QStringLiteral("Deutsch"));
                 return t.umgebung().katalog.SprachenSpeichern();
             },
             QStringLiteral("I/O-Fehler 3")},
            {"Lektionen.dat",
             QStringLiteral("Vokabeln/Englisch/Lektionen.dat"),
             [](Testumgebung &t) {
                 t.umgebung().katalog.lektionen().hinzufuegen(QStringLiteral("Neu"));
                 return t.umgebung().katalog.LektionenSpeichern();
             },
             {}},
            {"lesson",
             QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"),
             [](Testumgebung &t) {
                 return t.umgebung().speicher.lektionSchreiben(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"),
                                                               Testumgebung::vokabeln(99));
             },
             {}},
            {"error box",
             QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat"),
             [](Testumgebung &t) {
                 FehlerkastenAktualisieren(t.umgebung(), {"neu@new", "noch@more"}, false,
                                           [](const Fehlerkastenstand &) {});
                 // The update reports nothing itself: it worked when the new entry is there.
                 return t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")).contains("neu@new");
             },
             {}},
            {"log",
             QStringLiteral("Protokoll.lst"),
             [](Testumgebung &t) {
                 Protokolleintrag e;
                 e.benutzer = QStringLiteral("Bert");
                 e.sprache = QStringLiteral("Englisch");
                 e.lektion = QStringLiteral("Lektion 1");
                 return ProtokollAnhaengen(t.umgebung().speicher.protokollDatei(), e);
             },
             {}},
        };
    }

    // A store with two languages, a 100-entry lesson, an error box and a log.
    static void fuellen(Testumgebung &t)
    {
        t.sprachen({"Englisch", "Spanisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(100));
        t.lektion(QStringLiteral("Englisch"), Fehlerkastenname(), Testumgebung::vokabeln(3));
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), "Anna@Englisch@Lektion 1@1@0@1@100%@1@x@y@z@w\r\n");
        t.starten();
        t.meldungen.leeren();
    }

    // The save failed so that the user can tell, and every file is as it was, byte for
    // byte, with no temporary copy left beside it.
    static void gescheitert(Testumgebung &t, bool gelungen, const QString &meldung,
                            const QMap<QString, QByteArray> &vorher, const QString &datei)
    {
        QVERIFY2(!gelungen, "the save reported success");
        if (!meldung.isEmpty()) {
            QVERIFY(!t.meldungen.boxen.isEmpty());
            QCOMPARE(t.meldungen.letzte().titel, meldung);
            QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        }
        const auto nachher = Dateibaum(t.programmOrdner());
        QCOMPARE(nachher.value(datei), vorher.value(datei));
        QCOMPARE(nachher.keys(), vorher.keys());
        QCOMPARE(nachher, vorher);
    }

    static QString ausserhalb(const QTemporaryDir &ordner, const QString &name) { return ordner.filePath(name); }

private slots:
    void fehlschlagendesGeraet_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Speichern>("speichern");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Schreibfehler::Art>("art");
        QTest::addColumn<qint64>("nachBytes");
        const QList<std::tuple<const char *, Schreibfehler::Art, qint64>> fehler{
            {"at once", Schreibfehler::Art::NachBytes, 0},
            {"after 25 bytes", Schreibfehler::Art::NachBytes, 25},
            {"on flush", Schreibfehler::Art::BeimSichern, 0},
            {"on commit", Schreibfehler::Art::BeimAbschliessen, 0},
        };
        for (const Sicherung &s : sicherungen()) {
            for (const auto &[name, art, nachBytes] : fehler) {
                QTest::addRow("%s, %s", s.name, name) << s.datei << s.speichern << s.meldung << art << nachBytes;
            }
        }
    }

    void fehlschlagendesGeraet()
    {
        QFETCH(QString, datei);
        QFETCH(Speichern, speichern);
        QFETCH(QString, meldung);
        QFETCH(Schreibfehler::Art, art);
        QFETCH(qint64, nachBytes);
        Testumgebung t;
        fuellen(t);
        const auto vorher = Dateibaum(t.programmOrdner());
        bool gelungen = true;
        {
            Schreibfehler fehler(art, nachBytes);
            gelungen = speichern(t);
            QVERIFY(fehler.versuche > 0);
        }
        gescheitert(t, gelungen, meldung, vorher, datei);

        // With the disk working again the same save succeeds.
        QVERIFY(speichern(t));
        QVERIFY(Dateibaum(t.programmOrdner()).value(datei) != vorher.value(datei));
    }

#ifdef Q_OS_UNIX
    // A real write error from the kernel: the file size limit of the process makes every
    // write past its first bytes fail as on a full disk, without root and without a mount.
    void vollePlatte_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Speichern>("speichern");
        QTest::addColumn<QString>("meldung");
        for (const Sicherung &s : sicherungen())
            QTest::newRow(s.name) << s.datei << s.speichern << s.meldung;
    }

    void vollePlatte()
    {
        QFETCH(QString, datei);
        QFETCH(Speichern, speichern);
        QFETCH(QString, meldung);
        Testumgebung t;
        fuellen(t);
        const auto vorher = Dateibaum(t.programmOrdner());

        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit alt{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &alt) == 0);
        rlimit eng = alt;
        eng.rlim_cur = 20;
        // Nothing else may write a file while the limit holds: the check comes after.
        const bool gesetzt = setrlimit(RLIMIT_FSIZE, &eng) == 0;
        const bool gelungen = gesetzt && speichern(t);
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(gesetzt);

        gescheitert(t, gelungen, meldung, vorher, datei);
    }
#endif

    // A last line ended by a bare CR reads as one line, and the next append completes
    // its line end instead of starting a row of its own.
    void protokollMitCrAmEnde()
    {
        Testumgebung t;
        const QString alt = QStringLiteral("Anna@Englisch@Lektion 1@1@0@1@100%@1@x@y@z@w");
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), alt.toLatin1() + "\r");
        const QString pfad = t.umgebung().speicher.protokollDatei();
        QCOMPARE(ProtokollLesen(pfad).value_or(QList<QStringList>()), QList<QStringList>{ZeileZerlegen(alt)});

        Protokolleintrag e;
        e.benutzer = QStringLiteral("Bert");
        QVERIFY(ProtokollAnhaengen(pfad, e));
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")),
                 alt.toLatin1() + "\r\n" + ProtokollZeile(e).toLatin1() + "\r\n");
        QCOMPARE(ProtokollLesen(pfad).value_or(QList<QStringList>()),
                 QList<QStringList>({ZeileZerlegen(alt), ZeileZerlegen(ProtokollZeile(e))}));
    }

#ifdef Q_OS_UNIX
    void sprachordnerAlsVerweisNachAussen()
    {
        Testumgebung t;
        QTemporaryDir draussen;
        QVERIFY(QDir().mkdir(ausserhalb(draussen, QStringLiteral("fremd"))));
        t.sprachen({"Spanisch"});
        t.dateiSchreiben(QStringLiteral("Vokabeln/Sprachen.dat"),
                         Testumgebung::datei({Kopfzeile(), "Englisch", "Spanisch"}));
        QVERIFY(
            QFile::link(ausserhalb(draussen, QStringLiteral("fremd")), t.pfad(QStringLiteral("Vokabeln/Englisch"))));
        t.starten();

        // Skipped like a name that is no plain file name: not listed, nothing written there.
        QCOMPARE(t.umgebung().katalog.sprachen().eintraege(), QStringList{"Spanisch"});
        QCOMPARE(Dateibaum(draussen.path()).keys(), QStringList{"fremd/"});
        QVERIFY(!t.umgebung().speicher.sprachOrdner(QStringLiteral("Englisch")));
        QVERIFY(!t.umgebung().speicher.lektionsDatei(QStringLiteral("Englisch"), QStringLiteral("L")));
        QVERIFY(!t.umgebung().speicher.lektionSchreiben(QStringLiteral("Englisch"), QStringLiteral("L"), {}));
        QCOMPARE(Dateibaum(draussen.path()).keys(), QStringList{"fremd/"});
    }

    void lektionAlsVerweis_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("outside file") << QStringLiteral("draussen/fremd.txt") << false;
        QTest::newRow("outside, missing") << QStringLiteral("draussen/fehlt.txt") << false;
        QTest::newRow("nowhere") << QStringLiteral("/nirgends/fehlt.dat") << false;
        QTest::newRow("inside the store") << QStringLiteral("Vokabeln/Spanisch/Andere.dat") << true;
    }

    void lektionAlsVerweis()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, erlaubt);
        Testumgebung t;
        QTemporaryDir draussen;
        QFile fremd(draussen.filePath(QStringLiteral("fremd.txt")));
        QVERIFY(fremd.open(QIODevice::WriteOnly));
        fremd.write("fremde Daten\n");
        fremd.close();
        t.sprachen({"Englisch", "Spanisch"});
        t.lektion(QStringLiteral("Spanisch"), QStringLiteral("Andere"), Testumgebung::vokabeln(2));
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L"), Testumgebung::vokabeln(2));
        QVERIFY(QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/L.dat"))));
        QString zielpfad = ziel;
        if (ziel.startsWith(QStringLiteral("draussen/")))
            zielpfad = draussen.filePath(ziel.mid(9));
        else if (!ziel.startsWith(QLatin1Char('/')))
            zielpfad = t.pfad(ziel);
        QVERIFY(QFile::link(zielpfad, t.pfad(QStringLiteral("Vokabeln/Englisch/L.dat"))));
        t.starten();
        const Vokabelspeicher &s = t.umgebung().speicher;
        const auto aussenVorher = Dateibaum(draussen.path());

        QCOMPARE(s.lektionsDatei(QStringLiteral("Englisch"), QStringLiteral("L")).has_value(), erlaubt);
        QCOMPARE(s.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L")).has_value(), erlaubt);
        QCOMPARE(s.lektionSchreiben(QStringLiteral("Englisch"), QStringLiteral("L"), Testumgebung::vokabeln(5)),
                 erlaubt);
        QCOMPARE(Dateibaum(draussen.path()), aussenVorher);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nirgends/fehlt.dat")));
        if (erlaubt)
            QCOMPARE(s.lektionLesen(QStringLiteral("Spanisch"), QStringLiteral("Andere"))->size(), 5);
    }

    void sprachenDateiAlsVerweisNachAussen()
    {
        Testumgebung t;
        QTemporaryDir draussen;
        const QString fremd = draussen.filePath(QStringLiteral("fremd.txt"));
        QFile datei(fremd);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("Quorvant 2000-File\r\nEnglisch\r\n");
        datei.close();
        QVERIFY(QDir().mkpath(t.pfad(QStringLiteral("Vokabeln"))));
        QVERIFY(QFile::link(fremd, t.pfad(QStringLiteral("Vokabeln/Sprachen.dat"))));
        t.starten();
        QVERIFY(!t.umgebung().katalog.sprachen().hatEchteEintraege());
        t.umgebung().katalog.sprachen().hinzufuegen(QStringLiteral("Deutsch"));
        QVERIFY(!t.umgebung().katalog.SprachenSpeichern());
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 3"));
        QCOMPARE(Dateibaum(draussen.path()).value(QStringLiteral("fremd.txt")),
                 QByteArray("Quorvant 2000-File\r\nEnglisch\r\n"));
        QCOMPARE(Dateibaum(draussen.path()).keys(), QStringList{"fremd.txt"});
    }

    // Pipes and devices in place of a list file: nothing waits for a writer, nothing reads
    // without end; the user is told which file was not read.
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("art");
        for (const char *datei : {"Vokabeln/Sprachen.dat", "Vokabeln/Englisch/Lektionen.dat"}) {
            QTest::addRow("%s as a pipe", datei) << QString::fromLatin1(datei) << QStringLiteral("fifo");
            QTest::addRow("%s as a link to /dev/zero", datei) << QString::fromLatin1(datei) << QStringLiteral("zero");
        }
    }

    void keineGewoehnlicheDatei()
    {
        QFETCH(QString, datei);
        QFETCH(QString, art);
        Testumgebung t;
        t.sprachen({"Englisch"});
        const QString pfad = t.pfad(datei);
        QVERIFY(QFile::remove(pfad));
        if (art == QStringLiteral("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        t.starten();
        QVERIFY(!t.meldungen.boxen.isEmpty());
        QCOMPARE(t.meldungen.boxen.first().symbol, Symbol::Fehler);
        // A pipe inside the store is named; the link leads out of the store as well and
        // is refused like any such link (start-up reports that it failed).
        if (art == QStringLiteral("fifo"))
            QCOMPARE(t.meldungen.boxen.first().text,
                     QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.")
                         .arg(QDir::toNativeSeparators(pfad)));
        QVERIFY(!t.umgebung().katalog.lektionen().hatEchteEintraege());
    }

    void protokollAlsPipe()
    {
        Testumgebung t;
        const QString pfad = t.umgebung().speicher.protokollDatei();
        QVERIFY(::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
        QVERIFY(!ProtokollLesen(pfad));
        QVERIFY(!ProtokollAnhaengen(pfad, Protokolleintrag{}));
        QVERIFY(!Textdatei::schreiben(pfad, {QStringLiteral("x")}));
        QVERIFY(!QFileInfo(pfad).isFile());
    }
#endif

    // Files larger than any the program writes are refused, not read whole. The files are
    // sparse, so the test stays quick.
    void riesigeDatei_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("Sprachen.dat") << QStringLiteral("Vokabeln/Sprachen.dat");
        QTest::newRow("Lektionen.dat") << QStringLiteral("Vokabeln/Englisch/Lektionen.dat");
        QTest::newRow("lesson") << QStringLiteral("Vokabeln/Englisch/Lektion 1.dat");
    }

    void riesigeDatei()
    {
        QFETCH(QString, datei);
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(3));
        const QString pfad = t.pfad(datei);
        QVERIFY(QFile::resize(pfad, qint64(200) * 1024 * 1024));
        t.starten();
        const auto lektion =
            t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        QVERIFY(!t.meldungen.boxen.isEmpty());
        QCOMPARE(t.meldungen.boxen.first().text,
                 QStringLiteral("Die Datei \"%1\" ist zu groß (204800 KB, höchstens 2048 KB) und wird nicht gelesen.")
                     .arg(QDir::toNativeSeparators(pfad)));
        QCOMPARE(lektion.has_value(), datei != QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"));
        QCOMPARE(QFileInfo(pfad).size(), qint64(200) * 1024 * 1024);
    }

    // The largest files the program writes are read as ever.
    void groessteEigeneDatei()
    {
        Testumgebung t;
        QList<Vokabel> vokabeln;
        for (int i = 0; i < 1000; ++i)
            vokabeln.append({QString(150, QChar(u'ä')), QString(150, QLatin1Char('x'))});
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L"), vokabeln);
        t.starten();
        QCOMPARE(t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L")).value(), vokabeln);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // Thousands of names in "Sprachen.dat": only as many languages as the program allows
    // are listed, and only they get a folder.
    void sehrVieleSprachen()
    {
        Testumgebung t;
        QStringList zeilen{Kopfzeile()};
        for (int i = 20000; i > 0; --i)
            zeilen.append(QStringLiteral("Sprache %1").arg(i));
        t.dateiSchreiben(QStringLiteral("Vokabeln/Sprachen.dat"), Testumgebung::datei(zeilen));
        t.starten();
        QStringList erste = zeilen.mid(1, hoechstzahlSprachen);
        QCollator sortierung(QLocale(QLocale::German, QLocale::Germany));
        sortierung.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(erste.begin(), erste.end(), sortierung);
        QCOMPARE(t.umgebung().katalog.sprachen().eintraege(), erste);
        const QStringList ordner =
            QDir(t.pfad(QStringLiteral("Vokabeln"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(ordner.size(), hoechstzahlSprachen);
    }

    // Adding a whole list at once sorts exactly as adding the items one by one.
    void alleHinzufuegenWieEinzeln()
    {
        const QStringList alt{"b", "Ä", "z"};
        const QStringList neu{"a", "B", "ä", "Zebra", "b", "", "ß", "ss", "A"};
        Katalogliste einzeln(QStringLiteral("P"));
        Katalogliste zusammen(QStringLiteral("P"));
        for (const QString &text : alt) {
            einzeln.hinzufuegen(text);
            zusammen.hinzufuegen(text);
        }
        einzeln.auswaehlen(1);
        zusammen.auswaehlen(1);
        for (const QString &text : neu)
            einzeln.hinzufuegen(text);
        zusammen.alleHinzufuegen(neu);
        QCOMPARE(zusammen.eintraege(), einzeln.eintraege());
        QCOMPARE(zusammen.ausgewaehlt(), einzeln.ausgewaehlt());
    }

    // What an interrupted save left beside the store's files goes at the next start; files
    // that only look alike stay.
    void resteEinesAbgebrochenenSpeicherns()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L"), Testumgebung::vokabeln(2));
        const QStringList reste{"Vokabeln/Sprachen.dat.Ab12Cd", "Vokabeln/Englisch/Lektionen.dat.x1Y2z3",
                                "Vokabeln/Englisch/L.dat.QwErTy", "Vokabeln/Englisch/Neu.dat.000000"};
        const QStringList bleiben{"Vokabeln/Sprachen.dat.abc",   "Vokabeln/Sprachen.dat.abcdefg",
                                  "Vokabeln/Notiz.txt.abcdef",   "Vokabeln/Englisch/L.dat.ab-cde",
                                  "Vokabeln/Fremd/L.dat.QwErTy", "Vokabeln/Englisch/L.dat"};
        for (const QString &datei : reste + bleiben.mid(0, 5))
            t.dateiSchreiben(datei, "Quorvant 2000-File\r\n");
        t.starten();
        for (const QString &datei : reste)
            QVERIFY2(!t.existiert(datei), qPrintable(datei));
        for (const QString &datei : bleiben)
            QVERIFY2(t.existiert(datei), qPrintable(datei));
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Zuverlaessigkeit)
#include "tst_zuverlaessigkeit.moc"
