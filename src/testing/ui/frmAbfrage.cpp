/*
 * Runs one typed vocabulary test as a modal dialog over an Abfragesitzung, which holds the test's
 * state; the dialog shows that state and forwards the user's input to it. exec first calls
 * oeffnen, which labels the sides, loads the lesson and starts the session. Each press of
 * Überprüfen checks the typed answer, may show the correction dialog, updates the counters and
 * then either shows the next entry or ends the test. A one-second timer drives the time limit, and
 * m_verschachtelt counts the dialogs the test has opened on top of itself, so that an expiry
 * closes those first and the test ends where they were opened. At the end the session receives the
 * dialog as its Abschlussansicht, and the result dialog follows once the window has closed.
 */
#include "testing/ui/frmAbfrage.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"
#include "testing/ui/frmFehlerkastenAktualisierung.h"
#include "testing/ui/frmResults.h"
#include "widgets/Benannt.h"
#include "widgets/Bilder.h"
#include "widgets/Farben.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Sonderzeichen.h"
#include "widgets/Vorlesenknopf.h"
#include "widgets/frmFalscheEingabe.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Topic handed to the help button below.
constexpr int hilfethema = 4;
// Lines of the question box: enough for the longest side an entry may hold
// (hoechstlaengeSeite), also where a long compound has to be broken inside.
constexpr int fragezeilen = 4;

// Any nonzero flag reads as JA and only 0 as NEIN, so a stored 2 also shows JA.
QString jaNein(int flag)
{
    return flag == 0 ? QStringLiteral("NEIN") : QStringLiteral("JA");
}

} // namespace

