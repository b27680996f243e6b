#pragma once

#include <QString>

// Names a widget where it is made and hands it back: its object name (tests and the help
// find it by that) and, for a control that shows no text of its own, the name a screen
// reader says.
//     m_lblNote = benannt(new QLabel(rahmen), QStringLiteral("lblNote"));
template<class T>
T *benannt(T *widget, const QString &name, const QString &zugang = QString())
{
    widget->setObjectName(name);
    if (!zugang.isEmpty())
        widget->setAccessibleName(zugang);
    return widget;
}
