#include "core/Textdatei.h"

#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Textdatei {

namespace {

Schreibzielfabrik &fabrik()
{
    static Schreibzielfabrik f;
    return f;
}

// Waits until the bytes written through the descriptor are on the disk.
bool aufPlatte(int handle)
{
    if (handle < 0)
        return false;
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// After a rename the folder entry must reach the disk too, or a power cut may bring
// back the old entry. Where a folder cannot be synced this is left to the system.
void ordnerAufPlatte([[maybe_unused]] const QString &pfad)
{
#ifndef Q_OS_WIN
    const int handle = ::open(QFile::encodeName(QFileInfo(pfad).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#endif
}

// Neither a pipe nor a device: missing, or a regular file (a link counts as its target).
bool darfGeschriebenWerden(const QString &pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() || (!info.exists() && !info.isSymLink());
}

class Ersetzen final : public Schreibziel
{
public:
    explicit Ersetzen(const QString &pfad)
        : m_datei(pfad)
    {
    }
    bool oeffnen() override
    {
        return darfGeschriebenWerden(m_datei.fileName()) && m_datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QIODevice &geraet() override { return m_datei; }
    bool sichern() override { return m_datei.error() == QFileDevice::NoError && aufPlatte(m_datei.handle()); }
    bool abschliessen() override
    {
        if (!m_datei.commit())
            return false;
        ordnerAufPlatte(m_datei.fileName());
        return true;
    }
    void verwerfen() override { m_datei.cancelWriting(); }

private:
    QSaveFile m_datei;
};

class Anhaengen final : public Schreibziel
{
public:
    explicit Anhaengen(const QString &pfad)
        : m_datei(pfad)
    {
    }
    bool oeffnen() override
    {
        const QFileInfo info(m_datei.fileName());
        m_neu = !info.exists();
        if (!darfGeschriebenWerden(m_datei.fileName())
            || !m_datei.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        m_alteGroesse = m_datei.size();
        return true;
    }
    QIODevice &geraet() override { return m_datei; }
    bool sichern() override { return m_datei.error() == QFileDevice::NoError && aufPlatte(m_datei.handle()); }
    bool abschliessen() override
    {
        m_datei.close();
        return m_datei.error() == QFileDevice::NoError;
    }
    void verwerfen() override
    {
        if (m_datei.isOpen())
            m_datei.close();
        if (m_neu)
            QFile::remove(m_datei.fileName());
        else
            QFile::resize(m_datei.fileName(), m_alteGroesse);
    }

private:
    QFile m_datei;
    qint64 m_alteGroesse = 0;
    bool m_neu = false;
};

bool uebertragen(const QString &pfad, Schreibart art, const QByteArray &bytes)
{
    const auto ziel = fabrik() ? fabrik()(pfad, art) : Dateiziel(pfad, art);
    if (!ziel || !ziel->oeffnen())
        return false;
    QIODevice &geraet = ziel->geraet();
    qint64 fertig = 0;
    while (fertig < bytes.size()) {
        const qint64 n = geraet.write(bytes.constData() + fertig, bytes.size() - fertig);
        if (n <= 0) {
            ziel->verwerfen();
            return false;
        }
        fertig += n;
    }
    if (!ziel->sichern() || !ziel->abschliessen()) {
        ziel->verwerfen();
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Schreibziel> Dateiziel(const QString &pfad, Schreibart art)
{
    if (art == Schreibart::Anhaengen)
        return std::make_unique<Anhaengen>(pfad);
    return std::make_unique<Ersetzen>(pfad);
}

void SchreibzielfabrikSetzen(Schreibzielfabrik f)
{
    fabrik() = std::move(f);
}

QStringList zerlegen(QByteArrayView inhalt)
{
    QStringList zeilen;
    zeilenDurchlaufen(inhalt, [&](qsizetype anfang, qsizetype laenge) {
        zeilen.append(Windows1252::dekodieren(inhalt.sliced(anfang, laenge)));
    });
    return zeilen;
}

void zeilenDurchgehen(QByteArrayView inhalt, const std::function<void(const QString &zeile)> &jede)
{
    zeilenDurchlaufen(inhalt, [&](qsizetype anfang, qsizetype laenge) {
        jede(Windows1252::dekodieren(inhalt.sliced(anfang, laenge)));
    });
}

std::optional<QStringList> lesen(const QString &pfad, qint64 grenze, Lesefehler *fehler)
{
    const auto inhalt = bytesLesen(pfad, grenze, fehler);
    if (!inhalt)
        return std::nullopt;
    return zerlegen(*inhalt);
}

std::optional<QByteArray> bytesLesen(const QString &pfad, qint64 grenze, Lesefehler *fehler)
{
    const auto scheitern = [fehler](Lesefehler grund) -> std::optional<QByteArray> {
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    if (fehler)
        *fehler = Lesefehler::Keiner;

    const QFileInfo info(pfad);
    if (!info.exists() || info.isDir())
        return scheitern(Lesefehler::NichtLesbar);
    if (!info.isFile())
        return scheitern(Lesefehler::KeineDatei);
    if (info.size() > grenze)
        return scheitern(Lesefehler::ZuGross);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return scheitern(Lesefehler::NichtLesbar);
    // Room for what the file held when it was looked at and one byte more, which only a
    // file that has grown since fills; such a file is read on in growing steps, and never
    // more than one byte beyond the limit.
    QByteArray inhalt;
    qint64 platz = info.size() + 1;
    for (;;) {
        const qsizetype alt = inhalt.size();
        inhalt.resize(alt + static_cast<qsizetype>(platz));
        const qint64 gelesen = datei.read(inhalt.data() + alt, platz);
        if (gelesen < 0)
            return scheitern(Lesefehler::NichtLesbar);
        inhalt.resize(alt + static_cast<qsizetype>(gelesen));
        if (inhalt.size() > grenze)
            return scheitern(Lesefehler::ZuGross);
        if (gelesen == 0)
            return inhalt;
        platz = std::min<qint64>(std::max<qint64>(inhalt.size(), 64 * 1024), grenze + 1 - inhalt.size());
    }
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

bool bytesSchreiben(const QString &pfad, const QByteArray &bytes)
{
    return uebertragen(pfad, Schreibart::Ersetzen, bytes);
}

bool schreiben(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = kodieren(zeilen);
    return bytes && bytesSchreiben(pfad, *bytes);
}

bool anhaengen(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = kodieren(zeilen);
    return bytes && bytesAnhaengen(pfad, *bytes);
}

bool bytesAnhaengen(const QString &pfad, QByteArray bytes)
{
    if (!darfGeschriebenWerden(pfad))
        return false;
    // A last line without its line end (edited by hand) must not run into the first new
    // one. A final CR already is half a line end, as lesen reads it: only LF is missing.
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.size() > 0 && alt.seek(alt.size() - 1)) {
        const QByteArray letztes = alt.read(1);
        if (letztes == "\r")
            bytes.prepend('\n');
        else if (letztes != "\n")
            bytes.prepend("\r\n", 2);
    }
    alt.close();
    return uebertragen(pfad, Schreibart::Anhaengen, bytes);
}

bool kopieren(const QString &quelle, const QString &ziel)
{
    const QFileInfo zielInfo(ziel);
    if (zielInfo.exists() || zielInfo.isSymLink() || !QFileInfo(quelle).isFile())
        return false;
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    return uebertragen(ziel, Schreibart::Ersetzen, bytes);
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
