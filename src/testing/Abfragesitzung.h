#pragma once

#include "testing/Abfrage.h"
#include "testing/Fehlerkasten.h"
#include "testing/Mitschrift.h"
#include "testing/Protokoll.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Umgebung;

// The caption of the test window, also the title of the test's messages.
QString Abfragetitel();

// What one judged answer leaves for the window to show.
struct Antwortausgang
{
    bool richtig = false;
    // The side shown, the text typed and the stored side it was judged against.
    QString frage;
    QString eingabe;
    QString gespeichert;
    // A wrong answer while "BerichtungsWindow" is 1: the correction dialog follows.
    bool korrekturZeigen = false;
};

// How a test ended.
enum class Abfrageausgang { Vollendet, Zeitablauf, Abgebrochen };

// The steps of a test's end. The session runs them in the order its Abfrageende lists
// them; the window does the three that need one (see Abschlussansicht).
enum class Abschlussschritt {
    // "Leider ist die Zeit abgelaufen, ..."
    ZeitablaufMelden,
    // The wrong answers merged into the error box, its progress in a window.
    FehlerkastenAktualisieren,
    // The end time taken and the result worked out, once: the log and the result dialog
    // show the same.
    ErgebnisFesthalten,
    // One line appended to the test log; a failure is reported and the end goes on.
    ProtokollAnhaengen,
    // The printed transcript ends; a failure is reported and the end goes on.
    MitschriftBeenden,
    // The test window closes.
    Schliessen,
    // The result dialog, after the test window has closed.
    ErgebnisZeigen,
};

// The end of one test: how it ended and what follows, in order. Completed: error box
// (when "Fehlerkasten" is 1), result, log, transcript (when printing), close, result
// dialog (when "ResultWindow" is 1). Timed out: message, error box, transcript, close.
// Cancelled: transcript, close.
struct Abfrageende
{
    Abfrageausgang ausgang = Abfrageausgang::Abgebrochen;
    QList<Abschlussschritt> schritte;
};

// The window's share of a test's end; the session calls it at the steps that need a window.
class Abschlussansicht
{
public:
    virtual ~Abschlussansicht() = default;
    // Runs the error-box update, showing its progress; returns once it is done.
    virtual void FehlerkastenaktualisierungZeigen(const Fehlerkastenarbeit &arbeit) = 0;
    virtual void Schliessen(Abfrageausgang ausgang) = 0;
    virtual void ErgebnisZeigen(const Protokolleintrag &ergebnis) = 0;
};

// One typed test from opening to its end: the test lists, the asking order, the wrong
// answers, the counters, the time limit, the printed transcript and the end. The test
// dialog only shows it.
//
// A normal test loads the lesson selected in the catalogue (LektionLaden). The mixer
// fills the lists itself (MixerVokabelnSetzen); such a test is logged as "Vokabel-Mixer"
// and never counts as a test of the error box itself. Then Starten, and for every entry
// Pruefen and Weiter until the test is complete, times out (Takt) or is cancelled
// (Abbrechen); then Abschliessen runs the end.
//
// Every judged answer passes the Umgebung's Antwortverteiler, once, when it is judged:
// each Pruefen while asking, and the entry being asked when the time runs out before it
// was answered (zeitablauf, wrong). Entries never shown and a cancelled test report
// nothing.
class Abfragesitzung
{
public:
    enum class Zustand { Bereit, Fragen, Vollendet, Zeitablauf, Abgebrochen };
    enum class Laden { Geladen, NichtLesbar, Leer };
    enum class Zeittakt { Nichts, Gezaehlt, Abgelaufen };

    explicit Abfragesitzung(Umgebung &umgebung);

    // The mixer's entries, already in the test direction (see VokabelAnhaengen).
    void MixerVokabelnSetzen(const QStringList &fragen, const QStringList &antworten);
    bool istMixer() const { return m_mixer; }
    // "Mixer" for a mixer test, else empty.
    QString Modus() const;

    // Reads the selected lesson into the test lists in the test direction ("Abfragerichtung").
    // A mixer test keeps its lists; it is Leer only when the mixer handed over nothing.
    Laden LektionLaden();

    // The opening: start time, asking order, the transcript's header when
    // "Drucker_benutzen" is 1, and the time limit when "Zeitlimit" is 1.
    void Starten();

    Zustand zustand() const { return m_zustand; }
    const QString &sprache() const { return m_sprache; }
    const QString &lektion() const { return m_lektion; }
    // The lesson as the log names it: "Vokabel-Mixer" for a mixer test.
    QString lektionImProtokoll() const;
    // Not a mixer test, and the lesson tested is "Fehlerkasten".
    bool istFehlerkastenSelbst() const;