// Only builds the widgets: nothing is loaded here. The lesson is read in oeffnen when exec runs,
// so MixerVokabelnSetzen can still be called between construction and exec.
frmAbfrage::frmAbfrage(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_sitzung(umgebung)
{
    setObjectName(QStringLiteral("frmAbfrage"));
    setWindowTitle(Abfragetitel());

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral(
            "Dieser Dialog bietet Dir die Möglichkeit, Vokabeln zu wiederholen, um so feststellen zu können, "
            "wo noch Nachholbedarf besteht. Falsch einegegene Vokabeln werden in einer eigenen Lektion mit "
            "dem Namen 'Fehlerkasten' abgespeichert und können so gezielt gelernt werden."),
        this);
    information->setObjectName(QStringLiteral("Frame2"));
    information->bild()->setObjectName(QStringLiteral("imgInformation"));
    information->text()->setObjectName(QStringLiteral("Label4"));

    auto *ueberpruefenRahmen = new QGroupBox(QStringLiteral("Vokabeln überprüfen"), this);
    ueberpruefenRahmen->setObjectName(QStringLiteral("Frame4"));

    m_lblDeutsch = benannt(new QLabel(QStringLiteral("Deutsch:"), ueberpruefenRahmen), QStringLiteral("lblDeutsch"));
    m_txtDeutsch = new QPlainTextEdit(ueberpruefenRahmen);
    m_txtDeutsch->setObjectName(QStringLiteral("txtDeutsch"));
    // Only shows the question, wrapped over as many lines as the longest side an entry
    // may hold needs, so that it is always read whole.
    m_txtDeutsch->setReadOnly(true);
    // Tab never stops on the question box. If the box was clicked, Tab leaves it instead of
    // inserting a tab character.
    m_txtDeutsch->setFocusPolicy(Qt::ClickFocus);
    m_txtDeutsch->setTabChangesFocus(true);
    // A word wider than the box is broken inside it rather than scrolled sideways, since the
    // horizontal scroll bar is switched off.
    m_txtDeutsch->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_txtDeutsch->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtDeutsch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fragezeilen line spacings plus frame and document margin at top and bottom.
    // For example, a 17-pixel line spacing, frame 1 and margin 4 give 4*17 + 2*(1+4) = 78 pixels.
    m_txtDeutsch->setFixedHeight(fragezeilen * m_txtDeutsch->fontMetrics().lineSpacing()
                                 + 2 * (m_txtDeutsch->frameWidth() + m_txtDeutsch->document()->documentMargin()));
    m_lblSprache = benannt(new QLabel(ueberpruefenRahmen), QStringLiteral("lblSprache"));
    m_txtSprache = new QLineEdit(ueberpruefenRahmen);
    m_txtSprache->setObjectName(QStringLiteral("txtSprache"));
    // The answer can be no longer than a stored side may be.
    m_txtSprache->setMaxLength(hoechstlaengeSeite);
    // Lets eventFilter turn a left double click in the answer line into the special-character
    // picker.
    m_txtSprache->installEventFilter(this);
    m_lblDeutsch->setBuddy(m_txtDeutsch);
    // The button asks the lambda for the question current at the moment of the click. Its language
    // starts as deutscheSeite() and is switched to fragesprache() in oeffnen, once the direction
    // is known.
    m_btnVorlesen = benannt(
        new Vorlesenknopf(
            umgebung.vorleser, [this] { return m_sitzung.aktuelleFrage(); }, deutscheSeite(), ueberpruefenRahmen),
        QStringLiteral("btnVorlesen"));
    m_lblSprache->setBuddy(m_txtSprache);

    auto *statistik = new QGroupBox(QStringLiteral("Statistik"), ueberpruefenRahmen);
    statistik->setObjectName(QStringLiteral("Frame1"));
    m_lblVokNr = benannt(new QLabel(statistik), QStringLiteral("lblVokNr"));
    // These start values show only until the first answer; zaehlerZeigen then overwrites all three
    // labels.
    m_lblRichtig = benannt(new QLabel(QStringLiteral("0"), statistik), QStringLiteral("lblRichtig"));
    m_lblFalsch = benannt(new QLabel(QStringLiteral("0"), statistik), QStringLiteral("lblFalsch"));
    m_lblNote = benannt(new QLabel(QStringLiteral("1, entspricht einer Richtigkeit von 100%"), statistik),
                        QStringLiteral("lblNote"));
    // Placeholders; oeffnen sets both labels from the settings.
    m_lblSchreibung = benannt(new QLabel(QStringLiteral("JA"), statistik), QStringLiteral("lblSchreibungBeachten"));
    m_lblMuddled = benannt(new QLabel(QStringLiteral("JA"), statistik), QStringLiteral("lblMuddled"));
    Einfaerben(m_lblRichtig, Gruen(), true);
    Einfaerben(m_lblFalsch, Dunkelrot(), true);
    auto *urkunde = benannt(new QLabel(statistik), QStringLiteral("imgUrkunde"));
    urkunde->setPixmap(Bildchen(Bild::Urkunde));

    auto *zahlen = new QGridLayout;
    zahlen->setHorizontalSpacing(12);
    const auto zeile = [&](int nr, const QString &text, const QString &name, QLabel *wert) {
        zahlen->addWidget(benannt(new QLabel(text, statistik), name), nr, 0);
        zahlen->addWidget(wert, nr, 1);
        // A screen reader reads the bare number or "JA" with what it counts.
        wert->setAccessibleDescription(text);
    };
    zeile(0, QStringLiteral("davon richtig:"), QStringLiteral("Label1"), m_lblRichtig);
    zeile(1, QStringLiteral("davon falsch:"), QStringLiteral("Label2"), m_lblFalsch);
    zeile(2, QStringLiteral("Note:"), QStringLiteral("Label3"), m_lblNote);
    zeile(3, QStringLiteral("Groß- Kleinschreibung beachten:"), QStringLiteral("LabGK"), m_lblSchreibung);
    zeile(4, QStringLiteral("Vokabeln durcheinander abfragen:"), QStringLiteral("Durch"), m_lblMuddled);
    zahlen->setColumnStretch(1, 1);
    // The certificate picture spans rows 0 to 2 in column 2. Because column 1 takes all the
    // stretch, the picture stays at the right edge.
    zahlen->addWidget(urkunde, 0, 2, 3, 1, Qt::AlignTop | Qt::AlignRight);

    auto *statistikLayout = new QVBoxLayout(statistik);
    statistikLayout->addWidget(m_lblVokNr);
    statistikLayout->addLayout(zahlen);

    m_prgZeitlimit = new QProgressBar(ueberpruefenRahmen);
    m_prgZeitlimit->setObjectName(QStringLiteral("prgZeitlimit"));
    m_prgZeitlimit->setTextVisible(false);
    // The bar and its label stay hidden unless oeffnen finds the session's time limit running.
    m_prgZeitlimit->setVisible(false);
    m_lblZeitlimit = benannt(new QLabel(ueberpruefenRahmen), QStringLiteral("lblZeitlimit"));
    m_lblZeitlimit->setVisible(false);
    // The width is reserved for a three-digit countdown, so the layout does not shift as the
    // seconds change.
    m_lblZeitlimit->setMinimumWidth(
        m_lblZeitlimit->fontMetrics().horizontalAdvance(QStringLiteral("Noch 000 Sekunden ...")));
    m_tmeZeitlimit = new QTimer(this);
    m_tmeZeitlimit->setObjectName(QStringLiteral("tmeZeitlimit"));
    // The timer is only configured here; oeffnen starts it, and beenden or an expiry stop it.
    m_tmeZeitlimit->setInterval(1000);
    connect(m_tmeZeitlimit, &QTimer::timeout, this, &frmAbfrage::ZeitlimitTakt);

    auto *eingaben = new QGridLayout;
    eingaben->addWidget(m_lblDeutsch, 0, 0);
    eingaben->addWidget(m_txtDeutsch, 0, 1);
    eingaben->addWidget(m_btnVorlesen, 0, 2, Qt::AlignTop);
    eingaben->addWidget(m_lblSprache, 1, 0);
    eingaben->addWidget(m_txtSprache, 1, 1);
    eingaben->setColumnMinimumWidth(0, 110);
    eingaben->setColumnMinimumWidth(1, 540);
    auto *zeitlimit = new QHBoxLayout;
    zeitlimit->addWidget(m_prgZeitlimit, 1);
    zeitlimit->addWidget(m_lblZeitlimit);
    auto *rahmenLayout = new QVBoxLayout(ueberpruefenRahmen);
    rahmenLayout->addLayout(eingaben);
    rahmenLayout->addWidget(statistik);
    rahmenLayout->addLayout(zeitlimit);

    m_btnUeberpruefen = new QPushButton(QStringLiteral("&Überprüfen"), this);
    m_btnUeberpruefen->setObjectName(QStringLiteral("btnÜberprüfen"));
    // Enter in the answer line checks the answer.
    m_btnUeberpruefen->setDefault(true);
    connect(m_btnUeberpruefen, &QPushButton::clicked, this, &frmAbfrage::ueberpruefen);
    m_btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    // Focusing Abbrechen does not take the Enter key away from Überprüfen.
    m_btnAbbrechen->setAutoDefault(false);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &frmAbfrage::abbrechenFragen);
    abbrechenKnopfSetzen(m_btnAbbrechen);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_btnUeberpruefen);
    knoepfe->addWidget(m_btnAbbrechen);
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, hilfethema));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(ueberpruefenRahmen);
    layout->addLayout(knoepfe);
    information->text()->setFixedWidth(600);
}

