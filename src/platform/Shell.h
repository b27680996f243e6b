#pragma once

#include <QString>

// Hands a web address or a mailto: address to the system.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual void oeffnen(const QString &adresse) = 0;
};
