#include "core/Umgebung.h"

Umgebung::Umgebung(const QString &programmOrdner, const Dienste &alleDienste)
    : dienste(alleDienste)
    , speicher(programmOrdner, alleDienste.meldungen)
    , katalog(speicher, alleDienste.meldungen)
{
}
