/*
 * The main window: lists of languages and lessons, each under a type-to-select box, a button to
 * start a test, and a status bar with the catalogue's counts and today's due count. One QAction is
 * built for each row of Befehlstabelle, then placed in the menus, on the tool bar and in the
 * lessons' context menu. Every command runs through ausfuehren: BefehlPruefen decides, the table
 * row opens the window, and nachBefehl reloads the Lernplan where a command changed lessons or
 * settings. The selection moves both ways between each Katalogliste and its view; a counter blocks
 * the user path while the model itself changes rows.
 */
#include "shell/frmHaupt.h"

#include "core/Programm.h"
#include "core/Start.h"
#include "core/Umgebung.h"
#include "core/ui/Einstieg.h"
#include "platform/qt/Qtteile.h"
#include "review/Lernplan.h"
#include "shell/Befehlstabelle.h"
#include "shell/Befehlstasten.h"
#include "shell/Listenfelder.h"
#include "widgets/Bilder.h"
#include "widgets/Fenstergroesse.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// CustomizeWindowHint makes the listed hints the only title-bar parts: title, system menu,
// minimize, maximize and close.
frmHaupt::frmHaupt(Umgebung &umgebung, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_umgebung(umgebung)
    , m_lernplan(new Lernplan(umgebung, this))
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
    // Releasing the button hands the focus to the lessons' list that it edits.
    connect(m_btnLektionenBearbeiten, &QToolButton::released, this, [this] { m_lstLektionen->setFocus(); });
    connect(m_btnLektionenBearbeiten, &QToolButton::clicked, this, [this] { ausfuehren(Befehl::LektionenBearbeiten); });
    // The field row is the first item of the group's layout, because listenrahmen adds it before
    // the list; the edit button joins that row beside the type-to-select box.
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
        // One shortcut each for Return and the keypad's Enter. Both click the button, so the test
        // starts through the same clicked path as a mouse click.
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
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(m_panelSprachen, 1);
    statusBar()->addWidget(m_panelLektionen, 1);
    // A plain label, so a screen reader reads its text as it stands.
    m_lblHeuteFaellig = new QLabel(this);
    m_lblHeuteFaellig->setObjectName(QStringLiteral("lblHeuteFällig"));
    statusBar()->addPermanentWidget(m_lblHeuteFaellig);

    // aktionenAnlegen must run first, because the menu, tool bar and context-menu builders look up
    // m_aktionen with at().
    aktionenAnlegen();
    menusAnlegen();
    werkzeugleisteAnlegen();
    kontextmenusAnlegen();
    // The buttons Qt shows when the window is too narrow for the menu bar or the tool bar.
    QtTeileBenennen(this);
    // The key filter gets every action built above. ueberwachen only finds the children that exist
    // at this point, so it runs after every list, box and button has been created.
    QList<QAction *> aktionen;
    for (const auto &[befehl, aktion] : m_aktionen)
        aktionen.append(aktion);
    // The commands' keys work wherever the focus is, in the type-to-select boxes too.
    (new Befehlstastenvorrang(aktionen, this))->ueberwachen(this);

    connect(m_lstSprachen, &Katalogansicht::kontextmenueGewuenscht, this, &frmHaupt::sprachmenuZeigen);
    connect(m_lstLektionen, &Katalogansicht::kontextmenueGewuenscht, this, &frmHaupt::lektionsmenuZeigen);
    // A double click on the languages changes the selected language when real entries exist, and
    // otherwise offers to add one.
    connect(m_lstSprachen, &Katalogansicht::doppelklick, this, [this] {
        ausfuehren(m_umgebung.katalog.sprachen().hatEchteEintraege() ? Befehl::SpracheAendern
                                                                     : Befehl::SpracheHinzufuegen);
    });
    connect(m_lstLektionen, &Katalogansicht::doppelklick, this, [this] { ausfuehren(Befehl::VokabelnAbfragen); });

    connect(&katalog, &Katalog::statusGeaendert, this, &frmHaupt::statusZeigen);
    // A new language updates the view's selection and the due count, since that count belongs to
    // the selected language.
    connect(&katalog.sprachen(), &Katalogliste::auswahlGeaendert, this, [this] {
        auswahlUebernehmen(m_lstSprachen, m_umgebung.katalog.sprachen());
        faelligZeigen();
    });
    // Every judged answer of a test or a review changes the count.
    const auto sprachfolgen = [this](const QString &sprache) {
        // Signals for languages other than the selected one are ignored, so the label never shows
        // another language's count.
        if (sprache == m_umgebung.katalog.sprachen().ausgewaehlterText())
            faelligZeigen();
    };
    connect(m_lernplan, &Lernplan::geladen, this, sprachfolgen);
    connect(m_lernplan, &Lernplan::geaendert, this, sprachfolgen);
    connect(&katalog.lektionen(), &Katalogliste::auswahlGeaendert, this,
            [this] { auswahlUebernehmen(m_lstLektionen, m_umgebung.katalog.lektionen()); });
    // The signals only report later changes, so the panels, the due count and both selections are
    // shown once here for the start.
    statusZeigen();
    faelligZeigen();
    auswahlUebernehmen(m_lstSprachen, katalog.sprachen());
    auswahlUebernehmen(m_lstLektionen, katalog.lektionen());

    // The lists grow with the window; its size is remembered.
    Fenstergroesse::einrichten(*this, umgebung.dienste.einstellungsspeicher);
}

