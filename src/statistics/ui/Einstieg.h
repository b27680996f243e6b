#pragma once

class QString;
class QWidget;
class Umgebung;

// The windows of the statistics subsystem that the shell opens.

// The statistics of the language (or of every language, switchable in the window).
void StatistikOeffnen(Umgebung &umgebung, const QString &sprache, QWidget *eltern);