void frmAbfrage::MixerVokabelnSetzen(const QStringList &fragen, const QStringList &antworten)
{
    m_sitzung.MixerVokabelnSetzen(fragen, antworten);
}

int frmAbfrage::exec()
{
    // When oeffnen fails it has already shown its message, and the dialog is never shown.
    if (!oeffnen())
        return QDialog::Rejected;
    const int ergebnis = Dialog::exec();
    // The result dialog is shown only after this window's own exec has returned, is parented to
    // this dialog's parent, and appears only if ErgebnisZeigen stored a result during the test.
    if (m_ergebnis) {
        frmResults ergebnisDialog(m_umgebung, parentWidget());
        ergebnisDialog.StartTime = m_sitzung.StartTime();
        ergebnisDialog.EndTime = m_sitzung.EndTime();
        ergebnisDialog.ErgebnisSetzen(*m_ergebnis);
        ergebnisDialog.exec();
    }
    return ergebnis;
}

void frmAbfrage::setVisible(bool sichtbar)
{
    Dialog::setVisible(sichtbar);
    // Showing a dialog focuses its focus widget as if by Tab, which selects the whole
    // text: the first-letter hint would be overwritten by the first key typed.
    if (sichtbar) {
        m_txtSprache->deselect();
        // The cursor goes after the hint, so the first key typed extends the hint instead of
        // replacing it.
        m_txtSprache->setCursorPosition(static_cast<int>(m_txtSprache->text().size()));
    }
}

