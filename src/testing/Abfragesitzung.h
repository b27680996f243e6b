#pragma once

#include "testing/Abfrage.h"
#include "testing/Protokoll.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Umgebung;

// One typed test from opening to its end: the test lists, the asking order, the wrong
// answers, the counters, the time limit and the state. The test dialog only shows it.
//
// A normal test loads the lesson selected in the catalogue (LektionLaden). The mixer
// fills the lists itself (MixerVokabelnSetzen); such a test is logged as "Vokabel-Mixer"
// and never counts as a test of the error box itself. Then Starten, and for every entry
// Pruefen and Weiter until the test is complete, times out or is cancelled.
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

    // The opening: start time, asking order, and the time limit when "Zeitlimit" is 1.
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

    // Judges the answer to the current entry and counts it; a wrong one is collected for
    // the error box (unless the error box itself is tested and "Gekonnte_entfernen" is
    // not 1). Only while asking.
    bool Pruefen(const QString &eingabe);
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

    QDateTime StartTime() const { return m_start; }
    QDateTime EndTime() const { return m_ende; }
    // A completed test: takes the end time and gives the result, as the result dialog
    // shows it and the log records it.
    Protokolleintrag Beenden();
    Protokolleintrag Protokollzeile() const;

private:
    int aktuellerIndex() const;

    Umgebung &m_umgebung;
    bool m_mixer = false;
    QString m_sprache;
    QString m_lektion;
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
};
