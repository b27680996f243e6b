/*
 * Shows a Memoryspiel as a 4×4 board with a side panel for the turn, the scores and the buttons.
 * Each place is a stacked layout whose page zeigen picks from the card's state, and zeigen reads
 * the whole game again after every change. A click goes through KarteKlicken to Klicken; the
 * second card starts the single-shot timer, whose timeout calls Urteilen and then lets the
 * computer move, or shows the end and deals again, or waits for the next click. exec deals before
 * the window opens, so a lesson that cannot be dealt never shows it.
 */
#include "practice/ui/frmMemory.h"

#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "practice/ui/frmMemoryEinstellungen.h"
#include "widgets/Benannt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int hilfethema = 21;
// The pause in milliseconds between a turn's second card and Urteilen.
constexpr int bedenkzeit = 1500;
// Shared by the back image, the face, the button and its place, so all four match.
constexpr QSize kartengroesse(150, 96);

// The back of a card, drawn once.
QPixmap kartenruecken()
{
    QPixmap bild(kartengroesse);
    // Filled transparent first, so the corners outside the rounded outline stay see-through.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath rand;
    rand.addRoundedRect(QRectF(bild.rect()).adjusted(1, 1, -1, -1), 8, 8);
    maler.fillPath(rand, QColor(32, 74, 135));
    // Clipped to the outline so the lattice stays inside the rounded corners.
    maler.setClipPath(rand);
    maler.setPen(QPen(QColor(114, 159, 207), 2));
    // Starting one card height to the left lets 45° lines that begin outside the card still cover
    // its left part; each 12-pixel step draws one line in each direction.
    for (int x = -bild.height(); x < bild.width(); x += 12) {
        maler.drawLine(x, 0, x + bild.height(), bild.height());
        maler.drawLine(x, bild.height(), x + bild.height(), 0);
    }
    // Clipping is turned off again so the white border is drawn along the whole outline.
    maler.setClipping(false);
    maler.setPen(QPen(Qt::white, 3));
    maler.drawPath(rand);
    return bild;
}

// The face of a card: its text as large as fits, wrapped between words, and within a word
// only where a word alone is wider than the card.
class Kartenseite : public QLabel
{
public:
    explicit Kartenseite(QWidget *parent)
        : QLabel(parent)
    {
        setFixedSize(kartengroesse);
    }

protected:
    // Paints the card itself in place of QLabel's own drawing, using only the label's text.
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        const QRectF karte = QRectF(rect()).adjusted(1, 1, -1, -1);
        maler.setPen(QPen(QColor(32, 74, 135), 2));
        maler.setBrush(QColor(255, 255, 250));
        maler.drawRoundedRect(karte, 8, 8);
        const QRect feld = rect().adjusted(8, 6, -8, -6);
        QFont schrift = font();
        schrift.setBold(true);
        int flags = Qt::AlignCenter | Qt::TextWordWrap;
        // Tries sizes from one point above the widget's font downwards in half points, and the
        // first size that fits wins. If none down to 6 fits, the text is drawn at 6 with word
        // wrap.
        for (qreal punkt = font().pointSizeF() + 1; punkt >= 6; punkt -= 0.5) {
            schrift.setPointSizeF(punkt);
            const QFontMetrics metrik(schrift);
            const QRect noetig = metrik.boundingRect(feld, Qt::AlignCenter | Qt::TextWordWrap, text());
            // At each size, wrapping between words is tried first, so it is preferred over
            // breaking a word at the same size.
            if (noetig.width() <= feld.width() && noetig.height() <= feld.height())
                break;
            // A word wider than the card is broken inside at the largest size that fits.
            if (noetig.width() > feld.width()
                && metrik.boundingRect(feld, Qt::AlignCenter | Qt::TextWrapAnywhere, text()).height()
                       <= feld.height()) {
                flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
                break;
            }
        }
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        maler.drawText(feld, flags, text());
    }
};

} // namespace

