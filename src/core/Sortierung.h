#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <QList>
#include <QStringList>

#include <utility>

// The order of every sorted list of the program, as a German reader expects it: case and
// accents do not part "a", "A" and "ä" before the other letters, and digits count as
// characters, not as numbers ("10" comes before "9").
QCollator deutscheSortierung();

// The rows' order sorted by their texts (one text a row) in deutscheSortierung: for each
// new position the row that comes there. Stable in either direction, so rows with equal
// texts keep the order they had.
QList<int> sortierteReihenfolge(const QStringList &texte, Qt::SortOrder richtung);

// A table model that puts its own rows in order when a column head is clicked.
class SortierbaresModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Puts the rows into the order of their texts (see sortierteReihenfolge) as one layout
    // change; every persistent index moves with its row.
    template<class Zeile>
    void zeilenSortieren(QList<Zeile> &zeilen, const QStringList &texte, Qt::SortOrder richtung);

private:
    void persistenteVerschieben(const QList<int> &reihenfolge);
};

template<class Zeile>
void SortierbaresModell::zeilenSortieren(QList<Zeile> &zeilen, const QStringList &texte, Qt::SortOrder richtung)
{
    Q_ASSERT(texte.size() == zeilen.size());
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QList<int> reihenfolge = sortierteReihenfolge(texte, richtung);
    QList<Zeile> sortiert;
    sortiert.reserve(zeilen.size());
    for (const int alt : reihenfolge)
        sortiert.append(std::move(zeilen[alt]));
    zeilen = std::move(sortiert);
    persistenteVerschieben(reihenfolge);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
