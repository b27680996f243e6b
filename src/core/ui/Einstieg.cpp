/*
 * Opens the user-name dialog and the info dialog modally as local objects; each is destroyed when
 * its function returns.
 */
#include "core/ui/Einstieg.h"

#include "core/ui/frmBenutzername.h"
#include "core/ui/frmInfo.h"

bool BenutzernamenWaehlen(Umgebung &umgebung, QWidget *eltern, bool startform)
{
    frmBenutzername dialog(umgebung, startform ? frmBenutzername::Form::Start : frmBenutzername::Form::Normal, eltern);
    // Abbrechen, or any other rejection, gives false.
    return dialog.exec() == QDialog::Accepted;
}

void InfoOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmInfo dialog(umgebung, eltern);
    dialog.exec();
}
