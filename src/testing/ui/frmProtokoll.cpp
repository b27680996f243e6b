/*
 * Shows the test log in a dialog. A Protokollmodell is loaded from the store's log file when the
 * dialog is built, then shown in a read-only tree view that allows one selected row and passes
 * header clicks to the model's own sorting. The count label and the clearing button follow the
 * model's row count through anzahlZeigen, which runs after loading and after each clearing.
 * Clearing only calls the model. OK hands the store and the model to ProtokollBestaetigen and
 * closes accepted, while Abbrechen closes without that call.
 */
#include "testing/ui/frmProtokoll.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "testing/Protokoll.h"
#include "testing/Protokollmodell.h"
#include "widgets/Bilder.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString titel = QStringLiteral("Protokoll");
// Built once at static initialisation and shared by the load failure in the constructor and the
// save failure in ok.
const QString ioFehlerText = IoFehlertext();

} // namespace

frmProtokoll::frmProtokoll(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_modell(new Protokollmodell(this))
    , m_liste(new QTreeView(this))
    , m_lblAnzahl(new QLabel(this))
    , m_btnLoeschen(new QPushButton(QStringLiteral("&Löschen"), this))
{
    setObjectName(QStringLiteral("frmProtokoll"));
    setWindowTitle(titel);

    auto *rahmen = new QGroupBox(QStringLiteral("Übersicht"), this);
    rahmen->setObjectName(QStringLiteral("Frame2"));

    auto *bild = new QLabel(rahmen);
    bild->setObjectName(QStringLiteral("imgInformation"));
    bild->setPixmap(Bildchen(Bild::Information));
    auto *hinweis =
        new QLabel(QStringLiteral("Du findest in der nachfolgenden Liste die Ergebnisse aller vollendeter "
                                  "Vokabelabfragen. Neben rein statistischen Angaben sind hier auch Benutzernamen und "
                                  "andere interessante Daten aufgeführt."),
                   rahmen);
    hinweis->setObjectName(QStringLiteral("Label4"));
    hinweis->setWordWrap(true);

    m_liste->setObjectName(QStringLiteral("lstProtokoll"));
    m_liste->setAccessibleName(QStringLiteral("Protokoll"));
    m_liste->setAccessibleDescription(QStringLiteral("Jede vollendete Abfrage mit Benutzer, Sprache, Lektion, "
                                                     "Ergebnis, Note, Dauer und Datum"));
    m_liste->setModel(m_modell);
    m_liste->setRootIsDecorated(false);
    m_liste->setItemsExpandable(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setTextElideMode(Qt::ElideRight);
    m_liste->setMinimumSize(720, 240);
    // The view itself never sorts: a header click goes to the log's own alternating rule.
    m_liste->setSortingEnabled(false);
    QHeaderView *kopf = m_liste->header();
    kopf->setStretchLastSection(false);
    // One width for all columns, wide enough for the longest usual cell, a test's duration.
    const QFontMetrics masse(m_liste->font());
    int breite = masse.horizontalAdvance(QStringLiteral("00:00:00 Stunde(n)"));
    // A column title wider than the duration sample raises the width of every column, not only its
    // own.
    for (const QString &spalte : Protokollmodell::Spaltentitel())
        breite = std::max(breite, masse.horizontalAdvance(spalte));
    // The two average characters are padding. For example, a widest text of 120 pixels and an
    // average character of 7 pixels give 134 pixels per column.
    kopf->setDefaultSectionSize(breite + 2 * masse.averageCharWidth());
    kopf->setSectionsClickable(true);
    kopf->setSectionsMovable(false);
    // The indicator stays hidden until the first header click, because no sorting has been applied
    // before then.
    kopf->setSortIndicatorShown(false);
    // The model picks the direction and returns it, and the indicator only mirrors that choice. A
    // second click on the same column shows whatever spalteSortieren decided.
    connect(kopf, &QHeaderView::sectionClicked, this, [this, kopf](int spalte) {
        const Qt::SortOrder richtung = m_modell->spalteSortieren(spalte);
        kopf->setSortIndicatorShown(true);
        kopf->setSortIndicator(spalte, richtung);
    });

    auto *label1 = new QLabel(QStringLiteral("Anzahl der Einträge:"), rahmen);
    label1->setObjectName(QStringLiteral("Label1"));
    m_lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    m_btnLoeschen->setObjectName(QStringLiteral("btnStandards"));
    // Not auto-default, so Enter presses OK even while this button has focus.
    m_btnLoeschen->setAutoDefault(false);
    connect(m_btnLoeschen, &QPushButton::clicked, this, &frmProtokoll::loeschen);

    auto *rahmenLayout = new QGridLayout(rahmen);
    rahmenLayout->addWidget(bild, 0, 0, Qt::AlignTop);
    rahmenLayout->addWidget(hinweis, 0, 1, 1, 3);
    rahmenLayout->addWidget(m_liste, 1, 0, 1, 4);
    rahmenLayout->addWidget(label1, 2, 0, 1, 2);
    rahmenLayout->addWidget(m_lblAnzahl, 2, 2);
    rahmenLayout->addWidget(m_btnLoeschen, 2, 3, Qt::AlignRight);
    // Only the count's column stretches, which keeps the clearing button at the right edge when
    // the dialog is resized.
    rahmenLayout->setColumnStretch(2, 1);

    auto *btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &frmProtokoll::ok);
    auto *btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAutoDefault(false);
    // The file is left as it is, so a clearing is undone.
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(QDialog::Rejected); });
    abbrechenKnopfSetzen(btnAbbrechen);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, 12));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rahmen);
    layout->addLayout(knoepfe);

    groesseVeraenderbar(umgebung.dienste.einstellungsspeicher);

    // A failed load is reported, but the dialog still opens with whatever rows the model holds
    // after the attempt.
    if (!m_modell->laden(umgebung.speicher.protokollDatei()))
        umgebung.dienste.meldungen.zeigen(ioFehlerText, titel, Symbol::Fehler);
    anzahlZeigen();
}

void frmProtokoll::anzahlZeigen()
{
    const int anzahl = m_modell->rowCount();
    m_lblAnzahl->setText(QString::number(anzahl));
    // With no rows there is nothing to clear. For example, right after a clearing the label reads
    // 0 and the button is disabled.
    m_btnLoeschen->setEnabled(anzahl > 0);
}

void frmProtokoll::loeschen()
{
    // Any answer but Ja leaves the list untouched.
    if (m_umgebung.dienste.meldungen.fragen(QStringLiteral("Möchtest Du die Liste wirklich löschen ?"), titel,
                                            Knoepfe::JaNein, Symbol::Frage)
        != Antwort::Ja)
        return;
    m_modell->leeren();
    anzahlZeigen();
}

void frmProtokoll::ok()
{
    // After a failed write, only the message reports it; the dialog still closes as accepted.
    if (!ProtokollBestaetigen(m_umgebung.speicher, *m_modell))
        m_umgebung.dienste.meldungen.zeigen(ioFehlerText, titel, Symbol::Fehler);
    schliessen(QDialog::Accepted);
}
