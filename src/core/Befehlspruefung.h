#pragma once

#include <QString>

class Katalogliste;
class Umgebung;

// What a command's prerequisite check leads to: open the command's window, stop, or
// open the window the user accepted in an offer instead.
enum class Pruefausgang { Oeffnen, Halt, SpracheHinzufuegen, LektionenBearbeiten, VokabelnEintragen };

// A language, a lesson and (unless the command is "Vokabeln eintragen") an entry must
// exist; what is missing is offered.
Pruefausgang VoraussetzungenPruefen(Umgebung &umgebung, const QString &befehl);

// Languages exist; otherwise "Es existieren noch keine Sprachen." with the command's own
// second line.
bool SprachenVorhanden(Umgebung &umgebung, const QString &zweiteZeile, const QString &titel);

// Renaming and removing a language need one.
bool SpracheZumAendernVorhanden(Umgebung &umgebung, const QString &titel);

// Editing lessons needs a language; otherwise it is offered.
Pruefausgang LektionenPruefen(Umgebung &umgebung);

// Multiple choice needs 5 entries (after VoraussetzungenPruefen).
bool FuenfVokabelnVorhanden(Umgebung &umgebung, const QString &titel);

// The vocabulary game needs 8 entries (after the language check). Without a lesson
// there is nothing to count: the lesson is offered as VoraussetzungenPruefen does.
Pruefausgang AchtVokabelnPruefen(Umgebung &umgebung, const QString &titel);

// Asks, then deletes the selected language's folder and removes it from the list;
// either way the lessons are reloaded for the selection. True when it was removed.
bool SpracheEntfernen(Umgebung &umgebung);

// Type-to-select: selects the first item whose beginning equals the text, ignoring case.
void EintragAnwaehlen(Katalogliste &liste, const QString &text);
