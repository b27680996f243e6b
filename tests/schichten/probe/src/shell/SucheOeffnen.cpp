// The shell includes only an Einstieg.h, but that one reaches the window header.
#include "search/ui/Einstieg.h"

void SucheAusDemMenue(QWidget *eltern)
{
    SucheOeffnen(eltern);
}
