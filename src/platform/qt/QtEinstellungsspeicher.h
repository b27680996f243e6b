#pragma once

#include "platform/Einstellungsspeicher.h"

#include <QSettings>

// The per-user settings of "Lexibor für Windows". On Windows they stay where earlier
// versions kept them in the registry, elsewhere in an INI file in the user's
// configuration folder.
class QtEinstellungsspeicher final : public Einstellungsspeicher
{
public:
    QtEinstellungsspeicher();

    std::optional<QString> lesen(const QString &abschnitt, const QString &schluessel) const override;
    void schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert) override;

private:
    mutable QSettings m_settings;
};
