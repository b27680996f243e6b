/*
 * Builds the welcome dialog shown on the very first start: a "Hinweise" group with two
 * picture-and-text notes above two buttons. Pressing "Import-Assistenten starten" sets m_import
 * and then closes the dialog as accepted. The other button only closes it. After exec() returns,
 * the caller reads importGewaehlt() to decide whether to run the import.
 */
#include "shell/frmWelcome.h"

#include "widgets/Bilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWelcome::frmWelcome(QWidget *parent)
    : Dialog(parent)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Herzlich willkommen zu Lexibor für Windows"));

    auto *hinweise = new QGroupBox(QStringLiteral("Hinweise"), this);
    auto *raster = new QGridLayout(hinweise);
    const QString texte[] = {
        QStringLiteral("Du benutzt das Programm \"Lexibor für Windows\" heute zum ersten Mal. Aus diesem Grund "
                       "sind noch keine Vokabeln verfügbar, die mit Hilfe des Programms gelernt bzw. wiederholt "
                       "werden könnten."),
        QStringLiteral("Aber keine Angst. Du musst nicht sämtliche Vokabeln selbst eingeben. Diese Arbeit haben "
                       "schon wir zum großen Teil für Dich übernommen. Deine Aufgabe besteht nun eigentlich nur noch "
                       "darin, die mitgelieferten Vokabeln in das Programm zu integrieren. Und auch das wird Dir "
                       "durch den Import-Assistenten so leicht wie möglich gemacht: Klicke unterhalb auf die "
                       "Schaltfläche \"Import-Assistenten starten\" und gib im folgenden Dialog als Ordner "
                       "\"Importierbare Lektionen\" an, der sich im Installationsverzeichnis des Lexibors befindet. "
                       "Folge anschließend den Anweisungen auf dem Bildschirm."),
    };
    // The bound 2 matches the two entries of texte; adding a note means changing both. Row i holds
    // the picture in column 0 and the text in column 1, and the first note gets the Information
    // picture.
    for (int i = 0; i < 2; ++i) {
        auto *bild = new QLabel(hinweise);
        bild->setPixmap(Bildchen(i == 0 ? Bild::Information : Bild::Info));
        auto *text = new QLabel(texte[i], hinweise);
        text->setWordWrap(true);
        // A fixed width gives the wrapping label a line length to break at, so the dialog's width
        // does not follow the length of the text.
        text->setFixedWidth(420);
        // The picture sits at the top of its row even when the text beside it wraps into many
        // lines.
        raster->addWidget(bild, i, 0, Qt::AlignTop);
        raster->addWidget(text, i, 1);
    }

    auto *starten = new QPushButton(QStringLiteral("Import-Assistenten starten"), this);
    starten->setObjectName(QStringLiteral("Starten"));
    // As the default button it is the one that Enter presses.
    starten->setDefault(true);
    auto *nichtStarten = new QPushButton(QStringLiteral("Import-Assistenten später starten"), this);
    nichtStarten->setObjectName(QStringLiteral("NichtStarten"));
    // m_import is set before closing, so it is already true when exec() returns to the caller.
    connect(starten, &QPushButton::clicked, this, [this] {
        m_import = true;
        schliessen(QDialog::Accepted);
    });
    // This closes without touching m_import, so importGewaehlt() stays false.
    connect(nichtStarten, &QPushButton::clicked, this, [this] { schliessen(); });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(starten);
    knoepfe->addWidget(nichtStarten);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hinweise);
    layout->addLayout(knoepfe);
}
