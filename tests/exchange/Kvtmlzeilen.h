#pragma once

#include "Zeilenformat.h"

#include "exchange/Kvtml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The line format of tools/kvtml-pruefer (see its main.cpp): what KDE's KVTML library read
// from a document, or what it is to write. The tests of Lexibor's reader compare with it.
namespace Kvtmlzeilen {

struct Lektion
{
    // 0 is the library's root lesson, 1 a lesson of the document, 2 one inside it, ...
    int ebene = 1;
    QString name;
    QList<QStringList> eintraege;
};

struct Dokument
{
    QString titel;
    QList<Kvtml::Kennung> kennungen;
    QList<Lektion> lektionen;
};

using Zeilenformat::entmaskieren;
using Zeilenformat::maskieren;

// Lines the reader does not know are left out; the tests compare what follows.
inline Dokument lesen(const QByteArray &bytes)
{
    Dokument dokument;
    for (const QString &zeile : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList felder = zeile.split(QLatin1Char('\t'));
        for (QString &feld : felder)
            feld = entmaskieren(feld);
        const QString art = felder.takeFirst();
        if (art == QLatin1String("titel") && !felder.isEmpty())
            dokument.titel = felder.at(0);
        else if (art == QLatin1String("kennung") && felder.size() == 2)
            dokument.kennungen.append({felder.at(0), felder.at(1)});
        else if (art == QLatin1String("lektion") && felder.size() == 2)
            dokument.lektionen.append({felder.at(0).toInt(), felder.at(1), {}});
        else if (art == QLatin1String("eintrag") && !dokument.lektionen.isEmpty())
            dokument.lektionen.last().eintraege.append(felder);
    }
    return dokument;
}

inline QByteArray schreiben(const Dokument &dokument)
{
    QString text = QStringLiteral("titel\t%1\n").arg(maskieren(dokument.titel));
    for (const Kvtml::Kennung &kennung : dokument.kennungen)
        text += QStringLiteral("kennung\t%1\t%2\n").arg(maskieren(kennung.name), maskieren(kennung.gebiet));
    for (const Lektion &lektion : dokument.lektionen) {
        text += QStringLiteral("lektion\t%1\t%2\n").arg(lektion.ebene).arg(maskieren(lektion.name));
        for (const QStringList &eintrag : lektion.eintraege) {
            QStringList felder;
            for (const QString &feld : eintrag)
                felder.append(maskieren(feld));
            text += QStringLiteral("eintrag\t%1\n").arg(felder.join(QLatin1Char('\t')));
        }
    }
    return text.toUtf8();
}

// The lessons as Lexibor names them: a lesson inside another as "<outer> - <inner>", an outer
// lesson without entries of its own left out, the root lesson only where it holds entries;
// the translations deutsch and fremd as the entry's sides.
inline QList<Kvtml::Lektion> alsLektionen(const Dokument &dokument, int deutsch, int fremd)
{
    QList<Kvtml::Lektion> lektionen;
    QStringList pfad;
    for (qsizetype i = 0; i < dokument.lektionen.size(); ++i) {
        const Lektion &lektion = dokument.lektionen.at(i);
        if (lektion.ebene > 0) {
            pfad = pfad.mid(0, lektion.ebene - 1);
            pfad.append(lektion.name);
        }
        const bool hatKinder = i + 1 < dokument.lektionen.size() && dokument.lektionen.at(i + 1).ebene > lektion.ebene;
        if ((lektion.ebene == 0 || hatKinder) && lektion.eintraege.isEmpty())
            continue;
        Kvtml::Lektion ziel;
        ziel.name = lektion.ebene == 0 ? lektion.name : pfad.join(QStringLiteral(" - "));
        for (const QStringList &eintrag : lektion.eintraege)
            ziel.vokabeln.append({eintrag.value(deutsch), eintrag.value(fremd)});
        lektionen.append(ziel);
    }
    return lektionen;
}

// Lexibor's lessons in the line format, German as language 0.
inline Dokument ausLektionen(const QString &titel, const Kvtml::Kennung &fremdsprache,
                             const QList<Kvtml::Lektion> &lektionen)
{
    Dokument dokument{titel, {{QStringLiteral("Deutsch"), QStringLiteral("de")}, fremdsprache}, {}};
    for (const Kvtml::Lektion &lektion : lektionen) {
        Lektion zeilen{1, lektion.name, {}};
        for (const Vokabel &vokabel : lektion.vokabeln)
            zeilen.eintraege.append({vokabel.deutsch, vokabel.fremd});
        dokument.lektionen.append(zeilen);
    }
    return dokument;
}

} // namespace Kvtmlzeilen
