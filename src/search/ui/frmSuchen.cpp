/*
 * Builds a dialog with two stacked pages, criteria and status, and runs at most one Suchlauf from
 * it. suchen checks scope and expression, fills m_kriterien, switches to the status page and
 * starts the run; a 100 ms timer polls the run's counters through standZeigen. The run's beendet
 * signal calls abschliessen, which takes the hits and either closes the dialog as accepted or,
 * when nothing was found, returns to the criteria page. m_lauf is set only while a run is going,
 * which the focus check and both buttons rely on.
 */
#include "search/ui/frmSuchen.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"
#include "search/Suche.h"
#include "widgets/Sonderzeichen.h"
#include "widgets/Zeichenpruefer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString sucheTitel()
{
    return QStringLiteral("Vokabel suchen");
}

// Window title while the status page shows; kriterienZeigen puts sucheTitel back.
QString statusTitel()
{
    return QStringLiteral("Status der Suche");
}

QLabel *beschriftung(const QString &text, QWidget *eltern)
{
    return new QLabel(text, eltern);
}

// Counter label starting at "0", right-aligned and at least as wide as the sample
// "00000000/00000000", so the grid keeps its width while the counts grow up to that many digits.
QLabel *anzeige(const QString &name, QWidget *eltern)
{
    auto *label = new QLabel(QStringLiteral("0"), eltern);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000000/00000000")));
    return label;
}

} // namespace

