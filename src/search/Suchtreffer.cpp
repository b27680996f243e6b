/*
 * Keeps hits as slices of one shared byte pool: anhaengen copies a side's bytes to the end of
 * m_text and records start, length and lesson index, uebernehmen appends another list's pool and
 * shifts its starts, and bedeutung decodes a slice by its lesson's UTF-8 flag.
 */
#include "search/Suchtreffer.h"

#include "core/Textdatei.h"
#include "core/Windows1252.h"

QString Suchtreffer::bedeutung(qsizetype i) const
{
    const Treffer &t = m_treffer[static_cast<std::size_t>(i)];
    const QByteArrayView bytes(m_text.data() + t.anfang, t.laenge);
    return m_lektionen.at(t.lektion).utf8 ? Textdatei::utf8Dekodieren(bytes) : Windows1252::dekodieren(bytes);
}

void Suchtreffer::anhaengen(QByteArrayView bedeutung, qint32 lektion)
{
    const auto anfang = static_cast<qint64>(m_text.size());
    m_text.insert(m_text.end(), bedeutung.begin(), bedeutung.end());
    m_treffer.push_back({anfang, static_cast<qint32>(bedeutung.size()), lektion});
}

void Suchtreffer::uebernehmen(Suchtreffer &andere)
{
    // The other list's starts count from its own pool; with 100 bytes already here, its hit
    // starting at 5 becomes 105.
    const auto versatz = static_cast<qint64>(m_text.size());
    m_text.insert(m_text.end(), andere.m_text.begin(), andere.m_text.end());
    for (Treffer t : andere.m_treffer) {
        t.anfang += versatz;
        m_treffer.push_back(t);
    }
    andere.m_text = {};
    andere.m_treffer = {};
}

void Suchtreffer::leeren()
{
    m_text = {};
    m_treffer = {};
    m_lektionen.clear();
}

std::size_t Suchtreffer::speicherbedarf() const
{
    return m_text.capacity() + m_treffer.capacity() * sizeof(Treffer);
}