// Fills the output parameters feld and liste with the new box and list, and returns the group box
// that holds them, the field row above the list.
QGroupBox *frmHaupt::listenrahmen(const QString &titel, Auswahlfeld *&feld, Katalogansicht *&liste,
                                  Katalogliste &modell, const QString &feldname, const QString &listenname)
{
    auto *rahmen = new QGroupBox(titel, this);
    feld = new Auswahlfeld(rahmen);
    feld->setObjectName(feldname);
    liste = new Katalogansicht(rahmen);
    liste->setObjectName(listenname);
    liste->setAccessibleName(titel);

    // Rows the catalogue inserts or removes move the view's current row by themselves; that
    // is no choice of the user's. Connected before the view's own handlers, so the guard is
    // up before the view reacts; afterwards the view shows the catalogue's selection again.
    QListView *ansicht = liste;
    // A counter, not a flag, because both lists share it and begin/end pairs can overlap. Each
    // begin raises it and each end lowers it, and user choices pass only at zero.
    const auto anfang = [this] { ++m_modellAenderung; };
    // After the change the catalogue's own selection is put back into the view, over whatever row
    // the view moved to by itself.
    const auto ende = [this, ansicht, &modell] {
        --m_modellAenderung;
        auswahlUebernehmen(ansicht, modell);
    };
    // Connected before setModel, so these slots run before the view's own reactions to the same
    // signals, because Qt calls slots in connection order.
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

    // The view's selection follows the catalogue, and the user's choice goes to the catalogue.
    connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &modell](const QModelIndex &aktuell) {
                // An invalid index, as after clearing, never reaches the catalogue, and neither
                // does any change made while the model is changing.
                if (aktuell.isValid() && m_modellAenderung == 0)
                    modell.auswaehlen(aktuell.row());
            });
    // textEdited fires only on typing, not on clear() or setText(), so emptying the box on focus
    // loss selects nothing.
    connect(feld, &QLineEdit::textEdited, this, [&modell](const QString &text) { EintragAnwaehlen(modell, text); });

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(feld);
    auto *layout = new QVBoxLayout(rahmen);
    layout->addLayout(zeile);
    layout->addWidget(liste);
    return rahmen;
}

// Shows the catalogue's selection in a view. A negative row means nothing is selected, so the
// view's selection is cleared.
void frmHaupt::auswahlUebernehmen(QListView *liste, Katalogliste &modell)
{
    const int zeile = modell.ausgewaehlt();
    QItemSelectionModel *auswahl = liste->selectionModel();
    // Blocks the selection model's signals so that setting the current row does not feed back into
    // modell.auswaehlen.
    const QSignalBlocker sperre(auswahl);
    if (zeile < 0) {
        auswahl->clear();
    } else {
        const QModelIndex index = modell.index(zeile);
        auswahl->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        liste->scrollTo(index);
    }
    // With the signals blocked the view hears nothing of the change, so its viewport is repainted
    // by hand.
    liste->viewport()->update();
}

void frmHaupt::statusZeigen()
{
    m_panelSprachen->setText(m_umgebung.katalog.statusSprachen());
    m_panelLektionen->setText(m_umgebung.katalog.statusLektionen());
}

