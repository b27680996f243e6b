#pragma once

#include "search/Suchtreffer.h"

#include <QAbstractTableModel>

// The hits of a search as the rows of the results list: "Nr.", "Bedeutung", "Sprache",
// "Lektion". The texts are made when a row is shown, so a list of millions of hits
// opens at once.
class Treffermodell : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Spalte { Nr, Bedeutung, Sprache, Lektion, Spaltenzahl };

    explicit Treffermodell(const Suchtreffer &treffer, QObject *parent = nullptr);

    // The row number: four digits with leading zeros, more digits from 10000 on.
    static QString nummer(qsizetype zeile);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const Suchtreffer &m_treffer;
};
