#include "core/Windows1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the unassigned ones map to themselves.
constexpr std::array<char16_t, 32> obereHaelfte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteFuer(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < obereHaelfte.size(); ++i) {
        if (obereHaelfte[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

constexpr std::array<unsigned char, 256> grossTabelleBauen()
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b)
        t[b] = static_cast<unsigned char>(b - 0x20);
    // à..þ to À..Þ, but ÷ (0xF7) has no capital; ß (0xDF) and µ (0xB5) stay.
    for (int b = 0xE0; b <= 0xFE; ++b) {
        if (b != 0xF7)
            t[b] = static_cast<unsigned char>(b - 0x20);
    }
    t[0x9A] = 0x8A; // š Š
    t[0x9C] = 0x8C; // œ Œ
    t[0x9E] = 0x8E; // ž Ž
    t[0xFF] = 0x9F; // ÿ Ÿ
    return t;
}

constexpr std::array<unsigned char, 256> grossBytes = grossTabelleBauen();

} // namespace

namespace Windows1252 {

const std::array<unsigned char, 256> &grossTabelle()
{
    return grossBytes;
}

QChar gross(QChar zeichen)
{
    if (const auto b = byteFuer(zeichen.unicode())) {
        const auto g = grossBytes[static_cast<unsigned char>(*b)];
        return (g >= 0x80 && g < 0xA0) ? QChar(obereHaelfte[g - 0x80]) : QChar(char16_t{g});
    }
    // Outside the code page: a mapping to one UTF-16 unit only, so the length stays.
    const char32_t g = QChar::toUpper(static_cast<char32_t>(zeichen.unicode()));
    return g <= 0xFFFF ? QChar(static_cast<char16_t>(g)) : zeichen;
}

QString gross(QStringView text)
{
    QString ergebnis(text.size(), Qt::Uninitialized);
    QChar *ziel = ergebnis.data();
    for (const QChar c : text) {
        // Most text is ASCII, whose only change is a–z.
        const char16_t u = c.unicode();
        if (u < 0x80)
            *ziel++ = QChar(char16_t(u >= u'a' && u <= u'z' ? u - 32 : u));
        else
            *ziel++ = gross(c);
    }
    return ergebnis;
}

QString dekodieren(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *ziel = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *ziel++ = (b >= 0x80 && b < 0xA0) ? QChar(obereHaelfte[b - 0x80]) : QChar(char16_t{b});
    }
    return text;
}

std::optional<QByteArray> kodieren(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const auto b = byteFuer(c.unicode());
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

bool darstellbar(QChar zeichen)
{
    return byteFuer(zeichen.unicode()).has_value();
}

bool darstellbar(QStringView text)
{
    for (const QChar c : text) {
        if (!darstellbar(c))
            return false;
    }
    return true;
}

} // namespace Windows1252