// Only builds the window; the first game is dealt by exec.
frmMemory::frmMemory(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_spiel(umgebung)
{
    setObjectName(QStringLiteral("frmMemory"));
    setWindowTitle(MemoryTitel());

    auto *brett = new QWidget(this);
    brett->setObjectName(QStringLiteral("Spielbrett"));
    auto *brettLayout = new QGridLayout(brett);
    brettLayout->setSpacing(8);
    const QPixmap ruecken = kartenruecken();
    for (int p = 0; p < Memoryspiel::kartenzahl; ++p) {
        auto *platz = new QWidget(brett);
        platz->setFixedSize(kartengroesse);
        // The pages of each place are 0 the back button, 1 the face, 2 an empty widget for a
        // removed card; zeigen relies on this order.
        m_plaetze.at(p) = new QStackedLayout(platz);
        auto *karte = new QPushButton(platz);
        // The object names and accessible names number the cards from 1.
        karte->setObjectName(QStringLiteral("Karte(%1)").arg(p + 1));
        karte->setAccessibleName(QStringLiteral("Karte %1, verdeckt").arg(p + 1));
        karte->setIcon(QIcon(ruecken));
        karte->setIconSize(kartengroesse);
        karte->setFlat(true);
        karte->setAutoDefault(false);
        karte->setFixedSize(kartengroesse);
        // No border or padding, so the icon fills the button; focus shows as a dotted frame.
        karte->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"
                                            "QPushButton:focus { border: 2px dotted black; }"));
        // p is captured by value, so each button reports its own place.
        connect(karte, &QPushButton::clicked, this, [this, p] { KarteKlicken(p); });
        auto *aufschrift = new Kartenseite(platz);
        aufschrift->setObjectName(QStringLiteral("lblAufschrift(%1)").arg(p + 1));
        m_plaetze.at(p)->addWidget(karte);
        m_plaetze.at(p)->addWidget(aufschrift);
        m_plaetze.at(p)->addWidget(new QWidget(platz));
        m_karten.at(p) = karte;
        m_aufschriften.at(p) = aufschrift;
        // Four columns: p = 6 lands in row 1, column 2, which matches Memoryspiel's row-by-row
        // positions.
        brettLayout->addWidget(platz, p / 4, p % 4);
    }

    auto *reiheRahmen = new QGroupBox(QStringLiteral("An der Reihe"), this);
    reiheRahmen->setObjectName(QStringLiteral("frmAnDerReihe"));
    m_lblAnDerReihe = benannt(new QLabel(reiheRahmen), QStringLiteral("lblAnDerReihe"));
    QFont gross = m_lblAnDerReihe->font();
    gross.setPointSizeF(13.5);
    gross.setBold(true);
    m_lblAnDerReihe->setFont(gross);
    m_lblAnDerReihe->setWordWrap(true);
    // Fixed width and word wrap, so a long name wraps instead of widening the side panel.
    m_lblAnDerReihe->setFixedWidth(230);
    auto *reiheLayout = new QVBoxLayout(reiheRahmen);
    reiheLayout->addWidget(m_lblAnDerReihe);

    auto *punkteRahmen = new QGroupBox(QStringLiteral("Punktestand"), this);
    punkteRahmen->setObjectName(QStringLiteral("frmPunkte"));
    m_lblSpieler1 = benannt(new QLabel(punkteRahmen), QStringLiteral("lblSpieler1"));
    m_lblSpieler2 = benannt(new QLabel(punkteRahmen), QStringLiteral("lblSpieler2"));
    for (QLabel *name : {m_lblSpieler1, m_lblSpieler2}) {
        QFont fett = name->font();
        fett.setBold(true);
        name->setFont(fett);
        name->setWordWrap(true);
        name->setMaximumWidth(130);
    }
    m_lblPunkte1 = benannt(new QLabel(QStringLiteral("0"), punkteRahmen), QStringLiteral("lblPunkteSpieler1"));
    m_lblPunkte2 = benannt(new QLabel(QStringLiteral("0"), punkteRahmen), QStringLiteral("lblPunkteSpieler2"));
    m_lblGesamt1 = benannt(new QLabel(QStringLiteral("0"), punkteRahmen), QStringLiteral("lblPunkteSpieler1Gesamt"));
    m_lblGesamt2 = benannt(new QLabel(QStringLiteral("0"), punkteRahmen), QStringLiteral("lblPunkteSpieler2Gesamt"));
    auto *punkte = new QGridLayout(punkteRahmen);
    punkte->addWidget(benannt(new QLabel(QStringLiteral("Spiel"), punkteRahmen), QStringLiteral("lblSpiel")), 0, 1,
                      Qt::AlignRight);
    punkte->addWidget(benannt(new QLabel(QStringLiteral("Gesamt"), punkteRahmen), QStringLiteral("lblGesamt")), 0, 2,
                      Qt::AlignRight);
    punkte->addWidget(m_lblSpieler1, 1, 0);
    punkte->addWidget(m_lblPunkte1, 1, 1, Qt::AlignRight);
    punkte->addWidget(m_lblGesamt1, 1, 2, Qt::AlignRight);
    punkte->addWidget(m_lblSpieler2, 2, 0);
    punkte->addWidget(m_lblPunkte2, 2, 1, Qt::AlignRight);
    punkte->addWidget(m_lblGesamt2, 2, 2, Qt::AlignRight);
    punkte->setColumnStretch(0, 1);
    punkte->setHorizontalSpacing(14);

    auto *neu = new QPushButton(QStringLiteral("&Neues Spiel"), this);
    neu->setObjectName(QStringLiteral("btnNeuesSpiel"));
    auto *einstellungenKnopf = new QPushButton(QStringLiteral("&Einstellungen"), this);
    einstellungenKnopf->setObjectName(QStringLiteral("btnEinstellungen"));
    auto *abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    abbrechenKnopfSetzen(abbrechen);
    auto *hilfe = hilfeKnopf(umgebung.dienste.hilfe, hilfethema);
    for (QPushButton *knopf : {neu, einstellungenKnopf, abbrechen})
        knopf->setAutoDefault(false);
    connect(neu, &QPushButton::clicked, this, [this] {
        // The pause stops before dealing, so a timeout from the old game cannot judge the new
        // board.
        m_timer->stop();
        austeilen();
    });
    connect(einstellungenKnopf, &QPushButton::clicked, this, &frmMemory::einstellungen);
    connect(abbrechen, &QPushButton::clicked, this, [this] { schliessen(); });

    auto *seite = new QVBoxLayout;
    seite->addWidget(reiheRahmen);
    seite->addWidget(punkteRahmen);
    seite->addStretch();
    for (QPushButton *knopf : {neu, einstellungenKnopf, abbrechen, hilfe})
        seite->addWidget(knopf);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(brett);
    layout->addLayout(seite);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(bedenkzeit);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &frmMemory::TimerAbgelaufen);
    // Closing the dialog ends a running pause, so no judgment follows a closed window.
    connect(this, &QDialog::finished, m_timer, &QTimer::stop);
}

