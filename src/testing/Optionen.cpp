/*
 * Helpers for the number boxes of the test options: GanzzahlTeil trims a text to a whole number,
 * ZahlAusText checks it against a range, and BereichText words the refusal.
 */
#include "testing/Optionen.h"

QString GanzzahlTeil(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Only the digits before a decimal point count; leading zeros are dropped.
    QString ziffern;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        // A zero is kept only once another digit came before it: "007" gives "7", while "000" and
        // "-0" both give "0", with the sign lost.
        if (!ziffern.isEmpty() || text.at(i) != QLatin1Char('0'))
            ziffern.append(text.at(i));
    }
    if (ziffern.isEmpty())
        return QStringLiteral("0");
    return negativ ? QLatin1Char('-') + ziffern : ziffern;
}

std::optional<int> ZahlAusText(const QString &ganzzahl, int mindestens, int hoechstens)
{
    bool zahl = false;
    // toInt also fails on a digit string too long for an int, so such a text gives nothing rather
    // than a wrapped value.
    const int wert = ganzzahl.toInt(&zahl);
    if (!zahl || wert < mindestens || wert > hoechstens)
        return std::nullopt;
    return wert;
}

QString BereichText(int mindestens, int hoechstens)
{
    return QStringLiteral("Bitte gib einen Wert ein, der zwischen %1 und %2 liegt.").arg(mindestens).arg(hoechstens);
}
