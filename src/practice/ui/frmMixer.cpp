/*
 * Builds the mixer dialog as two pages of a stacked widget: the standard page with the lesson
 * list, the slider and two count boxes, and a status page with a progress bar. Mixerfelder
 * m_felder holds the counts; slider moves, selection changes and leaving a count box all go
 * through it, and felderZeigen copies its values back into the widgets. starten checks the focused
 * box, asks m_felder whether a start is allowed, switches to the status page and reads the marked
 * lessons one by one through Mixersammlung. On success the questions and answers go to m_abfrage,
 * and the dialog closes in every case after reading.
 */
#include "practice/ui/frmMixer.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "practice/ui/Knopfzeile.h"
#include "widgets/Benannt.h"
#include "widgets/Informationsrahmen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Help topic handed to Knopfzeile with the help service for the help button.
constexpr int hilfethema = 23;

} // namespace

frmMixer::frmMixer(Umgebung &umgebung, MixerAbfrage abfrage, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_abfrage(std::move(abfrage))
    , m_felder(umgebung.einstellungen.AnzahlVokabeln)
{
    setObjectName(QStringLiteral("frmMixer"));
    setWindowTitle(MixerTitel());

    m_seiten = benannt(new QStackedWidget(this), QStringLiteral("Seiten"));
    auto *standard = benannt(new QWidget(m_seiten), QStringLiteral("frmStandard"));

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Mit Hilfe des Vokabel-Mixers können Vokabeln aus allen vorhandenen Lektionen völlig "
                       "durcheinander und zufällig abgefragt werden. Als Lektionsgrundlage dient hierbei die im "
                       "Hauptfenster markierte Sprache."),
        standard);

    auto *frame1 = benannt(new QGroupBox(QStringLiteral("verfügbare Lektionen"), standard), QStringLiteral("Frame1"));
    m_lstLektionen =
        benannt(new QListWidget(frame1), QStringLiteral("lstLektionen"), QStringLiteral("verfügbare Lektionen"));
    // Extended selection lets Shift and Ctrl mark several lessons at once.
    m_lstLektionen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lstLektionen->setMinimumHeight(120);
    // The lessons of the main window, sorted as there; the error box is one of them.
    const Katalogliste &lektionen = umgebung.katalog.lektionen();
    // When the catalog has no real entries, the list stays empty and no lesson can be marked.
    if (lektionen.hatEchteEintraege())
        m_lstLektionen->addItems(lektionen.eintraege());
    auto *frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(m_lstLektionen);

    auto *frame2 = benannt(new QGroupBox(QStringLiteral("Anzahl der Vokabeln"), standard), QStringLiteral("Frame2"));
    auto *label1 = benannt(
        new QLabel(QStringLiteral("Wie viele Vokabeln sollen aus jeder markierten Lektion zufällig abgefragt werden ?"),
                   frame2),
        QStringLiteral("Label1"));
    label1->setWordWrap(true);
    m_sldAnzahl = benannt(new QSlider(Qt::Horizontal, frame2), QStringLiteral("sldAnzahlVokabeln"),
                          QStringLiteral("Anzahl der Vokabeln je Lektion"));
    // The slider covers the same limits from Grenzen that apply to the stored count.
    m_sldAnzahl->setRange(mindestwertAnzahlVokabeln, hoechstwertAnzahlVokabeln);
    m_sldAnzahl->setTickPosition(QSlider::TicksBelow);
    m_sldAnzahl->setTickInterval(1);
    m_sldAnzahl->setPageStep(5);
    auto *label2 = benannt(new QLabel(QStringLiteral("Anzahl der Vokabeln:"), frame2), QStringLiteral("Label2"));
    m_txtAnzahl =
        benannt(new QLineEdit(frame2), QStringLiteral("txtAnzahlVokabeln"), QStringLiteral("Anzahl der Vokabeln"));
    auto *label4 = benannt(new QLabel(QStringLiteral("Vokabeln gesamt:"), frame2), QStringLiteral("Label4"));
    m_txtGesamt =
        benannt(new QLineEdit(frame2), QStringLiteral("txtVokabelnGesamt"), QStringLiteral("Vokabeln gesamt"));
    label2->setBuddy(m_txtAnzahl);
    label4->setBuddy(m_txtGesamt);
    for (QLineEdit *feld : {m_txtAnzahl, m_txtGesamt}) {
        // Each box is wide enough for five digits plus a 16 pixel margin.
        feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        // The filter sees the box lose the focus and runs its leave check there.
        feld->installEventFilter(this);
    }
    auto *frame2Layout = new QGridLayout(frame2);
    frame2Layout->addWidget(label1, 0, 0, 1, 4);
    frame2Layout->addWidget(m_sldAnzahl, 1, 0, 1, 4);
    frame2Layout->addWidget(label2, 2, 0);
    frame2Layout->addWidget(m_txtAnzahl, 2, 1);
    frame2Layout->addWidget(label4, 2, 2, Qt::AlignRight);
    frame2Layout->addWidget(m_txtGesamt, 2, 3);
    frame2Layout->setColumnStretch(2, 1);
    frame2Layout->setRowStretch(3, 1);

    auto *mitte = new QHBoxLayout;
    mitte->addWidget(frame1, 1);
    mitte->addWidget(frame2, 1);

    auto *knoepfe = Knopfzeile(*this, m_btnOK, QStringLiteral("&Abfrage starten"), QStringLiteral("btnOK"),
                               umgebung.dienste.hilfe, hilfethema);
    // The start button must not become the default when it gets the focus.
    m_btnOK->setAutoDefault(false);
    connect(m_btnOK, &QPushButton::clicked, this, &frmMixer::starten);

    auto *standardLayout = new QVBoxLayout(standard);
    standardLayout->setContentsMargins(0, 0, 0, 0);
    standardLayout->addWidget(information);
    standardLayout->addLayout(mitte);
    standardLayout->addLayout(knoepfe);

    // The status page while the lessons are read; the user cannot do anything meanwhile.
    auto *status = benannt(new QGroupBox(QStringLiteral("Status"), m_seiten), QStringLiteral("frmSuchen"));
    auto *label3 =
        benannt(new QLabel(QStringLiteral("Ein Moment bitte, während die Vokabeln ausgewählt werden ..."), status),
                QStringLiteral("Label3"));
    m_prgFortschritt =
        benannt(new QProgressBar(status), QStringLiteral("prgFortschritt"), QStringLiteral("Fortschritt"));
    m_prgFortschritt->setTextVisible(false);
    m_lblLektionVon = benannt(new QLabel(status), QStringLiteral("lblLektionVon"));
    auto *statusLayout = new QVBoxLayout(status);
    statusLayout->addWidget(label3);
    statusLayout->addWidget(m_prgFortschritt);
    statusLayout->addWidget(m_lblLektionVon);

    // The order fixes the indices: 0 is the standard page, 1 the status page; eventFilter and
    // starten rely on them.
    m_seiten->addWidget(standard);
    m_seiten->addWidget(status);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_seiten);

    // The slider value goes through m_felder, which may change it; felderZeigen then shows what
    // m_felder kept.
    connect(m_sldAnzahl, &QSlider::valueChanged, this, [this](int wert) {
        m_felder.SchieberSetzen(wert);
        felderZeigen();
    });
    connect(m_lstLektionen, &QListWidget::itemSelectionChanged, this, [this] {
        // Only the number of marked lessons reaches m_felder; it feeds the total shown in the
        // second box.
        m_felder.MarkierungSetzen(static_cast<int>(m_lstLektionen->selectedItems().size()));
        felderZeigen();
    });
    felderZeigen();
}

