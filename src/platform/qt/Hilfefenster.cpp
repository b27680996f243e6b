/*
 * Shows the help file in a window, with tabs for contents, index and search on the left. On the
 * right is a Themenanzeige, a text browser that loads each topic from the shared Hilfedatei under
 * its own "thema" scheme. dateiSetzen fills the three list models from the file. A choice in any
 * list goes through gewaehlt or themaZeigen, which loads the topic, selects it in the contents
 * tree and reapplies the highlighted search words kept in m_markierung. besitzerSetzen ties the
 * window to a modal dialog so that it can still be used while that dialog is open.
 */
#include "platform/qt/Hilfefenster.h"

#include "platform/qt/Qtteile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Item data roles: the anchor of the topic a line leads to (empty for a contents group), and, for
// index lines, the bare keyword the filter matches.
constexpr int ankerRolle = Qt::UserRole;
constexpr int stichwortRolle = Qt::UserRole + 1;

// Scheme of the addresses through which the browser asks loadResource for a topic.
const QString Schema = QStringLiteral("thema");

} // namespace

Themenanzeige::Themenanzeige(QWidget *parent)
    : QTextBrowser(parent)
{
    // The browser follows no link itself: anchorClicked goes to the window, which shows only
    // anchors that name a topic.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Puts the anchor in the path, so "kontext11" becomes the address with scheme "thema" and path
// "kontext11".
QUrl Themenanzeige::adresse(const QString &anker)
{
    QUrl url;
    url.setScheme(Schema);
    url.setPath(anker);
    return url;
}

// A topic address is answered with a complete page: the document's shared style sheet in the head
// and the topic's HTML as the body. An unknown anchor, or no file set, gives an empty result; any
// other scheme goes to QTextBrowser.
QVariant Themenanzeige::loadResource(int type, const QUrl &name)
{
    if (name.scheme() != Schema)
        return QTextBrowser::loadResource(type, name);
    const Hilfethema *thema = m_datei ? m_datei->thema(name.path()) : nullptr;
    if (!thema)
        return QVariant();
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><style>") + m_datei->stil()
           + QStringLiteral("</style></head><body>") + thema->html + QStringLiteral("</body></html>");
}

Hilfefenster::Hilfefenster()
    : QWidget(nullptr, Qt::Window)
    , m_reiter(new QTabWidget(this))
    , m_anzeige(new Themenanzeige(this))
    , m_zurueck(new QToolButton(this))
    , m_vorwaerts(new QToolButton(this))
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Lexibor für Windows - Hilfe"));
    // The program ends with its main window, not with this one.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1000, 660);

    m_reiter->setObjectName(QStringLiteral("tabHilfe"));
    m_reiter->addTab(inhaltsseite(), QStringLiteral("&Inhalt"));
    m_reiter->addTab(indexseite(), QStringLiteral("I&ndex"));
    m_reiter->addTab(suchseite(), QStringLiteral("&Suchen"));
    m_reiter->setMinimumWidth(260);

    m_anzeige->setObjectName(QStringLiteral("txtThema"));
    m_anzeige->setAccessibleName(QStringLiteral("Thema"));
    // The display keeps a pointer to m_datei, so it sees every later dateiSetzen without being
    // told again.
    m_anzeige->dateiSetzen(&m_datei);
    connect(m_anzeige, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // Links between topics name the target's anchor ("#kontext11").
        const QString anker = url.scheme() == Schema ? url.path() : url.fragment();
        // themaZeigen ignores an anchor without a topic, so a link to one does nothing.
        themaZeigen(anker);
    });
    // Back and forward change the source without going through themaZeigen. This keeps the
    // contents selection in step and puts the current highlights on the newly loaded page; an
    // address outside the scheme clears the selection.
    connect(m_anzeige, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        inhaltAuswaehlen(url.scheme() == Schema ? url.path() : QString());
        markieren(m_markierung);
    });

    m_zurueck->setObjectName(QStringLiteral("btnZurueck"));
    m_zurueck->setText(QStringLiteral("&Zurück"));
    m_zurueck->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_zurueck->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_zurueck->setEnabled(false);
    m_vorwaerts->setObjectName(QStringLiteral("btnVorwaerts"));
    m_vorwaerts->setText(QStringLiteral("&Vorwärts"));
    m_vorwaerts->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_vorwaerts->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_vorwaerts->setEnabled(false);
    // The browser's history drives both buttons and reports when each has somewhere to go.
    connect(m_zurueck, &QToolButton::clicked, m_anzeige, &QTextBrowser::backward);
    connect(m_vorwaerts, &QToolButton::clicked, m_anzeige, &QTextBrowser::forward);
    connect(m_anzeige, &QTextBrowser::backwardAvailable, m_zurueck, &QToolButton::setEnabled);
    connect(m_anzeige, &QTextBrowser::forwardAvailable, m_vorwaerts, &QToolButton::setEnabled);

    auto *leiste = new QHBoxLayout;
    leiste->addWidget(m_zurueck);
    leiste->addWidget(m_vorwaerts);
    leiste->addStretch();
    auto *rechts = new QWidget(this);
    auto *rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addLayout(leiste);
    rechtsLayout->addWidget(m_anzeige);

    auto *teiler = new QSplitter(Qt::Horizontal, this);
    teiler->addWidget(m_reiter);
    teiler->addWidget(rechts);
    // When the window is resized, only the topic side grows; neither side can be collapsed.
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({340, 660});
    teiler->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(teiler);

    QtTeileBenennen(this);
    // Starts with an empty Hilfedatei, whose state is Fehlt, so the tabs stay disabled until a
    // read file is set.
    dateiSetzen(Hilfedatei());
}

