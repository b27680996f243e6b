/*
 * Runs each practice window as a modal dialog on the stack that is destroyed on return; exec
 * blocks until the window closes, or for the pairs game returns when nothing can be dealt.
 */
#include "practice/ui/Einstieg.h"

#include "practice/ui/frmMemory.h"
#include "practice/ui/frmMixer.h"
#include "practice/ui/frmMultipleChoice.h"

void MixerOeffnen(Umgebung &umgebung, QWidget *eltern, const MixerAbfrage &abfrage)
{
    frmMixer dialog(umgebung, abfrage, eltern);
    dialog.exec();
}

void MultipleChoiceOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmMultipleChoice dialog(umgebung, eltern);
    dialog.exec();
}

void VokabelSpielOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmMemory dialog(umgebung, eltern);
    dialog.exec();
}
