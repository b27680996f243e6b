#pragma once

class QWidget;
class Umgebung;
struct Vokabelstelle;

// The windows of the editing subsystem that the shell opens.

// The languages dialog adding a language.
void SpracheHinzufuegenOeffnen(Umgebung &umgebung, QWidget *eltern);
// The languages dialog renaming the selected language, its name preset and selected.
void SpracheAendernOeffnen(Umgebung &umgebung, QWidget *eltern);
// The lessons editor of the selected language.
void LektionenBearbeitenOeffnen(Umgebung &umgebung, QWidget *eltern);
// The entry dialog for the selected lesson.
void VokabelnEintragenOeffnen(Umgebung &umgebung, QWidget *eltern);
// The vocabulary editor for the selected lesson.
void VokabelnBearbeitenOeffnen(Umgebung &umgebung, QWidget *eltern);
// Selects the entry's language and lesson in the catalogue and opens the vocabulary
// editor with the entry selected; a language or lesson that is gone is reported.
void VokabelZeigen(Umgebung &umgebung, QWidget *eltern, const Vokabelstelle &stelle);
