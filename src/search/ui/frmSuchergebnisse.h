#pragma once

#include "core/Vokabelstelle.h"
#include "search/Suchlauf.h"
#include "widgets/Dialog.h"

class QLabel;
class QStatusBar;
class QTreeView;
class Treffermodell;
class Umgebung;

// "Suchergebnisse": the hits of a search as a report, one row per hit, with the two
// criteria in the status bar. It only shows; a double click on a hit hands its entry to
// vokabelZeigen. It closes after the user confirms that the list will be lost.
class frmSuchergebnisse : public Dialog
{
    Q_OBJECT

public:
    frmSuchergebnisse(Umgebung &umgebung, const Suchtreffer &treffer, const Suchkriterien &kriterien,
                      QWidget *parent = nullptr);

    std::function<void(const Vokabelstelle &)> vokabelZeigen;

private:
    void verlassen();

    Umgebung &m_umgebung;
    Treffermodell *m_modell;
    QTreeView *m_lstVokabeln;
};
