/*
 * Builds the button row of the practice dialogs. All buttons are children of the dialog, and the
 * caller connects its own button through haupt.
 */
#include "practice/ui/Knopfzeile.h"

#include "widgets/Dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *Knopfzeile(Dialog &dialog, QPushButton *&haupt, const QString &text, const QString &name, Hilfe &hilfe,
                        int thema)
{
    haupt = new QPushButton(text, &dialog);
    haupt->setObjectName(name);
    auto *abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), &dialog);
    abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    // Not auto-default, so giving it focus does not make it the button Enter presses.
    abbrechen->setAutoDefault(false);
    QObject::connect(abbrechen, &QPushButton::clicked, &dialog, [&dialog] { dialog.schliessen(); });
    dialog.abbrechenKnopfSetzen(abbrechen);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(haupt);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(dialog.hilfeKnopf(hilfe, thema));
    return knoepfe;
}
