#pragma once

#include <QAbstractListModel>
#include <QCollator>
#include <QStringList>

// A sorted list box in memory: items sorted ignoring case (deutscheSortierung), one
// selected item or none, and a placeholder item that stands in the list while it has no
// real entry.
// The main window shows it in a view; dialogs add, rename and remove through it.
class Katalogliste : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit Katalogliste(const QString &platzhalter, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QString &platzhalter() const { return m_platzhalter; }
    const QStringList &eintraege() const { return m_eintraege; }
    int anzahl() const { return static_cast<int>(m_eintraege.size()); }
    QString text(int index) const;

    // Item 0 exists and is not the placeholder.
    bool hatEchteEintraege() const;
    bool istPlatzhalter(int index) const;

    // Sorts the text into place (after equal items) and returns its index. The
    // selected item stays selected.
    int hinzufuegen(const QString &text);
    // Adds every text as hinzufuegen would one after the other, in one go: however long
    // the list, sorting stays fast. The selected item stays selected.
    void alleHinzufuegen(const QStringList &texte);
    // Removing the selected item leaves nothing selected; no selection signal.
    void entfernen(int index);
    void leeren();

    int ausgewaehlt() const { return m_ausgewaehlt; }
    // The selected item's text; empty when nothing is selected.
    QString ausgewaehlterText() const;
    // Selects an item (-1: none). A change of the selection emits auswahlGeaendert.
    void auswaehlen(int index);

    // The first item equal to the text ignoring case, or -1.
    int ListenIndex(const QString &text) const;
    // Removes the old item; a new text, if given, is added and selected.
    void ListenEintragErsetzen(const QString &alt, const QString &neu);
    // Appends every item of the source, sorted into place.
    void ListeKopieren(Katalogliste &ziel) const;

signals:
    void auswahlGeaendert(int index);

private:
    QString m_platzhalter;
    QStringList m_eintraege;
    int m_ausgewaehlt = -1;
    QCollator m_sortierung;
};
