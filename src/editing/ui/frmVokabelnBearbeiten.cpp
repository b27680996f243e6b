/*
 * Builds and runs the lesson vocabulary editor around a Vokabelliste that the dialog owns as a Qt
 * child and that the tree view shows directly as its model. The language and lesson are read from
 * the catalogue once, at construction, and exec() loads the list from storage before the dialog
 * appears. Changing a row goes through a nested frmVokabelnHinzufuegen in change mode, while
 * removing and sorting work on the list in memory. Only ok() or a confirmed abbrechen() writes the
 * list back, passing the environment's rename record along. Whether the list is editable is
 * decided at load time, and that decision gates every action that alters the list.
 */
#include "editing/ui/frmVokabelnBearbeiten.h"

#include "core/Umgebung.h"
#include "editing/Lektionsausdruck.h"
#include "editing/Lektionsinhalt.h"
#include "editing/Vokabelliste.h"
#include "editing/ui/Lektionszeile.h"
#include "editing/ui/frmVokabelnHinzufuegen.h"
#include "platform/Meldungen.h"
#include "platform/Uhr.h"
#include "widgets/Benannt.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Vorlesenknopf.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The number in the title of the editor's file error.
constexpr int fehlernummer = 5;

} // namespace

// m_sprache and m_lektion are fixed here, so a catalogue change after construction does not reach
// this editor.
frmVokabelnBearbeiten::frmVokabelnBearbeiten(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_sprache(umgebung.katalog.sprache())
    , m_lektion(umgebung.katalog.lektion())
    , m_liste(new Vokabelliste(m_sprache, this))
{
    setObjectName(QStringLiteral("frmVokabelnBearbeiten"));
    setWindowTitle(QStringLiteral("Vokabeln bearbeiten"));

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Um Vokabeln bzw. deren Bedeutung zu ändern, musst Du auf die entsprechende Indexzahl in der "
                       "linken Spalte klicken und anschließend die gewünschte Schaltfläche betätigen. Alle "
                       "Änderungen treten erst nach Betätigung der Schaltfläche 'OK' in Kraft."),
        this);

    auto *rahmen = new QGroupBox(QStringLiteral("Vokabeln"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    m_lstVokabeln = new QTreeView(rahmen);
    m_lstVokabeln->setObjectName(QStringLiteral("lstVokabeln"));
    m_lstVokabeln->setAccessibleName(QStringLiteral("Vokabeln"));
    // The view reads rows and columns straight from m_liste. Rows are selected whole and one at a
    // time, and in-place editing is off, so every change goes through the buttons.
    m_lstVokabeln->setModel(m_liste);
    m_lstVokabeln->setRootIsDecorated(false);
    m_lstVokabeln->setItemsExpandable(false);
    m_lstVokabeln->setUniformRowHeights(true);
    m_lstVokabeln->setAllColumnsShowFocus(true);
    m_lstVokabeln->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstVokabeln->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstVokabeln->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstVokabeln->setTextElideMode(Qt::ElideRight);
    m_lstVokabeln->setMinimumSize(560, 260);
    QHeaderView *kopf = m_lstVokabeln->header();
    kopf->setSectionsClickable(true);
    kopf->setSectionsMovable(false);
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    // A header click asks the list to sort by that column; laden() makes the headers unclickable
    // when the list may not be changed.
    connect(kopf, &QHeaderView::sectionClicked, this, &frmVokabelnBearbeiten::sortieren);
    // Double-clicking runs the same checks as the 'Ändern' button, including the editability test,
    // because this connection stays active either way.
    connect(m_lstVokabeln, &QTreeView::doubleClicked, this, &frmVokabelnBearbeiten::aendern);

    const Lektionszeile zeile = LektionszeileErstellen(rahmen);
    m_lblLektion = zeile.lektion;
    auto *rahmenLayout = new QVBoxLayout(rahmen);
    rahmenLayout->addWidget(m_lstVokabeln);
    rahmenLayout->addLayout(zeile.layout);

    m_btnAendern = new QPushButton(QStringLiteral("&Ändern"), this);
    m_btnAendern->setObjectName(QStringLiteral("btnAktion(1)"));
    m_btnAendern->setDefault(true);
    m_btnEntfernen = new QPushButton(QStringLiteral("&Entfernen"), this);
    m_btnEntfernen->setObjectName(QStringLiteral("btnAktion(0)"));
    auto *btnDrucken = new QPushButton(QStringLiteral("&Drucken"), this);
    btnDrucken->setObjectName(QStringLiteral("btnDrucken"));
    auto *btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto *btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    QPushButton *hilfe = hilfeKnopf(umgebung.dienste.hilfe, 18);
    abbrechenKnopfSetzen(btnAbbrechen);
    connect(m_btnAendern, &QPushButton::clicked, this, &frmVokabelnBearbeiten::aendern);
    connect(m_btnEntfernen, &QPushButton::clicked, this, &frmVokabelnBearbeiten::entfernen);
    connect(btnDrucken, &QPushButton::clicked, this, &frmVokabelnBearbeiten::drucken);
    connect(btnOK, &QPushButton::clicked, this, &frmVokabelnBearbeiten::ok);
    connect(btnAbbrechen, &QPushButton::clicked, this, &frmVokabelnBearbeiten::abbrechen);

    // The selected entry's two sides, read aloud.
    const auto seite = [this](bool deutsch) {
        // With no current row, both read-aloud buttons get an empty text.
        const int gewaehlt = ausgewaehlteZeile();
        if (gewaehlt < 0)
            return QString();
        const Vokabel &vokabel = m_liste->vokabel(gewaehlt);
        return deutsch ? vokabel.deutsch : vokabel.fremd;
    };
    // The German button reads the German side in deutscheSeite(), and the other button reads the
    // foreign side in the lesson's language.
    auto *btnVorlesenDeutsch = benannt(new Vorlesenknopf(
                                           umgebung.vorleser, [seite] { return seite(true); }, deutscheSeite(), this),
                                       QStringLiteral("btnVorlesenDeutsch"));
    auto *btnVorlesenSprache = benannt(new Vorlesenknopf(
                                           umgebung.vorleser, [seite] { return seite(false); }, m_sprache, this),
                                       QStringLiteral("btnVorlesenSprache"));

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_btnAendern);
    knoepfe->addWidget(m_btnEntfernen);
    knoepfe->addWidget(btnDrucken);
    knoepfe->addWidget(btnVorlesenDeutsch);
    knoepfe->addWidget(btnVorlesenSprache);
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(hilfe);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(rahmen);
    layout->addLayout(knoepfe);

    setTabOrder(m_lstVokabeln, m_btnAendern);
    setTabOrder(m_btnAendern, m_btnEntfernen);
    setTabOrder(m_btnEntfernen, btnDrucken);
    setTabOrder(btnDrucken, btnVorlesenDeutsch);
    setTabOrder(btnVorlesenDeutsch, btnVorlesenSprache);
    setTabOrder(btnVorlesenSprache, btnOK);
    setTabOrder(btnOK, btnAbbrechen);
    setTabOrder(btnAbbrechen, hilfe);
    groesseVeraenderbar(umgebung.dienste.einstellungsspeicher);
}

