/*
 * Builds a two-page export wizard on top of Assistent and drives it through the overridden weiter
 * and fertig. Page 0 lists the current language's lessons, all of them marked at the start. Page 1
 * takes a bundle name, which defaults to the language name, and a target folder, which defaults to
 * the last export path. weiter will not leave page 0 while no lesson is marked, and it will not
 * leave page 1 until Export::ZielPruefen accepts both name and folder; only then does it enable
 * Finish. fertig checks again for an existing bundle, collects the marked lessons and hands them
 * to Export::Ausfuehren with callbacks for progress and errors, then reports the outcome and
 * closes.
 */
#include "exchange/ui/frmExport.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "exchange/Export.h"
#include "platform/Meldungen.h"
#include "platform/Ordnerwahl.h"
#include "widgets/Bilder.h"
#include "widgets/Zeichenpruefer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

frmExport::frmExport(Umgebung &umgebung, QWidget *parent)
    : Assistent(umgebung, 6,
                {QStringLiteral("Klicke auf die Schaltfläche 'Fertigstellen', um die zuvor ausgewählten Lektionen in "
                                "das angegebene Verzeichnis zu exportieren."),
                 QStringLiteral("Am Exportieren ..."),
                 QStringLiteral("Bitte habe einen Moment Geduld, während die Lektionen in den ausgewählten Ordner "
                                "kopiert werden.")},
                parent)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Datei exportieren"));

    // Page 0: the lessons.
    auto *seite0 = new QWidget(this);
    auto *lblInfo = new QLabel(QStringLiteral("Die unten aufgeführten Lektionen können exportiert werden. Wähle die "
                                              "betreffenden Einträge durch Markieren aus und klicke anschließend auf "
                                              "die Schaltfläche 'Weiter >'."),
                               seite0);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    auto *frame1 = new QGroupBox(QStringLiteral("verfügbare Lektionen"), seite0);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_lstLektionen = new QListWidget(frame1);
    m_lstLektionen->setObjectName(QStringLiteral("lstLektionen"));
    m_lstLektionen->setAccessibleName(QStringLiteral("verfügbare Lektionen"));
    // ExtendedSelection lets the user mark any subset with Shift and Ctrl, and fertig exports
    // exactly the rows marked here.
    m_lstLektionen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *label1 = new QLabel(QStringLiteral("Sprache:"), frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    m_lblSprache = new QLabel(frame1);
    m_lblSprache->setObjectName(QStringLiteral("lblSprache"));
    auto *frame1Layout = new QGridLayout(frame1);
    frame1Layout->addWidget(m_lstLektionen, 0, 0, 1, 2);
    frame1Layout->addWidget(label1, 1, 0);
    frame1Layout->addWidget(m_lblSprache, 1, 1);
    // Column 1 takes all spare width, so the language name grows with the dialog while its caption
    // keeps its size.
    frame1Layout->setColumnStretch(1, 1);
    auto *seite0Layout = new QVBoxLayout(seite0);
    seite0Layout->addWidget(lblInfo);
    seite0Layout->addWidget(frame1, 1);
    seiteHinzufuegen(seite0);

    // Page 1: name and target.
    auto *seite1 = new QWidget(this);
    auto *label4 = new QLabel(
        QStringLiteral("Gib nun eine Bezeichnung für die Lektionen, die exportiert werden sollen, ein (z.B. "
                       "'Englisch'). Wähle anschließend das Exportziel, also den Ordner, in den die Lektionsdateien "
                       "exportiert werden sollen (Wenn Du z.B. einem Freund Lektionen geben möchtest, so gib als "
                       "Exportziel z.B. 'A:\\' ein, so dass die Dateien auf eine Diskette gespeichert werden.)"),
        seite1);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);
    auto *frame2 = new QGroupBox(QStringLiteral("Exportziel"), seite1);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *label5 = new QLabel(QStringLiteral("exportieren als:"), frame2);
    label5->setObjectName(QStringLiteral("Label5"));
    m_txtExportierenAls = new QLineEdit(frame2);
    m_txtExportierenAls->setObjectName(QStringLiteral("txtExportierenAls"));
    m_txtExportierenAls->setAccessibleName(QStringLiteral("exportieren als"));
    // The name is capped at hoechstlaengeBezeichnung characters and filtered while it is typed by
    // Export::BezeichnungszeichenErlaubt, and the messages service is handed to the filter as
    // well.
    m_txtExportierenAls->setMaxLength(hoechstlaengeBezeichnung);
    ZeichenfilterSetzen(m_txtExportierenAls, Export::BezeichnungszeichenErlaubt, umgebung.dienste.meldungen);
    label5->setBuddy(m_txtExportierenAls);
    auto *label6 = new QLabel(QStringLiteral("exportieren nach:"), frame2);
    label6->setObjectName(QStringLiteral("Label6"));
    m_txtZielPfad = new QLineEdit(frame2);
    m_txtZielPfad->setObjectName(QStringLiteral("txtZielPfad"));
    m_txtZielPfad->setAccessibleName(QStringLiteral("exportieren nach"));
    label6->setBuddy(m_txtZielPfad);
    m_btnChooseDir = new QToolButton(frame2);
    m_btnChooseDir->setObjectName(QStringLiteral("btnChooseDir"));
    m_btnChooseDir->setAccessibleName(QStringLiteral("Ordner wählen"));
    m_btnChooseDir->setToolTip(QStringLiteral("Ordner wählen"));
    m_btnChooseDir->setIcon(Symbolbild(Bild::OrdnerWaehlen));
    m_btnChooseDir->setIconSize(Bildchen(Bild::OrdnerWaehlen).size());
    // Pressing the button first moves the focus to the path, as the text gets selected afterwards.
    connect(m_btnChooseDir, &QToolButton::pressed, m_txtZielPfad, [this] { m_txtZielPfad->setFocus(); });
    connect(m_btnChooseDir, &QToolButton::clicked, this, &frmExport::ordnerWaehlen);
    auto *frame2Layout = new QGridLayout(frame2);
    frame2Layout->addWidget(label5, 0, 0);
    frame2Layout->addWidget(m_txtExportierenAls, 0, 1);
    frame2Layout->addWidget(label6, 1, 0);
    frame2Layout->addWidget(m_txtZielPfad, 1, 1);
    frame2Layout->addWidget(m_btnChooseDir, 1, 2);
    auto *seite1Layout = new QVBoxLayout(seite1);
    seite1Layout->addWidget(label4);
    seite1Layout->addWidget(frame2);
    seite1Layout->addStretch();
    seiteHinzufuegen(seite1);
    seitenFertig();

    const Katalog &katalog = umgebung.katalog;
    for (const QString &lektion : katalog.lektionen().eintraege()) {
        // The catalogue's placeholder entry is not a lesson, so it is never offered for export.
        if (lektion != Katalog::lektionenPlatzhalter())
            m_lstLektionen->addItem(lektion);
    }
    // Every lesson starts marked, so exporting a whole language takes no marking at all.
    m_lstLektionen->selectAll();
    m_lblSprache->setText(katalog.sprache());
    // The bundle name defaults to the language name: for example, the language 'Englisch' gives
    // the bundle 'Englisch'.
    m_txtExportierenAls->setText(katalog.sprache());
    m_txtZielPfad->setText(umgebung.einstellungen.LastExportPath);

    // However the wizard closes, the folder is remembered.
    connect(this, &QDialog::finished, this,
            [this] { m_umgebung.einstellungen.LastExportPath = m_txtZielPfad->text(); });
    setMinimumWidth(520);
    m_lstLektionen->setMinimumHeight(200);
}

