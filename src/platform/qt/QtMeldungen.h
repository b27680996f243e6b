#pragma once

#include "platform/Meldungen.h"

// Message boxes in German whatever the system's language, over the active window.
class QtMeldungen final : public Meldungen
{
public:
    void zeigen(const QString &text, const QString &titel, Symbol symbol) override;
    Antwort fragen(const QString &text, const QString &titel, Knoepfe knoepfe, Symbol symbol, Antwort vorgabe) override;
    void signalton() override;
};
