#pragma once

class QString;
class QWidget;
class Lernplan;
class Umgebung;

// The windows of the review subsystem that the shell opens.

// Today's review of the language.
void WiederholenOeffnen(Umgebung &umgebung, Lernplan &lernplan, const QString &sprache, QWidget *eltern);
