#pragma once

#include <QString>

class Umgebung;

// The add or change button of the languages dialog is enabled exactly when the name is
// not the header line of the list files, in any mix of case.
bool SprachnameBestaetigbar(const QString &name);

// What the languages dialog does after its OK.
enum class Sprachausgang {
    Uebernommen, // the language was added or renamed: close
    Abgewiesen,  // nothing changed, and the dialog closes (the limit of languages)
    Offen,       // refused or failed: the dialog stays open for a correction
};

// Adds a language (aendern false) or renames the language selected in the catalogue
// to the name, which is kept exactly as typed, blanks at either end included. Creates
// or renames the folder, updates the language list, rewrites "Sprachen.dat" and
// selects the language. Refusals and failures are shown titled with the dialog's caption.
Sprachausgang SpracheUebernehmen(Umgebung &umgebung, const QString &name, bool aendern, const QString &titel);
