/*
 * Opens the statistics dialog for a language and blocks until the user closes it.
 */
#include "statistics/ui/Einstieg.h"

#include "statistics/ui/frmStatistik.h"

void StatistikOeffnen(Umgebung &umgebung, const QString &sprache, QWidget *eltern)
{
    frmStatistik fenster(umgebung, sprache, eltern);
    fenster.exec();
}
