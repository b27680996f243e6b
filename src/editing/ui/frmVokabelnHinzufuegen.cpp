/*
 * Runs the pair-entry dialog in one of two modes, chosen by the public Modus text that the caller
 * sets before exec(). In entry mode laden() creates a Vokabeleingabe for the catalogue's current
 * language and lesson. Each 'Übernehmen' hands it a pair, 'Fertig' writes everything, and
 * 'Abbrechen' can undo the new pairs. In change mode the dialog edits one row of a Vokabelliste
 * given through aenderungszielSetzen() and writes no file. beenden(), which every closing button
 * uses, clears Modus and drops the Vokabeleingabe, so the mode must be set again before each
 * exec().
 */
#include "editing/ui/frmVokabelnHinzufuegen.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "editing/Lektionsinhalt.h"
#include "editing/Vokabeleingabe.h"
#include "editing/Vokabelliste.h"
#include "editing/ui/Lektionszeile.h"
#include "platform/Meldungen.h"
#include "widgets/Benannt.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Sonderzeichen.h"
#include "widgets/Vorlesenknopf.h"
#include "widgets/Zeichenpruefer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The number in the title of this dialog's file error.
constexpr int fehlernummer = 1;

} // namespace

// Only the widgets are built here; texts that depend on the catalogue or the mode are set in
// laden() at each exec().
frmVokabelnHinzufuegen::frmVokabelnHinzufuegen(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmVokabelnHinzufügen"));
    setWindowTitle(QStringLiteral("Vokabeln eintragen"));

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Um einer Vokabel mehrere Bedeutungen zuzuweisen, musst Du diese in eckige Klammern "
                       "'[ ... ]' setzen. Auch Sonderzeichen können leicht eingefügt werden: Klicke doppelt auf "
                       "das betreffende Textfeld."),
        this);

    auto *rahmen = new QGroupBox(QStringLiteral("Vokabel - Bedeutung"), this);
    rahmen->setObjectName(QStringLiteral("frameVokabelBedeutung"));
    auto *lblDeutsch = new QLabel(QStringLiteral("Deutsch:"), rahmen);
    lblDeutsch->setObjectName(QStringLiteral("lblDeutsch"));
    m_lblSprache = new QLabel(QStringLiteral("Fremdsprache:"), rahmen);
    m_lblSprache->setObjectName(QStringLiteral("lblSprache"));
    m_txtDeutsch = new QLineEdit(rahmen);
    m_txtDeutsch->setObjectName(QStringLiteral("txtDeutsch"));
    m_txtSprache = new QLineEdit(rahmen);
    m_txtSprache->setObjectName(QStringLiteral("txtSprache"));
    for (QLineEdit *feld : {m_txtDeutsch, m_txtSprache}) {
        // Both fields get the same length cap, the entry character filter and the
        // special-character double-click.
        feld->setMaxLength(hoechstlaengeSeite);
        feld->setMinimumWidth(360);
        ZeichenfilterSetzen(feld, Zeichenfilter::eintragErlaubt, umgebung.dienste.meldungen);
        SonderzeichenPerDoppelklick(umgebung, feld);
    }
    auto *felder = new QGridLayout(rahmen);
    felder->addWidget(lblDeutsch, 0, 0);
    felder->addWidget(m_txtDeutsch, 0, 1);
    felder->addWidget(m_lblSprache, 1, 0);
    felder->addWidget(m_txtSprache, 1, 1);
    // What has been typed is heard before it is kept.
    m_btnVorlesenDeutsch =
        benannt(new Vorlesenknopf(
                    umgebung.vorleser, [this] { return m_txtDeutsch->text(); }, deutscheSeite(), rahmen),
                QStringLiteral("btnVorlesenDeutsch"));
    // This button is built with the current catalogue language, and laden() sets the language
    // again so a later exec() follows the catalogue.
    m_btnVorlesenSprache =
        benannt(new Vorlesenknopf(
                    umgebung.vorleser, [this] { return m_txtSprache->text(); }, umgebung.katalog.sprache(), rahmen),
                QStringLiteral("btnVorlesenSprache"));
    felder->addWidget(m_btnVorlesenDeutsch, 0, 2);
    felder->addWidget(m_btnVorlesenSprache, 1, 2);
    // Only the text column grows when the dialog widens.
    felder->setColumnStretch(1, 1);

    const Lektionszeile zeile = LektionszeileErstellen(this);
    m_lblLektion = zeile.lektion;
    auto *lblVokabelNrInfoText = new QLabel(QStringLiteral("Vokabel Nr.:"), this);
    lblVokabelNrInfoText->setObjectName(QStringLiteral("lblVokabelNrInfoText"));
    m_lblVokabelNr = new QLabel(this);
    m_lblVokabelNr->setObjectName(QStringLiteral("lblVokabelNr"));
    m_lblVokabelNr->setMinimumWidth(40);
    // The entry number is added to the right of the lesson row from LektionszeileErstellen().
    QHBoxLayout *zustand = zeile.layout;
    zustand->addSpacing(12);
    zustand->addWidget(lblVokabelNrInfoText);
    zustand->addWidget(m_lblVokabelNr);

    m_btnUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), this);
    m_btnUebernehmen->setObjectName(QStringLiteral("btnÜbernehmen"));
    m_btnUebernehmen->setDefault(true);
    m_btnFertig = new QPushButton(QStringLiteral("&Fertig"), this);
    m_btnFertig->setObjectName(QStringLiteral("btnFertig"));
    m_btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    QPushButton *hilfe = hilfeKnopf(umgebung.dienste.hilfe, 19);
    abbrechenKnopfSetzen(m_btnAbbrechen);
    connect(m_btnUebernehmen, &QPushButton::clicked, this, &frmVokabelnHinzufuegen::uebernehmenGeklickt);
    connect(m_btnFertig, &QPushButton::clicked, this, &frmVokabelnHinzufuegen::fertig);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &frmVokabelnHinzufuegen::abbrechen);

    // The help button stands at the right; in change mode it moves to the middle, where
    // the two spacers after it balance the stretch and the buttons before it.
    m_rechts = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Both spacers start with zero width and a fixed policy, so they take no space and the help
    // button stays at the right edge after the stretch.
    m_ausgleich = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_btnUebernehmen);
    knoepfe->addWidget(m_btnFertig);
    knoepfe->addWidget(m_btnAbbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    knoepfe->addSpacerItem(m_rechts);
    knoepfe->addSpacerItem(m_ausgleich);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(rahmen);
    layout->addLayout(zustand);
    layout->addLayout(knoepfe);

    setTabOrder(m_txtDeutsch, m_txtSprache);
    setTabOrder(m_txtSprache, m_btnUebernehmen);
    setTabOrder(m_btnUebernehmen, m_btnFertig);
    setTabOrder(m_btnFertig, m_btnAbbrechen);
    setTabOrder(m_btnAbbrechen, hilfe);
}

