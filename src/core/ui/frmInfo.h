#pragma once

#include "widgets/Dialog.h"

class Umgebung;

// About the program: version, maker and where to find support.
class frmInfo : public Dialog
{
    Q_OBJECT

public:
    explicit frmInfo(Umgebung &umgebung, QWidget *parent = nullptr);

    // "Version 1.51 für Windows 95 / 98" from the full version text "1.51.20010605".
    static QString versionszeile();
};
