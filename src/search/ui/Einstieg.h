#pragma once

#include <functional>

class QWidget;
class Umgebung;
struct Vokabelstelle;

// The windows of the search subsystem that the shell opens.

// Shows a hit's entry where it can be changed, over the given window.
using Vokabelzeiger = std::function<void(const Vokabelstelle &stelle, QWidget *eltern)>;

// The search dialog; when a search finds hits, the results dialog follows, where a double
// click on a hit hands its entry to zeigen.
void SucheOeffnen(Umgebung &umgebung, QWidget *eltern, const Vokabelzeiger &zeigen = {});
