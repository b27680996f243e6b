/*
 * Builds a two-page import wizard on top of Assistent. Page 0 reads a source folder into a list of
 * bundles, reads the selected bundle's index into m_index and lists that bundle's lessons. Page 1
 * lists the target languages and can add a language through the callback given to the constructor.
 * weiter runs quelleGeprueft on page 0 and requires a language on page 1 before it enables Finish.
 * fertig hands the source, the index, the marked lessons and the language to Import::Ausfuehren,
 * answers the name conflicts it raises with frmLektionExistiertBereits and a name prompt,
 * refreshes the catalogue, closes the wizard, and then shows either the report dialog or a closing
 * message.
 */
#include "exchange/ui/frmImport.h"

#include "core/Umgebung.h"
#include "exchange/Import.h"
#include "exchange/ui/frmImportbericht.h"
#include "exchange/ui/frmLektionExistiertBereits.h"
#include "exchange/ui/frmOrdnerWaehlen.h"
#include "platform/Meldungen.h"
#include "widgets/Bilder.h"
#include "widgets/frmInputBox.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates a list that carries both an object name and an accessible name, parented to eltern until
// rahmen moves it.
QListWidget *liste(const QString &name, const QString &zugriff, QWidget *eltern)
{
    auto *l = new QListWidget(eltern);
    l->setObjectName(name);
    l->setAccessibleName(zugriff);
    return l;
}

// Reparents the given widget into a new titled group box as the only item of the box's vertical
// layout, and returns the box for the caller to place.
QGroupBox *rahmen(const QString &titel, const QString &name, QWidget *inhalt, QWidget *eltern)
{
    auto *r = new QGroupBox(titel, eltern);
    r->setObjectName(name);
    inhalt->setParent(r);
    auto *layout = new QVBoxLayout(r);
    layout->addWidget(inhalt);
    return r;
}

} // namespace

