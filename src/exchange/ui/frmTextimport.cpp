/*
 * Previews a vocabulary text file, whose bytes have already been read, and imports its rows into a
 * lesson. lesen parses the bytes into m_gelesen, once on opening and again for each separator the
 * user chooses. spaltenFuellen fills the German and foreign column boxes from that parse.
 * aktualisieren rebuilds the preview model and the check result m_pruefung from the current
 * header, column and HTML settings, so the summary and the list of rejected rows always match
 * them. importieren checks against m_pruefung, derives the vocabulary again from m_gelesen with
 * the same settings and hands it to Vokabelimport::ausfuehren. The constructor must parse before
 * it fills the target boxes, since the suggested language and lesson come from the parsed file.
 */
#include "exchange/ui/frmTextimport.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "exchange/ui/Vorschaumodell.h"
#include "platform/Meldungen.h"
#include "widgets/Benannt.h"
#include "widgets/Zeichenpruefer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The help topic of the text import and export.
constexpr int hilfethema = 28;

// How many rejected rows the closing message names; the dialog lists them all before.
constexpr int gemeldeteAbweisungen = 10;

// Builds a named combo box that sizes itself to its entries.
QComboBox *auswahl(const QString &name, const QString &zugang, QWidget *eltern)
{
    auto *box = benannt(new QComboBox(eltern), name, zugang);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// The lesson a file proposes: the last part of its deck ("Sprachen::Französisch::Lektion 1"),
// else the file's name, when that is a name a new lesson may have.
QString lektionsvorschlag(const QString &stapel, const QString &pfad)
{
    // Takes the part after the last "::": "Sprachen::Französisch::Lektion 1" gives "Lektion 1"; a
    // deck without "::" is taken whole.
    const QString teil = stapel.section(QStringLiteral("::"), -1).trimmed();
    if (IstNeuerLektionsname(teil))
        return teil;
    // Falls back to the file name without its last suffix: "Vokabeln.neu.txt" gives
    // "Vokabeln.neu".
    const QString name = QFileInfo(pfad).completeBaseName();
    // When neither is accepted as a new lesson name, the result is empty and the lesson box starts
    // empty.
    return IstNeuerLektionsname(name) ? name : QString();
}

} // namespace

