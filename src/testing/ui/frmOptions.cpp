/*
 * Edits the settings on five tabbed pages and writes them into umgebung.einstellungen only on OK;
 * until then the edits live only in the widgets, so Abbrechen discards them. The page builders
 * create the widgets. The constructor then ties each time-limit slider to its text box, registers
 * the number boxes in m_zahlfelder, fills every page from the current settings through
 * seiteAnzeigen and sets which controls are enabled. Number boxes are checked when the focus
 * leaves them and again on OK. Standards reloads only the current page, from a default-constructed
 * Einstellungen.
 */
#include "testing/ui/frmOptions.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "platform/Drucker.h"
#include "platform/Meldungen.h"
#include "testing/Optionen.h"
#include "widgets/Benannt.h"
#include "widgets/Informationsrahmen.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Used as the window title and as the title of this dialog's messages.
const QString titel = QStringLiteral("Einstellungen ändern");
// The explanations wrap at this width, which sets the width of the pages.
constexpr int textbreite = 470;
// Upper limits of the two time-limit sliders, indexed like them: 0 is absolute, 1 is per entry.
constexpr int hoechstwerte[2] = {hoechstwertAbsolutTime, hoechstwertIndividuellTime};

// A fixed width keeps every explanation wrapped at the same place.
QLabel *erklaerung(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(textbreite);
    return label;
}

// Returns the frame and hands back its layout through the reference, so the caller can fill it.
QGroupBox *rahmen(const QString &ueberschrift, QWidget *parent, QVBoxLayout *&layout)
{
    auto *box = new QGroupBox(ueberschrift, parent);
    layout = new QVBoxLayout(box);
    return box;
}

// Created without a parent; addTab reparents the page into the tab widget. The name counts from 1,
// like the page numbers in seiteAnzeigen.
QWidget *blatt(int nummer)
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("Blatt(%1)").arg(nummer));
    return seite;
}

// Stacks the frames of a page from the top.
QWidget *anordnen(QWidget *seite, std::initializer_list<QGroupBox *> rahmen)
{
    // The trailing stretch keeps the frames at the top of a page taller than its content.
    auto *layout = new QVBoxLayout(seite);
    for (QGroupBox *box : rahmen)
        layout->addWidget(box);
    layout->addStretch();
    return seite;
}

// Settings store check boxes as 1 or 0.
int flag(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

} // namespace

