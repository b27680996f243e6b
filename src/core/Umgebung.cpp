#include "core/Umgebung.h"

Umgebung::Umgebung(const QString &programmOrdner, const Dienste &dienste)
    : dienste(dienste)
    , speicher(programmOrdner, dienste.meldungen)
    , katalog(speicher, dienste.meldungen)
{
}
