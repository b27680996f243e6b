#pragma once

#include "core/Zeilen.h"

#include <QString>

class Vokabelspeicher;

// New names typed into the languages dialog and the lessons editor become a folder or
// a file of their own: they follow the rule of new names (IstNeuerSprachname,
// IstNeuerLektionsname), the same as names taken from a bundle, and the store must build
// a path from them.
bool NeuerSprachnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache);
bool NeuerLektionsnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion);
