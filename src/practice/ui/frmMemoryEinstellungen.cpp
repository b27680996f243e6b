/*
 * Builds the settings dialog of the pairs game: a choice between the computer and a partner as
 * opponent, and two name boxes, all filled from the stored settings. Toggling the opponent runs
 * gegnerGewaehlt, which shows the second name only for a partner game. OK runs uebernehmen, which
 * first lets MemoryNamenPruefen judge the names. Only when that returns Ok are the three settings
 * written and the dialog accepted; otherwise a message is shown and the dialog stays open with
 * nothing stored.
 */
#include "practice/ui/frmMemoryEinstellungen.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "practice/Memory.h"
#include "practice/ui/Knopfzeile.h"
#include "widgets/Informationsrahmen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Help topic handed to Knopfzeile together with the help service, so that its help button opens
// this topic.
constexpr int hilfethema = 22;

// One title, used both for the window and for the message that refuses the names.
QString titel()
{
    return QStringLiteral("Spiele-Einstellungen");
}

} // namespace

frmMemoryEinstellungen::frmMemoryEinstellungen(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmMemoryEinstellungen"));
    setWindowTitle(titel());

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Wähle unterhalb zwischen den beiden Spiel-Modi 'Spiel gegen Computer' und 'Spiel gegen "
                       "Partner' und gib anschließend Deinen Namen in das entsprechende Textfeld ein."),
        this);
    information->text()->setFixedWidth(330);

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->setAccessibleName(QStringLiteral("Spieler"));
    auto *seite = new QWidget(tabs);
    seite->setObjectName(QStringLiteral("Spieler"));

    auto *frame1 = new QGroupBox(QStringLiteral("Spielgegner"), seite);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_optComputer = new QRadioButton(QStringLiteral("Spiel gegen &Computer"), frame1);
    m_optComputer->setObjectName(QStringLiteral("optComputer"));
    m_optPartner = new QRadioButton(QStringLiteral("Spiel gegen &Partner"), frame1);
    m_optPartner->setObjectName(QStringLiteral("optPartner"));
    auto *frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(m_optComputer);
    frame1Layout->addWidget(m_optPartner);

    auto *frame2 = new QGroupBox(QStringLiteral("Namen"), seite);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *lblSpieler1 = new QLabel(QStringLiteral("Name von Spieler 1:"), frame2);
    lblSpieler1->setObjectName(QStringLiteral("Label1(0)"));
    m_txtSpieler1 = new QLineEdit(frame2);
    m_txtSpieler1->setObjectName(QStringLiteral("txtSpieler1"));
    m_txtSpieler1->setAccessibleName(QStringLiteral("Name von Spieler 1"));
    m_lblSpieler2 = new QLabel(QStringLiteral("Name von Spieler 2:"), frame2);
    m_lblSpieler2->setObjectName(QStringLiteral("Label1(1)"));
    m_txtSpieler2 = new QLineEdit(frame2);
    m_txtSpieler2->setObjectName(QStringLiteral("txtSpieler2"));
    m_txtSpieler2->setAccessibleName(QStringLiteral("Name von Spieler 2"));
    // Both name boxes get the same length limit from Grenzen and the same minimum width.
    for (QLineEdit *feld : {m_txtSpieler1, m_txtSpieler2}) {
        feld->setMaxLength(hoechstlaengeSpielername);
        feld->setMinimumWidth(200);
    }
    lblSpieler1->setBuddy(m_txtSpieler1);
    m_lblSpieler2->setBuddy(m_txtSpieler2);
    // The box of the second name keeps its place while hidden.
    for (QWidget *w : {static_cast<QWidget *>(m_lblSpieler2), static_cast<QWidget *>(m_txtSpieler2)}) {
        QSizePolicy politik = w->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politik);
    }
    auto *frame2Layout = new QGridLayout(frame2);
    frame2Layout->addWidget(lblSpieler1, 0, 0);
    frame2Layout->addWidget(m_txtSpieler1, 0, 1);
    frame2Layout->addWidget(m_lblSpieler2, 1, 0);
    frame2Layout->addWidget(m_txtSpieler2, 1, 1);

    auto *seiteLayout = new QVBoxLayout(seite);
    seiteLayout->addWidget(frame1);
    seiteLayout->addWidget(frame2);
    tabs->addTab(seite, QStringLiteral("Spieler"));

    // Knopfzeile fills ok through its reference parameter with the button it creates; ok is used
    // at once, so it must not stay null.
    QPushButton *ok = nullptr;
    auto *knoepfe =
        Knopfzeile(*this, ok, QStringLiteral("&OK"), QStringLiteral("btnOK"), umgebung.dienste.hilfe, hilfethema);
    // As default button, OK is pressed by Enter in either name box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmMemoryEinstellungen::uebernehmen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(tabs);
    layout->addLayout(knoepfe);

    const Einstellungen &e = umgebung.einstellungen;
    (e.MemoryGegenComputer ? m_optComputer : m_optPartner)->setChecked(true);
    m_txtSpieler1->setText(e.MemorySpieler1);
    m_txtSpieler2->setText(e.MemorySpieler2);
    // Connected after the initial check so that loading the setting does not fire it;
    // gegnerGewaehlt is then run once by hand to set the visibility. One signal is enough because
    // toggling either button also toggles m_optComputer.
    connect(m_optComputer, &QRadioButton::toggled, this, &frmMemoryEinstellungen::gegnerGewaehlt);
    gegnerGewaehlt();
    m_txtSpieler1->setFocus();
}

void frmMemoryEinstellungen::gegnerGewaehlt()
{
    const bool partner = m_optPartner->isChecked();
    m_lblSpieler2->setVisible(partner);
    m_txtSpieler2->setVisible(partner);
}

void frmMemoryEinstellungen::uebernehmen()
{
    const bool computer = m_optComputer->isChecked();
    // The opponent is judged together with both names; any result other than Ok ends the handler
    // below.
    const Namenspruefung pruefung = MemoryNamenPruefen(computer, m_txtSpieler1->text(), m_txtSpieler2->text());
    if (pruefung != Namenspruefung::Ok) {
        // The message text comes from MemoryNamenText for the failed check; returning leaves the
        // dialog open and the settings unchanged.
        m_umgebung.dienste.meldungen.zeigen(MemoryNamenText(pruefung), titel(), Symbol::Information);
        return;
    }
    Einstellungen &e = m_umgebung.einstellungen;
    e.MemoryGegenComputer = computer;
    e.MemorySpieler1 = m_txtSpieler1->text();
    // The second name is stored even in a computer game, so a hidden name survives switching the
    // opponent.
    e.MemorySpieler2 = m_txtSpieler2->text();
    schliessen(QDialog::Accepted);
}
