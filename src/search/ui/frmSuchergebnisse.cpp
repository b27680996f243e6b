/*
 * Builds the report of a finished search. A Treffermodell over the hits fills a read-only tree
 * view, the searched expression stands bold below it, and the two criteria fill the status bar. A
 * double click on a row reads that row's language, lesson and meaning columns and hands them to
 * vokabelZeigen, if one is set. OK closes the dialog with Accepted only after the user confirms
 * the question.
 */
#include "search/ui/frmSuchergebnisse.h"

#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "search/Suche.h"
#include "search/Treffermodell.h"
#include "widgets/Informationsrahmen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Minimum width of the hit list in pixels; its minimum height is set beside it as 300.
constexpr int listenBreite = 620;

QString titel()
{
    return QStringLiteral("Suchergebnisse");
}

} // namespace

frmSuchergebnisse::frmSuchergebnisse(Umgebung &umgebung, const Suchtreffer &treffer, const Suchkriterien &kriterien,
                                     QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmSuchergebnisse"));
    setWindowTitle(titel());

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Suchen,
        QStringLiteral("In der folgenden List sind alle Wörter aufgelistet, die Deinen Suchkriterien entsprechen."),
        this);

    auto *frame1 = new QGroupBox(QStringLiteral("Vokabeln"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_modell = new Treffermodell(treffer, this);
    m_lstVokabeln = new QTreeView(frame1);
    m_lstVokabeln->setObjectName(QStringLiteral("lstVokabeln"));
    m_lstVokabeln->setAccessibleName(QStringLiteral("Gefundene Vokabeln"));
    m_lstVokabeln->setRootIsDecorated(false);
    m_lstVokabeln->setUniformRowHeights(true);
    m_lstVokabeln->setAllColumnsShowFocus(true);
    m_lstVokabeln->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstVokabeln->setModel(m_modell);
    m_lstVokabeln->setMinimumSize(listenBreite, 300);
    // The number column fits the highest number (at least five digits); the other three
    // share the rest, and what the window grows by.
    QHeaderView *kopf = m_lstVokabeln->header();
    kopf->setStretchLastSection(false);
    // A run of zeros as long as the row count has digits, but never shorter than five. For
    // example, 42 hits give "00000" and 123456 hits give "000000"; the width of that string is
    // what the widest number in the column needs.
    const QString hoechste(std::max<qsizetype>(5, QString::number(m_modell->rowCount()).size()), QLatin1Char('0'));
    // The column takes the wider of the digit string in the list's font and the caption "Nr." in
    // the header's font, plus 16 pixels of margin.
    const int nr = std::max(m_lstVokabeln->fontMetrics().horizontalAdvance(hoechste),
                            kopf->fontMetrics().horizontalAdvance(QStringLiteral("Nr.")))
                   + 16;
    // Stretch is set for every section first and Fixed for the number column after it. In the
    // other order the call for all sections would overwrite the fixed column again.
    kopf->setSectionResizeMode(QHeaderView::Stretch);
    kopf->setSectionResizeMode(Treffermodell::Nr, QHeaderView::Fixed);
    kopf->resizeSection(Treffermodell::Nr, nr);
    // Gives the keyboard a current row from the start; an empty result leaves the view without a
    // current index.
    if (m_modell->rowCount() > 0)
        m_lstVokabeln->setCurrentIndex(m_modell->index(0, 0));
    connect(m_lstVokabeln, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        // Does nothing when no handler is set or the click missed every row.
        if (!vokabelZeigen || !index.isValid())
            return;
        // Reads the display text of any column in the clicked row, whichever column the double
        // click hit.
        const auto text = [this, &index](int spalte) { return m_modell->index(index.row(), spalte).data().toString(); };
        // The entry is built from language, lesson and meaning, in that order.
        vokabelZeigen({text(Treffermodell::Sprache), text(Treffermodell::Lektion), text(Treffermodell::Bedeutung)});
    });

    auto *lblGesucht = new QLabel(QStringLiteral("Gesucht wurden alle Wörter mit der Bedeutung:"), frame1);
    lblGesucht->setObjectName(QStringLiteral("lblGesucht"));
    // The expression is quoted, and plain-text format keeps characters such as '<' in it from
    // being read as rich text.
    auto *lblGesuchtWurde = new QLabel(QLatin1Char('\'') + kriterien.ausdruck + QLatin1Char('\''), frame1);
    lblGesuchtWurde->setObjectName(QStringLiteral("lblGesuchtWurde"));
    lblGesuchtWurde->setTextFormat(Qt::PlainText);
    QFont fett = lblGesuchtWurde->font();
    fett.setBold(true);
    lblGesuchtWurde->setFont(fett);
    auto *gesucht = new QHBoxLayout;
    gesucht->addWidget(lblGesucht);
    gesucht->addWidget(lblGesuchtWurde, 1);
    auto *vokabeln = new QVBoxLayout(frame1);
    vokabeln->addWidget(m_lstVokabeln);
    vokabeln->addLayout(gesucht);

    auto *btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(QStringLiteral("OK"));
    btnOK->setDefault(true);
    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 17);
    btnHilfe->setAccessibleName(QStringLiteral("Hilfe"));
    connect(btnOK, &QPushButton::clicked, this, &frmSuchergebnisse::verlassen);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("Status"));
    status->setSizeGripEnabled(false);
    // Each panel's text comes from Suche for its criterion, so the wording follows the flags of
    // the search that was run.
    auto *panel1 = new QLabel(Suche::StatusSchreibung(kriterien.schreibungBeachten), status);
    panel1->setObjectName(QStringLiteral("Panel(1)"));
    auto *panel2 = new QLabel(Suche::StatusGesamterAusdruck(kriterien.gesamterAusdruck), status);
    panel2->setObjectName(QStringLiteral("Panel(2)"));
    status->addWidget(panel1, 1);
    status->addWidget(panel2, 1);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    auto *links = new QVBoxLayout;
    links->addWidget(information);
    links->addWidget(frame1);
    auto *oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(knoepfe);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(status);
    groesseVeraenderbar(umgebung.dienste.einstellungsspeicher);
}

// Asks a yes/no question whose default answer is Ja. Only Ja closes the dialog, with Accepted;
// Nein leaves the list open.
void frmSuchergebnisse::verlassen()
{
    if (m_umgebung.dienste.meldungen.fragen(Suche::ReportVerlassen(), titel(), Knoepfe::JaNein, Symbol::Frage,
                                            Antwort::Ja)
        == Antwort::Ja)
        schliessen(QDialog::Accepted);
}
