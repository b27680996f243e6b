#pragma once

class QWidget;

// Qt builds a few controls of its own into a window and leaves them without a name for a
// screen reader: the button that a tool bar or menu bar shows when the window is too
// narrow for all of it, and the clear button of a text box. This names those in the
// window, once it is built; they may be hidden now and appear later.
void QtTeileBenennen(QWidget *fenster);
