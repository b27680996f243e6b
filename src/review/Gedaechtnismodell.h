#pragma once

#include <QtGlobal>

#include <array>

// How well a learner knew an entry, as the memory model takes it.
enum class Bewertung : quint8 {
    Nochmal = 1, // wrong, or the time ran out
    Schwer = 2,  // right, with the first letter given
    Gut = 3,     // right
    Leicht = 4,  // right, and the learner marked it easy
};

// The memory of one entry in one direction: how many days it takes until the chance of
// recalling it falls to 90 % (stability), and how hard it is, from 1 to 10 (difficulty).
struct Gedaechtnis
{
    double stabilitaet = 0.0;
    double schwierigkeit = 0.0;
};

// The memory model FSRS-6 with its published default weights: how memory changes with each
// answer and how fast it fades. Days are whole learning days. Deterministic: the same
// answers always give the same schedule.
class Gedaechtnismodell
{
public:
    static constexpr std::array<double, 21> Gewichte = {
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
    };
    static constexpr double KleinsteStabilitaet = 0.001;
    static constexpr double GroessteStabilitaet = 36500.0;
    static constexpr double Standardbehaltensquote = 0.9;
    static constexpr int StandardLaengsterAbstand = 36500;

    // The share of entries the learner wants to recall when they fall due (0 < quote < 1),
    // and the longest interval in days.
    explicit Gedaechtnismodell(double behaltensquote = Standardbehaltensquote,
                               int laengsterAbstand = StandardLaengsterAbstand);

    double behaltensquote() const { return m_behaltensquote; }
    int laengsterAbstand() const { return m_laengsterAbstand; }

    // The memory after the first answer to an entry in a direction.
    Gedaechtnis erstesGedaechtnis(Bewertung bewertung) const;
    // The memory after a later answer, given tage learning days after the one before
    // (0: the same learning day).
    Gedaechtnis naechstesGedaechtnis(const Gedaechtnis &gedaechtnis, qint64 tage, Bewertung bewertung) const;

    // The chance of recalling the entry tage days after an answer that left this stability.
    double abrufwahrscheinlichkeit(double tage, double stabilitaet) const;
    // Days until the entry falls due again: the day the chance of recall reaches the
    // desired retention, rounded to whole days (halves up), at least 1 and at most the
    // longest interval.
    int abstand(double stabilitaet) const;

private:
    double naechsteSchwierigkeit(double d, Bewertung bewertung) const;

    double m_behaltensquote;
    int m_laengsterAbstand;
    // The forgetting curve R(t, S) = (1 + FAKTOR · t / S)^ZERFALL, shaped so that R(S, S) = 0.9.
    double m_zerfall;
    double m_faktor;
    // I = S · m_abstandsfaktor before rounding.
    double m_abstandsfaktor;
    // The difficulty of a first answer rated Easy, unclamped: every difficulty drifts back to it.
    double m_d0Leicht;
    double m_expW8;
    // A wrong answer never leaves more than the old stability divided by this.
    double m_vergessensgrenze;
};
