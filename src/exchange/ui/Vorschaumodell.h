#pragma once

#include "exchange/Textformat.h"

#include <QAbstractTableModel>

// The first records of a delimited text file as a table: one column per field, headed by the
// file's column names (or "Spalte N") and the side a column holds; a row headed by its line.
class Vorschaumodell : public QAbstractTableModel
{
public:
    // How many records the preview shows.
    static constexpr int zeilenzahl = 100;

    using QAbstractTableModel::QAbstractTableModel;

    // The records (only the first zeilenzahl are kept), their column names, the two sides'
    // columns and whether fields are shown with HTML stripped.
    void setzen(const QList<Textformat::Zeile> &zeilen, const QStringList &namen, Textformat::Spalten spalten,
                bool html);
    // The number of columns of the records shown, at least two.
    int spaltenzahl() const { return m_spaltenzahl; }

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    // The name a column of the file shows in the preview and in the column choices.
    static QString spaltentitel(const QStringList &namen, int spalte);

private:
    QList<Textformat::Zeile> m_zeilen;
    QStringList m_namen;
    Textformat::Spalten m_spalten;
    bool m_html = false;
    int m_spaltenzahl = 2;
};
