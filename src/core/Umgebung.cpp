#include "core/Umgebung.h"

Umgebung::Umgebung(const QString &programmOrdner, const Dienste &dienste)
    : Umgebung(programmOrdner, programmOrdner, dienste)
{
}

Umgebung::Umgebung(const QString &programmOrdner, const QString &datenOrdner, const Dienste &dienste)
    : programmOrdner(programmOrdner)
    , dienste(dienste)
    , speicher(datenOrdner, dienste.meldungen)
    , katalog(speicher, dienste.meldungen)
{
}
