#pragma once

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

// Types the text into the box one key at a time, as a keyboard would: each key carries
// its character, also where no key code exists for it (e.g. "€" or "д").
inline void Tippen(QLineEdit *feld, const QString &text)
{
    for (const QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(feld, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(feld, &los);
    }
}

// Pastes the text through the clipboard with Ctrl+V.
inline void Einfuegen(QLineEdit *feld, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(feld, &druck);
}
