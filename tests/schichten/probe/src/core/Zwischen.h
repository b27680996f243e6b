#pragma once

// A domain header that drags a Qt Gui header into whatever includes it.
#include <QtGui/QColor>

inline QColor Warnfarbe()
{
    return QColor(255, 0, 0);
}
