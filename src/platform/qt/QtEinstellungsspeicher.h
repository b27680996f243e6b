#pragma once

#include "platform/Einstellungsspeicher.h"

#include <QMap>
#include <QSettings>

// The per-user settings of "Lexibor für Windows". On Windows they stay where earlier
// versions kept them in the registry, elsewhere in an INI file in the user's
// configuration folder.
//
// Written values wait in memory until festschreiben (or the end of the store). The INI
// file is never written in place: the new settings are put together and checked in a
// temporary file and then replace the file as a whole through Textdatei, so a write that
// fails half way reports the failure and leaves the old settings.
class QtEinstellungsspeicher final : public Einstellungsspeicher
{
public:
    QtEinstellungsspeicher();
    ~QtEinstellungsspeicher() override;

    std::optional<QString> lesen(const QString &abschnitt, const QString &schluessel) const override;
    void schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert) override;
    bool festschreiben() override;

    // Where the settings are kept (the INI file, or the registry key on Windows).
    QString ort() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
    // "Abschnitt/Schlüssel" → value, not yet on the disk
    QMap<QString, QString> m_offen;
};
