#pragma once

#include <QStringList>

#include <functional>

class QWidget;
class Umgebung;

// The windows of the practice modes that the shell opens.

// Runs a mixer test of the collected entries (the shell hands in the test dialog).
using MixerAbfrage = std::function<void(QWidget *eltern, const QStringList &fragen, const QStringList &antworten)>;

// The vocabulary mixer on the language selected in the catalogue.
void MixerOeffnen(Umgebung &umgebung, QWidget *eltern, const MixerAbfrage &abfrage);

// Multiple choice on the selected lesson.
void MultipleChoiceOeffnen(Umgebung &umgebung, QWidget *eltern);

// The pairs game on the selected lesson.
void VokabelSpielOeffnen(Umgebung &umgebung, QWidget *eltern);