frmImport::frmImport(Umgebung &umgebung, std::function<void(QWidget *eltern)> spracheHinzufuegen, QWidget *parent)
    : Assistent(umgebung, 7,
                {QStringLiteral("Klicke auf die Schaltfläche 'Fertigstellen', um die zuvor ausgewählten Lektionen in "
                                "die markierte Sprache zu importieren"),
                 QStringLiteral("Am Importieren ..."),
                 QStringLiteral("Bitte habe einen Moment Geduld, während die Lektionen importiert werden.")},
                parent)
    , m_spracheHinzufuegen(std::move(spracheHinzufuegen))
    , m_quelle(QString())
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Datei importieren"));

    // Page 0: source folder, bundle, lessons.
    auto *seite0 = new QWidget(this);
    auto *lblInfo = new QLabel(
        QStringLiteral("Wähle zunächst einen Ordner aus, in welchem sich exportierte Lektionen befinden. "
                       "Anschließend werden Dir die dort gespeicherten, importierbaren Lektionen angezeigt. Markiere "
                       "dann die Lektionen, die Du importieren möchtest."),
        seite0);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    m_lstDateien = liste(QStringLiteral("lstDateien"), QStringLiteral("importierbare Dateien"), seite0);
    // Only one bundle can be chosen at a time, and buendelLesen reads just the first selected one;
    // the lesson list allows any subset.
    m_lstDateien->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstLektionen = liste(QStringLiteral("lstLektionen"), QStringLiteral("importierbare Lektionen"), seite0);
    m_lstLektionen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *frame1 = rahmen(QStringLiteral("importierbare Dateien"), QStringLiteral("Frame1"), m_lstDateien, seite0);
    auto *frame3 = rahmen(QStringLiteral("importierbare Lektionen"), QStringLiteral("Frame3"), m_lstLektionen, seite0);
    auto *label1 = new QLabel(QStringLiteral("Pfad:"), seite0);
    label1->setObjectName(QStringLiteral("Label1"));
    m_txtQuellPfad = new QLineEdit(seite0);
    m_txtQuellPfad->setObjectName(QStringLiteral("txtQuellPfad"));
    m_txtQuellPfad->setAccessibleName(QStringLiteral("Pfad"));
    // The path changes only through the folder chooser.
    m_txtQuellPfad->setReadOnly(true);
    label1->setBuddy(m_txtQuellPfad);
    m_btnChooseDir = new QToolButton(seite0);
    m_btnChooseDir->setObjectName(QStringLiteral("btnChooseDir"));
    m_btnChooseDir->setAccessibleName(QStringLiteral("Ordner wählen"));
    m_btnChooseDir->setToolTip(QStringLiteral("Ordner wählen"));
    m_btnChooseDir->setIcon(Symbolbild(Bild::OrdnerWaehlen));
    m_btnChooseDir->setIconSize(Bildchen(Bild::OrdnerWaehlen).size());
    connect(m_btnChooseDir, &QToolButton::pressed, m_txtQuellPfad, [this] { m_txtQuellPfad->setFocus(); });
    connect(m_btnChooseDir, &QToolButton::clicked, this, &frmImport::ordnerWaehlen);
    // Every change of the bundle selection reads that bundle's index again and replaces the lesson
    // list.
    connect(m_lstDateien, &QListWidget::itemSelectionChanged, this, &frmImport::buendelLesen);
    auto *listen = new QHBoxLayout;
    listen->addWidget(frame1);
    listen->addWidget(frame3);
    auto *pfad = new QHBoxLayout;
    pfad->addWidget(label1);
    pfad->addWidget(m_txtQuellPfad, 1);
    pfad->addWidget(m_btnChooseDir);
    auto *seite0Layout = new QVBoxLayout(seite0);
    seite0Layout->addWidget(lblInfo);
    seite0Layout->addLayout(listen, 1);
    seite0Layout->addLayout(pfad);
    seiteHinzufuegen(seite0);

    // Page 1: target language.
    auto *seite1 = new QWidget(this);
    auto *label4 = new QLabel(
        QStringLiteral("Markiere nun die Sprache, in die die ausgewählten Lektionen importiert werden sollen."),
        seite1);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);
    m_lstSprachen = liste(QStringLiteral("lstSprachen"), QStringLiteral("vorhandene Sprachen"), seite1);
    m_lstSprachen->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *frame2 = rahmen(QStringLiteral("vorhandene Sprachen"), QStringLiteral("Frame2"), m_lstSprachen, seite1);
    auto *btnSpracheHinzufuegen = new QPushButton(QStringLiteral("&Sprache hinzufügen"), seite1);
    btnSpracheHinzufuegen->setObjectName(QStringLiteral("btnSpracheHinzufügen"));
    connect(btnSpracheHinzufuegen, &QPushButton::clicked, this, &frmImport::spracheHinzufuegen);
    auto *sprachKnopf = new QHBoxLayout;
    sprachKnopf->addStretch();
    sprachKnopf->addWidget(btnSpracheHinzufuegen);
    auto *seite1Layout = new QVBoxLayout(seite1);
    seite1Layout->addWidget(label4);
    seite1Layout->addWidget(frame2, 1);
    seite1Layout->addLayout(sprachKnopf);
    seiteHinzufuegen(seite1);
    seitenFertig();

    // However the wizard closes, the folder is remembered.
    connect(this, &QDialog::finished, this,
            [this] { m_umgebung.einstellungen.LastImportPath = m_txtQuellPfad->text(); });
    setMinimumWidth(560);
    m_lstDateien->setMinimumHeight(200);
    // Languages are filled before the stored folder is read. The read is silent, so a stored
    // folder that no longer exists raises no message when the wizard opens.
    sprachenFuellen();
    QuellordnerLesen(umgebung.einstellungen.LastImportPath, false);
}

// Rebuilds the language list from the catalogue and skips its placeholder; clear drops any
// previous selection.
void frmImport::sprachenFuellen()
{
    m_lstSprachen->clear();
    for (const QString &sprache : m_umgebung.katalog.sprachen().eintraege()) {
        if (sprache != Katalog::sprachenPlatzhalter())
            m_lstSprachen->addItem(sprache);
    }
}

void frmImport::QuellordnerLesen(const QString &ordner, bool meldungen)
{
    // An empty folder name leaves the path, the source and the lists as they are.
    if (!ordner.isEmpty()) {
        m_txtQuellPfad->setText(ordner);
        m_quelle = Buendel::Quellordner(ordner);
        // Only an existing folder clears both lists and the index before the bundles are listed
        // again.
        if (m_quelle.existiert()) {
            m_lstDateien->clear();
            m_lstLektionen->clear();
            m_index.reset();
            const auto buendel = m_quelle.buendel();
            // When the bundle list cannot be read, both lists stay empty, and the message appears
            // only if meldungen is true.
            if (buendel)
                m_lstDateien->addItems(*buendel);
            else if (meldungen)
                m_umgebung.dienste.meldungen.zeigen(
                    QStringLiteral("Auf das Laufwerk angegebene Laufwerk kann nicht zugegriffen werden."),
                    windowTitle(), Symbol::Ausrufezeichen);
        } else if (meldungen) {
            m_umgebung.dienste.meldungen.zeigen(
                Zeilen({QStringLiteral("Der angegebene Pfad '") + ordner + QStringLiteral("' existiert nicht."),
                        QStringLiteral("Bitte wähle ein anderes Verzeichnis.")}),
                windowTitle(), Symbol::Information);
        }
    }
    // This step runs whether or not a folder was read, so an empty folder name still reads the
    // first of the bundles already shown.
    if (m_lstDateien->count() > 0) {
        // Selecting the first bundle reads it, even when it was selected already.
        m_lstDateien->setCurrentRow(0);
        buendelLesen();
    }
}

