/*
 * Matches a search expression against Windows-1252 bytes and against decoded text under one case
 * rule. The constructor fixes the pattern once: it maps it through the case table and builds the
 * Horspool shifts and the two possible byte forms of its first and last letters. finden scans
 * sixteen places at a time where SSE2 is present and leaves the rest to horspool. seiteTrifft and
 * seiteTrifftText split a side into meanings and apply the whole-expression or substring rule to
 * each.
 */
#include "search/Suchausdruck.h"

#include "core/Bedeutungen.h"
#include "core/Windows1252.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define LEXIBOR_SSE2 1
#endif

namespace {

// An identity table, so that with case kept the same table lookup in gleich and horspool compares
// bytes unchanged.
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
    : m_musterText(schreibungBeachten ? ausdruck : Windows1252::gross(ausdruck))
    , m_textsucher(m_musterText)
    , m_schreibungBeachten(schreibungBeachten)
    , m_tabelle(schreibungBeachten ? &gleicheTabelle : &Windows1252::grossTabelle())
    , m_gesamt(gesamterAusdruck)
{
    // When the expression cannot be encoded, m_muster stays empty and m_moeglich is false, so
    // finden and seiteTrifft return before they use the empty pattern.
    const auto bytes = Windows1252::kodieren(ausdruck);
    m_moeglich = bytes.has_value();
    if (bytes)
        m_muster = *bytes;
    for (char &c : m_muster)
        c = static_cast<char>((*m_tabelle)[static_cast<unsigned char>(c)]);

    // Horspool's shift for every stored byte: how far the last letter of the pattern
    // may move on when the byte under it, in the case rule, does not end a match.
    const qsizetype m = m_muster.size();
    // Every byte gets its entry through the table, so a byte and its other case form get the same
    // shift. The last letter is left out of the inner loop, so every shift is at least 1. For
    // "ABA" the shift is 2 for 'A', 1 for 'B' and 3 for any other byte.
    for (int b = 0; b < 256; ++b) {
        const auto z = static_cast<char>((*m_tabelle)[b]);
        qsizetype sprung = m;
        for (qsizetype j = 0; j + 1 < m; ++j) {
            if (m_muster.at(j) == z)
                sprung = m - 1 - j;
        }
        m_sprung[b] = sprung;
    }

    if (m > 0) {
        const auto erste = static_cast<unsigned char>(m_muster.at(0));
        const auto letzte = static_cast<unsigned char>(m_muster.at(m - 1));
        m_erste.fill(erste);
        m_letzte.fill(letzte);
        // With case ignored and the pattern starting with 'A', a byte that the table also maps to
        // 'A', such as the small form, becomes m_erste[1], giving {'A', 'a'}. With case kept, no
        // other byte maps to 'A', so both entries stay 'A'.
        for (int b = 0; b < 256; ++b) {
            if ((*m_tabelle)[b] == erste && b != erste)
                m_erste[1] = static_cast<unsigned char>(b);
            if ((*m_tabelle)[b] == letzte && b != letzte)
                m_letzte[1] = static_cast<unsigned char>(b);
        }
    }
}

// The caller must make sure that m_muster.size() bytes are readable from text. Each text byte goes
// through the case table before it is compared.
bool Suchausdruck::gleich(const unsigned char *text) const
{
    const auto *muster = reinterpret_cast<const unsigned char *>(m_muster.constData());
    for (qsizetype j = 0; j < m_muster.size(); ++j) {
        if ((*m_tabelle)[text[j]] != muster[j])
            return false;
    }
    return true;
}

// i is the place of the window's last byte. The shift is looked up for the raw byte there, and the
// table already covers both case forms. finden calls this only when m > 0.
qsizetype Suchausdruck::horspool(const unsigned char *t, qsizetype n, qsizetype ab) const
{
    const qsizetype m = m_muster.size();
    const auto &tabelle = *m_tabelle;
    const auto letztes = static_cast<unsigned char>(m_muster.at(m - 1));
    for (qsizetype i = ab + m - 1; i < n; i += m_sprung[t[i]]) {
        if (tabelle[t[i]] == letztes && gleich(t + i - m + 1))
            return i - m + 1;
    }
    return -1;
}

qsizetype Suchausdruck::finden(QByteArrayView text) const
{
    if (!m_moeglich)
        return -1;
    const qsizetype m = m_muster.size();
    const qsizetype n = text.size();
    // An empty pattern matches at the start, even of empty text.
    if (m == 0)
        return 0;
    const auto *t = reinterpret_cast<const unsigned char *>(text.data());
    qsizetype i = 0;
#ifdef LEXIBOR_SSE2
    // Sixteen places at a time: a place is worth a closer look only where the first and
    // the last letter of the pattern both stand in either of their forms.
    const auto byte = [](unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); };
    const __m128i erste0 = byte(m_erste[0]);
    const __m128i erste1 = byte(m_erste[1]);
    const __m128i letzte0 = byte(m_letzte[0]);
    const __m128i letzte1 = byte(m_letzte[1]);
    // This bound keeps both 16-byte loads inside the text: the second load starts m - 1 bytes on.
    // With n = 40 and m = 5, the loop covers i = 0 and 16, and horspool takes over from 32.
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i vorn = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i));
        const __m128i hinten = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i + m - 1));
        const __m128i treffer =
            _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(vorn, erste0), _mm_cmpeq_epi8(vorn, erste1)),
                          _mm_or_si128(_mm_cmpeq_epi8(hinten, letzte0), _mm_cmpeq_epi8(hinten, letzte1)));
        auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer));
        // Candidates are checked from the lowest bit up, so the earliest match in the sixteen is
        // returned. maske &= maske - 1 clears the bit just checked.
        while (maske != 0) {
            const int stelle = std::countr_zero(maske);
            if (gleich(t + i + stelle))
                return i + stelle;
            maske &= maske - 1;
        }
    }
#endif
    return horspool(t, n, i);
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
        // A whole-expression match needs equal length first, so gleich reads no further than the
        // meaning.
        if (m_gesamt)
            trifft = laenge == m_muster.size() && gleich(t + anfang);
        else
            trifft = finden(seite.sliced(anfang, laenge)) >= 0;
    });
    return trifft;
}

bool Suchausdruck::seiteTrifftText(QStringView seite) const
{
    // The side is converted once, and the meanings are slices of that converted text.
    const QString text = vergleichstext(seite.toString());
    bool trifft = false;
    BedeutungenAbgrenzen(text.utf16(), text.size(), [&](qsizetype anfang, qsizetype laenge) {
        if (trifft)
            return;
        const QStringView bedeutung = QStringView(text).sliced(anfang, laenge);
        trifft = m_gesamt ? bedeutung == m_musterText : bedeutung.contains(m_musterText);
    });
    return trifft;
}

QString Suchausdruck::vergleichstext(const QString &text) const
{
    return m_schreibungBeachten ? text : Windows1252::gross(text);
}

qsizetype Suchausdruck::findenText(QStringView vergleichstext, qsizetype ab) const
{
    return m_textsucher.indexIn(vergleichstext, ab);
}