frmOptions::frmOptions(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(titel);

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Mit Hilfe dieses Dialogs kannst Du den Lexibor an Deine Bedürfnisse anpassen. Um Einstellungen "
                       "vorzunehmen, sollten die unten sichtbaren Werkzeuge genutzt werden. So kann beispielsweise der "
                       "Ablauf der Vokabelabfrage individuell konfiguriert werden."),
        this);
    information->text()->setFixedWidth(textbreite);

    m_tabs = benannt(new QTabWidget(this), QStringLiteral("Tabs"));
    // The tab order must match the page numbers 1 to 5 used by seiteAnzeigen, since standards
    // turns the current tab index into a page number by adding 1.
    m_tabs->addTab(seiteVokabelabfrage(), QStringLiteral("&Vokabelabfrage"));
    m_tabs->addTab(seiteAbfrageAufZeit(), QStringLiteral("&Abfrage auf Zeit"));
    m_tabs->addTab(seiteFehlerkasten(), QStringLiteral("&Fehlerkasten"));
    m_tabs->addTab(seiteSonstige(), QStringLiteral("&Sonstige Einstellungen"));
    m_tabs->addTab(seiteLernplan(), QStringLiteral("&Lernplan"));
    // Every tab in sight: the dialog grows to the tab bar's width rather than scroll it.
    m_tabs->setUsesScrollButtons(false);

    auto *btnStandards = benannt(new QPushButton(QStringLiteral("&Standards"), this), QStringLiteral("btnStandards"));
    btnStandards->setAutoDefault(false);
    connect(btnStandards, &QPushButton::clicked, this, &frmOptions::standards);
    auto *btnAbbrechen = benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAutoDefault(false);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] {
        // Set before closing, so the focus-out that closing causes is not checked as leaving a
        // number box.
        m_schliesst = true;
        schliessen(QDialog::Rejected);
    });
    abbrechenKnopfSetzen(btnAbbrechen);
    auto *btnOK = benannt(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &frmOptions::ok);

    auto *knoepfe = new QHBoxLayout;
    // Topic handed to the help button.
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, 11));
    knoepfe->addStretch();
    knoepfe->addWidget(btnStandards);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(m_tabs);
    layout->addLayout(knoepfe);

    // Runs after the pages are built, since the widgets it connects are created there.
    for (int i = 0; i < 2; ++i) {
        // The text box follows its slider. The lambda captures the box itself rather than the
        // index. The other direction goes only through zahlfeldVerlassen, whose setzen moves the
        // slider.
        connect(m_sldZeitlimit[i], &QSlider::valueChanged, m_txtZeitlimit[i],
                [feld = m_txtZeitlimit[i]](int wert) { feld->setText(QString::number(wert)); });
        connect(m_optZeitlimit[i], &QRadioButton::toggled, this, &frmOptions::freigeben);
        Zahlfeld &z = m_zahlfelder[i];
        z.feld = m_txtZeitlimit[i];
        z.hoechstens = hoechstwerte[i];
        z.schieber = m_sldZeitlimit[i];
    }
    // Covers the two time-limit boxes and the three learning-plan boxes that seiteLernplan
    // registered.
    for (const Zahlfeld &z : m_zahlfelder)
        z.feld->installEventFilter(this);
    connect(m_chkZeitlimit, &QCheckBox::toggled, this, &frmOptions::freigeben);
    connect(m_chkFehlerkasten, &QCheckBox::toggled, this, &frmOptions::freigeben);
    connect(m_chkDruckerBenutzen, &QCheckBox::toggled, this, &frmOptions::freigeben);

    // Fills every page from the current settings.
    for (int seite = 1; seite <= 5; ++seite)
        seiteAnzeigen(umgebung.einstellungen, seite);
    // Needed once explicitly: setChecked on a box already in that state emits no toggled signal,
    // so the enabling would otherwise stay at its initial state.
    freigeben();
    m_tabs->setCurrentIndex(0);
}

