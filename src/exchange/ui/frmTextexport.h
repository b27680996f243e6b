#pragma once

#include "widgets/Dialog.h"

class QComboBox;
class QListWidget;
class Umgebung;

// "Als Textdatei exportieren": the lessons of the selected language (several may be marked,
// the selected lesson is) and the format (Exportformate). One lesson goes to a file the user
// names, several go into a folder he chooses, one file each named after its lesson (or into one
// file he names, in a format that holds several lessons).
class frmTextexport : public Dialog
{
    Q_OBJECT

public:
    explicit frmTextexport(Umgebung &umgebung, QWidget *parent = nullptr);

    static QString titel() { return QStringLiteral("Als Textdatei exportieren"); }

private:
    void exportieren();

    Umgebung &m_umgebung;
    QString m_sprache;
    QListWidget *m_lstLektionen;
    QComboBox *m_cboFormat;
};
