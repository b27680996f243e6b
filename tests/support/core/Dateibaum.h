#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// Every folder and file below a folder with its bytes (folders end with "/" and hold
// nothing), so a test can tell that a flow touched exactly what it should.
inline QMap<QString, QByteArray> Dateibaum(const QString &ordner)
{
    QMap<QString, QByteArray> baum;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = QDir(ordner).relativeFilePath(pfad);
        if (it.fileInfo().isDir()) {
            baum.insert(relativ + QLatin1Char('/'), QByteArray());
        } else {
            QFile datei(pfad);
            baum.insert(relativ, datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<unlesbar>"));
        }
    }
    return baum;
}

// The exact names in a folder, so a change of case shows on any file system.
inline QStringList NamenIn(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name | QDir::IgnoreCase);
}

// Copies a folder with everything below it; files keep their permissions.
inline void ordnerKopieren(const QString &quelle, const QString &ziel)
{
    QDir().mkpath(ziel);
    QDirIterator it(quelle, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = QDir(quelle).relativeFilePath(pfad);
        if (it.fileInfo().isDir())
            QDir().mkpath(ziel + QLatin1Char('/') + relativ);
        else
            QFile::copy(pfad, ziel + QLatin1Char('/') + relativ);
    }
}