QWidget *frmOptions::seiteVokabelabfrage()
{
    QWidget *seite = blatt(1);
    QVBoxLayout *standard = nullptr;
    QVBoxLayout *erweitert = nullptr;
    QVBoxLayout *richtung = nullptr;
    QGroupBox *standardRahmen = rahmen(QStringLiteral("Standardeinstellungsmöglichkeiten"), seite, standard);
    QGroupBox *erweitertRahmen = rahmen(QStringLiteral("Erweiterte Einstellungsmöglichkeiten"), seite, erweitert);
    QGroupBox *richtungRahmen = rahmen(QStringLiteral("Abfragerichtung"), seite, richtung);

    m_chkSchreibungBeachten =
        benannt(new QCheckBox(QStringLiteral("&Auf Groß- und Kleinschreibung achten"), standardRahmen),
                QStringLiteral("chkSchreibungBeachten"));
    m_chkMuddled = benannt(new QCheckBox(QStringLiteral("&Vokabeln durcheinander abfragen"), standardRahmen),
                           QStringLiteral("chkMuddled"));
    m_chkBerichtigungsfenster = benannt(
        new QCheckBox(QStringLiteral("Bei fal&scher Vokabeleingabe Berichtigungsfenster einblenden"), standardRahmen),
        QStringLiteral("chkBerichtigungsfenster"));
    m_chkErgebnisfenster =
        benannt(new QCheckBox(QStringLiteral("&Nach der Abfrage Ergebnisfenster einblenden"), standardRahmen),
                QStringLiteral("chkErgebnisfenster"));
    for (QCheckBox *box : {m_chkSchreibungBeachten, m_chkMuddled, m_chkBerichtigungsfenster, m_chkErgebnisfenster})
        standard->addWidget(box);

    erweitert->addWidget(erklaerung(QStringLiteral("Als zusätzliche Lernhilfe kann der erste Buchstabe der "
                                                   "abgefragten Vokabel angezeigt werden."),
                                    erweitertRahmen));
    m_chkErsterBuchstabe = benannt(new QCheckBox(QStringLiteral("D&en ersten Buchstaben anzeigen"), erweitertRahmen),
                                   QStringLiteral("chkErsterBuchstabe"));
    erweitert->addWidget(m_chkErsterBuchstabe);

    // Both buttons share one parent and so exclude each other; seiteAnzeigen always checks one of
    // them.
    m_comDeutschSprache =
        benannt(new QRadioButton(QStringLiteral("&Deutsch - Fremdsprache (Standard)"), richtungRahmen),
                QStringLiteral("comDeutschSprache"));
    m_comSpracheDeutsch = benannt(new QRadioButton(QStringLiteral("&Fremdsprache - Deutsch"), richtungRahmen),
                                  QStringLiteral("comSpracheDeutsch"));
    richtung->addWidget(m_comDeutschSprache);
    richtung->addWidget(m_comSpracheDeutsch);

    // Reading aloud; the frame is absent when the program has no speech engine.
    QVBoxLayout *aussprache = nullptr;
    QGroupBox *ausspracheRahmen = rahmen(QStringLiteral("Aussprache"), seite, aussprache);
    ausspracheRahmen->setObjectName(QStringLiteral("frmAussprache"));
    m_chkFrageVorlesen = benannt(new QCheckBox(QStringLiteral("Frage automatisch vor&lesen"), ausspracheRahmen),
                                 QStringLiteral("chkFrageVorlesen"));
    m_chkFrageVorlesen->setToolTip(QStringLiteral("Liest bei der Abfrage und der Wiederholung jede neue Frage vor"));
    aussprache->addWidget(m_chkFrageVorlesen);
    auto *tempo = new QHBoxLayout;
    auto *lblTempo =
        benannt(new QLabel(QStringLiteral("Sprech&tempo:"), ausspracheRahmen), QStringLiteral("lblSprechtempo"));
    m_sldSprechtempo = benannt(new QSlider(Qt::Horizontal, ausspracheRahmen), QStringLiteral("sldSprechtempo"),
                               QStringLiteral("Sprechtempo"));
    // The tempo's range comes from the shared limits, so the slider cannot hold a value outside
    // it.
    m_sldSprechtempo->setRange(mindestwertSprechtempo, hoechstwertSprechtempo);
    m_sldSprechtempo->setTickPosition(QSlider::TicksBelow);
    m_sldSprechtempo->setTickInterval(5);
    lblTempo->setBuddy(m_sldSprechtempo);
    tempo->addWidget(lblTempo);
    tempo->addWidget(benannt(new QLabel(QStringLiteral("langsam"), ausspracheRahmen), QStringLiteral("lblLangsam")));
    tempo->addWidget(m_sldSprechtempo, 1);
    tempo->addWidget(benannt(new QLabel(QStringLiteral("schnell"), ausspracheRahmen), QStringLiteral("lblSchnell")));
    aussprache->addLayout(tempo);
    // The frame is hidden, not left out. Its widgets still exist, because seiteAnzeigen and
    // uebernehmen read and write them in every case, so the stored values pass through unchanged.
    ausspracheRahmen->setVisible(m_umgebung.vorleser.vorhanden());

    return anordnen(seite, {standardRahmen, erweitertRahmen, richtungRahmen, ausspracheRahmen});
}

