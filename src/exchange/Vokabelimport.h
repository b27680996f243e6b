#pragma once

#include "core/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Umgebung;
class Vokabelspeicher;

// Entries from another program's file into one lesson: the check of every row and the run
// that makes the language and the lesson when they are missing and writes the entries. The
// readers of the formats hand in plain entries with their place in the file.
namespace Vokabelimport {

// One entry as a file gave it.
struct Quellvokabel
{
    // The line of the file the entry begins on, counted from 1.
    int nummer = 0;
    Vokabel vokabel;
    // Characters of the whole record in the file.
    qsizetype laenge = 0;

    friend bool operator==(const Quellvokabel &, const Quellvokabel &) = default;
};

// Why a row does not become an entry, in the order the check asks.
enum class Grund {
    // The record holds hoechstlaengeImportzeile characters or more.
    ZeileZuLang,
    // "@" separates the sides of a lesson line.
    Klammeraffe,
    // A control character: a tab, a line break, ...
    Steuerzeichen,
    // Missing, empty or only blanks.
    SeiteLeer,
    // Longer than hoechstlaengeSeite.
    SeiteZuLang,
    // The lesson already holds hoechstzahlVokabeln entries, and the import does not go on
    // in a further lesson.
    Ueberzaehlig,
    // The lesson could not be made or written.
    NichtGespeichert,
};

struct Abweisung
{
    int nummer = 0;
    Grund grund = Grund::SeiteLeer;
    // For a reason of one side: the foreign side (else the German one).
    bool fremd = false;

    friend bool operator==(const Abweisung &, const Abweisung &) = default;
};
// A count as the messages write it: "1.000".
QString anzahlText(qsizetype anzahl);

// "Zeile 12: die fremdsprachige Seite ist leer".
QString abweisungstext(const Abweisung &abweisung);

// The first reason the row cannot be an entry as it stands, German side before foreign
// side; nothing for a usable row. A row is never changed to make it usable.
std::optional<Abweisung> pruefen(const Quellvokabel &zeile);

struct Pruefung
{
    QList<Quellvokabel> brauchbar;
    QList<Abweisung> abgewiesen;
};
Pruefung pruefen(const QList<Quellvokabel> &zeilen);

// The lesson a part of the import goes to: part 1 the lesson itself, then "<Lektion> 2",
// "<Lektion> 3", ...
QString teilname(const QString &lektion, int teil);

// The language's "Lektionen.dat" lists the lesson.
bool lektionVorhanden(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion);

// How many entries the lesson of the language can still take (all of hoechstzahlVokabeln
// when it does not exist).
int platz(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion);

struct Auftrag
{
    QString sprache;
    QString lektion;
    QList<Quellvokabel> zeilen;
    // Entries beyond the lesson's room go on in "<Lektion> 2", "<Lektion> 3", ... (names in
    // use are passed over); else they are listed as Ueberzaehlig.
    bool fortsetzen = false;
    // The caption of the messages the run shows.
    QString titel;
};

struct Ergebnis
{
    // The language or the first lesson could not be made; the message was shown, and
    // nothing was written.
    bool abgebrochen = false;
    // The lessons written, in order.
    QStringList lektionen;
    int importiert = 0;
    // Every row that did not become an entry, in the order of the file.
    QList<Abweisung> abgewiesen;
};

// Checks the rows, then makes the language (as the languages dialog adds one) and each new
// lesson (as the lessons editor adds one, with its checks and messages) when missing, and
// writes at most hoechstzahlVokabeln entries to each lesson, behind those it holds. Nothing
// is made when no row is usable. The catalogue selects the language and the first lesson.
Ergebnis ausfuehren(Umgebung &umgebung, const Auftrag &auftrag);

// The message after the run.
QString schlussmeldung(const Ergebnis &ergebnis);

} // namespace Vokabelimport