// When the catalogue's language list reports no real entries, the dialog works with an empty
// language list, and the scope entries are built from that.
frmSuchen::frmSuchen(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_sprachen(umgebung.katalog.sprachen().hatEchteEintraege() ? umgebung.katalog.sprachen().eintraege()
                                                                 : QStringList())
{
    setObjectName(QStringLiteral("frmSuchen"));
    setWindowTitle(sucheTitel());

    // Page 0 is the criteria page, page 1 the status page; kriterienZeigen and suchen switch by
    // these indices, so the order of the addWidget calls below matters.
    m_seiten = new QStackedWidget(this);

    // The criteria page.
    auto *kriterienSeite = new QWidget(m_seiten);
    kriterienSeite->setObjectName(QStringLiteral("Frame(1)"));

    auto *frameSuchparameter = new QGroupBox(QStringLiteral("Suchparameter"), kriterienSeite);
    frameSuchparameter->setObjectName(QStringLiteral("frameSuchparameter"));
    auto *lblAusdruck0 =
        new QLabel(QStringLiteral("Bitte gib hier den Ausdruck ein, der gesucht werden soll."), frameSuchparameter);
    lblAusdruck0->setObjectName(QStringLiteral("lblAusdruck(0)"));
    auto *lblAusdruck1 = new QLabel(QStringLiteral("&Ausdruck:"), frameSuchparameter);
    lblAusdruck1->setObjectName(QStringLiteral("lblAusdruck(1)"));
    m_txtAusdruck = new QLineEdit(frameSuchparameter);
    m_txtAusdruck->setObjectName(QStringLiteral("txtAusdruck"));
    m_txtAusdruck->setAccessibleName(QStringLiteral("Ausdruck"));
    m_txtAusdruck->setMaxLength(hoechstlaengeSuchausdruck);
    m_txtAusdruck->setMinimumWidth(260);
    ZeichenfilterSetzen(m_txtAusdruck, Zeichenfilter::eintragErlaubt, umgebung.dienste.meldungen);
    SonderzeichenPerDoppelklick(umgebung, m_txtAusdruck);
    lblAusdruck1->setBuddy(m_txtAusdruck);
    auto *parameter = new QGridLayout(frameSuchparameter);
    parameter->addWidget(lblAusdruck0, 0, 0, 1, 2);
    parameter->addWidget(lblAusdruck1, 1, 0);
    parameter->addWidget(m_txtAusdruck, 1, 1);

    auto *frameSuchkriterien = new QGroupBox(QStringLiteral("Suckkriterien"), kriterienSeite);
    frameSuchkriterien->setObjectName(QStringLiteral("frameSuchkriterien"));
    m_chkSchreibung = new QCheckBox(QStringLiteral("&Groß- und Kleinschreibung beachten"), frameSuchkriterien);
    m_chkSchreibung->setObjectName(QStringLiteral("chkSchreibung"));
    m_chkSchreibung->setAccessibleName(QStringLiteral("Groß- und Kleinschreibung beachten"));
    m_chkGesamterAusdruck = new QCheckBox(QStringLiteral("G&esamten Ausdruck suchen"), frameSuchkriterien);
    m_chkGesamterAusdruck->setObjectName(QStringLiteral("chkGesamterAusdruck"));
    m_chkGesamterAusdruck->setAccessibleName(QStringLiteral("Gesamten Ausdruck suchen"));
    auto *suchkriterien = new QVBoxLayout(frameSuchkriterien);
    suchkriterien->addWidget(m_chkSchreibung);
    suchkriterien->addWidget(m_chkGesamterAusdruck);

    auto *frameSuchenIn = new QGroupBox(QStringLiteral("Suchen in ..."), kriterienSeite);
    frameSuchenIn->setObjectName(QStringLiteral("frameSuchenIn"));
    m_comSuchenIn = new QComboBox(frameSuchenIn);
    m_comSuchenIn->setObjectName(QStringLiteral("comSuchenIn"));
    m_comSuchenIn->setAccessibleName(QStringLiteral("Suchen in"));
    // Editable so a scope can be typed, while NoInsert keeps typed text out of the list; the event
    // filter watches this box losing focus to check what was typed.
    m_comSuchenIn->setEditable(true);
    m_comSuchenIn->setInsertPolicy(QComboBox::NoInsert);
    m_comSuchenIn->installEventFilter(this);
    auto *suchenIn = new QVBoxLayout(frameSuchenIn);
    suchenIn->addWidget(m_comSuchenIn);

    m_btnSuchen = new QPushButton(QStringLiteral("&Suchen"), kriterienSeite);
    m_btnSuchen->setObjectName(QStringLiteral("btnSuchen"));
    m_btnSuchen->setAccessibleName(QStringLiteral("Suchen"));
    // Enter in the dialog starts a search.
    m_btnSuchen->setDefault(true);
    m_btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), kriterienSeite);
    m_btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    m_btnAbbrechen->setAccessibleName(QStringLiteral("Abbrechen"));
    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 16);
    btnHilfe->setParent(kriterienSeite);
    btnHilfe->setAccessibleName(QStringLiteral("Hilfe"));
    abbrechenKnopfSetzen(m_btnAbbrechen);

    auto *links = new QVBoxLayout;
    links->addWidget(frameSuchparameter);
    links->addWidget(frameSuchkriterien);
    links->addWidget(frameSuchenIn);
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(m_btnSuchen);
    knoepfe->addWidget(m_btnAbbrechen);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    auto *kriterienLayout = new QHBoxLayout(kriterienSeite);
    kriterienLayout->setContentsMargins(0, 0, 0, 0);
    kriterienLayout->addLayout(links);
    kriterienLayout->addLayout(knoepfe);

    // The status page.
    auto *statusSeite = new QWidget(m_seiten);
    statusSeite->setObjectName(QStringLiteral("Frame(2)"));
    auto *frameStatus = new QGroupBox(QStringLiteral("Status"), statusSeite);
    frameStatus->setObjectName(QStringLiteral("frameStatus"));
    m_lblGefundeneEntsprechungen = anzeige(QStringLiteral("lblGefundeneEntsprechungen"), frameStatus);
    m_lblDurchsuchtSprachen = anzeige(QStringLiteral("lblDurchsuchtSprachen"), frameStatus);
    m_lblDurchsuchtLektionen = anzeige(QStringLiteral("lblDurchsuchtLektionen"), frameStatus);
    m_lblDurchsuchtVokabeln = anzeige(QStringLiteral("lblDurchsuchtVokabeln"), frameStatus);
    m_lblStatusProzent = anzeige(QStringLiteral("lblStatusProzent"), frameStatus);
    m_lblNochLektionen = anzeige(QStringLiteral("lblNochLektionen"), frameStatus);
    m_prgFortschritt = new QProgressBar(frameStatus);
    m_prgFortschritt->setObjectName(QStringLiteral("prgFortschritt"));
    m_prgFortschritt->setAccessibleName(QStringLiteral("Fortschritt"));
    m_prgFortschritt->setTextVisible(false);
    auto *status = new QGridLayout(frameStatus);
    status->addWidget(beschriftung(QStringLiteral("Bereits gefunden:"), frameStatus), 0, 0);
    status->addWidget(m_lblGefundeneEntsprechungen, 0, 1);
    status->addWidget(beschriftung(QStringLiteral("Entsprechungen"), frameStatus), 0, 2);
    status->addWidget(beschriftung(QStringLiteral("Bereits durchsucht:"), frameStatus), 1, 0);
    status->addWidget(m_lblDurchsuchtSprachen, 1, 1);
    status->addWidget(beschriftung(QStringLiteral("Sprachen"), frameStatus), 1, 2);
    status->addWidget(m_lblDurchsuchtLektionen, 2, 1);
    status->addWidget(beschriftung(QStringLiteral("Lektionen"), frameStatus), 2, 2);
    status->addWidget(m_lblDurchsuchtVokabeln, 3, 1);
    status->addWidget(beschriftung(QStringLiteral("Vokabeln"), frameStatus), 3, 2);
    status->addWidget(m_prgFortschritt, 4, 0, 1, 3);
    status->addWidget(m_lblStatusProzent, 5, 1);
    status->addWidget(beschriftung(QStringLiteral("Prozent fertig"), frameStatus), 5, 2);
    status->addWidget(beschriftung(QStringLiteral("Noch"), frameStatus), 6, 0);
    status->addWidget(m_lblNochLektionen, 6, 1);
    status->addWidget(beschriftung(QStringLiteral("Lektionen"), frameStatus), 6, 2);
    status->setColumnStretch(2, 1);
    m_btnSucheAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), statusSeite);
    m_btnSucheAbbrechen->setObjectName(QStringLiteral("btnSucheAbbrechen"));
    m_btnSucheAbbrechen->setAccessibleName(QStringLiteral("Suche abbrechen"));
    auto *statusKnoepfe = new QVBoxLayout;
    statusKnoepfe->addWidget(m_btnSucheAbbrechen);
    statusKnoepfe->addStretch();
    auto *statusLayout = new QHBoxLayout(statusSeite);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(frameStatus, 1);
    statusLayout->addLayout(statusKnoepfe);

    m_seiten->addWidget(kriterienSeite);
    m_seiten->addWidget(statusSeite);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_seiten);

    // Counters appear only through this timer and the final standZeigen in abschliessen; the run
    // itself signals nothing but its end.
    m_takt = new QTimer(this);
    m_takt->setObjectName(QStringLiteral("tmrStatus"));
    m_takt->setInterval(100);
    connect(m_takt, &QTimer::timeout, this, &frmSuchen::standZeigen);

    connect(m_btnSuchen, &QPushButton::clicked, this, &frmSuchen::suchen);
    // The criteria are stored before closing, so the next opening starts with them.
    connect(m_btnAbbrechen, &QPushButton::clicked, this, [this] {
        einstellungenMerken();
        schliessen();
    });
    // During a run this only asks the workers to stop; the dialog stays until beendet arrives, and
    // abschliessen then handles the hits found so far.
    connect(m_btnSucheAbbrechen, &QPushButton::clicked, this, [this] {
        if (m_lauf)
            m_lauf->abbrechen();
    });

    // Load: the scope box, the remembered scope and the two check boxes.
    const QStringList eintraege = Suche::UmfangEintraege(m_sprachen);
    m_comSuchenIn->addItems(eintraege);
    // Only a stored value of exactly 1 ticks a check box; einstellungenMerken writes 1 or 0.
    m_comSuchenIn->setCurrentIndex(Suche::UmfangWaehlen(eintraege, umgebung.einstellungen.SuchenSuchenIn));
    m_chkSchreibung->setChecked(umgebung.einstellungen.SuchenSchreibung == 1);
    m_chkGesamterAusdruck->setChecked(umgebung.einstellungen.SuchenGesamterAusdruck == 1);
    kriterienZeigen();
}

