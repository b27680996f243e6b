/*
 * A clock and a random source backed by Qt. The clock gives the current local time. The random
 * source draws floats from a QRandomGenerator that is seeded from the milliseconds since the
 * epoch, both at construction and on each neuSaeen.
 */
#pragma once

#include "platform/Uhr.h"

#include <QRandomGenerator>

class QtUhr final : public Uhr
{
public:
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
};

class QtZufall final : public Zufall
{
public:
    // The cast keeps only the low 32 bits of the millisecond count.
    void neuSaeen() override { m_generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())); }
    float naechste() override
    {
        // generateDouble() may round up to 1.0 as a float; stay in [0, 1).
        const float r = static_cast<float>(m_generator.generateDouble());
        return r < 1.0f ? r : 0.0f;
    }

private:
    QRandomGenerator m_generator{static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())};
};
