/*
 * A modal dialog for choosing the current user name from a list held by m_auswahl, which is built
 * from the settings and serves as the list view's model. Selections made in the view are passed to
 * m_auswahl. In the other direction, the constructor, neu and entfernen copy m_auswahl's selection
 * into the view through auswahlZeigen, and m_auswahlSetzen blocks the first path while the second
 * runs. OK commits the choice through uebernehmen and closes only when that succeeds.
 */
#include "core/ui/frmBenutzername.h"

#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "widgets/Bilder.h"
#include "widgets/frmInputBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

frmBenutzername::frmBenutzername(Umgebung &umgebung, Form form, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_form(form)
    , m_auswahl(umgebung.einstellungen)
    , m_lstBenutzer(new QListView(this))
    , m_chkImmerAnzeigen(new QCheckBox(QStringLiteral("&Diese Auswahlmöglichkeit bei jedem Start anzeigen"), this))
{
    setObjectName(QStringLiteral("frmBenutzername"));
    setWindowTitle(QStringLiteral("Benuterznamen auswählen"));

    auto *rahmen = new QGroupBox(QStringLiteral("Vorhandene Benutzernamen"), this);
    auto *imgUser = new QLabel(rahmen);
    imgUser->setObjectName(QStringLiteral("imgUser"));
    imgUser->setPixmap(Bildchen(Bild::Benutzer));
    // Reparented into the group box, so it is laid out and deleted with it.
    m_lstBenutzer->setParent(rahmen);
    m_lstBenutzer->setObjectName(QStringLiteral("lstBenutzer"));
    m_lstBenutzer->setAccessibleName(QStringLiteral("Benutzernamen"));
    // The view only shows the list held by m_auswahl; rows selected here are passed back to it by
    // row number.
    m_lstBenutzer->setModel(&m_auswahl.liste());
    m_lstBenutzer->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstBenutzer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstBenutzer->setFixedSize(200, 170);
    auto *btnNeu = new QPushButton(QStringLiteral("&Neu"), rahmen);
    btnNeu->setObjectName(QStringLiteral("btnNeu"));
    btnNeu->setAutoDefault(false);
    auto *btnEntfernen = new QPushButton(QStringLiteral("&Entfernen"), rahmen);
    btnEntfernen->setObjectName(QStringLiteral("btnEntfernen"));
    btnEntfernen->setAutoDefault(false);

    auto *rahmenKnoepfe = new QVBoxLayout;
    rahmenKnoepfe->addWidget(btnNeu);
    rahmenKnoepfe->addWidget(btnEntfernen);
    rahmenKnoepfe->addStretch();
    auto *rahmenLayout = new QHBoxLayout(rahmen);
    rahmenLayout->addWidget(imgUser, 0, Qt::AlignTop);
    rahmenLayout->addWidget(m_lstBenutzer);
    rahmenLayout->addLayout(rahmenKnoepfe);

    auto *btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto *btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAutoDefault(false);
    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 5);
    // Escape presses OK: the choice of a user name is not dropped by a stray key.
    abbrechenKnopfSetzen(btnOK);

    m_chkImmerAnzeigen->setObjectName(QStringLiteral("chkImmerAnzeigen"));
    // Any nonzero setting counts as checked.
    m_chkImmerAnzeigen->setChecked(umgebung.einstellungen.BenutzerDialogZeigen != 0);

    // The start-up form shows the check box; its Hilfe button lies hidden behind
    // Abbrechen, so only OK and Abbrechen are offered.
    const bool start = form == Form::Start;
    m_chkImmerAnzeigen->setVisible(start);
    btnHilfe->setVisible(!start);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    auto *oben = new QHBoxLayout;
    oben->addWidget(rahmen);
    oben->addLayout(knoepfe);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(m_chkImmerAnzeigen);

    // Only a real selection counts: the focus alone moves the view's current row without
    // selecting it.
    connect(m_lstBenutzer->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList zeilen = m_lstBenutzer->selectionModel()->selectedRows();
        // Skipped while the code itself sets the selection; an empty selection, as after clear,
        // leaves m_auswahl unchanged.
        if (!m_auswahlSetzen && !zeilen.isEmpty())
            m_auswahl.liste().auswaehlen(zeilen.first().row());
    });
    connect(btnNeu, &QPushButton::clicked, this, &frmBenutzername::neu);
    connect(btnEntfernen, &QPushButton::clicked, this, &frmBenutzername::entfernen);
    connect(btnOK, &QPushButton::clicked, this, &frmBenutzername::ok);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { beenden(QDialog::Rejected); });

    auswahlZeigen();
    m_lstBenutzer->setFocus();
}

void frmBenutzername::auswahlZeigen()
{
    // Raised for the whole update, so the selectionChanged handler does not send the change back
    // into m_auswahl.
    m_auswahlSetzen = true;
    QItemSelectionModel *auswahl = m_lstBenutzer->selectionModel();
    const int zeile = m_auswahl.liste().ausgewaehlt();
    // A negative row means no user is selected, and the view then shows none.
    if (zeile < 0) {
        auswahl->clear();
    } else {
        const QModelIndex index = m_auswahl.liste().index(zeile);
        // Makes the row both current and the only selected one; scrollTo then brings it into view.
        auswahl->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_lstBenutzer->scrollTo(index);
    }
    m_auswahlSetzen = false;
}

void frmBenutzername::neu()
{
    const QString name = EingabeAnfordern(
        m_umgebung, QStringLiteral("Benutzernamen eingeben"),
        QStringLiteral("Bitte gib in das Textfeld Deinen Namen ein und klicke anschließend auf die Schaltfläche 'OK'"),
        QStringLiteral("Benutzername:"), QString(), this);
    // The view's own current-row bookkeeping must not select a neighbour meanwhile.
    m_auswahlSetzen = true;
    // m_auswahl handles the name and reports through the messages service under this window's
    // title; the view then shows whatever m_auswahl has selected afterwards.
    m_auswahl.hinzufuegen(name, m_umgebung.dienste.meldungen, windowTitle());
    auswahlZeigen();
}

void frmBenutzername::entfernen()
{
    m_auswahlSetzen = true;
    // m_auswahl removes its selected name; auswahlZeigen clears m_auswahlSetzen again afterwards.
    m_auswahl.entfernen(m_umgebung.dienste.meldungen, windowTitle());
    auswahlZeigen();
}

void frmBenutzername::ok()
{
    // When uebernehmen returns false, the dialog stays open so the user can choose again.
    if (m_auswahl.uebernehmen(m_umgebung.einstellungen, m_umgebung.dienste.meldungen, windowTitle()))
        beenden(QDialog::Accepted);
}

// OK and Abbrechen both end here, so the check box's state is stored either way before the dialog
// closes.
void frmBenutzername::beenden(int ergebnis)
{
    // In the normal form the box is hidden and still holds the state it was loaded with.
    m_umgebung.einstellungen.BenutzerDialogZeigen = m_chkImmerAnzeigen->isChecked() ? 1 : 0;
    schliessen(ergebnis);
}