frmSuchen::~frmSuchen() = default;

void frmSuchen::einstellungenMerken()
{
    // The criteria are remembered however the dialog closes; the record is written at exit.
    Einstellungen &e = m_umgebung.einstellungen;
    e.SuchenSchreibung = m_chkSchreibung->isChecked() ? 1 : 0;
    e.SuchenGesamterAusdruck = m_chkGesamterAusdruck->isChecked() ? 1 : 0;
    // The scope is stored as the box's text, whether or not it was checked; the constructor maps
    // it back through UmfangWaehlen.
    e.SuchenSuchenIn = m_comSuchenIn->currentText();
}

bool frmSuchen::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Acts only while the dialog is visible and no run exists, since during a run the box sits on
    // the hidden criteria page.
    if (objekt == m_comSuchenIn && ereignis->type() == QEvent::FocusOut && isVisible() && !m_lauf) {
        // The search button and the cancel button check (or drop) the scope themselves;
        // a popup or another window taking the focus is no leaving of the box.
        const auto grund = static_cast<QFocusEvent *>(ereignis)->reason();
        const QWidget *neu = QApplication::focusWidget();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason && neu != m_btnSuchen
            && neu != m_btnAbbrechen && !m_comSuchenIn->isAncestorOf(neu))
            QTimer::singleShot(0, this, [this] {
                if (isVisible() && !m_lauf)
                    umfangPruefen();
            });
    }
    return Dialog::eventFilter(objekt, ereignis);
}

