#pragma once

#include "core/Verteiler.h"
#include "core/Zeilen.h"

#include <QString>

// An entry of a lesson whose text the learner changed, reported once the lesson holding the
// new text has been written: the entry as the file held it before, and as it holds it now.
struct Umbenennung
{
    QString sprache;
    Vokabel alt;
    Vokabel neu;
};

// Whoever keeps something under an entry's text (the review history) listens here.
class Umbenennungsbeobachter
{
public:
    virtual ~Umbenennungsbeobachter() = default;
    virtual void VokabelUmbenannt(const Umbenennung &umbenennung) = 0;
};

using Umbenennungsverteiler = Verteiler<Umbenennungsbeobachter, Umbenennung, &Umbenennungsbeobachter::VokabelUmbenannt>;
