#pragma once

#include "widgets/Dialog.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;
class Umgebung;

// "Ordner auswählen": the folders of the whole file system, and for the folder being browsed
// the names of its ".exp" files (their first line is not looked at here).
class frmOrdnerWaehlen : public Dialog
{
    Q_OBJECT

public:
    frmOrdnerWaehlen(Umgebung &umgebung, const QString &startordner, QWidget *parent = nullptr);

    // The folder shown as the current one; what OK hands back.
    QString aktuellerOrdner() const;
    // Makes the folder the current one and lists its files.
    void ordnerSetzen(const QString &ordner);

private:
    void DateienAnzeigen(const QString &ordner);
    void LaufwerkWechseln(int index);

    Umgebung &m_umgebung;
    QComboBox *m_drvLaufwerk;
    QTreeView *m_dirOrdner;
    QFileSystemModel *m_modell;
    QListWidget *m_lstDateien;
    QLabel *m_lblAktuellerOrdner;
};

// Shows the folder chooser on the start folder; the folder chosen with OK, or an empty text.
QString OrdnerAuswaehlen(Umgebung &umgebung, const QString &startordner, QWidget *eltern);
