#pragma once

class QWidget;
class Umgebung;

// The windows of the search subsystem that the shell opens.

// The search dialog; when a search finds hits, the results dialog follows.
void SucheOeffnen(Umgebung &umgebung, QWidget *eltern);
