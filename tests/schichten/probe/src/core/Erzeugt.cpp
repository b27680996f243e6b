// Domain code reaching a generated header that belongs to a subsystem's windows.
#include "testing/ui/Erzeugt.h"

frmErzeugt *KeinFenster()
{
    return nullptr;
}
