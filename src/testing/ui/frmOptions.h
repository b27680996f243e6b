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

// "Einstellungen ändern": the test, time-limit, error-box, other and review settings on
// five pages. The controls are filled from the settings record and written back into it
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
    QWidget *seiteLernplan();

    // Sets the controls of one page (1 to 5) from a settings record.
    void seiteAnzeigen(const Einstellungen &einstellungen, int seite);
    void uebernehmen(Einstellungen &einstellungen) const;
    void freigeben();
    // A number box was left: its whole-number part is taken when it is in range, else
    // refused with a message and the focus goes back to the box.
    void zahlfeldVerlassen(int i);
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
    QCheckBox *m_chkFrageVorlesen = nullptr;
    QSlider *m_sldSprechtempo = nullptr;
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

    // A box that takes a whole number in a range; the time boxes keep theirs in their
    // slider, the others here.
    struct Zahlfeld
    {
        QLineEdit *feld = nullptr;
        int mindestens = 1;
        int hoechstens = 1;
        QSlider *schieber = nullptr;
        int wert = 0;
        // The text as it stood after the box was last left.
        QString geprueft;

        int lesen() const;
        void setzen(int zahl);
    };
    // The two time boxes, then "Behaltensquote", "Neue Vokabeln pro Tag" and "Längster
    // Abstand in Tagen".
    static constexpr int zahlfelder = 5;
    Zahlfeld m_zahlfelder[zahlfelder];
    bool m_pruefeZahlfeld = false;
    bool m_schliesst = false;
};
