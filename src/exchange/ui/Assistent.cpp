/*
 * Builds the frame of the exchange wizards: a stack of pages supplied by a subclass, a shared
 * finishing page with status text, progress bar and current-lesson label, and the row of buttons.
 * A subclass adds its pages with seiteHinzufuegen, then calls seitenFertig. Its weiter and fertig
 * overrides move through the pages with naechsteSeite, fertigFreigeben and zurueck. During a run
 * it calls laufBeginnen, then fortschritt per lesson, then laufZuruecksetzen, all on the finishing
 * page. Neuzeichnen lets the window repaint during a long run while user input waits.
 */
#include "exchange/ui/Assistent.h"

#include "core/Umgebung.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// The finishing page is built here but joins the stack only in seitenFertig, which keeps it behind
// every page the subclass adds.
Assistent::Assistent(Umgebung &umgebung, int hilfeKontext, const Texte &texte, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_seiten(new QStackedWidget(this))
    , m_abschluss(new QWidget(this))
    , m_texte(texte)
{
    m_lblStatus = new QLabel(m_abschluss);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    QFont gross = m_lblStatus->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setItalic(true);
    m_lblStatus->setFont(gross);
    m_lblWhatToDo = new QLabel(m_abschluss);
    m_lblWhatToDo->setObjectName(QStringLiteral("lblWhatToDo"));
    m_lblWhatToDo->setWordWrap(true);
    // Room for three lines, so longer run texts do not change the page's height.
    m_lblWhatToDo->setMinimumHeight(m_lblWhatToDo->fontMetrics().lineSpacing() * 3);
    m_lblWhatToDo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_prgFortschritt = new QProgressBar(m_abschluss);
    m_prgFortschritt->setObjectName(QStringLiteral("prgFortschritt"));
    m_prgFortschritt->setAccessibleName(QStringLiteral("Fortschritt"));
    m_lblAktuelleLektionInfo = new QLabel(QStringLiteral("Aktuelle Lektion:"), m_abschluss);
    m_lblAktuelleLektionInfo->setObjectName(QStringLiteral("lblAktuelleLektionInfo"));
    m_lblAktuelleLektion = new QLabel(m_abschluss);
    m_lblAktuelleLektion->setObjectName(QStringLiteral("lblAktuelleLektion"));
    // Hidden controls keep their room, so the page does not jump when the run shows them.
    for (QWidget *w : {static_cast<QWidget *>(m_prgFortschritt), static_cast<QWidget *>(m_lblAktuelleLektionInfo)}) {
        QSizePolicy politik = w->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politik);
    }
    auto *aktuelle = new QHBoxLayout;
    aktuelle->addWidget(m_lblAktuelleLektionInfo);
    aktuelle->addWidget(m_lblAktuelleLektion, 1);
    auto *abschlussLayout = new QVBoxLayout(m_abschluss);
    abschlussLayout->addWidget(m_lblStatus);
    abschlussLayout->addWidget(m_lblWhatToDo);
    abschlussLayout->addStretch();
    abschlussLayout->addWidget(m_prgFortschritt);
    abschlussLayout->addLayout(aktuelle);
    // Needs all finishing-page labels and the progress bar created above, since it sets their
    // texts and hides the run controls.
    laufZuruecksetzen();

    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, hilfeKontext);
    m_btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    m_btnZurueck = new QPushButton(QStringLiteral("< &Zurück"), this);
    m_btnZurueck->setObjectName(QStringLiteral("btnZurück"));
    // Page 0 is shown first, so there is nothing to go back to yet.
    m_btnZurueck->setEnabled(false);
    abbrechenKnopfSetzen(m_btnZurueck);
    m_btnWeiter = new QPushButton(QStringLiteral("&Weiter >"), this);
    m_btnWeiter->setObjectName(QStringLiteral("btnWeiter"));
    m_btnWeiter->setDefault(true);
    m_btnFertig = new QPushButton(QStringLiteral("&Fertig stellen"), this);
    m_btnFertig->setObjectName(QStringLiteral("btnFertig"));
    // Stays off until a subclass calls fertigFreigeben.
    m_btnFertig->setEnabled(false);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(); });
    connect(m_btnZurueck, &QPushButton::clicked, this, &Assistent::zurueck);
    // weiter and fertig are pure virtual; calling them through this runs the subclass's override.
    connect(m_btnWeiter, &QPushButton::clicked, this, [this] { weiter(); });
    connect(m_btnFertig, &QPushButton::clicked, this, [this] { fertig(); });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(m_btnAbbrechen);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(m_btnZurueck);
    knoepfe->addWidget(m_btnWeiter);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(m_btnFertig);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_seiten, 1);
    layout->addLayout(knoepfe);
}

int Assistent::AktuelleSeite() const
{
    return m_seiten->currentIndex();
}

void Assistent::seiteHinzufuegen(QWidget *seite)
{
    // The count is taken before adding, so the first page is "Frame(0)" and the finishing page
    // gets the number after the last page.
    seite->setObjectName(QStringLiteral("Frame(%1)").arg(m_seiten->count()));
    m_seiten->addWidget(seite);
}

void Assistent::seitenFertig()
{
    seiteHinzufuegen(m_abschluss);
    m_seiten->setCurrentIndex(0);
}

void Assistent::fertigFreigeben()
{
    m_btnWeiter->setEnabled(false);
    m_btnFertig->setEnabled(true);
}

void Assistent::naechsteSeite()
{
    m_btnZurueck->setEnabled(true);
    // Weiter and Fertig stellen are left as they are; the subclass sets them, for example with
    // fertigFreigeben.
    m_seiten->setCurrentIndex(AktuelleSeite() + 1);
}

void Assistent::zurueck()
{
    const int seite = AktuelleSeite();
    if (seite == 0)
        return;
    m_btnWeiter->setEnabled(true);
    if (seite == 1)
        m_btnZurueck->setEnabled(false);
    // With three pages and the finishing page (count 4), going back from index 3 to 2 turns Fertig
    // stellen off and Weiter on.
    if (seite == m_seiten->count() - 1)
        m_btnFertig->setEnabled(false);
    m_seiten->setCurrentIndex(seite - 1);
}

void Assistent::laufBeginnen(int hoechstwert)
{
    m_lblStatus->setText(m_texte.laufStatus);
    m_lblWhatToDo->setText(m_texte.laufWhatToDo);
    m_lblAktuelleLektionInfo->show();
    m_lblAktuelleLektion->clear();
    m_prgFortschritt->setRange(0, hoechstwert);
    m_prgFortschritt->setValue(0);
    m_prgFortschritt->show();
    // Repaints at once, so the run texts and the empty bar appear before the run's first step.
    Neuzeichnen();
}

void Assistent::fortschritt(const QString &lektion, int erledigt)
{
    // erledigt is expected within the range laufBeginnen set, from 0 to hoechstwert.
    m_prgFortschritt->setValue(erledigt);
    m_lblAktuelleLektion->setText(lektion);
    Neuzeichnen();
}

void Assistent::laufZuruecksetzen()
{
    m_lblStatus->setText(QStringLiteral("Vorgang beenden"));
    m_lblWhatToDo->setText(m_texte.whatToDo);
    m_prgFortschritt->hide();
    m_lblAktuelleLektionInfo->hide();
    m_lblAktuelleLektion->clear();
}

void Neuzeichnen()
{
    // Pending paint and other non-input events run now, while clicks and key presses stay queued
    // until control returns to the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
