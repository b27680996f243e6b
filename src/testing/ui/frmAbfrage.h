#pragma once

#include "testing/Abfragesitzung.h"
#include "testing/Mitschrift.h"
#include "widgets/Dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class Umgebung;

// "Vokabeln abfragen": one typed test. The user sees one side of an entry, types the
// other and presses "&Überprüfen"; the dialog counts, shows the running grade, runs the
// time limit and the printed transcript, shows the correction dialog after a wrong
// answer, and at the end hands over to the error box, the log and the result dialog.
//
// Normal test (main window): frmAbfrage dialog(umgebung, this); dialog.exec();
// it tests the lesson selected in umgebung.katalog.
// Mixer test: dialog.MixerVokabelnSetzen(fragen, antworten); dialog.exec();
class frmAbfrage : public Dialog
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
    void korrekturZeigen(const QString &eingabe, const QString &frage, const QString &gespeichert);
    void abbrechenFragen();
    void sonderzeichenEinfuegen();
    void abschliessen();
    void zeitablaufBeenden();
    void fehlerkastenAktualisieren();
    void schliessenUndDrucken(int ergebnis);
    void verschachtelteSchliessen();
    bool zeitAbgelaufen() const;

    Umgebung &m_umgebung;
    Abfragesitzung m_sitzung;
    Mitschrift m_mitschrift;
    bool m_drucken = false;
    bool m_beendet = false;
    // How many dialogs the test has opened above itself right now.
    int m_verschachtelt = 0;
    bool m_ergebnisZeigen = false;
    Protokolleintrag m_ergebnis;

    QLabel *m_lblDeutsch;
    QPlainTextEdit *m_txtDeutsch;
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
