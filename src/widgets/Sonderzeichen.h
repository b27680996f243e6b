#pragma once

#include <QString>

class QLineEdit;
class QWidget;
class Umgebung;

// Shows the special-character picker modally; the chosen character, or an empty text
// when it was cancelled. A double click on an answer or search box uses it to append a
// character the keyboard may lack.
QString SonderzeichenWaehlen(Umgebung &umgebung, QWidget *parent);

// What a double click on such a box does: the picker opens, and the chosen character
// is appended at the end of the text, wherever the caret stood; the caret goes after it.
// Cancelling adds nothing.
void SonderzeichenAnhaengen(Umgebung &umgebung, QLineEdit *feld);

// Makes a double click on the box call SonderzeichenAnhaengen.
void SonderzeichenPerDoppelklick(Umgebung &umgebung, QLineEdit *feld);
