// Domain code reaching a window header in angle brackets.
#include <testing/ui/frmResults.h>

frmResults *KeinErgebnis()
{
    return nullptr;
}