frmTextimport::frmTextimport(Umgebung &umgebung, const QString &pfad, const QByteArray &bytes, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_bytes(bytes)
    , m_modell(new Vorschaumodell(this))
    , m_abgewiesenModell(new QStringListModel(this))
{
    setObjectName(QStringLiteral("frmTextimport"));
    setWindowTitle(titel());

    auto *lblDatei = benannt(new QLabel(QStringLiteral("Datei: ") + QDir::toNativeSeparators(pfad), this),
                             QStringLiteral("lblDatei"));
    lblDatei->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblKodierung = benannt(new QLabel(this), QStringLiteral("lblKodierung"));

    // How the file is read.
    auto *aufbau = benannt(new QGroupBox(QStringLiteral("Aufbau der Datei"), this), QStringLiteral("fraAufbau"));
    m_cboTrenner = auswahl(QStringLiteral("cboTrenner"), QStringLiteral("Trennzeichen"), aufbau);
    // lesen turns the combo index into a Textformat::Trenner and back, so this order must match
    // the separator enumeration.
    for (const Textformat::Trennerzeile &zeile : Textformat::trennerTabelle())
        m_cboTrenner->addItem(QString::fromUtf16(zeile.name));
    m_chkNamenszeile = benannt(new QCheckBox(QStringLiteral("&Erste Zeile enthält Spaltennamen"), aufbau),
                               QStringLiteral("chkNamenszeile"));
    m_chkHtml = benannt(new QCheckBox(QStringLiteral("HT&ML entfernen"), aufbau), QStringLiteral("chkHtml"));
    m_chkHtml->setToolTip(QStringLiteral("Entfernt Formatierungen und wandelt Zeichen wie &amp;amp; um"));
    m_cboDeutsch = auswahl(QStringLiteral("cboDeutsch"), QStringLiteral("Spalte Deutsch"), aufbau);
    m_cboFremd = auswahl(QStringLiteral("cboFremd"), QStringLiteral("Spalte Fremdsprache"), aufbau);
    auto *aufbauLayout = new QGridLayout(aufbau);
    const auto beschriftet = [&](const QString &text, QWidget *feld, int zeile, int spalte) {
        // The label's name is "lbl" plus the field's name without its three-letter prefix:
        // cboTrenner gives lblTrenner.
        auto *label = benannt(new QLabel(text, aufbau), QStringLiteral("lbl") + feld->objectName().mid(3));
        label->setBuddy(feld);
        aufbauLayout->addWidget(label, zeile, spalte);
        aufbauLayout->addWidget(feld, zeile, spalte + 1);
    };
    beschriftet(QStringLiteral("&Trennzeichen:"), m_cboTrenner, 0, 0);
    beschriftet(QStringLiteral("&Deutsch:"), m_cboDeutsch, 0, 2);
    beschriftet(QStringLiteral("&Fremdsprache:"), m_cboFremd, 1, 2);
    aufbauLayout->addWidget(m_chkNamenszeile, 1, 0, 1, 2);
    aufbauLayout->addWidget(m_chkHtml, 2, 0, 1, 2);
    aufbauLayout->setColumnStretch(4, 1);

    m_tblVorschau = benannt(new QTableView(this), QStringLiteral("tblVorschau"), QStringLiteral("Vorschau"));
    m_tblVorschau->setAccessibleDescription(
        QStringLiteral("Die ersten %1 Zeilen der Datei, wie sie gelesen werden").arg(Vorschaumodell::zeilenzahl));
    m_tblVorschau->setModel(m_modell);
    m_tblVorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblVorschau->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblVorschau->setWordWrap(false);
    m_tblVorschau->horizontalHeader()->setStretchLastSection(true);
    m_tblVorschau->verticalHeader()->setDefaultSectionSize(m_tblVorschau->fontMetrics().height() + 6);
    m_tblVorschau->setMinimumSize(640, 200);
    auto *lblVorschau = benannt(new QLabel(QStringLiteral("&Vorschau:"), this), QStringLiteral("lblVorschau"));
    lblVorschau->setBuddy(m_tblVorschau);

    // Where the entries go.
    auto *ziel = benannt(new QGroupBox(QStringLiteral("Ziel"), this), QStringLiteral("fraZiel"));
    m_cboSprache = auswahl(QStringLiteral("cboSprache"), QStringLiteral("Sprache"), ziel);
    // Editable with NoInsert: a typed name is not added as an entry, and importieren reads it from
    // currentText.
    m_cboSprache->setEditable(true);
    m_cboSprache->setInsertPolicy(QComboBox::NoInsert);
    // Length limit and character filter keep typed names to what a language name may hold; the
    // lesson box below gets the same for lesson names.
    m_cboSprache->lineEdit()->setMaxLength(hoechstlaengeSprachname);
    ZeichenfilterSetzen(m_cboSprache->lineEdit(), Zeichenfilter::sprachnameErlaubt, umgebung.dienste.meldungen);
    m_cboLektion = auswahl(QStringLiteral("cboLektion"), QStringLiteral("Lektion"), ziel);
    m_cboLektion->setEditable(true);
    m_cboLektion->setInsertPolicy(QComboBox::NoInsert);
    m_cboLektion->lineEdit()->setMaxLength(hoechstlaengeLektionsname);
    ZeichenfilterSetzen(m_cboLektion->lineEdit(), Zeichenfilter::lektionsnameErlaubt, umgebung.dienste.meldungen);
    for (QComboBox *box : {m_cboSprache, m_cboLektion})
        box->setMinimumWidth(220);
    auto *zielLayout = new QFormLayout(ziel);
    auto *lblSprache = benannt(new QLabel(QStringLiteral("&Sprache:"), ziel), QStringLiteral("lblSprache"));
    auto *lblLektion = benannt(new QLabel(QStringLiteral("&Lektion:"), ziel), QStringLiteral("lblLektion"));
    lblSprache->setBuddy(m_cboSprache);
    lblLektion->setBuddy(m_cboLektion);
    zielLayout->addRow(lblSprache, m_cboSprache);
    zielLayout->addRow(lblLektion, m_cboLektion);
    auto *zielHinweis = benannt(
        new QLabel(QStringLiteral("Eine neue Sprache oder Lektion wird angelegt; an eine vorhandene Lektion werden die "
                                  "Vokabeln angehängt."),
                   ziel),
        QStringLiteral("lblZielHinweis"));
    zielHinweis->setWordWrap(true);
    ziel->setMaximumWidth(360);
    zielLayout->addRow(zielHinweis);

    // What cannot be imported.
    auto *pruefung = benannt(new QGroupBox(QStringLiteral("Prüfung"), this), QStringLiteral("fraPruefung"));
    m_lblZusammenfassung = benannt(new QLabel(pruefung), QStringLiteral("lblZusammenfassung"));
    m_lblZusammenfassung->setWordWrap(true);
    m_lstAbgewiesen = benannt(new QListView(pruefung), QStringLiteral("lstAbgewiesen"),
                              QStringLiteral("Zeilen, die nicht übernommen werden"));
    m_lstAbgewiesen->setModel(m_abgewiesenModell);
    m_lstAbgewiesen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long reasons wrap; the rows are laid out in batches, so thousands of them stay quick.
    m_lstAbgewiesen->setWordWrap(true);
    m_lstAbgewiesen->setLayoutMode(QListView::Batched);
    m_lstAbgewiesen->setMinimumHeight(80);
    auto *pruefungLayout = new QVBoxLayout(pruefung);
    pruefungLayout->addWidget(m_lblZusammenfassung);
    pruefungLayout->addWidget(m_lstAbgewiesen);

    m_btnImportieren = benannt(new QPushButton(QStringLiteral("&Importieren"), this), QStringLiteral("btnImportieren"));
    m_btnImportieren->setDefault(true);
    connect(m_btnImportieren, &QPushButton::clicked, this, &frmTextimport::importieren);
    auto *btnAbbrechen = benannt(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAutoDefault(false);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(QDialog::Rejected); });
    abbrechenKnopfSetzen(btnAbbrechen);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_btnImportieren);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, hilfethema));

    auto *unten = new QHBoxLayout;
    unten->addWidget(ziel);
    unten->addWidget(pruefung, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDatei);
    layout->addWidget(m_lblKodierung);
    layout->addWidget(aufbau);
    layout->addWidget(lblVorschau);
    layout->addWidget(m_tblVorschau, 1);
    layout->addLayout(unten);
    layout->addLayout(knoepfe);

    // Guesses the separator, the header row and the HTML setting from the file; this must come
    // before the target block, which reads m_gelesen and the guessed columns.
    lesen(true);

    // The target: the language the foreign column names when the store has it, else the
    // selected one; the lesson the file proposes.
    const Katalog &katalog = umgebung.katalog;
    for (const QString &sprache : katalog.sprachen().eintraege()) {
        if (sprache != Katalog::sprachenPlatzhalter())
            m_cboSprache->addItem(sprache);
    }
    // The header name of the guessed foreign column: with "Deutsch;Französisch" as the header row
    // and column 1, this gives "Französisch"; without a header row, or when the index is out of
    // range, it is empty.
    const QString fremdName =
        Textformat::spaltennamen(m_gelesen, m_chkNamenszeile->isChecked()).value(spalten().fremd).trimmed();
    const int genannt = katalog.sprachen().ListenIndex(fremdName);
    // The named language is chosen only when the catalogue lists it and the name is not empty;
    // otherwise the catalogue's current language is chosen.
    m_cboSprache->setCurrentText(genannt >= 0 && !fremdName.isEmpty() ? katalog.sprachen().text(genannt)
                                                                      : katalog.sprache());
    // Called by hand because the currentTextChanged connection is made only further down.
    lektionenFuellen();
    m_cboLektion->setCurrentText(lektionsvorschlag(m_gelesen.stapel, pfad));

    // A new separator parses again without guessing, so the header and HTML boxes keep the user's
    // values.
    connect(m_cboTrenner, &QComboBox::activated, this, [this] { lesen(false); });
    connect(m_chkNamenszeile, &QCheckBox::toggled, this, [this] {
        // spalten() is read before spaltenFuellen clears the boxes, so the chosen columns survive
        // the refill where they still exist.
        spaltenFuellen(spalten());
        aktualisieren();
    });
    for (QComboBox *box : {m_cboDeutsch, m_cboFremd})
        connect(box, &QComboBox::activated, this, &frmTextimport::aktualisieren);
    connect(m_chkHtml, &QCheckBox::toggled, this, &frmTextimport::aktualisieren);
    // Every change of the language text, typed or chosen, reloads that language's lessons.
    connect(m_cboSprache, &QComboBox::currentTextChanged, this, &frmTextimport::lektionenFuellen);

    groesseVeraenderbar(umgebung.dienste.einstellungsspeicher);
}

