#pragma once

#include "core/Zeilen.h"

#include <QList>
#include <QString>

class Meldungen;
class Vokabelspeicher;

// What the entry dialog and the vocabulary editor read of a lesson: the entries in file
// order, header lines and blank lines skipped. Reading stops at a line without "@",
// which no entry of the program ever is; vollstaendig then stays false, as it does when
// the file is missing or cannot be read.
struct Lektionsinhalt
{
    QList<Vokabel> vokabeln;
    bool vollstaendig = false;
};

Lektionsinhalt LektionEinlesen(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion);

// A lesson that could not be read or written: "Schwerer I/O-Fehler bei Dateizugriff." under
// the title "Fehler " + the number of the window that reports it.
void LektionsfehlerMelden(Meldungen &meldungen, int nummer);
