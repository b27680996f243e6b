#pragma once

#include <QStringList>

class QWidget;
class Umgebung;

// The windows of the testing subsystem that the shell opens.

// A typed test of the lesson selected in the catalogue.
void AbfrageOeffnen(Umgebung &umgebung, QWidget *eltern);

// A mixer test of entries collected elsewhere, already in the test direction.
void MixerAbfrageOeffnen(Umgebung &umgebung, QWidget *eltern, const QStringList &fragen, const QStringList &antworten);

// The options dialog.
void OptionenOeffnen(Umgebung &umgebung, QWidget *eltern);

// The test log viewer.
void ProtokollOeffnen(Umgebung &umgebung, QWidget *eltern);
