/*
 * laden reads a lesson's entries into memory, and PaarUebernehmen appends checked pairs, writing
 * the file whenever the count reaches a multiple of sicherungsabstand. alleSchreiben and verwerfen
 * write all entries or only the loaded count through VokabelnSchreiben.
 */
#include "editing/Vokabeleingabe.h"

#include "core/Grenzen.h"
#include "core/Vokabelspeicher.h"
#include "editing/Lektionsinhalt.h"

Seitenpruefung SeitenPruefen(const QString &deutsch, const QString &sprache)
{
    // The German side is checked first, so when both sides are blank the result is DeutschLeer.
    if (IstLeer(deutsch))
        return Seitenpruefung::DeutschLeer;
    if (IstLeer(sprache))
        return Seitenpruefung::SpracheLeer;
    return Seitenpruefung::Vollstaendig;
}

Vokabeleingabe::Vokabeleingabe(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion)
    : m_speicher(speicher)
    , m_sprache(sprache)
    , m_lektion(lektion)
{
}

bool Vokabeleingabe::laden()
{
    Lektionsinhalt inhalt = LektionEinlesen(m_speicher, m_sprache, m_lektion);
    m_vokabeln = std::move(inhalt.vokabeln);
    // Counts only the entries read, even when reading stopped early.
    m_anzahlGeladen = anzahl();
    return inhalt.vollstaendig;
}

Vokabeleingabe::Uebernahme Vokabeleingabe::PaarUebernehmen(const QString &deutsch, const QString &sprache)
{
    switch (SeitenPruefen(deutsch, sprache)) {
    case Seitenpruefung::DeutschLeer:
        return Uebernahme::DeutschLeer;
    case Seitenpruefung::SpracheLeer:
        return Uebernahme::SpracheLeer;
    case Seitenpruefung::Vollstaendig:
        break;
    }
    if (anzahl() >= hoechstzahlVokabeln)
        return Uebernahme::LektionVoll;
    m_vokabeln.append({OhneRandblanks(deutsch), OhneRandblanks(sprache)});
    // The count includes the loaded entries: with 28 loaded, the 29th pair is only kept in memory
    // (29 % 15 = 1), while the 30th writes all 30 entries.
    if (anzahl() % sicherungsabstand != 0)
        return Uebernahme::Uebernommen;
    return alleSchreiben() ? Uebernahme::Gesichert : Uebernahme::SicherungFehlgeschlagen;
}

bool Vokabeleingabe::alleSchreiben() const
{
    return VokabelnSchreiben(anzahl());
}

bool Vokabeleingabe::verwerfen() const
{
    return VokabelnSchreiben(m_anzahlGeladen);
}

bool Vokabeleingabe::VokabelnSchreiben(int bis) const
{
    QList<Vokabel> zeilen;
    zeilen.reserve(bis);
    // bis is capped at the entry count, and entries with a blank German side are left out of the
    // file.
    for (int i = 0; i < bis && i < anzahl(); ++i) {
        if (!IstLeer(m_vokabeln.at(i).deutsch))
            zeilen.append(m_vokabeln.at(i));
    }
    return m_speicher.lektionSchreiben(m_sprache, m_lektion, zeilen);
}
