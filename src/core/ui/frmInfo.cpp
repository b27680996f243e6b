/*
 * Builds the about dialog: a logo on the left, a version frame and a support frame on the right,
 * OK and help buttons below. The two link labels show a short form of the product page and the
 * support address made by anzeige, and clicking one hands the full address to the shell service.
 * OK closes the dialog as accepted, and the keyboard focus starts on OK.
 */
#include "core/ui/frmInfo.h"

#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "platform/Shell.h"
#include "widgets/Bilder.h"
#include "widgets/Verweis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// What the link label shows of an address: no scheme, no trailing slash.
QString anzeige(const QString &adresse)
{
    // A mailto address shows only its path, so "mailto:someone" becomes "someone". Other addresses
    // show host and path: host h with path "/" gives "h", path "/x" gives "h/x"; scheme, port,
    // query and fragment are dropped.
    const QUrl url(adresse);
    if (url.scheme() == QLatin1String("mailto"))
        return url.path();
    return url.host() + (url.path() == QLatin1String("/") ? QString() : url.path());
}

} // namespace

frmInfo::frmInfo(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Info über ") + Programmtitel());

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Bildchen(Bild::Logo));
    imgLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *versionsrahmen = new QGroupBox(this);
    auto *version = new QLabel(versionszeile(), versionsrahmen);
    version->setObjectName(QStringLiteral("Version"));
    // A bold copy of the label's own font, so only the version line stands out.
    QFont fett = version->font();
    fett.setBold(true);
    version->setFont(fett);
    auto *hersteller = new QLabel(QStringLiteral("Der Vokabeltrainer für Schule, Studium und Beruf\n"
                                                 "Copyright © 1999-2001 Lexibor Software\n"
                                                 "Freie Software unter der GNU GPL, Version 3 oder neuer."),
                                  versionsrahmen);
    hersteller->setObjectName(QStringLiteral("lblHersteller"));
    auto *versionLayout = new QVBoxLayout(versionsrahmen);
    versionLayout->addWidget(version);
    versionLayout->addWidget(hersteller);

    auto *support = new QGroupBox(QStringLiteral("Support"), this);
    support->setObjectName(QStringLiteral("frameSupport"));
    auto *hinweis = new QLabel(QStringLiteral("Für den Support wenden Sie sich an:"), support);
    auto *anschrift = new QLabel(QStringLiteral("Lexibor Software\nMusterstraße 1\n12345 Musterstadt"), support);
    anschrift->setObjectName(QStringLiteral("lblAnschrift"));
    // The label shows the short form, while the click handler opens the full address.
    auto *internet = new Verweis(anzeige(Produktseite()), support);
    internet->setObjectName(QStringLiteral("Internet"));
    auto *email = new Verweis(anzeige(Supportadresse()), support);
    email->setObjectName(QStringLiteral("eMail"));
    // The lambdas keep a reference to the shell, so the environment's services have to outlive the
    // dialog.
    Shell &shell = umgebung.dienste.shell;
    connect(internet, &Verweis::geklickt, this, [&shell] { shell.oeffnen(Produktseite()); });
    connect(email, &Verweis::geklickt, this, [&shell] { shell.oeffnen(Supportadresse()); });

    auto *verweise = new QGridLayout;
    verweise->addWidget(new QLabel(QStringLiteral("Internet:"), support), 0, 0);
    verweise->addWidget(internet, 0, 1, Qt::AlignLeft);
    verweise->addWidget(new QLabel(QStringLiteral("eMail:"), support), 1, 0);
    verweise->addWidget(email, 1, 1, Qt::AlignLeft);
    verweise->setColumnStretch(1, 1);
    auto *supportLayout = new QVBoxLayout(support);
    supportLayout->addWidget(hinweis);
    supportLayout->addWidget(anschrift);
    supportLayout->addLayout(verweise);

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    abbrechenKnopfSetzen(ok);
    // OK closes through the Dialog base's schliessen with the Accepted result.
    connect(ok, &QPushButton::clicked, this, [this] { schliessen(QDialog::Accepted); });
    QPushButton *hilfe = hilfeKnopf(umgebung.dienste.hilfe, 8);
    hilfe->setObjectName(QStringLiteral("Hilfe"));

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(versionsrahmen);
    rechts->addWidget(support);
    auto *oben = new QHBoxLayout;
    oben->addWidget(imgLogo, 0, Qt::AlignTop);
    oben->addLayout(rechts, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(hilfe);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(knoepfe);

    // Tab goes OK, help, then the two links in reading order.
    setTabOrder(ok, hilfe);
    setTabOrder(hilfe, internet);
    setTabOrder(internet, email);
    ok->setFocus();
}

QString frmInfo::versionszeile()
{
    return QStringLiteral("Version ") + Kurzversion() + QStringLiteral(" für Windows 95 / 98");
}
