#include "editing/NeueNamen.h"

#include "core/Namen.h"
#include "core/Vokabelspeicher.h"
#include "core/Windows1252.h"

namespace {

bool bleibtWieGeschrieben(const QString &name)
{
    return !VomDateisystemGekuerzt(name) && Windows1252::darstellbar(name);
}

} // namespace

bool NeuerSprachnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache)
{
    return speicher.sprachOrdner(sprache).has_value() && bleibtWieGeschrieben(sprache);
}

bool NeuerLektionsnameNutzbar(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion)
{
    return speicher.lektionsDatei(sprache, lektion).has_value() && bleibtWieGeschrieben(lektion);
}
