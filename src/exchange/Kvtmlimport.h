#pragma once

#include "exchange/Kvtml.h"
#include "exchange/Vokabelimport.h"

class Katalog;
class Umgebung;

// A KVTML document into the store: each of its lessons through the import run of
// Vokabelimport, into one language.
namespace Kvtmlimport {

// The entries of one of the document's lessons as the import run takes them, each with the
// line of the document it stands on.
QList<Vokabelimport::Quellvokabel> quellvokabeln(const Kvtml::Lektion &lektion);

// The language the lessons go to: the one selected in the main window, else the document's
// foreign language when its name makes a language of the store; empty when neither.
QString zielsprache(const Katalog &katalog, const Kvtml::Dokument &dokument);

// The question before the import: what the document holds, what is left out or cannot
// become an entry (at most a few lines of it), and where it goes.
QString frage(const Kvtml::Dokument &dokument, const QString &sprache);

// The name a lesson of the document gets in the store: its own when that makes a lesson name,
// else "Lektion <nummer>" after its place in the document (1 for the first).
QString lektionsname(const QString &name, int nummer);

// Every lesson of the document into the language, behind the entries a lesson of the same
// name already holds, going on in "<Lektion> 2" … past hoechstzahlVokabeln; the runs'
// results together. Stops where a run could not make its language or lesson.
Vokabelimport::Ergebnis ausfuehren(Umgebung &umgebung, const Kvtml::Dokument &dokument, const QString &sprache,
                                   const QString &titel);

} // namespace Kvtmlimport