void frmExport::ordnerWaehlen()
{
    const QString ordner = m_umgebung.dienste.ordnerwahl.waehlen(
        QStringLiteral("Bitte wähle den Ordner, in den die Lektionen exportiert werden sollen."),
        m_txtZielPfad->text());
    // An empty answer from the chooser keeps the path that is already in the field.
    if (!ordner.isEmpty())
        m_txtZielPfad->setText(ordner);
    // Focus and selection go to the path in either case, so typing replaces the whole path at
    // once.
    m_txtZielPfad->setFocus();
    m_txtZielPfad->selectAll();
}

void frmExport::weiter()
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    // Page 0 can only be left with at least one lesson marked.
    if (AktuelleSeite() == 0 && m_lstLektionen->selectedItems().isEmpty()) {
        meldungen.zeigen(QStringLiteral("Bitte markiere die Lektionen, die exportiert werden sollen."), windowTitle(),
                         Symbol::Information);
        return;
    }
    if (AktuelleSeite() == 1) {
        const QString bezeichnung = m_txtExportierenAls->text();
        const QString ziel = m_txtZielPfad->text();
        const Export::Zielpruefung pruefung = Export::ZielPruefen(m_umgebung.speicher, bezeichnung, ziel);
        if (pruefung != Export::Zielpruefung::InOrdnung) {
            meldungen.zeigen(Export::ZielpruefungsMeldung(pruefung, bezeichnung, ziel), windowTitle(),
                             Symbol::Information);
            // An empty or invalid name sends the focus to the name field; every other failed
            // result concerns the folder, so the path field gets the focus.
            const bool name = pruefung == Export::Zielpruefung::BezeichnungLeer
                              || pruefung == Export::Zielpruefung::BezeichnungUngueltig;
            QLineEdit *feld = name ? m_txtExportierenAls : m_txtZielPfad;
            feld->setFocus();
            return;
        }
        // Finish is offered only after page 1 has passed the target check.
        fertigFreigeben();
    }
    naechsteSeite();
}

