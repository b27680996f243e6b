#pragma once

#include <QString>

// The system's folder browser.
class Ordnerwahl
{
public:
    virtual ~Ordnerwahl() = default;
    // The chosen folder, or an empty text when the user cancelled.
    virtual QString waehlen(const QString &titel, const QString &startordner) = 0;
};
