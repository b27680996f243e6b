/*
 * Builds the shared run state; one folder can serve as both program and data folder.
 */
#include "core/Umgebung.h"

Umgebung::Umgebung(const QString &ordner, const Dienste &alleDienste)
    : Umgebung(ordner, ordner, alleDienste)
{
}

// Declaration order builds speicher and einstellungen before katalog and vorleser take them.
Umgebung::Umgebung(const QString &ordner, const QString &datenOrdner, const Dienste &alleDienste)
    : programmOrdner(ordner)
    , dienste(alleDienste)
    , speicher(datenOrdner, alleDienste.meldungen)
    , katalog(speicher, alleDienste.meldungen)
    , vorleser(alleDienste.sprachausgabe, alleDienste.einstellungsspeicher, einstellungen, alleDienste.meldungen)
{
}
