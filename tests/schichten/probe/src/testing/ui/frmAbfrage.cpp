/*
 * Constructs the dialog under eltern and creates its Knopf child, owned through Qt parenting.
 */
#include "testing/ui/frmAbfrage.h"

frmAbfrage::frmAbfrage(QWidget *eltern)
    : QDialog(eltern)
    , knopf_(new Knopf(this))
{
}
