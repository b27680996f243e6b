/*
 * Checks, one Qt test slot each and many driven by _data tables, the rules the test session builds
 * on: the shuffled asking order and its drawn step, splitting a stored answer into meanings,
 * matching typed input against them, percentage and grade, the duration texts, and swapping sides
 * for the test direction. The order checks feed a TestZufall stub a list of numbers. They then
 * read back how many numbers were consumed and how often the stub was seeded, so they pin both the
 * result and the use of the random source. abNull and istPermutation are the helpers the order
 * checks share, and no slot depends on another's state.
 */
#include "Testdienste.h"
#include "Testhaupt.h"

#include "core/Zeilen.h"
#include "testing/Abfrage.h"

#include <algorithm>

// The rules every test shares: the asking order, the meaning matcher, percentage and
// grade, the duration texts and the test direction.
class tst_Abfrageregeln : public QObject
{
    Q_OBJECT

private:
    // Turns the 1-based entry numbers used in the expected orders into 0-based indices, e.g. {7,
    // 5, 3} becomes {6, 4, 2}, so tables can be written as the entry numbers a learner would see.
    static QList<int> abNull(const QList<int> &abEins)
    {
        QList<int> indizes;
        for (const int i : abEins)
            indizes.append(i - 1);
        return indizes;
    }

    // Takes the list by value because it sorts it, and is true only when it holds each of 0..n-1
    // exactly once. A duplicate or a gap shows up as the first mismatch after sorting, e.g. {0, 0,
    // 2} fails at index 1. A wrong length fails before sorting, and n = 0 with an empty list
    // passes.
    static bool istPermutation(QList<int> reihenfolge, int n)
    {
        if (reihenfolge.size() != n)
            return false;
        std::sort(reihenfolge.begin(), reihenfolge.end());
        for (int i = 0; i < n; ++i) {
            if (reihenfolge.at(i) != i)
                return false;
        }
        return true;
    }

private slots:
    // Pins the full order for 10 entries at step 250. The same expected list appears in the next
    // slot and, as entry names, in the session test of random order, so all three must change
    // together.
    void reihenfolgeBeispiel() { QCOMPARE(ReihenfolgeWandern(10, 250), abNull({7, 5, 3, 10, 1, 8, 6, 4, 2, 9})); }

    void reihenfolgeZiehtDenSchrittAusDemZufall()
    {
        TestZufall zufall;
        zufall.zahlen = {0.1f}; // Int(500 × 0.1 + 200) = 250
        // Only one number is queued, so this result also shows that step 250 was accepted on the
        // first draw.
        QCOMPARE(ReihenfolgeErstellen(10, true, zufall), abNull({7, 5, 3, 10, 1, 8, 6, 4, 2, 9}));
        // The random source is seeded exactly once per order built.
        QCOMPARE(zufall.aussaaten, 1);
    }

    void reihenfolgeZiehtNeuWennDerSchrittNMinusEinsIst()
    {
        TestZufall zufall;
        zufall.zahlen = {0.1f, 0.2f}; // 250 = n - 1 is drawn again; then 300
        QCOMPARE(ReihenfolgeErstellen(251, true, zufall), ReihenfolgeWandern(251, 300));
        // Both queued numbers must be used up, which shows that the rejected draw pulled a second
        // number rather than adjusting the first one.
        QVERIFY(zufall.zahlen.isEmpty());
    }

    // Edge draws for the step, for draws in [0, 1). A draw of 0 gives 500 × 0 + 200 = 200. The
    // largest float below 1 gives 699.99997, truncated to 699. A draw of 0.5 gives 450. So the
    // step lies in 200..699.
    void reihenfolgeSchrittGrenzen_data()
    {
        QTest::addColumn<float>("zufall");
        QTest::addColumn<int>("schritt");
        QTest::newRow("0") << 0.0f << 200;
        QTest::newRow("knapp unter 1") << 0.99999994f << 699;
        QTest::newRow("0.5") << 0.5f << 450;
    }

    void reihenfolgeSchrittGrenzen()
    {
        QFETCH(float, zufall);
        QFETCH(int, schritt);
        TestZufall z;
        z.zahlen = {zufall};
        // With n = 1009, none of these steps equals n - 1, so each single queued draw is used as
        // drawn and the result must match walking with that step directly.
        QCOMPARE(ReihenfolgeErstellen(1009, true, z), ReihenfolgeWandern(1009, schritt));
    }

