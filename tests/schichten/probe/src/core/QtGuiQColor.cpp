// Domain code using Qt Gui through Qt's common include folder.
#include <QtGui/QColor>

int Rotanteil(const QColor &farbe)
{
    return farbe.red();
}
