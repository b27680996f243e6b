/*
 * Each function opens one testing window as a modal dialog on the stack, parented to eltern, and
 * returns once the user has closed it. The mixer variant first hands its entries to the test,
 * before exec runs.
 */
#include "testing/ui/Einstieg.h"

#include "testing/ui/frmAbfrage.h"
#include "testing/ui/frmOptions.h"
#include "testing/ui/frmProtokoll.h"

void AbfrageOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmAbfrage dialog(umgebung, eltern);
    dialog.exec();
}

void MixerAbfrageOeffnen(Umgebung &umgebung, QWidget *eltern, const QStringList &fragen, const QStringList &antworten)
{
    frmAbfrage dialog(umgebung, eltern);
    dialog.MixerVokabelnSetzen(fragen, antworten);
    dialog.exec();
}

void OptionenOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmOptions dialog(umgebung, eltern);
    dialog.exec();
}

void ProtokollOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmProtokoll dialog(umgebung, eltern);
    dialog.exec();
}
