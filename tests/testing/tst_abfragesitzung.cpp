/*
 * Drives whole test runs of Abfragesitzung against a Testumgebung that stands in for the
 * vocabulary store, the clock, the random source, the printer and the message boxes, and checks
 * what the session reads, counts, reports and writes. Each slot builds a fresh environment with
 * vorbereiten and then follows the session's call order: LektionLaden, Starten, then Pruefen and
 * Weiter per entry, with each Takt counting as one second of the time limit. Ende lists the
 * closing steps and Abschliessen runs them against an Abschlussansicht. Abschlussprotokoll is that
 * view here: it writes every window step, every message box and the state of the log and print job
 * into one trace, so that the order of the end can be compared as a list. A TestAntwortbeobachter
 * built on the environment's antworten records each answer the session reports.
 */
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Programm.h"
#include "editing/Lektionsausdruck.h"
#include "testing/Abfragesitzung.h"
#include "testing/Mitschrift.h"

#include <QDir>
#include <QLocale>

#include <optional>

namespace {

// Turns an Abfrageausgang into the name used in the trace by its integer value. An index outside
// the three names yields an empty string through QStringList::value.
QString name(Abfrageausgang ausgang)
{
    return QStringList{"Vollendet", "Zeitablauf", "Abgebrochen"}.value(static_cast<int>(ausgang));
}

// The steps by their names, in the order of their declaration.
QStringList namen(const QList<Abschlussschritt> &schritte)
{
    // Must list the Abschlussschritt values in declaration order, because each step is looked up
    // by its integer value. An out-of-range value gives an empty name.
    static const QStringList alle{"ZeitablaufMelden",   "FehlerkastenAktualisieren", "ErgebnisFesthalten",
                                  "ProtokollAnhaengen", "MitschriftBeenden",         "Schliessen",
                                  "ErgebnisZeigen"};
    QStringList n;
    for (const Abschlussschritt schritt : schritte)
        n.append(alle.value(static_cast<int>(schritt)));
    return n;
}

// The window's share of a test's end, recorded in one trace with every message box and,
// at each window step, what the end has written so far.
class Abschlussprotokoll final : public Abschlussansicht
{
public:
    // Hooks the message-box callback so that the first text line of each box goes into the same
    // trace as the window steps, which keeps their relative order visible.
    explicit Abschlussprotokoll(Testumgebung &t)
        : m_t(t)
    {
        t.meldungen.beiBox = [this](const TestMeldungen::Box &box) {
            spur.append(QStringLiteral("Meldung: ") + box.text.section(QLatin1Char('\n'), 0, 0));
        };
    }
    // Removes the hook again because its lambda captures this. The environment is declared before
    // the view in every slot, so it outlives the view.
    ~Abschlussprotokoll() override { m_t.meldungen.beiBox = nullptr; }
    // Not copyable, because a copy would rely on a hook that captures the original's address.
    Abschlussprotokoll(const Abschlussprotokoll &) = delete;
    Abschlussprotokoll &operator=(const Abschlussprotokoll &) = delete;

    // Called with the error-box work to run. It first logs the trace entry, with the log and print
    // state as they stand before the update. It then runs the work and collects each status the
    // work reports into fortschritt.
    void FehlerkastenaktualisierungZeigen(const Fehlerkastenarbeit &arbeit) override
    {
        spur.append(QStringLiteral("Fehlerkasten") + stand());
        // Holds a Schreibfehler only when kastenNichtSchreibbar is set, for as long as the work
        // runs; the matching fehlschlaegeAmEnde row expects the box to keep its old bytes. It is
        // destroyed when the method returns, before the log is written.
        std::optional<Schreibfehler> platteVoll;
        if (kastenNichtSchreibbar)
            platteVoll.emplace(Schreibfehler::Art::NachBytes, 0);
        arbeit([this](const Fehlerkastenstand &stand) { fortschritt.append(stand.status); });
        // The update takes its time, which counts into the test.
        m_t.uhr.vorstellen(dauerDesFehlerkastens);
        // Runs after the box has been written and the clock moved, and before anything else of the
        // end. fehlschlaegeAmEnde uses it to let the disk fill up.
        if (nachDemFehlerkasten)
            nachDemFehlerkasten();
    }
    // Trace entry for closing the test window, with the outcome name and the log and print state
    // at that moment.
    void Schliessen(Abfrageausgang ausgang) override
    {
        spur.append(QStringLiteral("Schliessen ") + name(ausgang) + stand());
    }
    // The shown result is traced as its ProtokollZeile, so it can be compared with the line that
    // went into the log.
    void ErgebnisZeigen(const Protokolleintrag &ergebnis) override
    {
        spur.append(QStringLiteral("Ergebnis ") + ProtokollZeile(ergebnis));
    }

    // Window steps and message boxes, in the order they happened.
    QStringList spur;
    // Statuses reported while the error-box work ran.
    QStringList fortschritt;
    // Set before Abschliessen to make the error-box write fail.
    bool kastenNichtSchreibbar = false;
    // Seconds the clock moves during the error-box update. The default of 15 is why a completed
    // test with the box on reads 15 s longer; rows that want 00:00:00 set it to 0.
    int dauerDesFehlerkastens = 15;
    // Called after the error-box work, if set.
    std::function<void()> nachDemFehlerkasten;

private:
    // Lines in the log, and where the print job stands.
    QString stand() const
    {
        // A copy of the printer stub's protocol, read at the moment the trace entry is made.
        const QStringList druck = m_t.drucker.protokoll;
        // Counts newline bytes in the log file, so "1" means one line in the log.
        const QString zeilen = QString::number(m_t.dateiLesen(QStringLiteral("Protokoll.lst")).count('\n'));
        // An empty protocol means no job was opened (aus), "Ende" as the last entry means the job
        // was finished (beendet), and anything else means it is still open (offen).
        const QString auftrag = druck.isEmpty()                              ? QStringLiteral("aus")
                                : druck.constLast() == QLatin1String("Ende") ? QStringLiteral("beendet")
                                                                             : QStringLiteral("offen");
        return QStringLiteral(" (Protokoll: %1, Druck: %2)").arg(zeilen, auftrag);
    }

    Testumgebung &m_t;
};

// The verdict on one answer; the session must be asking.
bool urteil(Abfragesitzung &s, const QString &eingabe)
{
    // Pruefen yields nothing when the session is not asking. value() is taken directly so that
    // callers can compare the verdict as a plain bool.
    return s.Pruefen(eingabe).value().richtig;
}

// Renders a box as "title | symbol | text". symbole must follow the order of the symbol values,
// because it is indexed by their integer value.
QString meldungstext(const TestMeldungen::Box &box)
{
    static const QStringList symbole{"Information", "Frage", "Ausrufezeichen", "Fehler"};
    return box.titel + QStringLiteral(" | ") + symbole.value(static_cast<int>(box.symbol)) + QStringLiteral(" | ")
           + box.text;
}

} // namespace

