/*
 * Tests FehlerkastenAktualisieren, which merges a test's wrong answers, given as "german@foreign"
 * lines, into a language's error-box file and lists that box among the lessons. Each test builds a
 * temporary language with one lesson through vorbereiten, with or without an existing box. It then
 * calls the function through aktualisieren, which records every progress state passed to the
 * callback. The checks read the box file and the lesson list back byte for byte, inspect the
 * catalogue, and look at the message boxes the environment collected. Progress states also serve
 * as hooks for changing the file system between the read and the write.
 */
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "testing/Fehlerkasten.h"

#include <QDir>

// Merging the wrong answers of a test into the language's error box: duplicates, the
// 500-entry limit with its warnings, replacing the box, listing it among the lessons,
// and a box that cannot be read.
class tst_Fehlerkasten : public QObject
{
    Q_OBJECT

private:
    // Path relative to the test environment's root; the same relative path goes to dateiLesen,
    // dateiSchreiben and pfad.
    static QString kasten() { return QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat"); }

    // Entries von to bis inclusive, e.g. eintraege(1, 2) gives "deutsch1@fremd1" and
    // "deutsch2@fremd2"; when bis is below von the list is empty, as for 0 existing entries.
    static QStringList eintraege(int von, int bis)
    {
        QStringList zeilen;
        for (int i = von; i <= bis; ++i)
            zeilen.append(QStringLiteral("deutsch%1@fremd%1").arg(i));
        return zeilen;
    }

    // A language with a lesson and, when given, an error box holding the lines.
    static void vorbereiten(Testumgebung &t, const std::optional<QStringList> &bestand)
    {
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(3));
        // An existing box is also written into the list file before the lesson, so the tests can
        // check that the update does not list it a second time.
        if (bestand) {
            t.dateiSchreiben(kasten(), Testumgebung::datei(QStringList{Kopfzeile()} + *bestand));
            t.dateiSchreiben(
                QStringLiteral("Vokabeln/Englisch/Lektionen.dat"),
                Testumgebung::datei({Kopfzeile(), QStringLiteral("Fehlerkasten"), QStringLiteral("Lektion 1")}));
        }
        // Starting only after the files are written lets the catalogue load the prepared lists.
        t.starten();
    }

    // Collects every progress state in call order; by default the wrong answers are merged rather
    // than replacing the box.
    static QList<Fehlerkastenstand> aktualisieren(Testumgebung &t, const QStringList &falsche, bool ersetzen = false)
    {
        QList<Fehlerkastenstand> staende;
        FehlerkastenAktualisieren(t.umgebung(), falsche, ersetzen,
                                  [&](const Fehlerkastenstand &stand) { staende.append(stand); });
        return staende;
    }

private slots:
    void ersterFehlerkasten()
    {
        Testumgebung t;
        vorbereiten(t, std::nullopt);
        const auto staende = aktualisieren(t, {"der Hund@the dog", "die Katze@the cat"});
        // Every line ends in CR LF and the file starts with the Kopfzeile header line.
        QCOMPARE(t.dateiLesen(kasten()), QByteArray("Quorvant 2000-File\r\nder Hund@the dog\r\ndie Katze@the cat\r\n"));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")),
                 QByteArray("Quorvant 2000-File\r\nFehlerkasten\r\nLektion 1\r\n"));
        const Katalog &k = t.umgebung().katalog;
        // The new box is listed before the existing lesson, and the selected lesson stays the
        // same.
        QCOMPARE(k.lektionen().eintraege(), QStringList({"Fehlerkasten", "Lektion 1"}));
        QCOMPARE(k.lektion(), QStringLiteral("Lektion 1"));
        QCOMPARE(k.statusLektionen(), QStringLiteral("2 Lektionen vorhanden"));
        // A new box gives two states: creating it with maximum 1, then the final update with value
        // 1.
        QCOMPARE(staende.size(), 2);
        QCOMPARE(staende.at(0).status, QStringLiteral("Die Lektion Fehlerkasten wird nun angelegt"));
        QCOMPARE(staende.at(0).maximum, 1);
        QCOMPARE(staende.at(1).status, QStringLiteral("Der Lektionsinhalt wird aktualisiert"));
        QCOMPARE(staende.at(1).wert, 1);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void ohneFalscheEntstehtEinLeererKasten()
    {
        Testumgebung t;
        vorbereiten(t, std::nullopt);
        // Even with no wrong answers, a box holding only the header is created and listed at index
        // 0.
        aktualisieren(t, {});
        QCOMPARE(t.dateiLesen(kasten()), QByteArray("Quorvant 2000-File\r\n"));
        QCOMPARE(t.umgebung().katalog.lektionen().ListenIndex(QStringLiteral("Fehlerkasten")), 0);
    }

