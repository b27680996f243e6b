#include "editing/ui/Einstieg.h"

#include "core/Umgebung.h"
#include "editing/ui/frmLektionen.h"
#include "editing/ui/frmSprache.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "editing/ui/frmVokabelnHinzufuegen.h"

void SpracheHinzufuegenOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmSprache dialog(umgebung, eltern);
    dialog.exec();
}

void SpracheAendernOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmSprache dialog(umgebung, eltern);
    dialog.ModusSetzen(frmSprache::aendernModus());
    dialog.SpracheVorgeben(umgebung.katalog.sprache());
    dialog.exec();
}

void LektionenBearbeitenOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmLektionen dialog(umgebung, eltern);
    dialog.exec();
}

void VokabelnEintragenOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmVokabelnHinzufuegen dialog(umgebung, eltern);
    dialog.exec();
}

void VokabelnBearbeitenOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmVokabelnBearbeiten dialog(umgebung, eltern);
    dialog.exec();
}
