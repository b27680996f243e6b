#include "shell/frmHaupt.h"

#include "core/Programm.h"
#include "core/Start.h"
#include "core/Umgebung.h"
#include "core/ui/Einstieg.h"
#include "shell/Befehlstabelle.h"
#include "widgets/Bilder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

frmHaupt::frmHaupt(Umgebung &umgebung, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(Programmtitel());
    setWindowIcon(Symbolbild(Bild::Programm));

    Katalog &katalog = m_umgebung.katalog;
    auto *mitte = new QWidget(this);
    auto *listen = new QHBoxLayout;
    listen->addWidget(listenrahmen(QStringLiteral("Sprachen"), m_txtSprache, m_lstSprachen, katalog.sprachen(),
                                   QStringLiteral("txtSprache"), QStringLiteral("lstSprachen")));
    QGroupBox *lektionen = listenrahmen(QStringLiteral("Lektionen"), m_txtLektion, m_lstLektionen, katalog.lektionen(),
                                        QStringLiteral("txtLektion"), QStringLiteral("lstLektionen"));
    m_btnLektionenBearbeiten = new QToolButton(lektionen);
    m_btnLektionenBearbeiten->setObjectName(QStringLiteral("btnLektionenBearbeiten"));
    m_btnLektionenBearbeiten->setIcon(Symbolbild(Bild::LektionenBearbeiten));
    m_btnLektionenBearbeiten->setToolTip(
        QStringLiteral("Bietet die Möglichkeit, die Liste der Lektionen zu bearbeiten"));
    m_btnLektionenBearbeiten->setAutoRaise(false);
    m_btnLektionenBearbeiten->installEventFilter(this);
    connect(m_btnLektionenBearbeiten, &QToolButton::clicked, this, [this] { ausfuehren(Befehl::LektionenBearbeiten); });
    auto *feldzeile = qobject_cast<QHBoxLayout *>(lektionen->layout()->itemAt(0)->layout());
    feldzeile->addWidget(m_btnLektionenBearbeiten);
    listen->addWidget(lektionen);

    m_btnAbfrage = new QPushButton(QStringLiteral("&Abfrage starten"), mitte);
    m_btnAbfrage->setObjectName(QStringLiteral("btnAbfrage"));
    m_btnAbfrage->setDefault(true);
    m_btnAbfrage->setIcon(Symbolbild(Bild::VokabelnAbfragen));
    connect(m_btnAbfrage, &QPushButton::clicked, this, [this] { ausfuehren(Befehl::VokabelnAbfragen); });
    // Enter starts a test wherever the focus is, as the default button of the window.
    for (const auto taste : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(taste), this);
        connect(enter, &QShortcut::activated, m_btnAbfrage, &QPushButton::click);
    }

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_btnAbfrage);
    auto *spalte = new QVBoxLayout(mitte);
    spalte->addLayout(listen);
    spalte->addLayout(knoepfe);
    setCentralWidget(mitte);

    m_panelSprachen = new QLabel(this);
    m_panelSprachen->setObjectName(QStringLiteral("Panel1"));
    m_panelLektionen = new QLabel(this);
    m_panelLektionen->setObjectName(QStringLiteral("Panel2"));
    statusBar()->setObjectName(QStringLiteral("Statusleiste"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_panelSprachen, 1);
    statusBar()->addWidget(m_panelLektionen, 1);

    menusAnlegen();
    werkzeugleisteAnlegen();
    kontextmenusAnlegen();
    for (QWidget *kind : findChildren<QWidget *>()) {
        if (kind->focusPolicy() != Qt::NoFocus)
            kind->installEventFilter(this);
    }

    connect(&katalog, &Katalog::statusGeaendert, this, &frmHaupt::statusZeigen);
    connect(&katalog.sprachen(), &Katalogliste::auswahlGeaendert, this,
            [this] { auswahlUebernehmen(m_lstSprachen, m_umgebung.katalog.sprachen()); });
    connect(&katalog.lektionen(), &Katalogliste::auswahlGeaendert, this,
            [this] { auswahlUebernehmen(m_lstLektionen, m_umgebung.katalog.lektionen()); });
    statusZeigen();
    auswahlUebernehmen(m_lstSprachen, katalog.sprachen());
    auswahlUebernehmen(m_lstLektionen, katalog.lektionen());

    setFixedSize(sizeHint());
}