int frmVokabelnBearbeiten::exec()
{
    // The load happens on every call before the modal loop starts, so the selection and button
    // states are in place when the dialog appears.
    laden();
    return Dialog::exec();
}

void frmVokabelnBearbeiten::laden()
{
    m_lblLektion->setText(m_lektion);
    const bool geladen = m_liste->laden(m_umgebung.speicher, m_lektion);
    // A preselected side selects its row, and a negative result from zeileMitSeite() becomes row
    // 0; with an empty list zeileWaehlen() selects nothing.
    zeileWaehlen(m_vorwahl.isNull() ? 0 : std::max(0, m_liste->zeileMitSeite(m_vorwahl)));
    // The error is reported after the selection is made, and the dialog still opens with whatever
    // was read.
    if (!geladen)
        LektionsfehlerMelden(m_umgebung.dienste.meldungen, fehlernummer);
    // A list that lacks entries of the file stays as it is, so it can never replace the file.
    const bool bearbeitbar = m_liste->bearbeitbar();
    // Change, remove and header sorting are switched off together; aendern() and entfernen()
    // repeat the check because double-clicks still reach them.
    m_btnAendern->setEnabled(bearbeitbar);
    m_btnEntfernen->setEnabled(bearbeitbar);
    m_lstVokabeln->header()->setSectionsClickable(bearbeitbar);
    m_lstVokabeln->setFocus();
}

void frmVokabelnBearbeiten::showEvent(QShowEvent *event)
{
    Dialog::showEvent(event);
    // Widths are set on show and on every later resize, so the text columns always fill the
    // visible width.
    spaltenbreitenSetzen();
}

void frmVokabelnBearbeiten::resizeEvent(QResizeEvent *event)
{
    Dialog::resizeEvent(event);
    // Resizes before the first show are skipped; showEvent() sets the widths then.
    if (isVisible())
        spaltenbreitenSetzen();
}

void frmVokabelnBearbeiten::spaltenbreitenSetzen()
{
    // "Nr." as wide as its numbers, the two text columns share the rest.
    QHeaderView *kopf = m_lstVokabeln->header();
    // The number column gets 16 pixels of padding on top of the wider of five digits in the list
    // font and the header text.
    const int nr = std::max(m_lstVokabeln->fontMetrics().horizontalAdvance(QStringLiteral("00000")),
                            kopf->fontMetrics().horizontalAdvance(QStringLiteral("Nr.")))
                   + 16;
    // Example: a 600-pixel viewport with nr 56 leaves rest 544, split 272 and 272; with rest 545
    // the foreign column gets the odd pixel, so the split is 272 and 273.
    const int rest = m_lstVokabeln->viewport()->width() - nr;
    kopf->resizeSection(Vokabelliste::SpalteNr, nr);
    kopf->resizeSection(Vokabelliste::SpalteDeutsch, rest / 2);
    kopf->resizeSection(Vokabelliste::SpalteSprache, rest - rest / 2);
}

