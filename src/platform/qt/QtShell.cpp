#include "platform/qt/QtShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

void QtShell::oeffnen(const QString &adresse)
{
    // Only web and mail addresses are handed on; nothing is started from a file path.
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}

QString QtOrdnerwahl::waehlen(const QString &titel, const QString &startordner)
{
    QWidget *besitzer = QApplication::activeModalWidget();
    if (!besitzer)
        besitzer = QApplication::activeWindow();
    return QFileDialog::getExistingDirectory(besitzer, titel, startordner, QFileDialog::ShowDirsOnly);
}
