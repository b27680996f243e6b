#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Umgebung;
class Zufall;

// A random permutation of 0..n-1: a random start for every place, then the next free
// number upwards with wrap-around. Re-seeds the random generator.
QList<int> ReihenfolgeMischen(int n, Zufall &zufall);

// The pairs game without its window: the board of 16 cards, the turns, the scores of
// the current game and the games won since the window opened. The window shows it and
// runs the pause of 1.5 seconds between a turn's second card and Urteilen.
class Memoryspiel
{
public:
    static constexpr int kartenzahl = 16;
    static constexpr int paarzahl = 8;

    enum class Karte { Verdeckt, Aufgedeckt, Entfernt };
    enum class Spieler { Eins, Zwei };

    explicit Memoryspiel(Umgebung &umgebung);

    enum class Laden { Geladen, NichtLesbar, KeinePaare };
    // Starts a game with the names and the opponent of the settings: player 1 begins,
    // both scores are 0, the totals stay, the cards are dealt. A pending turn is dropped.
    Laden NeuesSpiel();

    bool gegenComputer() const { return m_gegenComputer; }
    // The players' names; against the computer the second one is "Computer".
    QString Name(Spieler spieler) const;
    // "Spieler 1:"
    QString Bezeichnung(Spieler spieler) const { return Name(spieler) + QLatin1Char(':'); }
    Spieler amZug() const { return m_amZug; }
    bool computerAmZug() const { return m_gegenComputer && m_amZug == Spieler::Zwei; }
    int Punkte(Spieler spieler) const { return m_punkte.at(index(spieler)); }
    int Gesamt(Spieler spieler) const { return m_gesamt.at(index(spieler)); }

    // The lesson lines drawn for this game and the 16 texts: German side of entry k at
    // 2k, its foreign side at 2k + 1 (0-based).
    const QStringList &SpielVokabeln() const { return m_spielVokabeln; }
    const QStringList &Kartentexte() const { return m_kartentexte; }

    // Position 0..15, row by row from the top left.
    Karte Zustand(int position) const { return m_karten.at(position); }
    const QString &Aufschrift(int position) const { return m_aufschriften.at(position); }
    // Only a face-down card can be turned, and none while a turn's two cards are shown.
    bool Klickbar(int position) const;
    // True while the two cards of a turn are shown and wait to be judged.
    bool wartet() const { return m_wartet; }
    bool KartenUebrig() const;

    enum class Klick { Ungueltig, Erste, Zweite };
    // Turns a card. The second card of a turn starts the pause: call Urteilen when it ends.
    Klick Klicken(int position);

    enum class Ende { Nein, Sieger1, Sieger2, Unentschieden };
    struct Urteil
    {
        bool paar = false;
        // Against the computer: it is the computer's turn and cards are left.
        bool computerZieht = false;
        Ende ende = Ende::Nein;
    };
    // Judges the turn's two cards when the pause ends: a pair leaves the board and scores,
    // otherwise both are turned face down and the turn passes. At the end of a game the
    // winner's total goes up; the caller shows EndeText and then deals with NeuesSpiel.
    // Without a pending turn nothing happens.
    Urteil Urteilen();
    // The computer's move: two random face-down cards, turned at once. Gives the two
    // positions; the second starts the pause.
    std::array<int, 2> ComputerSucht();

    // The card that belongs to a face text: first the foreign side of the first entry
    // whose German side is the text, else (and replacing it) the German side of the first
    // entry whose foreign side is the text. Compared exactly.
    std::optional<QString> Partner(const QString &text) const;

    // "Der Sieger dieses Spiels heißt: Anna" or the draw message.
    QString EndeText(Ende ende) const;

private:
    static qsizetype index(Spieler spieler) { return spieler == Spieler::Eins ? 0 : 1; }
    bool paarMoeglich() const;
    Laden KartenAusteilen();

    Umgebung &m_umgebung;
    bool m_gegenComputer = true;
    QString m_name1;
    QString m_name2;
    Spieler m_amZug = Spieler::Eins;
    std::array<int, 2> m_punkte{0, 0};
    std::array<int, 2> m_gesamt{0, 0};
    QStringList m_spielVokabeln;
    QStringList m_kartentexte;
    std::array<Karte, kartenzahl> m_karten{};
    std::array<QString, kartenzahl> m_aufschriften;
    std::array<int, 2> m_aufgedeckt{-1, -1};
    int m_aufgedeckteAnzahl = 0;
    bool m_wartet = false;
};

// The checks of the game's settings dialog on OK.
enum class Namenspruefung { Ok, Leer, Gleich, Computer };
// Against the computer the second name is not asked: "Spieler 2" stands in for it. The
// first player may not be called "Computer" then, since the turn display could not tell
// the two apart.
Namenspruefung MemoryNamenPruefen(bool gegenComputer, const QString &name1, const QString &name2);
QString MemoryNamenText(Namenspruefung pruefung);

QString MemoryTitel();
QString MemoryNichtLesbarText(const QString &lektion);
QString MemoryKeinePaareText(const QString &lektion);
