#pragma once

#include "core/Bedeutungen.h"
#include "core/Grenzen.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Zufall;
struct Vokabel;

// The rules every way of testing vocabulary shares: the asking order, what counts as a
// right answer, the grade and the duration texts.

// The prime whose residues the random order walks; it serves up to this many entries, so
// every lesson and every mixer test the program makes.
inline constexpr int reihenfolgeprimzahl = 1009;
static_assert(reihenfolgeprimzahl > hoechstzahlVokabeln && reihenfolgeprimzahl > hoechstzahlMixerVokabeln);

// The order in which n entries are asked: every index 0..n-1 once. Re-seeds the random
// generator. In random order ("Muddled" = 1) it walks the residues of 1009 with a random
// step of 200..699 (never n - 1); otherwise it is 0, 1, ..., n-1.
QList<int> ReihenfolgeErstellen(int n, bool durcheinander, Zufall &zufall);

// The walk itself: v runs through the residues with the step, and every v ≤ n is kept
// (as index v - 1) in the order the walk meets it. With n = 10 and step 250 the entries
// 7, 5, 3, 10, 1, 8, 6, 4, 2, 9 are asked.
QList<int> ReihenfolgeWandern(int n, int schritt);

// How the typed text is compared with a meaning.
enum class Schreibung {
    Beachten, // upper and lower case must match
    Egal,     // compared in upper case
};

// True when the typed text, exactly as typed, matches one meaning of the stored side:
// equals it or, with teilweise, occurs in it.
bool BedeutungenVergleichen(const QString &gespeichert, const QString &eingabe, Schreibung schreibung, bool teilweise);

// Whole percent of right answers, rounded down; 0 before the first answer.
int ProzentBerechnen(int richtig, int beantwortet);

// The school grade 1..6 of a percentage; nothing for a percentage outside 0..100.
std::optional<int> NoteBerechnen(int prozent);

// The test's duration: "00:01:35 Stunde(n)".
QString DauerFormatieren(const QDateTime &start, const QDateTime &ende);

// The time per entry, whole seconds rounded down: "9 Sekunde(n)".
QString ZeitJeVokabel(const QDateTime &start, const QDateTime &ende, int anzahl);

// Appends an entry to the test lists in the test direction: German to foreign language
// when abfragerichtung is true, else the other way round.
void VokabelAnhaengen(QStringList &fragen, QStringList &antworten, const Vokabel &vokabel, bool abfragerichtung);

// The lesson line of an entry of the test lists, German side first whatever the direction.
QString LektionszeileAus(const QString &frage, const QString &antwort, bool abfragerichtung);
