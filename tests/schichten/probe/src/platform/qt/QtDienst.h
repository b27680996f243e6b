/*
 * Declares QtDienst, a concrete Dienst whose only override is melden.
 */
#pragma once

#include "platform/Dienst.h"

class QtDienst : public Dienst
{
public:
    void melden(const QString &text) override;
};
