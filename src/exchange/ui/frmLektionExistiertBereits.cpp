/*
 * Shows the conflict text above three answer buttons and a help button. Each answer button stores
 * its answer in m_antwort and closes the dialog as accepted, so the caller reads antwort after
 * exec returns.
 */
#include "exchange/ui/frmLektionExistiertBereits.h"

#include "core/Umgebung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLektionExistiertBereits::frmLektionExistiertBereits(Umgebung &umgebung, const QString &text, QWidget *parent)
    : Dialog(parent)
{
    setObjectName(QStringLiteral("frmLektionExistiertBereits"));
    setWindowTitle(QStringLiteral("Zu importierende Lektion existiert bereits"));

    auto *lblInfo = new QLabel(text, this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setMinimumWidth(420);

    // Each button made by knopf records its answer before closing, so antwort reports the button
    // that closed the dialog; a close through no button leaves the default Beibehalten.
    const auto knopf = [this](const QString &titel, const QString &name, Antwort antwort) {
        auto *k = new QPushButton(titel, this);
        k->setObjectName(name);
        connect(k, &QPushButton::clicked, this, [this, antwort] {
            m_antwort = antwort;
            schliessen(QDialog::Accepted);
        });
        return k;
    };
    QPushButton *btnBeibehalten = knopf(QStringLiteral("&Beibehalten"), QStringLiteral("btnBeibehalten"), Beibehalten);
    // Keeping is both the default button and, at the end of the constructor, the focused one.
    btnBeibehalten->setDefault(true);
    QPushButton *btnUeberschreiben =
        knopf(QStringLiteral("&Überschreiben"), QStringLiteral("btnÜberschreiben"), Ueberschreiben);
    // Escape overwrites: the button is the dialog's cancel button.
    abbrechenKnopfSetzen(btnUeberschreiben);
    QPushButton *btnUmbenennen = knopf(QStringLiteral("&Umbenennen"), QStringLiteral("btnUmbenennen"), Umbenennen);
    QPushButton *btnHilfe = hilfeKnopf(umgebung.dienste.hilfe, 10);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnBeibehalten);
    knoepfe->addWidget(btnUeberschreiben);
    knoepfe->addWidget(btnUmbenennen);
    knoepfe->addStretch();
    knoepfe->addWidget(btnHilfe);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addLayout(knoepfe);
    btnBeibehalten->setFocus();
}
