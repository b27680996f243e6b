#include "platform/qt/QtEinstellungsspeicher.h"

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

std::optional<QString> QtEinstellungsspeicher::lesen(const QString &abschnitt, const QString &schluessel) const
{
    const QString pfad = abschnitt + QLatin1Char('/') + schluessel;
    if (!m_settings.contains(pfad))
        return std::nullopt;
    return m_settings.value(pfad).toString();
}

void QtEinstellungsspeicher::schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    m_settings.setValue(abschnitt + QLatin1Char('/') + schluessel, wert);
}
