/*
 * The main window shows two lists, languages and lessons, whose models are the catalogue's own
 * lists, plus menus, a tool bar, a context menu and a status bar, and every one of these routes
 * its commands through ausfuehren. ausfuehren runs the matching precondition check and then opens
 * a modal dialog for the command, the alternative the check offered (angebotAnnehmen), or a
 * not-yet-available message. Selection travels both ways: the catalogue's auswahlGeaendert is
 * mirrored into each view by auswahlUebernehmen with signals blocked, and only current-row changes
 * made by the user go back to the catalogue, guarded by m_modellAenderung while a model inserts,
 * removes or resets rows. An event filter on the lists, their viewports, the search fields and the
 * lesson button handles right-click menus, double clicks and clearing the fields. Closing shuts
 * the environment down once and emits beendet.
 */
#include "core/ui/frmHaupt.h"

#include "core/Befehlspruefung.h"
#include "core/Start.h"
#include "core/Umgebung.h"
#include "core/ui/Bilder.h"
#include "core/ui/frmBenutzername.h"
#include "core/ui/frmInfo.h"
#include "editing/ui/frmLektionen.h"
#include "editing/ui/frmSprache.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "editing/ui/frmVokabelnHinzufuegen.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/Shell.h"
#include "testing/ui/frmAbfrage.h"
#include "testing/ui/frmOptions.h"
#include "testing/ui/frmProtokoll.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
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

// The flags leave out a maximize button; together with the fixed size set at the end of the
// constructor, the window can't be resized.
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
    // The lesson frame is kept in a variable so the edit button can go into its field row before
    // the frame is added to the layout.
    QGroupBox *lektionen = listenrahmen(QStringLiteral("Lektionen"), m_txtLektion, m_lstLektionen, katalog.lektionen(),
                                        QStringLiteral("txtLektion"), QStringLiteral("lstLektionen"));
    m_btnLektionenBearbeiten = new QToolButton(lektionen);
    m_btnLektionenBearbeiten->setObjectName(QStringLiteral("btnLektionenBearbeiten"));
    m_btnLektionenBearbeiten->setIcon(Symbolbild(Bild::LektionenBearbeiten));
    m_btnLektionenBearbeiten->setToolTip(
        QStringLiteral("Bietet die Möglichkeit, die Liste der Lektionen zu bearbeiten"));
    m_btnLektionenBearbeiten->setAutoRaise(false);
    // Filtered so that releasing the mouse on this button moves the focus to the lesson list (see
    // eventFilter).
    m_btnLektionenBearbeiten->installEventFilter(this);
    connect(m_btnLektionenBearbeiten, &QToolButton::clicked, this, [this] { ausfuehren(Befehl::LektionenBearbeiten); });
    // itemAt(0) is the field row that listenrahmen adds first to the frame's layout; if that order
    // changes, the cast yields null and the next line fails.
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
        // Return and the keypad's Enter are different keys, so each gets its own shortcut; both
        // click the button, which then runs the same command as its clicked signal.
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

    // Two panels with stretch 1 each share the bar's width evenly; statusZeigen fills both.
    m_panelSprachen = new QLabel(this);
    m_panelSprachen->setObjectName(QStringLiteral("Panel1"));
    m_panelLektionen = new QLabel(this);
    m_panelLektionen->setObjectName(QStringLiteral("Panel2"));
    statusBar()->setObjectName(QStringLiteral("Statusleiste"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_panelSprachen, 1);
    statusBar()->addWidget(m_panelLektionen, 1);

    // Menus come first: sprachmenuZeigen later looks up the language actions that aktion records
    // in m_aktionen.
    menusAnlegen();
    werkzeugleisteAnlegen();
    kontextmenusAnlegen();

    // statusGeaendert refreshes the panels; each list's auswahlGeaendert copies the catalogue's
    // choice into its view.
    connect(&katalog, &Katalog::statusGeaendert, this, &frmHaupt::statusZeigen);
    connect(&katalog.sprachen(), &Katalogliste::auswahlGeaendert, this,
            [this] { auswahlUebernehmen(m_lstSprachen, m_umgebung.katalog.sprachen()); });
    connect(&katalog.lektionen(), &Katalogliste::auswahlGeaendert, this,
            [this] { auswahlUebernehmen(m_lstLektionen, m_umgebung.katalog.lektionen()); });
    // Initial sync, since the signals only report changes made after this point.
    statusZeigen();
    auswahlUebernehmen(m_lstSprachen, katalog.sprachen());
    auswahlUebernehmen(m_lstLektionen, katalog.lektionen());

    // Called last so the hint includes the menu bar, tool bar and status bar; the window then
    // keeps that size.
    setFixedSize(sizeHint());
}