QWidget *frmOptions::seiteAbfrageAufZeit()
{
    QWidget *seite = blatt(2);
    QVBoxLayout *zeitlimit = nullptr;
    QGroupBox *zeitRahmen = rahmen(QStringLiteral("Zeitlimit"), seite, zeitlimit);

    zeitlimit->addWidget(erklaerung(QStringLiteral("Für die Vokabelabfrage kann ein Zeitlimit gesetzt werden, um "
                                                   "beispielsweise Stresssituationen bei Vokabeltests zu simulieren."),
                                    zeitRahmen));
    m_chkZeitlimit = benannt(new QCheckBox(QStringLiteral("&Zeitlimit bei Vokabelabfragen aktivieren"), zeitRahmen),
                             QStringLiteral("chkZeitlimit"));
    zeitlimit->addWidget(m_chkZeitlimit);
    zeitlimit->addSpacing(6);
    zeitlimit->addWidget(erklaerung(
        QStringLiteral("Weiterhin kann die Auswahl zwischen absolutem und relativem Zeitlimit getroffen werden. Beim "
                       "absoluten ist die Dauer der Abfrage unabhängig von der Größe der Lektion immer gleich lang. "
                       "Beim relativen jedoch passt es sich automatisch an die Größe der Lektion an."),
        zeitRahmen));

    const QString beschriftungen[2] = {QStringLiteral("&Absolutes Zeitmlimit"),
                                       QStringLiteral("&Relatives Zeitlimit (pro Vokabel)")};
    auto *raster = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        m_optZeitlimit[i] =
            benannt(new QRadioButton(beschriftungen[i], zeitRahmen), QStringLiteral("optZeitlimit(%1)").arg(i));
        m_sldZeitlimit[i] = benannt(new QSlider(Qt::Horizontal, zeitRahmen), QStringLiteral("sldZeitlimit(%1)").arg(i));
        // The range starts at 1, so a stored 0 shows as 1. Absolute time steps by 10 and per-entry
        // time by 5.
        m_sldZeitlimit[i]->setRange(1, hoechstwerte[i]);
        m_sldZeitlimit[i]->setPageStep(i == 0 ? 10 : 5);
        m_sldZeitlimit[i]->setTickPosition(QSlider::TicksBelow);
        m_sldZeitlimit[i]->setTickInterval(i == 0 ? 10 : 5);
        m_sldZeitlimit[i]->setMinimumWidth(160);
        m_txtZeitlimit[i] = benannt(new QLineEdit(zeitRahmen), QStringLiteral("txtZeitlimit(%1)").arg(i));
        m_txtZeitlimit[i]->setFixedWidth(44);
        m_txtZeitlimit[i]->setAlignment(Qt::AlignRight);
        raster->addWidget(m_optZeitlimit[i], i, 0);
        raster->addWidget(m_sldZeitlimit[i], i, 1);
        raster->addWidget(m_txtZeitlimit[i], i, 2);
        raster->addWidget(new QLabel(QStringLiteral("Sekunden"), zeitRahmen), i, 3);
    }
    raster->setColumnStretch(1, 1);
    zeitlimit->addLayout(raster);

    return anordnen(seite, {zeitRahmen});
}

QWidget *frmOptions::seiteFehlerkasten()
{
    QWidget *seite = blatt(3);
    QVBoxLayout *fehlerkasten = nullptr;
    QGroupBox *kastenRahmen = rahmen(QStringLiteral("Fehlerkasten"), seite, fehlerkasten);

    fehlerkasten->addWidget(erklaerung(
        QStringLiteral("Der Fehlerkasten fungiert innerhalb jeder Sprache als eigenständige Lektion. Er enthält - "
                       "sofern aktiviert - alle Vokabeln, die bei einer Abfrage nicht korrekt eingegeben wurden. So "
                       "kann man gezielt lernen."),
        kastenRahmen));
    m_chkFehlerkasten = benannt(new QCheckBox(QStringLiteral("&Fehlerkasten aktivieren"), kastenRahmen),
                                QStringLiteral("chkFehlerkasten"));
    fehlerkasten->addWidget(m_chkFehlerkasten);
    fehlerkasten->addSpacing(6);
    fehlerkasten->addWidget(erklaerung(QStringLiteral("Sollen bei der Abfrage der Vokabeln des Fehlerkastens die "
                                                      "Vokabeln, die nun gekonnt sind, aus dem Fehlerkasten entfernt "
                                                      "werden ?"),
                                       kastenRahmen));
    m_chkGekonntesEntfernen =
        benannt(new QCheckBox(QStringLiteral("&Gekonnte Vokabeln aus dem Fehlerkasten entfernen"), kastenRahmen),
                QStringLiteral("chkGekonntesEntfernen"));
    fehlerkasten->addWidget(m_chkGekonntesEntfernen);

    return anordnen(seite, {kastenRahmen});
}

