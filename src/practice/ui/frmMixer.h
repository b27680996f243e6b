#pragma once

#include "practice/Mixer.h"
#include "practice/ui/Einstieg.h"
#include "widgets/Dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;
class QStackedWidget;
class Umgebung;

// "Vokabel-Mixer": the user marks lessons of the selected language and says how many
// entries each one gives; the mixer collects them at random and runs one test of them.
// The dialog closes after the test, or after the message that nothing was found.
class frmMixer : public Dialog
{
    Q_OBJECT

public:
    frmMixer(Umgebung &umgebung, MixerAbfrage abfrage, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void felderZeigen();
    // Runs the leave check of a box; false (after a beep, with the focus back in the box)
    // when its text was refused.
    bool feldVerlassen(QLineEdit *feld);
    void starten();

    Umgebung &m_umgebung;
    MixerAbfrage m_abfrage;
    Mixerfelder m_felder;
    QStackedWidget *m_seiten;
    QListWidget *m_lstLektionen;
    QSlider *m_sldAnzahl;
    QLineEdit *m_txtAnzahl;
    QLineEdit *m_txtGesamt;
    QPushButton *m_btnOK;
    QProgressBar *m_prgFortschritt;
    QLabel *m_lblLektionVon;
    bool m_pruefend = false;
};