void frmTextimport::lesen(bool raten)
{
    const auto trenner =
        raten ? std::nullopt : std::optional<Textformat::Trenner>(Textformat::Trenner(m_cboTrenner->currentIndex()));
    m_gelesen = Textformat::lesen(m_bytes, trenner);
    // Shows the separator actually used, so a guess becomes visible.
    m_cboTrenner->setCurrentIndex(int(m_gelesen.trenner));
    m_lblKodierung->setText(
        QStringLiteral("Kodierung: ") + Textformat::kodierungsname(m_gelesen.kodierung)
        + (m_gelesen.trennerAusKopf ? QStringLiteral(", Trennzeichen aus der Kopfzeile der Datei") : QString()));
    {
        // Guesses that follow the file, set without running the handlers twice.
        const QSignalBlocker namen(m_chkNamenszeile);
        const QSignalBlocker html(m_chkHtml);
        // Only the first parse overwrites the boxes; the blockers keep their toggled handlers from
        // refilling and updating a second time.
        if (raten) {
            m_chkNamenszeile->setChecked(m_gelesen.namenszeile);
            m_chkHtml->setChecked(m_gelesen.html);
        }
    }
    const bool namenszeile = m_chkNamenszeile->isChecked();
    const QList<Textformat::Zeile> daten = Textformat::datenzeilen(m_gelesen, namenszeile);
    // At least two columns, so both boxes have two entries even for a one-column file; rows with
    // 1, 3 and 2 fields give 3.
    int spaltenzahl = 2;
    for (const Textformat::Zeile &zeile : daten)
        spaltenzahl = std::max(spaltenzahl, int(zeile.felder.size()));
    // Column guessing uses the header names, the secondary columns found in the file and the
    // column count.
    spaltenFuellen(Textformat::spaltenRaten(Textformat::spaltennamen(m_gelesen, namenszeile), m_gelesen.nebenspalten,
                                            spaltenzahl));
    aktualisieren();
}

