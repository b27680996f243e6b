/*
 * Builds the heading frame with the fixed caption and picture, names its parts, and fixes the text
 * width so the text wraps there.
 */
#include "editing/ui/Information.h"

#include "widgets/Informationsrahmen.h"

#include <QLabel>

Informationsrahmen *InformationAnlegen(const QString &text, int textbreite, QWidget *parent)
{
    auto *rahmen = new Informationsrahmen(QStringLiteral("Information"), Bild::Information, text, parent);
    rahmen->setObjectName(QStringLiteral("frmInformation"));
    rahmen->bild()->setObjectName(QStringLiteral("imgInformation"));
    rahmen->text()->setObjectName(QStringLiteral("lblInfoText"));
    rahmen->text()->setFixedWidth(textbreite);
    return rahmen;
}
