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

namespace {

// The browsers open over the dialog that asked for them.
QWidget *besitzer()
{
    QWidget *fenster = QApplication::activeModalWidget();
    return fenster ? fenster : QApplication::activeWindow();
}

} // namespace

QString QtOrdnerwahl::waehlen(const QString &titel, const QString &startordner)
{
    return QFileDialog::getExistingDirectory(besitzer(), titel, startordner, QFileDialog::ShowDirsOnly);
}

QString QtOrdnerwahl::dateiOeffnen(const QString &titel, const QString &startordner, const QString &filter)
{
    return QFileDialog::getOpenFileName(besitzer(), titel, startordner, filter);
}

QString QtOrdnerwahl::dateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter)
{
    return QFileDialog::getSaveFileName(besitzer(), titel, vorschlag, filter);
}
