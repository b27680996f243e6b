/*
 * Dialog for adding a language or renaming the selected one, with a voice choice shown only when a
 * speech engine is present. ModusSetzen switches the captions between the two modes; bestaetigen
 * hands the typed name to SpracheUebernehmen and acts on its three outcomes. The voice list is
 * filled from vorleser and refilled on its geaendert signal. Until the user picks a voice
 * themselves, every change of the name re-suggests one. Callers set the mode before presetting a
 * name.
 */
#include "editing/ui/frmSprache.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "editing/Sprachbearbeitung.h"
#include "editing/ui/Information.h"
#include "widgets/Benannt.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Zeichenpruefer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

frmSprache::frmSprache(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmSprache"));

    auto *information = InformationAnlegen(
        QStringLiteral(
            "Wenn Du eine neue Sprache hinzufügen möchtest, so gib den Namen derselben in das Textfeld unten "
            "ein und klicke anschließend auf die Schaltfläche 'Hinzufügen'"),
        300, this);

    auto *rahmen = new QGroupBox(QStringLiteral("Sprache"), this);
    rahmen->setObjectName(QStringLiteral("frmSprache"));
    m_lblWhatToDo = new QLabel(QStringLiteral("Gib hier die Bezeichnung der neuen Sprache ein."), rahmen);
    m_lblWhatToDo->setObjectName(QStringLiteral("lblWhatToDo"));
    auto *lblSprache = new QLabel(QStringLiteral("Sprache:"), rahmen);
    lblSprache->setObjectName(QStringLiteral("lblSprache"));
    m_txtSprache = new QLineEdit(rahmen);
    m_txtSprache->setObjectName(QStringLiteral("txtSprache"));
    m_txtSprache->setMaxLength(hoechstlaengeSprachname);
    // The allowed length and characters of a language name are enforced while typing.
    ZeichenfilterSetzen(m_txtSprache, Zeichenfilter::sprachnameErlaubt, umgebung.dienste.meldungen);
    lblSprache->setBuddy(m_txtSprache);
    auto *raster = new QGridLayout(rahmen);
    raster->addWidget(m_lblWhatToDo, 0, 0, 1, 2);
    raster->addWidget(lblSprache, 1, 0);
    raster->addWidget(m_txtSprache, 1, 1);

    // The voice the language's side is read in; absent without a speech engine.
    m_lblAussprache = benannt(new QLabel(QStringLiteral("A&ussprache:"), rahmen), QStringLiteral("lblAussprache"));
    m_cboAussprache = benannt(new QComboBox(rahmen), QStringLiteral("cboAussprache"));
    // Up to 20 voices are visible before the list scrolls.
    m_cboAussprache->setMaxVisibleItems(20);
    m_lblAussprache->setBuddy(m_cboAussprache);
    raster->addWidget(m_lblAussprache, 2, 0);
    raster->addWidget(m_cboAussprache, 2, 1);
    // Without an engine, both widgets stay hidden and the combo box stays empty, since
    // stimmenFuellen returns at once.
    m_lblAussprache->setVisible(umgebung.vorleser.vorhanden());
    m_cboAussprache->setVisible(umgebung.vorleser.vorhanden());
    // activated fires only on the user's choice, not on setCurrentIndex, so the suggestions made
    // by the code never set the flag.
    connect(m_cboAussprache, &QComboBox::activated, this, [this] { m_stimmeGewaehlt = true; });
    // Connected before bereitstellen, so any geaendert emitted from then on refills the list.
    connect(&umgebung.vorleser, &Vorleser::geaendert, this, &frmSprache::stimmenFuellen);
    connect(m_txtSprache, &QLineEdit::textChanged, this, &frmSprache::stimmeVorschlagen);
    stimmenFuellen();
    umgebung.vorleser.bereitstellen();

    m_btnOK = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    auto *btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    abbrechenKnopfSetzen(btnAbbrechen);
    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 15);

    connect(m_txtSprache, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_btnOK->setEnabled(SprachnameBestaetigbar(text)); });
    connect(m_btnOK, &QPushButton::clicked, this, &frmSprache::bestaetigen);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(); });

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(m_btnOK);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    auto *links = new QVBoxLayout;
    links->addWidget(information);
    links->addWidget(rahmen);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(links);
    layout->addLayout(knoepfe);

    // Called last because ModusSetzen writes the OK button's text, which exists only from here.
    ModusSetzen(QString());
}

void frmSprache::ModusSetzen(const QString &modus)
{
    m_modus = modus;
    if (aendern()) {
        setWindowTitle(QStringLiteral("Sprache ändern"));
        m_lblWhatToDo->setText(QStringLiteral("Gib hier die neue Bezeichnung der Sprache ein."));
        m_btnOK->setText(QStringLiteral("Ändern"));
    } else {
        setWindowTitle(QStringLiteral("Sprache hinzufügen"));
        m_lblWhatToDo->setText(QStringLiteral("Gib hier die Bezeichnung der neuen Sprache ein."));
        m_btnOK->setText(QStringLiteral("&Hinzufügen"));
    }
}

