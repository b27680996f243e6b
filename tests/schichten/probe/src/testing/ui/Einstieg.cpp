/*
 * Opens a frmAbfrage under eltern and blocks in exec until it closes.
 */
#include "testing/ui/Einstieg.h"

#include "testing/ui/frmAbfrage.h"

void AbfrageOeffnen(QWidget *eltern)
{
    frmAbfrage abfrage(eltern);
    abfrage.exec();
}
