#pragma once

#include "Dateibaum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Small file helpers of the exchange tests: bundles are copied out of tests/data into a
// temporary folder (ordnerKopieren) before a test changes them.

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
