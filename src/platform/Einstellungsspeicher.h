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
    // A store that cannot be written loses the value without a word.
    virtual void schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert) = 0;
};