// One test run without a window: loading in both directions, the counters and the
// grade line, what is collected for the error box, the time limit, the steps of the end
// and their failures, the log line, the printed transcript and the answers passed to
// the observer point.
class tst_Abfragesitzung : public QObject
{
    Q_OBJECT

private:
    // A store with one language and the lesson selected; settings as after start-up,
    // random order off so that the entries come in file order.
    static void vorbereiten(Testumgebung &t, const QString &lektion, const QList<Vokabel> &vokabeln)
    {
        // One language first, then the lesson file with its entries in that language, then
        // start-up; the lesson must exist before it can be looked up below.
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), lektion, vokabeln);
        t.starten();
        // The lesson is found by name through ListenIndex and selected by that index.
        Katalog &k = t.umgebung().katalog;
        k.lektionen().auswaehlen(k.lektionen().ListenIndex(lektion));
        t.umgebung().einstellungen.Muddled = 0;
    }

    // The error box as fehlschlaegeAmEnde expects it before the end: the header line and one
    // entry, with CRLF line ends.
    static QByteArray kastenVorher() { return QByteArray("Quorvant 2000-File\r\nA@a\r\n"); }
    // One earlier log line in the same field layout the session writes, so that a later append can
    // be checked byte for byte.
    static QByteArray protokollVorher()
    {
        return QByteArray("Ben@Englisch@Tiere@2@0@2@100%@1@00:00:30 Stunde(n)@15 Sekunde(n)@09:00:00@10.12.2026\r\n");
    }

    // Four entries in file order. The first has a second meaning in brackets, so "the home" and
    // "the house" are both right for it.
    static QList<Vokabel> tiere()
    {
        return {{"das Haus", "the house [the home]"},
                {"der Hund", "the dog"},
                {"die Katze", "the cat"},
                {"die Maus", "the mouse"}};
    }

