#include "testing/Protokollmodell.h"

#include "testing/Protokoll.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

Protokollmodell::Protokollmodell(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QStringList Protokollmodell::Spaltentitel()
{
    return {QStringLiteral("Benutzer"),          QStringLiteral("Sprache"), QStringLiteral("Lektion"),
            QStringLiteral("Richtig"),           QStringLiteral("Falsch"),  QStringLiteral("Gesamt"),
            QStringLiteral("Richtig"),           QStringLiteral("Note"),    QStringLiteral("Dauer der Abfrage"),
            QStringLiteral("Dauer pro Vokabel"), QStringLiteral("Uhrzeit"), QStringLiteral("Datum")};
}

bool Protokollmodell::laden(const QString &pfad)
{
    auto zeilen = ProtokollLesen(pfad);
    beginResetModel();
    m_gelesen = zeilen.has_value();
    m_zeilen.clear();
    if (zeilen) {
        m_zeilen = std::move(*zeilen);
        // A line edited by hand may have fewer or more fields than the twelve columns.
        for (QStringList &felder : m_zeilen)
            felder.resize(ProtokollFelder);
    }
    endResetModel();
    return m_gelesen;
}

Qt::SortOrder Protokollmodell::spalteSortieren(int spalte)
{
    m_richtung = m_richtung == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sort(spalte, m_richtung);
    return m_richtung;
}

void Protokollmodell::leeren()
{
    beginResetModel();
    m_zeilen.clear();
    endResetModel();
}

int Protokollmodell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int Protokollmodell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ProtokollFelder;
}

QVariant Protokollmodell::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return m_zeilen.at(index.row()).at(index.column());
}

QVariant Protokollmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ProtokollFelder)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Spaltentitel().at(section);
}

void Protokollmodell::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ProtokollFelder)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Text order as a German reader expects it: case and accents do not part "a", "A" and
    // "ä" before the other letters; digits count as characters, not as numbers.
    QCollator vergleich{QLocale(QLocale::German, QLocale::Germany)};
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    vergleich.setNumericMode(false);
    QList<QCollatorSortKey> schluessel;
    schluessel.reserve(m_zeilen.size());
    for (const QStringList &felder : std::as_const(m_zeilen))
        schluessel.append(vergleich.sortKey(felder.at(column)));

    QList<int> reihenfolge(m_zeilen.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    // Stable, so rows with the same text keep their order.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
        const int c = schluessel.at(a).compare(schluessel.at(b));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });

    QList<QStringList> sortiert;
    sortiert.reserve(m_zeilen.size());
    QList<int> neuePosition(m_zeilen.size());
    for (int neu = 0; neu < reihenfolge.size(); ++neu) {
        sortiert.append(std::move(m_zeilen[reihenfolge.at(neu)]));
        neuePosition[reihenfolge.at(neu)] = neu;
    }
    m_zeilen = std::move(sortiert);

    const QModelIndexList alt = persistentIndexList();
    QModelIndexList neu;
    neu.reserve(alt.size());
    for (const QModelIndex &index : alt)
        neu.append(index.isValid() ? createIndex(neuePosition.at(index.row()), index.column()) : QModelIndex());
    changePersistentIndexList(alt, neu);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ProtokollBestaetigen(const Vokabelspeicher &speicher, const Protokollmodell &modell)
{
    if (modell.rowCount() > 0 || !modell.gelesen())
        return true;
    return ProtokollLoeschen(speicher);
}
