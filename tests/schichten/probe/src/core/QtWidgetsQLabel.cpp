// Domain code using a widget through Qt's common include folder, which a Core-only library has too.
#include <QtWidgets/QLabel>

void Beschriften(QLabel &label)
{
    label.clear();
}
