/*
 * A table model for the vocabulary editor in which each Zeile keeps its shown number, its current
 * entry and the entry as last saved. laden fills the rows from the lesson file; aendern, entfernen
 * and sort edit them and renumber; sichern writes the file and then reports edited entries as
 * renames. Every edit and save is refused unless the whole file was read, since a write would
 * otherwise drop the unread lines.
 */
#include "editing/Vokabelliste.h"

#include "core/Vokabelspeicher.h"
#include "editing/Lektionsinhalt.h"

#include <algorithm>

QString VokabelNummer(int position)
{
    // Pads to four digits, so 7 becomes "0007"; numbers with more digits are not cut.
    return QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0'));
}

Vokabelliste::Vokabelliste(const QString &sprache, QObject *parent)
    : SortierbaresModell(parent)
    , m_sprache(sprache)
{
}

int Vokabelliste::rowCount(const QModelIndex &parent) const
{
    // The model is flat: a valid parent has no children.
    return parent.isValid() ? 0 : anzahl();
}

int Vokabelliste::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spaltenzahl;
}

QString Vokabelliste::text(int zeile, int spalte) const
{
    // Rows out of range give empty text.
    if (zeile < 0 || zeile >= anzahl())
        return {};
    const Zeile &z = m_zeilen.at(zeile);
    switch (spalte) {
    case SpalteNr:
        return z.nummer;
    case SpalteDeutsch:
        return z.vokabel.deutsch;
    case SpalteSprache:
        return z.vokabel.fremd;
    default:
        return {};
    }
}

QVariant Vokabelliste::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(index.row(), index.column());
    return {};
}

QVariant Vokabelliste::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SpalteNr:
        return QStringLiteral("Nr.");
    case SpalteDeutsch:
        return QStringLiteral("Deutsch");
    case SpalteSprache:
        return m_sprache;
    default:
        return {};
    }
}

bool Vokabelliste::laden(const Vokabelspeicher &speicher, const QString &lektion)
{
    const Lektionsinhalt inhalt = LektionEinlesen(speicher, m_sprache, lektion);
    // The file is read before the reset begins, so the view keeps the old rows until the new ones
    // are ready.
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(inhalt.vokabeln.size());
    for (const Vokabel &vokabel : inhalt.vokabeln)
        m_zeilen.append({VokabelNummer(anzahl() + 1), vokabel, vokabel});
    m_vollstaendig = inhalt.vollstaendig;
    m_geaendert = false;
    dateitexteMerken();
    endResetModel();
    // An empty lesson also returns false, even when it was read completely.
    return m_vollstaendig && !m_zeilen.isEmpty();
}

QList<Vokabel> Vokabelliste::vokabeln() const
{
    QList<Vokabel> liste;
    liste.reserve(anzahl());
    for (const Zeile &z : m_zeilen)
        liste.append(z.vokabel);
    return liste;
}

void Vokabelliste::neuNummerieren(int ab)
{
    for (int i = ab; i < anzahl(); ++i)
        m_zeilen[i].nummer = VokabelNummer(i + 1);
    // Nothing is signalled when ab is past the last row, for example after removing the last row.
    if (ab < anzahl())
        emit dataChanged(index(ab, SpalteNr), index(anzahl() - 1, SpalteNr));
}

bool Vokabelliste::aendern(int zeile, const Vokabel &neu)
{
    if (!m_vollstaendig || zeile < 0 || zeile >= anzahl())
        return false;
    // Storing an equal entry is no change, so m_geaendert and the view are left alone.
    if (m_zeilen.at(zeile).vokabel == neu)
        return false;
    m_zeilen[zeile].vokabel = neu;
    m_geaendert = true;
    emit dataChanged(index(zeile, SpalteDeutsch), index(zeile, SpalteSprache));
    return true;
}

int Vokabelliste::entfernen(int zeile)
{
    if (!m_vollstaendig || zeile < 0 || zeile >= anzahl())
        return -1;
    beginRemoveRows({}, zeile, zeile);
    m_zeilen.removeAt(zeile);
    endRemoveRows();
    m_geaendert = true;
    neuNummerieren(zeile);
    // Returns the row to select next: with 5 rows, removing row 4 returns min(4, 3) = 3, and
    // removing the only row returns -1.
    return std::min(zeile, anzahl() - 1);
}

bool Vokabelliste::sortieren(int spalte)
{
    if (!m_vollstaendig || spalte < 0 || spalte >= Spaltenzahl)
        return false;
    // Each call flips the direction, so sorting by the same column twice reverses the order.
    m_richtung = m_richtung == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sort(spalte, m_richtung);
    return true;
}

void Vokabelliste::sort(int spalte, Qt::SortOrder richtung)
{
    if (!m_vollstaendig || spalte < 0 || spalte >= Spaltenzahl)
        return;
    m_sortierspalte = spalte;
    m_richtung = richtung;

    QStringList texte;
    texte.reserve(anzahl());
    // Rows are sorted by the texts they show; the zero-padded numbers in the Nr. column sort in
    // numeric order.
    for (int zeile = 0; zeile < anzahl(); ++zeile)
        texte.append(text(zeile, spalte));
    zeilenSortieren(m_zeilen, texte, richtung);
    // Whole rows move, saved copies included; the renumbering from 0 makes Nr. follow the new
    // order.
    m_geaendert = true;
    neuNummerieren(0);
}

bool Vokabelliste::sichern(const Vokabelspeicher &speicher, const QString &lektion,
                           const Umbenennungsverteiler *umbenennungen)
{
    // The file is written first; the saved copies and renames change only after a successful
    // write.
    if (!m_vollstaendig || !speicher.lektionSchreiben(m_sprache, lektion, vokabeln()))
        return false;
    QList<Umbenennung> umbenannt;
    for (Zeile &z : m_zeilen) {
        // An entry edited into the text of any entry already in the file is not reported as a
        // rename.
        if (z.gesichert != z.vokabel && !m_dateitexte.contains(dateitext(z.vokabel)))
            umbenannt.append({m_sprache, z.gesichert, z.vokabel});
        z.gesichert = z.vokabel;
    }
    // Rebuilt from the new saved copies, for the comparison in the next save.
    dateitexteMerken();
    // Renames are reported only after every row is updated; a null distributor skips the reports.
    if (umbenennungen) {
        for (const Umbenennung &u : std::as_const(umbenannt))
            umbenennungen->melden(u);
    }
    return true;
}

QString Vokabelliste::dateitext(const Vokabel &vokabel)
{
    // A German side holds no "@": the first one of the line ends it.
    return vokabel.deutsch + QLatin1Char('@') + vokabel.fremd;
}

void Vokabelliste::dateitexteMerken()
{
    m_dateitexte.clear();
    for (const Zeile &z : std::as_const(m_zeilen))
        m_dateitexte.insert(dateitext(z.gesichert));
}

int Vokabelliste::zeileMitSeite(const QString &seite) const
{
    for (int i = 0; i < anzahl(); ++i) {
        const Vokabel &v = m_zeilen.at(i).vokabel;
        // Returns the first row in which either side matches exactly, or -1 when none does.
        if (v.deutsch == seite || v.fremd == seite)
            return i;
    }
    return -1;
}
