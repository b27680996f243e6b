/*
 * Collects each meaning BedeutungenAbgrenzen marks in a side's UTF-16 text as a slice, in order.
 */
#include "core/Bedeutungen.h"

QStringList BedeutungenZerlegen(const QString &gespeichert)
{
    QStringList bedeutungen;
    BedeutungenAbgrenzen(gespeichert.utf16(), gespeichert.size(), [&](qsizetype anfang, qsizetype laenge) {
        bedeutungen.append(gespeichert.sliced(anfang, laenge));
    });
    return bedeutungen;
}
