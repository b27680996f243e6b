/*
 * Tests, against lesson files in a temporary store, how Vokabeleingabe loads a lesson and takes
 * new pairs, how the Vokabelliste item model loads, edits, numbers, sorts and saves one, and how
 * Lektionsausdruck lays out and prints entries. Each slot builds its own Testumgebung, writes a
 * lesson under Vokabeln/Englisch, and constructs the object under test on that environment's
 * store. It then checks both the return values and the exact bytes found in the file afterwards. A
 * Schreibfehler object is created just before a save that is expected to fail. TestDrucker records
 * each drawing call as a text line, so a printout can be compared entry by entry.
 */
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "editing/Lektionsausdruck.h"
#include "editing/Vokabeleingabe.h"
#include "editing/Vokabelliste.h"

#include <QAbstractItemModelTester>
#include <QDir>

// The rules behind the entry dialog, the vocabulary editor and the lesson printout,
// on a real store in a temporary folder.
class tst_Vokabelpflege : public QObject
{
    Q_OBJECT

private:
    // Store-relative path of the lesson file that lektionAnlegen creates; it must match the
    // language "Englisch" and the lesson "Lektion 1" that every slot passes to the code under
    // test.
    static QString lektionspfad() { return QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"); }

    // A store with the language "Englisch" and its lesson "Lektion 1" holding the file's lines.
    static void lektionAnlegen(Testumgebung &t, const QByteArray &inhalt)
    {
        // The language is registered before the lesson and its file, so the store knows "Englisch"
        // when the lesson is created.
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        // Writing the raw bytes last replaces whatever t.lektion put in the file, which lets data
        // rows supply malformed contents such as lines without "@".
        t.dateiSchreiben(lektionspfad(), inhalt);
    }

    // Builds lesson-file bytes as the Kopfzeile() header followed by the entry lines, joined by
    // Testumgebung::datei; an empty list gives a file holding only the header, which is what an
    // empty lesson is expected to be saved as.
    static QByteArray lektionsdatei(const QStringList &eintraege)
    {
        return Testumgebung::datei(QStringList{Kopfzeile()} + eintraege);
    }

    // Collects the German sides in the model's current row order, used to check order after
    // loading, removing and sorting.
    static QStringList deutscheSeiten(const Vokabelliste &liste)
    {
        QStringList seiten;
        for (const Vokabel &v : liste.vokabeln())
            seiten.append(v.deutsch);
        return seiten;
    }

    // Reads the number column through the model's data(), so it sees the displayed text and shows
    // whether numbering follows the current row position.
    static QStringList nummern(const Vokabelliste &liste)
    {
        QStringList n;
        for (int i = 0; i < liste.rowCount(); ++i)
            n.append(liste.index(i, Vokabelliste::SpalteNr).data().toString());
        return n;
    }

private slots:
    // --- entry list ---

    void eingabeLaden_data()
    {
        // Each row gives raw file bytes, whether laden() should succeed, and the German and
        // foreign sides expected in order.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QStringList>("deutsch");
        QTest::addColumn<QStringList>("fremd");

        QTest::newRow("zwei Einträge") << lektionsdatei({"das Haus@the house", "der Baum@the tree"}) << true
                                       << QStringList{"das Haus", "der Baum"} << QStringList{"the house", "the tree"};
        QTest::newRow("nur Kopfzeile") << lektionsdatei({}) << true << QStringList() << QStringList();
        // Blank lines, a whitespace-only line and a repeated header line are all skipped, with
        // CRLF line ends; only the two "@" lines become entries.
        QTest::newRow("Leerzeilen und zweite Kopfzeile")
            << QByteArray("Quorvant 2000-File\r\n\r\na@b\r\n   \r\nQuorvant 2000-File\r\nc@d\r\n") << true
            << QStringList{"a", "c"} << QStringList{"b", "d"};
        // With two separators only the first two pieces are kept, so "c" is lost.
        QTest::newRow("zwei Trennzeichen") << lektionsdatei({"a@b@c"}) << true << QStringList{"a"} << QStringList{"b"};
        // LF-only line ends and a last line with no terminator still load both entries.
        QTest::newRow("nur LF, letzte Zeile offen")
            << QByteArray("Quorvant 2000-File\na@b\nc@d") << true << QStringList{"a", "c"} << QStringList{"b", "d"};
        // A line without "@" makes laden() fail; the expected lists name the entry read before it,
        // but the slot returns before comparing them.
        QTest::newRow("Zeile ohne @") << lektionsdatei({"a@b", "kaputt", "c@d"}) << false << QStringList{"a"}
                                      << QStringList{"b"};
    }

    void eingabeLaden()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, geladen);
        QFETCH(QStringList, deutsch);
        QFETCH(QStringList, fremd);