QWidget *Hilfefenster::inhaltsseite()
{
    auto *seite = new QWidget(this);
    m_inhalt = new QStandardItemModel(this);
    m_trvInhalt = new QTreeView(seite);
    m_trvInhalt->setObjectName(QStringLiteral("trvInhalt"));
    m_trvInhalt->setAccessibleName(QStringLiteral("Inhalt"));
    m_trvInhalt->setModel(m_inhalt);
    m_trvInhalt->setHeaderHidden(true);
    m_trvInhalt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trvInhalt->setSelectionMode(QAbstractItemView::SingleSelection);
    // A group heading has no anchor and shows nothing. Comparing with the current source avoids
    // reloading the topic already shown, which would clear its highlights.
    connect(m_trvInhalt->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktuell) {
                const QString anker = aktuell.data(ankerRolle).toString();
                if (!anker.isEmpty() && Themenanzeige::adresse(anker) != m_anzeige->source())
                    themaZeigen(anker);
            });
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(m_trvInhalt);
    return seite;
}

// Builds a topic list for the index or search tab; every line carries its anchor in ankerRolle.
QListView *Hilfefenster::themenliste(QWidget *seite, const QString &name, const QString &zugangsname,
                                     QAbstractItemModel *modell)
{
    auto *liste = new QListView(seite);
    liste->setObjectName(name);
    liste->setAccessibleName(zugangsname);
    liste->setModel(modell);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // All lines share one height, so the view need not measure each line.
    liste->setUniformItemSizes(true);
    // A click, a double click or Enter shows the topic of the line.
    connect(liste, &QListView::activated, this, &Hilfefenster::gewaehlt);
    connect(liste, &QListView::clicked, this, &Hilfefenster::gewaehlt);
    return liste;
}

