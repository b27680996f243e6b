// Domain code that includes only a domain header, which itself reaches Qt Gui.
#include "core/Zwischen.h"

int Warnrot()
{
    return Warnfarbe().red();
}
