/*
 * Declares Knopf, a QPushButton that holds a QtDienst member by value.
 */
#pragma once

#include "platform/qt/QtDienst.h"

#include <QtWidgets/QPushButton>

class Knopf : public QPushButton
{
    Q_OBJECT

public:
    explicit Knopf(QWidget *eltern = nullptr);

private:
    QtDienst dienst_;
};
