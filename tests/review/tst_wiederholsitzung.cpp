/*
 * Drives a Wiederholsitzung directly, without a window, over fixed question lists and the
 * Testumgebung's clock and settings. A Mitschreiber registered with the environment's answer point
 * collects each reported answer and flattens it to text, and zaehler flattens the due/new/done
 * counters, so checks compare plain strings. Each test follows the session's call order: frage,
 * then pruefen, then weiter (optionally marking easy), until the state is Fertig or abbrechen ends
 * it. The last test builds the list from a Lernplan and reads back the history file the answers
 * leave.
 */
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Antworten.h"
#include "review/Lernplan.h"
#include "review/Wiederholsitzung.h"

#include <QTimeZone>

// A review run without a window: the order of the questions, a wrong answer that comes back
// until it is right, the counters, the judging rules, and every judged answer passing the
// answer observer point (and from there into the history).
class tst_Wiederholsitzung : public QObject
{
    Q_OBJECT

    // Records every answer reported.
    struct Mitschreiber : Antwortbeobachter
    {
        void AntwortGegeben(const GegebeneAntwort &antwort) override { antworten.append(antwort); }
        QList<GegebeneAntwort> antworten;

        QStringList texte() const
        {
            QStringList t;
            // Example: a wrong answer to Haus typed on the foreign side gives "Haus [Heim]@house F
            // falsch"; a hint and an easy mark append " Hinweis" and " leicht".
            for (const GegebeneAntwort &a : antworten)
                t.append(QStringLiteral("%1@%2 %3%4%5%6")
                             .arg(a.deutsch, a.fremd, a.fremdGetippt ? "F" : "D", a.richtig ? " richtig" : " falsch",
                                  a.hinweis ? " Hinweis" : "", a.leicht ? " leicht" : ""));
            return t;
        }
    };

    static Wiederholfrage frage(const QString &deutsch, const QString &fremd, Seite seite, bool neu)
    {
        Wiederholfrage f;
        f.vokabel = {deutsch, fremd};
        f.seite = seite;
        f.neu = neu;
        return f;
    }

    // Two due questions, then one new; the second asks for the German side.
    static QList<Wiederholfrage> fragen()
    {
        // Three of the five are new, so the counters start at 2/3/0; with Seite::Deutsch the
        // foreign word is shown and the German side is expected, so "mouse" is answered with
        // "Maus".
        return {frage("Haus [Heim]", "house", Seite::Fremd, false), frage("Maus", "mouse", Seite::Deutsch, false),
                frage("Baum", "tree", Seite::Fremd, true), frage("Raum", "room", Seite::Fremd, true),
                frage("Zaun", "fence", Seite::Fremd, true)};
    }

    // Reads as due/new/done, for example "2/3/0".
    static QString zaehler(const Wiederholsitzung &s)
    {
        return QStringLiteral("%1/%2/%3").arg(s.faellig()).arg(s.neu()).arg(s.erledigt());
    }

private slots:
    // Wrong answers come back three questions later, or last when fewer are left, until right.
    void falscheAntwortKommtWieder()
    {
        Testumgebung t;
        Mitschreiber mit;
        t.umgebung().antworten.anmelden(&mit);
        Wiederholsitzung s(t.umgebung(), QStringLiteral("Englisch"), fragen());
        QCOMPARE(s.gesamt(), 5);
        QCOMPARE(zaehler(s), QStringLiteral("2/3/0"));

        QStringList gefragt;
        // Trace: "falsch" puts Haus behind mouse, Baum and Raum; the first "hous" leaves only Zaun
        // ahead, so Haus goes last; the second "hous" leaves nothing else, so Haus is asked once
        // more. That gives eight answers: three wrong and five right, one per question.
        const QStringList eingaben{"falsch", "Maus", "tree", "room", "hous", "fence", "hous", "house"};
        for (const QString &eingabe : eingaben) {
            // Every round must start in Fragen and be Beurteilt after pruefen, so a skipped or
            // doubled step shows up here.
            QCOMPARE(s.zustand(), Wiederholsitzung::Zustand::Fragen);
            gefragt.append(s.frage());
            s.pruefen(eingabe);
            QCOMPARE(s.zustand(), Wiederholsitzung::Zustand::Beurteilt);
            s.weiter();
        }
        QCOMPARE(gefragt, QStringList({"Haus [Heim]", "mouse", "Baum", "Raum", "Haus [Heim]", "Zaun", "Haus [Heim]",
                                       "Haus [Heim]"}));
        QCOMPARE(s.zustand(), Wiederholsitzung::Zustand::Fertig);
        QVERIFY(!s.aktuelle());
        QCOMPARE(zaehler(s), QStringLiteral("0/0/5"));
        QCOMPARE(s.richtig(), 5);
        QCOMPARE(s.falsch(), 3);
        QCOMPARE(mit.antworten.size(), 8);
        QCOMPARE(mit.antworten.first().sprache, QStringLiteral("Englisch"));
        // The reported time is the test clock's, which this test never moves.
        QCOMPARE(mit.antworten.first().zeit, t.uhr.zeit);
        QCOMPARE(mit.texte().mid(0, 2), QStringList({"Haus [Heim]@house F falsch", "Maus@mouse D richtig"}));
        t.umgebung().antworten.abmelden(&mit);
    }

