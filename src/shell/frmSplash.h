#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class Umgebung;
class frmHaupt;

// The start-up picture. Start() loads everything; 1500 ms after it the main window
// takes over, with the welcome on the very first start and the user-name choice.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    frmSplash(Umgebung &umgebung, frmHaupt &haupt);

    // False when the program must end at once (started from a drive root).
    bool Start();

    QTimer *timer() const { return m_timer1; }

private:
    void timer1Abgelaufen();

    Umgebung &m_umgebung;
    frmHaupt &m_haupt;
    QLabel *m_hintergrund;
    QLabel *m_lblVersion;
    QTimer *m_timer1;
};