// Leaves the label empty when there is no real language or none is selected. For example, a known
// count of 7 shows "Heute fällig: 7".
void frmHaupt::faelligZeigen()
{
    const Katalogliste &sprachen = m_umgebung.katalog.sprachen();
    if (!sprachen.hatEchteEintraege() || sprachen.ausgewaehlt() < 0) {
        m_lblHeuteFaellig->clear();
        return;
    }
    const QString sprache = sprachen.ausgewaehlterText();
    const std::optional<int> faellig = m_lernplan->heuteFaellig(sprache);
    // An empty optional means the count is not known yet. A load starts unless one is already
    // running, and "..." stands until the Lernplan's geladen signal calls this again.
    if (!faellig && !m_lernplan->laedt(sprache))
        m_lernplan->laden(sprache);
    m_lblHeuteFaellig->setText(
        QStringLiteral("Heute fällig: %1").arg(faellig ? QString::number(*faellig) : QStringLiteral("...")));
}

// After the settings command, einstellungenUebernehmen runs before the reload. The listed import,
// language, lesson and vocabulary commands only reload, and any other command returns at once.
void frmHaupt::nachBefehl(Befehl befehl)
{
    switch (befehl) {
    case Befehl::EinstellungenAendern:
        m_lernplan->einstellungenUebernehmen();
        break;
    case Befehl::Importieren:
    case Befehl::TextImportieren:
    case Befehl::KvtmlImportieren:
    case Befehl::SpracheAendern:
    case Befehl::SpracheEntfernen:
    case Befehl::LektionenBearbeiten:
    case Befehl::VokabelnEintragen:
    case Befehl::VokabelnBearbeiten:
        break;
    default:
        // The answers of tests and reviews reach the count by themselves.
        return;
    }
    // Read anew: which entries stand in the lessons, and new ones by the new settings.
    const Katalogliste &sprachen = m_umgebung.katalog.sprachen();
    // The reload needs a real, selected language; without one only the label is refreshed, which
    // then clears it.
    if (sprachen.hatEchteEintraege() && sprachen.ausgewaehlt() >= 0)
        m_lernplan->laden(sprachen.ausgewaehlterText());
    faelligZeigen();
}

// Builds one action per table row. A key of Qt::Key_unknown, which a default QKeyCombination
// holds, means no shortcut. The command is captured by value for the triggered slot.
void frmHaupt::aktionenAnlegen()
{
    for (const Befehlszeile &zeile : Befehlstabelle()) {
        auto *a = new QAction(QString::fromUtf8(zeile.text), this);
        a->setObjectName(QString::fromUtf8(zeile.name));
        if (zeile.kurz.key() != Qt::Key_unknown)
            a->setShortcut(QKeySequence(zeile.kurz));
        if (zeile.knopf.schluessel) {
            // The button shows the picture; its tool tip and its name for a screen reader
            // say the whole command, which the menu item leaves to its menu's title.
            a->setIcon(Symbolbild(zeile.knopf.bild));
            a->setIconVisibleInMenu(false);
            a->setIconText(QString::fromUtf8(zeile.knopf.tipp));
            a->setToolTip(QString::fromUtf8(zeile.knopf.tipp));
        }
        const Befehl befehl = zeile.befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
        m_aktionen.emplace(befehl, a);
    }
}

// The six menus appear in this fixed order. For each one the whole table is scanned for its rows,
// so items keep table order within their menu. The language menu is kept, because it also serves
// as the languages' context menu.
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
            // The lookup with at() finds every row, because aktionenAnlegen built an action for
            // each row of the same table.
            menu->addAction(m_aktionen.at(zeile.befehl));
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

    // Only rows with a button key get a tool button. The stable sort by place keeps table order
    // for equal places.
    std::vector<const Befehlszeile *> knoepfe;
    for (const Befehlszeile &zeile : Befehlstabelle()) {
        if (zeile.knopf.schluessel)
            knoepfe.push_back(&zeile);
    }
    std::ranges::stable_sort(knoepfe, {}, [](const Befehlszeile *z) { return z->knopf.platz; });
    // Starting at -1 keeps a separator off the front. The places 11–14, 21–24 and 31–33 sort into
    // three groups, so separators fall before 21 and before 31.
    int gruppe = -1;
    for (const Befehlszeile *zeile : knoepfe) {
        if (gruppe >= 0 && zeile->knopf.platz / 10 != gruppe)
            leiste->addSeparator();
        gruppe = zeile->knopf.platz / 10;
        QAction *a = m_aktionen.at(zeile->befehl);
        leiste->addAction(a);
        // widgetForAction returns the tool button the bar made for the action, and the button
        // takes its key as its object name.
        leiste->widgetForAction(a)->setObjectName(QString::fromUtf8(zeile->knopf.schluessel));
    }
}

