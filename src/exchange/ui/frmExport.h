#pragma once

#include "exchange/ui/Assistent.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

// "Datei exportieren": the lessons of the current language (page 0), the bundle's name and
// target folder (page 1), the run (page 2). The run itself is Export::Ausfuehren.
class frmExport : public Assistent
{
    Q_OBJECT

public:
    explicit frmExport(Umgebung &umgebung, QWidget *parent = nullptr);

private:
    void weiter() override;
    void fertig() override;
    void ordnerWaehlen();

    QListWidget *m_lstLektionen;
    QLabel *m_lblSprache;
    QLineEdit *m_txtExportierenAls;
    QLineEdit *m_txtZielPfad;
    QToolButton *m_btnChooseDir;
};
