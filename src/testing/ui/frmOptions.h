#pragma once

#include "widgets/Dialog.h"

struct Einstellungen;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class Umgebung;

// "Einstellungen ändern": the test, time-limit, error-box and other settings on four
// pages. The controls are filled from the settings record and written back into it
// only on OK.
class frmOptions : public Dialog
{
    Q_OBJECT

public:
    frmOptions(Umgebung &umgebung, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QWidget *seiteVokabelabfrage();
    QWidget *seiteAbfrageAufZeit();
    QWidget *seiteFehlerkasten();
    QWidget *seiteSonstige();

    // Sets the controls of one page (1 to 4) from a settings record.
    void seiteAnzeigen(const Einstellungen &einstellungen, int seite);
    void uebernehmen(Einstellungen &einstellungen) const;
    void freigeben();
    // A time box was left: its whole-number part goes to the slider when it is in range.
    void zeitfeldVerlassen(int i);
    void standards();
    void ok();

    Umgebung &m_umgebung;
    QTabWidget *m_tabs = nullptr;
    QCheckBox *m_chkSchreibungBeachten = nullptr;
    QCheckBox *m_chkMuddled = nullptr;
    QCheckBox *m_chkBerichtigungsfenster = nullptr;
    QCheckBox *m_chkErgebnisfenster = nullptr;
    QCheckBox *m_chkErsterBuchstabe = nullptr;
    QRadioButton *m_comDeutschSprache = nullptr;
    QRadioButton *m_comSpracheDeutsch = nullptr;
    QCheckBox *m_chkZeitlimit = nullptr;
    QRadioButton *m_optZeitlimit[2] = {};
    QSlider *m_sldZeitlimit[2] = {};
    QLineEdit *m_txtZeitlimit[2] = {};
    QCheckBox *m_chkFehlerkasten = nullptr;
    QCheckBox *m_chkGekonntesEntfernen = nullptr;
    QCheckBox *m_chkDruckerBenutzen = nullptr;
    QCheckBox *m_chkSeitenansicht = nullptr;
    QPushButton *m_btnDruckerEinrichten = nullptr;
    QCheckBox *m_chkSicherheitsabfrage = nullptr;
    QCheckBox *m_chkBenutzername = nullptr;
    // The text of each time box as it stood after it was last left.
    QString m_geprueft[2];
    bool m_pruefeZeitfeld = false;
    bool m_schliesst = false;
};