// Builds a titled frame with a search field above a list and hands the new widgets back through
// the reference parameters, so the caller's members are set; the field row is the first item of
// the frame's layout.
QGroupBox *frmHaupt::listenrahmen(const QString &titel, QLineEdit *&feld, QListView *&liste, Katalogliste &modell,
                                  const QString &feldname, const QString &listenname)
{
    auto *rahmen = new QGroupBox(titel, this);
    feld = new QLineEdit(rahmen);
    feld->setObjectName(feldname);
    feld->installEventFilter(this);
    liste = new QListView(rahmen);
    liste->setObjectName(listenname);

    // Rows the catalogue inserts or removes move the view's current row by themselves; that
    // is no choice of the user's. Connected before the view's own handlers, so the guard is
    // up before the view reacts; afterwards the view shows the catalogue's selection again.
    QListView *ansicht = liste;
    // A counter rather than a flag, shared by both lists: each about-to signal raises it and each
    // completion lowers it, so overlapping changes in the two models keep the guard up until all
    // have ended.
    const auto anfang = [this] { ++m_modellAenderung; };
    const auto ende = [this, ansicht, &modell] {
        --m_modellAenderung;
        // After the change the view's current row may point anywhere; re-reading the catalogue's
        // choice puts it back.
        auswahlUebernehmen(ansicht, modell);
    };
    connect(&modell, &QAbstractItemModel::rowsAboutToBeInserted, this, anfang);
    connect(&modell, &QAbstractItemModel::rowsAboutToBeRemoved, this, anfang);
    connect(&modell, &QAbstractItemModel::modelAboutToBeReset, this, anfang);
    connect(&modell, &QAbstractItemModel::rowsInserted, this, ende);
    connect(&modell, &QAbstractItemModel::rowsRemoved, this, ende);
    connect(&modell, &QAbstractItemModel::modelReset, this, ende);
    // The view creates its selection model in setModel, so the currentChanged connection below has
    // to come after this line.
    liste->setModel(&modell);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setUniformItemSizes(true);
    liste->setMinimumSize(270, 300);
    liste->installEventFilter(this);
    // Both the list and its viewport are filtered: context-menu events may reach either, while
    // mouse events reach the viewport.
    liste->viewport()->installEventFilter(this);

    // The view's selection follows the catalogue, and the user's choice goes to the catalogue.
    connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &modell](const QModelIndex &aktuell) {
                // An invalid index, as after the selection is cleared, is not passed on, so the
                // catalogue keeps its choice.
                if (aktuell.isValid() && m_modellAenderung == 0)
                    modell.auswaehlen(aktuell.row());
            });
    // textEdited fires only for typing, not for clear(), so clearing the field in eventFilter
    // selects nothing.
    connect(feld, &QLineEdit::textEdited, this, [&modell](const QString &text) { EintragAnwaehlen(modell, text); });

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(feld);
    auto *layout = new QVBoxLayout(rahmen);
    layout->addLayout(zeile);
    layout->addWidget(liste);
    return rahmen;
}

// Copies the catalogue's chosen row into the view: ausgewaehlt() of 2 makes row 2 current and
// selected and scrolls it into view; a negative value clears the view's selection.
void frmHaupt::auswahlUebernehmen(QListView *liste, Katalogliste &modell)
{
    const int zeile = modell.ausgewaehlt();
    QItemSelectionModel *auswahl = liste->selectionModel();
    // Blocked so that setCurrentIndex emits no currentChanged, which would write the same row back
    // into the catalogue; the blocker is released at the end of the scope.
    const QSignalBlocker sperre(auswahl);
    if (zeile < 0) {
        auswahl->clear();
    } else {
        const QModelIndex index = modell.index(zeile);
        auswahl->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        liste->scrollTo(index);
    }
    // With the selection model's signals blocked the view gets no notice of the change, so it is
    // asked to repaint explicitly.
    liste->viewport()->update();
}