void frmMixer::felderZeigen()
{
    // Without the blocker, setValue would fire valueChanged and run the slider handler again,
    // calling SchieberSetzen and felderZeigen once more.
    const QSignalBlocker sperre(m_sldAnzahl);
    m_sldAnzahl->setValue(m_felder.schieber());
    m_txtAnzahl->setText(m_felder.anzahlText());
    m_txtGesamt->setText(m_felder.gesamtText());
}

bool frmMixer::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // m_pruefend stops a second check while feldVerlassen moves the focus back, which would make
    // the other box lose the focus; index 0 skips checks once the status page is shown and the
    // boxes are hidden.
    if (ereignis->type() == QEvent::FocusOut && (objekt == m_txtAnzahl || objekt == m_txtGesamt) && !m_pruefend
        && m_seiten->currentIndex() == 0)
        feldVerlassen(static_cast<QLineEdit *>(objekt));
    return Dialog::eventFilter(objekt, ereignis);
}

bool frmMixer::feldVerlassen(QLineEdit *feld)
{
    const bool ok =
        feld == m_txtAnzahl ? m_felder.AnzahlVerlassen(feld->text()) : m_felder.GesamtVerlassen(feld->text());
    // The boxes are rewritten from m_felder in both outcomes, so they always show the values
    // m_felder holds.
    felderZeigen();
    if (!ok) {
        m_pruefend = true;
        m_umgebung.dienste.meldungen.signalton();
        feld->setFocus();
        feld->selectAll();
        m_pruefend = false;
    }
    return ok;
}

