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

// The folder for the store ("Vokabeln") and the test log: the program folder when this user
// may write there, or when it holds a store this user may write (a portable copy); otherwise
// benutzerOrdner, the user's own data folder, made when missing. An installed program's
// folder is for reading only: the help file and the sample lessons stay there.
QString datenordnerWaehlen(const QString &programmOrdner, const QString &benutzerOrdner);

// The sample lessons beside the program, where the import wizard starts on a first start.
QString beispielordner(const QString &programmOrdner);

enum class Startergebnis { Bereit, Laufwerkswurzel };

// Everything start-up does before the main window is shown: the drive-root refusal (for
// the folder the store is made in), the language list (creating the store when missing),
// the first selections and the settings, which may select the language and lesson of the
// last run; on a first start the import wizard's folder is the sample lessons. Every step
// runs even when the one before failed; a refusal is reported and ends start-up.
Startergebnis StartAusfuehren(Umgebung &umgebung);

// The caption of the main window for the current user.
QString Hauptfenstertitel(const QString &benutzer);

// Writes the settings back when the main window closes; a failure is reported.
void Herunterfahren(Umgebung &umgebung);
