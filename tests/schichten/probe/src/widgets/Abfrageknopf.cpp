// A shared widget reaching a subsystem's windows.
#include "testing/ui/Einstieg.h"

void AbfrageKnopf(QWidget *eltern)
{
    AbfrageOeffnen(eltern);
}
