/*
 * Implements melden by setting the Qt application's display name to text.
 */
#include "platform/qt/QtDienst.h"

#include <QGuiApplication>

void QtDienst::melden(const QString &text)
{
    QGuiApplication::setApplicationDisplayName(text);
}
