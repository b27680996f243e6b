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
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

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
    m_lstVokabeln->setFixedSize(listenBreite, 300);
    // The number column fits five digits; the other three share the rest.
    QHeaderView *kopf = m_lstVokabeln->header();
    kopf->setStretchLastSection(false);
    const int nr = m_lstVokabeln->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12;
    const int rest = (listenBreite - nr - 4 - m_lstVokabeln->verticalScrollBar()->sizeHint().width()) / 3;
    kopf->resizeSection(Treffermodell::Nr, nr);
    kopf->resizeSection(Treffermodell::Bedeutung, rest);
    kopf->resizeSection(Treffermodell::Sprache, rest);
    kopf->resizeSection(Treffermodell::Lektion, rest);
    if (m_modell->rowCount() > 0)
        m_lstVokabeln->setCurrentIndex(m_modell->index(0, 0));

    auto *lblGesucht = new QLabel(QStringLiteral("Gesucht wurden alle Wörter mit der Bedeutung:"), frame1);
    lblGesucht->setObjectName(QStringLiteral("lblGesucht"));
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
}

void frmSuchergebnisse::verlassen()
{
    if (m_umgebung.dienste.meldungen.fragen(Suche::ReportVerlassen(), titel(), Knoepfe::JaNein, Symbol::Frage,
                                            Antwort::Ja)
        == Antwort::Ja)
        schliessen(QDialog::Accepted);
}
