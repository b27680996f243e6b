/*
 * A table model over the raw log bytes. laden replaces the bytes and row offsets in one model
 * reset, data and sort decode single fields through protokollFeld, and sorting only reorders the
 * offsets. ProtokollBestaetigen uses the row count and the read flag to decide whether closing
 * deletes the file.
 */
#include "testing/Protokollmodell.h"

Protokollmodell::Protokollmodell(QObject *parent)
    : SortierbaresModell(parent)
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
    auto inhalt = protokollBytesLesen(pfad);
    beginResetModel();
    // A failed read leaves empty bytes, so the view shows no rows, while m_gelesen records that
    // the file was not read.
    m_gelesen = inhalt.has_value();
    m_inhalt = inhalt.value_or(QByteArray());
    m_zeilen = protokollZeilen(m_inhalt);
    endResetModel();
    return m_gelesen;
}

Qt::SortOrder Protokollmodell::spalteSortieren(int spalte)
{
    // The direction is flipped before sorting. It starts ascending, so the first sort is
    // descending, and each later sort reverses it whatever the column.
    m_richtung = m_richtung == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sort(spalte, m_richtung);
    return m_richtung;
}

void Protokollmodell::leeren()
{
    beginResetModel();
    // m_gelesen is left as it is, so emptying the list of a log that was read lets
    // ProtokollBestaetigen delete the file.
    m_zeilen.clear();
    m_inhalt.clear();
    endResetModel();
}

int Protokollmodell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int Protokollmodell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : protokollfelder;
}

QVariant Protokollmodell::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The tooltip gets the same text as the cell.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // A line edited by hand may have fewer or more fields than the twelve columns.
    return protokollFeld(m_inhalt, m_zeilen.at(index.row()), index.column());
}

QVariant Protokollmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= protokollfelder)
        return SortierbaresModell::headerData(section, orientation, role);
    return Spaltentitel().at(section);
}

void Protokollmodell::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= protokollfelder)
        return;
    QStringList texte;
    texte.reserve(m_zeilen.size());
    // Each row's key is decoded once into a list parallel to m_zeilen, which zeilenSortieren
    // reorders; the bytes stay untouched.
    for (const Protokollzeile &zeile : std::as_const(m_zeilen))
        texte.append(protokollFeld(m_inhalt, zeile, column));
    zeilenSortieren(m_zeilen, texte, order);
}

bool ProtokollBestaetigen(const Vokabelspeicher &speicher, const Protokollmodell &modell)
{
    // When rows are left or the log was unread, nothing is deleted and closing succeeds.
    if (modell.rowCount() > 0 || !modell.gelesen())
        return true;
    return ProtokollLoeschen(speicher);
}
