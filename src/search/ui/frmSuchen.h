#pragma once

#include "search/Suchlauf.h"
#include "widgets/Dialog.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class Umgebung;

// "Vokabel suchen": the criteria page, and while a search runs the status page in its
// place. The search itself runs in worker threads (Suchlauf); the window shows its
// counters ten times a second and stays free for the cancel button. A search with hits
// closes the dialog with Accepted; the hits and criteria are then there for the results.
class frmSuchen : public Dialog
{
    Q_OBJECT

public:
    frmSuchen(Umgebung &umgebung, QWidget *parent = nullptr);
    ~frmSuchen() override;

    Suchtreffer &treffer() { return m_treffer; }
    const Suchkriterien &kriterien() const { return m_kriterien; }
    bool laeuft() const { return m_lauf != nullptr; }

    // How many worker threads a search uses (0: one per core), and a hook that sees each
    // run before it starts: for tests that hold a worker at a known lesson.
    int arbeiter = 0;
    std::function<void(Suchlauf &)> laufEinrichten;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    bool umfangPruefen();
    void einstellungenMerken();
    void suchen();
    void standZeigen();
    void abschliessen();
    void kriterienZeigen();

    Umgebung &m_umgebung;
    QStringList m_sprachen;
    Suchkriterien m_kriterien;
    Suchtreffer m_treffer;
    std::unique_ptr<Suchlauf> m_lauf;
    std::unique_ptr<Suchlauf> m_beendet;

    QStackedWidget *m_seiten;
    QLineEdit *m_txtAusdruck;
    QCheckBox *m_chkSchreibung;
    QCheckBox *m_chkGesamterAusdruck;
    QComboBox *m_comSuchenIn;
    QPushButton *m_btnSuchen;
    QPushButton *m_btnAbbrechen;
    QPushButton *m_btnSucheAbbrechen;
    QLabel *m_lblGefundeneEntsprechungen;
    QLabel *m_lblDurchsuchtSprachen;
    QLabel *m_lblDurchsuchtLektionen;
    QLabel *m_lblDurchsuchtVokabeln;
    QLabel *m_lblStatusProzent;
    QLabel *m_lblNochLektionen;
    QProgressBar *m_prgFortschritt;
    QTimer *m_takt;
};
