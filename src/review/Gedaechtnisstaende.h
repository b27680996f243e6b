#pragma once

#include "review/Gedaechtnismodell.h"
#include "review/Lernverlauf.h"

#include <QByteArrayView>
#include <QHash>

#include <cstddef>
#include <vector>

// The memory of one entry in one direction, as its answers left it.
struct Lernzustand
{
    double stabilitaet = 0.0;
    double schwierigkeit = 0.0;
    // The learning day of the last answer.
    qint32 letzterTag = 0;
    // How many answers made it; 0 for a direction never answered.
    quint32 antworten = 0;

    bool beantwortet() const { return antworten > 0; }
    Gedaechtnis gedaechtnis() const { return {stabilitaet, schwierigkeit}; }
};

// The memory of every entry of one language, built by replaying its history line by line.
// An entry is known by its text, the key "<German side>@<foreign side>" (see
// Lernverlauf::schluessel), so the same entry in two lessons or in the error box shares one
// memory; each has one memory per side typed.
//
// Built for a million answers: every key is stored once in one block of bytes, the entries
// lie in one array and are found through an open-addressing table of 8-byte slots, and
// nothing is converted to QString on the way.
class Gedaechtnisstaende
{
public:
    Gedaechtnisstaende();

    // An answer or a rename line; other kinds of lines change nothing.
    void einspielen(const Lernverlauf::Zeile &zeile);
    void antwortEinspielen(QByteArrayView schluessel, Seite seite, Bewertung bewertung, qint32 lerntag);
    // An entry's text was edited: the new text takes over the old text's memory in each
    // direction, unless the new text has been answered more recently in that direction
    // itself. The old text keeps its memory (the same entry may stand unchanged in another
    // lesson).
    void umbenennungEinspielen(QByteArrayView alt, QByteArrayView neu);

    // The memory of the entry in that direction; nothing when it was never answered so.
    const Lernzustand *zustand(QByteArrayView schluessel, Seite seite) const;

    // Which entries stand in the language's lessons: only those fall due. Marks the entry
    // when it has memory; false when it has none.
    bool vorhandenMarkieren(QByteArrayView schluessel);
    void vorhandenZuruecksetzen();

    // Entries with memory, and their directions with memory.
    qsizetype eintraege() const { return static_cast<qsizetype>(m_eintraege.size()); }
    qsizetype zustaende() const { return m_zustaende; }
    // Directions answered for the first time on that learning day.
    int ersteAntwortenAm(qint32 lerntag, Seite seite) const;

    // The bytes held for all of it.
    std::size_t speicherbedarf() const;
    // Gives back what the arrays hold in reserve, once the replay is done.
    void verdichten();

    // Calls f(QByteArrayView schluessel, Seite seite, const Lernzustand &zustand, bool vorhanden)
    // for every direction with memory.
    template<typename F>
    void fuerJeden(F &&f) const
    {
        for (const Eintrag &e : m_eintraege) {
            const QByteArrayView s(m_texte.data() + e.anfang, e.laenge);
            for (int seite = 0; seite < 2; ++seite) {
                if (e.zustand[seite].beantwortet())
                    f(s, static_cast<Seite>(seite), e.zustand[seite], e.vorhanden != 0);
            }
        }
    }

private:
    struct Eintrag
    {
        Lernzustand zustand[2]; // by Seite
        quint32 anfang = 0;     // the key in m_texte
        quint32 laenge : 31;
        quint32 vorhanden : 1;
    };

    quint64 streuwert(QByteArrayView schluessel) const;
    // The entry's index, or -1.
    qint64 finden(QByteArrayView schluessel, quint64 streu) const;
    quint32 anlegen(QByteArrayView schluessel, quint64 streu);
    void tabelleVergroessern();
    void beantwortet(Lernzustand &zustand, Seite seite, qint32 lerntag);

    Gedaechtnismodell m_modell;
    quint64 m_saat;
    std::vector<char> m_texte;
    std::vector<Eintrag> m_eintraege;
    // 0: empty; else the upper 32 bits of the key's hash and the entry's index + 1.
    std::vector<quint64> m_plaetze;
    qsizetype m_zustaende = 0;
    // (learning day << 1 | side) → directions answered first that day
    QHash<qint64, int> m_ersteAntworten;
};
