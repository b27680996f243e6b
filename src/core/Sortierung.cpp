/*
 * Sorts table rows in German collation order. deutscheSortierung builds the collator, and
 * sortierteReihenfolge turns one text per row into a permutation. The model's zeilenSortieren
 * applies that permutation to the rows between the layout signals, and persistenteVerschieben
 * moves the persistent indexes to match.
 */
#include "core/Sortierung.h"

#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

QCollator deutscheSortierung()
{
    QCollator sortierung{QLocale(QLocale::German, QLocale::Germany)};
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    // With numeric mode off, digits compare as characters, so "10" sorts before "9".
    sortierung.setNumericMode(false);
    return sortierung;
}

QList<int> sortierteReihenfolge(const QStringList &texte, Qt::SortOrder richtung)
{
    const QCollator sortierung = deutscheSortierung();
    // Each text gets one sort key, so the sort compares keys instead of running the collator on
    // strings again and again.
    QList<QCollatorSortKey> schluessel;
    schluessel.reserve(texte.size());
    for (const QString &text : texte)
        schluessel.append(sortierung.sortKey(text));
    QList<int> reihenfolge(texte.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    // Indexes are sorted, not texts. For ["b","a","B"] ascending, "b" and "B" compare equal,
    // giving [1,0,2]; descending flips only the comparison, so equal rows still keep their order:
    // [0,2,1].
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
        const int vergleich = schluessel.at(a).compare(schluessel.at(b));
        return richtung == Qt::AscendingOrder ? vergleich < 0 : vergleich > 0;
    });
    return reihenfolge;
}

void SortierbaresModell::persistenteVerschieben(const QList<int> &reihenfolge)
{
    // Inverts the permutation: reihenfolge [1,0,2] gives neueStelle[1]=0, neueStelle[0]=1,
    // neueStelle[2]=2, the new row of each old row.
    QList<int> neueStelle(reihenfolge.size());
    for (int neu = 0; neu < reihenfolge.size(); ++neu)
        neueStelle[reihenfolge.at(neu)] = neu;
    const QModelIndexList alt = persistentIndexList();
    QModelIndexList neu;
    neu.reserve(alt.size());
    for (const QModelIndex &index : alt)
        neu.append(index.isValid() ? createIndex(neueStelle.at(index.row()), index.column()) : QModelIndex());
    changePersistentIndexList(alt, neu);
}
