/*
 * Creates the three widgets under eltern and returns a layout without a parent; the caller must
 * place that layout and fill the returned label.
 */
#include "editing/ui/Lektionszeile.h"

#include "widgets/Bilder.h"

#include <QHBoxLayout>
#include <QLabel>

Lektionszeile LektionszeileErstellen(QWidget *eltern)
{
    auto *imgInfo = new QLabel(eltern);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    // The information picture is scaled to 16×16 pixels, keeping its aspect ratio.
    imgInfo->setPixmap(Bildchen(Bild::Info).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *lblAktuelleLektion = new QLabel(QStringLiteral("Aktuelle Lektion:"), eltern);
    lblAktuelleLektion->setObjectName(QStringLiteral("lblAktuelleLektion"));
    auto *lblLektion = new QLabel(eltern);
    lblLektion->setObjectName(QStringLiteral("lblLektion"));
    // Plain text, so a lesson name is shown literally and never read as rich text.
    lblLektion->setTextFormat(Qt::PlainText);
    auto *layout = new QHBoxLayout;
    layout->addWidget(imgInfo);
    layout->addWidget(lblAktuelleLektion);
    layout->addWidget(lblLektion, 1);
    return {layout, lblLektion};
}
