/*
 * Declares frmAbfrage, a QDialog holding a pointer to its child Knopf.
 */
#pragma once

#include "widgets/Knopf.h"

#include <QtWidgets/QDialog>

class frmAbfrage : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbfrage(QWidget *eltern = nullptr);

private:
    Knopf *knopf_;
};