QWidget *frmOptions::seiteSonstige()
{
    QWidget *seite = blatt(4);
    QVBoxLayout *ausgabe = nullptr;
    QVBoxLayout *sicherheit = nullptr;
    QVBoxLayout *benutzer = nullptr;
    QGroupBox *ausgabeRahmen = rahmen(QStringLiteral("Ausgabe"), seite, ausgabe);
    QGroupBox *sicherheitRahmen = rahmen(QStringLiteral("Sicherheitsabfrage"), seite, sicherheit);
    QGroupBox *benutzerRahmen = rahmen(QStringLiteral("Benutzernamen auswählen"), seite, benutzer);

    ausgabe->addWidget(erklaerung(QStringLiteral("Soll bei der Vokabelabfrage neben dem Monitor auch der Drucker als "
                                                 "Ausgabegerät genutzt werden ?"),
                                  ausgabeRahmen));
    m_chkDruckerBenutzen = benannt(new QCheckBox(QStringLiteral("D&rucker benutzen"), ausgabeRahmen),
                                   QStringLiteral("chkDruckerBenutzen"));
    m_btnDruckerEinrichten = benannt(new QPushButton(QStringLiteral("Drucker &einrichten"), ausgabeRahmen),
                                     QStringLiteral("btnDruckerEinrichten"));
    m_btnDruckerEinrichten->setAutoDefault(false);
    // The printer chosen there serves the transcript; cancelling or a failure changes nothing here.
    connect(m_btnDruckerEinrichten, &QPushButton::clicked, this,
            [this] { m_umgebung.dienste.drucker.druckerWaehlen(); });
    auto *druckerZeile = new QHBoxLayout;
    druckerZeile->addWidget(m_chkDruckerBenutzen);
    druckerZeile->addStretch();
    druckerZeile->addWidget(m_btnDruckerEinrichten);
    ausgabe->addLayout(druckerZeile);
    // For the transcript and the lesson printout alike.
    m_chkSeitenansicht =
        benannt(new QCheckBox(QStringLiteral("Vor dem Drucken eine Seitenansicht &zeigen"), ausgabeRahmen),
                QStringLiteral("chkSeitenansicht"));
    m_chkSeitenansicht->setToolTip(
        QStringLiteral("Die Mitschrift und der Ausdruck einer Lektion erscheinen zuerst in "
                       "einer Seitenansicht, aus der gedruckt oder als PDF gespeichert wird."));
    m_chkSeitenansicht->setAccessibleDescription(m_chkSeitenansicht->toolTip());
    ausgabe->addWidget(m_chkSeitenansicht);

    // Two blanks before "eingeblendet", as the program has always shown it.
    sicherheit->addWidget(erklaerung(QStringLiteral("Soll vor dem Löschen von Lektionen eine Sicherheitsabfrage  "
                                                    "eingeblendet werden ?"),
                                     sicherheitRahmen));
    m_chkSicherheitsabfrage = benannt(new QCheckBox(QStringLiteral("&Sicherheitsabfrage einblenden"), sicherheitRahmen),
                                      QStringLiteral("chkSicherheitsabfrage"));
    sicherheit->addWidget(m_chkSicherheitsabfrage);

    benutzer->addWidget(erklaerung(QStringLiteral("Soll bei jedem Start eine Möglichkeit zur Auswahl des "
                                                  "Benutzernamens angezeigt werden ?"),
                                   benutzerRahmen));
    m_chkBenutzername = benannt(new QCheckBox(QStringLiteral("&Den Dialog bei jedem Start anzeigen"), benutzerRahmen),
                                QStringLiteral("chkBenutzername"));
    benutzer->addWidget(m_chkBenutzername);

    return anordnen(seite, {ausgabeRahmen, sicherheitRahmen, benutzerRahmen});
}