void frmHaupt::statusZeigen()
{
    m_panelSprachen->setText(m_umgebung.katalog.statusSprachen());
    m_panelLektionen->setText(m_umgebung.katalog.statusLektionen());
}

// Adds a menu entry that runs befehl, sets a shortcut only when one is given, and records the
// action under its command in m_aktionen so sprachmenuZeigen can pick a default entry by command.
QAction *frmHaupt::aktion(Befehl befehl, const QString &text, const QString &name, QMenu *menu,
                          const QKeySequence &kurz)
{
    auto *a = menu->addAction(text);
    a->setObjectName(name);
    if (!kurz.isEmpty())
        a->setShortcut(kurz);
    connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
    m_aktionen.emplace(befehl, a);
    return a;
}

void frmHaupt::menusAnlegen()
{
    QMenuBar *leiste = menuBar();
    QMenu *datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    aktion(Befehl::Importieren, QStringLiteral("&Importieren"), QStringLiteral("mnuImportieren"), datei);
    aktion(Befehl::Exportieren, QStringLiteral("&Exportieren"), QStringLiteral("mnuExportieren"), datei);
    datei->addSeparator();
    aktion(Befehl::Beenden, QStringLiteral("&Beenden"), QStringLiteral("mnuBeenden"), datei);

    // Kept as a member because the same menu also serves as the language list's context menu.
    m_mnuSprache = leiste->addMenu(QStringLiteral("&Sprache"));
    m_mnuSprache->setObjectName(QStringLiteral("mnuSprache"));
    aktion(Befehl::SpracheHinzufuegen, QStringLiteral("&Hinzufügen"), QStringLiteral("mnuSpracheHinzufügen"),
           m_mnuSprache);
    aktion(Befehl::SpracheAendern, QStringLiteral("&Ändern"), QStringLiteral("mnuSpracheÄndern"), m_mnuSprache);
    aktion(Befehl::SpracheEntfernen, QStringLiteral("&Entfernen"), QStringLiteral("mnuSpracheEntfernen"), m_mnuSprache);

    QMenu *lektionen = leiste->addMenu(QStringLiteral("&Lektionen"));
    lektionen->setObjectName(QStringLiteral("mnuLektionen"));
    aktion(Befehl::LektionenBearbeiten, QStringLiteral("&Bearbeiten"), QStringLiteral("mnuLektionenBearbeiten"),
           lektionen, QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu *vokabeln = leiste->addMenu(QStringLiteral("&Vokabeln"));
    vokabeln->setObjectName(QStringLiteral("mnuVokabeln"));
    aktion(Befehl::VokabelnEintragen, QStringLiteral("&Eintragen"), QStringLiteral("mnuVokabelnEintragen"), vokabeln);
    aktion(Befehl::VokabelnBearbeiten, QStringLiteral("&Bearbeiten"), QStringLiteral("mnuVokabelnBearbeiten"),
           vokabeln);
    vokabeln->addSeparator();
    aktion(Befehl::VokabelnAbfragen, QStringLiteral("&Abfragen"), QStringLiteral("mnuVokabelnAbfragen"), vokabeln,
           QKeySequence(Qt::CTRL | Qt::Key_A));
    aktion(Befehl::VokabelMixer, QStringLiteral("Vokabel-&Mixer"), QStringLiteral("mnuVokabelMixer"), vokabeln,
           QKeySequence(Qt::CTRL | Qt::Key_M));
    vokabeln->addSeparator();
    aktion(Befehl::MultipleChoice, QStringLiteral("&Einüben (Multiple Choice)"), QStringLiteral("mnuVokabelnEinüben"),
           vokabeln, QKeySequence(Qt::CTRL | Qt::Key_E));
    aktion(Befehl::VokabelSpiel, QStringLiteral("&Vokabel-Spiel"), QStringLiteral("mnuVokabelSpiel"), vokabeln,
           QKeySequence(Qt::CTRL | Qt::Key_V));
    vokabeln->addSeparator();
    aktion(Befehl::VokabelnSuchen, QStringLiteral("&Suchen"), QStringLiteral("mnuVokabelnSuchen"), vokabeln,
           QKeySequence(Qt::Key_F3));

    QMenu *einstellungen = leiste->addMenu(QStringLiteral("&Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("mnuEinstellungen"));
    aktion(Befehl::EinstellungenAendern, QStringLiteral("&Ändern"), QStringLiteral("mnuEinstellungenÄndern"),
           einstellungen);
    einstellungen->addSeparator();
    aktion(Befehl::BenutzernamenAendern, QStringLiteral("&Benutzernamen ändern"),
           QStringLiteral("mnuBenutzernamenÄndern"), einstellungen);
    aktion(Befehl::ProtokollEinsehen, QStringLiteral("&Prokoll einsehen"), QStringLiteral("mnuProtokollEinsehen"),
           einstellungen);

    QMenu *hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    aktion(Befehl::Hilfethemen, QStringLiteral("&Hilfethemen"), QStringLiteral("mnuHilfethemen"), hilfe,
           QKeySequence(Qt::Key_F1));
    aktion(Befehl::HilfeVerwenden, QStringLiteral("&Hilfe verwenden"), QStringLiteral("mnuHilfeVerwenden"), hilfe);
    hilfe->addSeparator();
    aktion(Befehl::Internet, QStringLiteral("&Lexibor für Windows im Internet"), QStringLiteral("mnuInternet"), hilfe);
    hilfe->addSeparator();
    aktion(Befehl::Info, QStringLiteral("&Info über Lexibor für Windows"), QStringLiteral("mnuInfo"), hilfe);
}

void frmHaupt::werkzeugleisteAnlegen()
{
    // One row per tool bar button: schluessel names both the action and its button widget, tipp is
    // the text and tooltip.
    struct Knopf
    {
        const char *schluessel;
        const char *tipp;
        Bild bild;
        Befehl befehl;
    };
    static const Knopf knoepfe[] = {
        {"VokabelnEintragen", "Vokabeln eintragen", Bild::VokabelnEintragen, Befehl::VokabelnEintragen},
        {"VokabelnBearbeiten", "Vokabeln bearbeiten", Bild::VokabelnBearbeiten, Befehl::VokabelnBearbeiten},
        {"VokabelnAbfragen", "Vokabeln abfragen", Bild::VokabelnAbfragen, Befehl::VokabelnAbfragen},
        {"Properties", "Einstellungen ändern", Bild::Einstellungen, Befehl::EinstellungenAendern},
        {"VokabelnSuchen", "Vokabeln suchen", Bild::VokabelnSuchen, Befehl::VokabelnSuchen},
        {"Protokoll", "Protokoll anzeigen", Bild::Protokoll, Befehl::ProtokollEinsehen},
        {"Hilfethemen", "Hilfethemen", Bild::Hilfethemen, Befehl::Hilfethemen},
        {"WindowsHilfe", "Hilfe verwenden", Bild::HilfeVerwenden, Befehl::HilfeVerwenden},
        {"InformationDialog", "Info über Lexibor für Windows", Bild::InfoDialog, Befehl::Info},
    };
    QToolBar *leiste = addToolBar(QStringLiteral("Toolbar"));
    leiste->setObjectName(QStringLiteral("Toolbar"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setIconSize(QSize(24, 24));
    // Stops the tool bar from offering a context menu of its own.
    leiste->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const Knopf &knopf : knoepfe) {
        QAction *a = leiste->addAction(Symbolbild(knopf.bild), QString::fromUtf8(knopf.tipp));
        a->setToolTip(QString::fromUtf8(knopf.tipp));
        a->setObjectName(QString::fromUtf8(knopf.schluessel));
        // widgetForAction returns the button Qt made for the action; giving it the same name makes
        // it findable by name as well.
        leiste->widgetForAction(a)->setObjectName(QString::fromUtf8(knopf.schluessel));
        const Befehl befehl = knopf.befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
        // Groups of the tool bar: entries, settings and search, help.
        if (befehl == Befehl::VokabelnAbfragen || befehl == Befehl::ProtokollEinsehen)
            leiste->addSeparator();
    }
}

void frmHaupt::kontextmenusAnlegen()
{
    m_kontextLektionen = new QMenu(this);
    m_kontextLektionen->setObjectName(QStringLiteral("mnuKontextLektionen"));
    // Unlike aktion, these entries are not recorded in m_aktionen, so lektionsmenuZeigen finds its
    // default entry by object name.
    const auto eintrag = [this](QMenu *menu, const QString &text, const QString &name, Befehl befehl) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
        return a;
    };
    eintrag(m_kontextLektionen, QStringLiteral("&Lektionen bearbeiten"),
            QStringLiteral("mnuKontextLektionenBearbeiten"), Befehl::LektionenBearbeiten);
    m_kontextLektionen->addSeparator();
    QMenu *vokabeln = m_kontextLektionen->addMenu(QStringLiteral("&Vokabeln"));
    vokabeln->setObjectName(QStringLiteral("mnuKontextVokabeln"));
    eintrag(vokabeln, QStringLiteral("&Eintragen"), QStringLiteral("mnuKontextVokabelnEintragen"),
            Befehl::VokabelnEintragen);
    eintrag(vokabeln, QStringLiteral("&Bearbeiten"), QStringLiteral("mnuKontextVokabelnBearbeiten"),
            Befehl::VokabelnBearbeiten);
    m_kontextLektionen->addSeparator();
    eintrag(m_kontextLektionen, QStringLiteral("Vokabeln &abfragen"), QStringLiteral("mnuKontextVokabelnAbfragen"),
            Befehl::VokabelnAbfragen);
    eintrag(m_kontextLektionen, QStringLiteral("Vokabel-&Mixer"), QStringLiteral("mnuKontextVokabelMixer"),
            Befehl::VokabelMixer);
    m_kontextLektionen->addSeparator();
    eintrag(m_kontextLektionen, QStringLiteral("Vokabeln &einüben (Multiple Choice)"),
            QStringLiteral("mnuKontextVokabelnEinüben"), Befehl::MultipleChoice);
    eintrag(m_kontextLektionen, QStringLiteral("&Vokabel-Memory"), QStringLiteral("mnuKontextVokabelMemory"),
            Befehl::VokabelSpiel);
}

void frmHaupt::sprachmenuZeigen(const QPoint &stelle)
{
    // With real entries the bold default is changing the language, otherwise adding one, which
    // matches what a left double click on the list runs.
    const bool echte = m_umgebung.katalog.sprachen().hatEchteEintraege();
    m_mnuSprache->setDefaultAction(m_aktionen.at(echte ? Befehl::SpracheAendern : Befehl::SpracheHinzufuegen));
    m_mnuSprache->exec(stelle);
    // Reset so the menu shows no default entry when opened from the menu bar.
    m_mnuSprache->setDefaultAction(nullptr);
}

void frmHaupt::lektionsmenuZeigen(const QPoint &stelle)
{
    const bool echte = m_umgebung.katalog.lektionen().hatEchteEintraege();
    // The default is the test when the lesson list has real entries, otherwise editing the
    // lessons; it is not reset, as this menu is only shown here.
    const QString name =
        echte ? QStringLiteral("mnuKontextVokabelnAbfragen") : QStringLiteral("mnuKontextLektionenBearbeiten");
    m_kontextLektionen->setDefaultAction(m_kontextLektionen->findChild<QAction *>(name));
    m_kontextLektionen->exec(stelle);
}

bool frmHaupt::eventFilter(QObject *objekt, QEvent *event)
{
    // Mouse events arrive at the viewport, not at the view, so the viewports are compared
    // separately.
    const bool sprachen = objekt == m_lstSprachen->viewport();
    const bool lektionen = objekt == m_lstLektionen->viewport();
    if (event->type() == QEvent::ContextMenu
        && (objekt == m_lstSprachen || objekt == m_lstLektionen || sprachen || lektionen)) {
        // The mouse opens the menus on release (below); the keyboard's menu key opens them here.
        const auto *kontext = static_cast<QContextMenuEvent *>(event);
        // Context events caused by the mouse open nothing here, because the right-button release
        // below already showed the menu.
        if (kontext->reason() == QContextMenuEvent::Keyboard) {
            auto *liste = objekt == m_lstSprachen || sprachen ? m_lstSprachen : m_lstLektionen;
            const QRect zeile = liste->visualRect(liste->currentIndex());
            // Opens the menu at the centre of the current row; with no current row visualRect is
            // invalid and the menu opens 8 pixels into the viewport's top left corner.
            const QPoint stelle = liste->viewport()->mapToGlobal(zeile.isValid() ? zeile.center() : QPoint(8, 8));
            if (liste == m_lstSprachen)
                sprachmenuZeigen(stelle);
            else
                lektionsmenuZeigen(stelle);
        }
        // Returning true for every context event on the lists also keeps Qt's default handling
        // from running.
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
            // A left double click runs the list's main command and is swallowed, so the view
            // doesn't handle it as well.
            if (event->type() == QEvent::MouseButtonDblClick && maus->button() == Qt::LeftButton) {
                if (sprachen)
                    ausfuehren(m_umgebung.katalog.sprachen().hatEchteEintraege() ? Befehl::SpracheAendern
                                                                                 : Befehl::SpracheHinzufuegen);
                else
                    ausfuehren(Befehl::VokabelnAbfragen);
                return true;
            }
            // Left presses fall through to the view, which makes the row current; currentChanged
            // then passes the user's choice to the catalogue.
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
        // Clearing on focus loss makes the next search start from an empty field; clear() emits no
        // textEdited, so the selection stays as it is.
        static_cast<QLineEdit *>(objekt)->clear();
    } else if (objekt == m_btnLektionenBearbeiten && event->type() == QEvent::MouseButtonRelease) {
        // The event is not consumed, so the button's click still fires after the focus has moved
        // to the lesson list.
        m_lstLektionen->setFocus();
    }
    return QMainWindow::eventFilter(objekt, event);
}

void frmHaupt::changeEvent(QEvent *event)
{
    // Runs each time the window becomes active, for example when a modal dialog closes, so the
    // catalogue's AuswahlSicherstellen sees any change that dialog made.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_umgebung.katalog.AuswahlSicherstellen();
    QMainWindow::changeEvent(event);
}

void frmHaupt::closeEvent(QCloseEvent *event)
{
    // m_geschlossen limits Herunterfahren and beendet to a single run even if further close events
    // arrive; every close event is accepted.
    if (!m_geschlossen) {
        m_geschlossen = true;
        Herunterfahren(m_umgebung);
        emit beendet();
    }
    event->accept();
}

// Takes the outcome as an int and casts it back; Oeffnen and Halt open nothing here, since
// nachPruefung opens the command's own window for Oeffnen.
void frmHaupt::angebotAnnehmen(int ausgang)
{
    switch (static_cast<Pruefausgang>(ausgang)) {
    case Pruefausgang::SpracheHinzufuegen:
        spracheBearbeiten(false);
        break;
    case Pruefausgang::LektionenBearbeiten:
        lektionenBearbeiten();
        break;
    case Pruefausgang::VokabelnEintragen:
        vokabelnEintragen();
        break;
    case Pruefausgang::Oeffnen:
    case Pruefausgang::Halt:
        break;
    }
}

// Every menu, tool bar, context-menu and mouse command ends here; the window title is passed to
// the checks so their messages carry it.
void frmHaupt::ausfuehren(Befehl befehl)
{
    Umgebung &u = m_umgebung;
    const QString titel = windowTitle();
    // Runs the check; opens the command's window, or what the user accepted instead.
    const auto nachPruefung = [this](Pruefausgang ausgang, auto oeffnen) {
        if (ausgang == Pruefausgang::Oeffnen)
            oeffnen();
        else
            angebotAnnehmen(static_cast<int>(ausgang));
    };

    switch (befehl) {
    case Befehl::Importieren:
        nochNichtVerfuegbar();
        break;
    case Befehl::Exportieren:
        // Export, mixer and search only run their check; when it returns true, the
        // not-yet-available message follows.
        if (SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann kein Vokabelexport durchgeführt werden."),
                              titel))
            nochNichtVerfuegbar();
        break;
    case Befehl::Beenden:
        close();
        break;
    case Befehl::SpracheHinzufuegen:
        spracheBearbeiten(false);
        break;
    case Befehl::SpracheAendern:
        // Changing and removing both need SpracheZumAendernVorhanden to return true first.
        if (SpracheZumAendernVorhanden(u, titel))
            spracheBearbeiten(true);
        break;
    case Befehl::SpracheEntfernen:
        if (SpracheZumAendernVorhanden(u, titel))
            SpracheEntfernen(u);
        break;
    case Befehl::LektionenBearbeiten:
        nachPruefung(LektionenPruefen(u), [this] { lektionenBearbeiten(); });
        break;
    case Befehl::VokabelnEintragen:
        nachPruefung(VoraussetzungenPruefen(u, QStringLiteral("Vokabeln eintragen")), [this] { vokabelnEintragen(); });
        break;
    case Befehl::VokabelnBearbeiten:
        nachPruefung(VoraussetzungenPruefen(u, QString()), [this] { vokabelnBearbeiten(); });
        break;
    case Befehl::VokabelnAbfragen:
        nachPruefung(VoraussetzungenPruefen(u, QString()), [this] { abfrageStarten(); });
        break;
    case Befehl::VokabelMixer:
        if (SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann der Vokabel-Mixer nicht gestartet werden."),
                              titel))
            nochNichtVerfuegbar();
        break;
    case Befehl::MultipleChoice:
        // Multiple choice needs both checks: the general one through nachPruefung, then
        // FuenfVokabelnVorhanden inside the lambda, which runs at once and so can hold u by
        // reference.
        nachPruefung(VoraussetzungenPruefen(u, QString()), [this, &u, titel] {
            if (FuenfVokabelnVorhanden(u, titel))
                nochNichtVerfuegbar();
        });
        break;
    case Befehl::VokabelSpiel:
        // The game checks for languages first, and only then runs AchtVokabelnPruefen with its
        // possible alternative outcome.
        if (SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann das Vokabel-Spiel nicht gestartet werden."),
                              titel))
            nachPruefung(AchtVokabelnPruefen(u, titel), [this] { nochNichtVerfuegbar(); });
        break;
    case Befehl::VokabelnSuchen:
        if (SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann keine Suche durgeführt werden."), titel))
            nochNichtVerfuegbar();
        break;
    case Befehl::EinstellungenAendern:
        einstellungenAendern();
        break;
    case Befehl::BenutzernamenAendern:
        benutzernamenWaehlen(false);
        break;
    case Befehl::ProtokollEinsehen:
        protokollEinsehen();
        break;
    case Befehl::Hilfethemen:
        u.dienste.hilfe.themenfensterZeigen();
        break;
    case Befehl::HilfeVerwenden:
        u.dienste.hilfe.hilfeZurHilfeZeigen();
        break;
    case Befehl::Internet:
        u.dienste.shell.oeffnen(produktseite());
        break;
    case Befehl::Info:
        infoZeigen();
        break;
    }
}

void frmHaupt::nochNichtVerfuegbar()
{
    m_umgebung.dienste.meldungen.zeigen(
        QStringLiteral("Diese Funktion steht in dieser Version noch nicht zur Verfügung."), windowTitle(),
        Symbol::Information);
}

void frmHaupt::spracheBearbeiten(bool aendern)
{
    // Each dialog is modal and lives on the stack until exec returns; its changes reach this
    // window through the catalogue's signals. In change mode the dialog is given the catalogue's
    // current language.
    frmSprache dialog(m_umgebung, this);
    if (aendern) {
        dialog.ModusSetzen(frmSprache::aendernModus());
        dialog.SpracheVorgeben(m_umgebung.katalog.sprache());
    }
    dialog.exec();
}

void frmHaupt::lektionenBearbeiten()
{
    frmLektionen dialog(m_umgebung, this);
    dialog.exec();
}

void frmHaupt::vokabelnEintragen()
{
    frmVokabelnHinzufuegen dialog(m_umgebung, this);
    dialog.exec();
}

void frmHaupt::vokabelnBearbeiten()
{
    frmVokabelnBearbeiten dialog(m_umgebung, this);
    dialog.exec();
}

void frmHaupt::abfrageStarten()
{
    frmAbfrage dialog(m_umgebung, this);
    dialog.exec();
}

void frmHaupt::einstellungenAendern()
{
    frmOptions dialog(m_umgebung, this);
    dialog.exec();
}

void frmHaupt::benutzernamenWaehlen(bool startform)
{
    // The start-up form is the one with the check box for later starts; the menu command passes
    // false and gets the normal form.
    frmBenutzername dialog(m_umgebung, startform ? frmBenutzername::Form::Start : frmBenutzername::Form::Normal, this);
    // Only on acceptance is the title rebuilt, and it reads the name from LastUser, so the dialog
    // has to have stored the chosen name there by then.
    if (dialog.exec() == QDialog::Accepted)
        setWindowTitle(Hauptfenstertitel(m_umgebung.einstellungen.LastUser));
}

void frmHaupt::protokollEinsehen()
{
    frmProtokoll dialog(m_umgebung, this);
    dialog.exec();
}

void frmHaupt::infoZeigen()
{
    frmInfo info(m_umgebung, this);
    info.exec();
}
