#pragma once

#include "review/Gedaechtnismodell.h"
#include "review/Lernverlauf.h"

#include <QByteArrayView>
#include <QHash>

#include <cstddef>
#include <memory>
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
// Built for a million answers: each entry is one record in a single block of bytes (its two
// memories, then its key), found through an open-addressing table of 8-byte slots, and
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

    // Reads a history file and replays it (see Lernverlauf::lesen): a second thread reads
    // and splits the lines while this one replays them, through a Stapel.
    Lernverlauf::Lesebericht einlesen(const QString &pfad, const Lernverlauf::Leseauftrag &auftrag = {});

    // Replays many lines faster than einspielen one by one: while it works on one line it
    // already looks up the entries of the lines behind it, so that the memory they lie in is
    // fetched meanwhile. The states are complete once abschliessen ran (the destructor runs
    // it too); until then they must not be read.
    class Stapel
    {
    public:
        explicit Stapel(Gedaechtnisstaende &staende);
        ~Stapel();
        Stapel(const Stapel &) = delete;
        Stapel &operator=(const Stapel &) = delete;

        void einspielen(const Lernverlauf::Zeile &zeile);
        void abschliessen();

    private:
        friend class Gedaechtnisstaende;

        // An answer whose key stays where it is until abschliessen, with its hash.
        void unkopiertEinspielen(const Lernverlauf::Zeile &zeile, quint64 streu);
        void annehmen();

        // Lines in flight: this many have their slot fetched before it is looked at, and as
        // many again their record before it is replayed.
        static constexpr int Vorlauf = 8;
        static constexpr int Fenster = 2 * Vorlauf;
        // Longer keys are replayed at once.
        static constexpr qsizetype LaengsterSchluessel = 1024;

        struct Offen
        {
            quint64 streu = 0;
            qint64 stelle = -1; // the record that most likely is the entry's
            const char *text = nullptr;
            qsizetype laenge = 0;
            qint32 lerntag = 0;
            Seite seite = Seite::Fremd;
            Bewertung bewertung = Bewertung::Gut;
        };

        void suchen(Offen &offen);
        void anwenden(Offen &offen);

        Gedaechtnisstaende &m_staende;
        Offen m_offen[Fenster];
        qint64 m_angenommen = 0; // lines taken in
        qint64 m_gesucht = 0;    // of them looked up in the table
        qint64 m_angewendet = 0; // of them replayed
        // The keys of the lines in flight, one after the other, starting over at the front.
        std::vector<char> m_texte;
        qsizetype m_schreibstelle = 0;
    };

    // The memory of the entry in that direction; nothing when it was never answered so.
    const Lernzustand *zustand(QByteArrayView schluessel, Seite seite) const;

    // Which entries stand in the language's lessons: only those fall due. Marks the entry
    // when it has memory; false when it has none.
    bool vorhandenMarkieren(QByteArrayView schluessel);
    void vorhandenZuruecksetzen();

    // Entries with memory, and their directions with memory.
    qsizetype eintraege() const { return m_eintraege; }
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
        alleSaetze([&](std::size_t stelle) {
            const Eintrag &e = eintrag(stelle);
            for (int seite = 0; seite < 2; ++seite) {
                if (e.zustand[seite].beantwortet())
                    f(schluesselVon(stelle), static_cast<Seite>(seite), e.zustand[seite], e.vorhanden != 0);
            }
        });
    }

private:
    // The head of a record; the key's bytes follow it, the record is padded to 8 bytes.
    struct Eintrag
    {
        Lernzustand zustand[2]; // by Seite
        quint32 laenge = 0;
        quint32 vorhanden = 0;
    };
    static_assert(sizeof(Eintrag) % 8 == 0);

    // Records lie in blocks of this size, filled one after the other: the block grows
    // nothing that is there already, so nothing is copied while the entries grow. A record
    // never spans two blocks (a key is at most a line, Lernverlauf::Zeilengrenze).
    static constexpr int Blockbits = 18;
    static constexpr std::size_t Blockgroesse = std::size_t(1) << Blockbits;
    static_assert(Blockgroesse > Lernverlauf::Zeilengrenze + sizeof(Eintrag) + 8);

    static std::size_t satzlaenge(std::size_t schluessellaenge)
    {
        return sizeof(Eintrag) + (schluessellaenge + 7) / 8 * 8;
    }
    // A record by where it starts: block and place in the block.
    const char *satz(std::size_t stelle) const
    {
        return m_bloecke[stelle >> Blockbits].get() + (stelle & (Blockgroesse - 1));
    }
    const Eintrag &eintrag(std::size_t stelle) const { return *reinterpret_cast<const Eintrag *>(satz(stelle)); }
    Eintrag &eintrag(std::size_t stelle) { return *reinterpret_cast<Eintrag *>(const_cast<char *>(satz(stelle))); }
    QByteArrayView schluesselVon(std::size_t stelle) const
    {
        return QByteArrayView(satz(stelle) + sizeof(Eintrag), eintrag(stelle).laenge);
    }
    template<typename F>
    void alleSaetze(F &&f) const
    {
        for (std::size_t block = 0; block < m_bloecke.size(); ++block) {
            const std::size_t ende = (block << Blockbits) + m_fuellung[block];
            for (std::size_t stelle = block << Blockbits; stelle < ende; stelle += satzlaenge(eintrag(stelle).laenge))
                f(stelle);
        }
    }

    quint64 streuwert(QByteArrayView schluessel) const;
    // Where the entry's record starts, or -1.
    qint64 finden(QByteArrayView schluessel, quint64 streu) const;
    std::size_t anlegen(QByteArrayView schluessel, quint64 streu);
    void tabelleVergroessern();
    void anwenden(std::size_t stelle, Seite seite, Bewertung bewertung, qint32 lerntag);

    Gedaechtnismodell m_modell;
    quint64 m_saat;
    // The records, and how many bytes of each block they fill.
    std::vector<std::unique_ptr<char[]>> m_bloecke;
    std::vector<quint32> m_fuellung;
    qsizetype m_eintraege = 0;
    // 0: empty; else the upper 32 bits of the key's hash and the record's start / 8 + 1.
    std::vector<quint64> m_plaetze;
    qsizetype m_zustaende = 0;
    // (learning day << 1 | side) → directions answered first that day
    QHash<qint64, int> m_ersteAntworten;
};