void frmMixer::starten()
{
    // A box left by a key that does not move the focus (Alt+A) is checked first.
    QWidget *fokus = focusWidget();
    // A refused box stops the start; the focus is already back in it.
    if ((fokus == m_txtAnzahl || fokus == m_txtGesamt) && !feldVerlassen(static_cast<QLineEdit *>(fokus)))
        return;

    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    switch (m_felder.StartPruefen()) {
    case Mixerfelder::Start::KeineLektion:
        meldungen.zeigen(MixerKeineLektionText(), MixerTitel(), Symbol::Information);
        return;
    case Mixerfelder::Start::ZuViele:
        meldungen.zeigen(MixerZuVieleText(), MixerTitel(), Symbol::Information);
        // Too many entries: the focus goes to the slider, where the count can be lowered.
        m_sldAnzahl->setFocus();
        return;
    case Mixerfelder::Start::Ok:
        break;
    }

    // Names of the marked lessons, in list order.
    QStringList markiert;
    for (int i = 0; i < m_lstLektionen->count(); ++i) {
        if (m_lstLektionen->item(i)->isSelected())
            markiert.append(m_lstLektionen->item(i)->text());
    }
    // The standard page is hidden and the window shrinks to the status page, then it is centred on
    // the parent window when there is one.
    m_seiten->setCurrentIndex(1);
    m_seiten->widget(0)->hide();
    m_seiten->setFixedSize(m_seiten->widget(1)->sizeHint());
    adjustSize();
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());

    // Collects from the marked lessons of the catalog's language, using the slider value as the
    // count per lesson.
    Mixersammlung sammlung(m_umgebung, m_umgebung.katalog.sprache(), markiert, m_felder.schieber());
    m_prgFortschritt->setRange(0, sammlung.gesamt());
    m_prgFortschritt->setValue(0);
    while (!sammlung.fertig()) {
        // Events other than user input are handled before each lesson is read, so the progress
        // shows while clicks and keys stay blocked.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sammlung.LektionLesen();
        m_prgFortschritt->setValue(sammlung.gelesen());
        m_lblLektionVon->setText(sammlung.Fortschrittstext());
    }

    // When nothing was collected, only the message is shown and the stored count stays as it was.
    if (sammlung.Zeilenzahl() == 0) {
        meldungen.zeigen(MixerKeineVokabelnText(), MixerTitel(), Symbol::Information);
    } else {
        m_umgebung.einstellungen.AnzahlVokabeln = m_felder.schieber();
        // With no callable in m_abfrage no test runs, yet the dialog still closes as accepted.
        if (m_abfrage)
            m_abfrage(this, sammlung.Fragen(), sammlung.Antworten());
    }
    schliessen(QDialog::Accepted);
}
