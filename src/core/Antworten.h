#pragma once

#include "core/Verteiler.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One judged answer of a typed test (a lesson, the error box, the mixer, a review): the entry
// as its lesson line holds it, the side the learner typed and how it was judged.
struct GegebeneAntwort
{
    QString sprache;
    // The entry's two sides exactly as its lesson line holds them, further meanings included.
    QString deutsch;
    QString fremd;
    // The learner typed the foreign side (was asked the German one).
    bool fremdGetippt = true;
    bool richtig = false;
    // The answer box started with the first letter of the answer.
    bool hinweis = false;
    // The time limit ran out while this entry was asked and before it was answered; such
    // an answer is wrong. Only that one entry is reported: entries never shown are no
    // answers, and a cancelled test reports nothing.
    bool zeitablauf = false;
    // A right answer the learner marked as easy (only the review offers that).
    bool leicht = false;
    QDateTime zeit;
};

// Whoever needs every answer (the review history) listens here.
class Antwortbeobachter
{
public:
    virtual ~Antwortbeobachter() = default;
    virtual void AntwortGegeben(const GegebeneAntwort &antwort) = 0;
};

// The one point every judged answer passes on its way out of a test session.
using Antwortverteiler = Verteiler<Antwortbeobachter, GegebeneAntwort, &Antwortbeobachter::AntwortGegeben>;
