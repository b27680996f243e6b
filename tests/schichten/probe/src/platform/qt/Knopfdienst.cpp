// A Qt service reaching up into the shared widgets.
#include "widgets/Knopf.h"

void KnopfMelden(Knopf &knopf)
{
    knopf.click();
}
