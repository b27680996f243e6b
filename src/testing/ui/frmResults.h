#pragma once

#include "widgets/Dialog.h"

#include <QDateTime>

class QCheckBox;
class QLabel;
class Umgebung;
struct Protokolleintrag;

// "Ergebnis der Vokabelabfrage": counts, percentage, grade, the test's duration and the
// time per entry of a completed test. Its check box switches it off for later tests.
//
// The test dialog sets StartTime and EndTime, fills the fields and runs exec(); the
// duration is worked out from the two times when the dialog loads.
class frmResults : public Dialog
{
    Q_OBJECT

public:
    frmResults(Umgebung &umgebung, QWidget *parent = nullptr);

    QDateTime StartTime;
    QDateTime EndTime;

    // Every field but the duration.
    void ErgebnisSetzen(const Protokolleintrag &ergebnis);

    void setVisible(bool sichtbar) override;

private:
    Umgebung &m_umgebung;
    QLabel *m_anzahl;
    QLabel *m_richtig;
    QLabel *m_falsch;
    QLabel *m_prozent;
    QLabel *m_note;
    QLabel *m_zeit;
    QLabel *m_zeitJeVokabel;
    QCheckBox *m_ergebnisAnzeigen;
};
