/*
 * Keeps the entries sorted by the collator and keeps the selected index on the same text through
 * every insert and removal, telling attached views of each change through the QAbstractListModel
 * begin and end calls. Of the code here, only auswaehlen emits auswahlGeaendert; inserts, removals
 * and resets move or clear the index silently.
 */
#include "core/Katalogliste.h"

#include "core/Sortierung.h"
#include "core/Zeilen.h"

#include <algorithm>

Katalogliste::Katalogliste(const QString &platzhalter, QObject *parent)
    : QAbstractListModel(parent)
    , m_platzhalter(platzhalter)
    , m_sortierung(deutscheSortierung())
{
}

int Katalogliste::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : anzahl();
}

QVariant Katalogliste::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_eintraege.at(index.row());
    return {};
}

QString Katalogliste::text(int index) const
{
    return index >= 0 && index < anzahl() ? m_eintraege.at(index) : QString();
}

bool Katalogliste::hatEchteEintraege() const
{
    return !m_eintraege.isEmpty() && !istPlatzhalter(0);
}

bool Katalogliste::istPlatzhalter(int index) const
{
    return text(index) == m_platzhalter;
}

int Katalogliste::hinzufuegen(const QString &text)
{
    // upper_bound puts the text after its equals: in [Anna, Carl] with Carl selected, "Bert" goes
    // to index 1 and the selection moves from 1 to 2.
    const auto stelle =
        std::upper_bound(m_eintraege.cbegin(), m_eintraege.cend(), text,
                         [this](const QString &a, const QString &b) { return m_sortierung.compare(a, b) < 0; });
    const int index = static_cast<int>(stelle - m_eintraege.cbegin());
    beginInsertRows({}, index, index);
    m_eintraege.insert(index, text);
    endInsertRows();
    if (m_ausgewaehlt >= index)
        ++m_ausgewaehlt;
    return index;
}

void Katalogliste::alleHinzufuegen(const QStringList &texte)
{
    if (texte.isEmpty())
        return;
    const QStringList alle = m_eintraege + texte;
    // Stable: equal items keep their order, the old ones before the new ones.
    const QList<int> reihenfolge = sortierteReihenfolge(alle, Qt::AscendingOrder);
    beginResetModel();
    m_eintraege.clear();
    m_eintraege.reserve(alle.size());
    int ausgewaehlt = -1;
    // The old items come first in alle, so the old selected index is found in reihenfolge and
    // mapped to the position its text lands at; -1 matches no index and stays -1.
    for (int i : reihenfolge) {
        if (i == m_ausgewaehlt)
            ausgewaehlt = static_cast<int>(m_eintraege.size());
        m_eintraege.append(alle.at(i));
    }
    m_ausgewaehlt = ausgewaehlt;
    endResetModel();
}

void Katalogliste::entfernen(int index)
{
    if (index < 0 || index >= anzahl())
        return;
    beginRemoveRows({}, index, index);
    m_eintraege.removeAt(index);
    endRemoveRows();
    if (m_ausgewaehlt == index)
        m_ausgewaehlt = -1;
    else if (m_ausgewaehlt > index)
        --m_ausgewaehlt;
}

void Katalogliste::leeren()
{
    beginResetModel();
    m_eintraege.clear();
    m_ausgewaehlt = -1;
    endResetModel();
}

QString Katalogliste::ausgewaehlterText() const
{
    return text(m_ausgewaehlt);
}

void Katalogliste::auswaehlen(int index)
{
    // An index out of range becomes -1; choosing the already selected item emits nothing, so
    // listeners reload only on a real change.
    if (index < -1 || index >= anzahl())
        index = -1;
    if (index == m_ausgewaehlt)
        return;
    m_ausgewaehlt = index;
    emit auswahlGeaendert(index);
}

int Katalogliste::ListenIndex(const QString &text) const
{
    return ::ListenIndex(m_eintraege, text);
}

void Katalogliste::ListenEintragErsetzen(const QString &alt, const QString &neu)
{
    // A missing old text gives -1, which entfernen ignores. Because hinzufuegen shifts any
    // selection at or after the new index, that index never equals the selection, so auswaehlen
    // always emits for a new text.
    entfernen(ListenIndex(alt));
    if (!neu.isEmpty())
        auswaehlen(hinzufuegen(neu));
}

void Katalogliste::ListeKopieren(Katalogliste &ziel) const
{
    for (const QString &eintrag : m_eintraege)
        ziel.hinzufuegen(eintrag);
}