// Accepts the typed scope when UmfangPruefen maps it to an offered entry, selecting that entry and
// showing its exact text; otherwise it reports the text as unknown, puts the focus back in the box
// and returns false so suchen stops.
bool frmSuchen::umfangPruefen()
{
    const QString text = m_comSuchenIn->currentText();
    // Built from m_sprachen the same way as the box's items in the constructor, so an index into
    // this list is also an index into the box.
    const QStringList eintraege = Suche::UmfangEintraege(m_sprachen);
    if (const auto eintrag = Suche::UmfangPruefen(eintraege, text)) {
        m_comSuchenIn->setCurrentIndex(static_cast<int>(eintraege.indexOf(*eintrag)));
        m_comSuchenIn->setEditText(*eintrag);
        return true;
    }
    m_umgebung.dienste.meldungen.zeigen(Suche::UmfangUnbekannt(text), windowTitle(), Symbol::Information);
    m_comSuchenIn->setFocus();
    return false;
}

void frmSuchen::kriterienZeigen()
{
    m_seiten->setCurrentIndex(0);
    setWindowTitle(sucheTitel());
    abbrechenKnopfSetzen(m_btnAbbrechen);
}

void frmSuchen::suchen()
{
    // A click while a run exists is ignored, and an unknown scope is reported before an empty
    // expression.
    if (m_lauf || !umfangPruefen())
        return;
    if (IstLeer(m_txtAusdruck->text())) {
        m_umgebung.dienste.meldungen.zeigen(Suche::KeinAusdruck(), windowTitle(), Symbol::Information);
        m_txtAusdruck->setFocus();
        return;
    }

    // The expression is kept exactly as typed; IstLeer above only decides whether a search may
    // start.
    m_kriterien = Suchkriterien{m_txtAusdruck->text(), m_chkSchreibung->isChecked(), m_chkGesamterAusdruck->isChecked(),
                                Suche::SprachenImUmfang(m_comSuchenIn->currentText(), m_sprachen)};
    // Drops the hits and lesson table of an earlier search before the new run starts.
    m_treffer.leeren();
    m_seiten->setCurrentIndex(1);
    setWindowTitle(statusTitel());
    abbrechenKnopfSetzen(m_btnSucheAbbrechen);
    m_btnSucheAbbrechen->setFocus();

    // Only here is the previous finished run destroyed; abschliessen could not do it, since it may
    // be running inside that run's own signal.
    m_beendet.reset();
    m_lauf = std::make_unique<Suchlauf>(m_umgebung.speicher, m_kriterien);
    // Lets a caller set fields such as vorLektion or hoechsteZeilenlaenge before the threads
    // start.
    if (laufEinrichten)
        laufEinrichten(*m_lauf);
    // Connected before starten, so even a run that ends at once reaches abschliessen.
    connect(m_lauf.get(), &Suchlauf::beendet, this, &frmSuchen::abschliessen);
    // Shows the starting counts now instead of after the timer's first tick 100 ms later.
    standZeigen();
    m_lauf->starten(arbeiter);
    m_takt->start();
}

