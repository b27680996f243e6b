/*
 * Lessons editor dialog built around a Lektionsbearbeitung, which owns the list model the view
 * shows. The buttons lead to eingeben, entfernen and uebernehmen. Each hands the work to the
 * editing object, then restores the selection and the text box. m_programmWaehlt marks selection
 * changes made by the code, so the selection signals run listeGeklickt only for the user's own
 * clicks; QScopedValueRollback resets the flag when each block ends. A removal is confirmed
 * through frmLoeschen, which writes its answer into m_ergebnisDerAbfrage, unless the setting
 * Sicherheitsabfrage is 0.
 */
#include "editing/ui/frmLektionen.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "editing/Lektionsbearbeitung.h"
#include "editing/NeueNamen.h"
#include "editing/ui/Information.h"
#include "editing/ui/frmLoeschen.h"
#include "platform/Meldungen.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Zeichenpruefer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

frmLektionen::frmLektionen(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_bearbeitung(std::make_unique<Lektionsbearbeitung>(umgebung))
{
    setObjectName(QStringLiteral("frmLektionen"));
    setWindowTitle(QStringLiteral("Lektionen bearbeiten"));

    auto *information = InformationAnlegen(
        QStringLiteral("Um Lektionen hinzuzufügen, musst Du die Bezeichnung in das Textfeld eingeben und anschließend "
                       "auf 'Hinzufügen' klicken. Um Lektionen zu ändern, markierst Du den beteffenden Eintrag in der "
                       "Liste, gibst die neue Bezeichnung in die Textbox ein und klickst anschließend auf 'Ändern'. "
                       "Ähnlich funktioniert das Entfernen von Lektionen: Markiere die Lektion und klicke anschließend "
                       "auf 'Entfernen'. Alle Änderungen treten übrigens erst in Kraft, wenn Du die Schaltfläche 'OK' "
                       "betätigst."),
        420, this);

    auto *rahmen = new QGroupBox(QStringLiteral("Lektionen"), this);
    rahmen->setObjectName(QStringLiteral("frameLektionen"));
    m_txtLektion = new QLineEdit(rahmen);
    m_txtLektion->setObjectName(QStringLiteral("txtLektion"));
    m_txtLektion->setMaxLength(hoechstlaengeLektionsname);
    ZeichenfilterSetzen(m_txtLektion, Zeichenfilter::lektionsnameErlaubt, umgebung.dienste.meldungen);
    m_lstLektionen = new QListView(rahmen);
    m_lstLektionen->setObjectName(QStringLiteral("lstLektionen"));
    m_lstLektionen->setAccessibleName(QStringLiteral("Lektionen"));
    m_lstLektionen->setModel(&m_bearbeitung->liste());
    // Several lessons can be marked for one removal, while renaming uses only the focused entry.
    m_lstLektionen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Names change only through the text box and the buttons, never by editing in the list.
    m_lstLektionen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstLektionen->setUniformItemSizes(true);
    m_lstLektionen->setMinimumHeight(200);

    // The two buttons of one control array: index 0 adds, index 1 renames.
    m_btnHinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen"), rahmen);
    m_btnHinzufuegen->setObjectName(QStringLiteral("btnHinzufügen(0)"));
    // The default button, so Enter in the text box adds a lesson.
    m_btnHinzufuegen->setDefault(true);
    m_btnAendern = new QPushButton(QStringLiteral("&Ändern"), rahmen);
    m_btnAendern->setObjectName(QStringLiteral("btnHinzufügen(1)"));
    auto *btnEntfernen = new QPushButton(QStringLiteral("&Entfernen"), rahmen);
    btnEntfernen->setObjectName(QStringLiteral("btnEntfernen"));

    auto *lblLektionenInfoText =
        new QLabel(QStringLiteral("Die Lektionen der folgenden Sprache werden bearbeitet:"), rahmen);
    lblLektionenInfoText->setObjectName(QStringLiteral("lblLektionenInfoText"));
    lblLektionenInfoText->setWordWrap(true);
    auto *lblAktuelleSprache = new QLabel(QStringLiteral("Aktuelle Sprache: ") + m_bearbeitung->sprache(), rahmen);
    lblAktuelleSprache->setObjectName(QStringLiteral("lblAktuelleSprache"));
    lblAktuelleSprache->setWordWrap(true);
    auto *imgDesktop = new QLabel(rahmen);
    imgDesktop->setObjectName(QStringLiteral("imgDesktop"));
    imgDesktop->setPixmap(Bildchen(Bild::LektionenBearbeiten));

    auto *btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto *btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    abbrechenKnopfSetzen(btnAbbrechen);
    QPushButton *brnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 9);
    brnHilfe->setObjectName(QStringLiteral("brnHilfe"));

    connect(m_btnHinzufuegen, &QPushButton::clicked, this, [this] { eingeben(false); });
    connect(m_btnAendern, &QPushButton::clicked, this, [this] { eingeben(true); });
    connect(btnEntfernen, &QPushButton::clicked, this, &frmLektionen::entfernen);
    connect(btnOK, &QPushButton::clicked, this, &frmLektionen::uebernehmen);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(); });
    // Both signals count as a click because the marking and the current entry can change apart;
    // when both fire, listeGeklickt simply runs twice with the same result.
    const auto geklickt = [this] {
        if (!m_programmWaehlt)
            listeGeklickt();
    };
    connect(m_lstLektionen->selectionModel(), &QItemSelectionModel::selectionChanged, this, geklickt);
    connect(m_lstLektionen->selectionModel(), &QItemSelectionModel::currentChanged, this, geklickt);

    auto *sprache = new QGridLayout;
    sprache->addWidget(imgDesktop, 0, 0, 2, 1, Qt::AlignTop);
    sprache->addWidget(lblLektionenInfoText, 0, 1);
    sprache->addWidget(lblAktuelleSprache, 1, 1);
    sprache->setColumnStretch(1, 1);
    auto *aktionen = new QVBoxLayout;
    aktionen->addWidget(m_btnHinzufuegen);
    aktionen->addWidget(m_btnAendern);
    aktionen->addWidget(btnEntfernen);
    aktionen->addStretch();
    auto *raster = new QGridLayout(rahmen);
    raster->addWidget(m_txtLektion, 0, 0);
    raster->addWidget(m_lstLektionen, 1, 0);
    raster->addLayout(aktionen, 0, 1, 2, 1);
    raster->addLayout(sprache, 2, 0, 1, 2);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(brnHilfe);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(rahmen);
    layout->addLayout(knoepfe);

    // Selecting under the guard leaves the text box empty at start.
    auswaehlen(m_bearbeitung->startauswahl());
    m_txtLektion->setFocus();
}

