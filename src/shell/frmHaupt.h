#pragma once

#include "core/Befehle.h"

#include <QMainWindow>

#include <map>

class QAction;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QToolButton;
class Auswahlfeld;
class Katalogansicht;
class Katalogliste;
class Lernplan;
class Umgebung;

// The main window: the languages and the lessons of the selected language side by
// side, their counts in the status bar, and every command of the program.
class frmHaupt : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmHaupt(Umgebung &umgebung, QWidget *parent = nullptr);

    // Runs a command with its prerequisite check, as its menu item does.
    void ausfuehren(Befehl befehl);

    // The user-name dialog: in its start-up form at start-up, else in its normal form.
    void benutzernamenWaehlen(bool startform);

    Umgebung &umgebung() const { return m_umgebung; }
    // The review schedule of the program run; it records every judged answer.
    Lernplan &lernplan() const { return *m_lernplan; }

signals:
    // The window has closed and the settings are written: the program ends.
    void beendet();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One action per command; menus, tool bar and context menu show these same actions.
    void aktionenAnlegen();
    void menusAnlegen();
    void werkzeugleisteAnlegen();
    void kontextmenusAnlegen();
    // While the lessons' context menu is open, its entries carry its own captions.
    void kontexttexteSetzen(bool kontext);
    QGroupBox *listenrahmen(const QString &titel, Auswahlfeld *&feld, Katalogansicht *&liste, Katalogliste &modell,
                            const QString &feldname, const QString &listenname);
    void auswahlUebernehmen(QListView *liste, Katalogliste &modell);
    void statusZeigen();
    // "Heute fällig: N" of the selected language; starts reading its history when it is
    // not there yet, and fills in once it is.
    void faelligZeigen();
    // What a command changed that the review depends on: the entries in the lessons, the
    // settings, a language's name.
    void nachBefehl(Befehl befehl);
    void sprachmenuZeigen(const QPoint &stelle);
    void lektionsmenuZeigen(const QPoint &stelle);

    Umgebung &m_umgebung;
    Auswahlfeld *m_txtSprache = nullptr;
    Katalogansicht *m_lstSprachen = nullptr;
    Auswahlfeld *m_txtLektion = nullptr;
    Katalogansicht *m_lstLektionen = nullptr;
    QToolButton *m_btnLektionenBearbeiten = nullptr;
    QPushButton *m_btnAbfrage = nullptr;
    QLabel *m_panelSprachen = nullptr;
    QLabel *m_panelLektionen = nullptr;
    QLabel *m_lblHeuteFaellig = nullptr;
    Lernplan *m_lernplan = nullptr;
    QMenu *m_mnuSprache = nullptr;
    QMenu *m_kontextLektionen = nullptr;
    std::map<Befehl, QAction *> m_aktionen;
    bool m_geschlossen = false;
    int m_modellAenderung = 0;
};