QWidget *frmOptions::seiteLernplan()
{
    QWidget *seite = blatt(5);
    QVBoxLayout *lernplan = nullptr;
    QGroupBox *lernplanRahmen = rahmen(QStringLiteral("Wiederholen nach Lernplan"), seite, lernplan);

    lernplan->addWidget(erklaerung(
        QStringLiteral("Beim Wiederholen fragt der Lexibor die Vokabeln ab, die Du bald vergessen würdest, und "
                       "jeden Tag einige neue. Je höher die Behaltensquote, desto öfter wird wiederholt."),
        lernplanRahmen));
    // One row of the learning-plan page: caption, object name, the range a value must fall in, and
    // its unit.
    struct Zeile
    {
        const char *text;
        const char *name;
        int mindestens;
        int hoechstens;
        const char *einheit;
    };
    const Zeile zeilen[] = {
        {"&Behaltensquote:", "txtBehaltensquote", mindestwertBehaltensquote, hoechstwertBehaltensquote, "Prozent"},
        {"&Neue Vokabeln pro Tag:", "txtNeueVokabelnProTag", 0, hoechstwertNeueVokabelnProTag, "Vokabeln"},
        {"&Längster Abstand in Tagen:", "txtLängsterAbstand", mindestwertLaengsterAbstand, hoechstwertLaengsterAbstand,
         "Tage"},
    };
    auto *raster = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const Zeile &z = zeilen[i];
        auto *beschriftung = new QLabel(QString::fromUtf8(z.text), lernplanRahmen);
        auto *feld = benannt(new QLineEdit(lernplanRahmen), QString::fromUtf8(z.name),
                             QString::fromUtf8(z.text).remove(QLatin1Char('&')).chopped(1));
        feld->setFixedWidth(60);
        feld->setAlignment(Qt::AlignRight);
        beschriftung->setBuddy(feld);
        raster->addWidget(beschriftung, i, 0);
        raster->addWidget(feld, i, 1);
        raster->addWidget(new QLabel(QString::fromUtf8(z.einheit), lernplanRahmen), i, 2);
        // Rows 0 to 2 fill m_zahlfelder[2] to [4]; seiteAnzeigen and uebernehmen use the same
        // indices. These boxes have no slider, so their number is kept in wert.
        Zahlfeld &zahlfeld = m_zahlfelder[2 + i];
        zahlfeld.feld = feld;
        zahlfeld.mindestens = z.mindestens;
        zahlfeld.hoechstens = z.hoechstens;
    }
    raster->setColumnStretch(3, 1);
    lernplan->addLayout(raster);

    return anordnen(seite, {lernplanRahmen});
}

// Gives the slider's value for a time-limit box, and otherwise the last number passed to setzen,
// never the raw text. Text typed but not yet checked does not count.
int frmOptions::Zahlfeld::lesen() const
{
    return schieber ? schieber->value() : wert;
}

// With a slider the text follows through the valueChanged connection, and the slider clamps to its
// range, so 0 becomes 1. Without a slider the number is stored and written to the box directly.
void frmOptions::Zahlfeld::setzen(int zahl)
{
    if (schieber) {
        schieber->setValue(zahl);
    } else {
        wert = zahl;
        feld->setText(QString::number(zahl));
    }
}