QWidget *Hilfefenster::indexseite()
{
    auto *seite = new QWidget(this);
    auto *beschriftung = new QLabel(QStringLiteral("S&tichwort eingeben:"), seite);
    m_txtStichwort = new QLineEdit(seite);
    m_txtStichwort->setObjectName(QStringLiteral("txtStichwort"));
    m_txtStichwort->setClearButtonEnabled(true);
    beschriftung->setBuddy(m_txtStichwort);
    m_index = new QStandardItemModel(this);
    m_indexFilter = new QSortFilterProxyModel(this);
    m_indexFilter->setSourceModel(m_index);
    // The filter looks only at the bare keyword, not at the "– title" added to shared keywords,
    // and matches it anywhere in the word, ignoring case.
    m_indexFilter->setFilterRole(stichwortRolle);
    m_indexFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_lstIndex = themenliste(seite, QStringLiteral("lstIndex"), QStringLiteral("Stichwörter"), m_indexFilter);
    connect(m_txtStichwort, &QLineEdit::textChanged, this, &Hilfefenster::indexFiltern);
    // Enter shows the current line, which indexFiltern sets to the first remaining one.
    connect(m_txtStichwort, &QLineEdit::returnPressed, this, [this] { gewaehlt(m_lstIndex->currentIndex()); });
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(beschriftung);
    layout->addWidget(m_txtStichwort);
    layout->addWidget(m_lstIndex);
    return seite;
}

QWidget *Hilfefenster::suchseite()
{
    auto *seite = new QWidget(this);
    auto *beschriftung = new QLabel(QStringLiteral("Gesuchte &Wörter:"), seite);
    m_txtSuchbegriff = new QLineEdit(seite);
    m_txtSuchbegriff->setObjectName(QStringLiteral("txtSuchbegriff"));
    beschriftung->setBuddy(m_txtSuchbegriff);
    auto *starten = new QPushButton(QStringLiteral("Suche sta&rten"), seite);
    starten->setObjectName(QStringLiteral("btnSuchen"));
    m_lblTreffer = new QLabel(seite);
    m_lblTreffer->setObjectName(QStringLiteral("lblTreffer"));
    m_lblTreffer->setWordWrap(true);
    m_treffer = new QStandardItemModel(this);
    m_lstTreffer = themenliste(seite, QStringLiteral("lstTreffer"), QStringLiteral("Gefundene Themen"), m_treffer);
    connect(m_txtSuchbegriff, &QLineEdit::returnPressed, this, &Hilfefenster::suchen);
    connect(starten, &QPushButton::clicked, this, &Hilfefenster::suchen);
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(m_txtSuchbegriff, 1);
    zeile->addWidget(starten);
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(beschriftung);
    layout->addLayout(zeile);
    layout->addWidget(m_lblTreffer);
    layout->addWidget(m_lstTreffer);
    return seite;
}

// Replaces the file and rebuilds all three tabs from it; highlights and search results are
// dropped, and the contents tree is fully expanded.
void Hilfefenster::dateiSetzen(const Hilfedatei &datei)
{
    m_datei = datei;
    m_markierung.clear();

    m_inhalt->clear();
    const QIcon buch = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon seite = style()->standardIcon(QStyle::SP_FileIcon);
    const auto eintrag = [&](const Hilfeinhalt &e) {
        // A folder icon marks a group heading (no anchor), a page icon a topic.
        auto *item = new QStandardItem(e.anker.isEmpty() ? buch : seite, e.titel);
        item->setData(e.anker, ankerRolle);
        item->setToolTip(e.titel);
        return item;
    };
    for (const Hilfeinhalt &e : m_datei.inhalt()) {
        QStandardItem *oben = eintrag(e);
        for (const Hilfeinhalt &u : e.unter)
            oben->appendRow(eintrag(u));
        m_inhalt->appendRow(oben);
    }
    m_trvInhalt->expandAll();

    m_index->clear();
    const QList<Hilfestichwort> woerter = m_datei.index();
    for (int i = 0; i < woerter.size(); ++i) {
        const Hilfestichwort &w = woerter.at(i);
        // A keyword of several topics names the topic in each of its lines.
        const bool mehrfach =
            (i > 0 && woerter.at(i - 1).wort.compare(w.wort, Qt::CaseInsensitive) == 0)
            || (i + 1 < woerter.size() && woerter.at(i + 1).wort.compare(w.wort, Qt::CaseInsensitive) == 0);
        // Every keyword's anchor comes from a stored topic, so the lookup finds one.
        const Hilfethema *thema = m_datei.thema(w.anker);
        auto *item = new QStandardItem(mehrfach ? w.wort + QStringLiteral(" – ") + thema->titel : w.wort);
        item->setData(w.anker, ankerRolle);
        item->setData(w.wort, stichwortRolle);
        item->setToolTip(thema->titel);
        m_index->appendRow(item);
    }
    // Reapplies whatever filter text the user had typed.
    indexFiltern(m_txtStichwort->text());

    m_treffer->clear();
    m_lblTreffer->clear();

    // Only a file read with topics enables the tabs; a missing, unreadable or topic-less file
    // leaves them disabled.
    const bool lesbar = m_datei.zustand() == Hilfedatei::Zustand::Gelesen;
    for (int i = 0; i < m_reiter->count(); ++i)
        m_reiter->widget(i)->setEnabled(lesbar);
}