// Order matters: labels from the settings, then loading, then Starten, then the first entry and
// the time limit. Returns false after a message when the lesson cannot be read or holds no entry,
// and in that case nothing is started.
bool frmAbfrage::oeffnen()
{
    const Einstellungen &e = m_umgebung.einstellungen;
    m_lblSchreibung->setText(jaNein(e.Schreibung));
    m_lblMuddled->setText(jaNein(e.Muddled));
    const QString sprache = m_sitzung.sprache() + QLatin1Char(':');
    // With Abfragerichtung set, the question side is German and the answer side is the lesson's
    // language; otherwise the two swap. fragesprache follows the same rule.
    m_lblDeutsch->setText(e.Abfragerichtung ? QStringLiteral("Deutsch:") : sprache);
    m_lblSprache->setText(e.Abfragerichtung ? sprache : QStringLiteral("Deutsch:"));
    m_btnVorlesen->spracheSetzen(fragesprache());

    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    // The name is taken for the messages below; a mixer test has no lesson name.
    const QString lektion = m_sitzung.istMixer() ? QString() : m_sitzung.lektion();
    switch (m_sitzung.LektionLaden()) {
    case Abfragesitzung::Laden::Geladen:
        break;
    case Abfragesitzung::Laden::NichtLesbar:
        meldungen.zeigen(
            Zeilen({QStringLiteral("Die Lektion '") + lektion + QStringLiteral("' kann nicht gelesen werden."),
                    QStringLiteral("Die Abfrage kann daher nicht gestartet werden.")}),
            Abfragetitel(), Symbol::Fehler);
        return false;
    case Abfragesitzung::Laden::Leer:
        meldungen.zeigen(Zeilen({m_sitzung.istMixer() ? QStringLiteral("Es sind keine Vokabeln zum Abfragen vorhanden.")
                                                      : QStringLiteral("Die Lektion '") + lektion
                                                            + QStringLiteral("' enthält keine Vokabeln."),
                                 QStringLiteral("Die Abfrage kann daher nicht gestartet werden.")}),
                         Abfragetitel(), Symbol::Information);
        return false;
    }

    // The first entry can only be shown after Starten.
    m_sitzung.Starten();
    VokabelAnzeigen();
    if (m_sitzung.zeitlimitLaeuft()) {
        // A range of 0..0 would turn the bar into a busy indicator.
        m_prgZeitlimit->setRange(0, std::max(1, m_sitzung.zeitlimitGesamt()));
        zeitlimitZeigen();
        m_prgZeitlimit->setVisible(true);
        m_lblZeitlimit->setVisible(true);
        // The timer is started last, once the bar is visible, so the first tick comes one second
        // after the first question is shown.
        m_tmeZeitlimit->start();
    }
    m_txtSprache->setFocus();
    return true;
}

// Shows the session's current entry: the question, also as a tooltip; the hint as the start of the
// answer, with the cursor after it; and the counter text. It then passes the question and its
// language to the reader.
void frmAbfrage::VokabelAnzeigen()
{
    m_txtDeutsch->setPlainText(m_sitzung.aktuelleFrage());
    m_txtDeutsch->setToolTip(m_sitzung.aktuelleFrage());
    m_txtSprache->setText(m_sitzung.Vorgabe());
    m_txtSprache->setCursorPosition(static_cast<int>(m_txtSprache->text().size()));
    m_lblVokNr->setText(m_sitzung.Zaehlertext());
    m_umgebung.vorleser.frageVorlesen(m_sitzung.aktuelleFrage(), fragesprache());
}

