#pragma once

#include <QStringList>

class QWidget;

// The interactive controls of a window (the window itself and every widget below it)
// that a screen reader could not name: buttons, boxes, lists, sliders, tabs and links
// whose accessible name (QAccessible::Name) is empty, each as "objectName (class)"; and
// the entries of its menus, menu bar and context menus without a name, each as
// "menu's objectName: entry n (QAction)".
// Hidden controls count too, since they appear later: pages of stacked widgets and tabs
// not shown, menus not open, and what Qt builds into a window and shows only when needed
// (the extension button of a tool bar or menu bar that is too narrow, the clear button of
// a text box). Parts that Qt builds inside a control and names through it (a combo box's
// line edit and list, a scroll area's bars and headers) are the control's own business.
//
// Use: const QStringList fehlend = ZugaenglichkeitPruefen(fenster);
//      QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(", ")));
QStringList ZugaenglichkeitPruefen(QWidget *fenster);
