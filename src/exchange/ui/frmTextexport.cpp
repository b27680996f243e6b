/*
 * Exports the lessons of the catalogue's current language as text files. The dialog lists those
 * lessons and offers a format choice. exportieren collects the marked lessons and asks the
 * Ordnerwahl service for either one target file or a folder. From that it builds a list of jobs,
 * each a set of lessons with a path, and passes each job to Exportformate::exportieren. It then
 * closes the dialog and reports the failed paths or the number of lessons written. The language is
 * fixed when the dialog is built and is used for the label, the default file name and every export
 * call.
 */
#include "exchange/ui/frmTextexport.h"

#include "core/Umgebung.h"
#include "exchange/Exportformate.h"
#include "platform/Meldungen.h"
#include "platform/Ordnerwahl.h"
#include "widgets/Benannt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The help topic of the text import and export.
constexpr int hilfethema = 28;

QString startordner()
{
    // Start place for both the file and the folder dialog; Qt gives an empty string when the
    // platform has no such folder.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString filter(const Exportformate::Formatzeile &format)
{
    // Adds a catch-all entry after the format's own filter, ";;" separating the entries: "Text
    // (*.txt)" becomes "Text (*.txt);;Alle Dateien (*)".
    return QString::fromUtf16(format.filter) + QStringLiteral(";;Alle Dateien (*)");
}

} // namespace

frmTextexport::frmTextexport(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_sprache(umgebung.katalog.sprache())
{
    setObjectName(QStringLiteral("frmTextexport"));
    setWindowTitle(titel());

    auto *lblSprache =
        benannt(new QLabel(QStringLiteral("Lektionen der Sprache '") + m_sprache + QStringLiteral("':"), this),
                QStringLiteral("lblLektionen"));
    m_lstLektionen = benannt(new QListWidget(this), QStringLiteral("lstLektionen"), QStringLiteral("Lektionen"));
    m_lstLektionen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblSprache->setBuddy(m_lstLektionen);
    const Katalogliste &lektionen = umgebung.katalog.lektionen();
    for (int i = 0; i < lektionen.anzahl(); ++i) {
        // Placeholders are skipped, so list rows do not line up with catalogue indices; the export
        // works on lesson texts, not on indices.
        if (lektionen.istPlatzhalter(i))
            continue;
        auto *eintrag = new QListWidgetItem(lektionen.text(i), m_lstLektionen);
        // The catalogue's selected lesson starts as current and marked; when that index is a
        // placeholder, nothing starts marked.
        if (i == lektionen.ausgewaehlt()) {
            m_lstLektionen->setCurrentItem(eintrag);
            eintrag->setSelected(true);
        }
    }
    m_lstLektionen->setMinimumSize(320, 200);

    m_cboFormat = benannt(new QComboBox(this), QStringLiteral("cboFormat"), QStringLiteral("Format"));
    // exportieren turns the combo's current index straight into an Exportformate::Format, so this
    // order must match the enum order.
    for (const Exportformate::Formatzeile &format : Exportformate::formate())
        m_cboFormat->addItem(QString::fromUtf16(format.name));
    auto *lblFormat = benannt(new QLabel(QStringLiteral("&Format:"), this), QStringLiteral("lblFormat"));
    lblFormat->setBuddy(m_cboFormat);
    auto *hinweis = benannt(new QLabel(QStringLiteral("Die Dateien werden in UTF-8 geschrieben. Mehrere markierte "
                                                      "Lektionen kommen in einen Ordner, jede in eine Datei mit "
                                                      "ihrem Namen."),
                                       this),
                            QStringLiteral("lblHinweis"));
    hinweis->setWordWrap(true);

    auto *btnExportieren =
        benannt(new QPushButton(QStringLiteral("&Exportieren"), this), QStringLiteral("btnExportieren"));
    // Enter starts the export; Abbrechen is not auto-default, so focus on it does not take Enter
    // over.
    btnExportieren->setDefault(true);
    connect(btnExportieren, &QPushButton::clicked, this, &frmTextexport::exportieren);
    auto *btnAbbrechen = benannt(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAutoDefault(false);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(QDialog::Rejected); });
    abbrechenKnopfSetzen(btnAbbrechen);

    auto *formatZeile = new QHBoxLayout;
    formatZeile->addWidget(lblFormat);
    formatZeile->addWidget(m_cboFormat, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnExportieren);
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, hilfethema));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSprache);
    layout->addWidget(m_lstLektionen, 1);
    layout->addLayout(formatZeile);
    layout->addWidget(hinweis);
    layout->addLayout(knoepfe);
    setMaximumWidth(520);
    m_lstLektionen->setFocus();
}

