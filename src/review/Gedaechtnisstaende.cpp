#include "review/Gedaechtnisstaende.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr quint64 Mischer = 0x9E3779B97F4A7C15ull;

quint64 mischen(quint64 x)
{
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

constexpr std::size_t Anfangsplaetze = 1024;

qint64 tagesschluessel(qint32 lerntag, Seite seite)
{
    return (qint64(lerntag) << 1) | static_cast<int>(seite);
}

} // namespace

Gedaechtnisstaende::Gedaechtnisstaende()
    // A seed of its own per run, so that no file can be made to collide on purpose.
    : m_saat(QRandomGenerator::global()->generate64())
    , m_plaetze(Anfangsplaetze, 0)
{
}

quint64 Gedaechtnisstaende::streuwert(QByteArrayView schluessel) const
{
    const char *p = schluessel.data();
    qsizetype n = schluessel.size();
    quint64 h = m_saat ^ (static_cast<quint64>(n) * Mischer);
    while (n >= 8) {
        quint64 wort = 0;
        std::memcpy(&wort, p, 8);
        h = (h ^ wort) * Mischer;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    quint64 wort = 0;
    std::memcpy(&wort, p, static_cast<std::size_t>(n));
    return mischen(h ^ wort);
}

qint64 Gedaechtnisstaende::finden(QByteArrayView schluessel, quint64 streu) const
{
    const std::size_t maske = m_plaetze.size() - 1;
    const quint64 marke = streu >> 32;
    for (std::size_t i = streu & maske;; i = (i + 1) & maske) {
        const quint64 platz = m_plaetze[i];
        if (platz == 0)
            return -1;
        if ((platz >> 32) != marke)
            continue;
        const Eintrag &e = m_eintraege[(platz & 0xFFFFFFFFu) - 1];
        if (e.laenge == static_cast<quint32>(schluessel.size())
            && std::memcmp(m_texte.data() + e.anfang, schluessel.data(), e.laenge) == 0)
            return static_cast<qint64>((platz & 0xFFFFFFFFu) - 1);
    }
}

quint32 Gedaechtnisstaende::anlegen(QByteArrayView schluessel, quint64 streu)
{
    // Kept at most three quarters full, so that a search ends after a few slots.
    if ((m_eintraege.size() + 1) * 4 > m_plaetze.size() * 3)
        tabelleVergroessern();
    const auto index = static_cast<quint32>(m_eintraege.size());
    Eintrag e;
    e.anfang = static_cast<quint32>(m_texte.size());
    e.laenge = static_cast<quint32>(schluessel.size());
    e.vorhanden = 0;
    m_texte.insert(m_texte.end(), schluessel.begin(), schluessel.end());
    m_eintraege.push_back(e);
    const std::size_t maske = m_plaetze.size() - 1;
    std::size_t i = streu & maske;
    while (m_plaetze[i] != 0)
        i = (i + 1) & maske;
    m_plaetze[i] = ((streu >> 32) << 32) | (index + 1);
    return index;
}

void Gedaechtnisstaende::tabelleVergroessern()
{
    std::vector<quint64> neu(m_plaetze.size() * 2, 0);
    const std::size_t maske = neu.size() - 1;
    for (const Eintrag &e : m_eintraege) {
        const quint64 streu = streuwert(QByteArrayView(m_texte.data() + e.anfang, e.laenge));
        std::size_t i = streu & maske;
        while (neu[i] != 0)
            i = (i + 1) & maske;
        neu[i] = ((streu >> 32) << 32) | (static_cast<quint64>(&e - m_eintraege.data()) + 1);
    }
    m_plaetze = std::move(neu);
}

void Gedaechtnisstaende::beantwortet(Lernzustand &zustand, Seite seite, qint32 lerntag)
{
    if (zustand.antworten == 0) {
        ++m_zustaende;
        ++m_ersteAntworten[tagesschluessel(lerntag, seite)];
    }
    zustand.letzterTag = lerntag;
    if (zustand.antworten < std::numeric_limits<quint32>::max())
        ++zustand.antworten;
}

void Gedaechtnisstaende::antwortEinspielen(QByteArrayView schluessel, Seite seite, Bewertung bewertung, qint32 lerntag)
{
    const quint64 streu = streuwert(schluessel);
    qint64 index = finden(schluessel, streu);
    if (index < 0)
        index = anlegen(schluessel, streu);
    Lernzustand &z = m_eintraege[static_cast<std::size_t>(index)].zustand[static_cast<int>(seite)];
    // A clock set back counts as the same day; the latest line still sets the last day.
    const Gedaechtnis neu = z.beantwortet() ? m_modell.naechstesGedaechtnis(
                                z.gedaechtnis(), std::max<qint64>(0, qint64(lerntag) - z.letzterTag), bewertung)
                                            : m_modell.erstesGedaechtnis(bewertung);
    z.stabilitaet = neu.stabilitaet;
    z.schwierigkeit = neu.schwierigkeit;
    beantwortet(z, seite, lerntag);
}

void Gedaechtnisstaende::umbenennungEinspielen(QByteArrayView alt, QByteArrayView neu)
{
    if (alt == neu)
        return;
    const qint64 quelle = finden(alt, streuwert(alt));
    if (quelle < 0)
        return;
    const quint64 streu = streuwert(neu);
    qint64 ziel = finden(neu, streu);
    if (ziel < 0)
        ziel = anlegen(neu, streu);
    // After anlegen, which may have moved the array.
    const Eintrag &von = m_eintraege[static_cast<std::size_t>(quelle)];
    Eintrag &nach = m_eintraege[static_cast<std::size_t>(ziel)];
    for (int seite = 0; seite < 2; ++seite) {
        const Lernzustand &a = von.zustand[seite];
        Lernzustand &n = nach.zustand[seite];
        if (!a.beantwortet() || (n.beantwortet() && n.letzterTag > a.letzterTag))
            continue;
        if (!n.beantwortet())
            ++m_zustaende;
        n = a;
    }
}

void Gedaechtnisstaende::einspielen(const Lernverlauf::Zeile &zeile)
{
    if (zeile.art == Lernverlauf::Zeile::Art::Antwort)
        antwortEinspielen(zeile.schluessel, zeile.seite, zeile.bewertung, zeile.lerntag);
    else if (zeile.art == Lernverlauf::Zeile::Art::Umbenennung)
        umbenennungEinspielen(zeile.schluessel, zeile.neuerSchluessel);
}

const Lernzustand *Gedaechtnisstaende::zustand(QByteArrayView schluessel, Seite seite) const
{
    const qint64 index = finden(schluessel, streuwert(schluessel));
    if (index < 0)
        return nullptr;
    const Lernzustand &z = m_eintraege[static_cast<std::size_t>(index)].zustand[static_cast<int>(seite)];
    return z.beantwortet() ? &z : nullptr;
}

bool Gedaechtnisstaende::vorhandenMarkieren(QByteArrayView schluessel)
{
    const qint64 index = finden(schluessel, streuwert(schluessel));
    if (index < 0)
        return false;
    m_eintraege[static_cast<std::size_t>(index)].vorhanden = 1;
    return true;
}

void Gedaechtnisstaende::vorhandenZuruecksetzen()
{
    for (Eintrag &e : m_eintraege)
        e.vorhanden = 0;
}

int Gedaechtnisstaende::ersteAntwortenAm(qint32 lerntag, Seite seite) const
{
    return m_ersteAntworten.value(tagesschluessel(lerntag, seite));
}

std::size_t Gedaechtnisstaende::speicherbedarf() const
{
    // A QHash node holds key and value beside the span's bookkeeping: about 32 bytes.
    return sizeof(*this) + m_texte.capacity() + m_eintraege.capacity() * sizeof(Eintrag)
           + m_plaetze.capacity() * sizeof(quint64) + static_cast<std::size_t>(m_ersteAntworten.capacity()) * 32;
}

void Gedaechtnisstaende::verdichten()
{
    m_texte.shrink_to_fit();
    m_eintraege.shrink_to_fit();
}
