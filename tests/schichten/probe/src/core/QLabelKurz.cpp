// Domain code using a widget by its short name, which builds once the library links Qt Widgets.
#include <QLabel>

void Beschriften(QLabel &label)
{
    label.clear();
}
