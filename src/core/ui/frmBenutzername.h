#pragma once

#include "core/Benutzer.h"
#include "widgets/Dialog.h"

class QCheckBox;
class QListView;
class QPushButton;
class Umgebung;

// Picks, adds and removes user names. Start-up shows it in its start-up form, with the
// check box that switches it off for later starts; the menu shows it in its normal form.
class frmBenutzername : public Dialog
{
    Q_OBJECT

public:
    enum class Form { Start, Normal };

    frmBenutzername(Umgebung &umgebung, Form form, QWidget *parent = nullptr);

    Form form() const { return m_form; }

private:
    void neu();
    void entfernen();
    void ok();
    // Closing by either button: the check box decides about the next start.
    void beenden(int ergebnis);
    // The view follows the selection of the list.
    void auswahlZeigen();

    Umgebung &m_umgebung;
    Form m_form;
    Benutzerauswahl m_auswahl;
    QListView *m_lstBenutzer;
    QCheckBox *m_chkImmerAnzeigen;
    bool m_auswahlSetzen = false;
};
