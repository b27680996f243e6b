#pragma once

#include <QStringList>

class QWidget;

// The interactive controls of a window (the window itself and every widget below it)
// that a screen reader could not name: buttons, boxes, lists, sliders, tabs and links
// whose accessible name (QAccessible::Name) is empty. Each as "objectName (class)".
// Hidden controls count too: they show up later. Parts that Qt builds inside a control
// (a combo box's line edit, a scroll area's bars) are the control's own business.
//
// Use: const QStringList fehlend = ZugaenglichkeitPruefen(fenster);
//      QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(", ")));
QStringList ZugaenglichkeitPruefen(QWidget *fenster);
