#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <vector>

// The hits of one search, in the order languages → lessons as listed → entries in file
// order → German side before foreign side. Each hit is the other side of the matching
// entry, the lesson and the language. Kept compactly for millions of hits: the sides
// as their stored bytes in one pool, a lesson as an index into the run's lesson table.
class Suchtreffer
{
public:
    struct Lektion
    {
        QString sprache;
        QString lektion;
        // The lesson is stored in UTF-8, so are its hits' bytes.
        bool utf8 = false;
    };

    qsizetype anzahl() const { return static_cast<qsizetype>(m_treffer.size()); }
    bool leer() const { return m_treffer.empty(); }

    // The other side of the entry, decoded.
    QString bedeutung(qsizetype i) const;
    const QString &lektion(qsizetype i) const { return m_lektionen.at(m_treffer[i].lektion).lektion; }
    const QString &sprache(qsizetype i) const { return m_lektionen.at(m_treffer[i].lektion).sprache; }

    // The lessons hits refer to, by index.
    void lektionenSetzen(QList<Lektion> lektionen) { m_lektionen = std::move(lektionen); }
    void anhaengen(QByteArrayView bedeutung, qint32 lektion);
    // Moves every hit of the other list behind these; both refer to the same lessons.
    void uebernehmen(Suchtreffer &andere);
    void leeren();

    // Memory held by the hits themselves (not the lesson table).
    std::size_t speicherbedarf() const;

private:
    struct Treffer
    {
        qint64 anfang;
        qint32 laenge;
        qint32 lektion;
    };

    std::vector<char> m_text;
    std::vector<Treffer> m_treffer;
    QList<Lektion> m_lektionen;
};
