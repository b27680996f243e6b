// The shell reaching a subsystem's window instead of its Einstieg.h.
#include "testing/ui/frmAbfrage.h"

void AbfrageDirekt(QWidget *eltern)
{
    frmAbfrage(eltern).exec();
}