void frmTextexport::exportieren()
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    QStringList markiert;
    // The lessons are collected in list order, not in the order they were marked.
    for (int i = 0; i < m_lstLektionen->count(); ++i) {
        if (m_lstLektionen->item(i)->isSelected())
            markiert.append(m_lstLektionen->item(i)->text());
    }
    // With nothing marked the dialog stays open and the focus returns to the list.
    if (markiert.isEmpty()) {
        meldungen.zeigen(QStringLiteral("Bitte markiere mindestens eine Lektion, die exportiert werden soll."), titel(),
                         Symbol::Information);
        m_lstLektionen->setFocus();
        return;
    }
    const auto format = Exportformate::Format(m_cboFormat->currentIndex());
    const Exportformate::Formatzeile &zeile = Exportformate::formatzeile(format);
    Ordnerwahl &wahl = m_umgebung.dienste.ordnerwahl;

    // Each file with the lessons it holds: all marked lessons in one file the user names when
    // the format holds several, or when one is marked; else a file per lesson in a folder.
    QList<std::pair<QStringList, QString>> auftraege;
    // One marked lesson gives a file named after it; several marked, in a format that holds
    // several, give one file named after the language; several in any other format go one file
    // each into a chosen folder.
    if (markiert.size() == 1 || zeile.mehrereLektionen) {
        const QString name = markiert.size() == 1 ? markiert.first() : m_sprache;
        const QString pfad = wahl.dateiSpeichern(
            titel(), QDir(startordner()).filePath(Exportformate::dateiname(name, format)), filter(zeile));
        // Cancelling the file dialog leaves the export dialog open.
        if (pfad.isEmpty())
            return;
        auftraege.append({markiert, pfad});
    } else {
        const QString ordner = wahl.waehlen(QStringLiteral("Ordner für die exportierten Lektionen"), startordner());
        if (ordner.isEmpty())
            return;
        for (const QString &lektion : std::as_const(markiert)) {
            const QString pfad = QDir(ordner).filePath(Exportformate::dateiname(lektion, format));
            // For an existing file, Ja keeps the job, Nein (the default) drops only this lesson,
            // and Abbrechen returns before anything has been written.
            if (QFileInfo::exists(pfad)) {
                const Antwort antwort =
                    meldungen.fragen(Zeilen({QStringLiteral("Die Datei '") + QDir::toNativeSeparators(pfad)
                                                 + QStringLiteral("' existiert bereits."),
                                             QStringLiteral("Soll sie ersetzt werden ?")}),
                                     titel(), Knoepfe::JaNeinAbbrechen, Symbol::Frage, Antwort::Nein);
                if (antwort == Antwort::Abbrechen)
                    return;
                if (antwort == Antwort::Nein)
                    continue;
            }
            auftraege.append({{lektion}, pfad});
        }
    }

    QStringList fehlgeschlagen;
    qsizetype geschrieben = 0;
    // A job adds all its lessons to the count when it succeeds: one file holding three lessons
    // counts 3.
    for (const auto &[lektionen, pfad] : std::as_const(auftraege)) {
        if (Exportformate::exportieren(m_umgebung.speicher, m_sprache, lektionen, format, pfad))
            geschrieben += lektionen.size();
        else
            fehlgeschlagen.append(QDir::toNativeSeparators(pfad));
    }
    // The dialog closes as accepted even when some writes failed; the message follows afterwards.
    schliessen(QDialog::Accepted);
    // When any file failed, only the failure list is shown, not the count.
    if (!fehlgeschlagen.isEmpty()) {
        meldungen.zeigen(Zeilen(QStringList{QStringLiteral("Die folgenden Dateien konnten nicht geschrieben werden:")}
                                + fehlgeschlagen),
                         titel(), Symbol::Fehler);
        return;
    }
    // The singular text is used only for exactly one lesson; if every lesson was skipped with
    // Nein, the count reads 0.
    meldungen.zeigen(geschrieben == 1 ? QStringLiteral("Die Lektion wurde exportiert.")
                                      : QStringLiteral("%1 Lektionen wurden exportiert.").arg(geschrieben),
                     titel(), Symbol::Information);
}
