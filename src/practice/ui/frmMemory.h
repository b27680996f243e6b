#pragma once

#include "practice/Memory.h"
#include "widgets/Dialog.h"

#include <array>

class QLabel;
class QPushButton;
class QStackedLayout;
class QTimer;
class Umgebung;

// "Vokabel-Spiel": the pairs game on the selected lesson against a partner or the
// computer. A turn's two cards stay face up until Timer (1.5 s) runs out; then the turn
// is judged. Games follow each other; the totals of won games last while the window is
// open.
//
// exec() shows nothing when the lesson cannot be dealt.
class frmMemory : public Dialog
{
    Q_OBJECT

public:
    frmMemory(Umgebung &umgebung, QWidget *parent = nullptr);

    int exec() override;

    const Memoryspiel &spiel() const { return m_spiel; }

public slots:
    // A click on the face-down card at position 0..15.
    void KarteKlicken(int position);
    // The end of the pause: the turn is judged, the computer moves or the game ends.
    void TimerAbgelaufen();

private:
    bool austeilen();
    void zeigen();
    void einstellungen();

    Umgebung &m_umgebung;
    Memoryspiel m_spiel;
    std::array<QStackedLayout *, Memoryspiel::kartenzahl> m_plaetze{};
    std::array<QPushButton *, Memoryspiel::kartenzahl> m_karten{};
    std::array<QLabel *, Memoryspiel::kartenzahl> m_aufschriften{};
    QLabel *m_lblAnDerReihe;
    QLabel *m_lblSpieler1;
    QLabel *m_lblSpieler2;
    QLabel *m_lblPunkte1;
    QLabel *m_lblPunkte2;
    QLabel *m_lblGesamt1;
    QLabel *m_lblGesamt2;
    QTimer *m_timer;
};
