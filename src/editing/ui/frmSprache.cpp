#include "editing/ui/frmSprache.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "editing/Sprachbearbeitung.h"
#include "editing/ui/Information.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Zeichenpruefer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    ZeichenfilterSetzen(m_txtSprache, Zeichenfilter::sprachnameErlaubt, umgebung.dienste.meldungen);
    lblSprache->setBuddy(m_txtSprache);
    auto *raster = new QGridLayout(rahmen);
    raster->addWidget(m_lblWhatToDo, 0, 0, 1, 2);
    raster->addWidget(lblSprache, 1, 0);
    raster->addWidget(m_txtSprache, 1, 1);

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
    m_txtSprache->selectAll();
}

void frmSprache::bestaetigen()
{
    switch (SpracheUebernehmen(m_umgebung, m_txtSprache->text(), aendern(), windowTitle())) {
    case Sprachausgang::Uebernommen:
        schliessen(QDialog::Accepted);
        break;
    case Sprachausgang::Abgewiesen:
        schliessen();
        break;
    case Sprachausgang::Offen:
        m_txtSprache->setFocus();
        break;
    }
}
