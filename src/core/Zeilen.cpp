#include "core/Zeilen.h"

bool IstLeer(const QString &zeile)
{
    for (const QChar c : zeile) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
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
    return {zeile.left(erstes), zeile.mid(erstes + 1, zweites < 0 ? -1 : zweites - erstes - 1)};
}

QString ZeileAusVokabel(const Vokabel &vokabel)
{
    return vokabel.deutsch + QLatin1Char('@') + vokabel.fremd;
}

int ListenIndex(const QStringList &liste, const QString &text)
{
    const QString gesucht = text.toUpper();
    for (int i = 0; i < liste.size(); ++i) {
        if (liste.at(i).toUpper() == gesucht)
            return i;
    }
    return -1;
}
