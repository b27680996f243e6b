#pragma once

#include "core/Sortierung.h"
#include "core/Umbenennungen.h"
#include "core/Zeilen.h"

#include <QList>
#include <QSet>

class Vokabelspeicher;

// The position of an entry as the editor shows it: four digits with leading zeros
// (0001, 0042), from 1000 on the plain number.
QString VokabelNummer(int position);

// The vocabulary editor's working copy of one lesson: three columns (Nr., Deutsch,
// the language), one row per entry. Every row carries its Nr. text, renumbered to the
// rows' positions after each removal and sort. Nothing reaches the file before sichern().
class Vokabelliste : public SortierbaresModell
{
    Q_OBJECT

public:
    enum Spalte { SpalteNr, SpalteDeutsch, SpalteSprache, Spaltenzahl };

    explicit Vokabelliste(const QString &sprache, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Sorts by the texts of the column as the list shows them (deutscheSortierung); equal
    // texts keep their order.
    void sort(int spalte, Qt::SortOrder richtung = Qt::AscendingOrder) override;

    // Reads the lesson. False when it could not be read whole (missing or unreadable
    // file, a line without "@") or holds no entry; the rows read so far stay.
    bool laden(const Vokabelspeicher &speicher, const QString &lektion);
    // False after a load that stopped early: the list then lacks entries of the file and
    // must never replace it, so changing, removing and sorting are refused.
    bool bearbeitbar() const { return m_vollstaendig; }

    int anzahl() const { return static_cast<int>(m_zeilen.size()); }
    const Vokabel &vokabel(int zeile) const { return m_zeilen.at(zeile).vokabel; }
    // The entries in the list's order.
    QList<Vokabel> vokabeln() const;

    // Puts the texts into the row as they are. Only a real difference marks the list changed.
    bool aendern(int zeile, const Vokabel &neu);
    // Removes the row; returns the row to select afterwards (the one now at its place,
    // else the new last one; -1 when the list is empty).
    int entfernen(int zeile);
    // A click on a column head: switches the one direction of the list, then sorts.
    bool sortieren(int spalte);
    Qt::SortOrder richtung() const { return m_richtung; }
    int sortierspalte() const { return m_sortierspalte; }

    bool geaendert() const { return m_geaendert; }
    // Rewrites the lesson from the rows, in their order, texts as they stand. Once written,
    // every entry whose text differs from the one the file held before is reported to
    // umbenennungen, so that what is kept under the old text follows it; a new text the file
    // already held is an entry of its own and keeps what it has (two entries that swap
    // their texts, an entry changed into another one). Nothing is reported when the write
    // fails: the file still holds the old texts, and a later save reports them.
    bool sichern(const Vokabelspeicher &speicher, const QString &lektion,
                 const Umbenennungsverteiler *umbenennungen = nullptr);

    QString text(int zeile, int spalte) const;
    // The first row whose German or foreign side is the text; -1 when there is none.
    int zeileMitSeite(const QString &seite) const;

private:
    struct Zeile
    {
        QString nummer;
        Vokabel vokabel;
        // The entry as the file held it at the last load or save.
        Vokabel gesichert;
    };

    // Gives every row from the given one on the number of its position.
    void neuNummerieren(int ab);
    static QString dateitext(const Vokabel &vokabel);
    void dateitexteMerken();

    QString m_sprache;
    QList<Zeile> m_zeilen;
    // The entries' lines as the file held them at the last load or save.
    QSet<QString> m_dateitexte;
    bool m_vollstaendig = false;
    bool m_geaendert = false;
    // The first click sorts ascending.
    Qt::SortOrder m_richtung = Qt::DescendingOrder;
    int m_sortierspalte = -1;
};