// Page numbers follow the tab order, 1 to 5; any other number changes nothing.
void frmOptions::seiteAnzeigen(const Einstellungen &e, int seite)
{
    switch (seite) {
    case 1:
        m_chkSchreibungBeachten->setChecked(e.Schreibung == 1);
        m_chkMuddled->setChecked(e.Muddled == 1);
        m_chkBerichtigungsfenster->setChecked(e.BerichtungsWindow == 1);
        m_chkErgebnisfenster->setChecked(e.ResultWindow == 1);
        m_chkErsterBuchstabe->setChecked(e.ErsterBuchstabe == 1);
        (e.Abfragerichtung ? m_comDeutschSprache : m_comSpracheDeutsch)->setChecked(true);
        m_chkFrageVorlesen->setChecked(e.FrageAutomatischVorlesen == 1);
        m_sldSprechtempo->setValue(e.Sprechtempo);
        break;
    case 2:
        m_chkZeitlimit->setChecked(e.Zeitlimit == 1);
        // Absolut true selects row 0.
        m_optZeitlimit[e.Absolut ? 0 : 1]->setChecked(true);
        // A time of 0, which the settings accept, shows as the sliders' least value.
        m_sldZeitlimit[0]->setValue(e.AbsolutTime);
        m_sldZeitlimit[1]->setValue(e.IndividuellTime);
        // The text is set explicitly because a slider already holding the value emits no
        // valueChanged. For example, a stored 1 on a slider already at its minimum of 1 would
        // leave the box empty.
        for (int i = 0; i < 2; ++i)
            m_txtZeitlimit[i]->setText(QString::number(m_sldZeitlimit[i]->value()));
        break;
    case 3:
        m_chkFehlerkasten->setChecked(e.Fehlerkasten == 1);
        m_chkGekonntesEntfernen->setChecked(e.GekonnteEntfernen == 1);
        break;
    case 4:
        m_chkDruckerBenutzen->setChecked(e.DruckerBenutzen == 1);
        m_chkSeitenansicht->setChecked(e.Seitenansicht == 1);
        m_chkSicherheitsabfrage->setChecked(e.Sicherheitsabfrage == 1);
        m_chkBenutzername->setChecked(e.BenutzerDialogZeigen == 1);
        break;
    case 5:
        m_zahlfelder[2].setzen(e.Behaltensquote);
        m_zahlfelder[3].setzen(e.NeueVokabelnProTag);
        m_zahlfelder[4].setzen(e.LaengsterAbstandInTagen);
        break;
    }
}

// Writes every setting of every page, including those on the hidden speech frame. The number boxes
// are read through lesen, so only values already checked reach the settings.
void frmOptions::uebernehmen(Einstellungen &e) const
{
    e.Schreibung = flag(m_chkSchreibungBeachten);
    e.Muddled = flag(m_chkMuddled);
    e.BerichtungsWindow = flag(m_chkBerichtigungsfenster);
    e.ResultWindow = flag(m_chkErgebnisfenster);
    e.ErsterBuchstabe = flag(m_chkErsterBuchstabe);
    e.Abfragerichtung = m_comDeutschSprache->isChecked();
    e.FrageAutomatischVorlesen = flag(m_chkFrageVorlesen);
    e.Sprechtempo = m_sldSprechtempo->value();
    e.Zeitlimit = flag(m_chkZeitlimit);
    e.Absolut = m_optZeitlimit[0]->isChecked();
    e.AbsolutTime = m_sldZeitlimit[0]->value();
    e.IndividuellTime = m_sldZeitlimit[1]->value();
    e.Fehlerkasten = flag(m_chkFehlerkasten);
    e.GekonnteEntfernen = flag(m_chkGekonntesEntfernen);
    e.DruckerBenutzen = flag(m_chkDruckerBenutzen);
    e.Seitenansicht = flag(m_chkSeitenansicht);
    e.Sicherheitsabfrage = flag(m_chkSicherheitsabfrage);
    e.BenutzerDialogZeigen = flag(m_chkBenutzername);
    e.Behaltensquote = m_zahlfelder[2].lesen();
    e.NeueVokabelnProTag = m_zahlfelder[3].lesen();
    e.LaengsterAbstandInTagen = m_zahlfelder[4].lesen();
}

// A time-limit row's slider and box are enabled only while the limit is on and that row's button
// is checked. "Gekonnte entfernen" requires the error box to be on, and "Drucker einrichten"
// requires the printer to be used.
void frmOptions::freigeben()
{
    m_chkGekonntesEntfernen->setEnabled(m_chkFehlerkasten->isChecked());
    m_btnDruckerEinrichten->setEnabled(m_chkDruckerBenutzen->isChecked());
    const bool zeitlimit = m_chkZeitlimit->isChecked();
    for (int i = 0; i < 2; ++i) {
        m_optZeitlimit[i]->setEnabled(zeitlimit);
        const bool zeile = zeitlimit && m_optZeitlimit[i]->isChecked();
        m_sldZeitlimit[i]->setEnabled(zeile);
        m_txtZeitlimit[i]->setEnabled(zeile);
    }
}

