/*
 * A new name is usable only when it passes the name rule and the store can build a path from it;
 * the rule is checked first.
 */
#include "editing/NeueNamen.h"

#include "core/Namen.h"
#include "core/Vokabelspeicher.h"

bool NeuerSprachnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache)
{
    return IstNeuerSprachname(sprache) && speicher.sprachOrdner(sprache).has_value();
}

bool NeuerLektionsnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion)
{
    return IstNeuerLektionsname(lektion) && speicher.lektionsDatei(sprache, lektion).has_value();
}
