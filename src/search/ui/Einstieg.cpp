/*
 * Shows the search dialog modally and, only when it is accepted, the results dialog with its hits
 * and criteria.
 */
#include "search/ui/Einstieg.h"

#include "search/ui/frmSuchen.h"
#include "search/ui/frmSuchergebnisse.h"

void SucheOeffnen(Umgebung &umgebung, QWidget *eltern, const Vokabelzeiger &zeigen)
{
    frmSuchen suchen(umgebung, eltern);
    if (suchen.exec() != QDialog::Accepted)
        return;
    frmSuchergebnisse ergebnisse(umgebung, suchen.treffer(), suchen.kriterien(), eltern);
    if (zeigen)
        ergebnisse.vokabelZeigen = [&](const Vokabelstelle &stelle) { zeigen(stelle, &ergebnisse); };
    ergebnisse.exec();
}