// An anchor without a topic returns false and leaves the display as it is. Otherwise earlier
// highlights are cleared before loading, so a topic reached by a link shows none.
bool Hilfefenster::themaZeigen(const QString &anker)
{
    if (!m_datei.thema(anker))
        return false;
    m_markierung.clear();
    m_anzeige->setSource(Themenanzeige::adresse(anker), QTextDocument::HtmlResource);
    inhaltAuswaehlen(anker);
    markieren(m_markierung);
    return true;
}

// Shows any address, and selects no contents line even for a topic address.
void Hilfefenster::seiteZeigen(const QUrl &adresse)
{
    m_markierung.clear();
    m_anzeige->setSource(adresse, QTextDocument::HtmlResource);
    inhaltAuswaehlen(QString());
    markieren(m_markierung);
}

void Hilfefenster::inhaltZeigen()
{
    m_reiter->setCurrentIndex(0);
}

QUrl Hilfefenster::quelle() const
{
    return m_anzeige->source();
}

// Selects the first tree line with the anchor, at any depth, and scrolls to it; an empty or
// unknown anchor clears the selection. The signal blocker keeps currentChanged from calling
// themaZeigen again for the topic being shown.
void Hilfefenster::inhaltAuswaehlen(const QString &anker)
{
    const QModelIndexList gefunden = anker.isEmpty() ? QModelIndexList()
                                                     : m_inhalt->match(m_inhalt->index(0, 0), ankerRolle, anker, 1,
                                                                       Qt::MatchExactly | Qt::MatchRecursive);
    const QSignalBlocker sperre(m_trvInhalt->selectionModel());
    if (gefunden.isEmpty()) {
        m_trvInhalt->selectionModel()->clear();
    } else {
        m_trvInhalt->selectionModel()->setCurrentIndex(gefunden.first(), QItemSelectionModel::ClearAndSelect);
        m_trvInhalt->scrollTo(gefunden.first());
    }
    m_trvInhalt->viewport()->update();
}

// Spaces around the typed text are ignored. The first remaining line becomes current so that Enter
// in the field shows it; with no line left, nothing new is made current.
void Hilfefenster::indexFiltern(const QString &text)
{
    m_indexFilter->setFilterFixedString(text.trimmed());
    if (m_indexFilter->rowCount() > 0)
        m_lstIndex->setCurrentIndex(m_indexFilter->index(0, 0));
}

// New results replace the previous ones. An empty query only shows a prompt and leaves the list
// empty; with hits, the first topic is shown straight away with its highlights.
void Hilfefenster::suchen()
{
    m_treffer->clear();
    const QList<Hilfetreffer> treffer = m_datei.suchen(m_txtSuchbegriff->text());
    if (Hilfedatei::suchwoerter(m_txtSuchbegriff->text()).isEmpty()) {
        m_lblTreffer->setText(QStringLiteral("Bitte gib ein oder mehrere Wörter ein, nach denen gesucht werden soll."));
        return;
    }
    for (const Hilfetreffer &t : treffer) {
        const Hilfethema &thema = m_datei.themen().at(t.thema);
        auto *item = new QStandardItem(thema.titel);
        item->setData(thema.anker, ankerRolle);
        // The tooltip gives the topic's score, the total number of finds.
        item->setToolTip(t.anzahl == 1 ? QStringLiteral("1 Fundstelle")
                                       : QStringLiteral("%1 Fundstellen").arg(t.anzahl));
        m_treffer->appendRow(item);
    }
    if (treffer.isEmpty())
        m_lblTreffer->setText(QStringLiteral("Kein Thema enthält alle gesuchten Wörter."));
    else if (treffer.size() == 1)
        m_lblTreffer->setText(QStringLiteral("1 Thema gefunden:"));
    else
        m_lblTreffer->setText(QStringLiteral("%1 Themen gefunden:").arg(treffer.size()));
    if (!treffer.isEmpty()) {
        m_lstTreffer->setCurrentIndex(m_treffer->index(0, 0));
        gewaehlt(m_treffer->index(0, 0));
    }
}

