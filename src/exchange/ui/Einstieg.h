#pragma once

#include <functional>

class QWidget;
class Umgebung;

// The windows of the exchange subsystem that the shell opens.

// The export wizard for the selected language.
void ExportOeffnen(Umgebung &umgebung, QWidget *eltern);
// The import wizard; spracheHinzufuegen opens the languages dialog adding a language.
void ImportOeffnen(Umgebung &umgebung, QWidget *eltern, const std::function<void(QWidget *eltern)> &spracheHinzufuegen);

// "Aus Textdatei importieren": the file chooser, then the import dialog for the chosen file.
void TextimportOeffnen(Umgebung &umgebung, QWidget *eltern);
// "Als Textdatei exportieren": the lessons of the selected language as text files.
void TextexportOeffnen(Umgebung &umgebung, QWidget *eltern);
// "Aus KVTML-Datei importieren": the file chooser, a question naming what the document holds
// and where it goes, then every lesson of the document into that language.
void KvtmlImportOeffnen(Umgebung &umgebung, QWidget *eltern);
