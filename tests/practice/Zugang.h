#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

// The object names of the window's controls that a user can operate but a screen reader
// could not name (no text, no label pointing at them, no accessible name).
inline QStringList OhneZugangsnamen(QWidget *fenster)
{
    QStringList ohne;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled())
            continue;
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(w);
        if (!zugang || zugang->text(QAccessible::Name).trimmed().isEmpty())
            ohne.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName());
    }
    return ohne;
}
