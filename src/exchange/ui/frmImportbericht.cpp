/*
 * Lays out a warning icon, sized as for a message box, next to Import::SchlussMeldung. Below them
 * comes a two-column list with one row for each ergebnis.bericht entry, showing the lesson and its
 * Import::BerichtText, and then an OK button that closes the dialog as accepted.
 */
#include "exchange/ui/frmImportbericht.h"

#include "widgets/Benannt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

frmImportbericht::frmImportbericht(const Import::Ergebnis &ergebnis, QWidget *parent)
    : Dialog(parent)
{
    setObjectName(QStringLiteral("frmImportbericht"));
    setWindowTitle(QStringLiteral("Datei importieren"));

    auto *bild = new QLabel(this);
    const int seite = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    bild->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(seite, seite));
    bild->setAlignment(Qt::AlignTop);
    auto *lblMeldung = benannt(new QLabel(Import::SchlussMeldung(ergebnis), this), QStringLiteral("lblMeldung"));
    lblMeldung->setWordWrap(true);
    auto *lblListe = new QLabel(QStringLiteral("Die folgenden Lektionen wurden nicht oder nicht vollständig "
                                               "übernommen:"),
                                this);
    lblListe->setWordWrap(true);

    auto *lstBericht =
        benannt(new QTreeWidget(this), QStringLiteral("lstBericht"), QStringLiteral("Nicht übernommene Lektionen"));
    lstBericht->setColumnCount(2);
    lstBericht->setHeaderLabels({QStringLiteral("Lektion"), QStringLiteral("Ergebnis")});
    lstBericht->setRootIsDecorated(false);
    lstBericht->setUniformRowHeights(true);
    lstBericht->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows cannot be selected, but the list still takes focus, so it can be reached and scrolled
    // with the keyboard.
    lstBericht->setFocusPolicy(Qt::StrongFocus);
    for (const Import::Lektionsbericht &zeile : ergebnis.bericht) {
        auto *eintrag = new QTreeWidgetItem(lstBericht, {zeile.lektion, Import::BerichtText(zeile)});
        // The reason is repeated as a tooltip, for texts that the column width cuts off.
        eintrag->setToolTip(1, eintrag->text(1));
    }
    lstBericht->header()->setStretchLastSection(true);
    lstBericht->resizeColumnToContents(0);
    // The lesson column gets its content width plus 12 pixels, capped at 260: for example, 180
    // gives 192, and 300 gives 260. The reason column stretches over the rest.
    lstBericht->setColumnWidth(0, std::min(lstBericht->columnWidth(0) + 12, 260));
    lblListe->setBuddy(lstBericht);
    lstBericht->setMinimumSize(660, 220);

    auto *btnOK = benannt(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { schliessen(QDialog::Accepted); });
    // OK is both the default and the cancel button, so Enter and Escape both close the dialog as
    // accepted.
    abbrechenKnopfSetzen(btnOK);

    auto *oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addWidget(lblMeldung, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(lblListe);
    layout->addWidget(lstBericht, 1);
    layout->addLayout(knoepfe);
    btnOK->setFocus();
}