frmLektionen::~frmLektionen() = default;

QString frmLektionen::fokussiert() const
{
    const QModelIndex index = m_lstLektionen->currentIndex();
    // This is the current entry, not the marking, so with several marked it is the one holding
    // focus; it is an empty text when there is none.
    return index.isValid() ? index.data().toString() : QString();
}

QStringList frmLektionen::markierte() const
{
    QModelIndexList zeilen = m_lstLektionen->selectionModel()->selectedRows();
    // selectedRows follows the order of marking; sorting by row gives list order, so marking rows
    // 3 then 1 yields the names of rows 1 and 3.
    std::sort(zeilen.begin(), zeilen.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList namen;
    for (const QModelIndex &zeile : std::as_const(zeilen))
        namen.append(zeile.data().toString());
    return namen;
}

void frmLektionen::auswaehlen(int index)
{
    // The rollback restores the previous value, so a call nested inside another guarded block
    // leaves the flag set until the outer block ends.
    const QScopedValueRollback<bool> sperre(m_programmWaehlt, true);
    QItemSelectionModel *auswahl = m_lstLektionen->selectionModel();
    auswahl->clearSelection();
    const QModelIndex zeile = m_bearbeitung->liste().index(index, 0);
    // An index of -1, or one past the end, gives an invalid model index; clearing the current
    // index then makes fokussiert return an empty text.
    if (zeile.isValid()) {
        auswahl->setCurrentIndex(zeile, QItemSelectionModel::ClearAndSelect);
        m_lstLektionen->scrollTo(zeile);
    } else {
        auswahl->clearCurrentIndex();
    }
}

void frmLektionen::listeGeklickt()
{
    m_txtLektion->setText(fokussiert());
    // Zero marked entries also count as single, so adding stays possible with nothing selected.
    const bool einzeln = markierte().size() < 2;
    m_btnHinzufuegen->setEnabled(einzeln);
    m_btnAendern->setEnabled(einzeln);
    m_txtLektion->setEnabled(einzeln);
    // With several entries marked, the box is emptied so no name from a single entry stays behind.
    if (!einzeln)
        m_txtLektion->clear();
}

void frmLektionen::eingeben(bool umbenennen)
{
    const QString name = OhneRandblanks(m_txtLektion->text());
    // The trimmed name is written back so the box shows exactly what is used.
    m_txtLektion->setText(name);
    Eingabeausgang ausgang;
    {
        // The list changes under the view: that is no click of the user's.
        const QScopedValueRollback<bool> sperre(m_programmWaehlt, true);
        // Renaming takes the focused entry as the old name. Model changes here emit selection
        // signals, which the guard keeps from rewriting the text box.
        ausgang = umbenennen ? m_bearbeitung->Umbenennen(fokussiert(), name) : m_bearbeitung->Hinzufuegen(name);
    }
    if (!ausgang.meldung.isEmpty())
        m_umgebung.dienste.meldungen.zeigen(ausgang.meldung, windowTitle(), Symbol::Information);
    // A negative auswahl keeps the selection as it is.
    if (ausgang.auswahl >= 0)
        auswaehlen(ausgang.auswahl);
    switch (ausgang.textfeld) {
    case Textfeldfolge::AllesMarkieren:
        m_txtLektion->selectAll();
        break;
    case Textfeldfolge::Leeren:
        m_txtLektion->clear();
        break;
    // Both leave the text as it is; focus returns to the box below in every case.
    case Textfeldfolge::Fokussieren:
    case Textfeldfolge::Behalten:
        break;
    }
    m_txtLektion->setFocus();
}

void frmLektionen::entfernen()
{
    // Reset first, so an empty marking, a closed confirmation or an earlier answer of 1 never
    // leads to a removal.
    m_ergebnisDerAbfrage = 0;
    const QStringList namen = markierte();
    if (namen.isEmpty()) {
        m_umgebung.dienste.meldungen.zeigen(QStringLiteral("Bitte markiere die Lektion, die entfernt werden soll."),
                                            windowTitle(), Symbol::Information);
    } else if (m_umgebung.einstellungen.Sicherheitsabfrage == 0) {
        m_ergebnisDerAbfrage = 1;
    } else {
        const Loeschfrage frage = LoeschfrageStellen(namen);
        // The confirmation dialog writes its answer straight into m_ergebnisDerAbfrage through the
        // reference; closing it without a button leaves 0.
        frmLoeschen loeschen(m_umgebung, m_ergebnisDerAbfrage, this);
        loeschen.FrageSetzen(frage.titel, frage.frage);
        loeschen.exec();
    }
    if (m_ergebnisDerAbfrage == 1) {
        const QScopedValueRollback<bool> sperre(m_programmWaehlt, true);
        m_bearbeitung->Entfernen(namen);
        // After the removal, neither a selection nor a current entry remains.
        auswaehlen(-1);
    }
    // listeGeklickt sets the buttons for what is still marked (after a refusal the marking stays);
    // the box is then enabled and emptied regardless.
    listeGeklickt();
    m_txtLektion->setEnabled(true);
    m_txtLektion->clear();
    m_txtLektion->setFocus();
}

void frmLektionen::uebernehmen()
{
    // A failure is reported inside; the editor closes either way with what was applied.
    const bool ok = m_bearbeitung->Anwenden(fokussiert());
    schliessen(ok ? QDialog::Accepted : QDialog::Rejected);
}
