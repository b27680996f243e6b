/*
 * Declares an abstract interface whose implementers receive text through melden.
 */
#pragma once

#include <QString>

class Dienst
{
public:
    virtual ~Dienst() = default;
    virtual void melden(const QString &text) = 0;
};
