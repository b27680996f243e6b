#include "widgets/Farben.h"

#include <QGroupBox>

void Einfaerben(QWidget *widget, const QColor &farbe, bool fett)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, farbe);
    palette.setColor(QPalette::Text, farbe);
    widget->setPalette(palette);
    QFont schrift = widget->font();
    schrift.setBold(fett);
    widget->setFont(schrift);
}

void RahmentitelEinfaerben(QGroupBox *rahmen, const QColor &farbe)
{
    // A style sheet reaches the title only; palette and font would pass on to the children.
    rahmen->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { color: %2; font-weight: bold; }").arg(rahmen->objectName(), farbe.name()));
}