    const QStringList &Fragen() const { return m_fragen; }
    const QStringList &Antworten() const { return m_antworten; }
    const QList<int> &Reihenfolge() const { return m_reihenfolge; }
    const QStringList &FalscheVokabeln() const { return m_falscheVokabeln; }
    // The error box itself is tested and "Gekonnte_entfernen" is 1: the update rewrites
    // the box with Fehlerkasteneintraege() instead of adding to it.
    bool FehlerkastenErsetzen() const;
    // What the error-box update is given: the wrong answers, in the order of the test.
    // When the box is rewritten, also the entries the test did not judge (it timed out
    // before), in the order they stand in the box: only entries answered right leave it.
    QStringList Fehlerkasteneintraege() const;

    int Gesamtzahl() const { return static_cast<int>(m_fragen.size()); }
    // 1-based number of the entry being asked.
    int AktuelleNr() const { return m_aktuelleNr; }
    QString aktuelleFrage() const;
    QString aktuelleAntwort() const;
    // What the answer box starts with: the first character of the stored answer when
    // "ErsterBuchstabe" is 1, else nothing.
    QString Vorgabe() const;
    // "Vokabel Nr. 3 von 10 --> noch 8 Vokabeln zu wiederholen"
    QString Zaehlertext() const;

    // Judges the answer to the current entry, counts it, prints it in the transcript and
    // reports it; a wrong one is collected for the error box (unless the error box itself
    // is tested and "Gekonnte_entfernen" is not 1). Nothing when not asking.
    std::optional<Antwortausgang> Pruefen(const QString &eingabe);
    int richtig() const { return m_richtig; }
    int falsch() const { return m_falsch; }
    int prozent() const { return ProzentBerechnen(m_richtig, m_richtig + m_falsch); }
    // "1, entspricht einer Richtigkeit von 100%" before the first answer, then
    // "2, das entspricht einer Richtigkeit von 80%".
    QString Notentext() const;

    // Moves to the next entry; false when that was the last, which completes the test.
    bool Weiter();
    void Abbrechen();

    // The time limit: seconds in all, and the seconds left.
    bool zeitlimitLaeuft() const { return m_zeitlimit; }
    int zeitlimitGesamt() const { return m_zeitGesamt; }
    int zeitlimitRest() const { return m_zeitRest; }
    // Red once a tick found fewer than 10 seconds left.
    bool zeitlimitKnapp() const { return m_zeitKnapp; }
    // "Noch 60 Sekunden ..."
    QString Zeitlimittext() const;
    // One second passed: counts down, and at 0 the next tick ends the test, once.
    Zeittakt Takt();

    // How the test ended and the steps that follow; nothing while it runs.
    std::optional<Abfrageende> Ende() const;
    // Runs the steps of Ende() in their order, the window's through the view. Once only;
    // nothing while the test runs.
    void Abschliessen(Abschlussansicht &ansicht);
    bool abgeschlossen() const { return m_abgeschlossen; }

    QDateTime StartTime() const { return m_start; }
    QDateTime EndTime() const { return m_ende; }
    // The result of a completed test as the result dialog shows it and the log records
    // it; there once the end has taken the end time.
    const std::optional<Protokolleintrag> &Ergebnis() const { return m_ergebnis; }

private:
    int aktuellerIndex() const;
    bool drucken() const { return m_mitschrift.has_value(); }
    void melden(bool richtig, bool zeitablauf) const;
    void schrittAusfuehren(Abschlussschritt schritt, Abfrageausgang ausgang, Abschlussansicht &ansicht);
    Protokolleintrag ergebnisBerechnen() const;

    Umgebung &m_umgebung;
    bool m_mixer = false;
    QString m_sprache;
    QString m_lektion;
    // The test direction ("Abfragerichtung"), fixed for the whole test.
    bool m_richtung = true;
    QStringList m_fragen;
    QStringList m_antworten;
    QList<int> m_reihenfolge;
    QStringList m_falscheVokabeln;
    Zustand m_zustand = Zustand::Bereit;
    int m_aktuelleNr = 1;
    // Entries judged so far; the first this many of the asking order.
    int m_beurteilt = 0;
    int m_richtig = 0;
    int m_falsch = 0;
    bool m_zeitlimit = false;
    int m_zeitGesamt = 0;
    int m_zeitRest = 0;
    bool m_zeitKnapp = false;
    QDateTime m_start;
    QDateTime m_ende;
    // Only while "Drucker_benutzen" was 1 at the start.
    std::optional<Mitschrift> m_mitschrift;
    std::optional<Protokolleintrag> m_ergebnis;
    bool m_abgeschlossen = false;
};