void frmTextimport::spaltenFuellen(Textformat::Spalten spalten)
{
    const bool namenszeile = m_chkNamenszeile->isChecked();
    const QStringList namen = Textformat::spaltennamen(m_gelesen, namenszeile);
    // The header names count too: four names over rows of three fields give four entries.
    int spaltenzahl = std::max(2, int(namen.size()));
    for (const Textformat::Zeile &zeile : Textformat::datenzeilen(m_gelesen, namenszeile))
        spaltenzahl = std::max(spaltenzahl, int(zeile.felder.size()));
    for (QComboBox *box : {m_cboDeutsch, m_cboFremd}) {
        // No signals from the boxes while they are cleared and refilled.
        const QSignalBlocker sperre(box);
        box->clear();
        for (int s = 0; s < spaltenzahl; ++s)
            box->addItem(Vorschaumodell::spaltentitel(namen, s));
    }
    // A column beyond the count goes to the last one: column 5 with 3 columns becomes 2.
    m_cboDeutsch->setCurrentIndex(std::min(spalten.deutsch, spaltenzahl - 1));
    m_cboFremd->setCurrentIndex(std::min(spalten.fremd, spaltenzahl - 1));
}

Textformat::Spalten frmTextimport::spalten() const
{
    // An empty box reports -1, which is read as column 0.
    return {std::max(0, m_cboDeutsch->currentIndex()), std::max(0, m_cboFremd->currentIndex())};
}