// With the current table the result is: Lektionen bearbeiten; a separator, because the menu
// changes; the submenu Vokabeln holding Eintragen and Bearbeiten; a separator from trennerDavor;
// Vokabeln abfragen and Vokabel-Mixer; a separator; then Multiple Choice and Vokabel-Memory.
void frmHaupt::kontextmenusAnlegen()
{
    // The lessons' menu holds the lesson and vocabulary commands that the table marks for
    // it, in menu order; a separator stands where the menus have one and between two menus.
    m_kontextLektionen = new QMenu(this);
    m_kontextLektionen->setObjectName(QStringLiteral("mnuKontextLektionen"));
    QMenu *vokabeln = nullptr;
    const Befehlszeile *vorige = nullptr;
    for (const Befehlszeile &zeile : Befehlstabelle()) {
        if (zeile.kontext == Kontext::Nein)
            continue;
        // The first entry never gets a separator, because there is no previous row yet.
        const bool trenner = vorige && (zeile.trennerDavor || zeile.menue != vorige->menue);
        QMenu *menu = m_kontextLektionen;
        if (zeile.kontext == Kontext::Untermenue) {
            // The submenu is created at the first row that belongs in it, and any separator before
            // it goes into the main menu. Separators for later submenu rows go inside the submenu.
            if (!vokabeln) {
                if (trenner)
                    m_kontextLektionen->addSeparator();
                vokabeln = m_kontextLektionen->addMenu(QStringLiteral("&Vokabeln"));
                vokabeln->setObjectName(QStringLiteral("mnuKontextVokabeln"));
            } else if (trenner) {
                vokabeln->addSeparator();
            }
            menu = vokabeln;
        } else if (trenner) {
            m_kontextLektionen->addSeparator();
        }
        menu->addAction(m_aktionen.at(zeile.befehl));
        vorige = &zeile;
    }
    // The actions are shared with the menu bar, so their context captions are set just before the
    // menu shows and the menu captions come back when it hides. For example, "&Abfragen" reads
    // "Vokabeln &abfragen" only in the context menu.
    connect(m_kontextLektionen, &QMenu::aboutToShow, this, [this] { kontexttexteSetzen(true); });
    connect(m_kontextLektionen, &QMenu::aboutToHide, this, [this] { kontexttexteSetzen(false); });
}

void frmHaupt::kontexttexteSetzen(bool kontext)
{
    for (const Befehlszeile &zeile : Befehlstabelle()) {
        // Only rows with a kontexttext of their own change caption; the others read the same in
        // both menus.
        if (zeile.kontexttext)
            m_aktionen.at(zeile.befehl)->setText(QString::fromUtf8(kontext ? zeile.kontexttext : zeile.text));
    }
}

// The menu bar's language menu serves as the context menu. Its default item matches what a double
// click on the list would run. exec blocks until the menu closes, and the default is then removed,
// because the same menu also opens from the menu bar.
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
    // The lessons' menu only ever opens from here, and each opening sets its default anew, so it
    // is not reset afterwards.
    m_kontextLektionen->setDefaultAction(m_aktionen.at(echte ? Befehl::VokabelnAbfragen : Befehl::LektionenBearbeiten));
    m_kontextLektionen->exec(stelle);
}

void frmHaupt::changeEvent(QEvent *event)
{
    // Each time the window becomes active, the catalogue is asked to make sure a selection exists.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_umgebung.katalog.AuswahlSicherstellen();
    QMainWindow::changeEvent(event);
}

void frmHaupt::closeEvent(QCloseEvent *event)
{
    // m_geschlossen lets Herunterfahren and beendet happen only once, even if a close event
    // arrives again; the event is accepted every time.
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
        befehl = Befehl::SpracheHinzufuegen;
        Befehlseintrag(befehl).oeffnen(*this);
        break;
    case Pruefausgang::LektionenBearbeiten:
        befehl = Befehl::LektionenBearbeiten;
        Befehlseintrag(befehl).oeffnen(*this);
        break;
    case Pruefausgang::VokabelnEintragen:
        befehl = Befehl::VokabelnEintragen;
        Befehlseintrag(befehl).oeffnen(*this);
        break;
    case Pruefausgang::Halt:
        // Halt opens nothing and skips nachBefehl.
        return;
    }
    // The window may have closed meanwhile (Beenden).
    if (!m_geschlossen)
        nachBefehl(befehl);
}

void frmHaupt::benutzernamenWaehlen(bool startform)
{
    // The title changes only when the dialog reports success; startform is passed through, and the
    // menu command passes false.
    if (BenutzernamenWaehlen(m_umgebung, this, startform))
        setWindowTitle(Hauptfenstertitel(m_umgebung.einstellungen.LastUser));
}
