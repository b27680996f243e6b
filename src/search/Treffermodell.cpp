/*
 * Serves a Suchtreffer list to a view as a four-column table, reading the referenced list on each
 * request instead of copying it, so the list must outlive the model. Rows are the hit indices,
 * each cell's text is built in data when asked for, and headerData names the columns for the
 * horizontal header only.
 */
#include "search/Treffermodell.h"

#include <limits>

Treffermodell::Treffermodell(const Suchtreffer &treffer, QObject *parent)
    : QAbstractTableModel(parent)
    , m_treffer(treffer)
{
}

QString Treffermodell::nummer(qsizetype zeile)
{
    // The field width pads with zeros but never cuts: row 0 shows "0001", row 12344 shows "12345".
    return QStringLiteral("%1").arg(zeile + 1, 4, 10, QLatin1Char('0'));
}

int Treffermodell::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A view counts its rows in int; a larger hit list shows its first rows.
    return static_cast<int>(std::min<qsizetype>(m_treffer.anzahl(), std::numeric_limits<int>::max()));
}

int Treffermodell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spaltenzahl;
}

QVariant Treffermodell::data(const QModelIndex &index, int role) const
{
    // Only DisplayRole is answered; any other role gets an empty QVariant, so the view falls back
    // to its defaults.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const int zeile = index.row();
    switch (index.column()) {
    case Nr:
        return nummer(zeile);
    case Bedeutung:
        return m_treffer.bedeutung(zeile);
    case Sprache:
        return m_treffer.sprache(zeile);
    case Lektion:
        return m_treffer.lektion(zeile);
    default:
        return {};
    }
}

QVariant Treffermodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Nr:
        return QStringLiteral("Nr.");
    case Bedeutung:
        return QStringLiteral("Bedeutung");
    case Sprache:
        return QStringLiteral("Sprache");
    case Lektion:
        return QStringLiteral("Lektion");
    default:
        return {};
    }
}
