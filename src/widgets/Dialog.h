#pragma once

#include <QDialog>

class QAbstractButton;
class QPushButton;
class Einstellungsspeicher;
class Hilfe;
class QKeyEvent;

// The frame every dialog of the program shares: fixed size (a list window may be made
// resizable), centred over its owner, modal, no close box. Escape presses the dialog's
// cancel button and does nothing in a dialog that has none. F1 presses the dialog's
// "&Hilfe" button (the one hilfeKnopf() made, or a button named "btnHilfe"), so it opens
// the same help topic; in a dialog without one it does nothing.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog(QWidget *parent = nullptr);

    // The button Escape presses.
    void abbrechenKnopfSetzen(QAbstractButton *knopf) { m_abbrechenKnopf = knopf; }

    // Makes a list window of the dialog: it resizes, its lists growing with it, and has a
    // close box (which presses the cancel button, as Escape does).
    void veraenderlichMachen();

    // A "&Hilfe" button that opens the given help topic.
    QPushButton *hilfeKnopf(Hilfe &hilfe, int kontext);

    // Makes a list window resizable from its layout's size upwards, with a size grip, and
    // has its size remembered (Fenstergroesse). Call it in the constructor.
    void groesseVeraenderbar(Einstellungsspeicher &speicher);

    // Closes the dialog with the given result (the buttons use this, not reject()).
    void schliessen(int ergebnis = QDialog::Rejected) { QDialog::done(ergebnis); }

    void setVisible(bool sichtbar) override;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void hilfeDruecken();

    QAbstractButton *m_abbrechenKnopf = nullptr;
    QAbstractButton *m_hilfeKnopf = nullptr;
    Einstellungsspeicher *m_groessenspeicher = nullptr;
    bool m_groesseEingerichtet = false;
    bool m_veraenderlich = false;
};