void frmSuchen::standZeigen()
{
    if (!m_lauf)
        return;
    const Suchlauf::Stand s = m_lauf->stand();
    m_lblGefundeneEntsprechungen->setText(QString::number(s.treffer));
    m_lblDurchsuchtSprachen->setText(Suche::Zaehler(s.sprachenGezaehlt, s.sprachenImUmfang));
    m_lblDurchsuchtLektionen->setText(Suche::Zaehler(s.lektionenBegonnen, s.lektionenGesamt));
    m_lblDurchsuchtVokabeln->setText(QString::number(s.vokabeln));
    m_lblStatusProzent->setText(Suche::Prozent(s.lektionenBegonnen, s.lektionenGesamt));
    // A lesson still being searched already counts as begun: with 40 lessons and 38 begun this
    // shows 2 even while the 38th is running.
    m_lblNochLektionen->setText(QString::number(s.lektionenGesamt - s.lektionenBegonnen));
    m_prgFortschritt->setMaximum(Suche::FortschrittMaximum(s.lektionenGesamt));
    m_prgFortschritt->setValue(s.lektionenBegonnen);
}

void frmSuchen::abschliessen()
{
    // Only the current run is handled; after the first call m_lauf is empty, so a repeated call
    // does nothing.
    if (!m_lauf)
        return;
    // The timer stops first, then one last standZeigen shows the final counts.
    m_takt->stop();
    standZeigen();
    // The run stays until the next search or the dialog's end: this may be its own signal.
    m_beendet = std::move(m_lauf);
    Suchlauf *lauf = m_beendet.get();
    // Makes sure the run has ended before its hits are read, as treffer() requires.
    lauf->warten();
    // The hits move into the dialog's own list, which the results dialog receives through
    // treffer().
    m_treffer = std::move(lauf->treffer());

    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    const QString uebersprungen =
        Suche::Uebersprungen(lauf->nichtDurchsuchteLektionen(), lauf->nichtDurchsuchteSprachen());
    // The warning appears only when Uebersprungen returns text for the skipped lesson and language
    // counts, and comes before the no-hits message.
    if (!uebersprungen.isEmpty())
        meldungen.zeigen(uebersprungen, windowTitle(), Symbol::Ausrufezeichen);

    // A cancelled run that found nothing also ends here: the dialog stays open on the criteria
    // page with the expression focused, ready for another search.
    if (m_treffer.leer()) {
        meldungen.zeigen(Suche::KeineTreffer(), windowTitle(), Symbol::Information);
        m_lblGefundeneEntsprechungen->setText(QStringLiteral("0"));
        kriterienZeigen();
        m_txtAusdruck->setFocus();
        return;
    }
    // The criteria are stored only when the search found hits or the cancel button closes the
    // dialog, not after an empty result.
    einstellungenMerken();
    schliessen(QDialog::Accepted);
}
