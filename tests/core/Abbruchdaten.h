#pragma once

#include "core/Zeilen.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The two versions of the store that the save helper writes in turn: the language list,
// the lesson list, a 1000-entry lesson and the error box of "Englisch".
namespace Abbruchdaten {

inline QStringList sprachen(int version)
{
    return {QStringLiteral("Englisch"), QStringLiteral("Version %1").arg(version)};
}

inline QStringList lektionen(int version)
{
    QStringList namen{QStringLiteral("Fehlerkasten"), QStringLiteral("Lektion")};
    for (int i = 0; i < 20 + version * 7; ++i)
        namen.append(QStringLiteral("Lektion %1 v%2").arg(i).arg(version));
    return namen;
}

inline QList<Vokabel> vokabeln(int version)
{
    QList<Vokabel> liste;
    for (int i = 0; i < 1000; ++i)
        liste.append({QStringLiteral("Wort %1 der Fassung %2 [äöü]").arg(i).arg(version),
                      QStringLiteral("word %1 of version %2 [meaning]").arg(i).arg(version)});
    return liste;
}

inline QStringList kasten(int version)
{
    QStringList zeilen;
    for (int i = 0; i < 50 + version * 30; ++i)
        zeilen.append(QStringLiteral("falsch %1@wrong %2").arg(i).arg(version));
    return zeilen;
}

// The n-th answer (from 1) the helper appends to the review history: lines of changing
// length, so that the appends end at every offset of a disk block sooner or later.
inline QByteArray verlaufszeile(int n)
{
    return QStringLiteral("2026-12-13T18:05:09+01:00@F@%1@Wort %2 [%3]@word %2")
        .arg(n % 4 + 1)
        .arg(n)
        .arg(QString(n % 37, QChar(0xE4)))
        .toUtf8();
}

} // namespace Abbruchdaten
