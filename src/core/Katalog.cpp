/*
 * Keeps the language and lesson lists in step with the store's list files. SprachenEinlesen fills
 * the language list, and each change of the language selection, connected in the constructor,
 * reloads the lessons through LektionenEinlesen. Every lesson reload or save ends in
 * StatusAktualisieren, which puts a placeholder into an empty list, rebuilds the status texts and
 * emits statusGeaendert. It then selects the first real item of a list that has no selection.
 * Placeholders are stripped before a list is written.
 */
#include "core/Katalog.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Programm.h"
#include "core/Vokabelspeicher.h"
#include "platform/Meldungen.h"

namespace {

// "n Sprachen vorhanden" / "1 Sprache vorhanden"; the placeholder alone leaves the text.
void zaehlen(Katalogliste &liste, QString &status, const QString &einzahl, const QString &mehrzahl)
{
    // The count is taken before a placeholder is added: 0 gives "0 Sprachen vorhanden" and adds
    // the placeholder, 3 gives "3 Sprachen vorhanden", and one real item gives "1 Sprache
    // vorhanden". The placeholder alone keeps the earlier text, which the zero case already set;
    // only a still empty status gets the zero text.
    const int n = liste.anzahl();
    if (n != 1) {
        status = QString::number(n) + mehrzahl;
        if (n == 0)
            liste.hinzufuegen(liste.platzhalter());
    } else if (!liste.istPlatzhalter(0)) {
        status = QStringLiteral("1") + einzahl;
    } else if (status.isEmpty()) {
        status = QStringLiteral("0") + mehrzahl;
    }
}

} // namespace

Katalog::Katalog(Vokabelspeicher &speicher, Meldungen &meldungen, QObject *parent)
    : QObject(parent)
    , m_speicher(speicher)
    , m_meldungen(meldungen)
    , m_sprachen(sprachenPlatzhalter())
    , m_lektionen(lektionenPlatzhalter())
{
    connect(&m_sprachen, &Katalogliste::auswahlGeaendert, this, &Katalog::SprachauswahlBehandeln);
}

QString Katalog::sprache() const
{
    const int i = m_sprachen.ausgewaehlt();
    return m_sprachen.istPlatzhalter(i) ? QString() : m_sprachen.text(i);
}

QString Katalog::lektion() const
{
    const int i = m_lektionen.ausgewaehlt();
    return m_lektionen.istPlatzhalter(i) ? QString() : m_lektionen.text(i);
}

bool Katalog::SprachenEinlesen()
{
    const QString pfad = m_speicher.vokabelPfad();
    if (!m_speicher.ListenDateiAnlegen(pfad, QStringLiteral("Sprachen.dat")))
        return false;
    const auto namen = m_speicher.listeLesen(m_speicher.sprachenDatei());
    if (!namen)
        return false;
    m_speicher.ResteEntfernen(pfad);
    bool ok = true;
    QStringList sprachen;
    for (const QString &zeile : *namen) {
        // Only languages actually taken count towards the limit; a line whose folder lookup fails
        // is skipped without using a place.
        if (sprachen.size() >= hoechstzahlSprachen)
            break;
        const QString name = zeile.left(hoechstlaengeGelesenerSprachname);
        const auto ordner = m_speicher.sprachOrdner(name);
        if (!ordner)
            continue;
        sprachen.append(name);
        // The call stands left of ok, so every taken language gets its lesson list even after an
        // earlier one failed.
        ok = m_speicher.ListenDateiAnlegen(*ordner, QStringLiteral("Lektionen.dat")) && ok;
        m_speicher.ResteEntfernen(*ordner);
    }
    m_sprachen.alleHinzufuegen(sprachen);
    return ok;
}

void Katalog::LektionenEinlesen()
{
    // Cleared first, so when the folder or file is unavailable the list stays empty and
    // StatusAktualisieren puts the placeholder in.
    m_lektionen.leeren();
    const QString name = sprache();
    const auto ordner = m_speicher.sprachOrdner(name);
    if (ordner && m_speicher.ListenDateiAnlegen(*ordner, QStringLiteral("Lektionen.dat"))) {
        const auto datei = m_speicher.lektionenDatei(name);
        QStringList lektionen = datei ? m_speicher.listeLesen(*datei).value_or(QStringList()) : QStringList();
        lektionen.removeIf(
            [](const QString &lektion) { return lektion == lektionenPlatzhalter() || !IstSichererName(lektion); });
        m_lektionen.alleHinzufuegen(lektionen);
    }
    StatusAktualisieren();
}

bool Katalog::SprachenSpeichern()
{
    QStringList namen = m_sprachen.eintraege();
    namen.removeAll(sprachenPlatzhalter());
    if (m_speicher.listeSchreiben(m_speicher.sprachenDatei(), namen))
        return true;
    m_meldungen.zeigen(IoFehlertext(), QStringLiteral("I/O-Fehler 3"), Symbol::Fehler);
    return false;
}

bool Katalog::LektionenSpeichern()
{
    const auto pfad = m_speicher.lektionenDatei(sprache());
    QStringList namen = m_lektionen.eintraege();
    namen.removeAll(lektionenPlatzhalter());
    const bool ok = pfad && m_speicher.listeSchreiben(*pfad, namen);
    StatusAktualisieren();
    return ok;
}

void Katalog::StatusAktualisieren()
{
    zaehlen(m_sprachen, m_statusSprachen, QStringLiteral(" Sprache vorhanden"), QStringLiteral(" Sprachen vorhanden"));
    zaehlen(m_lektionen, m_statusLektionen, QStringLiteral(" Lektion vorhanden"),
            QStringLiteral(" Lektionen vorhanden"));
    emit statusGeaendert();
    AuswahlSicherstellen();
}

void Katalog::AuswahlSicherstellen()
{
    // The placeholder is never selected here. Selecting language 0 emits auswahlGeaendert, which
    // reloads the lessons and comes back here once more, now with a language selected.
    if (m_sprachen.ausgewaehlt() < 0 && m_sprachen.hatEchteEintraege())
        m_sprachen.auswaehlen(0);
    if (m_lektionen.ausgewaehlt() < 0 && m_lektionen.hatEchteEintraege())
        m_lektionen.auswaehlen(0);
}

void Katalog::SprachauswahlBehandeln()
{
    // Item 0 being the placeholder means there is no real language, so only the counts are
    // updated; with no selection, the old lessons are dropped.
    if (m_sprachen.istPlatzhalter(0)) {
        StatusAktualisieren();
    } else if (m_sprachen.ausgewaehlt() >= 0) {
        LektionenEinlesen();
    } else {
        m_lektionen.leeren();
        StatusAktualisieren();
    }
}
