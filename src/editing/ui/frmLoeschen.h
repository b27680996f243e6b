#pragma once

#include "widgets/Dialog.h"

class QCheckBox;
class QLabel;
class Umgebung;

// The confirmation before the lessons editor removes lessons (object name "frmLöschen").
// The editor sets the caption and the question. The answer goes to the editor's
// ErgebnisDerAbfrage (1 = remove, 0 = keep); the check box becomes the setting
// "Sicherheitsabfrage" when the dialog closes, so clearing it stops the questions.
class frmLoeschen : public Dialog
{
    Q_OBJECT

public:
    frmLoeschen(Umgebung &umgebung, int &ergebnisDerAbfrage, QWidget *parent = nullptr);

    void FrageSetzen(const QString &titel, const QString &frage);

private:
    void antworten(int ergebnis);

    Umgebung &m_umgebung;
    int &m_ergebnisDerAbfrage;
    QLabel *m_lblInfoText;
    QCheckBox *m_chkSofortLoeschen;
};
