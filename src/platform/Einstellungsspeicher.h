#pragma once

#include <QString>

#include <optional>

// The per-user settings store: text values by section and key.
class Einstellungsspeicher
{
public:
    virtual ~Einstellungsspeicher() = default;

    // The stored text, or nothing when the key does not exist or cannot be read.
    virtual std::optional<QString> lesen(const QString &abschnitt, const QString &schluessel) const = 0;
    // Takes the value; it reaches the disk with the next festschreiben, or when the
    // store goes away.
    virtual void schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert) = 0;
    // Brings every value written so far onto the disk. False when that failed: the old
    // stored settings are then left as they were.
    virtual bool festschreiben() { return true; }
};