void frmTextimport::aktualisieren()
{
    const bool namenszeile = m_chkNamenszeile->isChecked();
    const QList<Textformat::Zeile> daten = Textformat::datenzeilen(m_gelesen, namenszeile);
    // The preview gets every data row; the model decides how many it shows.
    m_modell->setzen(daten, Textformat::spaltennamen(m_gelesen, namenszeile), spalten(), m_chkHtml->isChecked());
    m_tblVorschau->resizeColumnsToContents();
    // m_pruefung is the state importieren relies on; it stays current because every change of
    // separator, header row, columns or HTML ends up here.
    m_pruefung = Vokabelimport::pruefen(Textformat::vokabeln(daten, spalten(), m_chkHtml->isChecked()));

    QStringList texte;
    texte.reserve(m_pruefung.abgewiesen.size());
    for (const Vokabelimport::Abweisung &abweisung : std::as_const(m_pruefung.abgewiesen))
        texte.append(Vokabelimport::abweisungstext(abweisung));
    // All rejected rows are listed here; the closing message names at most gemeldeteAbweisungen of
    // them.
    m_abgewiesenModell->setStringList(texte);

    QString text =
        QStringLiteral("%1 Zeilen gelesen: %2 können als Vokabeln übernommen werden, %3 nicht.")
            .arg(Vokabelimport::anzahlText(daten.size()), Vokabelimport::anzahlText(m_pruefung.brauchbar.size()),
                 Vokabelimport::anzahlText(m_pruefung.abgewiesen.size()));
    if (m_gelesen.offenesAnfuehrungszeichen)
        text += QStringLiteral(" Ein Anführungszeichen wird bis zum Ende der Datei nicht geschlossen.");
    // Only a warning here; importieren refuses this case.
    if (spalten().deutsch == spalten().fremd)
        text += QStringLiteral(" Deutsch und Fremdsprache stehen in derselben Spalte.");
    m_lblZusammenfassung->setText(text);
}

void frmTextimport::lektionenFuellen()
{
    // The typed text is saved and put back after the refill, so a lesson name being typed survives
    // a change of language.
    const QString text = m_cboLektion->currentText();
    const QSignalBlocker sperre(m_cboLektion);
    m_cboLektion->clear();
    const Vokabelspeicher &speicher = m_umgebung.speicher;
    const QString sprache = m_cboSprache->currentText();
    // An invalid language name, or a language without a lessons file, leaves the list empty while
    // the typed text stays.
    const auto datei = IstSprachname(sprache) ? speicher.lektionenDatei(sprache) : std::nullopt;
    const auto liste = datei && QFileInfo::exists(*datei) ? speicher.listeLesen(*datei) : std::nullopt;
    if (liste)
        m_cboLektion->addItems(*liste);
    m_cboLektion->setCurrentText(text);
}

