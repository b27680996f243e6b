#pragma once

#include "exchange/Import.h"
#include "widgets/Dialog.h"

// The end of an import that did not take every lesson whole: the closing message and one
// list of every lesson that was refused, with its reason, or shortened, with what was left out.
class frmImportbericht : public Dialog
{
    Q_OBJECT

public:
    frmImportbericht(const Import::Ergebnis &ergebnis, QWidget *parent = nullptr);
};
