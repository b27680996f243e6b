#pragma once

#include "platform/Ordnerwahl.h"
#include "platform/Shell.h"

// Web pages and mail addresses open in the user's default programs.
class QtShell final : public Shell
{
public:
    void oeffnen(const QString &adresse) override;
};

// The system's folder and file browsers.
class QtOrdnerwahl final : public Ordnerwahl
{
public:
    QString waehlen(const QString &titel, const QString &startordner) override;
    QString dateiOeffnen(const QString &titel, const QString &startordner, const QString &filter) override;
    QString dateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter) override;
};