void frmTextimport::importieren()
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    const QString sprache = OhneRandblanks(m_cboSprache->currentText());
    const QString lektion = OhneRandblanks(m_cboLektion->currentText());
    const auto hinweis = [&](const QString &text, QWidget *fokus) {
        meldungen.zeigen(text, titel(), Symbol::Information);
        fokus->setFocus();
    };
    // The checks run in this order: distinct columns, usable rows, language, lesson. The first one
    // that fails shows a hint, moves the focus to the field concerned and leaves the dialog open.
    if (spalten().deutsch == spalten().fremd)
        return hinweis(QStringLiteral("Bitte wähle für Deutsch und die Fremdsprache verschiedene Spalten."),
                       m_cboFremd);
    if (m_pruefung.brauchbar.isEmpty())
        return hinweis(QStringLiteral("Keine Zeile der Datei kann als Vokabel übernommen werden."), m_cboTrenner);
    if (sprache.isEmpty())
        return hinweis(QStringLiteral("Bitte wähle eine Sprache oder gib den Namen einer neuen Sprache ein."),
                       m_cboSprache);
    if (lektion.isEmpty())
        return hinweis(QStringLiteral("Bitte wähle eine Lektion oder gib den Namen einer neuen Lektion ein."),
                       m_cboLektion);

    const Vokabelspeicher &speicher = m_umgebung.speicher;
    // platz is the room left in the lesson; the message below gives the present count as the
    // per-lesson maximum minus platz.
    const int platz = Vokabelimport::platz(speicher, sprache, lektion);
    // The question is asked only for an existing lesson, and any answer but Ja stops the import.
    if (Vokabelimport::lektionVorhanden(speicher, sprache, lektion)
        && meldungen.fragen(Zeilen({QStringLiteral("Die Lektion '") + lektion
                                        + QStringLiteral("' existiert bereits und enthält %1 Vokabeln.")
                                              .arg(Vokabelimport::anzahlText(hoechstzahlVokabeln - platz)),
                                    QStringLiteral("Sollen die Vokabeln der Datei an sie angehängt werden ?")}),
                            titel())
               != Antwort::Ja)
        return;

    bool fortsetzen = false;
    // With room for 100 and 250 usable rows, Ja carries the rest on into teilname(lektion, 2), 3
    // and so on, Nein imports only the 100, and Abbrechen keeps the dialog open.
    if (m_pruefung.brauchbar.size() > platz) {
        const Antwort antwort = meldungen.fragen(
            Zeilen({QStringLiteral("Die Lektion '") + lektion
                        + QStringLiteral("' kann nur noch %1 der %2 Vokabeln aufnehmen (höchstens %3 je Lektion).")
                              .arg(Vokabelimport::anzahlText(platz),
                                   Vokabelimport::anzahlText(m_pruefung.brauchbar.size()),
                                   Vokabelimport::anzahlText(hoechstzahlVokabeln)),
                    QStringLiteral("Sollen die übrigen Vokabeln in den Lektionen '")
                        + Vokabelimport::teilname(lektion, 2) + QStringLiteral("', '")
                        + Vokabelimport::teilname(lektion, 3) + QStringLiteral("' … fortgesetzt werden ?"),
                    QStringLiteral("Bei 'Nein' werden sie nicht importiert.")}),
            titel(), Knoepfe::JaNeinAbbrechen);
        if (antwort == Antwort::Abbrechen)
            return;
        fortsetzen = antwort == Antwort::Ja;
    }

    const bool namenszeile = m_chkNamenszeile->isChecked();
    // The vocabulary is derived again from the same rows, columns and HTML setting that produced
    // m_pruefung.
    const Vokabelimport::Ergebnis ergebnis = Vokabelimport::ausfuehren(
        m_umgebung,
        {sprache, lektion,
         Textformat::vokabeln(Textformat::datenzeilen(m_gelesen, namenszeile), spalten(), m_chkHtml->isChecked()),
         fortsetzen, titel()});
    // An import cancelled inside Vokabelimport leaves the dialog open.
    if (ergebnis.abgebrochen)
        return;
    // The dialog closes before the closing message is shown.
    schliessen(QDialog::Accepted);

    QStringList zeilen{Vokabelimport::schlussmeldung(ergebnis)};
    // At most gemeldeteAbweisungen rejections are named: with 14 rejected, ten lines follow and
    // then "… und 4 weitere.".
    for (qsizetype i = 0; i < std::min<qsizetype>(gemeldeteAbweisungen, ergebnis.abgewiesen.size()); ++i)
        zeilen.append(Vokabelimport::abweisungstext(ergebnis.abgewiesen.at(i)));
    if (ergebnis.abgewiesen.size() > gemeldeteAbweisungen)
        zeilen.append(QStringLiteral("… und %1 weitere.")
                          .arg(Vokabelimport::anzahlText(ergebnis.abgewiesen.size() - gemeldeteAbweisungen)));
    // The exclamation icon appears whenever at least one row was rejected.
    meldungen.zeigen(Zeilen(zeilen), titel(),
                     ergebnis.abgewiesen.isEmpty() ? Symbol::Information : Symbol::Ausrufezeichen);
}
