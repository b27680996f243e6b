/*
 * Helpers for lesson lines: trimming blanks, splitting and joining at "@", and a list lookup that
 * ignores case using the code page's upper case.
 */
#include "core/Zeilen.h"

#include "core/Windows1252.h"

QString OhneRandblanks(const QString &text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    // Only the space character is trimmed: "  a\t " gives "a\t".
    while (anfang < ende && text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

bool IstLeer(const QString &zeile)
{
    return OhneRandblanks(zeile).isEmpty();
}

QStringList ZeileZerlegen(const QString &zeile)
{
    return zeile.split(QLatin1Char('@'));
}

Vokabel VokabelAusZeile(const QString &zeile)
{
    const qsizetype erstes = zeile.indexOf(QLatin1Char('@'));
    if (erstes < 0)
        return {zeile, QString()};
    const qsizetype zweites = zeile.indexOf(QLatin1Char('@'), erstes + 1);
    // "a@b@c" gives "a" and "b"; without a second "@", the length -1 takes the rest of the line.
    return {zeile.left(erstes), zeile.mid(erstes + 1, zweites < 0 ? -1 : zweites - erstes - 1)};
}

QString ZeileAusVokabel(const Vokabel &vokabel)
{
    return vokabel.deutsch + QLatin1Char('@') + vokabel.fremd;
}

int ListenIndex(const QStringList &liste, const QString &text)
{
    // Both sides are put in upper case by the same rule, so "straße" finds "STRAßE".
    const QString gesucht = Windows1252::gross(text);
    for (int i = 0; i < liste.size(); ++i) {
        if (Windows1252::gross(liste.at(i)) == gesucht)
            return i;
    }
    return -1;
}
