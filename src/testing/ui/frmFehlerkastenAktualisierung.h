#pragma once

#include "testing/Fehlerkasten.h"
#include "widgets/Dialog.h"

class QLabel;
class QProgressBar;

// "Der Fehlerkasten wird aktualisiert ...": runs the error-box update the test session
// hands over (see Abfragesitzung::Abschliessen) once it is on screen, shows how far it
// got, and closes itself. Run it with exec().
class frmFehlerkastenAktualisierung : public Dialog
{
    Q_OBJECT

public:
    explicit frmFehlerkastenAktualisierung(Fehlerkastenarbeit arbeit, QWidget *parent = nullptr);

    void FortschrittZeigen(const Fehlerkastenstand &stand);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void aktualisieren();

    Fehlerkastenarbeit m_arbeit;
    bool m_begonnen = false;
    QProgressBar *m_fortschritt;
    QLabel *m_status;
};
