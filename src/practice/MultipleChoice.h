#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Umgebung;

// One multiple-choice run on the selected lesson, without its window: the entries in
// their asking order, the two wrong options of the entry being asked, the place of the
// right one and the counters. Nothing is written: no error box, no log.
class Auswahlsitzung
{
public:
    explicit Auswahlsitzung(Umgebung &umgebung);

    enum class Laden { Geladen, NichtLesbar, ZuWenige };
    // Reads the selected lesson in the test direction (header lines and empty lines are
    // skipped) and puts it into its asking order. Two wrong options need three entries.
    Laden LektionLaden();

    const QStringList &Fragen() const { return m_fragen; }
    const QStringList &Antworten() const { return m_antworten; }
    int Gesamtzahl() const { return static_cast<int>(m_fragen.size()); }
    // 1-based; 0 when the run is over.
    int AktuelleNr() const { return m_aktuelleNr; }

    // Draws the two wrong options and the right one's place for the current entry:
    // two other entries, never the entry itself and never both the same entry.
    void AuswahlAnzeigen();
    // Indices of the two entries whose answers fill the wrong options.
    std::array<int, 2> Ablenker() const { return m_ablenker; }
    // 0..2, top to bottom.
    int RichtigePosition() const { return m_richtigePosition; }
    // The three options' texts, top to bottom.
    std::array<QString, 3> Optionen() const;
    QString aktuelleFrage() const;
    QString aktuelleAntwort() const;
    // "Vokabel Nr. 2 von 5 --> noch 4 Vokabeln zu wiederholen"
    QString Zaehlertext() const;

    // Judges the option chosen (0..2, or -1 for none) and counts it.
    bool Auswerten(int gewaehlt);
    // What the correction dialog shows as the user's choice: the chosen option's text,
    // or "Keine Bedeutung ausgewählt".
    QString Gegeben(int gewaehlt) const;
    int richtig() const { return m_richtig; }
    int falsch() const { return m_falsch; }

    // Moves to the next entry and draws its options; false when that was the last.
    bool Weiter();

    // What the learner is told when the last entry is judged: how many of the lesson's
    // entries he chose right and wrong, and the share of right ones in whole percent.
    QString Zusammenfassung() const;

private:
    Umgebung &m_umgebung;
    QStringList m_fragen;
    QStringList m_antworten;
    int m_aktuelleNr = 0;
    std::array<int, 2> m_ablenker{0, 0};
    int m_richtigePosition = 0;
    int m_richtig = 0;
    int m_falsch = 0;
};

// The fallback for a random source that keeps giving the same entries: draws give up
// after this many tries and take the next entries in turn.
inline constexpr int ablenkerVersuche = 1000;
