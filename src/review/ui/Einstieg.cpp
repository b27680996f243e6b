/*
 * Shows the review window modally for one language and returns when it closes.
 */
#include "review/ui/Einstieg.h"

#include "review/ui/frmWiederholen.h"

void WiederholenOeffnen(Umgebung &umgebung, Lernplan &lernplan, const QString &sprache, QWidget *eltern)
{
    frmWiederholen fenster(umgebung, lernplan, sprache, eltern);
    fenster.exec();
}