    void zaehlerUnterwegs()
    {
        Testumgebung t;
        Wiederholsitzung s(t.umgebung(), QStringLiteral("Englisch"), fragen());
        s.pruefen(QStringLiteral("house"));
        // Judged but not moved on: nothing is counted as done yet.
        QCOMPARE(zaehler(s), QStringLiteral("2/3/0"));
        s.weiter();
        QCOMPARE(zaehler(s), QStringLiteral("1/3/1"));
        // A wrong answer keeps mouse due, so the counters stay at 1/3/1 although a question was
        // answered.
        s.pruefen(QStringLiteral("nein"));
        s.weiter();
        QCOMPARE(zaehler(s), QStringLiteral("1/3/1"));
        s.pruefen(QStringLiteral("tree"));
        s.weiter();
        // Baum was new, so its right answer moves one from new to done.
        QCOMPARE(zaehler(s), QStringLiteral("1/2/2"));
    }

    void beurteilung_data()
    {
        QTest::addColumn<int>("schreibung");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("main meaning") << 1 << "Haus" << true;
        QTest::newRow("further meaning") << 1 << "Heim" << true;
        // The bracketed part is a further meaning; typing the side as a whole, brackets included,
        // is judged wrong.
        QTest::newRow("whole side is no meaning") << 1 << "Haus [Heim]" << false;
        QTest::newRow("case counts") << 1 << "haus" << false;
        QTest::newRow("case ignored") << 0 << "haus" << true;
        QTest::newRow("part is not enough") << 0 << "Hau" << false;
    }
    // The same meaning rule and case setting as a test.
    void beurteilung()
    {
        QFETCH(int, schreibung);
        QFETCH(QString, eingabe);
        QFETCH(bool, richtig);
        Testumgebung t;
        t.umgebung().einstellungen.Schreibung = schreibung;
        // With Seite::Deutsch the foreign word "house" is shown and the input is judged against
        // the German meanings.
        Wiederholsitzung s(t.umgebung(), QStringLiteral("Englisch"),
                           {frage("Haus [Heim]", "house", Seite::Deutsch, false)});
        QCOMPARE(s.frage(), QStringLiteral("house"));
        // The return of pruefen and richtigBeantwortet must agree for each row.
        QCOMPARE(s.pruefen(eingabe), richtig);
        QCOMPARE(s.richtigBeantwortet(), richtig);
    }

