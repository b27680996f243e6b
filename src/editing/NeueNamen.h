#pragma once

#include "core/Zeilen.h"

#include <QString>

class Vokabelspeicher;

// New names typed into the languages dialog and the lessons editor become a folder or
// a file of their own. Beyond what the input boxes already refuse, a name must be one
// the store builds a path from (no "." or "..", no name the system reserves), one the
// file system keeps as written, and one the code page of the list files can hold.
bool NeuerSprachnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache);
bool NeuerLektionsnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion);
