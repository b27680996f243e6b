#pragma once

#include "widgets/Dialog.h"

// The welcome of the very first start, offering the import of the supplied lessons.
class frmWelcome : public Dialog
{
    Q_OBJECT

public:
    explicit frmWelcome(QWidget *parent = nullptr);

    // The user chose "Import-Assistenten starten".
    bool importGewaehlt() const { return m_import; }

private:
    bool m_import = false;
};
