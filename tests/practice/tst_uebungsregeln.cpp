/*
 * Checks the practice modes' rules without any window. The tests cover the mixer's count and total
 * fields, its start check and the collecting of lines from several lessons. They also cover the
 * multiple-choice session's loading, distractors, options and counting, the order shuffle, and the
 * pairs game from the deal through judging, the computer's turn and a new game. Most tests fill a
 * Testumgebung with lessons, fix the random numbers, and call the classes' methods in the order a
 * window would. Saatzufall replaces the list of fixed numbers with a seeded generator when many
 * seeds are run.
 */
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "practice/Memory.h"
#include "practice/Mixer.h"
#include "practice/MultipleChoice.h"

#include <QSet>

#include <random>

namespace {

// A seeded generator for runs over many seeds.
class Saatzufall final : public Zufall
{
public:
    // The same seed always yields the same sequence, so a failing seed can be rerun.
    explicit Saatzufall(unsigned saat)
        : m_gen(saat)
    {
    }
    // Ignores reseeding, so the sequence set by the seed keeps running across calls.
    void neuSaeen() override {}
    // A new distribution per call keeps no state of its own; the generator carries the sequence.
    float naechste() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_gen); }

private:
    std::mt19937 m_gen;
};

// A store with the language "Englisch" and its lessons; the first lesson is selected.
void vorbereiten(Testumgebung &t, const QList<QPair<QString, QList<Vokabel>>> &lektionen)
{
    t.sprachen({QStringLiteral("Englisch")});
    for (const auto &[name, vokabeln] : lektionen)
        t.lektion(QStringLiteral("Englisch"), name, vokabeln);
    t.starten();
    Katalog &k = t.umgebung().katalog;
    // constFirst needs at least one lesson. The first one is selected because the sessions built
    // from t.umgebung() work on the selected lesson.
    k.lektionen().auswaehlen(k.lektionen().ListenIndex(lektionen.constFirst().first));
}

QList<Vokabel> vokabelnMit(const QString &vorsilbe, int anzahl)
{
    QList<Vokabel> vokabeln;
    for (int i = 1; i <= anzahl; ++i)
        vokabeln.append({QStringLiteral("%1 d%2").arg(vorsilbe).arg(i), QStringLiteral("%1 f%2").arg(vorsilbe).arg(i)});
    return vokabeln;
}