        Testumgebung t;
        lektionAnlegen(t, datei);
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        // When loading is expected to fail only the return value is checked.
        QCOMPARE(eingabe.laden(), geladen);
        if (!geladen)
            return;
        QStringList d;
        QStringList f;
        for (const Vokabel &v : eingabe.vokabeln()) {
            d.append(v.deutsch);
            f.append(v.fremd);
        }
        QCOMPARE(d, deutsch);
        QCOMPARE(f, fremd);
        // Worked example: two loaded entries give anzahlGeladen() 2 and naechsteNummer() 3, so the
        // next entry is numbered one past the loaded ones.
        QCOMPARE(eingabe.anzahlGeladen(), deutsch.size());
        QCOMPARE(eingabe.naechsteNummer(), deutsch.size() + 1);
    }

    void eingabeOhneDatei()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // No file exists for the lesson "Fehlt", so laden() must report failure.
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Fehlt"));
        QVERIFY(!eingabe.laden());
    }

    void paarUebernehmen_data()
    {
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("sprache");
        // The expected result is the Uebernahme value returned by PaarUebernehmen; "gespeichert"
        // is the line expected in the file, empty when the pair is rejected.
        QTest::addColumn<Vokabeleingabe::Uebernahme>("ergebnis");
        QTest::addColumn<QString>("gespeichert");

        using U = Vokabeleingabe::Uebernahme;
        QTest::newRow("Paar") << "das Haus"
                              << "the house" << U::Uebernommen << "das Haus@the house";
        // Trimming only touches the ends: "  das Haus " becomes "das Haus" and " the  house  "
        // becomes "the  house", keeping the inner double space.
        QTest::newRow("Leerzeichen am Rand") << "  das Haus "
                                             << " the  house  " << U::Uebernommen << "das Haus@the  house";
        QTest::newRow("Deutsch leer") << ""
                                      << "the house" << U::DeutschLeer << "";
        QTest::newRow("Deutsch nur Leerzeichen") << "   "
                                                 << "the house" << U::DeutschLeer << "";
        // With both sides empty the German side is reported, so it is checked before the foreign
        // side.
        QTest::newRow("beide leer") << ""
                                    << "" << U::DeutschLeer << "";
        QTest::newRow("Fremdsprache leer") << "das Haus"
                                           << "" << U::SpracheLeer << "";
        // Whitespace-only counts as empty on the foreign side as well.
        QTest::newRow("Fremdsprache nur Leerzeichen") << "das Haus"
                                                      << "  " << U::SpracheLeer << "";
    }

    void paarUebernehmen()
    {
        QFETCH(QString, deutsch);
        QFETCH(QString, sprache);
        QFETCH(Vokabeleingabe::Uebernahme, ergebnis);
        QFETCH(QString, gespeichert);

        Testumgebung t;
        lektionAnlegen(t, lektionsdatei({}));
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        QVERIFY(eingabe.laden());
        // A rejected pair must leave the count at 0; an accepted one raises it to 1.
        QCOMPARE(eingabe.PaarUebernehmen(deutsch, sprache), ergebnis);
        QCOMPARE(eingabe.anzahl(), gespeichert.isEmpty() ? 0 : 1);
        // alleSchreiben writes the whole lesson, so a rejected pair leaves a file holding only the
        // header.
        QVERIFY(eingabe.alleSchreiben());
        QCOMPARE(t.dateiLesen(lektionspfad()),
                 lektionsdatei(gespeichert.isEmpty() ? QStringList() : QStringList{gespeichert}));
    }

    // The file is written whenever the number of entries reaches a multiple of 15,
    // counting the entries that were loaded too.
    void automatischeSicherung_data()
    {
        QTest::addColumn<int>("geladen");
        QTest::addColumn<QList<int>>("gesichertBei");

        // Worked numbers: with 0 or 10 loaded, adding entries up to 31 reaches 15 and 30; with 15
        // loaded the first added entry is number 16, so only 30 is reached.
        QTest::newRow("leere Lektion") << 0 << QList<int>{15, 30};
        QTest::newRow("zehn geladen") << 10 << QList<int>{15, 30};
        QTest::newRow("fünfzehn geladen") << 15 << QList<int>{30};
    }

    void automatischeSicherung()
    {
        QFETCH(int, geladen);
        QFETCH(QList<int>, gesichertBei);

        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // Testumgebung::vokabeln(geladen) supplies the loaded entries; their file bytes are kept
        // in "vorher".
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(geladen));
        const QByteArray vorher = t.dateiLesen(lektionspfad());
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        QVERIFY(eingabe.laden());

        QByteArray erwartet = vorher;
        // Adds numbered pairs up to entry 31, one past the last save point, so the slot also sees
        // that no save happens after 30.
        for (int n = geladen + 1; n <= 31; ++n) {
            const auto ergebnis =
                eingabe.PaarUebernehmen(QStringLiteral("deutsch%1").arg(n), QStringLiteral("fremd%1").arg(n));
            // On a save the whole file is expected to hold entries 1 to n; they are rebuilt from
            // Testumgebung::vokabeln(n) through ZeileAusVokabel, so the names added here must
            // follow the same deutschN/fremdN pattern as that generator.
            if (gesichertBei.contains(n)) {
                QCOMPARE(ergebnis, Vokabeleingabe::Uebernahme::Gesichert);
                QStringList zeilen;
                for (const Vokabel &v : Testumgebung::vokabeln(n))
                    zeilen.append(ZeileAusVokabel(v));
                erwartet = lektionsdatei(zeilen);
            } else {
                QCOMPARE(ergebnis, Vokabeleingabe::Uebernahme::Uebernommen);
            }
            // Between save points the file must keep its last saved bytes, so accepted pairs are
            // held only in memory until the next multiple of 15.
            QCOMPARE(t.dateiLesen(lektionspfad()), erwartet);
        }

        // Discarding restores the lesson as it was loaded.
        QVERIFY(eingabe.hatNeue());
        // verwerfen() must succeed even after automatic saves have already changed the file.
        QVERIFY(eingabe.verwerfen());
        QCOMPARE(t.dateiLesen(lektionspfad()), vorher);
    }

    void grenzeTausend()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // 999 loaded entries leave room for exactly one more before the limit of 1000.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(999));
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        QVERIFY(eingabe.laden());
        QCOMPARE(eingabe.PaarUebernehmen(QStringLiteral("tausend"), QStringLiteral("thousand")),
                 Vokabeleingabe::Uebernahme::Uebernommen);
        // Count 1000 is reached by the accepted pair; the next pair is refused with LektionVoll.
        QCOMPARE(eingabe.anzahl(), 1000);
        QCOMPARE(eingabe.PaarUebernehmen(QStringLiteral("zuviel"), QStringLiteral("too many")),
                 Vokabeleingabe::Uebernahme::LektionVoll);
        // A blank side is named before the limit.
        QCOMPARE(eingabe.PaarUebernehmen(QString(), QStringLiteral("too many")),
                 Vokabeleingabe::Uebernahme::DeutschLeer);
        // Neither refused pair is stored: the count stays 1000 and the next number stays 1001.
        QCOMPARE(eingabe.anzahl(), 1000);
        QCOMPARE(eingabe.naechsteNummer(), 1001);
    }

    // Writing leaves out entries whose German side is blank and drops pieces after a
    // second "@"; both only come from files edited by hand.
    void schreibenNormalisiert()
    {
        Testumgebung t;
        // " @ohne Deutsch" has a single space as its German side and "@leer" an empty one; "d@"
        // has an empty foreign side, which writing keeps.
        lektionAnlegen(t, lektionsdatei({"a@b@c", " @ohne Deutsch", "@leer", "d@", "e@f"}));
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        QVERIFY(eingabe.laden());
        // All five lines are loaded, the blank-German ones included; they are dropped only when
        // writing.
        QCOMPARE(eingabe.anzahl(), 5);
        QVERIFY(eingabe.alleSchreiben());
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({"a@b", "d@", "e@f"}));
    }

    void schreibfehlerBehaeltAlteDatei()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // 14 loaded entries mean the single added pair brings the count to 15 and starts an
        // automatic save.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(14));
        const QByteArray vorher = t.dateiLesen(lektionspfad());
        Vokabeleingabe eingabe(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        QVERIFY(eingabe.laden());
        // A full disk makes the save fail.
        Schreibfehler voll(Schreibfehler::Art::NachBytes, 10);
        QCOMPARE(eingabe.PaarUebernehmen(QStringLiteral("Haken \u2713"), QStringLiteral("tick")),
                 Vokabeleingabe::Uebernahme::SicherungFehlgeschlagen);
        // The pair stays in memory although its save failed, so the count is 15.
        QCOMPARE(eingabe.anzahl(), 15);
        // The failed save must leave the previous file bytes untouched.
        QCOMPARE(t.dateiLesen(lektionspfad()), vorher);
        // A full write while the Schreibfehler still exists fails too, again keeping the old file.
        QVERIFY(!eingabe.alleSchreiben());
        QCOMPARE(t.dateiLesen(lektionspfad()), vorher);
    }

    // --- editor list ---

    void nummer_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // Numbers are padded with zeros to four digits; from 1000 on the plain digits are used,
        // 1234 included.
        QTest::newRow("1") << 1 << "0001";
        QTest::newRow("42") << 42 << "0042";
        QTest::newRow("999") << 999 << "0999";
        QTest::newRow("1000") << 1000 << "1000";
        QTest::newRow("1234") << 1234 << "1234";
    }

    void nummer()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QCOMPARE(VokabelNummer(position), text);
    }

    void listeLaden()
    {
        Testumgebung t;
        // The second line keeps spaces around both sides and the third has a second "@", to show
        // what the editor list keeps.
        lektionAnlegen(t, lektionsdatei({"das Haus@the house", " der Baum @ the tree ", "a@b@c"}));
        Vokabelliste liste(QStringLiteral("Englisch"));
        // QAbstractItemModelTester checks the model's signals and invariants on each change and
        // turns any breach into a QtTest failure.
        QAbstractItemModelTester pruefer(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        // A successful load leaves the list editable and not yet changed.
        QVERIFY(liste.bearbeitbar());
        QVERIFY(!liste.geaendert());
        QCOMPARE(liste.columnCount(), 3);
        QCOMPARE(liste.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr."));
        QCOMPARE(liste.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Deutsch"));
        // The third column header is the language name given to the constructor.
        QCOMPARE(liste.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Englisch"));
        QCOMPARE(nummern(liste), (QStringList{"0001", "0002", "0003"}));
        // Unlike the entry dialog's trimming of new pairs, the list shows the sides untrimmed.
        QCOMPARE(liste.index(1, 1).data().toString(), QStringLiteral(" der Baum "));
        QCOMPARE(liste.index(1, 2).data().toString(), QStringLiteral(" the tree "));
        // Only the piece before the second "@" is shown as the foreign side.
        QCOMPARE(liste.index(2, 2).data().toString(), QStringLiteral("b"));
    }

    void tausendUndMehr()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // 1001 entries: the list loads past 1000, and the numbers at rows 998 to 1000 show where
        // padding stops.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(1001));
        Vokabelliste liste(QStringLiteral("Englisch"));
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(liste.index(998, 0).data().toString(), QStringLiteral("0999"));
        QCOMPARE(liste.index(999, 0).data().toString(), QStringLiteral("1000"));
        QCOMPARE(liste.index(1000, 0).data().toString(), QStringLiteral("1001"));
    }

    void listeLadenFehlgeschlagen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("gelesen");
        QTest::addColumn<bool>("bearbeitbar");

        // Reading stops at the broken line: the two entries before it are kept and the list is not
        // editable.
        QTest::newRow("Zeile ohne @") << lektionsdatei({"a@1", "b@2", "kaputt", "c@3"}) << QStringList{"a", "b"}
                                      << false;
        // A file with only a header, blank and whitespace lines makes laden() return false, yet
        // the list stays editable, so the slot ends after the first checks.
        QTest::newRow("keine Zeile") << QByteArray("Quorvant 2000-File\r\n\r\n  \r\n") << QStringList() << true;
    }

    // A load that stops early leaves a list that must never replace the file.
    void listeLadenFehlgeschlagen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, gelesen);
        QFETCH(bool, bearbeitbar);

        Testumgebung t;
        lektionAnlegen(t, datei);
        Vokabelliste liste(QStringLiteral("Englisch"));
        QAbstractItemModelTester pruefer(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(deutscheSeiten(liste), gelesen);
        QCOMPARE(liste.bearbeitbar(), bearbeitbar);
        if (bearbeitbar)
            return;
        // On a list that is not editable every change is refused: entfernen gives -1, sortieren
        // and aendern give false.
        QCOMPARE(liste.entfernen(0), -1);
        QVERIFY(!liste.sortieren(Vokabelliste::SpalteDeutsch));
        QVERIFY(!liste.aendern(0, {QStringLiteral("x"), QStringLiteral("y")}));
        // The refused calls must leave the entries and the changed flag as they were.
        QCOMPARE(deutscheSeiten(liste), gelesen);
        QVERIFY(!liste.geaendert());
        // sichern refuses as well, and the file keeps exactly the bytes it was loaded from.
        QVERIFY(!liste.sichern(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(t.dateiLesen(lektionspfad()), datei);
    }

    void listeOhneDatei()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        Vokabelliste liste(QStringLiteral("Englisch"));
        // A failed load of a missing lesson leaves the list not editable.
        QVERIFY(!liste.laden(t.umgebung().speicher, QStringLiteral("Fehlt")));
        QVERIFY(!liste.bearbeitbar());
        QVERIFY(!liste.sichern(t.umgebung().speicher, QStringLiteral("Fehlt")));
        // The refused save must not create the missing lesson file.
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Englisch/Fehlt.dat")));
    }

    void aendern_data()
    {
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("fremd");
        QTest::addColumn<bool>("geaendert");

        // Only identical text counts as unchanged: a different capital, a changed foreign side or
        // added spaces each count as a change.
        QTest::newRow("gleich") << "das Haus"
                                << "the house" << false;
        QTest::newRow("Groß/klein") << "Das Haus"
                                    << "the house" << true;
        QTest::newRow("Fremdsprache") << "das Haus"
                                      << "the home" << true;
        QTest::newRow("Leerzeichen") << " das Haus "
                                     << "the house" << true;
    }

    void aendern()
    {
        QFETCH(QString, deutsch);
        QFETCH(QString, fremd);
        QFETCH(bool, geaendert);

        Testumgebung t;
        lektionAnlegen(t, lektionsdatei({"das Haus@the house", "der Baum@the tree"}));
        Vokabelliste liste(QStringLiteral("Englisch"));
        QAbstractItemModelTester pruefer(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        // aendern returns whether the entry really changed, and geaendert() follows that result.
        QCOMPARE(liste.aendern(0, {deutsch, fremd}), geaendert);
        QCOMPARE(liste.geaendert(), geaendert);
        QCOMPARE(liste.vokabel(0), (Vokabel{deutsch, fremd}));
        // Saving works whether or not anything changed, and writes the sides as given, untrimmed,
        // joined by "@".
        QVERIFY(liste.sichern(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({deutsch + "@" + fremd, "der Baum@the tree"}));
    }

    void entfernen()
    {
        Testumgebung t;
        lektionAnlegen(t, lektionsdatei({"a@1", "b@2", "c@3", "d@4"}));
        Vokabelliste liste(QStringLiteral("Englisch"));
        QAbstractItemModelTester pruefer(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));

        // entfernen returns the row to select afterwards: removing row 1 of four gives 1, the row
        // now holding "c".
        QCOMPARE(liste.entfernen(1), 1);
        QVERIFY(liste.geaendert());
        QCOMPARE(deutscheSeiten(liste), (QStringList{"a", "c", "d"}));
        // Numbers follow row position, so the remaining three are renumbered 0001 to 0003.
        QCOMPARE(nummern(liste), (QStringList{"0001", "0002", "0003"}));
        QVERIFY(liste.sichern(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({"a@1", "c@3", "d@4"}));

        // The last row removed: the new last one is selected.
        QCOMPARE(liste.entfernen(2), 1);
        // Worked sequence: three rows, remove row 2 gives 1; two rows, remove row 1 gives 0; one
        // row, remove row 0 gives -1 because nothing is left.
        QCOMPARE(liste.entfernen(1), 0);
        QCOMPARE(liste.entfernen(0), -1);
        QCOMPARE(liste.rowCount(), 0);
        // Saving an empty list writes a file with only the header.
        QVERIFY(liste.sichern(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({}));
    }

    // One direction for the whole list, switched by every click, whichever column.
    void sortieren_data()
    {
        QTest::addColumn<QList<int>>("klicks");
        QTest::addColumn<QStringList>("reihenfolge");
        QTest::addColumn<Qt::SortOrder>("richtung");

        // The entries: b@Zebra, a@yak, C@xylophone, ä@Ahorn, b@auch
        QTest::newRow("Deutsch") << QList<int>{1} << QStringList{"a", "ä", "b", "b", "C"} << Qt::AscendingOrder;
        QTest::newRow("Deutsch zweimal") << QList<int>{1, 1} << QStringList{"C", "b", "b", "ä", "a"}
                                         << Qt::DescendingOrder;
        // The second click switches to descending even though it is on another column, so the
        // foreign sides come out Zebra, yak, xylophone, auch, Ahorn.
        QTest::newRow("Deutsch, dann Sprache")
            << QList<int>{1, 2} << QStringList{"b", "a", "C", "b", "ä"} << Qt::DescendingOrder;
        // Ascending by foreign side: Ahorn, auch, xylophone, yak, Zebra, giving the German order
        // shown.
        QTest::newRow("Sprache") << QList<int>{2} << QStringList{"ä", "b", "C", "a", "b"} << Qt::AscendingOrder;
        // Sorting by number ascending keeps the loaded order.
        QTest::newRow("Nr. aufsteigend") << QList<int>{0} << QStringList{"b", "a", "C", "ä", "b"} << Qt::AscendingOrder;
        // A second click on the number column reverses the loaded order.
        QTest::newRow("Nr. absteigend kehrt um")
            << QList<int>{0, 0} << QStringList{"b", "ä", "C", "a", "b"} << Qt::DescendingOrder;
    }

    void sortieren()
    {
        QFETCH(QList<int>, klicks);
        QFETCH(QStringList, reihenfolge);
        QFETCH(Qt::SortOrder, richtung);

        Testumgebung t;
        lektionAnlegen(t, lektionsdatei({"b@Zebra", "a@yak", "C@xylophone", "ä@Ahorn", "b@auch"}));
        Vokabelliste liste(QStringLiteral("Englisch"));
        QAbstractItemModelTester pruefer(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        // Every click must be accepted by an editable list.
        for (const int spalte : klicks)
            QVERIFY(liste.sortieren(spalte));
        QCOMPARE(deutscheSeiten(liste), reihenfolge);
        QCOMPARE(liste.richtung(), richtung);
        // The sort column is the one clicked last.
        QCOMPARE(liste.sortierspalte(), klicks.constLast());
        // After any sort the numbers are 0001 to 0005 again, since they follow row position.
        QCOMPARE(nummern(liste), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
        // Sorting counts as a change.
        QVERIFY(liste.geaendert());
    }

    void sortierenUndSichern()
    {
        Testumgebung t;
        lektionAnlegen(t, lektionsdatei({"der Baum@the tree", "das Haus@the house", "Anfang@beginning"}));
        Vokabelliste liste(QStringLiteral("Englisch"));
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        // Sorting by the foreign side orders "beginning", "the house", "the tree", and saving
        // writes that new order.
        QVERIFY(liste.sortieren(Vokabelliste::SpalteSprache));
        QVERIFY(liste.sichern(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        QCOMPARE(t.dateiLesen(lektionspfad()),
                 lektionsdatei({"Anfang@beginning", "das Haus@the house", "der Baum@the tree"}));
    }

    void sichernFehlgeschlagen()
    {
        Testumgebung t;
        const QByteArray vorher = lektionsdatei({"das Haus@the house"});
        lektionAnlegen(t, vorher);
        Vokabelliste liste(QStringLiteral("Englisch"));
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        // The change is accepted before the save is made to fail.
        QVERIFY(liste.aendern(0, {QStringLiteral("Haken \u2713"), QStringLiteral("tick")}));
        Schreibfehler voll(Schreibfehler::Art::NachBytes, 10);
        QVERIFY(!liste.sichern(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        // The failed save must leave the old file bytes in place.
        QCOMPARE(t.dateiLesen(lektionspfad()), vorher);
    }

    // --- printout ---

    void eintragszeilen_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("fremd");
        QTest::addColumn<QStringList>("zeilen");

        // Layout: the number, two spaces, the German side in a 32-character column padded with
        // spaces, two spaces, then the foreign side from position 41.
        QTest::newRow("kurz") << "0002"
                              << "das Haus"
                              << "the house" << QStringList{"0002  das Haus                          the house"};
        // A 70-character German side is cut into pieces of 32, 32 and 6; continuation lines start
        // with six spaces in place of the number and end after the padded German column and its
        // two spaces.
        QTest::newRow("Deutsch 70, Fremd 10")
            << "0001"
            << "Die Bundesrepublik Deutschland ist ein demokratischer und sozialer Bun"
            << "the Federa"
            << QStringList{"0001  Die Bundesrepublik Deutschland i  the Federa",
                           "      st ein demokratischer und sozial  ", "      er Bun                            "};
        // Exactly 32 characters fit on one line, while 33 push one character onto a second line.
        QTest::newRow("genau 32") << "0003"
                                  << "abcdefghijklmnopqrstuvwxyzABCDEF"
                                  << "x" << QStringList{"0003  abcdefghijklmnopqrstuvwxyzABCDEF  x"};
        QTest::newRow("33") << "0004"
                            << "abcdefghijklmnopqrstuvwxyzABCDEFG"
                            << "y"
                            << QStringList{"0004  abcdefghijklmnopqrstuvwxyzABCDEF  y",
                                           "      G                                 "};
        // A 40-character foreign side is cut after 32 characters; on the second line the German
        // column is blank and the last 8 characters follow.
        QTest::newRow("Fremd 40") << "0005"
                                  << "kurz"
                                  << "the quick brown fox jumps over the lazy "
                                  << QStringList{
                                         "0005  kurz                              the quick brown fox jumps over t",
                                         "                                        he lazy "};
        // Leading and trailing spaces of both sides are kept and count toward the column width.
        QTest::newRow("Leerzeichen bleiben") << "0006"
                                             << " a "
                                             << " b" << QStringList{"0006   a                                 b"};
        // A four-digit number is used as given.
        QTest::newRow("ab 1000") << "1000"
                                 << "a"
                                 << "b" << QStringList{"1000  a                                 b"};
    }

    void eintragszeilen()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, deutsch);
        QFETCH(QString, fremd);
        QFETCH(QStringList, zeilen);

        const QStringList ergebnis = Lektionsausdruck::Eintragszeilen(nummer, deutsch, fremd);
        QCOMPARE(ergebnis, zeilen);
        // The foreign column starts at position 41 wherever it holds text.
        for (const QString &zeile : ergebnis) {
            // Indexes 38 and 39 are positions 39 and 40, the two spaces in front of the foreign
            // column.
            if (zeile.size() > 40)
                QVERIFY(zeile.at(38) == QLatin1Char(' ') && zeile.at(39) == QLatin1Char(' '));
        }
    }

    void druckenUeberDrucker()
    {
        TestDrucker drucker;
        const QList<Vokabel> vokabeln = {
            {QStringLiteral("Die Bundesrepublik Deutschland ist ein demokratischer und sozialer Bun"),
             QStringLiteral("the Federa")},
            {QStringLiteral("das Haus"), QStringLiteral("the house")},
        };
        // The page text is built from the timestamp, language, lesson name and entries; Drucken
        // then sends it to the printer.
        const auto text =
            Lektionsausdruck::SeitentextErstellen(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)),
                                                  QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), vokabeln);
        QCOMPARE(Lektionsausdruck::Drucken(drucker, text), Lektionsausdruck::Ergebnis::Gedruckt);
        // The printer is chosen exactly once.
        QCOMPARE(drucker.gewaehlt, 1);
        // The protocol holds the font switches, three heading lines, a rule, a blank line, the
        // column header, the entry lines from Eintragszeilen and the final "Ende"; the last font
        // field changes to 1 only around the column header line.
        QCOMPARE(drucker.protokoll, (QStringList{
                                        "Schrift:Courier New;12;0",
                                        "Zeile:Ausdruck vom: 11.12.2026, 14:05:09 Uhr",
                                        "Zeile:Sprache: Englisch",
                                        "Zeile:Lektion: Lektion 1",
                                        "Linie:0;770;10000;770",
                                        "Zeile:",
                                        "Schrift:Courier New;12;1",
                                        "Zeile:Nr.   Deutsch                           Englisch",
                                        "Schrift:Courier New;12;0",
                                        "Zeile:0001  Die Bundesrepublik Deutschland i  the Federa",
                                        "Zeile:      st ein demokratischer und sozial  ",
                                        "Zeile:      er Bun                            ",
                                        "Zeile:0002  das Haus                          the house",
                                        "Ende",
                                    }));
    }

    void druckerdialogAbgebrochen()
    {
        TestDrucker drucker;
        // When choosing a printer fails, Drucken reports Abgebrochen and nothing is drawn.
        drucker.waehlenGelingt = false;
        const auto text = Lektionsausdruck::SeitentextErstellen(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)),
                                                                QStringLiteral("Englisch"), QStringLiteral("Lektion 1"),
                                                                Testumgebung::vokabeln(2));
        QCOMPARE(Lektionsausdruck::Drucken(drucker, text), Lektionsausdruck::Ergebnis::Abgebrochen);
        QCOMPARE(drucker.protokoll, QStringList());
    }

    void druckfehler()
    {
        TestDrucker drucker;
        // When finishing the print job fails, Drucken reports Fehlgeschlagen.
        drucker.beendenGelingt = false;
        const auto text = Lektionsausdruck::SeitentextErstellen(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)),
                                                                QStringLiteral("Englisch"), QStringLiteral("Lektion 1"),
                                                                Testumgebung::vokabeln(2));
        QCOMPARE(Lektionsausdruck::Drucken(drucker, text), Lektionsausdruck::Ergebnis::Fehlgeschlagen);
    }
};

// Runs each private slot of tst_Vokabelpflege as a test; the moc include after it supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp file.
LEXIBOR_GUILESS_TEST_MAIN(tst_Vokabelpflege)
#include "tst_vokabelpflege.moc"
