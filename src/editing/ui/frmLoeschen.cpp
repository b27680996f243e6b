/*
 * Confirmation dialog whose question and caption the caller sets. The answer is written through
 * the reference given to the constructor, so that int must outlive the dialog. Both buttons run
 * antworten, which stores the answer and the check box setting, then closes.
 */
#include "editing/ui/frmLoeschen.h"

#include "core/Umgebung.h"
#include "widgets/Bilder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLoeschen::frmLoeschen(Umgebung &umgebung, int &ergebnisDerAbfrage, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_ergebnisDerAbfrage(ergebnisDerAbfrage)
{
    setObjectName(QStringLiteral("frmLöschen"));

    auto *pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("Pic"));
    pic->setPixmap(Bildchen(Bild::Information));
    m_lblInfoText = new QLabel(this);
    m_lblInfoText->setObjectName(QStringLiteral("lblInfoText"));
    m_lblInfoText->setWordWrap(true);
    m_lblInfoText->setFixedWidth(520);
    m_chkSofortLoeschen = new QCheckBox(QStringLiteral("&Diesen Dialog immer einblenden"), this);
    m_chkSofortLoeschen->setObjectName(QStringLiteral("chkSofortLöschen"));
    // The box is ticked only when the setting is exactly 1; any other value shows it cleared.
    m_chkSofortLoeschen->setChecked(umgebung.einstellungen.Sicherheitsabfrage == 1);

    auto *btnJa = new QPushButton(QStringLiteral("&Ja"), this);
    btnJa->setObjectName(QStringLiteral("btnJa"));
    auto *btnNein = new QPushButton(QStringLiteral("&Nein"), this);
    btnNein->setObjectName(QStringLiteral("btnNein"));
    // Nein is the default, so Enter keeps the lessons.
    btnNein->setDefault(true);
    connect(btnJa, &QPushButton::clicked, this, [this] { antworten(1); });
    connect(btnNein, &QPushButton::clicked, this, [this] { antworten(0); });

    auto *frage = new QHBoxLayout;
    frage->addWidget(pic, 0, Qt::AlignTop);
    frage->addWidget(m_lblInfoText, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_chkSofortLoeschen);
    knoepfe->addStretch();
    knoepfe->addWidget(btnJa);
    knoepfe->addWidget(btnNein);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frage);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);
}

void frmLoeschen::FrageSetzen(const QString &titel, const QString &frage)
{
    setWindowTitle(titel);
    m_lblInfoText->setText(frage);
}

void frmLoeschen::antworten(int ergebnis)
{
    m_ergebnisDerAbfrage = ergebnis;
    // The setting is written with either answer; a cleared box stores 0, and the editor then
    // removes without asking. Closing the window without a button writes neither value.
    m_umgebung.einstellungen.Sicherheitsabfrage = m_chkSofortLoeschen->isChecked() ? 1 : 0;
    // Only an answer of 1 closes the dialog as accepted.
    schliessen(ergebnis == 1 ? QDialog::Accepted : QDialog::Rejected);
}