// Decides by the same setting as the side labels in oeffnen, so the reader's language matches the
// side shown as the question.
QString frmAbfrage::fragesprache() const
{
    return m_umgebung.einstellungen.Abfragerichtung ? deutscheSeite() : m_sitzung.sprache();
}

void frmAbfrage::zaehlerZeigen()
{
    m_lblRichtig->setText(QString::number(m_sitzung.richtig()));
    m_lblFalsch->setText(QString::number(m_sitzung.falsch()));
    m_lblNote->setText(m_sitzung.Notentext());
}

// The label turns red once the time is short. Nothing in this dialog resets the colour, so it
// stays red for the rest of the test.
void frmAbfrage::zeitlimitZeigen()
{
    m_prgZeitlimit->setValue(m_sitzung.zeitlimitRest());
    m_lblZeitlimit->setText(m_sitzung.Zeitlimittext());
    if (m_sitzung.zeitlimitKnapp())
        Einfaerben(m_lblZeitlimit, Rot(), false);
}

// The callers check this after a nested dialog returns, since the time may have run out while that
// dialog was open.
bool frmAbfrage::zeitAbgelaufen() const
{
    return m_sitzung.zustand() == Abfragesitzung::Zustand::Zeitablauf;
}

void frmAbfrage::ueberpruefen()
{
    // An empty result leaves the window unchanged: no counter, no next entry.
    const std::optional<Antwortausgang> ausgang = m_sitzung.Pruefen(m_txtSprache->text());
    if (!ausgang)
        return;
    if (ausgang->korrekturZeigen) {
        korrekturZeigen(*ausgang);
        // If the time ran out while the correction was open, the test ends here, before the
        // counters are updated and before Weiter is called.
        if (zeitAbgelaufen()) {
            beenden();
            return;
        }
    }
    zaehlerZeigen();
    // When Weiter returns false the test ends; otherwise the next entry is shown and the focus
    // goes back to the answer line.
    if (m_sitzung.Weiter()) {
        VokabelAnzeigen();
        m_txtSprache->setFocus();
    } else {
        beenden();
    }
}

// The correction dialog gets the stored answer, the typed one ("Keine Eingabe" when IstLeer holds
// for it), the two side labels and the question.
void frmAbfrage::korrekturZeigen(const Antwortausgang &ausgang)
{
    frmFalscheEingabe korrektur(m_umgebung, this);
    korrektur.RichtigeAntwort = ausgang.gespeichert;
    korrektur.FalschSetzen(IstLeer(ausgang.eingabe) ? QStringLiteral("Keine Eingabe") : ausgang.eingabe);
    korrektur.SeitenSetzen(m_lblDeutsch->text(), m_lblSprache->text(), ausgang.frage);
    // The count is raised only while the correction runs modally. A time-out meanwhile then closes
    // it through verschachtelteSchliessen instead of ending the test underneath it.
    ++m_verschachtelt;
    korrektur.exec();
    --m_verschachtelt;
}

void frmAbfrage::abbrechenFragen()
{
    // Ignored unless the session is still asking, for example on a click after the end has begun.
    if (m_sitzung.zustand() != Abfragesitzung::Zustand::Fragen)
        return;
    ++m_verschachtelt;
    const Antwort antwort = m_umgebung.dienste.meldungen.fragen(
        Zeilen({QStringLiteral("Wenn Du die Abfrage abbrichst, werden die nichtgekonnten Vokabeln nicht in die Lektion "
                               "'Fehlerkasten' übertragen, der Protokolldatei wird kein weiterer Eintrag hinzugefügt "
                               "und es wird kein abschließender Bericht angezeigt."),
                QString(), QStringLiteral("Möchtest Du die Abfrage dennoch abbrechen ?")}),
        Abfragetitel(), Knoepfe::JaNein, Symbol::Frage);
    --m_verschachtelt;
    // The time-out wins over the user's answer: even Ja leads only to the normal end after an
    // expiry, never to Abbrechen.
    if (zeitAbgelaufen()) {
        beenden();
        return;
    }
    if (antwort != Antwort::Ja)
        return;
    // Abbrechen runs before beenden, so Abschliessen acts on a session already marked as
    // cancelled.
    m_sitzung.Abbrechen();
    beenden();
}