void frmExport::fertig()
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    const QString bezeichnung = m_txtExportierenAls->text();
    const QString ziel = m_txtZielPfad->text();
    // The check is repeated at finish time against the target folder. If a bundle of that name
    // already exists, the wizard goes back one page before the message appears, so the user lands
    // where the name can be changed.
    if (Export::IndexVorhanden(Export::Zielordner(ziel), bezeichnung)) {
        zurueck();
        meldungen.zeigen(Export::BereitsExportiertMeldung(bezeichnung), windowTitle(), Symbol::Information);
        return;
    }

    QStringList lektionen;
    // Lessons are collected in list order, not in the order the user marked them.
    for (int i = 0; i < m_lstLektionen->count(); ++i) {
        if (m_lstLektionen->item(i)->isSelected())
            lektionen.append(m_lstLektionen->item(i)->text());
    }
    // The whole dialog is disabled while Export::Ausfuehren runs, and the progress range is the
    // lesson count: for example, 3 marked lessons give 3 steps, which are reported through
    // fortschritt.
    setEnabled(false);
    laufBeginnen(static_cast<int>(lektionen.size()));

    Export::Rueckrufe rueckrufe;
    rueckrufe.fortschritt = [this](const QString &lektion, int erledigt) { fortschritt(lektion, erledigt); };
    // This returns true, and so lets the export go on after a serious error, only when the answer
    // is Ja; Nein yields false.
    rueckrufe.fehlerFortsetzen = [&meldungen] {
        return meldungen.fragen(
                   Zeilen({QStringLiteral("Ein schwerer Ausnahmefehler ist während dem Export aufgetreten."),
                           QStringLiteral("Soll der Export dennoch fortgesetzt werden (nicht empfohlen) ?")}),
                   QStringLiteral("Fehler während dem Export"), Knoepfe::JaNein, Symbol::Frage)
               == Antwort::Ja;
    };
    rueckrufe.ordnerFehler = [&meldungen] {
        meldungen.zeigen(QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff."), QStringLiteral("I/O-Fehler 7"),
                         Symbol::Fehler);
    };
    const Export::Ergebnis ergebnis =
        Export::Ausfuehren(m_umgebung.speicher, m_umgebung.katalog.sprache(), lektionen, bezeichnung, ziel, rueckrufe);
    // The dialog is enabled again before either outcome is handled, so the reset page and the
    // closing message both find a usable dialog.
    setEnabled(true);
    if (ergebnis.abgebrochen) {
        // Stopped after "Nein": the wizard stays usable on its last page.
        laufZuruecksetzen();
        return;
    }
    const QString titel = QStringLiteral("Datei exportieren");
    // Errors only change the closing message and its icon; with or without them the wizard closes
    // as accepted.
    if (ergebnis.fehler)
        meldungen.zeigen(
            QStringLiteral("Während dem Export der markierten Lektionen ist mindestens ein Fehler aufgetreten."), titel,
            Symbol::Ausrufezeichen);
    else
        meldungen.zeigen(QStringLiteral("Die markierten Lektionen wurden erfolgreich exportiert."), titel,
                         Symbol::Information);
    schliessen(QDialog::Accepted);
}
