/*
 * Declares frmHaupt, a QMainWindow subclass taking an optional parent widget.
 */
#pragma once

#include <QtWidgets/QMainWindow>

class frmHaupt : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmHaupt(QWidget *eltern = nullptr);
};
