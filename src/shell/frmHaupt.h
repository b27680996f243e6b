#pragma once

#include "core/Befehle.h"

#include <QMainWindow>

#include <map>

class QAction;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QToolButton;
class Katalogliste;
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

signals:
    // The window has closed and the settings are written: the program ends.
    void beendet();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void menusAnlegen();
    void werkzeugleisteAnlegen();
    void kontextmenusAnlegen();
    QGroupBox *listenrahmen(const QString &titel, QLineEdit *&feld, QListView *&liste, Katalogliste &modell,
                            const QString &feldname, const QString &listenname);
    void auswahlUebernehmen(QListView *liste, Katalogliste &modell);
    void statusZeigen();
    void sprachmenuZeigen(const QPoint &stelle);
    void lektionsmenuZeigen(const QPoint &stelle);
    // Keeps a command's shortcut away from the text box or list that has the focus.
    bool istBefehlstaste(const QKeyEvent *taste) const;

    Umgebung &m_umgebung;
    QLineEdit *m_txtSprache = nullptr;
    QListView *m_lstSprachen = nullptr;
    QLineEdit *m_txtLektion = nullptr;
    QListView *m_lstLektionen = nullptr;
    QToolButton *m_btnLektionenBearbeiten = nullptr;
    QPushButton *m_btnAbfrage = nullptr;
    QLabel *m_panelSprachen = nullptr;
    QLabel *m_panelLektionen = nullptr;
    QMenu *m_mnuSprache = nullptr;
    QMenu *m_kontextLektionen = nullptr;
    std::map<Befehl, QAction *> m_aktionen;
    bool m_geschlossen = false;
    int m_modellAenderung = 0;
};