QGroupBox *frmHaupt::listenrahmen(const QString &titel, QLineEdit *&feld, QListView *&liste, Katalogliste &modell,
                                  const QString &feldname, const QString &listenname)
{
    auto *rahmen = new QGroupBox(titel, this);
    feld = new QLineEdit(rahmen);
    feld->setObjectName(feldname);
    feld->installEventFilter(this);
    liste = new QListView(rahmen);
    liste->setObjectName(listenname);
    liste->setAccessibleName(titel);

    // Rows the catalogue inserts or removes move the view's current row by themselves; that
    // is no choice of the user's. Connected before the view's own handlers, so the guard is
    // up before the view reacts; afterwards the view shows the catalogue's selection again.
    QListView *ansicht = liste;
    const auto anfang = [this] { ++m_modellAenderung; };
    const auto ende = [this, ansicht, &modell] {
        --m_modellAenderung;
        auswahlUebernehmen(ansicht, modell);
    };
    connect(&modell, &QAbstractItemModel::rowsAboutToBeInserted, this, anfang);
    connect(&modell, &QAbstractItemModel::rowsAboutToBeRemoved, this, anfang);
    connect(&modell, &QAbstractItemModel::modelAboutToBeReset, this, anfang);
    connect(&modell, &QAbstractItemModel::rowsInserted, this, ende);
    connect(&modell, &QAbstractItemModel::rowsRemoved, this, ende);
    connect(&modell, &QAbstractItemModel::modelReset, this, ende);
    liste->setModel(&modell);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setUniformItemSizes(true);
    liste->setMinimumSize(270, 300);
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);

    // The view's selection follows the catalogue, and the user's choice goes to the catalogue.
    connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &modell](const QModelIndex &aktuell) {
                if (aktuell.isValid() && m_modellAenderung == 0)
                    modell.auswaehlen(aktuell.row());
            });
    connect(feld, &QLineEdit::textEdited, this, [&modell](const QString &text) { EintragAnwaehlen(modell, text); });

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(feld);
    auto *layout = new QVBoxLayout(rahmen);
    layout->addLayout(zeile);
    layout->addWidget(liste);
    return rahmen;
}

void frmHaupt::auswahlUebernehmen(QListView *liste, Katalogliste &modell)
{
    const int zeile = modell.ausgewaehlt();
    QItemSelectionModel *auswahl = liste->selectionModel();
    const QSignalBlocker sperre(auswahl);
    if (zeile < 0) {
        auswahl->clear();
    } else {
        const QModelIndex index = modell.index(zeile);
        auswahl->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        liste->scrollTo(index);
    }
    liste->viewport()->update();
}

void frmHaupt::statusZeigen()
{
    m_panelSprachen->setText(m_umgebung.katalog.statusSprachen());
    m_panelLektionen->setText(m_umgebung.katalog.statusLektionen());
}

void frmHaupt::menusAnlegen()
{
    struct Menueintrag
    {
        Menue menue;
        const char *text;
        const char *name;
    };
    static const Menueintrag menues[] = {
        {Menue::Datei, "&Datei", "mnuDatei"},
        {Menue::Sprache, "&Sprache", "mnuSprache"},
        {Menue::Lektionen, "&Lektionen", "mnuLektionen"},
        {Menue::Vokabeln, "&Vokabeln", "mnuVokabeln"},
        {Menue::Einstellungen, "&Einstellungen", "mnuEinstellungen"},
        {Menue::Hilfe, "&Hilfe", "mnuHilfe"},
    };
    for (const Menueintrag &eintrag : menues) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(eintrag.text));
        menu->setObjectName(QString::fromUtf8(eintrag.name));
        if (eintrag.menue == Menue::Sprache)
            m_mnuSprache = menu;
        for (const Befehlszeile &zeile : Befehlstabelle()) {
            if (zeile.menue != eintrag.menue)
                continue;
            if (zeile.trennerDavor)
                menu->addSeparator();
            QAction *a = menu->addAction(QString::fromUtf8(zeile.text));
            a->setObjectName(QString::fromUtf8(zeile.name));
            if (zeile.kurz.key() != Qt::Key_unknown)
                a->setShortcut(QKeySequence(zeile.kurz));
            const Befehl befehl = zeile.befehl;
            connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
            m_aktionen.emplace(befehl, a);
        }
    }
}

