#pragma once

#include <QString>

class Einzelinstanz;
class Meldungen;
class Umgebung;

// Claims the single running instance for this user; when another one runs, says so and
// gives false: the program then ends at once.
bool EinzigeInstanz(Einzelinstanz &instanz, Meldungen &meldungen);

// The program folder must not be the root of a file system (a drive root on Windows).
bool IstLaufwerkswurzel(const QString &programmOrdner);

enum class Startergebnis { Bereit, Laufwerkswurzel };

// Everything start-up does before the main window is shown: the drive-root refusal,
// the language list (creating the store when missing), the first selections and the
// settings, which may select the language and lesson of the last run. Every step runs
// even when the one before failed; a refusal is reported and ends start-up.
Startergebnis StartAusfuehren(Umgebung &umgebung);

// The caption of the main window for the current user.
QString Hauptfenstertitel(const QString &benutzer);

// Writes the settings back when the main window closes; a failure is reported.
void Herunterfahren(Umgebung &umgebung);