bool frmOptions::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Closing the dialog takes the focus from the box as well; that is no leaving.
    if (ereignis->type() == QEvent::FocusOut && isVisible() && !m_schliesst) {
        // Switching to another window or opening a menu does not leave the box.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            // Finds which number box lost the focus; the event itself is never consumed.
            for (int i = 0; i < zahlfelder; ++i) {
                if (objekt == m_zahlfelder[i].feld)
                    zahlfeldVerlassen(i);
            }
        }
    }
    return Dialog::eventFilter(objekt, ereignis);
}

// Reduces the text with GanzzahlTeil, writes it back and remembers it in geprueft. Either setzen
// takes the number, or a message names the allowed range and the focus returns to the box. A
// refused text keeps the last accepted number in lesen.
void frmOptions::zahlfeldVerlassen(int i)
{
    // The message box takes the focus itself; that must not count as leaving again.
    if (m_pruefeZahlfeld)
        return;
    m_pruefeZahlfeld = true;
    Zahlfeld &z = m_zahlfelder[i];
    const QString ganzzahl = GanzzahlTeil(z.feld->text());
    z.feld->setText(ganzzahl);
    z.geprueft = ganzzahl;
    if (const auto zahl = ZahlAusText(ganzzahl, z.mindestens, z.hoechstens)) {
        z.setzen(*zahl);
    } else {
        m_umgebung.dienste.meldungen.zeigen(BereichText(z.mindestens, z.hoechstens), titel, Symbol::Information);
        // OtherFocusReason, so the eventFilter check on the box that now loses the focus does not
        // skip it as a window or popup change.
        z.feld->setFocus(Qt::OtherFocusReason);
    }
    m_pruefeZahlfeld = false;
}

void frmOptions::standards()
{
    // The tab index plus 1 is the page number that seiteAnzeigen expects.
    const int seite = m_tabs->currentIndex() + 1;
    // Every tab text starts with '&', which is dropped: "&Lernplan" becomes "Lernplan".
    const QString name = m_tabs->tabText(m_tabs->currentIndex()).mid(1);
    if (m_umgebung.dienste.meldungen.fragen(
            Zeilen({QStringLiteral("Sollen die Standards für die aktuelle Seite '%1' wiederhergestellt werden ?")
                        .arg(name),
                    QStringLiteral("Dabei gehen die bisherigen Konfigurationen verloren.")}),
            titel, Knoepfe::JaNein, Symbol::Frage)
        != Antwort::Ja)
        return;
    // The defaults of the settings record are the standards of every page.
    seiteAnzeigen(Einstellungen(), seite);
    // The restored check boxes may not emit toggled, so the enabling is recomputed here.
    freigeben();
}

void frmOptions::ok()
{
    // Enter in a number box reaches OK without leaving the box; what was typed there since
    // it was last checked counts all the same. A value already refused is not refused twice.
    for (int i = 0; i < zahlfelder; ++i) {
        const Zahlfeld &z = m_zahlfelder[i];
        const QString text = z.feld->text();
        // Checks only the focused box whose text differs from its number and from what was last
        // checked. For example, "55" over an accepted 50 is checked, while "500" already refused
        // is not checked again.
        if (focusWidget() == z.feld && text != QString::number(z.lesen()) && text != z.geprueft)
            zahlfeldVerlassen(i);
    }
    // Starting from a copy of the current settings keeps every field this dialog does not show,
    // and the result is assigned back in one step.
    Einstellungen neu = m_umgebung.einstellungen;
    uebernehmen(neu);
    m_umgebung.einstellungen = neu;
    m_schliesst = true;
    schliessen(QDialog::Accepted);
}