private slots:
    // German default locale, so that number and date texts match the German strings expected
    // throughout. einDatumsstil changes it only for the length of one check.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The same file is read in both directions, and the question and answer columns swap places.
    void ladenInBeideRichtungen_data()
    {
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<QStringList>("antworten");
        QTest::newRow("Deutsch - Fremdsprache")
            << true << QStringList{"das Haus", "ohne Trennzeichen", "a"} << QStringList{"the house", "", "b"};
        QTest::newRow("Fremdsprache - Deutsch")
            << false << QStringList{"the house", "", "b"} << QStringList{"das Haus", "ohne Trennzeichen", "a"};
    }

    void ladenInBeideRichtungen()
    {
        QFETCH(bool, richtung);
        QFETCH(QStringList, fragen);
        QFETCH(QStringList, antworten);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), {});
        // Header lines, blank lines and lines of blanks are skipped; a line without "@" is
        // a German side without meaning; a second "@" ends the foreign side.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"),
                         "Quorvant 2000-File\r\ndas Haus@the house\r\n\r\n   \r\nQuorvant 2000-File\r\n"
                         "ohne Trennzeichen\r\na@b@c\n");
        // The direction is set before the session is built and loaded.
        t.umgebung().einstellungen.Abfragerichtung = richtung;
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        QCOMPARE(s.Fragen(), fragen);
        QCOMPARE(s.Antworten(), antworten);
        // Three entries remain from the seven lines, because the two header lines and two blank
        // lines are dropped. The last line ends with LF only and is read all the same.
        QCOMPARE(s.Gesamtzahl(), 3);
    }

    // Three ways to load: an empty lesson file gives Leer, and a missing file gives NichtLesbar.
    // Mixer entries take the place of the file, so an empty mixer list gives Leer even though the
    // file is gone.
    void ladenNichtLesbarOderLeer()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Leer"), {});
        Abfragesitzung leer(t.umgebung());
        QCOMPARE(leer.LektionLaden(), Abfragesitzung::Laden::Leer);
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/Leer.dat")));
        Abfragesitzung fehlt(t.umgebung());
        QCOMPARE(fehlt.LektionLaden(), Abfragesitzung::Laden::NichtLesbar);
        Abfragesitzung mixer(t.umgebung());
        mixer.MixerVokabelnSetzen({}, {});
        QCOMPARE(mixer.LektionLaden(), Abfragesitzung::Laden::Leer);
    }

    // Runs all four entries and answers the second wrong, because "The dog" misses "the dog" when
    // case counts, as it does after start-up. Counters and grade are followed after each answer: 1
    // of 1 is 100% and grade 1, 1 of 2 is 50% and 4, 2 of 3 is 66% and 3, and 3 of 4 is 75% and 2.
    void zaehlerNoteUndFalscheVokabeln()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Fragen);
        // Before any answer the grade reads as 1 at 100%, worded slightly differently from the
        // text shown after answers.
        QCOMPARE(s.Notentext(), QStringLiteral("1, entspricht einer Richtigkeit von 100%"));
        QCOMPARE(s.Zaehlertext(), QStringLiteral("Vokabel Nr. 1 von 4 --> noch 4 Vokabeln zu wiederholen"));

        const QStringList eingaben = {"the home", "The dog", "the cat", "the mouse"};
        const QStringList noten = {
            "1, das entspricht einer Richtigkeit von 100%", "4, das entspricht einer Richtigkeit von 50%",
            "3, das entspricht einer Richtigkeit von 66%", "2, das entspricht einer Richtigkeit von 75%"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.AktuelleNr(), i + 1);
            QCOMPARE(urteil(s, eingaben.at(i)), i != 1);
            QCOMPARE(s.Notentext(), noten.at(i));
            // Weiter returns true while another entry follows and false after the fourth, which
            // also leaves the test Vollendet.
            QCOMPARE(s.Weiter(), i < 3);
            if (i == 1)
                QCOMPARE(s.Zaehlertext(), QStringLiteral("Vokabel Nr. 3 von 4 --> noch 2 Vokabeln zu wiederholen"));
        }
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Vollendet);
        QCOMPARE(s.richtig(), 3);
        QCOMPARE(s.falsch(), 1);
        // Wrong entries are kept as lesson lines, German side first.
        QCOMPARE(s.FalscheVokabeln(), QStringList{"der Hund@the dog"});
        // After the end Pruefen gives nothing and changes no counter.
        QVERIFY(!s.Pruefen(QStringLiteral("zu spät")));
        QCOMPARE(s.falsch(), 1);
        // A completed test has a non-empty list of closing steps.
        QVERIFY(!s.Ende().value().schritte.isEmpty());
    }

    // With Schreibung 0 case is ignored, so "THE HOME" matches the bracketed meaning.
    void schreibungEgal()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.Schreibung = 0;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QVERIFY(urteil(s, QStringLiteral("THE HOME")));
    }

    // Foreign to German: the foreign side, brackets included, is the question, and the wrong entry
    // is still stored as "German@foreign".
    void falscheVokabelnDeutschZuerst()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.Abfragerichtung = false;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QCOMPARE(s.aktuelleFrage(), QStringLiteral("the house [the home]"));
        QVERIFY(!urteil(s, QStringLiteral("das Heim")));
        QCOMPARE(s.FalscheVokabeln(), QStringList{"das Haus@the house [the home]"});
    }

    // Whether the selected lesson is the error box itself, and whether a wrong answer is collected
    // for the box. It is collected from an ordinary lesson, and from the box itself only when
    // GekonnteEntfernen is 1. With mixer entries the session is not the box, whatever lesson is
    // selected.
    void fehlerkastenSelbst_data()
    {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<bool>("mixer");
        QTest::addColumn<int>("gekonnteEntfernen");
        QTest::addColumn<bool>("selbst");
        QTest::addColumn<bool>("gesammelt");
        QTest::newRow("gewöhnliche Lektion") << "Tiere" << false << 0 << false << true;
        QTest::newRow("Fehlerkasten, Gekonnte bleiben") << "Fehlerkasten" << false << 0 << true << false;
        QTest::newRow("Fehlerkasten, Gekonnte entfernen") << "Fehlerkasten" << false << 1 << true << true;
        QTest::newRow("Mixer bei gewähltem Fehlerkasten") << "Fehlerkasten" << true << 0 << false << true;
    }

    void fehlerkastenSelbst()
    {
        QFETCH(QString, lektion);
        QFETCH(bool, mixer);
        QFETCH(int, gekonnteEntfernen);
        QFETCH(bool, selbst);
        QFETCH(bool, gesammelt);
        Testumgebung t;
        vorbereiten(t, lektion, tiere());
        t.umgebung().einstellungen.GekonnteEntfernen = gekonnteEntfernen;
        Abfragesitzung s(t.umgebung());
        // Set before LektionLaden, as in every mixer slot, and the session then reports the mode
        // "Mixer".
        if (mixer)
            s.MixerVokabelnSetzen({"der Hund"}, {"the dog"});
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        QCOMPARE(s.istFehlerkastenSelbst(), selbst);
        QCOMPARE(s.Modus(), mixer ? QStringLiteral("Mixer") : QString());
        s.Pruefen(QStringLiteral("falsch"));
        // falsch counts the wrong answer in every row, even when nothing is collected.
        QCOMPARE(s.FalscheVokabeln().size(), gesammelt ? 1 : 0);
        QCOMPARE(s.falsch(), 1);
    }

    // What the error box is to receive when the time runs out. For the box itself with
    // GekonnteEntfernen 1, its content is replaced by what is still not known: the wrong Hund and
    // the never-asked Haus and Katze, while the right Maus drops out. With 0 nothing is replaced
    // or collected. From an ordinary lesson only the wrong Hund is collected.
    void fehlerkasteneintraegeNachZeitablauf_data()
    {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<int>("gekonnteEntfernen");
        QTest::addColumn<bool>("ersetzen");
        QTest::addColumn<QStringList>("eintraege");
        // Asked in the order Hund, Maus, Haus, Katze; Hund wrong, Maus right, then the time
        // runs out.
        QTest::newRow("Fehlerkasten, Gekonnte entfernen")
            << "Fehlerkasten" << 1 << true
            << QStringList{"der Hund@the dog", "das Haus@the house [the home]", "die Katze@the cat"};
        QTest::newRow("Fehlerkasten, Gekonnte bleiben") << "Fehlerkasten" << 0 << false << QStringList();
        QTest::newRow("gewöhnliche Lektion") << "Tiere" << 1 << false << QStringList{"der Hund@the dog"};
    }

    void fehlerkasteneintraegeNachZeitablauf()
    {
        QFETCH(QString, lektion);
        QFETCH(int, gekonnteEntfernen);
        QFETCH(bool, ersetzen);
        QFETCH(QStringList, eintraege);
        Testumgebung t;
        vorbereiten(t, lektion, tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        e.GekonnteEntfernen = gekonnteEntfernen;
        // Random order on with step 200, and an absolute limit of 0 seconds, so the first tick
        // after the two answers ends the test.
        e.Muddled = 1;
        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = 0;
        t.zufall.zahlen = {0.0f}; // step 200: with 4 entries the order is 2, 4, 1, 3
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        // Hund is asked first, so "the cat" is wrong.
        QVERIFY(!urteil(s, QStringLiteral("the cat")));
        QVERIFY(s.Weiter());
        QVERIFY(urteil(s, QStringLiteral("the mouse")));
        QVERIFY(s.Weiter());
        // The first tick already finds the zero limit used up.
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Abgelaufen);
        QCOMPARE(s.FehlerkastenErsetzen(), ersetzen);
        QCOMPARE(s.Fehlerkasteneintraege(), eintraege);
    }

    // The first-letter hint is the first character of the stored answer, whatever it is, a bracket
    // or a space included. It is empty when the setting is off.
    void ersterBuchstabe_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("vorgabe");
        QTest::newRow("aus") << 0 << "the house"
                             << "";
        QTest::newRow("an") << 1 << "the house"
                            << "t";
        QTest::newRow("Klammer") << 1 << "[the] house"
                                 << "[";
        QTest::newRow("Leerzeichen") << 1 << " house"
                                     << " ";
    }

    void ersterBuchstabe()
    {
        QFETCH(int, einstellung);
        QFETCH(QString, gespeichert);
        QFETCH(QString, vorgabe);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("L"), {{QStringLiteral("das Haus"), gespeichert}});
        t.umgebung().einstellungen.ErsterBuchstabe = einstellung;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QCOMPARE(s.Vorgabe(), vorgabe);
        // The whole answer typed over the hint is judged alike.
        QVERIFY(urteil(s, gespeichert.contains(QLatin1Char('[')) ? QStringLiteral("the") : gespeichert));
    }

    // A draw of 0.1 gives step 250, so for ten entries the asking order is the one pinned in the
    // order rules, seen here as deutsch7, deutsch5 and so on.
    void zufaelligeReihenfolge()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Zehn"), Testumgebung::vokabeln(10));
        t.umgebung().einstellungen.Muddled = 1;
        t.zufall.zahlen = {0.1f};
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QStringList gefragt;
        do {
            gefragt.append(s.aktuelleFrage());
            // Answering with the expected answer keeps every verdict right, so the loop only
            // records the order.
            s.Pruefen(s.aktuelleAntwort());
        } while (s.Weiter());
        QCOMPARE(gefragt, QStringList({"deutsch7", "deutsch5", "deutsch3", "deutsch10", "deutsch1", "deutsch8",
                                       "deutsch6", "deutsch4", "deutsch2", "deutsch9"}));
        QCOMPARE(s.richtig(), 10);
    }

    // Relative limit: IndividuellTime of 3 seconds per entry times 20 entries gives 60 seconds.
    // After 51 ticks 9 remain and the limit is not yet tight; after the 52nd, 8 remain and it is.
    // Ticks 53 to 60 bring the count to 0 while the test still asks. The 61st tick reports expiry
    // and switches the state, and any later tick reports nothing.
    void zeitlimitRelativ()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Zwanzig"), Testumgebung::vokabeln(20));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Zeitlimit = 1;
        e.Absolut = false;
        e.IndividuellTime = 3;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QVERIFY(s.zeitlimitLaeuft());
        QCOMPARE(s.zeitlimitGesamt(), 60);
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 60 Sekunden ..."));

        for (int i = 1; i <= 51; ++i)
            QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Gezaehlt);
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 9 Sekunden ..."));
        QVERIFY(!s.zeitlimitKnapp());
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Gezaehlt);
        QVERIFY(s.zeitlimitKnapp());
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 8 Sekunden ..."));
        for (int i = 53; i <= 60; ++i)
            QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Gezaehlt);
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 0 Sekunden ..."));
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Fragen);
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Abgelaufen);
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Zeitablauf);
        // Once only.
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Nichts);
        // After expiry, answering and moving on are both refused.
        QVERIFY(!s.Pruefen(QStringLiteral("fremd1")));
        QVERIFY(!s.Weiter());
    }

    // Absolute limit: 120 seconds, whatever the number of entries. With Zeitlimit 0 no limit runs
    // and ticks report nothing.
    void zeitlimitAbsolutUndAus()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Zwanzig"), Testumgebung::vokabeln(20));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = 120;
        Abfragesitzung absolut(t.umgebung());
        absolut.LektionLaden();
        absolut.Starten();
        QCOMPARE(absolut.zeitlimitGesamt(), 120);
        QCOMPARE(absolut.Zeitlimittext(), QStringLiteral("Noch 120 Sekunden ..."));

        // Changed on the same environment; the second session is built after the change.
        e.Zeitlimit = 0;
        Abfragesitzung ohne(t.umgebung());
        ohne.LektionLaden();
        ohne.Starten();
        QVERIFY(!ohne.zeitlimitLaeuft());
        QCOMPARE(ohne.Takt(), Abfragesitzung::Zeittakt::Nichts);
    }

    // A limit of 0 × 1 = 0 seconds, but the single entry is answered first. Once the test is
    // complete, a tick reports nothing and the state stays Vollendet.
    void keinZeitablaufNachDemEnde()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Eins"), Testumgebung::vokabeln(1));
        t.umgebung().einstellungen.Zeitlimit = 1;
        t.umgebung().einstellungen.IndividuellTime = 0;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        s.Pruefen(QStringLiteral("fremd1"));
        QVERIFY(!s.Weiter());
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Nichts);
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Vollendet);
    }

    // Cancelling while asking sets Abgebrochen, and Weiter is refused afterwards.
    void abbrechen()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        s.Abbrechen();
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Abgebrochen);
        QVERIFY(!s.Weiter());
    }

    // Log line fields separated by "@": user, language, lesson (or "Vokabel-Mixer"), right, wrong,
    // total, percent, grade, duration, time per entry, start time and date.
    void ergebnisUndProtokollzeile_data()
    {
        QTest::addColumn<bool>("mixer");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Lektion")
            << false << "Anna@Englisch@Tiere@3@1@4@75%@2@00:01:35 Stunde(n)@23 Sekunde(n)@14:05:09@11.12.2026";
        QTest::newRow("Mixer")
            << true << "Anna@Englisch@Vokabel-Mixer@3@1@4@75%@2@00:01:35 Stunde(n)@23 Sekunde(n)@14:05:09@11.12.2026";
    }

    // The result is worked out once: the log line and the result dialog show the same.
    void ergebnisUndProtokollzeile()
    {
        QFETCH(bool, mixer);
        QFETCH(QString, zeile);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.LastUser = QStringLiteral("Anna");
        // Error box off, so the end adds no time for its update.
        t.umgebung().einstellungen.Fehlerkasten = 0;
        Abfragesitzung s(t.umgebung());
        // The same four entries handed over as mixer entries, German first, so only the lesson
        // name in the line differs.
        if (mixer) {
            QStringList fragen, antworten;
            for (const Vokabel &v : tiere())
                VokabelAnhaengen(fragen, antworten, v, true);
            s.MixerVokabelnSetzen(fragen, antworten);
        }
        s.LektionLaden();
        s.Starten();
        for (const QString &eingabe : QStringList{"the house", "the dog", "falsch", "the mouse"}) {
            s.Pruefen(eingabe);
            // 20 seconds per entry, then 15 more before the end: 95 s reads 00:01:35, and 95 / 4
            // truncated gives 23 s per entry. The first, second and fourth answers are right, so 3
            // of 4 is 75% and grade 2.
            t.uhr.vorstellen(20);
            s.Weiter();
        }
        t.uhr.vorstellen(15);
        // No result exists before Abschliessen, because it is worked out during the end.
        QVERIFY(!s.Ergebnis());
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        const Protokolleintrag ergebnis = s.Ergebnis().value();
        QCOMPARE(ergebnis.gesamt, 4);
        QCOMPARE(ergebnis.richtig, 3);
        QCOMPARE(ergebnis.falsch, 1);
        QCOMPARE(ergebnis.prozent, 75);
        QCOMPARE(ergebnis.note, 2);
        QCOMPARE(ergebnis.dauer, QStringLiteral("00:01:35 Stunde(n)"));
        QCOMPARE(ergebnis.proVokabel, QStringLiteral("23 Sekunde(n)"));
        // The end time is the clock's time when the end ran.
        QCOMPARE(s.EndTime(), t.uhr.zeit);
        QCOMPARE(ProtokollZeile(ergebnis), zeile);
        // The log held nothing before, so afterwards it holds exactly this line.
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), Testumgebung::datei({zeile}));
        QCOMPARE(ansicht.spur.constLast(), QStringLiteral("Ergebnis ") + zeile);
    }

    // Starts at 23:59:50 on the last day of the year, so 20 seconds later the end falls on the
    // next day and year. Four empty answers are all wrong: 0% gives grade 6, and 20 / 4 = 5 s per
    // entry. No user is set here, and the user field is empty.
    void endeAmNaechstenTag()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.Fehlerkasten = 0;
        t.uhr.zeit = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 50));
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        for (int i = 0; i < 4; ++i) {
            s.Pruefen(QString());
            s.Weiter();
        }
        t.uhr.vorstellen(20);
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        // Start time of the test, date of its end.
        QCOMPARE(ProtokollZeile(s.Ergebnis().value()),
                 QStringLiteral("@Englisch@Tiere@0@4@4@0%@6@00:00:20 Stunde(n)@5 Sekunde(n)@23:59:50@01.01.2027"));
    }

    // The end of a test in its order: what the session lists, and what the window, the
    // store and the printer see while it runs. Four entries, the second answered wrong;
    // 20 seconds per answer, 15 for the error-box update.
    void endeDerAbfrage_data()
    {
        // Per row: the error-box update, the result window and printing as settings, then the
        // expected closing steps by name and the expected trace.
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("fehlerkasten");
        QTest::addColumn<int>("ergebnisfenster");
        QTest::addColumn<int>("drucken");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("spur");
        const QString zeitablauf =
            QStringLiteral("Meldung: Leider ist die Zeit abgelaufen, bevor Du die Vokabeln eingeben konntest.");
        // All on: the box is updated before the log line is written and while the print job is
        // still open. Log and transcript are both finished before the window closes, and the
        // result comes last. The 15 seconds of the update count in: 80 + 15 = 95 s, and 95 / 4 =
        // 23 s.
        QTest::newRow("vollendet, alles an")
            << "vollendet" << 1 << 1 << 1
            << QStringList{"FehlerkastenAktualisieren", "ErgebnisFesthalten", "ProtokollAnhaengen",
                           "MitschriftBeenden",         "Schliessen",         "ErgebnisZeigen"}
            << QStringList{
                   "Fehlerkasten (Protokoll: 0, Druck: offen)", "Schliessen Vollendet (Protokoll: 1, Druck: beendet)",
                   "Ergebnis Anna@Englisch@Tiere@3@1@4@75%@2@00:01:35 Stunde(n)@23 Sekunde(n)@14:05:09@11.12.2026"};
        // With everything off, the result is still kept and logged, and the window closes.
        QTest::newRow("vollendet, nichts weiter")
            << "vollendet" << 0 << 0 << 0 << QStringList{"ErgebnisFesthalten", "ProtokollAnhaengen", "Schliessen"}
            << QStringList{"Schliessen Vollendet (Protokoll: 1, Druck: aus)"};
        // No update here, so no extra time: 80 s, and 80 / 4 = 20 s per entry.
        QTest::newRow("vollendet, nur das Ergebnis")
            << "vollendet" << 0 << 1 << 0
            << QStringList{"ErgebnisFesthalten", "ProtokollAnhaengen", "Schliessen", "ErgebnisZeigen"}
            << QStringList{
                   "Schliessen Vollendet (Protokoll: 1, Druck: aus)",
                   "Ergebnis Anna@Englisch@Tiere@3@1@4@75%@2@00:01:20 Stunde(n)@20 Sekunde(n)@14:05:09@11.12.2026"};
        // Two answers, then the 40-second limit runs out. The time-out message comes first, then
        // the box is updated and the transcript ends. No result is kept, logged or shown, although
        // the result window is on.
        QTest::newRow("Zeitablauf, alles an")
            << "Zeitablauf" << 1 << 1 << 1
            << QStringList{"ZeitablaufMelden", "FehlerkastenAktualisieren", "MitschriftBeenden", "Schliessen"}
            << QStringList{zeitablauf, "Fehlerkasten (Protokoll: 0, Druck: offen)",
                           "Schliessen Zeitablauf (Protokoll: 0, Druck: beendet)"};
        // Without box and printer, only the message and the close remain.
        QTest::newRow("Zeitablauf ohne Fehlerkasten")
            << "Zeitablauf" << 0 << 1 << 0 << QStringList{"ZeitablaufMelden", "Schliessen"}
            << QStringList{zeitablauf, "Schliessen Zeitablauf (Protokoll: 0, Druck: aus)"};
        // A cancelled test writes no box, no log and no result, and only the open transcript is
        // ended.
        QTest::newRow("abgebrochen, alles an")
            << "abgebrochen" << 1 << 1 << 1 << QStringList{"MitschriftBeenden", "Schliessen"}
            << QStringList{"Schliessen Abgebrochen (Protokoll: 0, Druck: beendet)"};
        QTest::newRow("abgebrochen, ohne Drucker") << "abgebrochen" << 1 << 1 << 0 << QStringList{"Schliessen"}
                                                   << QStringList{"Schliessen Abgebrochen (Protokoll: 0, Druck: aus)"};
    }

    void endeDerAbfrage()
    {
        QFETCH(QString, wie);
        QFETCH(int, fehlerkasten);
        QFETCH(int, ergebnisfenster);
        QFETCH(int, drucken);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, spur);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        e.LastUser = QStringLiteral("Anna");
        e.Fehlerkasten = fehlerkasten;
        e.ResultWindow = ergebnisfenster;
        e.DruckerBenutzen = drucken;
        // The limit runs only in the time-out rows, as 40 seconds absolute.
        e.Zeitlimit = wie == QLatin1String("Zeitablauf") ? 1 : 0;
        e.Absolut = true;
        e.AbsolutTime = 40;
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        // Completed rows answer all four entries and the others two; the second answer is wrong
        // each time.
        const QStringList eingaben = wie == QLatin1String("vollendet")
                                         ? QStringList{"the house", "falsch", "the cat", "the mouse"}
                                         : QStringList{"the house", "falsch"};
        for (const QString &eingabe : eingaben) {
            s.Pruefen(eingabe);
            t.uhr.vorstellen(20);
            s.Weiter();
        }
        if (wie == QLatin1String("Zeitablauf")) {
            // Tick until the limit expires; until then the test must still be asking.
            while (s.Takt() != Abfragesitzung::Zeittakt::Abgelaufen)
                QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Fragen);
        } else if (wie == QLatin1String("abgebrochen")) {
            // Ende gives nothing while the test still asks, and steps appear only after Abbrechen.
            QVERIFY(!s.Ende());
            s.Abbrechen();
        }

        // The listed steps are read before Abschliessen runs them.
        QCOMPARE(namen(s.Ende().value().schritte), schritte);
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        QVERIFY(s.abgeschlossen());
        QCOMPARE(ansicht.spur, spur);
        // The error box holds the wrong answer after a completed or timed-out test only.
        const bool kasten = fehlerkasten == 1 && wie != QLatin1String("abgebrochen");
        // The box file does not exist beforehand. Afterwards it exists only when the wrong answer
        // went into it, and then holds the header and that one entry.
        QCOMPARE(t.existiert(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kasten);
        if (kasten)
            QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")),
                     QByteArray("Quorvant 2000-File\r\nder Hund@the dog\r\n"));

        // Once only.
        s.Abschliessen(ansicht);
        // A second Abschliessen adds no trace entry, and the log keeps a single line.
        QCOMPARE(ansicht.spur, spur);
        QCOMPARE(t.existiert(QStringLiteral("Protokoll.lst")), wie == QLatin1String("vollendet"));
        if (wie == QLatin1String("vollendet"))
            QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")).count('\n'), 1);
    }

    // Abschliessen before loading and again while the test is asking does nothing: no trace, no
    // log, and the session is not marked as closed.
    void keinEndeWaehrendDerAbfrage()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        Abfragesitzung s(t.umgebung());
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        s.LektionLaden();
        s.Starten();
        s.Pruefen(QStringLiteral("the house"));
        QVERIFY(!s.Ende());
        s.Abschliessen(ansicht);
        QVERIFY(!s.abgeschlossen());
        QCOMPARE(ansicht.spur, QStringList());
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
    }

    // What fails at the end is reported where the program reports it, and the end goes
    // on: the test window closes and the result still follows. A test of two entries, the
    // first answered wrong; the error box holds one entry before, the log one line.
    void fehlschlaegeAmEnde_data()
    {
        // Columns: which step fails, the boxes shown as "title | symbol | text", the expected
        // trace, and the log and error box as bytes afterwards. One right of two is 50%, grade 4.
        // The clock never moves and the update takes 0 s, so both durations are zero.
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("spur");
        QTest::addColumn<QByteArray>("protokollDanach");
        QTest::addColumn<QByteArray>("kastenDanach");
        const QString protokollfehler =
            QStringLiteral("Das Ergebnis dieser Abfrage konnte nicht in das Protokoll eingetragen werden.");
        const QString druckfehler = QStringLiteral("Während dem aktuellen Druckvorgang ist ein Fehler aufgetreten.");
        const QString ergebnis =
            QStringLiteral("Ergebnis @Englisch@Tiere@1@1@2@50%@4@00:00:00 Stunde(n)@0 Sekunde(n)@14:05:09@11.12.2026");
        const QByteArray neueZeile(
            "@Englisch@Tiere@1@1@2@50%@4@00:00:00 Stunde(n)@0 Sekunde(n)@14:05:09@11.12.2026\r\n");
        const QByteArray neuerKasten = kastenVorher() + "der Hund@the dog\r\n";
        // Like every failing step of the error-box update: no message, and the box keeps
        // what it had.
        QTest::newRow("Fehlerkasten nicht schreibbar")
            << "Fehlerkasten" << QStringList()
            << QStringList{"Fehlerkasten (Protokoll: 1, Druck: offen)",
                           "Schliessen Vollendet (Protokoll: 2, Druck: beendet)", ergebnis}
            << protokollVorher() + neueZeile << kastenVorher();
        // A directory in place of the log file makes the append fail. An error box names the log
        // together with the I/O error text, and the end still closes the window and shows the
        // result. The error box is updated all the same.
        QTest::newRow("Protokoll ist ein Ordner")
            << "Protokollordner"
            << QStringList{"Vokabeln abfragen | Fehler | " + protokollfehler + "\n" + IoFehlertext()}
            << QStringList{"Fehlerkasten (Protokoll: 0, Druck: offen)", "Meldung: " + protokollfehler,
                           "Schliessen Vollendet (Protokoll: 0, Druck: beendet)", ergebnis}
            << QByteArray() << neuerKasten;
        // A failed append is cut back: the log stays as it was, byte for byte.
        QTest::newRow("Platte voll beim Protokoll")
            << "Platte voll" << QStringList{"Vokabeln abfragen | Fehler | " + protokollfehler + "\n" + IoFehlertext()}
            << QStringList{"Fehlerkasten (Protokoll: 1, Druck: offen)", "Meldung: " + protokollfehler,
                           "Schliessen Vollendet (Protokoll: 1, Druck: beendet)", ergebnis}
            << protokollVorher() << neuerKasten;
        // The printer cannot finish the job, and its message comes as an information box. The log
        // and the error box are written as usual.
        QTest::newRow("Druckauftrag scheitert")
            << "Drucker" << QStringList{"Fehler P-0001 | Information | " + druckfehler}
            << QStringList{"Fehlerkasten (Protokoll: 1, Druck: offen)", "Meldung: " + druckfehler,
                           "Schliessen Vollendet (Protokoll: 2, Druck: beendet)", ergebnis}
            << protokollVorher() + neueZeile << neuerKasten;
    }

    void fehlschlaegeAmEnde()
    {
        QFETCH(QString, fehler);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, spur);
        QFETCH(QByteArray, protokollDanach);
        QFETCH(QByteArray, kastenDanach);
        Testumgebung t;
        // The error box is written first, as a lesson under the box's own name, and checked to
        // hold the header and one entry.
        t.lektion(QStringLiteral("Englisch"), Fehlerkastenname(), {{"A", "a"}});
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenVorher());
        vorbereiten(t, QStringLiteral("Tiere"), {{"der Hund", "the dog"}, {"die Katze", "the cat"}});
        // A directory is created at the log path, so that the log cannot be appended to as a file.
        if (fehler == QLatin1String("Protokollordner"))
            QVERIFY(QDir().mkdir(t.pfad(QStringLiteral("Protokoll.lst"))));
        else
            t.dateiSchreiben(QStringLiteral("Protokoll.lst"), protokollVorher());
        t.umgebung().einstellungen.DruckerBenutzen = 1;
        // The printer stub fails to finish only in the printer row.
        t.drucker.beendenGelingt = fehler != QLatin1String("Drucker");
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        s.Pruefen(QStringLiteral("falsch"));
        s.Weiter();
        s.Pruefen(QStringLiteral("the cat"));
        QVERIFY(!s.Weiter());

        Abschlussprotokoll ansicht(t);
        // No time for the update, so both durations stay at zero.
        ansicht.dauerDesFehlerkastens = 0;
        ansicht.kastenNichtSchreibbar = fehler == QLatin1String("Fehlerkasten");
        // The disk fills up once the error box is written, before the log.
        std::optional<Schreibfehler> platteVoll;
        if (fehler == QLatin1String("Platte voll"))
            ansicht.nachDemFehlerkasten = [&] { platteVoll.emplace(Schreibfehler::Art::NachBytes, 10); };
        s.Abschliessen(ansicht);
        platteVoll.reset();

        QStringList gezeigt;
        // Every box shown during the slot, rendered as title, symbol name and text.
        for (const TestMeldungen::Box &box : std::as_const(t.meldungen.boxen))
            gezeigt.append(meldungstext(box));
        QCOMPARE(gezeigt, meldungen);
        QCOMPARE(ansicht.spur, spur);
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), protokollDanach);
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenDanach);
    }

    // Every judged answer passes the observer point once, when it is judged: the entry as
    // its lesson line holds it, the side that was typed and the hint, whatever the test
    // direction and wherever the entries came from.
    void antwortenAnDenBeobachter_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<int>("ersterBuchstabe");
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QStringList>("erwartet");
        // The first answer comes at 14:05:14, five seconds after the start, and the second at
        // 14:05:21, seven seconds later. Each line names the language, the entry as "German @
        // foreign", the side typed, the verdict, whether the hint was on, and the time.
        QTest::newRow("Lektion, Deutsch - Fremdsprache")
            << "Lektion" << true << 0 << QStringList{"the home", "a dog"}
            << QStringList{"Englisch: das Haus @ the house [the home], fremd getippt, richtig, ohne Hinweis, 14:05:14",
                           "Englisch: der Hund @ the dog, fremd getippt, falsch, ohne Hinweis, 14:05:21"};
        QTest::newRow("Lektion, Fremdsprache - Deutsch, erster Buchstabe")
            << "Lektion" << false << 1 << QStringList{"das Haus", "die Katze"}
            << QStringList{"Englisch: das Haus @ the house [the home], deutsch getippt, richtig, Hinweis, 14:05:14",
                           "Englisch: der Hund @ the dog, deutsch getippt, falsch, Hinweis, 14:05:21"};
        // Nothing is collected for the box here ("Gekonnte_entfernen" is 0), but every
        // answer is still an answer.
        QTest::newRow("Fehlerkasten selbst")
            << "Fehlerkasten" << true << 1 << QStringList{"x", "the dog"}
            << QStringList{"Englisch: das Haus @ the house [the home], fremd getippt, falsch, Hinweis, 14:05:14",
                           "Englisch: der Hund @ the dog, fremd getippt, richtig, Hinweis, 14:05:21"};
        // Mixer rows select the four-entry lesson but hand over only two entries, and the reports
        // follow the mixer entries.
        QTest::newRow("Mixer, Deutsch - Fremdsprache")
            << "Mixer" << true << 1 << QStringList{"the house", "the cat"}
            << QStringList{"Englisch: das Haus @ the house [the home], fremd getippt, richtig, Hinweis, 14:05:14",
                           "Englisch: der Hund @ the dog, fremd getippt, falsch, Hinweis, 14:05:21"};
        QTest::newRow("Mixer, Fremdsprache - Deutsch")
            << "Mixer" << false << 0 << QStringList{"das Heim", "der Hund"}
            << QStringList{"Englisch: das Haus @ the house [the home], deutsch getippt, falsch, ohne Hinweis, 14:05:14",
                           "Englisch: der Hund @ the dog, deutsch getippt, richtig, ohne Hinweis, 14:05:21"};
    }

    void antwortenAnDenBeobachter()
    {
        QFETCH(QString, quelle);
        QFETCH(bool, richtung);
        QFETCH(int, ersterBuchstabe);
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, erwartet);
        const QList<Vokabel> vokabeln{{"das Haus", "the house [the home]"}, {"der Hund", "the dog"}};
        Testumgebung t;
        // The Fehlerkasten row selects the box itself as the lesson, filled with the two entries.
        vorbereiten(t, quelle == QLatin1String("Fehlerkasten") ? Fehlerkastenname() : QStringLiteral("Tiere"),
                    quelle == QLatin1String("Mixer") ? tiere() : vokabeln);
        Einstellungen &e = t.umgebung().einstellungen;
        e.Abfragerichtung = richtung;
        e.ErsterBuchstabe = ersterBuchstabe;
        // Gekonnte entfernen is off for every row.
        e.GekonnteEntfernen = 0;
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        Abfragesitzung s(t.umgebung());
        if (quelle == QLatin1String("Mixer")) {
            // The mixer hands its entries over in the test direction.
            QStringList fragen, antworten;
            for (const Vokabel &v : vokabeln)
                VokabelAnhaengen(fragen, antworten, v, richtung);
            s.MixerVokabelnSetzen(fragen, antworten);
        }
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        // Starting reports nothing.
        QVERIFY(beobachter.antworten.isEmpty());
        t.uhr.vorstellen(5);
        s.Pruefen(eingaben.at(0));
        QCOMPARE(beobachter.antworten.size(), 1);
        t.uhr.vorstellen(7);
        // Moving on reports nothing, because the report came with the verdict.
        s.Weiter();
        QCOMPARE(beobachter.antworten.size(), 1);
        s.Pruefen(eingaben.at(1));
        QVERIFY(!s.Weiter());
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        // Pruefen after the end reports nothing more, so two lines stay.
        s.Pruefen(eingaben.at(1));
        QCOMPARE(beobachter.zeilen(), erwartet);
        // The time stamp is a full date and time, taken from the clock when Pruefen ran.
        QCOMPARE(beobachter.antworten.constFirst().zeit, QDateTime(QDate(2026, 12, 11), QTime(14, 5, 14)));
    }

    // A time-out reports the one entry on screen that was not yet answered, as wrong; the
    // entries never shown are no answers. Three entries, the first-letter hint on.
    void zeitablaufBeimBeobachter_data()
    {
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<bool>("korrekturOffen");
        QTest::addColumn<QStringList>("erwartet");
        // No answer at all: the entry on screen, deutsch1, is reported wrong and marked as a
        // time-out at 14:05:19, ten seconds after the start.
        QTest::newRow("gleich zu Beginn")
            << QStringList() << false
            << QStringList{"Englisch: deutsch1 @ fremd1, fremd getippt, falsch, Hinweis, Zeitablauf, 14:05:19"};
        QTest::newRow("nach einer Antwort")
            << QStringList{"fremd1"} << false
            << QStringList{"Englisch: deutsch1 @ fremd1, fremd getippt, richtig, Hinweis, 14:05:09",
                           "Englisch: deutsch2 @ fremd2, fremd getippt, falsch, Hinweis, Zeitablauf, 14:05:19"};
        // The time runs out while the correction of the second answer is shown: that
        // entry was judged already.
        QTest::newRow("bei offener Korrektur")
            << QStringList{"fremd1", "falsch"} << true
            << QStringList{"Englisch: deutsch1 @ fremd1, fremd getippt, richtig, Hinweis, 14:05:09",
                           "Englisch: deutsch2 @ fremd2, fremd getippt, falsch, Hinweis, 14:05:09"};
    }

    void zeitablaufBeimBeobachter()
    {
        QFETCH(QStringList, eingaben);
        QFETCH(bool, korrekturOffen);
        QFETCH(QStringList, erwartet);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Drei"), Testumgebung::vokabeln(3));
        Einstellungen &e = t.umgebung().einstellungen;
        e.ErsterBuchstabe = 1;
        e.Zeitlimit = 1;
        e.Absolut = true;
        // A limit of 3 seconds, reached after a few ticks. The clock is moved 10 s beforehand so
        // that the time-out report has its own time.
        e.AbsolutTime = 3;
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        for (int i = 0; i < eingaben.size(); ++i) {
            s.Pruefen(eingaben.at(i));
            // In the open-correction row the last Weiter is left out, so the correction of the
            // second entry is still on screen when the time runs out.
            if (!korrekturOffen || i < eingaben.size() - 1)
                s.Weiter();
        }
        t.uhr.vorstellen(10);
        // Tick until expiry; until then the test must still be asking.
        while (s.Takt() != Abfragesitzung::Zeittakt::Abgelaufen)
            QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Fragen);
        // Once only, and nothing more after the end.
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Nichts);
        QVERIFY(!s.Pruefen(QStringLiteral("fremd3")));
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        QCOMPARE(beobachter.zeilen(), erwartet);
    }

    // The learner cancels while the second entry is asked: only the first was an answer.
    void abbruchMeldetNichts()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        s.Pruefen(QStringLiteral("the house"));
        s.Weiter();
        // Cancelling while the second entry is on screen reports nothing for it, unlike a
        // time-out, which reports that entry as wrong.
        s.Abbrechen();
        QVERIFY(!s.Pruefen(QStringLiteral("the dog")));
        Abschlussprotokoll ansicht(t);
        s.Abschliessen(ansicht);
        QCOMPARE(beobachter.zeilen(), QStringList{"Englisch: das Haus @ the house [the home], fremd getippt, richtig, "
                                                  "ohne Hinweis, 14:05:09"});
    }

    // Each listener hears each answer once, also when one of them leaves while it hears.
    void verteiler()
    {
        // erster is registered once more by hand, and a null pointer is registered too. zweiter is
        // only handed to its constructor, yet it hears both answers. erster unregisters itself
        // while hearing the first answer, so it hears only one, and the delivery still reaches
        // zweiter.
        Antwortverteiler verteiler;
        TestAntwortbeobachter erster(verteiler);
        TestAntwortbeobachter zweiter(verteiler);
        verteiler.anmelden(&erster);
        verteiler.anmelden(nullptr);
        erster.beiAntwort = [&] { verteiler.abmelden(&erster); };
        GegebeneAntwort antwort;
        antwort.deutsch = QStringLiteral("das Haus");
        verteiler.melden(antwort);
        verteiler.melden(antwort);
        QCOMPARE(erster.antworten.size(), 1);
        QCOMPARE(zweiter.antworten.size(), 2);
        QCOMPARE(zweiter.antworten.constLast().deutsch, QStringLiteral("das Haus"));
    }

    // The transcript as printer commands: a header with date, language, lesson and user, then a
    // rule. Each answer follows as a blank line, the question, the typed answer and the verdict,
    // and a wrong answer adds the expected answer on its own line. Beenden closes the job with
    // "Ende" and reports success.
    void mitschrift()
    {
        TestDrucker drucker;
        Mitschrift m(drucker);
        m.Kopf(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)), QStringLiteral("Englisch"), QStringLiteral("Tiere"),
               QStringLiteral("Anna"));
        m.Antwort(QStringLiteral("der Hund"), QStringLiteral("the dog"), true, QStringLiteral("the dog"));
        // An empty answer is printed as an empty "Antwort:" field.
        m.Antwort(QStringLiteral("das Haus"), QString(), false, QStringLiteral("the house [the home]"));
        QVERIFY(m.Beenden());
        QCOMPARE(drucker.protokoll,
                 QStringList({"Zeile:Abfrage vom: 11.12.2026, 14:05:09 Uhr", "Zeile:Sprache: Englisch",
                              "Zeile:Lektion: Tiere", "Zeile:Benutzer: Anna", "Linie:0;1010;10000;1010",
                              "Zeile:", "Zeile:Frage: der Hund", "Zeile:Antwort: the dog", "Zeile:Richtig !",
                              "Zeile:", "Zeile:Frage: das Haus", "Zeile:Antwort: ",
                              "Zeile:Falsch. Richtig wäre gewesen:", "Zeile:the house [the home]", "Zeile:", "Ende"}));
    }

    // Without a lesson name the "Lektion:" line is left out, and the rule is drawn with other
    // coordinates. Beenden returns false when the printer cannot finish the job.
    void mitschriftOhneLektion()
    {
        TestDrucker drucker;
        drucker.beendenGelingt = false;
        Mitschrift m(drucker);
        m.Kopf(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 9)), QStringLiteral("Englisch"), QString(), QString());
        QVERIFY(!m.Beenden());
        QCOMPARE(drucker.zeilen(),
                 QStringList({"Abfrage vom: 11.12.2026, 09:05:09 Uhr", "Sprache: Englisch", "Benutzer: ", ""}));
        QVERIFY(drucker.protokoll.contains(QStringLiteral("Linie:0;770;10000;770")));
    }

    // Both printouts give date and time alike, with the four-digit year, whatever the
    // language of the system.
    void einDatumsstil_data()
    {
        QTest::addColumn<QLocale>("sprachregeln");
        QTest::newRow("Deutsch") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Englisch (USA)") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("C") << QLocale::c();
    }

    // The previous default is saved and restored before any check. A failing QCOMPARE returns from
    // the slot, so restoring first means a failure cannot leave the changed default to later
    // slots.
    void einDatumsstil()
    {
        QFETCH(QLocale, sprachregeln);
        const QLocale vorher;
        QLocale::setDefault(sprachregeln);
        const QDateTime zeitpunkt(QDate(2026, 12, 1), QTime(9, 5, 9));
        TestDrucker drucker;
        Mitschrift m(drucker);
        m.Kopf(zeitpunkt, QStringLiteral("Englisch"), QStringLiteral("Tiere"), QStringLiteral("Anna"));
        const Lektionsausdruck::Seitentext ausdruck =
            Lektionsausdruck::SeitentextErstellen(zeitpunkt, QStringLiteral("Englisch"), QStringLiteral("Tiere"), {});
        QLocale::setDefault(vorher);
        // Both printouts give the date as dd.MM.yyyy and the time with seconds, whichever default
        // was set.
        QCOMPARE(drucker.zeilen().constFirst(), QStringLiteral("Abfrage vom: 01.12.2026, 09:05:09 Uhr"));
        QCOMPARE(ausdruck.kopf.constFirst(), QStringLiteral("Ausdruck vom: 01.12.2026, 09:05:09 Uhr"));
    }
};

// Entry point of the test binary. The moc include must follow it because tst_Abfragesitzung
// declares Q_OBJECT in this .cpp file.
LEXIBOR_GUILESS_TEST_MAIN(tst_Abfragesitzung)
#include "tst_abfragesitzung.moc"