// Deals before the window opens; when dealing fails, the message is shown and Rejected is returned
// without opening.
int frmMemory::exec()
{
    if (!austeilen())
        return QDialog::Rejected;
    return Dialog::exec();
}

bool frmMemory::austeilen()
{
    const Memoryspiel::Laden laden = m_spiel.NeuesSpiel();
    if (laden != Memoryspiel::Laden::Geladen) {
        const QString lektion = m_umgebung.katalog.lektion();
        m_umgebung.dienste.meldungen.zeigen(laden == Memoryspiel::Laden::NichtLesbar ? MemoryNichtLesbarText(lektion)
                                                                                     : MemoryKeinePaareText(lektion),
                                            MemoryTitel(), Symbol::Information);
        // Only an open window is closed; during exec's first deal it is not shown yet.
        if (isVisible())
            schliessen();
        return false;
    }
    zeigen();
    return true;
}

void frmMemory::zeigen()
{
    for (int p = 0; p < Memoryspiel::kartenzahl; ++p) {
        const QString &text = m_spiel.Aufschrift(p);
        m_aufschriften.at(p)->setText(text);
        m_aufschriften.at(p)->setAccessibleName(text);
        const Memoryspiel::Karte zustand = m_spiel.Zustand(p);
        // Card state to page: face down 0, face up 1, removed 2.
        m_plaetze.at(p)->setCurrentIndex(zustand == Memoryspiel::Karte::Verdeckt     ? 0
                                         : zustand == Memoryspiel::Karte::Aufgedeckt ? 1
                                                                                     : 2);
    }
    // The names are set on every refresh, since a new game takes its names from the settings.
    m_lblSpieler1->setText(m_spiel.Bezeichnung(Memoryspiel::Spieler::Eins));
    m_lblSpieler2->setText(m_spiel.Bezeichnung(Memoryspiel::Spieler::Zwei));
    m_lblAnDerReihe->setText(m_spiel.Name(m_spiel.amZug()));
    m_lblPunkte1->setText(QString::number(m_spiel.Punkte(Memoryspiel::Spieler::Eins)));
    m_lblPunkte2->setText(QString::number(m_spiel.Punkte(Memoryspiel::Spieler::Zwei)));
    m_lblGesamt1->setText(QString::number(m_spiel.Gesamt(Memoryspiel::Spieler::Eins)));
    m_lblGesamt2->setText(QString::number(m_spiel.Gesamt(Memoryspiel::Spieler::Zwei)));
}

void frmMemory::KarteKlicken(int position)
{
    // While the computer moves, its cards are turned by ComputerSucht alone.
    if (m_spiel.computerAmZug())
        return;
    const Memoryspiel::Klick klick = m_spiel.Klicken(position);
    // Refreshed after every click, an invalid one too.
    zeigen();
    if (klick == Memoryspiel::Klick::Zweite)
        m_timer->start();
}

void frmMemory::TimerAbgelaufen()
{
    // Harmless after the single-shot timeout, and it ends a running pause when the slot is reached
    // in any other way.
    m_timer->stop();
    const Memoryspiel::Urteil urteil = m_spiel.Urteilen();
    zeigen();
    // The computer turns two cards at once and its own pause starts. The next timeout judges them
    // and can lead into another computer move, until the turn passes or the game ends.
    if (urteil.computerZieht) {
        m_spiel.ComputerSucht();
        zeigen();
        m_timer->start();
    } else if (urteil.ende != Memoryspiel::Ende::Nein) {
        // The end message comes first, then a new game is dealt with the totals kept; if that deal
        // fails, the window closes.
        m_umgebung.dienste.meldungen.zeigen(m_spiel.EndeText(urteil.ende), MemoryTitel(), Symbol::Information);
        austeilen();
    }
}

void frmMemory::einstellungen()
{
    // The pause waits while the question is open; a new game drops the pending turn.
    const bool lief = m_timer->isActive();
    m_timer->stop();
    if (m_umgebung.dienste.meldungen.fragen(QStringLiteral("Möchtest Du das aktuelle Spiel wirklich abbrechen ?"),
                                            MemoryTitel())
        != Antwort::Ja) {
        // The pause restarts in full, not for its remaining time.
        if (lief)
            m_timer->start();
        return;
    }
    frmMemoryEinstellungen dialog(m_umgebung, this);
    dialog.exec();
    // A new game is dealt whatever the settings dialog returns.
    austeilen();
}
