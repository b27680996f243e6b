#pragma once

#include "core/Sortierung.h"
#include "testing/Protokoll.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class Vokabelspeicher;

// The rows of the test log as the log viewer lists them: one row per non-blank line,
// twelve columns. Sorting compares the columns' texts (deutscheSortierung), so "10" comes
// before "9" and dates sort by their day. One direction serves all columns and turns over
// with every sort; it starts ascending, so the first sort is descending. The log is kept as
// its bytes; a cell's text is made when the view asks for it.
class Protokollmodell : public SortierbaresModell
{
    Q_OBJECT

public:
    explicit Protokollmodell(QObject *parent = nullptr);

    // The column titles of the viewer.
    static QStringList Spaltentitel();

    // Reads the log. False when the file exists but cannot be read; the list is then
    // empty and stays marked unread, so that closing never deletes the file.
    bool laden(const QString &pfad);
    bool gelesen() const { return m_gelesen; }

    // Sorts by the column's text in the direction opposite to the previous sort and
    // returns that direction.
    Qt::SortOrder spalteSortieren(int spalte);
    Qt::SortOrder richtung() const { return m_richtung; }

    // Removes every row; the file stays as it is until the viewer is closed with OK.
    void leeren();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QByteArray m_inhalt;
    QList<Protokollzeile> m_zeilen;
    Qt::SortOrder m_richtung = Qt::AscendingOrder;
    bool m_gelesen = true;
};

// Closing the viewer with OK: when no row is left, the log is deleted; a log that could
// not be read is kept. False when the file should have gone but could not be deleted.
bool ProtokollBestaetigen(const Vokabelspeicher &speicher, const Protokollmodell &modell);
