// A subsystem's window reaching the shell, with spaces after the '#'.
#include "shell/frmHaupt.h"

void HauptfensterZeigen(frmHaupt &haupt)
{
    haupt.show();
}