// The random number that makes Int(n × r + 1) pick index i.
float wahl(int i, int n)
{
    // wahl(5, 16) = 5.5 / 16 = 0.34375, and Int(16 × 0.34375 + 1) = Int(6.5) = 6, which is place
    // 5.
    return (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

} // namespace

// The practice modes' rules without windows: the mixer's fields and collection, the
// multiple-choice options, and the pairs game from deal to the next game.
class tst_Uebungsregeln : public QObject
{
    Q_OBJECT

private slots:
    void mixerFelder_data()
    {
        QTest::addColumn<int>("markiert");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<int>("schieber");
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("gesamt");
        // The slider starts at 5.
        QTest::newRow("Anzahl 12") << 3 << "anzahl"
                                   << "12" << true << 12 << "12"
                                   << "36";
        // Refused counts leave the slider at 5. 0 and 31 are refused while 30 is taken, and
        // letters, empty text and 0,6 fail as well; 2,6 is accepted and rounded to 3, and 30.7
        // becomes 30.
        QTest::newRow("Anzahl 0") << 3 << "anzahl"
                                  << "0" << false << 5 << "5"
                                  << "15";
        QTest::newRow("Anzahl 31") << 3 << "anzahl"
                                   << "31" << false << 5 << "5"
                                   << "15";
        QTest::newRow("Anzahl Buchstaben") << 3 << "anzahl"
                                           << "abc" << false << 5 << "5"
                                           << "15";
        QTest::newRow("Anzahl leer") << 3 << "anzahl"
                                     << "" << false << 5 << "5"
                                     << "15";
        QTest::newRow("Anzahl 0,6") << 3 << "anzahl"
                                    << "0,6" << false << 5 << "5"
                                    << "15";
        QTest::newRow("Anzahl 2,6 gerundet") << 3 << "anzahl"
                                             << "2,6" << true << 3 << "3"
                                             << "9";
        QTest::newRow("Anzahl 30.7 bleibt 30") << 1 << "anzahl"
                                               << "30.7" << true << 30 << "30"
                                               << "30";
        // A total is split over the marked lessons: 60 / 3 = 20. 100, 16 and 2 are accepted yet
        // leave the slider at 5, so the total is rewritten as 15 whatever was typed.
        QTest::newRow("Gesamt 60 bei 3 Lektionen") << 3 << "gesamt"
                                                   << "60" << true << 20 << "20"
                                                   << "60";
        QTest::newRow("Gesamt 100 bei 3 Lektionen") << 3 << "gesamt"
                                                    << "100" << true << 5 << "5"
                                                    << "15";
        QTest::newRow("Gesamt 16 bei 3 Lektionen") << 3 << "gesamt"
                                                   << "16" << true << 5 << "5"
                                                   << "15";
        QTest::newRow("Gesamt 2 bei 3 Lektionen") << 3 << "gesamt"
                                                  << "2" << true << 5 << "5"
                                                  << "15";
        // Totals of 501 and -1 are refused outright, unlike 100, which is accepted without effect.
        QTest::newRow("Gesamt 501") << 3 << "gesamt"
                                    << "501" << false << 5 << "5"
                                    << "15";
        QTest::newRow("Gesamt -1") << 3 << "gesamt"
                                   << "-1" << false << 5 << "5"
                                   << "15";
        QTest::newRow("Gesamt Buchstaben") << 3 << "gesamt"
                                           << "x" << false << 5 << "5"
                                           << "15";
        // With no lesson marked, a total is accepted but nothing is split, and the total stays 0.
        QTest::newRow("Gesamt ohne Markierung") << 0 << "gesamt"
                                                << "50" << true << 5 << "5"
                                                << "0";
    }

    void mixerFelder()
    {
        QFETCH(int, markiert);
        QFETCH(QString, feld);
        QFETCH(QString, eingabe);
        QFETCH(bool, angenommen);
        QFETCH(int, schieber);
        QFETCH(QString, anzahl);
        QFETCH(QString, gesamt);
        // Starts from slider 5 with nothing marked, hence the total of 0.
        Mixerfelder f(5);
        QCOMPARE(f.anzahlText(), QStringLiteral("5"));
        QCOMPARE(f.gesamtText(), QStringLiteral("0"));
        f.MarkierungSetzen(markiert);
        // Leaves one field through its method, as focus leaving that box would.
        const bool ok = feld == QLatin1String("anzahl") ? f.AnzahlVerlassen(eingabe) : f.GesamtVerlassen(eingabe);
        QCOMPARE(ok, angenommen);
        QCOMPARE(f.schieber(), schieber);
        QCOMPARE(f.anzahlText(), anzahl);
        QCOMPARE(f.gesamtText(), gesamt);
    }

    void mixerStartPruefen_data()
    {
        QTest::addColumn<int>("markiert");
        QTest::addColumn<int>("schieber");
        QTest::addColumn<int>("start");
        // Marked lessons times slider may reach 500 but not exceed it: 16 × 30 = 480 and 25 × 20 =
        // 500 pass, 17 × 30 = 510 does not.
        QTest::newRow("nichts markiert") << 0 << 5 << int(Mixerfelder::Start::KeineLektion);
        QTest::newRow("17 mal 30 = 510") << 17 << 30 << int(Mixerfelder::Start::ZuViele);
        QTest::newRow("16 mal 30 = 480") << 16 << 30 << int(Mixerfelder::Start::Ok);
        QTest::newRow("25 mal 20 = 500") << 25 << 20 << int(Mixerfelder::Start::Ok);
    }

    void mixerStartPruefen()
    {
        QFETCH(int, markiert);
        QFETCH(int, schieber);
        QFETCH(int, start);
        Mixerfelder f(schieber);
        f.MarkierungSetzen(markiert);
        QCOMPARE(int(f.StartPruefen()), start);
    }

    void mixerSammeltZufaellig()
    {
        // 5 + 5 + 2 = 12: a lesson shorter than the count gives all its lines.
        Testumgebung t;
        vorbereiten(t, {{"A", vokabelnMit("a", 10)}, {"B", vokabelnMit("b", 7)}, {"C", vokabelnMit("c", 2)}});
        t.umgebung().einstellungen.Muddled = 1;
        t.zufall.zahlen = {0.1f, 0.7f, 0.3f};
        // Lessons A, B and C hold 10, 7 and 2 lines, and 5 lines are wanted from each.
        Mixersammlung s(t.umgebung(), QStringLiteral("Englisch"), {"A", "B", "C"}, 5);
        QStringList fortschritt;
        // LektionLesen reads one lesson per call and returns false once all are done, so three
        // calls give three progress texts.
        while (s.LektionLesen())
            fortschritt.append(s.Fortschrittstext());
        QCOMPARE(fortschritt, (QStringList{"Lektion 1 von 3", "Lektion 2 von 3", "Lektion 3 von 3"}));
        QCOMPARE(s.Fragen().size(), 12);
        QCOMPARE(s.Antworten().size(), 12);
        // 19 = 10 + 7 + 2: every line of each lesson is counted, not only the lines taken.
        QCOMPARE(s.Zeilenzahl(), 19);
        // Each lesson contributes different lines of its own, the right side to each question.
        QCOMPARE(QSet<QString>(s.Fragen().cbegin(), s.Fragen().cend()).size(), 12);
        for (int i = 0; i < 12; ++i) {
            // The first 5 questions come from A, the next 5 from B and the last 2 from C, in
            // lesson order.
            const QString lektion = i < 5 ? "a" : i < 10 ? "b" : "c";
            QVERIFY2(s.Fragen().at(i).startsWith(lektion + " d"), qPrintable(s.Fragen().at(i)));
            QCOMPARE(s.Antworten().at(i), QString(s.Fragen().at(i)).replace(" d", " f"));
        }
        // The first five of lesson A follow the walk with step Int(500 × 0.1 + 200) = 250.
        QCOMPARE(s.Fragen().mid(0, 5), (QStringList{"a d7", "a d5", "a d3", "a d10", "a d1"}));
        // No lesson failed and no box was shown.
        QVERIFY(s.Fehlgeschlagen().isEmpty());
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void mixerOhneZufallUndRueckwaerts()
    {
        // "Muddled" = 0: the first m lines lesson by lesson; the direction swaps the sides.
        // A blank line counts as an entry, the header line does not.
        Testumgebung t;
        // B starts empty; its file is then overwritten with a blank line, an entry, a second
        // header line and another entry.
        vorbereiten(t, {{"A", vokabelnMit("a", 4)}, {"B", {}}});
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/B.dat"),
                         Testumgebung::datei({Kopfzeile(), QString(), "b d2@b f2", Kopfzeile(), "b d3@b f3"}));
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.Abfragerichtung = false;
        // Two lines per lesson.
        Mixersammlung s(t.umgebung(), QStringLiteral("Englisch"), {"A", "B"}, 2);
        while (s.LektionLesen()) {
        }
        // Direction false puts the foreign side first. From B the blank line is taken as the first
        // entry and b d2@b f2 as the second.
        QCOMPARE(s.Fragen(), (QStringList{"a f1", "a f2", "", "b f2"}));
        QCOMPARE(s.Antworten(), (QStringList{"a d1", "a d2", "", "b d2"}));
        // A's 4 lines plus B's 3 other lines, the blank one and two entries; neither header line
        // counts.
        QCOMPARE(s.Zeilenzahl(), 7);
    }

    void mixerUebergehtUnlesbareLektion()
    {
        Testumgebung t;
        vorbereiten(t, {{"A", vokabelnMit("a", 3)}, {"B", vokabelnMit("b", 3)}, {"C", vokabelnMit("c", 3)}});
        t.umgebung().einstellungen.Muddled = 0;
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/B.dat")));
        // A directory under the file's name makes lesson B unreadable.
        QDir().mkpath(t.pfad(QStringLiteral("Vokabeln/Englisch/B.dat")));
        // The name with ../ ends up among the failed lessons, just like the unreadable B.
        Mixersammlung s(t.umgebung(), QStringLiteral("Englisch"), {"A", "B", "C", "../Deutsch"}, 1);
        while (s.LektionLesen()) {
        }
        QCOMPARE(s.Fragen(), (QStringList{"a d1", "c d1"}));
        QCOMPARE(s.Fehlgeschlagen(), (QStringList{"B", "../Deutsch"}));
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.meldungen.boxen.at(0).text, MixerLektionFehltText("B"));
        QCOMPARE(t.meldungen.boxen.at(0).titel, QStringLiteral("Vokabel-Mixer"));
        QVERIFY(t.meldungen.boxen.at(0).text.startsWith("Die Lektion 'B' konnte nicht gelesen werden."));
        // All four names count as read, including the two that failed; each failure brought one
        // box.
        QCOMPARE(s.gelesen(), 4);
    }

    void multipleChoiceNieSichSelbst()
    {
        // Five entries over many seeds: the two wrong options are two different other entries.
        Testumgebung t;
        vorbereiten(t, {{"Fuenf", vokabelnMit("v", 5)}});
        for (unsigned saat = 0; saat < 300; ++saat) {
            Saatzufall zufall(saat);
            // Copies the test services and builds a second environment on the same program folder,
            // replacing only the random source with the seeded one.
            Dienste dienste = t.umgebung().dienste;
            Umgebung u(t.programmOrdner(), {dienste.meldungen, dienste.einstellungsspeicher, dienste.uhr, zufall,
                                            dienste.drucker, dienste.hilfe, dienste.shell, dienste.ordnerwahl});
            // Reads languages and lesson status so that the lesson Fuenf can be found and selected
            // in the new environment.
            u.katalog.SprachenEinlesen();
            u.katalog.StatusAktualisieren();
            u.katalog.lektionen().auswaehlen(u.katalog.lektionen().ListenIndex("Fuenf"));
            Auswahlsitzung s(u);
            QCOMPARE(s.LektionLaden(), Auswahlsitzung::Laden::Geladen);
            QSet<QString> gefragt;
            do {
                // Ablenker gives the two distractor indices; AktuelleNr is one-based, hence the
                // minus one.
                const auto [d1, d2] = s.Ablenker();
                const int aktuell = s.AktuelleNr() - 1;
                QVERIFY(d1 != aktuell && d2 != aktuell && d1 != d2);
                const auto optionen = s.Optionen();
                // The right answer sits at RichtigePosition, and the three distinct texts on the
                // next line keep the distractors from repeating it.
                QCOMPARE(optionen.at(s.RichtigePosition()), s.aktuelleAntwort());
                QCOMPARE(QSet<QString>(optionen.cbegin(), optionen.cend()).size(), 3);
                QCOMPARE(s.aktuelleAntwort(), QString(s.aktuelleFrage()).replace(" d", " f"));
                gefragt.insert(s.aktuelleFrage());
            } while (s.Weiter());
            // Weiter walked through all five entries, each one exactly once.
            QCOMPARE(gefragt.size(), 5);
        }
    }

    void multipleChoiceAblauf()
    {
        // Fixed numbers: entry 1 asked, wrong options from entries 3 and 5, right one in the middle.
        Testumgebung t;
        vorbereiten(t, {{"L", vokabelnMit("v", 5)}});
        t.umgebung().einstellungen.Muddled = 0;
        // Muddled = 0 asks entry 1 first. The two wahl(0, 5) both name entry 1, the asked one, and
        // are passed over. wahl(2, 5) and wahl(4, 5) take entries 3 and 5, and wahl(1, 3) puts the
        // right answer at position 1: v f3, v f1, v f5.
        t.zufall.zahlen = {wahl(0, 5), wahl(0, 5), wahl(2, 5), wahl(4, 5), wahl(1, 3)};
        Auswahlsitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Auswahlsitzung::Laden::Geladen);
        QCOMPARE(s.AktuelleNr(), 1);
        QCOMPARE(s.aktuelleFrage(), QStringLiteral("v d1"));
        QCOMPARE(s.Optionen(), (std::array<QString, 3>{"v f3", "v f1", "v f5"}));
        // noch 5 at entry 1: the remaining count includes the current entry.
        QCOMPARE(s.Zaehlertext(), QStringLiteral("Vokabel Nr. 1 von 5 --> noch 5 Vokabeln zu wiederholen"));
        // -1 stands for no choice made.
        QCOMPARE(s.Gegeben(-1), QStringLiteral("Keine Bedeutung ausgewählt"));
        QCOMPARE(s.Gegeben(2), QStringLiteral("v f5"));
        // Each call is judged and counted, even three on the same entry: -1 and 0 are wrong, 1 is
        // right, giving 1 right and 2 wrong.
        QVERIFY(!s.Auswerten(-1));
        QVERIFY(s.Auswerten(1));
        QVERIFY(!s.Auswerten(0));
        QCOMPARE(s.richtig(), 1);
        QCOMPARE(s.falsch(), 2);
        int weiter = 0;
        // Four advances reach entries 2 to 5; the fifth call returns false and AktuelleNr drops to
        // 0.
        while (s.Weiter())
            ++weiter;
        QCOMPARE(weiter, 4);
        QCOMPARE(s.AktuelleNr(), 0);
    }

    void multipleChoiceGleicheAntworten()
    {
        // All answers alike and a random source stuck on one number: the options are still
        // drawn from other entries, and nothing loops.
        Testumgebung t;
        vorbereiten(t, {{"L", {{"eins", "x"}, {"zwei", "x"}, {"drei", "x"}, {"vier", "x"}, {"fünf", "x"}}}});
        t.umgebung().einstellungen.Muddled = 0;
        // Every draw yields 0.0, index 0, yet the distractors still come out as two different
        // entries apart from the asked one, and the loop ends.
        t.zufall.zahlen = {0.0f};
        Auswahlsitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Auswahlsitzung::Laden::Geladen);
        do {
            const auto [d1, d2] = s.Ablenker();
            QVERIFY(d1 != d2 && d1 != s.AktuelleNr() - 1 && d2 != s.AktuelleNr() - 1);
            // Identical texts are allowed as options; only the indices must differ.
            QCOMPARE(s.Optionen(), (std::array<QString, 3>{"x", "x", "x"}));
        } while (s.Weiter());
    }

    void multipleChoiceLaden_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<int>("laden");
        QTest::addColumn<QStringList>("fragen");
        // Empty lines are skipped, but a line holding one space is kept as an entry whose question
        // is that space.
        QTest::newRow("leere Zeilen übergangen")
            << QStringList{Kopfzeile(), "a@1", "", "b@2", " ", "c@3"} << true << int(Auswahlsitzung::Laden::Geladen)
            << QStringList{"a", "b", " ", "c"};
        // Direction false makes the foreign sides 1, 2 and 3 the questions.
        QTest::newRow("Fremdsprache - Deutsch") << QStringList{Kopfzeile(), "a@1", "b@2", "c@3"} << false
                                                << int(Auswahlsitzung::Laden::Geladen) << QStringList{"1", "2", "3"};
        // Dropping the empty lines leaves two entries, which are too few, and no questions are
        // kept.
        QTest::newRow("zu wenige") << QStringList{Kopfzeile(), "a@1", "", "", "b@2", ""} << true
                                   << int(Auswahlsitzung::Laden::ZuWenige) << QStringList{};
    }

    void multipleChoiceLaden()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(bool, richtung);
        QFETCH(int, laden);
        QFETCH(QStringList, fragen);
        Testumgebung t;
        vorbereiten(t, {{"L", {}}});
        // Overwrites the empty lesson with the row's lines before the session loads it.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/L.dat"), Testumgebung::datei(zeilen));
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.Abfragerichtung = richtung;
        Auswahlsitzung s(t.umgebung());
        QCOMPARE(int(s.LektionLaden()), laden);
        QCOMPARE(s.Fragen(), fragen);
    }

    void reihenfolgeMischen_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<float>>("zahlen");
        QTest::addColumn<QList<int>>("reihenfolge");
        QTest::newRow("immer dieselbe Zahl") << 4 << QList<float>{0.5f} << QList<int>{2, 3, 0, 1};
        QTest::newRow("verschiedene") << 4 << QList<float>{0.99f, 0.0f, 0.99f, 0.3f} << QList<int>{3, 0, 1, 2};
        QTest::newRow("leer") << 0 << QList<float>{} << QList<int>{};
    }

    void reihenfolgeMischen()
    {
        QFETCH(int, n);
        QFETCH(QList<float>, zahlen);
        QFETCH(QList<int>, reihenfolge);
        TestZufall zufall;
        zufall.zahlen = zahlen;
        QCOMPARE(ReihenfolgeMischen(n, zufall), reihenfolge);
        // ReihenfolgeMischen reseeds the source exactly once per call, even for n = 0.
        QCOMPARE(zufall.aussaaten, 1);
    }

    void reihenfolgeMischenIstPermutation()
    {
        for (unsigned saat = 0; saat < 50; ++saat) {
            Saatzufall zufall(saat);
            QList<int> r = ReihenfolgeMischen(16, zufall);
            // Sorted, a permutation of 0 to 15 reads 0, 1, …, 15, so no index is lost or doubled.
            std::ranges::sort(r);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(r.at(i), i);
        }
    }

    void memoryPaarregel()
    {
        // Two entries with the same German side: the German card pairs only with the first
        // entry's foreign side, while the second entry's foreign side first pairs with it.
        Testumgebung t;
        QList<Vokabel> v = vokabelnMit("v", 6);
        // Prepended in reverse, so Bank/bank is entry 1 and Bank/bench entry 2, ahead of the six v
        // entries: 8 entries and 16 cards.
        v.prepend({"Bank", "bench"});
        v.prepend({"Bank", "bank"});
        vorbereiten(t, {{"L", v}});
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.MemoryGegenComputer = false;
        Memoryspiel s(t.umgebung());
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::Geladen);
        // A German text maps to the foreign side of the first entry that has it, and a foreign
        // text maps to its German side; an unknown text has no partner.
        QCOMPARE(s.Partner("Bank"), QString("bank"));
        QCOMPARE(s.Partner("bench"), QString("Bank"));
        QCOMPARE(s.Partner("v f3"), QString("v d3"));
        QCOMPARE(s.Partner("nichts"), std::nullopt);

        // Finds the first face-down card showing the text at or after place ab, or returns -1;
        // used to tell the two Bank cards apart.
        const auto stelle = [&s](const QString &text, int ab = 0) {
            for (int p = ab; p < 16; ++p) {
                if (s.Aufschrift(p) == text && s.Zustand(p) == Memoryspiel::Karte::Verdeckt)
                    return p;
            }
            return -1;
        };
        // German "Bank" of the first entry, then "bench": no pair, the turn passes.
        const int bank1 = stelle("Bank");
        // Both German cards read Bank, so which one is clicked makes no difference to the rule;
        // bank2 is simply the second one found.
        const int bank2 = stelle("Bank", bank1 + 1);
        QCOMPARE(s.Klicken(bank2), Memoryspiel::Klick::Erste);
        QCOMPARE(s.Klicken(stelle("bench")), Memoryspiel::Klick::Zweite);
        // With two cards turned, no third card can be clicked until the turn is judged.
        QVERIFY(!s.Klickbar(bank1));
        QCOMPARE(s.Klicken(bank1), Memoryspiel::Klick::Ungueltig);
        Memoryspiel::Urteil u = s.Urteilen();
        // Bank clicked first asks for Bank's partner, bank, not bench: no pair, so the turn goes
        // to player 2 and the cards turn back.
        QVERIFY(!u.paar);
        QCOMPARE(s.amZug(), Memoryspiel::Spieler::Zwei);
        QCOMPARE(s.Zustand(bank2), Memoryspiel::Karte::Verdeckt);
        // The reverse order is a pair for player 2, who moves again.
        s.Klicken(stelle("bench"));
        s.Klicken(bank2);
        u = s.Urteilen();
        QVERIFY(u.paar);
        QCOMPARE(s.Zustand(bank2), Memoryspiel::Karte::Entfernt);
        QCOMPARE(s.Punkte(Memoryspiel::Spieler::Zwei), 1);
        // A pair found keeps the same player on the move.
        QCOMPARE(s.amZug(), Memoryspiel::Spieler::Zwei);
        // A judgement without a pending turn changes nothing.
        u = s.Urteilen();
        QVERIFY(!u.paar);
        QCOMPARE(s.Punkte(Memoryspiel::Spieler::Zwei), 1);
    }

    void memoryAusteilen()
    {
        // "Muddled" = 0: the first eight lines, German side at even places of the texts;
        // lines without a foreign side and blank lines are not dealt.
        Testumgebung t;
        vorbereiten(t, {{"L", {}}});
        // A header, a line without separator, a blank line, a line with a blank foreign side, and
        // gleich@gleich; only the last of these can be dealt.
        QStringList zeilen{Kopfzeile(), "ohne Trennzeichen", "", "leer@ ", "gleich@gleich"};
        for (const Vokabel &v : vokabelnMit("v", 9))
            zeilen.append(ZeileAusVokabel(v));
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/L.dat"), Testumgebung::datei(zeilen));
        t.umgebung().einstellungen.Muddled = 0;
        t.zufall.zahlen = {0.0f};
        Memoryspiel s(t.umgebung());
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::Geladen);
        // Eight pairs fill the 16 places: gleich plus v 1 to 7, so v 8 and v 9 are left out.
        QCOMPARE(s.SpielVokabeln().size(), 8);
        QCOMPARE(s.SpielVokabeln().constFirst(), QStringLiteral("gleich@gleich"));
        QCOMPARE(s.SpielVokabeln().constLast(), QStringLiteral("v d7@v f7"));
        // gleich@gleich fills places 0 and 1, and v d1/v f1 fill places 2 and 3.
        QCOMPARE(s.Kartentexte().mid(0, 4), (QStringList{"gleich", "gleich", "v d1", "v f1"}));
        // Every number 0 puts the texts in order: position p shows text p.
        for (int p = 0; p < 16; ++p) {
            QCOMPARE(s.Aufschrift(p), s.Kartentexte().at(p));
            QCOMPARE(s.Zustand(p), Memoryspiel::Karte::Verdeckt);
        }
        // An entry with equal sides is a pair of two cards with the same text.
        s.Klicken(0);
        s.Klicken(1);
        QVERIFY(s.Urteilen().paar);
    }

    void memoryWenigerPaare()
    {
        // Three usable lines give three pairs on the board; the other places stay empty, and the
        // game ends when they are found.
        Testumgebung t;
        vorbereiten(t, {{"L", {}}});
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/L.dat"),
                         Testumgebung::datei({Kopfzeile(), "a@1", "x", "x", "x", "b@2", "c@3", "", ""}));
        t.umgebung().einstellungen.Muddled = 0;
        t.zufall.zahlen = {0.0f};
        Memoryspiel s(t.umgebung());
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::Geladen);
        QCOMPARE(s.Kartentexte(), (QStringList{"a", "1", "b", "2", "c", "3"}));
        // The places beyond the six cards start as removed, so they can never be clicked.
        for (int p = 6; p < 16; ++p)
            QCOMPARE(s.Zustand(p), Memoryspiel::Karte::Entfernt);
        Memoryspiel::Urteil u;
        for (int k = 0; k < 3; ++k) {
            s.Klicken(2 * k);
            s.Klicken(2 * k + 1);
            u = s.Urteilen();
            QVERIFY(u.paar);
        }
        // Three pairs for player 1 and none for player 2 end the game with player 1 as the winner.
        QCOMPARE(u.ende, Memoryspiel::Ende::Sieger1);
        // Gesamt for player 1 reads 1 after this single won game.
        QCOMPARE(s.Gesamt(Memoryspiel::Spieler::Eins), 1);

        // Nothing that could be dealt at all.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/L.dat"), Testumgebung::datei({Kopfzeile(), "x", "", "y@"}));
        // NeuesSpiel reads the file again each time, so the rewritten file decides the outcome.
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::KeinePaare);
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/L.dat")));
        // A missing file is reported separately from a file without pairs.
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::NichtLesbar);
    }

    void memoryHaengtNie()
    {
        // a@b, b@c, c@a: after a + c twice, the two "b" cards can never make a pair under the
        // rule (b belongs to a). When only they are left, the game ends instead of stalling.
        Testumgebung t;
        QList<Vokabel> v{{"a", "b"}, {"b", "c"}, {"c", "a"}};
        v += vokabelnMit("v", 5);
        vorbereiten(t, {{"L", v}});
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.MemoryGegenComputer = false;
        t.zufall.zahlen = {0.0f};
        Memoryspiel s(t.umgebung());
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::Geladen);
        // Texts in order: a b b c c a, then v d1 v f1 ...
        QCOMPARE(s.Partner("a"), QString("c"));
        // Places 0 and 3 show a and c, and places 5 and 4 show a and c again; both turns are
        // pairs.
        s.Klicken(0);
        s.Klicken(3);
        QVERIFY(s.Urteilen().paar);
        s.Klicken(5);
        s.Klicken(4);
        QVERIFY(s.Urteilen().paar);
        Memoryspiel::Urteil u;
        // Places 6 to 15 hold the five v pairs, taken in order.
        for (int k = 3; k < 8; ++k) {
            s.Klicken(2 * k);
            s.Klicken(2 * k + 1);
            u = s.Urteilen();
        }
        QCOMPARE(u.ende, Memoryspiel::Ende::Sieger1);
        // The two b cards are never removed, yet no cards count as left, because neither can be
        // matched.
        QVERIFY(!s.KartenUebrig());
        // Seven pairs, a/c twice and the five v pairs, all by player 1, who keeps the turn after
        // each pair.
        QCOMPARE(s.Punkte(Memoryspiel::Spieler::Eins), 7);
    }

    void memoryComputer()
    {
        // The computer redraws until a card is face down; a random source stuck on a taken
        // card still ends on a face-down one. A new game drops the pending turn.
        Testumgebung t;
        vorbereiten(t, {{"L", vokabelnMit("v", 8)}});
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.MemorySpieler1 = QStringLiteral("Anna");
        t.zufall.zahlen = {0.0f};
        Memoryspiel s(t.umgebung());
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::Geladen);
        // Player 1 shows the stored name with a colon, and player 2 reads Computer: in this game.
        QCOMPARE(s.Bezeichnung(Memoryspiel::Spieler::Eins), QStringLiteral("Anna:"));
        QCOMPARE(s.Bezeichnung(Memoryspiel::Spieler::Zwei), QStringLiteral("Computer:"));
        // It is not the computer's turn yet, so no cards are chosen, reported as -1, -1.
        QCOMPARE(s.ComputerSucht(), (std::array<int, 2>{-1, -1}));
        s.Klicken(0);
        s.Klicken(2);
        Memoryspiel::Urteil u = s.Urteilen();
        // Places 0 and 2 are v d1 and v d2, no pair, so the computer moves next.
        QVERIFY(!u.paar);
        QVERIFY(u.computerZieht);
        QVERIFY(s.computerAmZug());
        // 0 is face down again: the first draw takes it; the second draw repeats 0, which is
        // now face up, and 5 is drawn next.
        t.zufall.zahlen = {wahl(0, 16), wahl(0, 16), wahl(5, 16)};
        QCOMPARE(s.ComputerSucht(), (std::array<int, 2>{0, 5}));
        // The computer's two cards stay up until Urteilen judges them.
        QVERIFY(s.wartet());
        u = s.Urteilen();
        // 0 and 5 are v d1 and v f3, no pair, so the turn returns to player 1.
        QVERIFY(!u.paar);
        QCOMPARE(s.amZug(), Memoryspiel::Spieler::Eins);
        // Human finds pair 0/1, then misses; the computer, stuck on 0.0, still finds cards.
        s.Klicken(0);
        s.Klicken(1);
        QVERIFY(s.Urteilen().paar);
        s.Klicken(2);
        s.Klicken(4);
        QVERIFY(s.Urteilen().computerZieht);
        t.zufall.zahlen = {0.0f};
        // Stuck on 0.0, the computer still ends on face-down cards: 0 and 1 are removed, so it
        // takes 2 and 3, the v 2 pair.
        QCOMPARE(s.ComputerSucht(), (std::array<int, 2>{2, 3}));
        QVERIFY(s.Urteilen().paar);
        QCOMPARE(s.Punkte(Memoryspiel::Spieler::Zwei), 1);
        // The pair keeps the computer on the move; it turns 4 and 5 and leaves them waiting.
        QCOMPARE(s.ComputerSucht(), (std::array<int, 2>{4, 5}));
        // A new game while the two cards wait: the turn is dropped, player 1 begins.
        QVERIFY(s.wartet());
        // A new game while those cards wait drops the turn: Urteilen then reports nothing, player
        // 1 begins, the scores reset and all 16 cards lie face down.
        QCOMPARE(s.NeuesSpiel(), Memoryspiel::Laden::Geladen);
        QVERIFY(!s.wartet());
        const Memoryspiel::Urteil leer = s.Urteilen();
        QVERIFY(!leer.paar && !leer.computerZieht && leer.ende == Memoryspiel::Ende::Nein);
        QCOMPARE(s.amZug(), Memoryspiel::Spieler::Eins);
        QCOMPARE(s.Punkte(Memoryspiel::Spieler::Zwei), 0);
        for (int p = 0; p < 16; ++p)
            QCOMPARE(s.Zustand(p), Memoryspiel::Karte::Verdeckt);
    }

    void memoryNamen_data()
    {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<int>("pruefung");
        QTest::newRow("Partner") << false << "Anna"
                                 << "Ben" << int(Namenspruefung::Ok);
        // Names are trimmed before checking, so three spaces count as empty.
        QTest::newRow("Partner leer") << false << "Anna"
                                      << "   " << int(Namenspruefung::Leer);
        // Equal names are found regardless of case, but Straße and STRASSE differ, because ß is
        // not folded to SS.
        QTest::newRow("Partner gleich") << false << "anna"
                                        << "ANNA" << int(Namenspruefung::Gleich);
        QTest::newRow("ß bleibt ß") << false << "Straße"
                                    << "STRASSE" << int(Namenspruefung::Ok);
        QTest::newRow("Computer, zweiter leer") << true << "Anna"
                                                << "" << int(Namenspruefung::Ok);
        QTest::newRow("Computer, erster leer") << true << " "
                                               << "Ben" << int(Namenspruefung::Leer);
        // Against the computer the second name is not used, and player 1 may not be named spieler
        // 2 or computer in any case or spacing; with a human partner, Computer is allowed.
        QTest::newRow("Computer, Spieler 2") << true << "spieler 2"
                                             << "" << int(Namenspruefung::Gleich);
        QTest::newRow("Computer heißt Computer") << true << " computer "
                                                 << "" << int(Namenspruefung::Computer);
        QTest::newRow("Partner heißt Computer") << false << "Computer"
                                                << "Ben" << int(Namenspruefung::Ok);
    }

    void memoryNamen()
    {
        QFETCH(bool, computer);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(int, pruefung);
        QCOMPARE(int(MemoryNamenPruefen(computer, name1, name2)), pruefung);
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Uebungsregeln)
#include "tst_uebungsregeln.moc"