frmVokabelnHinzufuegen::~frmVokabelnHinzufuegen() = default;

void frmVokabelnHinzufuegen::aenderungszielSetzen(Vokabelliste *liste, int zeile)
{
    m_liste = liste;
    m_zeile = zeile;
}

bool frmVokabelnHinzufuegen::aendernModus() const
{
    return Modus == QStringLiteral("Ändern");
}

int frmVokabelnHinzufuegen::exec()
{
    if (!laden()) {
        // Clearing Modus and the Vokabeleingabe here matches beenden(), so a failed open leaves
        // the same state as a closed dialog.
        Modus.clear();
        m_eingabe.reset();
        LektionsfehlerMelden(m_umgebung.dienste.meldungen, fehlernummer);
        return QDialog::Rejected;
    }
    m_txtDeutsch->setFocus();
    return Dialog::exec();
}

bool frmVokabelnHinzufuegen::laden()
{
    const QString sprache = m_umgebung.katalog.sprache();
    const QString lektion = m_umgebung.katalog.lektion();
    m_lblLektion->setText(lektion);
    m_lblSprache->setText(sprache + QLatin1Char(':'));
    // The catalogue can change between exec() calls, so the language is read again each time.
    m_btnVorlesenSprache->spracheSetzen(sprache);

    if (aendernModus()) {
        setWindowTitle(QStringLiteral("Vokabel / Bedeutung ändern"));
        // Fertig has no role in change mode, since nothing is written.
        m_btnFertig->hide();
        m_btnUebernehmen->setText(QStringLiteral("Ändern"));
        // Without a list, or with a row outside it, exec() reports the failure and the dialog
        // never appears.
        if (!m_liste || m_zeile < 0 || m_zeile >= m_liste->anzahl())
            return false;
        const Vokabel &vokabel = m_liste->vokabel(m_zeile);
        m_txtDeutsch->setText(vokabel.deutsch);
        m_txtSprache->setText(vokabel.fremd);
        // The number is shown 1-based, so row 0 is entry number 1.
        m_lblVokabelNr->setText(QString::number(m_zeile + 1));
        // links is the width to the help button's left once Fertig is hidden: Übernehmen,
        // Abbrechen and two spacings. m_rechts, now Expanding, shares the free space with the
        // stretch, and m_ausgleich adds links on the right, which moves the help button to the
        // middle. Example: buttons 80 and 90 pixels wide with spacing 6 give links 182.
        const int links =
            m_btnUebernehmen->sizeHint().width() + m_btnAbbrechen->sizeHint().width() + 2 * layout()->spacing();
        m_rechts->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        m_ausgleich->changeSize(links, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        return true;
    }

    // Each exec() gets a fresh Vokabeleingabe for the current language and lesson; if its laden()
    // fails, exec() reports the error and returns Rejected.
    m_eingabe = std::make_unique<Vokabeleingabe>(m_umgebung.speicher, sprache, lektion);
    if (!m_eingabe->laden())
        return false;
    // This is the number the next pair will get.
    m_lblVokabelNr->setText(QString::number(m_eingabe->naechsteNummer()));
    return true;
}

void frmVokabelnHinzufuegen::uebernehmenGeklickt()
{
    if (aendernModus())
        aendern();
    else
        PaarUebernehmen();
}

void frmVokabelnHinzufuegen::leerMelden(bool deutsch)
{
    // The same request is shown for either empty side; only the focus tells which field is meant.
    m_umgebung.dienste.meldungen.zeigen(QStringLiteral("Bitte gib die Bedeutung der Vokabel ein."), windowTitle(),
                                        Symbol::Information);
    (deutsch ? m_txtDeutsch : m_txtSprache)->setFocus();
}

void frmVokabelnHinzufuegen::schreibfehlerMelden()
{
    LektionsfehlerMelden(m_umgebung.dienste.meldungen, fehlernummer);
}

bool frmVokabelnHinzufuegen::PaarUebernehmen()
{
    // Empty sides and a full lesson keep the typed text and return false; a failed save still
    // counts as taken.
    switch (m_eingabe->PaarUebernehmen(m_txtDeutsch->text(), m_txtSprache->text())) {
    case Vokabeleingabe::Uebernahme::DeutschLeer:
        leerMelden(true);
        return false;
    case Vokabeleingabe::Uebernahme::SpracheLeer:
        leerMelden(false);
        return false;
    case Vokabeleingabe::Uebernahme::LektionVoll:
        // The message names the lesson and the limit hoechstzahlVokabeln.
        m_umgebung.dienste.meldungen.zeigen(
            Zeilen({QStringLiteral("Innerhalb der Lektion '%1' existieren bereits %2 Einträge.")
                        .arg(m_eingabe->lektion())
                        .arg(hoechstzahlVokabeln),
                    QStringLiteral("Weitere können leider nicht hinzugefügt werden.")}),
            windowTitle(), Symbol::Information);
        return false;
    case Vokabeleingabe::Uebernahme::SicherungFehlgeschlagen:
        // The pair stays in memory; "Fertig" tries the file again.
        schreibfehlerMelden();
        break;
    // Uebernommen and Gesichert are handled alike; the user sees no difference.
    case Vokabeleingabe::Uebernahme::Uebernommen:
    case Vokabeleingabe::Uebernahme::Gesichert:
        break;
    }
    // Every accepted pair, saved or not, advances the number and empties both fields for the next
    // one.
    m_lblVokabelNr->setText(QString::number(m_eingabe->naechsteNummer()));
    m_txtDeutsch->clear();
    m_txtSprache->clear();
    m_txtDeutsch->setFocus();
    return true;
}

void frmVokabelnHinzufuegen::aendern()
{
    // Only whether each side is empty is checked here; the text itself is passed on untouched.
    switch (SeitenPruefen(m_txtDeutsch->text(), m_txtSprache->text())) {
    case Seitenpruefung::DeutschLeer:
        leerMelden(true);
        return;
    case Seitenpruefung::SpracheLeer:
        leerMelden(false);
        return;
    case Seitenpruefung::Vollstaendig:
        break;
    }
    // Texts exactly as typed, blanks at either end included.
    m_liste->aendern(m_zeile, {m_txtDeutsch->text(), m_txtSprache->text()});
    // The editor's list now holds the change, and the editor's own ok() writes it.
    beenden(QDialog::Accepted);
}

void frmVokabelnHinzufuegen::fertig()
{
    // A half-typed or fully typed pair is taken first. If that is refused, because a side is empty
    // or the lesson is full, the dialog stays open so nothing typed is lost. With both fields
    // empty, writing starts at once.
    if ((!IstLeer(m_txtDeutsch->text()) || !IstLeer(m_txtSprache->text())) && !PaarUebernehmen())
        return;
    if (!m_eingabe->alleSchreiben()) {
        // Closing now would lose every pair typed since the last save.
        schreibfehlerMelden();
        return;
    }
    beenden(QDialog::Accepted);
}

void frmVokabelnHinzufuegen::abbrechen()
{
    // Change mode never asks, because nothing has been written; entry mode asks only when new
    // pairs exist.
    if (!aendernModus() && m_eingabe->hatNeue()) {
        const Antwort antwort = m_umgebung.dienste.meldungen.fragen(
            Zeilen({QStringLiteral("Bist Du sicher, dass Du die neu eingetragenen Vokabeln nicht sichern möchtest ?"),
                    QStringLiteral("(Um alle Änderungen zu speichern, musst Du auf die Schaltfläche 'Fertig' "
                                   "klicken)"),
                    QString(), QStringLiteral("Änderungen verwerfen ?")}),
            windowTitle(), Knoepfe::JaNein, Symbol::Frage);
        // Any answer other than Ja keeps the dialog open with its pairs.
        if (antwort != Antwort::Ja)
            return;
        // The user wants to leave: a failed restore is reported, the dialog closes all the same.
        if (!m_eingabe->verwerfen())
            schreibfehlerMelden();
    }
    beenden(QDialog::Rejected);
}

void frmVokabelnHinzufuegen::beenden(int ergebnis)
{
    // Modus is cleared before closing and the Vokabeleingabe is released afterwards, so the next
    // exec() needs the mode set again and builds a new Vokabeleingabe.
    Modus.clear();
    schliessen(ergebnis);
    m_eingabe.reset();
}
