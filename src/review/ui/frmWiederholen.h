#pragma once

#include "widgets/Dialog.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class Lernplan;
class Umgebung;
class Vorlesenknopf;
class Wiederholsitzung;

// "Wiederholen": today's review of one language, due entries first, then new ones. The
// questions, their order, the judging and the counters belong to the Wiederholsitzung;
// the window shows them, takes the typed answer, shows the correction dialog after a
// wrong one and a summary at the end.
//
// Enter judges the answer and then moves on; after a right answer the key L marks it as
// easy and moves on. While the language's history is still being read, the window waits
// for it.
class frmWiederholen : public Dialog
{
    Q_OBJECT

public:
    frmWiederholen(Umgebung &umgebung, Lernplan &lernplan, const QString &sprache, QWidget *parent = nullptr);
    ~frmWiederholen() override;

protected:
    void showEvent(QShowEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void beginnen();
    void frageZeigen();
    void pruefen();
    void weiter(bool leicht);
    void korrekturZeigen();
    void zaehlerZeigen();
    void zusammenfassungZeigen();
    void beenden();

    Umgebung &m_umgebung;
    Lernplan &m_lernplan;
    QString m_sprache;
    std::unique_ptr<Wiederholsitzung> m_sitzung;
    QStackedWidget *m_seiten = nullptr;
    QLabel *m_lblLaden = nullptr;
    QLabel *m_lblFaellig = nullptr;
    QLabel *m_lblNeu = nullptr;
    QLabel *m_lblErledigt = nullptr;
    QLabel *m_lblFrageSeite = nullptr;
    QLabel *m_lblFrage = nullptr;
    Vorlesenknopf *m_btnVorlesen = nullptr;
    QLabel *m_lblAntwortSeite = nullptr;
    QLineEdit *m_txtAntwort = nullptr;
    QLabel *m_lblUrteil = nullptr;
    QLabel *m_lblZusammenfassung = nullptr;
    QPushButton *m_btnPruefen = nullptr;
    QPushButton *m_btnLeicht = nullptr;
    QPushButton *m_btnBeenden = nullptr;
};
