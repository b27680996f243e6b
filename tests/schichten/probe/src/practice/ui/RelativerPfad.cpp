// A subsystem's window reaching another subsystem's window by a relative path.
#include "../../testing/ui/frmAbfrage.h"

void MixerStartetAbfrage(QWidget *eltern)
{
    frmAbfrage(eltern).exec();
}
