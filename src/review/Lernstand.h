#pragma once

#include "core/Zeilen.h"
#include "review/Gedaechtnismodell.h"
#include "review/Gedaechtnisstaende.h"
#include "review/Lernverlauf.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <memory>

// The review's settings. The options page stores them under these keys:
//   "Behaltensquote"             the desired retention in percent, 70–97
//   "Neue Vokabeln pro Tag"      new entries a learning day brings at most
//   "Längster Abstand in Tagen"  the longest interval
struct Lernplaneinstellungen
{
    static constexpr int KleinsteBehaltensquote = 70;
    static constexpr int GroessteBehaltensquote = 97;

    int behaltensquote = 90;
    int neueProTag = 20;
    int laengsterAbstand = Gedaechtnismodell::StandardLaengsterAbstand;
    // The side the learner types for a new entry; the test's direction ("Abfragerichtung":
    // German to foreign means the foreign side is typed).
    Seite neueSeite = Seite::Fremd;

    // A retention outside its range is taken at the nearest end of it.
    Gedaechtnismodell modell() const
    {
        return Gedaechtnismodell(std::clamp(behaltensquote, KleinsteBehaltensquote, GroessteBehaltensquote) / 100.0,
                                 laengsterAbstand);
    }
};

// One question of a review: an entry and the side the learner types.
struct Wiederholfrage
{
    Vokabel vokabel;
    Seite seite = Seite::Fremd;
    // Never answered in this direction.
    bool neu = false;
    // Of a due question: the chance of recall today, and the learning day it fell due.
    double abruf = 0.0;
    qint32 faelligAm = 0;

    friend bool operator==(const Wiederholfrage &, const Wiederholfrage &) = default;
};

// What a language's review knows: the memory of its entries from the history, which of
// them stand in its lessons, and the first entries of its lessons never answered.
struct Lernstand
{
    QString sprache;
    // The history file; empty when the language's folder may not be used.
    QString pfad;
    Gedaechtnisstaende staende;
    Lernverlauf::Lesebericht bericht;
    // Entries of the lessons never answered in the new-entry side, in lesson order, each
    // once; at most a few more than a day brings.
    QList<Vokabel> neue;
    Seite neueSeite = Seite::Fremd;
    // Entry lines in the lessons, and lessons that could not be read.
    qint64 vokabelnInLektionen = 0;
    int nichtGeleseneLektionen = 0;
    // What the store had to say while reading the lessons (too large, no regular file).
    QStringList meldungen;
};

namespace Lernplanung {

// Reads the language's history into memory states, then its lessons ("Lektionen.dat" and
// every lesson in it) to mark the entries that stand in them and to collect the first new
// ones. Touches no window and shows no message (it runs in a worker thread): what the
// store would report is collected in meldungen. With abbruch set it stops early; the
// result is then incomplete.
std::unique_ptr<Lernstand> laden(const QString &programmOrdner, const QString &sprache,
                                 const Lernplaneinstellungen &einstellungen,
                                 const std::atomic<bool> *abbruch = nullptr);

// Reads what was appended to the history since the stand was read and replays it; the
// entries answered there stand in the lessons (they were just asked). False when the file
// changed otherwise (shorter than before): then the stand must be read anew.
bool nachlesen(Lernstand &stand);

// The day an entry answered so falls due.
inline qint32 faelligAm(const Lernzustand &zustand, const Gedaechtnismodell &modell)
{
    return zustand.letzterTag + modell.abstand(zustand.stabilitaet);
}

// Directions of entries in the lessons that are due on that learning day (their due day is
// that day or earlier). New entries do not count.
int faelligZaehlen(const Lernstand &stand, qint32 lerntag, const Gedaechtnismodell &modell);

// The review for the learning day heute: first every due direction of an entry in the
// lessons, the lowest chance of recall first (the most overdue); then new entries in lesson
// order, as many as "Neue Vokabeln pro Tag" leaves after the directions answered for the
// first time that day.
QList<Wiederholfrage> wiederholliste(const Lernstand &stand, qint32 heute, const Lernplaneinstellungen &einstellungen);

} // namespace Lernplanung
