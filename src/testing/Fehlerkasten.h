#pragma once

#include "core/Grenzen.h"
#include "core/Programm.h"

#include <QString>
#include <QStringList>

#include <functional>

class Umgebung;

// The error box: the lesson "Fehlerkasten" of a language, which collects every entry
// answered wrong in a typed test, at most hoechstzahlFehlerkasten.

// Where the update stands, for its progress window.
struct Fehlerkastenstand
{
    QString status;
    int wert = 0;
    int maximum = 0;
};

// Where an update reports how far it got.
using Fehlerkastenfortschritt = std::function<void(const Fehlerkastenstand &)>;
// An update ready to run, told where to report its progress: what the progress window runs.
using Fehlerkastenarbeit = std::function<void(const Fehlerkastenfortschritt &)>;

// The status texts of the update's steps: creating the box, reading it, adding what is
// new, writing it.
QStringList Fehlerkastenschritte();

// Merges the wrong answers of the test just ended (lesson lines, German side first)
// into the error box of the language selected in the catalogue, and lists the error box
// among the lessons when it is not yet. Lines already in the box are not added again;
// new ones go to its end in the order of the test, as long as the box holds fewer than
// hoechstzahlFehlerkasten entries (otherwise a warning, and the box keeps all it had).
//
// With ersetzen (the error box itself was tested and "Gekonnte_entfernen" is 1) the box
// is rewritten with exactly the wrong answers given.
//
// A box that exists but cannot be read is left as it is rather than rewritten with
// fewer entries. Other failing steps are skipped without a message.
void FehlerkastenAktualisieren(Umgebung &umgebung, const QStringList &falscheVokabeln, bool ersetzen,
                               const Fehlerkastenfortschritt &fortschritt);
