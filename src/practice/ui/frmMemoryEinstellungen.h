#pragma once

#include "widgets/Dialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class Umgebung;

// "Spiele-Einstellungen": the opponent of the pairs game and the players' names, stored
// in "Memory-GegenComputer", "Memory-Spieler1" and "Memory-Spieler2" on OK.
class frmMemoryEinstellungen : public Dialog
{
    Q_OBJECT

public:
    frmMemoryEinstellungen(Umgebung &umgebung, QWidget *parent = nullptr);

private:
    void gegnerGewaehlt();
    void uebernehmen();

    Umgebung &m_umgebung;
    QRadioButton *m_optComputer;
    QRadioButton *m_optPartner;
    QLineEdit *m_txtSpieler1;
    QLabel *m_lblSpieler2;
    QLineEdit *m_txtSpieler2;
};
