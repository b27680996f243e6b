#pragma once

class QWidget;
class Umgebung;

// The windows of the core that the shell opens.

// The user-name dialog, in its start-up form at start-up, else in its normal form.
// True when the user confirmed a name (it is then in the settings' "LastUser").
bool BenutzernamenWaehlen(Umgebung &umgebung, QWidget *eltern, bool startform);

// "Info über Lexibor für Windows".
void InfoOeffnen(Umgebung &umgebung, QWidget *eltern);