void frmSprache::SpracheVorgeben(const QString &name)
{
    m_txtSprache->setText(name);
    // Selected, so typing replaces the preset name.
    m_txtSprache->selectAll();
}

void frmSprache::stimmenFuellen()
{
    if (!m_umgebung.vorleser.vorhanden())
        return;
    // An engine that is speaking still counts as ready.
    const bool bereit = m_umgebung.vorleser.zustand() == Sprachausgabe::Zustand::Bereit
                        || m_umgebung.vorleser.zustand() == Sprachausgabe::Zustand::Spricht;
    // Once voices are listed beyond "keine", later geaendert signals keep the list, along with the
    // user's choice.
    if (bereit && m_cboAussprache->count() > 1)
        return;
    m_cboAussprache->clear();
    // "keine" sits at index 0 and carries no data; gewaehlteStimme therefore reads it as an empty
    // voice.
    m_cboAussprache->addItem(QStringLiteral("keine"));
    if (bereit) {
        // The variants of one voice ("German+Adam") would make the list a hundred times as long.
        QList<Stimme> stimmen;
        for (const Stimme &stimme : m_umgebung.vorleser.stimmen())
            if (!stimme.name.contains(QLatin1Char('+')))
                stimmen.append(stimme);
        const std::optional<Stimme> gewaehlt = m_umgebung.vorleser.gewaehlteStimme(m_txtSprache->text());
        // The voice stored for the current name is listed even when it was filtered out or is not
        // offered, so the stored choice can be shown.
        if (gewaehlt && !gewaehlt->istLeer() && !stimmen.contains(*gewaehlt))
            stimmen.append(*gewaehlt);
        // Voices are sorted by their display text, ignoring case.
        std::sort(stimmen.begin(), stimmen.end(), [](const Stimme &a, const Stimme &b) {
            return a.anzeige().compare(b.anzeige(), Qt::CaseInsensitive) < 0;
        });
        for (const Stimme &stimme : stimmen)
            m_cboAussprache->addItem(stimme.anzeige(), QVariant::fromValue(QStringList{stimme.name, stimme.gebiet}));
    }
    m_cboAussprache->setEnabled(bereit);
    // When the engine is not ready, the tooltip shows the hint vorlesbarkeit gives for
    // deutscheSeite().
    m_cboAussprache->setToolTip(bereit ? QStringLiteral("Die Stimme, in der diese Sprache vorgelesen wird")
                                       : m_umgebung.vorleser.vorlesbarkeit(deutscheSeite()).hinweis);
    // clear reset the index, so the suggestion is made again for the current name.
    stimmeVorschlagen();
}

void frmSprache::stimmeVorschlagen()
{
    // Nothing is suggested once the user has picked a voice, or while the list is empty because
    // there is no engine.
    if (m_stimmeGewaehlt || m_cboAussprache->count() == 0)
        return;
    const QString name = m_txtSprache->text().trimmed();
    const Stimme stimme = m_umgebung.vorleser.stimme(name);
    // An empty voice gives "keine". A voice whose display text is not listed makes findText return
    // -1, and max turns that into 0, so "keine" is selected.
    const int index = stimme.istLeer() ? 0 : m_cboAussprache->findText(stimme.anzeige());
    m_cboAussprache->setCurrentIndex(std::max(0, index));
}

std::optional<Stimme> frmSprache::gewaehlteStimme() const
{
    const QStringList teile = m_cboAussprache->currentData().toStringList();
    // Always returns a value: an empty Stimme for "keine", never std::nullopt.
    if (teile.size() != 2)
        return Stimme{};
    return Stimme{teile.at(0), teile.at(1)};
}

void frmSprache::bestaetigen()
{
    // The old name and its stored voice are read before SpracheUebernehmen can change the
    // catalogue.
    const QString alt = aendern() ? m_umgebung.katalog.sprache() : QString();
    const std::optional<Stimme> vorher = aendern() ? m_umgebung.vorleser.gewaehlteStimme(alt) : std::nullopt;
    // Uebernommen closes as accepted, Abgewiesen closes, and Offen keeps the dialog open for
    // correction.
    switch (SpracheUebernehmen(m_umgebung, m_txtSprache->text(), aendern(), windowTitle())) {
    case Sprachausgang::Uebernommen: {
        // The voice belongs to the language under its new name; an untouched guess stays a guess.
        const QString neu = m_txtSprache->text();
        if (aendern() && alt != neu) {
            // The voice is cleared under the old name before it is stored under the new one; when
            // the name is unchanged, nothing moves.
            m_umgebung.vorleser.stimmeWaehlen(alt, std::nullopt);
            m_umgebung.vorleser.stimmeWaehlen(neu, vorher);
        }
        // A voice the user picked overrides the one carried over from the old name.
        if (m_stimmeGewaehlt)
            m_umgebung.vorleser.stimmeWaehlen(neu, gewaehlteStimme());
        schliessen(QDialog::Accepted);
        break;
    } break;
    case Sprachausgang::Abgewiesen:
        // Closes like Abbrechen.
        schliessen();
        break;
    case Sprachausgang::Offen:
        // The dialog stays open and the name box gets the focus back.
        m_txtSprache->setFocus();
        break;
    }
}
