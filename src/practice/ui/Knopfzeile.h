#pragma once

class Dialog;
class Hilfe;
class QHBoxLayout;
class QPushButton;
class QString;

// The row of buttons under the practice dialogs: the dialog's own button, "&Abbrechen"
// (which closes the dialog and is the button Escape presses) and "&Hilfe" with the topic.
// Gives the row; the own button is created with its caption and object name.
QHBoxLayout *Knopfzeile(Dialog &dialog, QPushButton *&haupt, const QString &text, const QString &name, Hilfe &hilfe,
                        int thema);
