/*
 * Reads a lesson's lines through the store into Vokabel entries, and shows the I/O error message
 * that the lesson windows share.
 */
#include "editing/Lektionsinhalt.h"

#include "core/Programm.h"
#include "core/Vokabelspeicher.h"
#include "platform/Meldungen.h"

Lektionsinhalt LektionEinlesen(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion)
{
    Lektionsinhalt inhalt;
    const auto pfad = speicher.lektionsDatei(sprache, lektion);
    const auto zeilen = pfad ? speicher.lektionszeilenLesen(*pfad) : std::nullopt;
    // A missing path or an unreadable file returns no entries, with vollstaendig still false.
    if (!zeilen)
        return inhalt;
    for (const QString &zeile : *zeilen) {
        // The entries before the stopping line are kept; only vollstaendig stays false.
        if (!zeile.contains(QLatin1Char('@')))
            return inhalt;
        inhalt.vokabeln.append(VokabelAusZeile(zeile));
    }
    inhalt.vollstaendig = true;
    return inhalt;
}

void LektionsfehlerMelden(Meldungen &meldungen, int nummer)
{
    meldungen.zeigen(IoFehlertext(), QStringLiteral("Fehler %1").arg(nummer), Symbol::Fehler);
}
