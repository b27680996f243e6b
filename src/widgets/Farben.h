#pragma once

#include <QColor>

class QGroupBox;
class QWidget;

// The colours of the test windows: right answers green, wrong ones dark red, and the
// time limit red when it runs short.
inline QColor Gruen()
{
    return QColor(0, 128, 0);
}

inline QColor Dunkelrot()
{
    return QColor(128, 0, 0);
}

inline QColor Rot()
{
    return QColor(192, 0, 0);
}

// Text in the colour, bold when asked.
void Einfaerben(QWidget *widget, const QColor &farbe, bool fett);

// A frame whose title stands in the colour, bold, while its contents keep their own look.
void RahmentitelEinfaerben(QGroupBox *rahmen, const QColor &farbe);