void frmImport::buendelLesen()
{
    // Lessons and index are cleared first, so a missing selection or an unreadable bundle leaves
    // an empty list instead of the previous bundle's lessons.
    m_lstLektionen->clear();
    m_index.reset();
    const QList<QListWidgetItem *> gewaehlt = m_lstDateien->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // A bundle that cannot be read any more offers no lessons.
    m_index = m_quelle.indexLesen(gewaehlt.first()->text());
    if (!m_index)
        return;
    m_lstLektionen->addItems(m_index->lektionen);
    // All lessons of a newly read bundle start marked.
    m_lstLektionen->selectAll();
}

void frmImport::ordnerWaehlen()
{
    const QString text = m_txtQuellPfad->text();
    // The chooser starts at the shown path when that path is a directory, and otherwise at the
    // stored last import path. Its result goes through QuellordnerLesen with messages turned on.
    const QString start = QFileInfo(text).isDir() ? text : Einstellungen().LastImportPath;
    QuellordnerLesen(OrdnerAuswaehlen(m_umgebung, start, this), true);
}

void frmImport::spracheHinzufuegen()
{
    // The callback may be empty; either way the list is filled again, and the catalogue's current
    // language is selected if the list holds it.
    if (m_spracheHinzufuegen)
        m_spracheHinzufuegen(this);
    sprachenFuellen();
    const auto treffer = m_lstSprachen->findItems(m_umgebung.katalog.sprache(), Qt::MatchExactly);
    if (!treffer.isEmpty())
        m_lstSprachen->setCurrentItem(treffer.first());
}

bool frmImport::quelleGeprueft()
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    const QString pfad = m_txtQuellPfad->text();
    // The name of the selected bundle, or an empty string when none is selected, feeds both the
    // messages and the choice of a starting language.
    const QString buendel =
        m_lstDateien->selectedItems().isEmpty() ? QString() : m_lstDateien->selectedItems().first()->text();
    const auto melden = [&](Import::Quellpruefung pruefung) {
        meldungen.zeigen(Import::QuellpruefungsMeldung(pruefung, pfad, buendel), windowTitle(), Symbol::Information);
    };
    // The checks run from the folder down to the lessons, stop at the first failure and focus the
    // control where it can be fixed. An empty path gives PfadLeer, and a folder without bundles
    // gives KeineBuendel; both open the folder chooser at once.
    if (IstLeer(pfad) || m_lstDateien->count() == 0) {
        melden(IstLeer(pfad) ? Import::Quellpruefung::PfadLeer : Import::Quellpruefung::KeineBuendel);
        ordnerWaehlen();
        return false;
    }
    // A folder with bundles but none selected gives KeinBuendelGewaehlt; a selected bundle whose
    // index lists nothing gives KeineLektionen.
    if (buendel.isEmpty() || m_lstLektionen->count() == 0) {
        melden(buendel.isEmpty() ? Import::Quellpruefung::KeinBuendelGewaehlt : Import::Quellpruefung::KeineLektionen);
        m_lstDateien->setFocus();
        return false;
    }
    if (m_lstLektionen->selectedItems().isEmpty()) {
        melden(Import::Quellpruefung::KeineLektionGewaehlt);
        m_lstLektionen->setFocus();
        return false;
    }
    // A bundle of the old export kind needs an explicit Ja. Any other answer keeps page 0 open
    // without a further message.
    if (m_index && m_index->art == Buendel::Exportart::Alt
        && meldungen.fragen(Import::AltFrage(buendel), windowTitle(), Knoepfe::JaNein, Symbol::Frage) != Antwort::Ja)
        return false;
    // A source that Import::QuelleImSpeicher finds in the storage is refused, and this check comes
    // only after the question about an old bundle.
    if (Import::QuelleImSpeicher(m_umgebung.speicher, pfad)) {
        melden(Import::Quellpruefung::QuelleImSpeicher);
        return false;
    }
    // The target language is chosen by the bundle name, ignoring case as Qt::MatchFixedString
    // does: for example, the bundle 'englisch' selects the language 'Englisch'. Without a match,
    // the first language is taken.
    const auto gleich = m_lstSprachen->findItems(buendel, Qt::MatchFixedString);
    if (!gleich.isEmpty())
        m_lstSprachen->setCurrentItem(gleich.first());
    else if (m_lstSprachen->count() > 0)
        m_lstSprachen->setCurrentRow(0);
    return true;
}

