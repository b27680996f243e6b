/*
 * Drives a Wiederholsitzung through a dialog with three stacked pages: a loading note until the
 * Lernplan holds the language's state, the question page, and a summary. The constructor builds
 * the widgets, then either starts at once or waits for Lernplan::geladen; beginnen builds the
 * session from wiederholliste. One button serves as Prüfen or Weiter depending on the session's
 * state, and Leicht is enabled only after a right answer. frageZeigen, pruefen and weiter keep
 * buttons, answer box and counters in step with the session, and beenden lets the session report a
 * waiting answer before closing.
 */
#include "review/ui/frmWiederholen.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "review/Lernplan.h"
#include "review/Wiederholsitzung.h"
#include "widgets/Benannt.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Vorlesenknopf.h"
#include "widgets/frmFalscheEingabe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int hilfethema = 25;
// Width of the information text; the verdict label is 20 narrower.
constexpr int textbreite = 420;

// The pages of the window.
enum Blatt { BlattLaden, BlattFrage, BlattEnde };

} // namespace

frmWiederholen::frmWiederholen(Umgebung &umgebung, Lernplan &lernplan, const QString &sprache, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_lernplan(lernplan)
    , m_sprache(sprache)
{
    setObjectName(QStringLiteral("frmWiederholen"));
    setWindowTitle(QStringLiteral("Wiederholen - %1").arg(sprache));

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Hier wiederholst Du die Vokabeln, die Du sonst bald vergessen würdest, und lernst einige neue "
                       "dazu. Was Du falsch eingibst, kommt in dieser Wiederholung noch einmal."),
        this);
    information->text()->setFixedWidth(textbreite);

    // The counters stand above every page.
    auto *zaehler = new QHBoxLayout;
    m_lblFaellig = benannt(new QLabel(this), QStringLiteral("lblFällig"));
    m_lblNeu = benannt(new QLabel(this), QStringLiteral("lblNeu"));
    m_lblErledigt = benannt(new QLabel(this), QStringLiteral("lblErledigt"));
    for (QLabel *l : {m_lblFaellig, m_lblNeu, m_lblErledigt})
        zaehler->addWidget(l);
    zaehler->addStretch();

    m_seiten = benannt(new QStackedWidget(this), QStringLiteral("Seiten"));

    m_lblLaden =
        benannt(new QLabel(QStringLiteral("Der Lernverlauf wird gelesen ..."), m_seiten), QStringLiteral("lblLaden"));
    m_lblLaden->setAlignment(Qt::AlignCenter);
    m_seiten->addWidget(m_lblLaden);

    auto *frageRahmen = benannt(new QGroupBox(QStringLiteral("Vokabel"), m_seiten), QStringLiteral("fraFrage"));
    auto *raster = new QGridLayout(frageRahmen);
    m_lblFrageSeite = benannt(new QLabel(frageRahmen), QStringLiteral("lblFrageSeite"));
    m_lblFrage = benannt(new QLabel(frageRahmen), QStringLiteral("lblFrage"));
    m_lblFrage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont gross = m_lblFrage->font();
    gross.setBold(true);
    m_lblFrage->setFont(gross);
    m_lblAntwortSeite = benannt(new QLabel(frageRahmen), QStringLiteral("lblAntwortSeite"));
    m_txtAntwort = benannt(new QLineEdit(frageRahmen), QStringLiteral("txtAntwort"), QStringLiteral("Antwort"));
    // The answer box accepts no more than hoechstlaengeSeite characters.
    m_txtAntwort->setMaxLength(hoechstlaengeSeite);
    m_lblAntwortSeite->setBuddy(m_txtAntwort);
    m_lblUrteil = benannt(new QLabel(frageRahmen), QStringLiteral("lblUrteil"));
    m_lblUrteil->setWordWrap(true);
    m_lblUrteil->setFixedWidth(textbreite - 20);
    raster->addWidget(m_lblFrageSeite, 0, 0);
    raster->addWidget(m_lblFrage, 0, 1);
    // The speak button reads whatever the question label shows when it is clicked; it starts on
    // the German side, and frageZeigen sets the language for each question.
    m_btnVorlesen = benannt(new Vorlesenknopf(
                                umgebung.vorleser, [this] { return m_lblFrage->text(); }, deutscheSeite(), frageRahmen),
                            QStringLiteral("btnVorlesen"));
    raster->addWidget(m_btnVorlesen, 0, 2);
    raster->addWidget(m_lblAntwortSeite, 1, 0);
    raster->addWidget(m_txtAntwort, 1, 1);
    raster->addWidget(m_lblUrteil, 2, 0, 1, 2);
    raster->setColumnStretch(1, 1);
    m_seiten->addWidget(frageRahmen);

    m_lblZusammenfassung = benannt(new QLabel(m_seiten), QStringLiteral("lblZusammenfassung"));
    m_lblZusammenfassung->setWordWrap(true);
    m_lblZusammenfassung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_seiten->addWidget(m_lblZusammenfassung);

    m_btnPruefen = benannt(new QPushButton(QStringLiteral("&Prüfen"), this), QStringLiteral("btnPrüfen"));
    m_btnPruefen->setDefault(true);
    // Prüfen doubles as Weiter: once the answer is judged, a click moves on without marking it
    // easy; otherwise it judges the typed text.
    connect(m_btnPruefen, &QPushButton::clicked, this, [this] {
        if (m_sitzung && m_sitzung->zustand() == Wiederholsitzung::Zustand::Beurteilt)
            weiter(false);
        else
            pruefen();
    });
    // Its key is L alone (keyPressEvent): the answer box is closed while a judged answer waits.
    m_btnLeicht = benannt(new QPushButton(QStringLiteral("Leicht (L)"), this), QStringLiteral("btnLeicht"),
                          QStringLiteral("Leicht"));
    // Not auto-default, so Enter keeps going to Prüfen/Weiter and never marks an answer easy.
    m_btnLeicht->setAutoDefault(false);
    m_btnLeicht->setToolTip(QStringLiteral("Die Vokabel war leicht: Sie wird erst später wieder abgefragt."));
    connect(m_btnLeicht, &QPushButton::clicked, this, [this] { weiter(true); });
    m_btnBeenden = benannt(new QPushButton(QStringLiteral("&Beenden"), this), QStringLiteral("btnBeenden"));
    m_btnBeenden->setAutoDefault(false);
    connect(m_btnBeenden, &QPushButton::clicked, this, &frmWiederholen::beenden);
    abbrechenKnopfSetzen(m_btnBeenden);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, hilfethema));
    knoepfe->addStretch();
    knoepfe->addWidget(m_btnLeicht);
    knoepfe->addWidget(m_btnPruefen);
    knoepfe->addWidget(m_btnBeenden);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addLayout(zaehler);
    layout->addWidget(m_seiten);
    layout->addLayout(knoepfe);

    // Until a session exists both judging buttons stay disabled and the counters show 0.
    m_seiten->setCurrentIndex(BlattLaden);
    m_btnPruefen->setEnabled(false);
    m_btnLeicht->setEnabled(false);
    zaehlerZeigen();
    // If the Lernplan already holds the language's state the review starts at once; otherwise the
    // window waits for geladen and starts a load unless one is already running.
    if (m_lernplan.stand(sprache)) {
        beginnen();
    } else {
        connect(&m_lernplan, &Lernplan::geladen, this, [this](const QString &geladen) {
            // The !m_sitzung check keeps a second geladen for the same language from replacing a
            // session already running.
            if (geladen == m_sprache && !m_sitzung)
                beginnen();
        });
        if (!m_lernplan.laedt(sprache))
            m_lernplan.laden(sprache);
    }
}

