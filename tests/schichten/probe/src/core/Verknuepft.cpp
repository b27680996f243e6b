// Domain code reaching a window header through a link that lies outside the source tree.
#include "verknuepft/Ergebnisse.h"

frmResults *KeineErgebnisse()
{
    return nullptr;
}
