/*
 * Shows a modal folder chooser: a drive box and a folders-only tree over a file-system model on
 * the left, and on the right the import files found in the current folder. Every change of the
 * current folder goes through DateienAnzeigen, whether it comes from the tree's current index, a
 * drive change or ordnerSetzen at start. DateienAnzeigen writes the path into the label and
 * refills the list. That label text is what aktuellerOrdner returns after OK. OrdnerAuswaehlen
 * opens the dialog on the given start folder, or on the settings' LastImportPath when that is
 * empty, and returns an empty string unless the dialog was accepted.
 */
#include "exchange/ui/frmOrdnerWaehlen.h"

#include "core/Umgebung.h"
#include "exchange/Buendel.h"
#include "platform/Meldungen.h"
#include "widgets/Informationsrahmen.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

frmOrdnerWaehlen::frmOrdnerWaehlen(Umgebung &umgebung, const QString &startordner, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmOrdnerWählen"));
    setWindowTitle(QStringLiteral("Ordner auswählen"));

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("Wähle im linken Bereich des Fensters den Ordner aus, in welchem sich die exportierten "
                       "Lektionen befinden. In der Liste 'importierbare Dateien' siehst Du, ob und welche "
                       "importierbare Lektionen im aktuellen Ordner existieren."),
        this);

    auto *frame1 = new QGroupBox(QStringLiteral("Ordner"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_drvLaufwerk = new QComboBox(frame1);
    m_drvLaufwerk->setObjectName(QStringLiteral("drvLaufwerk"));
    m_drvLaufwerk->setAccessibleName(QStringLiteral("Laufwerk"));
    // Each drive keeps its absolute path as item data and its native-separator form as the shown
    // text; LaufwerkWechseln reads the data, not the text.
    for (const QFileInfo &laufwerk : QDir::drives())
        m_drvLaufwerk->addItem(QDir::toNativeSeparators(laufwerk.absoluteFilePath()), laufwerk.absoluteFilePath());
    m_modell = new QFileSystemModel(this);
    // Only directories and drives are listed, without "." and "..", so the tree never shows files;
    // the files come from DateienAnzeigen instead.
    m_modell->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path roots the model at the top of the file system, so ordnerSetzen can find
    // an index for a folder on any drive.
    m_modell->setRootPath(QString());
    m_dirOrdner = new QTreeView(frame1);
    m_dirOrdner->setObjectName(QStringLiteral("dirOrdner"));
    m_dirOrdner->setAccessibleName(QStringLiteral("Ordner"));
    m_dirOrdner->setModel(m_modell);
    // Column 0 holds the name; every further column of the model (size, type, date) is hidden.
    for (int spalte = 1; spalte < m_modell->columnCount(); ++spalte)
        m_dirOrdner->hideColumn(spalte);
    m_dirOrdner->header()->hide();
    m_dirOrdner->setMinimumSize(260, 280);
    auto *frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(m_drvLaufwerk);
    frame1Layout->addWidget(m_dirOrdner, 1);

    auto *label2 = new QLabel(QStringLiteral("gefundene importierbare Dateien:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_lstDateien = new QListWidget(this);
    m_lstDateien->setObjectName(QStringLiteral("lstDateien"));
    m_lstDateien->setAccessibleName(QStringLiteral("gefundene importierbare Dateien"));
    m_lstDateien->setMinimumWidth(220);
    label2->setBuddy(m_lstDateien);
    auto *label1 = new QLabel(QStringLiteral("Aktueller Ordner:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_lblAktuellerOrdner = new QLabel(this);
    m_lblAktuellerOrdner->setObjectName(QStringLiteral("lblAktuellerOrdner"));
    m_lblAktuellerOrdner->setWordWrap(true);
    m_lblAktuellerOrdner->setMinimumWidth(480);

    auto *btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto *btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 20);
    // Neither button answers Enter or Escape by itself.
    for (QPushButton *k : {btnOK, btnAbbrechen, btnHilfe})
        k->setAutoDefault(false);
    // Only OK closes with Accepted, and OrdnerAuswaehlen reads the folder only for that result.
    connect(btnOK, &QPushButton::clicked, this, [this] { schliessen(QDialog::Accepted); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { schliessen(); });

    // The model reads the folders in the background: rows that come in above the current
    // folder must not push it out of sight.
    connect(m_modell, &QFileSystemModel::directoryLoaded, this, [this](const QString &geladen) {
        // The model reports each folder it has finished reading; the tree is re-centred only when
        // that folder is the current one or one of its ancestors.
        const QModelIndex aktuell = m_dirOrdner->currentIndex();
        const QString pfad = m_modell->filePath(aktuell);
        // The trailing slash keeps a sibling from matching: with "C:/Daten" loaded,
        // "C:/Daten/Lektionen" matches through "C:/Daten/" but "C:/DatenAlt" does not; a root such
        // as "C:/" already ends in a slash and is left as it is.
        const QString oben = geladen.endsWith(QLatin1Char('/')) ? geladen : geladen + QLatin1Char('/');
        if (aktuell.isValid() && (pfad == geladen || pfad.startsWith(oben)))
            m_dirOrdner->scrollTo(aktuell, QAbstractItemView::PositionAtCenter);
    });
    // activated fires only on a choice by the user, not when the box is set from code.
    connect(m_drvLaufwerk, &QComboBox::activated, this, &frmOrdnerWaehlen::LaufwerkWechseln);
    connect(m_dirOrdner->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktuell) {
                // An invalid current index leaves the label and the list as they are.
                if (aktuell.isValid())
                    DateienAnzeigen(m_modell->filePath(aktuell));
            });

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(label2);
    rechts->addWidget(m_lstDateien, 1);
    auto *mitte = new QHBoxLayout;
    mitte->addWidget(frame1, 1);
    mitte->addLayout(rechts);
    auto *ordnerZeile = new QHBoxLayout;
    ordnerZeile->addWidget(label1);
    ordnerZeile->addWidget(m_lblAktuellerOrdner, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addLayout(mitte, 1);
    layout->addLayout(ordnerZeile);
    layout->addLayout(knoepfe);

    // This runs after all connections are made, so setting the current index here also reaches
    // DateienAnzeigen through currentChanged.
    ordnerSetzen(startordner);
    m_dirOrdner->setFocus();
}

QString frmOrdnerWaehlen::aktuellerOrdner() const
{
    // The label holds the native-separator form, so the caller gets for example "C:\Daten" on
    // Windows rather than the model's forward slashes.
    return m_lblAktuellerOrdner->text();
}

void frmOrdnerWaehlen::ordnerSetzen(const QString &ordner)
{
    // Normalises the input: "C:\Daten\..\Export\" becomes "C:/Export", the form the model's index
    // lookup uses.
    const QString pfad = QDir::cleanPath(QDir::fromNativeSeparators(ordner));
    // A path the model cannot resolve gives an invalid index; then the tree keeps its state and
    // only the label and list change.
    const QModelIndex index = m_modell->index(pfad);
    if (index.isValid()) {
        // The tree opens down to the folder and the folder itself, so its sub-folders show.
        for (QModelIndex oben = index.parent(); oben.isValid(); oben = oben.parent())
            m_dirOrdner->expand(oben);
        m_dirOrdner->expand(index);
        m_dirOrdner->setCurrentIndex(index);
        m_dirOrdner->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    // The list follows the folder even where the tree has not read it yet.
    DateienAnzeigen(pfad);
}

void frmOrdnerWaehlen::DateienAnzeigen(const QString &ordner)
{
    const QString pfad = QDir::toNativeSeparators(ordner);
    m_lblAktuellerOrdner->setText(pfad);
    m_lstDateien->clear();
    // The label and list are reset before this check, so a folder that cannot be read never keeps
    // the previous folder's files; the label still shows the path.
    if (!QFileInfo(ordner).isDir()) {
        m_umgebung.dienste.meldungen.zeigen(QStringLiteral("Fehler beim Zugriff auf Ordner '") + pfad
                                                + QLatin1Char('\''),
                                            QStringLiteral("Ordner auswählen"), Symbol::Ausrufezeichen);
        return;
    }
    // The folder is passed in its slash form, not the native form shown in the label.
    const QStringList dateien = Buendel::Quellordner::expDateien(ordner);
    if (dateien.isEmpty())
        m_lstDateien->addItem(QStringLiteral("Keine importierbaren Dateien vorhanden"));
    else
        m_lstDateien->addItems(dateien);
}

void frmOrdnerWaehlen::LaufwerkWechseln(int index)
{
    const QString laufwerk = m_drvLaufwerk->itemData(index).toString();
    // The question repeats while the drive stays unreadable: Ja checks again, any other answer
    // returns and leaves the tree and the list on the previous folder.
    while (!QFileInfo(laufwerk).isReadable()) {
        const Antwort antwort = m_umgebung.dienste.meldungen.fragen(
            QStringLiteral("Auf das Laufwerk '") + m_drvLaufwerk->itemText(index).toUpper()
                + QStringLiteral("' kann nicht zugegriffen werden."),
            QStringLiteral("Ordner auswählen"), Knoepfe::JaNein, Symbol::Ausrufezeichen);
        if (antwort != Antwort::Ja)
            return;
    }
    ordnerSetzen(laufwerk);
}

QString OrdnerAuswaehlen(Umgebung &umgebung, const QString &startordner, QWidget *eltern)
{
    // An empty start folder falls back to the last import path from the settings.
    frmOrdnerWaehlen dialog(umgebung, startordner.isEmpty() ? Einstellungen().LastImportPath : startordner, eltern);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.aktuellerOrdner();
}
