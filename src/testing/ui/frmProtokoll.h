#pragma once

#include "widgets/Dialog.h"

class Protokollmodell;
class QLabel;
class QPushButton;
class QTreeView;
class Umgebung;

// The test log viewer: every completed test as one row, sortable by any column. The
// log can be cleared; the file is deleted only when the dialog is left with OK.
class frmProtokoll : public Dialog
{
    Q_OBJECT

public:
    frmProtokoll(Umgebung &umgebung, QWidget *parent = nullptr);

private:
    void anzahlZeigen();
    void loeschen();
    void ok();

    Umgebung &m_umgebung;
    Protokollmodell *m_modell;
    QTreeView *m_liste;
    QLabel *m_lblAnzahl;
    QPushButton *m_btnLoeschen;
};
