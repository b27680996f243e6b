/*
 * Keeps the settings in a QSettings store but holds every written value in m_offen until
 * festschreiben, so lesen answers from pending values first and from the store after. The
 * destructor flushes whatever is still pending.
 */
#include "platform/qt/QtEinstellungsspeicher.h"

#include "core/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QtEinstellungsspeicher::QtEinstellungsspeicher()
#ifdef Q_OS_WIN
    : m_settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Lexibor für Windows"),
                 QSettings::NativeFormat)
#else
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexibor"),
                 QStringLiteral("Lexibor für Windows"))
#endif
{
}

QtEinstellungsspeicher::~QtEinstellungsspeicher()
{
    // The result is dropped, so a failure here goes unreported.
    festschreiben();
}

std::optional<QString> QtEinstellungsspeicher::lesen(const QString &abschnitt, const QString &schluessel) const
{
    const QString pfad = abschnitt + QLatin1Char('/') + schluessel;
    // Pending values win, so a read right after schreiben sees the new value before it reaches the
    // disk.
    const auto offen = m_offen.constFind(pfad);
    if (offen != m_offen.cend())
        return *offen;
    // A missing key gives nullopt, unlike a key stored with an empty value.
    if (!m_settings.contains(pfad))
        return std::nullopt;
    return m_settings.value(pfad).toString();
}

void QtEinstellungsspeicher::schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    // A second write to the same key replaces the first pending value.
    m_offen.insert(abschnitt + QLatin1Char('/') + schluessel, wert);
}

bool QtEinstellungsspeicher::festschreiben()
{
    // With nothing pending there is no disk access, and the call succeeds.
    if (m_offen.isEmpty())
        return true;
#ifdef Q_OS_WIN
    for (auto it = m_offen.cbegin(); it != m_offen.cend(); ++it)
        m_settings.setValue(it.key(), it.value());
    m_settings.sync();
    // On failure m_offen is kept, so a later call tries again.
    if (m_settings.status() != QSettings::NoError)
        return false;
#else
    // QSettings may say it wrote a file it could not write whole: it writes the new
    // settings into a temporary folder, they are read back and compared, and only then
    // do the bytes replace the real file, every one of them checked.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return false;
    const QString entwurf = ordner.filePath(QStringLiteral("Einstellungen.ini"));
    QMap<QString, QString> alle;
    for (const QString &schluessel : m_settings.allKeys())
        alle.insert(schluessel, m_settings.value(schluessel).toString());
    // Pending values replace stored ones under the same key: stored "A/x"=1 and pending "A/x"=2
    // give 2.
    alle.insert(m_offen);
    {
        QSettings neu(entwurf, QSettings::IniFormat);
        for (auto it = alle.cbegin(); it != alle.cend(); ++it)
            neu.setValue(it.key(), it.value());
        neu.sync();
        if (neu.status() != QSettings::NoError)
            return false;
    }
    {
        const QSettings probe(entwurf, QSettings::IniFormat);
        // The count catches keys that were lost or added in the draft.
        if (probe.status() != QSettings::NoError || probe.allKeys().size() != alle.size())
            return false;
        for (auto it = alle.cbegin(); it != alle.cend(); ++it) {
            if (probe.value(it.key()).toString() != it.value())
                return false;
        }
    }
    QFile datei(entwurf);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    const QString ziel = m_settings.fileName();
    // mkpath creates the configuration folder on the first save.
    if (datei.error() != QFileDevice::NoError || !QDir().mkpath(QFileInfo(ziel).absolutePath())
        || !Textdatei::bytesSchreiben(ziel, bytes))
        return false;
    // The file changed beneath QSettings: it reads it again.
    m_settings.sync();
#endif
    // Cleared only after success; every failed path above returns with the values still pending.
    m_offen.clear();
    return true;
}
