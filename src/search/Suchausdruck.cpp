#include "search/Suchausdruck.h"

#include "core/Bedeutungen.h"
#include "core/Windows1252.h"

namespace {

constexpr std::array<unsigned char, 256> gleicheTabelleBauen()
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b);
    return t;
}

constexpr std::array<unsigned char, 256> gleicheTabelle = gleicheTabelleBauen();

} // namespace

Suchausdruck::Suchausdruck(const QString &ausdruck, bool schreibungBeachten, bool gesamterAusdruck)
    : m_tabelle(schreibungBeachten ? &gleicheTabelle : &Windows1252::grossTabelle())
    , m_gesamt(gesamterAusdruck)
{
    const auto bytes = Windows1252::kodieren(ausdruck);
    m_moeglich = bytes.has_value();
    if (bytes)
        m_muster = *bytes;
    for (char &c : m_muster)
        c = static_cast<char>((*m_tabelle)[static_cast<unsigned char>(c)]);

    // Horspool's shift for every stored byte: how far the last letter of the pattern
    // may move on when the byte under it, in the case rule, does not end a match.
    const qsizetype m = m_muster.size();
    for (int b = 0; b < 256; ++b) {
        const auto z = static_cast<char>((*m_tabelle)[b]);
        qsizetype sprung = m;
        for (qsizetype j = 0; j + 1 < m; ++j) {
            if (m_muster.at(j) == z)
                sprung = m - 1 - j;
        }
        m_sprung[b] = sprung;
    }
}

bool Suchausdruck::gleich(const unsigned char *text) const
{
    const auto *muster = reinterpret_cast<const unsigned char *>(m_muster.constData());
    for (qsizetype j = 0; j < m_muster.size(); ++j) {
        if ((*m_tabelle)[text[j]] != muster[j])
            return false;
    }
    return true;
}

qsizetype Suchausdruck::finden(QByteArrayView text) const
{
    if (!m_moeglich)
        return -1;
    const qsizetype m = m_muster.size();
    const qsizetype n = text.size();
    if (m == 0)
        return 0;
    const auto *t = reinterpret_cast<const unsigned char *>(text.data());
    const auto &tabelle = *m_tabelle;
    const auto letztes = static_cast<unsigned char>(m_muster.at(m - 1));
    for (qsizetype i = m - 1; i < n; i += m_sprung[t[i]]) {
        if (tabelle[t[i]] == letztes && gleich(t + i - m + 1))
            return i - m + 1;
    }
    return -1;
}

bool Suchausdruck::seiteTrifft(QByteArrayView seite) const
{
    if (!m_moeglich)
        return false;
    const auto *t = reinterpret_cast<const unsigned char *>(seite.data());
    bool trifft = false;
    BedeutungenAbgrenzen(seite.data(), seite.size(), [&](qsizetype anfang, qsizetype laenge) {
        if (trifft)
            return;
        if (m_gesamt)
            trifft = laenge == m_muster.size() && gleich(t + anfang);
        else
            trifft = finden(seite.sliced(anfang, laenge)) >= 0;
    });
    return trifft;
}
