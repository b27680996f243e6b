#pragma once

#include "testing/Abfragesitzung.h"
#include "widgets/Dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class Umgebung;
class Vorlesenknopf;

// "Vokabeln abfragen": one typed test. The user sees one side of an entry, types the
// other and presses "&Überprüfen". The test itself is the session (Abfragesitzung):
// the dialog shows its counters, the running grade and the time limit, shows the
// correction dialog when an answer's outcome asks for it, and at the end does what the
// session's end asks of a window (error-box progress, closing, result dialog).
//
// Normal test (main window): frmAbfrage dialog(umgebung, this); dialog.exec();
// it tests the lesson selected in umgebung.katalog.
// Mixer test: dialog.MixerVokabelnSetzen(fragen, antworten); dialog.exec();
class frmAbfrage : public Dialog, private Abschlussansicht
{
    Q_OBJECT

public:
    frmAbfrage(Umgebung &umgebung, QWidget *parent = nullptr);

    // The mixer's entries, already in the test direction; the test then runs with
    // Modus "Mixer".
    void MixerVokabelnSetzen(const QStringList &fragen, const QStringList &antworten);
    QString Modus() const { return m_sitzung.Modus(); }
    const Abfragesitzung &sitzung() const { return m_sitzung; }

    // Opens the test and runs it modally; after a completed test the result dialog
    // follows when "ResultWindow" is 1. A lesson that cannot be read or holds no entry
    // gives a message and no test.
    int exec() override;
    void setVisible(bool sichtbar) override;

public slots:
    // One second of the time limit (the timer "tmeZeitlimit" calls it every 1000 ms).
    void ZeitlimitTakt();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    bool oeffnen();
    void VokabelAnzeigen();
    void zaehlerZeigen();
    void zeitlimitZeigen();
    void ueberpruefen();
    void korrekturZeigen(const Antwortausgang &ausgang);
    void abbrechenFragen();
    void sonderzeichenEinfuegen();
    void beenden();
    void verschachtelteSchliessen();
    bool zeitAbgelaufen() const;
    // The language of the question's side.
    QString fragesprache() const;

    // The window's share of the end.
    void FehlerkastenaktualisierungZeigen(const Fehlerkastenarbeit &arbeit) override;
    void Schliessen(Abfrageausgang ausgang) override;
    void ErgebnisZeigen(const Protokolleintrag &ergebnis) override;

    Umgebung &m_umgebung;
    Abfragesitzung m_sitzung;
    // How many dialogs the test has opened above itself right now.
    int m_verschachtelt = 0;
    // The result dialog shows once the test window has closed.
    std::optional<Protokolleintrag> m_ergebnis;

    QLabel *m_lblDeutsch;
    QPlainTextEdit *m_txtDeutsch;
    Vorlesenknopf *m_btnVorlesen;
    QLabel *m_lblSprache;
    QLineEdit *m_txtSprache;
    QLabel *m_lblVokNr;
    QLabel *m_lblRichtig;
    QLabel *m_lblFalsch;
    QLabel *m_lblNote;
    QLabel *m_lblSchreibung;
    QLabel *m_lblMuddled;
    QProgressBar *m_prgZeitlimit;
    QLabel *m_lblZeitlimit;
    QTimer *m_tmeZeitlimit;
    QPushButton *m_btnUeberpruefen;
    QPushButton *m_btnAbbrechen;
};
