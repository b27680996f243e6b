#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Small file helpers of the exchange tests: bundles are copied out of tests/data into a
// temporary folder before a test changes them.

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

inline QByteArray lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Writes the bytes, creating the folders on the way.
inline void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
}