void frmImport::weiter()
{
    if (AktuelleSeite() == 0 && !quelleGeprueft())
        return;
    if (AktuelleSeite() == 1) {
        // At least one language must exist before page 1 can be left, and the message points to
        // the add button on that page.
        if (m_lstSprachen->count() == 0) {
            m_umgebung.dienste.meldungen.zeigen(
                QStringLiteral("Bitte erstelle nach dem Klick auf die Schaltfläche 'Sprache hinzufügen' eine Sprache, "
                               "in welche die Lektionen später importiert werden."),
                windowTitle(), Symbol::Information);
            return;
        }
        fertigFreigeben();
    }
    naechsteSeite();
}

void frmImport::fertig()
{
    // Without a read index or a current language, nothing is imported and the wizard stays open.
    if (!m_index || !m_lstSprachen->currentItem())
        return;
    const QString sprache = m_lstSprachen->currentItem()->text();
    QStringList lektionen;
    for (int i = 0; i < m_lstLektionen->count(); ++i) {
        if (m_lstLektionen->item(i)->isSelected())
            lektionen.append(m_lstLektionen->item(i)->text());
    }
    // Only Back, Finish and Cancel are disabled for the run, and they are not enabled again
    // because the wizard closes afterwards. The progress range is the number of marked lessons.
    for (QPushButton *knopf : {m_btnZurueck, m_btnFertig, m_btnAbbrechen})
        knopf->setEnabled(false);
    laufBeginnen(static_cast<int>(lektionen.size()));

    Import::Rueckrufe rueckrufe;
    rueckrufe.fortschritt = [this](const QString &name, int erledigt) { fortschritt(name, erledigt); };
    // This is called once for each name clash. The dialog's answer maps directly onto
    // Import::Konfliktantwort: only Umbenennen asks for a new name, which is returned as the
    // second field, while the other two answers return an empty name.
    rueckrufe.konflikt = [this](const QString &name) {
        frmLektionExistiertBereits frage(m_umgebung, Import::KonfliktText(name), this);
        frage.exec();
        switch (frage.antwort()) {
        case frmLektionExistiertBereits::Beibehalten:
            return Import::Konfliktantwort{Import::Konfliktantwort::Beibehalten, {}};
        case frmLektionExistiertBereits::Ueberschreiben:
            return Import::Konfliktantwort{Import::Konfliktantwort::Ueberschreiben, {}};
        case frmLektionExistiertBereits::Umbenennen:
            break;
        }
        return Import::Konfliktantwort{
            Import::Konfliktantwort::Umbenennen,
            EingabeAnfordern(m_umgebung, QStringLiteral("Lektionsnamen ändern"),
                             QStringLiteral("Gib den neuen Namen für die zu importierende Lektion ein."),
                             QStringLiteral("Neue Bezeichnung:"), QString(), this)};
    };
    const Import::Ergebnis ergebnis =
        Import::Ausfuehren(m_umgebung.speicher, {m_quelle, *m_index, lektionen, sprache}, rueckrufe);

    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    // The message about a full storage comes before the catalogue is refreshed and before the
    // final report.
    if (ergebnis.voll)
        meldungen.zeigen(Import::VollMeldung(), windowTitle(), Symbol::Information);

    // The main window shows the target language with its lessons read anew.
    Katalog &katalog = m_umgebung.katalog;
    // If the target language is already the selected one, its lessons are read again directly;
    // otherwise it is selected. A name that is not in the list, index -1, changes neither.
    const int index = katalog.sprachen().ListenIndex(sprache);
    if (index >= 0 && index == katalog.sprachen().ausgewaehlt())
        katalog.LektionenEinlesen();
    else if (index >= 0)
        katalog.sprachen().auswaehlen(index);
    katalog.AuswahlSicherstellen();

    // The wizard closes before the outcome is shown, so the report takes parentWidget as its
    // parent instead of this closing dialog.
    schliessen(QDialog::Accepted);
    // Every lesson that did not come in whole is named, with its reason.
    if (!ergebnis.bericht.isEmpty()) {
        frmImportbericht bericht(ergebnis, parentWidget());
        bericht.exec();
        return;
    }
    // Without report entries, only the closing message is shown, with a warning icon when
    // ergebnis.fehler is set.
    meldungen.zeigen(Import::SchlussMeldung(ergebnis), QStringLiteral("Datei importieren"),
                     ergebnis.fehler ? Symbol::Ausrufezeichen : Symbol::Information);
}