    // Easy only turns a right answer into Easy; the hint marks the answer; a judged answer
    // not moved on from is reported when the review is cancelled.
    void leichtHinweisUndAbbruch()
    {
        Testumgebung t;
        Mitschreiber mit;
        t.umgebung().antworten.anmelden(&mit);
        Wiederholsitzung s(t.umgebung(), QStringLiteral("Englisch"), fragen());
        s.pruefen(QStringLiteral("house"));
        s.weiter(true);
        // The hint is the first letter of the expected German side, "M" for "Maus".
        QCOMPARE(s.hinweisGeben(), QStringLiteral("M"));
        QVERIFY(s.hinweisGegeben());
        s.pruefen(QStringLiteral("Maus"));
        s.weiter();
        // The hint flag belongs to one question; weiter clears it.
        QVERIFY(!s.hinweisGegeben());
        // "Tree" is judged wrong here, and the weiter(true) after it adds no easy mark, as the
        // expected list shows.
        s.pruefen(QStringLiteral("Tree"));
        s.weiter(true);
        s.pruefen(QStringLiteral("room"));
        // Four answers are judged but only three reported: the room answer waits until weiter or
        // abbrechen reports it.
        QCOMPARE(mit.antworten.size(), 3);
        s.abbrechen();
        QCOMPARE(s.zustand(), Wiederholsitzung::Zustand::Abgebrochen);
        QVERIFY(!s.aktuelle());
        // A second abbrechen reports nothing more; the list below still holds four entries.
        s.abbrechen();
        QCOMPARE(mit.texte(), QStringList({"Haus [Heim]@house F richtig leicht", "Maus@mouse D richtig Hinweis",
                                           "Baum@tree F falsch", "Raum@room F richtig"}));
        t.umgebung().antworten.abmelden(&mit);
    }

    void ohneFragenFertig()
    {
        Testumgebung t;
        Wiederholsitzung s(t.umgebung(), QStringLiteral("Englisch"), {});
        // An empty list is finished from the start; pruefen then returns false and frage is empty.
        QCOMPARE(s.zustand(), Wiederholsitzung::Zustand::Fertig);
        QVERIFY(!s.pruefen(QStringLiteral("x")));
        QCOMPARE(s.frage(), QString());
    }

    // The whole way: the Lernplan's list, the review, and the history lines it leaves.
    void ueberDenLernplanInDenVerlauf()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), {{"Haus", "house"}, {"Maus", "mouse"}});
        // The offset of 3600 seconds gives the +01:00 in the history lines below.
        t.uhr.zeit = QDateTime(QDate(2026, 12, 13), QTime(18, 5, 9), QTimeZone(3600));
        Lernplan plan(t.umgebung());
        plan.laden(QStringLiteral("Englisch"));
        plan.warten();
        {
            Wiederholsitzung s(t.umgebung(), QStringLiteral("Englisch"),
                               plan.wiederholliste(QStringLiteral("Englisch")));
            QCOMPARE(s.neu(), 2);
            // Lowercase "haus" is judged wrong here and written as 1 at 18:05:09; mouse marked
            // easy gives 4 ten seconds later, and the repeated Haus, right, gives 3 at 18:05:29.
            s.pruefen(QStringLiteral("haus"));
            s.weiter();
            t.uhr.vorstellen(10);
            s.pruefen(QStringLiteral("mouse"));
            s.weiter(true);
            t.uhr.vorstellen(10);
            s.pruefen(QStringLiteral("house"));
            s.weiter();
            QCOMPARE(s.zustand(), Wiederholsitzung::Zustand::Fertig);
        }
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt")),
                 QByteArray("Lexibor-Lernverlauf 1\r\n"
                            "2026-12-13T18:05:09+01:00@F@1@Haus@house\r\n"
                            "2026-12-13T18:05:19+01:00@F@4@Maus@mouse\r\n"
                            "2026-12-13T18:05:29+01:00@F@3@Haus@house\r\n"));
        // The plan counts from the history just written: nothing due today, one entry due
        // tomorrow, and no list left to review.
        QCOMPARE(plan.heuteFaellig(QStringLiteral("Englisch")), 0);
        QCOMPARE(plan.morgenFaellig(QStringLiteral("Englisch")), 1);
        QVERIFY(plan.wiederholliste(QStringLiteral("Englisch")).isEmpty());
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Wiederholsitzung)
#include "tst_wiederholsitzung.moc"