int frmVokabelnBearbeiten::ausgewaehlteZeile() const
{
    const QModelIndex aktuell = m_lstVokabeln->currentIndex();
    // -1 means no row is current; zeileWaehlen() ignores it and the read-aloud lambda returns an
    // empty text for it.
    return aktuell.isValid() ? aktuell.row() : -1;
}

void frmVokabelnBearbeiten::zeileWaehlen(int zeile)
{
    // Out-of-range rows, including -1 and any row of an empty list, leave the selection as it is.
    if (zeile < 0 || zeile >= m_liste->anzahl())
        return;
    // The index sits in the Nr. column; with whole-row selection the full row is highlighted.
    const QModelIndex index = m_liste->index(zeile, Vokabelliste::SpalteNr);
    m_lstVokabeln->setCurrentIndex(index);
    m_lstVokabeln->scrollTo(index);
}

bool frmVokabelnBearbeiten::keineEintraege(const QString &text)
{
    // Returns true, after telling the user, only when the list is empty; the text says which
    // action was refused.
    if (m_liste->anzahl() > 0)
        return false;
    m_umgebung.dienste.meldungen.zeigen(text, windowTitle(), Symbol::Information);
    return true;
}

void frmVokabelnBearbeiten::aendern()
{
    // A list that is not editable returns without any message; an empty one shows the notice.
    if (!m_liste->bearbeitbar()
        || keineEintraege(QStringLiteral("Es existieren keine Einträge, die bearbeitet werden könnten.")))
        return;
    // The nested dialog gets the list and the current row and writes the change into the list
    // itself. It checks the row and reports a load error if the row is out of range. The change
    // stays in memory until ok().
    frmVokabelnHinzufuegen dialog(m_umgebung, this);
    dialog.Modus = QStringLiteral("Ändern");
    dialog.aenderungszielSetzen(m_liste, ausgewaehlteZeile());
    dialog.exec();
}

void frmVokabelnBearbeiten::entfernen()
{
    if (!m_liste->bearbeitbar()
        || keineEintraege(QStringLiteral("Es existieren keine Einträge, die bearbeitet werden könnten.")))
        return;
    // entfernen() returns the row to select next; an out-of-range answer leaves the selection
    // unchanged.
    zeileWaehlen(m_liste->entfernen(ausgewaehlteZeile()));
}

void frmVokabelnBearbeiten::sortieren(int spalte)
{
    // A refused sort leaves the header's indicator as it was.
    if (!m_liste->sortieren(spalte))
        return;
    m_lstVokabeln->header()->setSortIndicatorShown(true);
    m_lstVokabeln->header()->setSortIndicator(spalte, m_liste->richtung());
    // After sorting, the first row becomes current, whichever entry it now holds.
    zeileWaehlen(0);
}

void frmVokabelnBearbeiten::drucken()
{
    // Printing does not check bearbeitbar(), so a list that is read-only after a failed load can
    // still be printed. The third argument is true only when the Seitenansicht setting equals 1.
    if (keineEintraege(QStringLiteral("Es existieren keine Einträge, die ausgedruckt werden könnten.")))
        return;
    // A failing printer ends the printout without a word; the list is not touched.
    Lektionsausdruck::Drucken(m_umgebung.dienste.drucker,
                              Lektionsausdruck::SeitentextErstellen(m_umgebung.dienste.uhr.jetzt(), m_sprache,
                                                                    m_lektion, m_liste->vokabeln()),
                              m_umgebung.einstellungen.Seitenansicht == 1);
}

bool frmVokabelnBearbeiten::VokabelnSichern()
{
    // Store, lesson and the environment's umbenennungen go to the list's save. On failure the
    // error is reported and the caller keeps the dialog open.
    if (m_liste->sichern(m_umgebung.speicher, m_lektion, &m_umgebung.umbenennungen))
        return true;
    LektionsfehlerMelden(m_umgebung.dienste.meldungen, fehlernummer);
    return false;
}

void frmVokabelnBearbeiten::ok()
{
    // An unchanged list closes without writing; a failed write keeps the editor open with the
    // changes.
    if (m_liste->geaendert() && !VokabelnSichern())
        return;
    schliessen(QDialog::Accepted);
}

void frmVokabelnBearbeiten::abbrechen()
{
    if (m_liste->geaendert()) {
        const Antwort antwort =
            m_umgebung.dienste.meldungen.fragen(Zeilen({QStringLiteral("Es wurden Änderungen vorgenommen."),
                                                        QStringLiteral("Möchtest Du diese sichern ?")}),
                                                windowTitle(), Knoepfe::JaNeinAbbrechen, Symbol::Frage, Antwort::Nein);
        // Abbrechen, or Ja followed by a failed save, keeps the editor open; Nein, the default
        // answer, closes and drops the changes.
        if (antwort == Antwort::Abbrechen || (antwort == Antwort::Ja && !VokabelnSichern()))
            return;
    }
    schliessen(QDialog::Rejected);
}