void frmAbfrage::sonderzeichenEinfuegen()
{
    if (m_sitzung.zustand() != Abfragesitzung::Zustand::Fragen)
        return;
    ++m_verschachtelt;
    const QString zeichen = SonderzeichenWaehlen(m_umgebung, this);
    --m_verschachtelt;
    // Any chosen character is dropped when the time ran out while the picker was open.
    if (zeitAbgelaufen()) {
        beenden();
        return;
    }
    // The character is appended at the end of the answer, not at the cursor, and the cursor is
    // then moved after it.
    m_txtSprache->setText(m_txtSprache->text() + zeichen);
    m_txtSprache->setCursorPosition(static_cast<int>(m_txtSprache->text().size()));
    m_txtSprache->setFocus();
}

bool frmAbfrage::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Only a left double click in the answer line is taken. Returning true keeps the line edit
    // from also handling the double click; every other event goes on to Dialog.
    if (objekt == m_txtSprache && ereignis->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(ereignis)->button() == Qt::LeftButton) {
        sonderzeichenEinfuegen();
        return true;
    }
    return Dialog::eventFilter(objekt, ereignis);
}

void frmAbfrage::ZeitlimitTakt()
{
    // Nichts leaves the window as it is, and Gezaehlt redraws the countdown. Abgelaufen stops the
    // timer and shows the final state before the end.
    switch (m_sitzung.Takt()) {
    case Abfragesitzung::Zeittakt::Nichts:
        return;
    case Abfragesitzung::Zeittakt::Gezaehlt:
        zeitlimitZeigen();
        return;
    case Abfragesitzung::Zeittakt::Abgelaufen:
        m_tmeZeitlimit->stop();
        zeitlimitZeigen();
        // Whatever the test opened above itself closes first; the test then ends where
        // that dialog was opened, once it has returned.
        if (m_verschachtelt > 0)
            verschachtelteSchliessen();
        else
            beenden();
        return;
    }
}

// Rejects the topmost modal dialog again and again until this dialog is on top. It stops early
// when the top window is not a visible QDialog, or when done() did not remove it, so the loop
// cannot spin on a window that stays. Each rejected dialog's exec later returns into the method
// that opened it, which sees zeitAbgelaufen and calls beenden.
void frmAbfrage::verschachtelteSchliessen()
{
    for (QWidget *oben = QApplication::activeModalWidget(); oben && oben != this;
         oben = QApplication::activeModalWidget()) {
        auto *dialog = qobject_cast<QDialog *>(oben);
        if (!dialog || !dialog->isVisible())
            return;
        dialog->done(QDialog::Rejected);
        if (QApplication::activeModalWidget() == oben)
            return;
    }
}

void frmAbfrage::beenden()
{
    // Stopping the timer first keeps a tick from arriving while the end's own dialogs run.
    m_tmeZeitlimit->stop();
    // The session receives this dialog as its Abschlussansicht; the three overrides below are its
    // way to show error-box progress, close the window and hand over the result.
    m_sitzung.Abschliessen(*this);
}

void frmAbfrage::FehlerkastenaktualisierungZeigen(const Fehlerkastenarbeit &arbeit)
{
    // The update window does the work itself and closes when it is done, so exec returns only
    // after the update.
    frmFehlerkastenAktualisierung aktualisierung(arbeit, this);
    aktualisierung.exec();
}

void frmAbfrage::Schliessen(Abfrageausgang ausgang)
{
    // Only Vollendet closes as Accepted; every other outcome rejects.
    schliessen(ausgang == Abfrageausgang::Vollendet ? QDialog::Accepted : QDialog::Rejected);
}

void frmAbfrage::ErgebnisZeigen(const Protokolleintrag &ergebnis)
{
    // Only stored here; exec shows it after the window has closed. A later call replaces an
    // earlier result.
    m_ergebnis = ergebnis;
}
