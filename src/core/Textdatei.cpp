#include "core/Textdatei.h"

#include "core/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace Textdatei {

std::optional<QStringList> lesen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return zerlegen(inhalt);
}

QStringList zerlegen(QByteArrayView inhalt)
{
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype ende = inhalt.size();
    while (anfang < ende) {
        qsizetype lf = inhalt.indexOf('\n', anfang);
        const bool letzte = lf < 0;
        if (letzte)
            lf = ende;
        qsizetype zeilenende = lf;
        if (zeilenende > anfang && inhalt.at(zeilenende - 1) == '\r')
            --zeilenende;
        zeilen.append(Windows1252::dekodieren(inhalt.sliced(anfang, zeilenende - anfang)));
        anfang = lf + 1;
    }
    return zeilen;
}

std::optional<QByteArray> kodieren(const QStringList &zeilen)
{
    QByteArray bytes;
    for (const QString &zeile : zeilen) {
        const auto kodiert = Windows1252::kodieren(zeile);
        if (!kodiert)
            return std::nullopt;
        bytes.append(*kodiert);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

bool schreiben(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = kodieren(zeilen);
    if (!bytes)
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(*bytes) != bytes->size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

bool kopieren(const QString &quelle, const QString &ziel)
{
    const QFileInfo zielInfo(ziel);
    if (zielInfo.exists() || zielInfo.isSymLink())
        return false;
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    QSaveFile neu(ziel);
    if (!neu.open(QIODevice::WriteOnly))
        return false;
    if (neu.write(bytes) != bytes.size()) {
        neu.cancelWriting();
        return false;
    }
    return neu.commit();
}

bool anhaengen(const QString &pfad, const QStringList &zeilen)
{
    auto bytes = kodieren(zeilen);
    if (!bytes)
        return false;
    // A last line without its line end (edited by hand) must not run into the first new one.
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.size() > 0 && alt.seek(alt.size() - 1) && alt.read(1) != "\n")
        bytes->prepend("\r\n", 2);
    alt.close();
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool ok = datei.write(*bytes) == bytes->size();
    return datei.flush() && ok;
}

Zeilenblockleser::Zeilenblockleser(qsizetype hoechsteZeilenlaenge, qsizetype blockgroesse)
    : m_hoechsteZeilenlaenge(hoechsteZeilenlaenge)
    , m_blockgroesse(blockgroesse)
{
}

bool Zeilenblockleser::oeffnen(const QString &pfad)
{
    m_datei.close();
    m_datei.setFileName(pfad);
    m_anfang = m_ende = 0;
    m_dateiende = false;
    // A very long line of the last file does not keep its memory for the next one.
    if (m_puffer.size() > 4 * m_blockgroesse)
        m_puffer = QByteArray();
    return m_datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

Zeilenblockleser::Stand Zeilenblockleser::naechster(QByteArrayView &block)
{
    for (;;) {
        if (m_dateiende) {
            m_datei.close();
            if (m_anfang == m_ende)
                return Stand::Ende;
            block = QByteArrayView(m_puffer.constData() + m_anfang, m_ende - m_anfang);
            m_anfang = m_ende;
            return Stand::Block;
        }
        // Move the unfinished line to the front and fill up behind it; a line that fills
        // the whole buffer makes it grow, up to the longest line allowed.
        const qsizetype rest = m_ende - m_anfang;
        if (rest > 0 && m_anfang > 0)
            std::memmove(m_puffer.data(), m_puffer.constData() + m_anfang, static_cast<std::size_t>(rest));
        m_anfang = 0;
        m_ende = rest;
        if (m_puffer.size() - m_ende < m_blockgroesse / 2) {
            if (m_ende >= m_hoechsteZeilenlaenge) {
                m_datei.close();
                return Stand::ZeileZuLang;
            }
            m_puffer.resize(std::max(m_blockgroesse, m_puffer.size() * 2));
        }
        if (!m_datei.isOpen())
            return Stand::Fehler;
        const qint64 gelesen = m_datei.read(m_puffer.data() + m_ende, m_puffer.size() - m_ende);
        if (gelesen < 0) {
            m_datei.close();
            return Stand::Fehler;
        }
        if (gelesen == 0) {
            m_dateiende = true;
            continue;
        }
        const qsizetype alt = m_ende;
        m_ende += gelesen;
        // Only the new bytes can hold the last line end.
        const auto *daten = m_puffer.constData();
        qsizetype lf = m_ende;
        while (lf > alt && daten[lf - 1] != '\n')
            --lf;
        if (lf == alt)
            continue;
        block = QByteArrayView(daten, lf);
        m_anfang = lf;
        return Stand::Block;
    }
}

} // namespace Textdatei
