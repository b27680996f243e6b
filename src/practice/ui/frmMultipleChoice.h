#pragma once

#include "practice/MultipleChoice.h"
#include "widgets/Dialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class Umgebung;
class Vorlesenknopf;

// "Multiple Choice": one side of each entry and three answer sides to choose from, one of
// them right. Counts right and wrong choices and shows the correction dialog after a wrong
// one; writes neither the error box nor the log. With "&Auswahl automatisch überprüfen" a
// click on an option is checked 300 ms later.
//
// exec() shows nothing when the lesson cannot be read or holds too few entries.
class frmMultipleChoice : public Dialog
{
    Q_OBJECT

public:
    frmMultipleChoice(Umgebung &umgebung, QWidget *parent = nullptr);

    int exec() override;

public slots:
    // The check of the chosen option, by "&Überprüfen" or when Timer1 runs out.
    void AuswahlAuswerten();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void auswahlAnzeigen();
    int gewaehlt() const;
    void optionGeklickt();
    void automatischSetzen(bool an);

    Umgebung &m_umgebung;
    Auswahlsitzung m_sitzung;
    QLabel *m_lblDeutsch;
    QLineEdit *m_txtDeutsch;
    Vorlesenknopf *m_btnVorlesen;
    QLabel *m_lblSprache;
    std::array<QRadioButton *, 3> m_optionen{};
    std::array<QLabel *, 3> m_optionstexte{};
    QLabel *m_lblVokNr;
    QLabel *m_lblRichtig;
    QLabel *m_lblFalsch;
    QCheckBox *m_chkAutomatisch;
    QTimer *m_timer;
    QPushButton *m_btnUeberpruefen;
    bool m_pruefend = false;
};