    // Brute-force check over every n from 0 up to reihenfolgeprimzahl inclusive, with the smallest
    // and largest possible steps and two in between. QFAIL names the failing n and step.
    void reihenfolgeIstFuerJedesNEinePermutation()
    {
        for (int n = 0; n <= reihenfolgeprimzahl; ++n) {
            for (const int schritt : {200, 250, 503, 699}) {
                if (!istPermutation(ReihenfolgeWandern(n, schritt), n))
                    QFAIL(qPrintable(QStringLiteral("n = %1, Schritt %2").arg(n).arg(schritt)));
            }
        }
    }

    // n values just above the limit and far above it, each checked for a full permutation at step
    // 250.
    void reihenfolgeUeberDieGrenzeHinaus()
    {
        // A lesson file lengthened by hand beyond 1009 lines still has every entry asked once.
        for (const int n : {1010, 1013, 2000, 5000})
            QVERIFY2(istPermutation(ReihenfolgeWandern(n, 250), n), qPrintable(QString::number(n)));
    }

    // With random order off, the entries come as 0..n-1. The source is still seeded once, yet the
    // queued number is left untouched, so no draw is spent.
    void reihenfolgeGeordnet()
    {
        TestZufall zufall;
        zufall.zahlen = {0.1f};
        QCOMPARE(ReihenfolgeErstellen(5, false, zufall), QList<int>({0, 1, 2, 3, 4}));
        QCOMPARE(zufall.aussaaten, 1);
        QCOMPARE(zufall.zahlen.size(), 1);
    }

    // The stub has no queued numbers. For 0 and 1 entries there is nothing to shuffle, and 1000
    // entries must still form a full permutation whatever the stub yields once its list is empty.
    void reihenfolgeKleineN()
    {
        TestZufall zufall;
        QCOMPARE(ReihenfolgeErstellen(1, true, zufall), QList<int>{0});
        QCOMPARE(ReihenfolgeErstellen(0, true, zufall), QList<int>());
        QCOMPARE(ReihenfolgeErstellen(0, false, zufall), QList<int>());
        QVERIFY(istPermutation(ReihenfolgeErstellen(1000, true, zufall), 1000));
    }