frmWiederholen::~frmWiederholen() = default;

void frmWiederholen::showEvent(QShowEvent *ereignis)
{
    Dialog::showEvent(ereignis);
    // The question may have been set up before the window showed.
    if (m_sitzung && m_sitzung->zustand() == Wiederholsitzung::Zustand::Fragen)
        m_txtAntwort->setFocus(Qt::OtherFocusReason);
}

void frmWiederholen::keyPressEvent(QKeyEvent *ereignis)
{
    // Reaches the window when the focused control does not take the key: never while the
    // answer box is open.
    if (ereignis->key() == Qt::Key_L && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && m_btnLeicht->isEnabled()) {
        m_btnLeicht->click();
        return;
    }
    Dialog::keyPressEvent(ereignis);
}

void frmWiederholen::beginnen()
{
    // The session stores its own copy of the list, so later changes in the Lernplan do not reach
    // it.
    m_sitzung = std::make_unique<Wiederholsitzung>(m_umgebung, m_sprache, m_lernplan.wiederholliste(m_sprache));
    frageZeigen();
}

void frmWiederholen::frageZeigen()
{
    zaehlerZeigen();
    // A finished session has no current question, so the summary must be handled before aktuelle
    // is used.
    if (m_sitzung->zustand() == Wiederholsitzung::Zustand::Fertig) {
        zusammenfassungZeigen();
        return;
    }
    const Wiederholfrage *frage = m_sitzung->aktuelle();
    const QString deutsch = QStringLiteral("Deutsch:");
    const QString sprache = m_sprache + QLatin1Char(':');
    // Seite::Fremd means the learner types the foreign side, so the German side is shown as the
    // question.
    const bool fremdGetippt = frage->seite == Seite::Fremd;
    m_lblFrageSeite->setText(fremdGetippt ? deutsch : sprache);
    m_lblAntwortSeite->setText(fremdGetippt ? sprache : deutsch);
    // chopped(1) drops the trailing colon, giving for example "Antwort Deutsch".
    m_txtAntwort->setAccessibleName(QStringLiteral("Antwort ") + m_lblAntwortSeite->text().chopped(1));
    m_lblFrage->setText(m_sitzung->frage());
    const QString fragesprache = fremdGetippt ? deutscheSeite() : m_sprache;
    m_btnVorlesen->spracheSetzen(fragesprache);
    m_umgebung.vorleser.frageVorlesen(m_sitzung->frage(), fragesprache);
    m_lblUrteil->setText(frage->neu ? QStringLiteral("Neue Vokabel") : QString());
    m_txtAntwort->setEnabled(true);
    // With ErsterBuchstabe at 1 every question starts with its first letter filled in, and
    // hinweisGeben marks it so a right answer counts as Hard.
    m_txtAntwort->setText(m_umgebung.einstellungen.ErsterBuchstabe == 1 ? m_sitzung->hinweisGeben() : QString());
    m_btnPruefen->setText(QStringLiteral("&Prüfen"));
    m_btnPruefen->setEnabled(true);
    // Leicht stays off until an answer is judged right.
    m_btnLeicht->setEnabled(false);
    m_seiten->setCurrentIndex(BlattFrage);
    m_txtAntwort->setFocus(Qt::OtherFocusReason);
}

