/*
 * Entry points that open each editing window as a modal dialog on the stack; every function
 * returns only after its dialog has closed. VokabelZeigen first turns a stored place back into
 * catalogue selections by name. If the lesson cannot be found, it shows a message and opens
 * nothing.
 */
#include "editing/ui/Einstieg.h"

#include "core/Umgebung.h"
#include "core/Vokabelstelle.h"
#include "editing/ui/frmLektionen.h"
#include "editing/ui/frmSprache.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "editing/ui/frmVokabelnHinzufuegen.h"
#include "platform/Meldungen.h"

void SpracheHinzufuegenOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmSprache dialog(umgebung, eltern);
    dialog.exec();
}

void SpracheAendernOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmSprache dialog(umgebung, eltern);
    // The mode is set before the name is preset, so the captions are already those for renaming
    // when SpracheVorgeben's text change updates the OK button and the voice suggestion.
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

void VokabelZeigen(Umgebung &umgebung, QWidget *eltern, const Vokabelstelle &stelle)
{
    // The store may have changed since the search: the place is looked up by its names.
    Katalog &katalog = umgebung.katalog;
    const int sprache = katalog.sprachen().ListenIndex(stelle.sprache);
    // A language that is not found, or is a placeholder, is left unselected. The lesson lookup
    // below then runs against whatever lessons the catalogue holds.
    if (sprache >= 0 && !katalog.sprachen().istPlatzhalter(sprache))
        katalog.sprachen().auswaehlen(sprache);
    // Without a language, the lesson index is forced to -1, so the missing-lesson message is
    // shown.
    const int lektion = sprache >= 0 ? katalog.lektionen().ListenIndex(stelle.lektion) : -1;
    if (lektion < 0 || katalog.lektionen().istPlatzhalter(lektion)) {
        umgebung.dienste.meldungen.zeigen(
            QStringLiteral("Die Lektion '%1' der Sprache '%2' gibt es nicht mehr.").arg(stelle.lektion, stelle.sprache),
            QStringLiteral("Vokabeln bearbeiten"), Symbol::Information);
        return;
    }
    katalog.lektionen().auswaehlen(lektion);
    frmVokabelnBearbeiten dialog(umgebung, eltern);
    // The entry is preselected after the lesson selection, because the editor loads the selected
    // lesson.
    dialog.vorwaehlen(stelle.seite);
    dialog.exec();
}
