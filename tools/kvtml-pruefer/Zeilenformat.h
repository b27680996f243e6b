#pragma once

#include <QString>

// The fields of the checker's line format: a backslash, a tab, a line feed and a carriage
// return stand as "\\", "\t", "\n" and "\r". Shared by the checker (Qt 5) and the tests of the
// main build (Qt 6), so both read and write one format.
namespace Zeilenformat {

inline QString maskieren(const QString &text)
{
    QString ergebnis;
    for (const QChar zeichen : text) {
        if (zeichen == QLatin1Char('\\'))
            ergebnis += QLatin1String("\\\\");
        else if (zeichen == QLatin1Char('\t'))
            ergebnis += QLatin1String("\\t");
        else if (zeichen == QLatin1Char('\n'))
            ergebnis += QLatin1String("\\n");
        else if (zeichen == QLatin1Char('\r'))
            ergebnis += QLatin1String("\\r");
        else
            ergebnis += zeichen;
    }
    return ergebnis;
}

inline QString entmaskieren(const QString &feld)
{
    QString ergebnis;
    for (int i = 0; i < feld.size(); ++i) {
        if (feld.at(i) != QLatin1Char('\\') || i + 1 == feld.size()) {
            ergebnis += feld.at(i);
            continue;
        }
        const QChar naechstes = feld.at(++i);
        ergebnis += naechstes == QLatin1Char('t')   ? QLatin1Char('\t')
                    : naechstes == QLatin1Char('n') ? QLatin1Char('\n')
                    : naechstes == QLatin1Char('r') ? QLatin1Char('\r')
                                                    : naechstes;
    }
    return ergebnis;
}

} // namespace Zeilenformat