    void vorhandeneNichtDoppelt()
    {
        Testumgebung t;
        // 498 existing lines keep the merge below the 500 limit, so the two new lines fit without
        // a warning.
        vorbereiten(t, eintraege(1, 498));
        // Three of the five answers are already in the box and are skipped; only neu1 and neu2 are
        // appended, in their given order.
        const auto staende =
            aktualisieren(t, {"deutsch5@fremd5", "neu1@new1", "deutsch498@fremd498", "deutsch1@fremd1", "neu2@new2"});
        QCOMPARE(t.dateiLesen(kasten()), Testumgebung::datei(QStringList{Kopfzeile()} + eintraege(1, 498)
                                                             + QStringList{"neu1@new1", "neu2@new2"}));
        QVERIFY(t.meldungen.boxen.isEmpty());
        // Reading, then one step per line in the box, each as far as the new lines go.
        QCOMPARE(staende.at(0).status, QStringLiteral("Die vorhandenen Einträge werden eingelesen"));
        QCOMPARE(staende.at(1).status, QStringLiteral("Noch nicht vorhandene Einträge werden hinzugefügt"));
        // Worked: 498 existing lines times 5 answers plus 1 for the final update gives 2491.
        QCOMPARE(staende.at(1).maximum, 498 * 5 + 1);
        QCOMPARE(staende.at(2).wert, 5);
        // State 0 is reading and state 1 starts adding, so states 2 to 499 are the 498 per-line
        // steps: 5 after the first line and 2490 after the last.
        QCOMPARE(staende.at(499).wert, 498 * 5);
        QCOMPARE(staende.constLast().wert, 498 * 5 + 1);
        QCOMPARE(staende.constLast().status, QStringLiteral("Der Lektionsinhalt wird aktualisiert"));
        // Already listed: the list file stays as it was.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")),
                 QByteArray("Quorvant 2000-File\r\nFehlerkasten\r\nLektion 1\r\n"));
    }

    void grossUndKleinSindVerschieden()
    {
        Testumgebung t;
        vorbereiten(t, QStringList{"Haus@house"});
        // The comparison is case-sensitive: "haus@house" differs from the existing "Haus@house"
        // and is added, while "Haus@house" itself is skipped.
        aktualisieren(t, {"haus@house", "Haus@house", "Maus@mouse", "Maus@mouse"});
        // Two equal new lines (an entry standing twice in a lesson) are both added.
        QCOMPARE(t.dateiLesen(kasten()),
                 QByteArray("Quorvant 2000-File\r\nHaus@house\r\nhaus@house\r\nMaus@mouse\r\nMaus@mouse\r\n"));
    }

    void leerzeilenImKastenFallenWeg()
    {
        Testumgebung t;
        vorbereiten(t, std::nullopt);
        // The file holds blank lines, a blanks-only line, a second header line and a line ending
        // in LF alone; only " a@b " with its blanks and "c@d" survive, and the rewrite uses CR LF
        // throughout.
        t.dateiSchreiben(kasten(), "Quorvant 2000-File\r\n\r\n a@b \r\n   \r\nQuorvant 2000-File\r\nc@d\n");
        aktualisieren(t, {"e@f"});
        QCOMPARE(t.dateiLesen(kasten()), QByteArray("Quorvant 2000-File\r\n a@b \r\nc@d\r\ne@f\r\n"));
    }

    void grenzeUndWarnungen_data()
    {
        QTest::addColumn<int>("vorhanden");
        QTest::addColumn<QStringList>("falsche");
        QTest::addColumn<int>("danach");
        QTest::addColumn<QString>("warnung");
        // a is shown when the box already held more than 500 lines, even with nothing to add; b is
        // shown when a new line would take the box past 500.
        const QString a = QStringLiteral(
            "Im Fehlerkasten befinden sich bereits 500 Vokabeln.\nWeitere können nicht hinzugefügt werden.\n"
            "Unter Umständen konnten nicht alle nichtgekonnten Vokabeln der letzten Abfrage in den Fehlerkasten "
            "eingetragen werden.");
        const QString b = QStringLiteral(
            "Im Fehlerkasten befinden sich bereits 500 Vokabeln.\nWeitere können nicht hinzugefügt werden.");
        // 499 + 3: only a@1 fits, bringing the box to 500, and the two refused lines cause one
        // warning b.
        QTest::newRow("499 + 3") << 499 << QStringList{"a@1", "b@2", "c@3"} << 500 << b;
        QTest::newRow("500 + 1") << 500 << QStringList{"a@1"} << 500 << b;
        // Duplicates are skipped before the limit applies, so a full box with only known answers
        // gets no warning.
        QTest::newRow("500, nur Doppelte")
            << 500 << QStringList{"deutsch7@fremd7", "deutsch500@fremd500"} << 500 << QString();
        QTest::newRow("500, nichts Falsches") << 500 << QStringList{} << 500 << QString();
        // A box already over the limit keeps its 501 lines, nothing is added, and warning a
        // appears whether or not there are wrong answers.
        QTest::newRow("501 + 1") << 501 << QStringList{"a@1"} << 501 << a;
        QTest::newRow("501, nichts Falsches") << 501 << QStringList{} << 501 << a;
        // 600 new lines into an empty box: the first 500 are written and the rest dropped, with a
        // single warning.
        QTest::newRow("0 + 600 neu") << 0 << eintraege(1001, 1600) << 500 << b;
    }

    void grenzeUndWarnungen()
    {
        QFETCH(int, vorhanden);
        QFETCH(QStringList, falsche);
        QFETCH(int, danach);
        QFETCH(QString, warnung);
        Testumgebung t;
        vorbereiten(t, eintraege(1, vorhanden));
        aktualisieren(t, falsche);
        // Existing lines followed by the wrong answers, cut to danach lines; e.g. 499 + 3 gives
        // 502 lines cut to 500, and with only duplicates the cut removes them again.
        const QStringList erwartet = (eintraege(1, vorhanden) + falsche).mid(0, danach);
        QCOMPARE(t.dateiLesen(kasten()), Testumgebung::datei(QStringList{Kopfzeile()} + erwartet));
        if (warnung.isEmpty()) {
            QVERIFY(t.meldungen.boxen.isEmpty());
        } else {
            // One warning at most, however many lines were refused.
            QCOMPARE(t.meldungen.boxen.size(), 1);
            QCOMPARE(t.meldungen.letzte().text, warnung);
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Der Fehlerkasten wird aktualisiert ..."));
            QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        }
    }

    void ersetzen_data()
    {
        QTest::addColumn<QStringList>("falsche");
        QTest::newRow("drei falsch") << QStringList{"deutsch2@fremd2", "deutsch5@fremd5", "deutsch9@fremd9"};
        QTest::newRow("alles gekonnt") << QStringList{};
    }

    void ersetzen()
    {
        QFETCH(QStringList, falsche);
        Testumgebung t;
        vorbereiten(t, eintraege(1, 10));
        // Replace mode drops the ten existing lines: the box holds exactly the wrong answers, or
        // only the header when everything was known.
        const auto staende = aktualisieren(t, falsche, true);
        QCOMPARE(t.dateiLesen(kasten()), Testumgebung::datei(QStringList{Kopfzeile()} + falsche));
        // No reading step comes first in replace mode: progress starts directly with adding,
        // maximum 1.
        QCOMPARE(staende.at(0).status, QStringLiteral("Noch nicht vorhandene Einträge werden hinzugefügt"));
        QCOMPARE(staende.at(0).maximum, 1);
    }

    void kastenAlsPlatzhalterlisteOhneLektionen()
    {
        // A language whose list holds only the placeholder gets "Fehlerkasten" as its only lesson.
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.starten();
        // Without any lessons the list holds a placeholder at index 0, which the box replaces
        // instead of being added beside it.
        QVERIFY(t.umgebung().katalog.lektionen().istPlatzhalter(0));
        aktualisieren(t, {"a@b"});
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), QStringList{"Fehlerkasten"});
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")),
                 QByteArray("Quorvant 2000-File\r\nFehlerkasten\r\n"));
    }

    void unlesbarerKastenBehaeltSeineEintraege()
    {
        Testumgebung t;
        vorbereiten(t, eintraege(1, 20));
        const QByteArray vorher = t.dateiLesen(kasten());
        const QString pfad = t.pfad(kasten());
        const QString beiseite = pfad + QStringLiteral(".beiseite");
        // While the box is read, a folder stands in its place, so reading fails; the box
        // is back before anything is written.
        FehlerkastenAktualisieren(t.umgebung(), {"neu@new"}, false, [&](const Fehlerkastenstand &stand) {
            // Swapping in the folder on the reading state makes the read fail; restoring the file
            // on the adding state puts it back before any write.
            if (stand.status == QStringLiteral("Die vorhandenen Einträge werden eingelesen")) {
                QVERIFY(QFile::rename(pfad, beiseite));
                QVERIFY(QDir().mkdir(pfad));
            } else if (stand.status == QStringLiteral("Noch nicht vorhandene Einträge werden hinzugefügt")) {
                QVERIFY(QDir().rmdir(pfad));
                QVERIFY(QFile::rename(beiseite, pfad));
            }
        });
        // After the failed read, the twenty entries stay byte for byte, "neu@new" is not added,
        // and no message is shown.
        QCOMPARE(t.dateiLesen(kasten()), vorher);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void ordnerStattKasten()
    {
        Testumgebung t;
        vorbereiten(t, std::nullopt);
        // A folder stands at the box path: the update neither replaces it nor shows a message.
        QVERIFY(QDir().mkpath(t.pfad(kasten())));
        aktualisieren(t, {"a@b"});
        QVERIFY(QFileInfo(t.pfad(kasten())).isDir());
        QVERIFY(t.meldungen.boxen.isEmpty());
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Fehlerkasten)
#include "tst_fehlerkasten.moc"
