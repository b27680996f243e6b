#pragma once

#include <QDateTime>

// The current date and time.
class Uhr
{
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;
};

// Uniform random numbers in [0, 1), re-seeded from the clock on request.
class Zufall
{
public:
    virtual ~Zufall() = default;
    virtual void neuSaeen() = 0;
    virtual float naechste() = 0;
};