    // Expected splits of a stored answer: the text before the first bracket group is the main
    // meaning, and each [group] adds one. Once groups are found the parts are trimmed ("  house  [
    // home ]" gives "house" and "home"). Without brackets the text stays as stored, spaces
    // included. Text between or after groups is dropped, as the row with "zwischen" shows. The
    // rows with empty, stray, nested or reversed brackets fix the current results, so that any
    // change to the splitter shows up here.
    void bedeutungenZerlegen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QStringList>("bedeutungen");
        QTest::newRow("drei") << "house [home] [building]" << QStringList{"house", "home", "building"};
        QTest::newRow("nur Gruppe") << "[x]" << QStringList{"x"};
        QTest::newRow("offene Klammer") << "a [b" << QStringList{"a"};
        QTest::newRow("ohne Klammern") << "the house" << QStringList{"the house"};
        QTest::newRow("Leerzeichen bleiben ohne Klammern") << " house " << QStringList{" house "};
        QTest::newRow("mit Klammern gestutzt") << "  house  [ home ]" << QStringList{"house", "home"};
        QTest::newRow("Text zwischen Gruppen") << "[a]zwischen[b] danach" << QStringList{"a", "b"};
        QTest::newRow("leere Gruppe vorn") << "[] x" << QStringList{" x"};
        QTest::newRow("leere Gruppe mittendrin") << "a [] b [c]" << QStringList{"a", "c"};
        QTest::newRow("leere Gruppe am Ende") << "x []" << QStringList{"x"};
        QTest::newRow("nur leere Gruppe") << "[]" << QStringList{"[]"};
        QTest::newRow("] vor [") << "a ] b [c]" << QStringList{"a ] b"};
        QTest::newRow("] nach einer Gruppe") << "[a] ] [b]" << QStringList{"a"};
        QTest::newRow("nur [") << "[[[[" << QStringList{"[[[["};
        QTest::newRow("nur ]") << "]]]]" << QStringList{"]]]]"};
        QTest::newRow("leer") << "" << QStringList{""};
        QTest::newRow("Umlaute") << "Ärger [Verdruß]" << QStringList{"Ärger", "Verdruß"};
        // 150 characters of brackets only, as long as an answer box holds.
        QTest::newRow("150 leere Gruppen") << QString(QStringLiteral("[]")).repeated(75) << QStringList{"[]"};
        QTest::newRow("150 verschachtelt") << QString(75, QLatin1Char('[')) + QString(75, QLatin1Char(']'))
                                           << QStringList{QString(74, QLatin1Char('['))};
        QTest::newRow("150 verkehrt") << QString(75, QLatin1Char(']')) + QString(75, QLatin1Char('['))
                                      << QStringList{QString(75, QLatin1Char(']'))};
        QTest::newRow("150 abwechselnd verkehrt") << QString(QStringLiteral("][")).repeated(75) << QStringList{"]"};
    }

    // Compares the whole list returned by BedeutungenZerlegen, so both the order and the count of
    // meanings matter.
    void bedeutungenZerlegen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QStringList, bedeutungen);
        QCOMPARE(BedeutungenZerlegen(gespeichert), bedeutungen);
    }

    // Columns: the stored text, the typed input, whether case counts, whether a typed part of a
    // meaning is enough, and the expected verdict. Input is matched against each meaning from the
    // split, so "house [home]" typed in full is wrong, and spaces count on both sides. With case
    // ignored, umlauts and Cyrillic, Greek and Polish letters match their capitals, and both Greek
    // sigmas meet in Σ. Pairs such as ё and е, accented and plain ό, or ł and l stay different.
    void bedeutungenVergleichen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("beachten");
        QTest::addColumn<bool>("teilweise");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("weitere Bedeutung") << "house [home]"
                                           << "home" << true << false << true;
        QTest::newRow("Hauptbedeutung") << "house [home]"
                                        << "house" << true << false << true;
        QTest::newRow("ganzer Text ist falsch") << "house [home]"
                                                << "house [home]" << true << false << false;
        QTest::newRow("Großschreibung beachtet") << "house [home]"
                                                 << "Home" << true << false << false;
        QTest::newRow("Großschreibung egal") << "house [home]"
                                             << "Home" << false << false << true;
        QTest::newRow("Leerzeichen gespeichert") << "house "
                                                 << "house" << true << false << false;
        QTest::newRow("Leerzeichen gespeichert, gleich") << "house "
                                                         << "house " << true << false << true;
        QTest::newRow("Leerzeichen getippt") << "house [home]"
                                             << " home" << true << false << false;
        QTest::newRow("Hauptbedeutung gestutzt") << "house  [home]"
                                                 << "house" << true << false << true;
        QTest::newRow("Umlaut egal") << "Ärger [Öl]"
                                     << "ärger" << false << false << true;
        QTest::newRow("Umlaut egal 2") << "Ärger [Öl]"
                                       << "öL" << false << false << true;
        QTest::newRow("Umlaut beachtet") << "Ärger"
                                         << "ärger" << true << false << false;
        // Partial mode accepts a typed substring of a meaning: "hous" lies inside "the house".
        // Case still follows the case column, as the next two rows show.
        QTest::newRow("teilweise") << "the house"
                                   << "hous" << true << true << true;
        QTest::newRow("teilweise, Fall beachtet") << "the house"
                                                  << "HOUS" << true << true << false;
        QTest::newRow("teilweise, Fall egal") << "the house"
                                              << "HOUS" << false << true << true;
        QTest::newRow("teilweise in zweiter Bedeutung") << "Haus [Gebäude]"
                                                        << "bäu" << false << true << true;
        // An empty input is part of every meaning, so it passes in partial mode. As a whole match
        // it passes only against an empty stored text.
        QTest::newRow("leer teilweise") << "the house"
                                        << "" << true << true << true;
        QTest::newRow("leer ganz") << "the house"
                                   << "" << true << false << false;
        QTest::newRow("leer gegen leer") << ""
                                         << "" << true << false << true;
        // Punctuation belongs to the meaning: "Hallo" misses "Hallo!" even with case ignored.
        QTest::newRow("Satzzeichen zählen") << "Hallo!"
                                            << "Hallo" << false << false << false;
        // "ß" has no capital in the code page: it never turns into "SS".
        QTest::newRow("strasse ist nicht Straße") << "Straße"
                                                  << "strasse" << false << false << false;
        QTest::newRow("Masse ist nicht Maße") << "Maße"
                                              << "Masse" << false << false << false;
        QTest::newRow("STRASSE ist nicht Straße") << "Straße"
                                                  << "STRASSE" << false << false << false;
        QTest::newRow("strasse nicht in Straße teilweise") << "die Straße"
                                                           << "strasse" << false << true << false;
        QTest::newRow("STRAßE ist Straße") << "Straße"
                                           << "STRAßE" << false << false << true;
        QTest::newRow("Umlaute ohne Fall") << "Öl [Ähre] [Übung]"
                                           << "äHRE" << false << false << true;
        QTest::newRow("Umlaute mit Fall") << "Öl"
                                          << "öl" << true << false << false;
        // Beyond the code page, Unicode's simple upper-case mapping, one character for one.
        QTest::newRow("kyrillisch ohne Fall") << "дом [жильё]"
                                              << "ЖИЛЬЁ" << false << false << true;
        QTest::newRow("kyrillisch mit Fall") << "дом"
                                             << "Дом" << true << false << false;
        QTest::newRow("е ist nicht ё") << "ёлка"
                                       << "елка" << false << false << false;
        QTest::newRow("griechisch, Schluss-Sigma") << "λόγος"
                                                   << "ΛΌΓΟΣ" << false << false << true;
        QTest::newRow("griechisch, σ und ς") << "λόγος"
                                             << "λόγοσ" << false << false << true;
        QTest::newRow("griechisch, Akzent zählt") << "λόγος"
                                                  << "λογος" << false << false << false;
        QTest::newRow("polnisch") << "Łódź"
                                  << "łÓDŹ" << false << false << true;
        QTest::newRow("polnisch, ł ist nicht l") << "łza"
                                                 << "lza" << false << false << false;
        // Turkish: "ı" and "i" both have the capital "I", so without case they are alike;
        // "İ" has no other form in the simple mapping and equals only itself.
        QTest::newRow("türkisch ı und I") << "ılık"
                                          << "ILIK" << false << false << true;
        QTest::newRow("türkisch ı und i") << "ılık"
                                          << "ilik" << false << false << true;
        QTest::newRow("türkisch İ und i") << "İstanbul"
                                          << "istanbul" << false << false << false;
        QTest::newRow("türkisch İ und İ") << "İstanbul"
                                          << "İSTANBUL" << false << false << true;
        QTest::newRow("türkisch mit Fall") << "ılık"
                                           << "ILIK" << true << false << false;
    }

    // The bool column is mapped to Schreibung::Beachten or Schreibung::Egal before
    // BedeutungenVergleichen is called.
    void bedeutungenVergleichen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, eingabe);
        QFETCH(bool, beachten);
        QFETCH(bool, teilweise);
        QFETCH(bool, richtig);
        QCOMPARE(
            BedeutungenVergleichen(gespeichert, eingabe, beachten ? Schreibung::Beachten : Schreibung::Egal, teilweise),
            richtig);
    }

    // Grade bands by percentage: 0–24 gives 6, 25–39 gives 5, 40–59 gives 4, 60–74 gives 3, 75–89
    // gives 2 and 90–100 gives 1. Each band is tested at both ends. -1 and 101 lie outside every
    // band, where no grade is given.
    void noten_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("note"); // 0: no grade
        const QList<std::pair<int, int>> tabelle = {{-1, 0}, {0, 6},  {24, 6}, {25, 5}, {39, 5}, {40, 4},  {59, 4},
                                                    {60, 3}, {74, 3}, {75, 2}, {89, 2}, {90, 1}, {100, 1}, {101, 0}};
        // Row names are the percentage followed by a percent sign, e.g. "75%" or "-1%".
        for (const auto &[prozent, note] : tabelle)
            QTest::newRow(qPrintable(QStringLiteral("%1%").arg(prozent))) << prozent << note;
    }

    void noten()
    {
        QFETCH(int, prozent);
        QFETCH(int, note);
        // An empty result becomes 0 through value_or, which matches the table's entries for "no
        // grade".
        QCOMPARE(NoteBerechnen(prozent).value_or(0), note);
    }

    // The percentage is truncated, not rounded: 2 of 3 is 66.67 and gives 66, and 999 of 1000
    // gives 99, so 100 needs every answer right. Nothing answered gives 0 instead of a division by
    // zero.
    void prozent_data()
    {
        QTest::addColumn<int>("richtig");
        QTest::addColumn<int>("beantwortet");
        QTest::addColumn<int>("prozent");
        QTest::newRow("3 von 4") << 3 << 4 << 75;
        QTest::newRow("2 von 3 abgerundet") << 2 << 3 << 66;
        QTest::newRow("1 von 3") << 1 << 3 << 33;
        QTest::newRow("alle") << 7 << 7 << 100;
        QTest::newRow("keine") << 0 << 5 << 0;
        QTest::newRow("999 von 1000") << 999 << 1000 << 99;
        QTest::newRow("noch nichts beantwortet") << 0 << 0 << 0;
    }

    void prozent()
    {
        QFETCH(int, richtig);
        QFETCH(int, beantwortet);
        QFETCH(int, prozent);
        QCOMPARE(ProzentBerechnen(richtig, beantwortet), prozent);
    }

    // The start is 23:59:30, so every duration of 30 seconds or more ends on the next day. The
    // texts still show the elapsed time: 65 s ends at 00:00:35 but reads 00:01:05. Hours do not
    // wrap, so 90061 s is 25 h 1 min 1 s. Time per entry is whole seconds, truncated: 95 / 10
    // gives 9 and 3600 / 7 gives 514. A negative span reads as zero in both texts.
    void dauer_data()
    {
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("jeVokabel");
        QTest::newRow("nichts") << 0 << 10 << "00:00:00 Stunde(n)"
                                << "0 Sekunde(n)";
        QTest::newRow("65 s") << 65 << 10 << "00:01:05 Stunde(n)"
                              << "6 Sekunde(n)";
        QTest::newRow("95 s, 10 Vokabeln") << 95 << 10 << "00:01:35 Stunde(n)"
                                           << "9 Sekunde(n)";
        QTest::newRow("59 s") << 59 << 1 << "00:00:59 Stunde(n)"
                              << "59 Sekunde(n)";
        QTest::newRow("1 h") << 3600 << 7 << "01:00:00 Stunde(n)"
                             << "514 Sekunde(n)";
        QTest::newRow("3725 s") << 3725 << 1000 << "01:02:05 Stunde(n)"
                                << "3 Sekunde(n)";
        QTest::newRow("knapp ein Tag") << 86399 << 1 << "23:59:59 Stunde(n)"
                                       << "86399 Sekunde(n)";
        QTest::newRow("mehr als ein Tag") << 90061 << 1 << "25:01:01 Stunde(n)"
                                          << "90061 Sekunde(n)";
        QTest::newRow("Uhr zurückgestellt") << -30 << 3 << "00:00:00 Stunde(n)"
                                            << "0 Sekunde(n)";
    }

    void dauer()
    {
        QFETCH(int, sekunden);
        QFETCH(int, anzahl);
        QFETCH(QString, dauer);
        QFETCH(QString, jeVokabel);
        // A fixed start, so that the day change is covered; the end is the start plus the row's
        // seconds.
        const QDateTime start(QDate(2026, 12, 11), QTime(23, 59, 30));
        const QDateTime ende = start.addSecs(sekunden);
        QCOMPARE(DauerFormatieren(start, ende), dauer);
        QCOMPARE(ZeitJeVokabel(start, ende, anzahl), jeVokabel);
    }

    // Direction true keeps German as the question, and false puts the foreign side first.
    // LektionszeileAus undoes the swap when given the same direction, so both entries come back as
    // "German@foreign" lines.
    void richtung()
    {
        QStringList fragen, antworten;
        VokabelAnhaengen(fragen, antworten, {QStringLiteral("das Haus"), QStringLiteral("the house")}, true);
        VokabelAnhaengen(fragen, antworten, {QStringLiteral("der Hund"), QStringLiteral("the dog")}, false);
        QCOMPARE(fragen, QStringList({"das Haus", "the dog"}));
        QCOMPARE(antworten, QStringList({"the house", "der Hund"}));
        QCOMPARE(LektionszeileAus(fragen.at(0), antworten.at(0), true), QStringLiteral("das Haus@the house"));
        QCOMPARE(LektionszeileAus(fragen.at(1), antworten.at(1), false), QStringLiteral("der Hund@the dog"));
    }
};

// Entry point of the test binary. The moc include must follow it because the Q_OBJECT class is
// declared in this .cpp file.
LEXIBOR_GUILESS_TEST_MAIN(tst_Abfrageregeln)
#include "tst_abfrageregeln.moc"
