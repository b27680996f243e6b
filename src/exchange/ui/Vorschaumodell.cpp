#include "exchange/ui/Vorschaumodell.h"

#include "core/Grenzen.h"

namespace {

// How much of a field the preview shows: more than a side may hold.
constexpr int feldlaenge = 2 * hoechstlaengeSeite;

} // namespace

void Vorschaumodell::setzen(const QList<Textformat::Zeile> &zeilen, const QStringList &namen,
                            Textformat::Spalten spalten, bool html)
{
    beginResetModel();
    m_zeilen = zeilen.mid(0, zeilenzahl);
    m_namen = namen;
    m_spalten = spalten;
    m_html = html;
    m_spaltenzahl = std::max<int>(2, int(namen.size()));
    for (const Textformat::Zeile &zeile : zeilen)
        m_spaltenzahl = std::max<int>(m_spaltenzahl, int(zeile.felder.size()));
    endResetModel();
}

int Vorschaumodell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : int(m_zeilen.size());
}

int Vorschaumodell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : m_spaltenzahl;
}

QVariant Vorschaumodell::data(const QModelIndex &index, int rolle) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || rolle != Qt::DisplayRole)
        return {};
    const QString feld = m_zeilen.at(index.row()).felder.value(index.column());
    // A line break shows as the symbol that stands for it, so the row keeps its height.
    QString text = m_html ? Textformat::htmlZuText(feld) : feld;
    // A field far longer than any side is shown cut, so measuring the columns stays quick.
    if (text.size() > feldlaenge)
        text = text.left(feldlaenge) + u'…';
    text.replace(u'\n', u'\u21B5').replace(u'\r', QString()).replace(u'\t', u'\u2192');
    return text;
}

QVariant Vorschaumodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole || abschnitt < 0)
        return {};
    if (richtung == Qt::Vertical)
        return abschnitt < m_zeilen.size() ? QVariant(m_zeilen.at(abschnitt).nummer) : QVariant();
    if (abschnitt >= m_spaltenzahl)
        return {};
    QString titel = spaltentitel(m_namen, abschnitt);
    if (abschnitt == m_spalten.deutsch)
        titel += QStringLiteral(" → Deutsch");
    else if (abschnitt == m_spalten.fremd)
        titel += QStringLiteral(" → Fremdsprache");
    return titel;
}

QString Vorschaumodell::spaltentitel(const QStringList &namen, int spalte)
{
    const QString name = namen.value(spalte).trimmed();
    const QString nummer = QStringLiteral("Spalte %1").arg(spalte + 1);
    return name.isEmpty() ? nummer : nummer + QStringLiteral(" (") + name + u')';
}
