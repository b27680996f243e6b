/*
 * Shows one finished test's figures in a fixed grid of labels. ErgebnisSetzen copies the counts,
 * percent, grade and time per word from a Protokolleintrag. The total time is formatted from
 * StartTime and EndTime each time the dialog is made visible. The checkbox starts checked, and its
 * state is written to the ResultWindow setting as 1 or 0 only when OK is pressed.
 */
#include "testing/ui/frmResults.h"

#include "core/Umgebung.h"
#include "testing/Abfrage.h"
#include "testing/Protokoll.h"
#include "widgets/Bilder.h"
#include "widgets/Farben.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The help topic of the result dialog.
constexpr int hilfethema = 13;

} // namespace

frmResults::frmResults(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("Ergebnis der Vokabelabfrage"));

    auto *rahmen = new QGroupBox(QStringLiteral("Ergebnis"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    auto *raster = new QGridLayout(rahmen);
    raster->setHorizontalSpacing(12);

    int zeile = 0;
    // Adds one row and moves zeile on. The caption goes in column 0. The value label goes in
    // column 1, followed by a "Vokabel(n)" unit when einheitName is given. The value label is
    // returned for the member to keep.
    const auto wert = [&](const QString &text, const QString &name, const QString &einheitName = QString()) {
        raster->addWidget(new QLabel(text, rahmen), zeile, 0);
        auto *feld = new QLabel(rahmen);
        feld->setObjectName(name);
        auto *zelle = new QHBoxLayout;
        zelle->setSpacing(6);
        zelle->addWidget(feld);
        if (!einheitName.isEmpty()) {
            auto *einheit = new QLabel(QStringLiteral("Vokabel(n)"), rahmen);
            einheit->setObjectName(einheitName);
            zelle->addWidget(einheit);
        }
        zelle->addStretch();
        raster->addLayout(zelle, zeile, 1);
        ++zeile;
        return feld;
    };
    m_anzahl = wert(QStringLiteral("Anzahl der wiederholten Vokabeln:"), QStringLiteral("lblAnzahl"));
    m_richtig =
        wert(QStringLiteral("davon richtig:"), QStringLiteral("lblRichtig"), QStringLiteral("lblVokabelnRichtig"));
    m_falsch = wert(QStringLiteral("davon falsch:"), QStringLiteral("lblFalsch"), QStringLiteral("lblVokabelnFalsch"));
    // A caption-only row with no value. The rows run 0 count, 1 right, 2 wrong, 3 this caption, 4
    // percent, 5 grade, 6 time, 7 time per word.
    raster->addWidget(new QLabel(QStringLiteral("entspricht ca.:"), rahmen), zeile++, 0);
    m_prozent = wert(QStringLiteral("richtig:"), QStringLiteral("lblProzentRichtig"));
    // zeile is now 5, so row 4 of column 0 holds the "richtig:" caption just added. Indenting it
    // places it under "entspricht ca.:".
    static_cast<QLabel *>(raster->itemAtPosition(zeile - 1, 0)->widget())->setIndent(24);
    m_note = wert(QStringLiteral("Note:"), QStringLiteral("lblNote"));
    m_zeit = wert(QStringLiteral("benötigte Zeit:"), QStringLiteral("lblZeit"));
    m_zeitJeVokabel = wert(QStringLiteral("durchschnittliche Zeit je Vokabel:"), QStringLiteral("lblZeitJeVokabel"));
    Einfaerben(m_richtig, Gruen(), true);
    Einfaerben(m_falsch, Dunkelrot(), true);
    raster->setColumnStretch(1, 1);

    auto *urkunde = new QLabel(rahmen);
    urkunde->setObjectName(QStringLiteral("imgUrkunde"));
    urkunde->setPixmap(Bildchen(Bild::Urkunde));
    // Spans rows 0 to 2 in a third column, beside the three count rows.
    raster->addWidget(urkunde, 0, 2, 3, 1, Qt::AlignTop | Qt::AlignRight);

    m_ergebnisAnzeigen = new QCheckBox(QStringLiteral("&Ergebnis nach vollendeter Wiederholung immer anzeigen"), this);
    m_ergebnisAnzeigen->setObjectName(QStringLiteral("chkErgebnisAnzeigen"));
    m_ergebnisAnzeigen->setChecked(true);

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // ResultWindow is written only in this handler.
        m_umgebung.einstellungen.ResultWindow = m_ergebnisAnzeigen->isChecked() ? 1 : 0;
        schliessen(QDialog::Accepted);
    });

    auto *unten = new QHBoxLayout;
    unten->addWidget(m_ergebnisAnzeigen, 1);
    unten->addWidget(ok);
    unten->addWidget(hilfeKnopf(umgebung.dienste.hilfe, hilfethema));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rahmen);
    layout->addLayout(unten);
}

void frmResults::ErgebnisSetzen(const Protokolleintrag &ergebnis)
{
    m_anzahl->setText(QString::number(ergebnis.gesamt));
    m_richtig->setText(QString::number(ergebnis.richtig));
    m_falsch->setText(QString::number(ergebnis.falsch));
    // A prozent of 85, for example, shows as "85%"; the number is displayed as it arrives.
    m_prozent->setText(QString::number(ergebnis.prozent) + QLatin1Char('%'));
    m_note->setText(QString::number(ergebnis.note));
    // proVokabel is already text and is shown unchanged. The total time is not set here but in
    // setVisible.
    m_zeitJeVokabel->setText(ergebnis.proVokabel);
}

void frmResults::setVisible(bool sichtbar)
{
    if (sichtbar)
        m_zeit->setText(DauerFormatieren(StartTime, EndTime));
    Dialog::setVisible(sichtbar);
}
