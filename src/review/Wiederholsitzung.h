#pragma once

#include "review/Lernstand.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Umgebung;

// One review from its first question to its end: the questions of a Lernplan's list (due
// ones first, then new ones), asked one after the other. An answer is judged by the same
// meaning rule and case setting ("Schreibung") as a test; a wrong one comes back a few
// questions later until it is answered right. Every judged answer passes
// Umgebung::antworten, so the history records it like any other.
//
// For every question: frage(), then pruefen(eingabe), then weiter() (weiter(true) turns a
// right answer into Easy). The answer is reported when the learner moves on, as only then
// is it known whether it was marked easy; abbrechen() reports one still waiting.
class Wiederholsitzung
{
public:
    enum class Zustand {
        Fragen,    // a question waits for its answer
        Beurteilt, // the answer is judged; weiter moves on
        Fertig,    // every question answered right
        Abgebrochen,
    };

    // Questions answered wrong come back after this many others (or at the end, when fewer
    // are left).
    static constexpr int Wiederkehrabstand = 3;

    Wiederholsitzung(Umgebung &umgebung, const QString &sprache, const QList<Wiederholfrage> &fragen);
    // Reports an answer still waiting.
    ~Wiederholsitzung();

    Wiederholsitzung(const Wiederholsitzung &) = delete;
    Wiederholsitzung &operator=(const Wiederholsitzung &) = delete;

    Zustand zustand() const { return m_zustand; }
    const QString &sprache() const { return m_sprache; }

    // The question being asked (also while it is judged); null when there is none.
    const Wiederholfrage *aktuelle() const;
    // The side shown, and the side to type as the lesson holds it.
    QString frage() const;
    QString antwort() const;

    // The first letter of the answer, for the answer box; a right answer then counts as Hard.
    QString hinweisGeben();
    bool hinweisGegeben() const { return m_hinweis; }

    // Judges the answer to the current question. Only while asking.
    bool pruefen(const QString &eingabe);
    // The judgement of the current question, once judged.
    bool richtigBeantwortet() const { return m_richtig; }
    // Reports the judged answer (as easy when leicht and it was right) and moves on.
    void weiter(bool leicht = false);
    void abbrechen();

    // Due and new questions not yet answered right, and questions answered right.
    int faellig() const { return m_faellig; }
    int neu() const { return m_neu; }
    int erledigt() const { return m_erledigt; }
    // Answers judged right and wrong, repeats included.
    int richtig() const { return m_richtigGesamt; }
    int falsch() const { return m_falschGesamt; }
    int gesamt() const { return static_cast<int>(m_fragen.size()); }

private:
    void melden(bool leicht);

    Umgebung &m_umgebung;
    QString m_sprache;
    QList<Wiederholfrage> m_fragen;
    // Indexes into m_fragen still to be answered right, the current one first.
    QList<int> m_reihe;
    Zustand m_zustand = Zustand::Fragen;
    bool m_hinweis = false;
    bool m_richtig = false;
    bool m_gemeldet = true;
    QDateTime m_zeit;
    int m_faellig = 0;
    int m_neu = 0;
    int m_erledigt = 0;
    int m_richtigGesamt = 0;
    int m_falschGesamt = 0;
};
