/*
 * Builds the multiple-choice test over an Auswahlsitzung: a read-only question line, three radio
 * options with wrapping labels, the right and wrong counters and an auto-check box. exec loads the
 * lesson first and shows no window when it cannot be read or is too short. Each choice is judged
 * in AuswahlAuswerten, reached by the Überprüfen button or, with auto-check on, by a single-shot
 * timer after an option click. Judging updates the counters, may open frmFalscheEingabe for a
 * wrong choice, then shows the next entry or the summary and closes. The auto-check setting is
 * read at construction and written back when the dialog finishes.
 */
#include "practice/ui/frmMultipleChoice.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "practice/ui/Knopfzeile.h"
#include "widgets/Benannt.h"
#include "widgets/Bilder.h"
#include "widgets/Farben.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Vorlesenknopf.h"
#include "widgets/frmFalscheEingabe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Help topic handed to Knopfzeile with the help service for the help button.
constexpr int hilfethema = 24;
// Milliseconds between an option click and the automatic check, so that the chosen option shows
// before it is judged.
constexpr int pruefVerzoegerung = 300;

QString titel()
{
    return QStringLiteral("Multiple Choice");
}

} // namespace

frmMultipleChoice::frmMultipleChoice(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_sitzung(umgebung)
{
    setObjectName(QStringLiteral("frmMultipleChoice"));
    setWindowTitle(titel());

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Bei Multiple Choice werden ein Wort und 3 Übersetzungen angzeigt, von denen aber nur eine "
                       "korrekt ist. Markiere die richtige Übersetzung und klicke anschließend auf die Schaltfläche "
                       "Überprüfen."),
        this);
    auto *label1 = benannt(new QLabel(QStringLiteral("Nichgekonnte Vokabeln werden bei dieser Abfrageform nicht in "
                                                     "die Lektion \"Fehlerkasten\" gespeichert. Auch ein "
                                                     "Protokolleintrag wird nicht angelegt."),
                                      information),
                           QStringLiteral("Label1"));
    label1->setWordWrap(true);
    information->text()->setFixedWidth(460);
    label1->setFixedWidth(460);
    // The cast relies on Informationsrahmen using a QHBoxLayout; its text label is taken out and
    // put back above label1 in a vertical layout, so the two texts stack.
    auto *infoLayout = static_cast<QHBoxLayout *>(information->layout());
    auto *texte = new QVBoxLayout;
    infoLayout->removeWidget(information->text());
    texte->addWidget(information->text());
    texte->addWidget(label1);
    infoLayout->addLayout(texte, 1);

    auto *frame1 = new QGroupBox(QStringLiteral("Multiple Choice"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_lblDeutsch = benannt(new QLabel(QStringLiteral("Deutsch:"), frame1), QStringLiteral("lblDeutsch"));
    m_txtDeutsch = new QLineEdit(frame1);
    m_txtDeutsch->setObjectName(QStringLiteral("txtDeutsch"));
    // Only shows the question; no length limit, so that a long side is never cut short.
    m_txtDeutsch->setReadOnly(true);
    m_lblDeutsch->setBuddy(m_txtDeutsch);
    m_lblSprache = benannt(new QLabel(frame1), QStringLiteral("lblSprache"));
    auto *fehlerkasten = benannt(new QLabel(frame1), QStringLiteral("imgFehlerkasten"));
    fehlerkasten->setPixmap(Bildchen(Bild::Fehlerkasten));

    auto *gruppe = new QButtonGroup(this);
    auto *optionen = new QGridLayout;
    optionen->setColumnStretch(1, 1);
    optionen->setVerticalSpacing(8);
    // Positions 0..2 match the button ids in the group, the entries of Optionen() and the value
    // gewaehlt returns.
    for (int i = 0; i < 3; ++i) {
        // The option's text stands in a label of its own that wraps, so that a long
        // answer side is shown whole; a click on it chooses the option.
        m_optionen.at(i) = new QRadioButton(frame1);
        m_optionen.at(i)->setObjectName(QStringLiteral("optBedeutungen(%1)").arg(i + 1));
        m_optionstexte.at(i) = benannt(new QLabel(frame1), QStringLiteral("lblBedeutungen(%1)").arg(i + 1));
        m_optionstexte.at(i)->setWordWrap(true);
        m_optionstexte.at(i)->setMinimumHeight(m_optionstexte.at(i)->fontMetrics().lineSpacing() * 2);
        m_optionstexte.at(i)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_optionstexte.at(i)->setBuddy(m_optionen.at(i));
        // eventFilter turns a mouse release on this label into a click on its radio button.
        m_optionstexte.at(i)->installEventFilter(this);
        gruppe->addButton(m_optionen.at(i), i);
        connect(m_optionen.at(i), &QRadioButton::clicked, this, &frmMultipleChoice::optionGeklickt);
        optionen->addWidget(m_optionen.at(i), i, 0, Qt::AlignVCenter);
        optionen->addWidget(m_optionstexte.at(i), i, 1);
    }

    auto *frame2 = new QGroupBox(QStringLiteral("Statistik"), frame1);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_lblVokNr = benannt(new QLabel(frame2), QStringLiteral("lblVokNr"));
    m_lblRichtig = benannt(new QLabel(QStringLiteral("0"), frame2), QStringLiteral("lblRichtig"));
    m_lblFalsch = benannt(new QLabel(QStringLiteral("0"), frame2), QStringLiteral("lblFalsch"));
    Einfaerben(m_lblRichtig, Gruen(), true);
    Einfaerben(m_lblFalsch, Dunkelrot(), true);
    auto *urkunde = benannt(new QLabel(frame2), QStringLiteral("imgUrkunde"));
    urkunde->setPixmap(Bildchen(Bild::Urkunde));
    auto *zahlen = new QGridLayout;
    zahlen->addWidget(m_lblVokNr, 0, 0, 1, 2);
    zahlen->addWidget(benannt(new QLabel(QStringLiteral("davon richtig:"), frame2), QStringLiteral("Label2")), 1, 0);
    zahlen->addWidget(m_lblRichtig, 1, 1);
    zahlen->addWidget(benannt(new QLabel(QStringLiteral("davon falsch:"), frame2), QStringLiteral("Label3")), 2, 0);
    zahlen->addWidget(m_lblFalsch, 2, 1);
    zahlen->setColumnStretch(1, 1);
    zahlen->addWidget(urkunde, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    auto *frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->addLayout(zahlen);

    m_chkAutomatisch = new QCheckBox(QStringLiteral("&Auswahl automatisch überprüfen"), frame1);
    m_chkAutomatisch->setObjectName(QStringLiteral("chkAuswahlÜberprüfen"));

    auto *kopf = new QGridLayout;
    kopf->addWidget(m_lblDeutsch, 0, 0);
    // The lambda reads the session's question at the moment the button is pressed, so it always
    // reads the entry now shown.
    m_btnVorlesen =
        benannt(new Vorlesenknopf(
                    umgebung.vorleser, [this] { return m_sitzung.aktuelleFrage(); }, deutscheSeite(), frame1),
                QStringLiteral("btnVorlesen"));
    auto *frage = new QHBoxLayout;
    frage->addWidget(m_txtDeutsch, 1);
    frage->addWidget(m_btnVorlesen);
    kopf->addLayout(frage, 0, 1);
    kopf->addWidget(m_lblSprache, 1, 0, Qt::AlignTop);
    kopf->addWidget(fehlerkasten, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    kopf->addLayout(optionen, 1, 1);
    kopf->setColumnMinimumWidth(0, 110);
    kopf->setColumnStretch(1, 1);
    auto *frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addLayout(kopf);
    frame1Layout->addWidget(frame2);
    frame1Layout->addWidget(m_chkAutomatisch);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(pruefVerzoegerung);
    m_timer->setSingleShot(true);
    // The timer and the Überprüfen button both end in AuswahlAuswerten.
    connect(m_timer, &QTimer::timeout, this, &frmMultipleChoice::AuswahlAuswerten);

    auto *knoepfe = Knopfzeile(*this, m_btnUeberpruefen, QStringLiteral("&Überprüfen"), QStringLiteral("btnÜberprüfen"),
                               umgebung.dienste.hilfe, hilfethema);
    m_btnUeberpruefen->setDefault(true);
    connect(m_btnUeberpruefen, &QPushButton::clicked, this, &frmMultipleChoice::AuswahlAuswerten);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(frame1);
    layout->addLayout(knoepfe);

    // Closing every way: after the last entry or by "&Abbrechen".
    connect(this, &QDialog::finished, this, [this] {
        // Stopping the timer keeps a pending check from firing after the dialog has finished; the
        // setting is stored as 1 or 0.
        m_timer->stop();
        m_umgebung.einstellungen.AutoEingabenUeberpruefung = m_chkAutomatisch->isChecked() ? 1 : 0;
    });
    // The connect comes first, but setChecked emits nothing when the state does not change, so
    // automatischSetzen is also called by hand to set the button.
    connect(m_chkAutomatisch, &QCheckBox::toggled, this, &frmMultipleChoice::automatischSetzen);
    m_chkAutomatisch->setChecked(umgebung.einstellungen.AutoEingabenUeberpruefung == 1);
    automatischSetzen(m_chkAutomatisch->isChecked());

    const QString sprache = umgebung.katalog.sprache() + QLatin1Char(':');
    // A true Abfragerichtung asks the German side and lists the other language; false swaps the
    // two labels and makes the read-aloud button use the catalog language.
    if (umgebung.einstellungen.Abfragerichtung) {
        m_lblSprache->setText(sprache);
    } else {
        m_lblDeutsch->setText(sprache);
        m_lblSprache->setText(QStringLiteral("Deutsch:"));
        m_btnVorlesen->spracheSetzen(umgebung.katalog.sprache());
    }
    // Set after the possible swap, so the accessible name matches the shown label.
    m_txtDeutsch->setAccessibleName(m_lblDeutsch->text());
}

int frmMultipleChoice::exec()
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    // The lesson is loaded before the window opens; both failures return Rejected without showing
    // the dialog.
    switch (m_sitzung.LektionLaden()) {
    case Auswahlsitzung::Laden::NichtLesbar:
        meldungen.zeigen(IoFehlertext(), titel(), Symbol::Fehler);
        return QDialog::Rejected;
    case Auswahlsitzung::Laden::ZuWenige:
        // The count in this text is not checked here; it is whatever LektionLaden reports as
        // ZuWenige.
        meldungen.zeigen(Zeilen({QStringLiteral("Die Lektion '%1' enthält weniger als 5 Vokabeleinträge.")
                                     .arg(m_umgebung.katalog.lektion()),
                                 QStringLiteral("Daher kann die Funktion Multiple Choice nicht ausgeführt werden.")}),
                         titel(), Symbol::Information);
        return QDialog::Rejected;
    case Auswahlsitzung::Laden::Geladen:
        break;
    }
    // The first entry is on screen before the event loop starts.
    auswahlAnzeigen();
    return Dialog::exec();
}

void frmMultipleChoice::automatischSetzen(bool an)
{
    // With auto-check on, the button is disabled and only the timer judges.
    m_btnUeberpruefen->setEnabled(!an);
}

void frmMultipleChoice::auswahlAnzeigen()
{
    const auto texte = m_sitzung.Optionen();
    auto *gruppe = m_optionen.at(0)->group();
    // No option chosen: an exclusive group cannot uncheck its last button.
    gruppe->setExclusive(false);
    for (int i = 0; i < 3; ++i) {
        m_optionen.at(i)->setChecked(false);
        m_optionen.at(i)->setAccessibleName(texte.at(i));
        m_optionstexte.at(i)->setText(texte.at(i));
    }
    gruppe->setExclusive(true);
    m_txtDeutsch->setText(m_sitzung.aktuelleFrage());
    // The cursor at 0 shows the start of a long question; the tooltip shows it whole.
    m_txtDeutsch->setCursorPosition(0);
    m_txtDeutsch->setToolTip(m_sitzung.aktuelleFrage());
    m_lblVokNr->setText(m_sitzung.Zaehlertext());
}

int frmMultipleChoice::gewaehlt() const
{
    // First checked option, or -1 when none is checked.
    for (int i = 0; i < 3; ++i) {
        if (m_optionen.at(i)->isChecked())
            return i;
    }
    return -1;
}

void frmMultipleChoice::optionGeklickt()
{
    // While the timer runs, further clicks do not restart it; the option checked at timeout is
    // judged.
    if (m_chkAutomatisch->isChecked() && !m_timer->isActive())
        m_timer->start();
}

void frmMultipleChoice::AuswahlAuswerten()
{
    // Stopping first means a pending timeout cannot judge the same entry a second time.
    m_timer->stop();
    // Nothing is judged while a judgement is running, since the correction window runs its own
    // event loop, or while the session reports number 0.
    if (m_pruefend || m_sitzung.AktuelleNr() == 0)
        return;
    m_pruefend = true;
    const int wahl = gewaehlt();
    if (m_sitzung.Auswerten(wahl)) {
        m_lblRichtig->setText(QString::number(m_sitzung.richtig()));
    } else {
        m_umgebung.dienste.meldungen.signalton();
        // The correction window opens only when BerichtungsWindow is 1; the beep comes in every
        // wrong case.
        if (m_umgebung.einstellungen.BerichtungsWindow == 1) {
            frmFalscheEingabe korrektur(m_umgebung, this);
            korrektur.RichtigeAntwort = m_sitzung.aktuelleAntwort();
            korrektur.SeitenSetzen(m_lblDeutsch->text(), m_lblSprache->text(), m_txtDeutsch->text());
            korrektur.FalschSetzen(m_sitzung.Gegeben(wahl));
            korrektur.InfoSetzen(QStringLiteral("Leider ist die von Dir ausgewählte Bedeutung nicht richtig."));
            korrektur.exec();
        }
        m_lblFalsch->setText(QString::number(m_sitzung.falsch()));
    }
    // Cleared before moving on, so that the next entry can be judged.
    m_pruefend = false;
    // Weiter is true while entries remain; otherwise the summary is shown and the dialog is
    // accepted.
    if (m_sitzung.Weiter()) {
        auswahlAnzeigen();
        return;
    }
    m_umgebung.dienste.meldungen.zeigen(m_sitzung.Zusammenfassung(), titel(), Symbol::Information);
    schliessen(QDialog::Accepted);
}

bool frmMultipleChoice::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i) {
            if (objekt == m_optionstexte.at(i)) {
                // click() also emits clicked, so optionGeklickt runs as if the radio itself was
                // pressed; returning true stops the label from handling the release.
                m_optionen.at(i)->click();
                m_optionen.at(i)->setFocus();
                return true;
            }
        }
    }
    return Dialog::eventFilter(objekt, ereignis);
}
