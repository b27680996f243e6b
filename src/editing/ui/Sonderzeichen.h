#pragma once

#include <QString>

class QWidget;
class Umgebung;

// Shows the special-character picker modally; the chosen character, or an empty text
// when it was cancelled. A double click on an answer or search box uses it to append a
// character the keyboard may lack.
QString SonderzeichenWaehlen(Umgebung &umgebung, QWidget *parent);