// Ignores lines without an anchor. Only a line of the search results highlights the query words.
// They are stored after themaZeigen, because it clears m_markierung, so back and forward keep
// them.
void Hilfefenster::gewaehlt(const QModelIndex &index)
{
    const QString anker = index.data(ankerRolle).toString();
    if (anker.isEmpty())
        return;
    const bool aussuche = index.model() == m_treffer;
    themaZeigen(anker);
    if (aussuche) {
        m_markierung = Hilfedatei::suchwoerter(m_txtSuchbegriff->text());
        markieren(m_markierung);
    }
}

// Highlights every find of each word through extra selections, which leave the document untouched;
// QTextDocument::find without flags ignores case, and an empty list removes all highlights. The
// cursor goes to the find earliest in the text. The view then scrolls that find to a fifth of the
// viewport's height from the top: with a viewport 500 pixels high, 100 pixels down.
void Hilfefenster::markieren(const QStringList &woerter)
{
    QList<QTextEdit::ExtraSelection> stellen;
    QTextCharFormat hervorhebung;
    hervorhebung.setBackground(QColor(255, 236, 128));
    QTextCursor erste;
    for (const QString &wort : woerter) {
        for (QTextCursor c = m_anzeige->document()->find(wort); !c.isNull(); c = m_anzeige->document()->find(wort, c)) {
            stellen.append({c, hervorhebung});
            if (erste.isNull() || c.selectionStart() < erste.selectionStart())
                erste = c;
        }
    }
    m_anzeige->setExtraSelections(stellen);
    if (!erste.isNull()) {
        erste.clearSelection();
        m_anzeige->setTextCursor(erste);
        // The first find stands near the top, where the eye starts reading.
        QScrollBar *leiste = m_anzeige->verticalScrollBar();
        leiste->setValue(leiste->value() + m_anzeige->cursorRect(erste).top() - m_anzeige->viewport()->height() / 5);
    }
}

// Moves the event filter from the old owner to the new one. winId() makes sure a native window
// exists, so windowHandle() is not null. The transient parent becomes the dialog's top window, or
// none.
void Hilfefenster::besitzerSetzen(QWidget *modal)
{
    if (m_besitzer)
        m_besitzer->removeEventFilter(this);
    m_besitzer = modal;
    if (modal)
        modal->installEventFilter(this);
    // Belonging to the dialog's window exempts this window from the dialog's modality.
    winId();
    QWindow *eigen = windowHandle();
    QWindow *fremd = modal ? modal->window()->windowHandle() : nullptr;
    if (eigen && eigen->transientParent() != fremd)
        eigen->setTransientParent(fremd);
}

bool Hilfefenster::eventFilter(QObject *objekt, QEvent *event)
{
    // When the owning dialog hides, the window passes to whichever modal widget is now active, or
    // to none when that is still the hidden dialog.
    if (objekt == m_besitzer && event->type() == QEvent::Hide) {
        QWidget *naechster = QApplication::activeModalWidget();
        besitzerSetzen(naechster == m_besitzer ? nullptr : naechster);
    }
    return QWidget::eventFilter(objekt, event);
}

void Hilfefenster::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window from wherever the focus is; the fields leave it to us.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