void frmHaupt::werkzeugleisteAnlegen()
{
    QToolBar *leiste = addToolBar(QStringLiteral("Toolbar"));
    leiste->setObjectName(QStringLiteral("Toolbar"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setIconSize(QSize(24, 24));
    leiste->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const Werkzeugzeile &knopf : Werkzeugleiste()) {
        QAction *a = leiste->addAction(Symbolbild(knopf.bild), QString::fromUtf8(knopf.tipp));
        a->setToolTip(QString::fromUtf8(knopf.tipp));
        a->setObjectName(QString::fromUtf8(knopf.schluessel));
        leiste->widgetForAction(a)->setObjectName(QString::fromUtf8(knopf.schluessel));
        const Befehl befehl = knopf.befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
        if (knopf.trennerDanach)
            leiste->addSeparator();
    }
}

void frmHaupt::kontextmenusAnlegen()
{
    m_kontextLektionen = new QMenu(this);
    m_kontextLektionen->setObjectName(QStringLiteral("mnuKontextLektionen"));
    QMenu *vokabeln = nullptr;
    for (const Kontextzeile &zeile : Lektionskontextmenue()) {
        if (zeile.trennerDavor && (!zeile.untermenue || !vokabeln))
            m_kontextLektionen->addSeparator();
        QMenu *menu = m_kontextLektionen;
        if (zeile.untermenue) {
            if (!vokabeln) {
                vokabeln = m_kontextLektionen->addMenu(QStringLiteral("&Vokabeln"));
                vokabeln->setObjectName(QStringLiteral("mnuKontextVokabeln"));
            }
            menu = vokabeln;
        }
        QAction *a = menu->addAction(QString::fromUtf8(zeile.text));
        a->setObjectName(QString::fromUtf8(zeile.name));
        const Befehl befehl = zeile.befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
    }
}

void frmHaupt::sprachmenuZeigen(const QPoint &stelle)
{
    const bool echte = m_umgebung.katalog.sprachen().hatEchteEintraege();
    m_mnuSprache->setDefaultAction(m_aktionen.at(echte ? Befehl::SpracheAendern : Befehl::SpracheHinzufuegen));
    m_mnuSprache->exec(stelle);
    m_mnuSprache->setDefaultAction(nullptr);
}

void frmHaupt::lektionsmenuZeigen(const QPoint &stelle)
{
    const bool echte = m_umgebung.katalog.lektionen().hatEchteEintraege();
    const QString name =
        echte ? QStringLiteral("mnuKontextVokabelnAbfragen") : QStringLiteral("mnuKontextLektionenBearbeiten");
    m_kontextLektionen->setDefaultAction(m_kontextLektionen->findChild<QAction *>(name));
    m_kontextLektionen->exec(stelle);
}

bool frmHaupt::istBefehlstaste(const QKeyEvent *taste) const
{
    const QKeyCombination gedrueckt = taste->keyCombination();
    for (const Befehlszeile &zeile : Befehlstabelle()) {
        if (zeile.kurz.key() != Qt::Key_unknown && zeile.kurz == gedrueckt)
            return true;
    }
    return false;
}

bool frmHaupt::eventFilter(QObject *objekt, QEvent *event)
{
    // A text box claims Ctrl+A, Ctrl+E, Ctrl+V and the like for itself before the window's
    // shortcuts see them. The commands' keys belong to the commands wherever the focus is;
    // every key a type-to-select box needs for typing a name stays the box's.
    if (event->type() == QEvent::ShortcutOverride && istBefehlstaste(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    const bool sprachen = objekt == m_lstSprachen->viewport();
    const bool lektionen = objekt == m_lstLektionen->viewport();
    if (event->type() == QEvent::ContextMenu
        && (objekt == m_lstSprachen || objekt == m_lstLektionen || sprachen || lektionen)) {
        // The mouse opens the menus on release (below); the keyboard's menu key opens them here.
        const auto *kontext = static_cast<QContextMenuEvent *>(event);
        if (kontext->reason() == QContextMenuEvent::Keyboard) {
            auto *liste = objekt == m_lstSprachen || sprachen ? m_lstSprachen : m_lstLektionen;
            const QRect zeile = liste->visualRect(liste->currentIndex());
            const QPoint stelle = liste->viewport()->mapToGlobal(zeile.isValid() ? zeile.center() : QPoint(8, 8));
            if (liste == m_lstSprachen)
                sprachmenuZeigen(stelle);
            else
                lektionsmenuZeigen(stelle);
        }
        return true;
    }
    const bool mausknopf = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
                           || event->type() == QEvent::MouseButtonRelease;
    if ((sprachen || lektionen) && mausknopf) {
        const auto *maus = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A right click shows the context menu and leaves the selection alone.
            if (maus->button() == Qt::RightButton)
                return true;
            if (event->type() == QEvent::MouseButtonDblClick && maus->button() == Qt::LeftButton) {
                if (sprachen)
                    ausfuehren(m_umgebung.katalog.sprachen().hatEchteEintraege() ? Befehl::SpracheAendern
                                                                                 : Befehl::SpracheHinzufuegen);
                else
                    ausfuehren(Befehl::VokabelnAbfragen);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (maus->button() == Qt::RightButton) {
                const QPoint stelle = maus->globalPosition().toPoint();
                if (sprachen)
                    sprachmenuZeigen(stelle);
                else
                    lektionsmenuZeigen(stelle);
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut && (objekt == m_txtSprache || objekt == m_txtLektion)) {
        static_cast<QLineEdit *>(objekt)->clear();
    } else if (objekt == m_btnLektionenBearbeiten && event->type() == QEvent::MouseButtonRelease) {
        m_lstLektionen->setFocus();
    }
    return QMainWindow::eventFilter(objekt, event);
}

void frmHaupt::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_umgebung.katalog.AuswahlSicherstellen();
    QMainWindow::changeEvent(event);
}

void frmHaupt::closeEvent(QCloseEvent *event)
{
    if (!m_geschlossen) {
        m_geschlossen = true;
        Herunterfahren(m_umgebung);
        emit beendet();
    }
    event->accept();
}

void frmHaupt::ausfuehren(Befehl befehl)
{
    // An accepted offer opens the window that creates what is missing, without a check.
    switch (BefehlPruefen(m_umgebung, befehl, windowTitle())) {
    case Pruefausgang::Oeffnen:
        Befehlseintrag(befehl).oeffnen(*this);
        break;
    case Pruefausgang::SpracheHinzufuegen:
        Befehlseintrag(Befehl::SpracheHinzufuegen).oeffnen(*this);
        break;
    case Pruefausgang::LektionenBearbeiten:
        Befehlseintrag(Befehl::LektionenBearbeiten).oeffnen(*this);
        break;
    case Pruefausgang::VokabelnEintragen:
        Befehlseintrag(Befehl::VokabelnEintragen).oeffnen(*this);
        break;
    case Pruefausgang::Halt:
        break;
    }
}

void frmHaupt::benutzernamenWaehlen(bool startform)
{
    if (BenutzernamenWaehlen(m_umgebung, this, startform))
        setWindowTitle(Hauptfenstertitel(m_umgebung.einstellungen.LastUser));
}