void frmWiederholen::pruefen()
{
    if (!m_sitzung || m_sitzung->zustand() != Wiederholsitzung::Zustand::Fragen)
        return;
    const bool richtig = m_sitzung->pruefen(m_txtAntwort->text());
    // The box is disabled so that keys such as L reach keyPressEvent while the verdict waits.
    m_txtAntwort->setEnabled(false);
    m_btnPruefen->setText(QStringLiteral("&Weiter"));
    if (richtig) {
        m_lblUrteil->setText(QStringLiteral("Richtig! Mit L markierst Du die Vokabel als leicht."));
        m_btnLeicht->setEnabled(true);
        m_btnPruefen->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_lblUrteil->setText(QStringLiteral("Leider falsch. Richtig ist: %1").arg(m_sitzung->antwort()));
    m_btnPruefen->setFocus(Qt::OtherFocusReason);
    // With the correction window setting at 1, the wrong answer is shown there and the review
    // moves on as soon as it closes; otherwise the learner presses Weiter.
    if (m_umgebung.einstellungen.BerichtungsWindow == 1) {
        korrekturZeigen();
        // The correction dialog was the pause; the entry comes back later.
        weiter(false);
    }
}

void frmWiederholen::korrekturZeigen()
{
    frmFalscheEingabe korrektur(m_umgebung, this);
    korrektur.RichtigeAntwort = m_sitzung->antwort();
    const QString eingabe = m_txtAntwort->text();
    // A blank input is shown as "Keine Eingabe" instead of nothing.
    korrektur.FalschSetzen(eingabe.trimmed().isEmpty() ? QStringLiteral("Keine Eingabe") : eingabe);
    const bool fremdGetippt = m_sitzung->aktuelle()->seite == Seite::Fremd;
    const QString sprache = m_sprache + QLatin1Char(':');
    // Question and answer labels follow the same side rule as frageZeigen.
    korrektur.SeitenSetzen(fremdGetippt ? QStringLiteral("Deutsch:") : sprache,
                           fremdGetippt ? sprache : QStringLiteral("Deutsch:"), m_sitzung->frage());
    korrektur.exec();
}

void frmWiederholen::weiter(bool leicht)
{
    if (!m_sitzung || m_sitzung->zustand() != Wiederholsitzung::Zustand::Beurteilt)
        return;
    m_sitzung->weiter(leicht);
    frageZeigen();
}

void frmWiederholen::zaehlerZeigen()
{
    m_lblFaellig->setText(QStringLiteral("Fällig: %1").arg(m_sitzung ? m_sitzung->faellig() : 0));
    m_lblNeu->setText(QStringLiteral("Neu: %1").arg(m_sitzung ? m_sitzung->neu() : 0));
    m_lblErledigt->setText(QStringLiteral("Erledigt: %1").arg(m_sitzung ? m_sitzung->erledigt() : 0));
}

void frmWiederholen::zusammenfassungZeigen()
{
    // The count for tomorrow is shown only when the Lernplan gives one.
    const std::optional<int> morgen = m_lernplan.morgenFaellig(m_sprache);
    QStringList zeilen;
    // gesamt counts questions, not answers: a question answered wrong and repeated counts once.
    if (m_sitzung->gesamt() == 0)
        zeilen << QStringLiteral("Heute ist in %1 nichts zu wiederholen.").arg(m_sprache);
    else
        zeilen << QStringLiteral("Geschafft! Du hast %1 Vokabel(n) wiederholt.").arg(m_sitzung->gesamt())
               << QStringLiteral("Richtige Antworten: %1, falsche Antworten: %2.")
                      .arg(m_sitzung->richtig())
                      .arg(m_sitzung->falsch());
    if (morgen)
        zeilen << QStringLiteral("Morgen fällig: %1").arg(*morgen);
    m_lblZusammenfassung->setText(zeilen.join(QLatin1Char('\n')));
    m_seiten->setCurrentIndex(BlattEnde);
    // Nothing left to judge: only closing remains.
    m_btnPruefen->setEnabled(false);
    m_btnLeicht->setEnabled(false);
    m_btnPruefen->hide();
    m_btnLeicht->hide();
    // Schließen becomes the default button, so Enter closes the window.
    m_btnBeenden->setText(QStringLiteral("&Schließen"));
    m_btnBeenden->setDefault(true);
    m_btnBeenden->setFocus(Qt::OtherFocusReason);
}

void frmWiederholen::beenden()
{
    // abbrechen reports an answer judged but not yet moved on from, so closing in the middle of a
    // review still records it; a finished session is left as it is.
    if (m_sitzung)
        m_sitzung->abbrechen();
    schliessen(QDialog::Rejected);
}
