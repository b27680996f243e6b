/*
 * Runs a memory card game from one lesson's vocabulary. Each usable line gives a pair of cards,
 * its German side and its foreign side, dealt in shuffled order onto kartenzahl places. Klicken
 * turns a card up; the second card sets a waiting state that only Urteilen ends. Urteilen removes
 * and scores a match, which keeps the turn, or passes the turn on a miss. Against the computer,
 * ComputerSucht turns two random cards through the same Klicken path. Free functions check player
 * names and build the message texts.
 */
#include "practice/Memory.h"

#include "core/Umgebung.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"
#include "practice/Zufallszahl.h"
#include "testing/Abfrage.h"

#include <algorithm>
#include <cmath>

namespace {

// A line makes a pair of cards only when it has two sides that show something; a line
// without "@" (edited in by hand) or a blank line would give a card with no face.
bool ergibtPaar(const QString &zeile)
{
    // The "@" check comes before parsing, so lines without a separator never reach
    // VokabelAusZeile.
    if (!zeile.contains(QLatin1Char('@')))
        return false;
    const Vokabel vokabel = VokabelAusZeile(zeile);
    return !IstLeer(vokabel.deutsch) && !IstLeer(vokabel.fremd);
}

// Draws fail this often before a move takes the next face-down card instead, so that a
// random source stuck on one number cannot hold the game.
constexpr int computerVersuche = 1000;

} // namespace

// Builds a permutation of 0..n-1. A draw that hits a used index walks forward, wrapping around, to
// the next free one: with n=4 and 1 and 2 used, a draw of 1 gives 3. An n of zero or less gives an
// empty list. The source is reseeded first.
QList<int> ReihenfolgeMischen(int n, Zufall &zufall)
{
    zufall.neuSaeen();
    QList<int> reihenfolge;
    QList<bool> vergeben(std::max(n, 0), false);
    for (int k = 0; k < n; ++k) {
        int a = ZufallsIndex(zufall, n);
        // This loop ends because, while k < n, at least one index is still free.
        while (vergeben.at(a))
            a = (a + 1) % n;
        vergeben[a] = true;
        reihenfolge.append(a);
    }
    return reihenfolge;
}

Memoryspiel::Memoryspiel(Umgebung &umgebung)
    : m_umgebung(umgebung)
{
    m_karten.fill(Karte::Entfernt);
}

QString Memoryspiel::Name(Spieler spieler) const
{
    if (spieler == Spieler::Eins)
        return m_name1;
    return m_gegenComputer ? QStringLiteral("Computer") : m_name2;
}

Memoryspiel::Laden Memoryspiel::NeuesSpiel()
{
    const Einstellungen &e = m_umgebung.einstellungen;
    m_gegenComputer = e.MemoryGegenComputer;
    m_name1 = e.MemorySpieler1;
    m_name2 = e.MemorySpieler2;
    m_amZug = Spieler::Eins;
    m_aufgedeckteAnzahl = 0;
    m_aufgedeckt = {-1, -1};
    m_wartet = false;
    m_punkte = {0, 0};
    return KartenAusteilen();
}

Memoryspiel::Laden Memoryspiel::KartenAusteilen()
{
    m_karten.fill(Karte::Entfernt);
    m_aufschriften.fill(QString());
    m_spielVokabeln.clear();
    m_kartentexte.clear();

    const Katalog &katalog = m_umgebung.katalog;
    const auto pfad = m_umgebung.speicher.lektionsDatei(katalog.sprache(), katalog.lektion());
    auto zeilen = pfad ? m_umgebung.speicher.lektionsdateiLesen(*pfad) : std::nullopt;
    if (!zeilen)
        return Laden::NichtLesbar;
    // Drops the header line and every line that cannot make two faces.
    zeilen->removeIf([](const QString &zeile) { return zeile == Kopfzeile() || !ergibtPaar(zeile); });
    const int n = static_cast<int>(zeilen->size());
    if (n == 0)
        return Laden::KeinePaare;

    const QList<int> reihenfolge =
        ReihenfolgeErstellen(n, m_umgebung.einstellungen.Muddled == 1, m_umgebung.dienste.zufall);
    // At most paarzahl pairs are taken. m_kartentexte gets two entries per pair, German first and
    // then foreign.
    const int paare = std::min(n, paarzahl);
    for (int k = 0; k < paare; ++k) {
        const QString &zeile = zeilen->at(reihenfolge.at(k));
        m_spielVokabeln.append(zeile);
        const Vokabel vokabel = VokabelAusZeile(zeile);
        m_kartentexte.append(vokabel.deutsch);
        m_kartentexte.append(vokabel.fremd);
    }

    // A lesson with fewer usable lines fills fewer places; the others stay empty.
    const QList<int> platz = ReihenfolgeMischen(kartenzahl, m_umgebung.dienste.zufall);
    for (int p = 0; p < kartenzahl; ++p) {
        // Place p shows text number platz[p]. With 3 pairs there are 6 texts, so each place whose
        // shuffled number is 6 or more stays Entfernt.
        if (platz.at(p) < m_kartentexte.size()) {
            m_karten.at(p) = Karte::Verdeckt;
            m_aufschriften.at(p) = m_kartentexte.at(platz.at(p));
        }
    }
    return Laden::Geladen;
}

bool Memoryspiel::Klickbar(int position) const
{
    // m_wartet blocks every click between a second card and Urteilen.
    return position >= 0 && position < kartenzahl && !m_wartet && m_karten.at(position) == Karte::Verdeckt;
}

bool Memoryspiel::KartenUebrig() const
{
    return std::ranges::any_of(m_karten, [](Karte k) { return k == Karte::Verdeckt; });
}

Memoryspiel::Klick Memoryspiel::Klicken(int position)
{
    if (!Klickbar(position))
        return Klick::Ungueltig;
    m_karten.at(position) = Karte::Aufgedeckt;
    // With no card up yet this is the first card of a move; otherwise it is the second, and the
    // count returns to 0.
    if (m_aufgedeckteAnzahl == 0) {
        m_aufgedeckt = {position, -1};
        m_aufgedeckteAnzahl = 1;
        return Klick::Erste;
    }
    m_aufgedeckt.at(1) = position;
    m_aufgedeckteAnzahl = 0;
    m_wartet = true;
    return Klick::Zweite;
}

// Searches first for a line whose German side equals the text, then for one whose foreign side
// does. A foreign match overwrites a German one: with lines "a@b" and "b@c", the text "b" gives
// "a".
std::optional<QString> Memoryspiel::Partner(const QString &text) const
{
    std::optional<QString> partner;
    for (const QString &zeile : m_spielVokabeln) {
        const Vokabel vokabel = VokabelAusZeile(zeile);
        if (vokabel.deutsch == text) {
            partner = vokabel.fremd;
            break;
        }
    }
    for (const QString &zeile : m_spielVokabeln) {
        const Vokabel vokabel = VokabelAusZeile(zeile);
        if (vokabel.fremd == text) {
            partner = vokabel.deutsch;
            break;
        }
    }
    return partner;
}

// True when some face-down card's partner text lies on another face-down card. Checks every pair
// of places, so the cost grows with the square of kartenzahl.
bool Memoryspiel::paarMoeglich() const
{
    for (int i = 0; i < kartenzahl; ++i) {
        if (m_karten.at(i) != Karte::Verdeckt)
            continue;
        const auto partner = Partner(m_aufschriften.at(i));
        if (!partner)
            continue;
        for (int j = 0; j < kartenzahl; ++j) {
            if (j != i && m_karten.at(j) == Karte::Verdeckt && m_aufschriften.at(j) == *partner)
                return true;
        }
    }
    return false;
}

Memoryspiel::Urteil Memoryspiel::Urteilen()
{
    Urteil urteil;
    if (!m_wartet)
        return urteil;
    m_wartet = false;
    const int erste = m_aufgedeckt.at(0);
    const int zweite = m_aufgedeckt.at(1);
    m_aufgedeckt = {-1, -1};
    // Cards are matched by their text, not by their line, so equal texts from different lines pair
    // as well.
    const auto partner = Partner(m_aufschriften.at(erste));
    urteil.paar = partner && m_aufschriften.at(zweite) == *partner;
    if (urteil.paar) {
        m_karten.at(erste) = Karte::Entfernt;
        m_karten.at(zweite) = Karte::Entfernt;
    }
    // Turns back the cards of this move; a matched pair was already removed above.
    for (Karte &karte : m_karten) {
        if (karte == Karte::Aufgedeckt)
            karte = Karte::Verdeckt;
    }
    // A match scores and keeps the turn; a miss passes the turn to the other player.
    if (urteil.paar)
        ++m_punkte.at(index(m_amZug));
    else
        m_amZug = m_amZug == Spieler::Eins ? Spieler::Zwei : Spieler::Eins;

    // Cards that can no longer make a pair under the rule above would stall the game:
    // they leave the board, and the game ends as if it were empty.
    if (KartenUebrig() && !paarMoeglich()) {
        for (Karte &karte : m_karten)
            karte = Karte::Entfernt;
    }

    // The computer is asked to move only while cards remain. The game is scored only when none
    // remain. m_gesamt counts won games and is left untouched by NeuesSpiel.
    if (computerAmZug() && KartenUebrig()) {
        urteil.computerZieht = true;
    } else if (!KartenUebrig()) {
        if (m_punkte.at(0) > m_punkte.at(1)) {
            ++m_gesamt.at(0);
            urteil.ende = Ende::Sieger1;
        } else if (m_punkte.at(1) > m_punkte.at(0)) {
            ++m_gesamt.at(1);
            urteil.ende = Ende::Sieger2;
        } else {
            urteil.ende = Ende::Unentschieden;
        }
    }
    return urteil;
}

std::array<int, 2> Memoryspiel::ComputerSucht()
{
    std::array<int, 2> gewaehlt{-1, -1};
    // Acts only at the start of the computer's move, with no card up and no judgement pending.
    if (!computerAmZug() || m_wartet || m_aufgedeckteAnzahl != 0)
        return gewaehlt;
    Zufall &zufall = m_umgebung.dienste.zufall;
    zufall.neuSaeen();
    for (int &position : gewaehlt) {
        if (!KartenUebrig())
            break;
        int a = ZufallsIndex(zufall, kartenzahl);
        // Up to computerVersuche random draws are tried; then the search walks forward with
        // wraparound. The walk ends because KartenUebrig found a face-down card.
        for (int versuch = 1; !Klickbar(a) && versuch < computerVersuche; ++versuch)
            a = ZufallsIndex(zufall, kartenzahl);
        while (!Klickbar(a))
            a = (a + 1) % kartenzahl;
        // The second Klicken sets the waiting state, so the caller must call Urteilen next. A
        // position that could not be chosen stays -1, for example when the first card was the last
        // face-down one.
        Klicken(a);
        position = a;
    }
    return gewaehlt;
}

QString Memoryspiel::EndeText(Ende ende) const
{
    switch (ende) {
    case Ende::Sieger1:
        return QStringLiteral("Der Sieger dieses Spiels heißt: ") + Name(Spieler::Eins);
    case Ende::Sieger2:
        return QStringLiteral("Der Sieger dieses Spiels heißt: ") + Name(Spieler::Zwei);
    case Ende::Unentschieden:
        return QStringLiteral("Es gibt keinen Sieger - aber auch keinen Verlierer !");
    case Ende::Nein:
        break;
    }
    return QString();
}

Namenspruefung MemoryNamenPruefen(bool gegenComputer, const QString &name1, const QString &name2)
{
    // Against the computer the second name is a fixed placeholder, so only name1 can be empty
    // there.
    const QString zweiter = gegenComputer ? QStringLiteral("Spieler 2") : name2;
    if (IstLeer(name1) || IstLeer(zweiter))
        return Namenspruefung::Leer;
    // The comparison is case-insensitive through Windows1252::gross, so "Spieler 2" and "spieler
    // 2" count as equal.
    if (Windows1252::gross(name1) == Windows1252::gross(zweiter))
        return Namenspruefung::Gleich;
    // Edge blanks are trimmed before this test, so " computer " is rejected. The equality test
    // above does not trim.
    if (gegenComputer && Windows1252::gross(OhneRandblanks(name1)) == QStringLiteral("COMPUTER"))
        return Namenspruefung::Computer;
    return Namenspruefung::Ok;
}

QString MemoryNamenText(Namenspruefung pruefung)
{
    switch (pruefung) {
    case Namenspruefung::Leer:
        return QStringLiteral("Bitte fülle alle Textfelder.");
    case Namenspruefung::Gleich:
        return Zeilen({QStringLiteral("Für die beiden Benutzer wurden die gleichen Namen eingegeben."),
                       QStringLiteral("Bitte gib verschiedenen Namen ein.")});
    case Namenspruefung::Computer:
        return Zeilen({QStringLiteral("Der Name 'Computer' ist beim Spiel gegen den Computer bereits vergeben."),
                       QStringLiteral("Bitte gib einen anderen Namen ein.")});
    case Namenspruefung::Ok:
        break;
    }
    return QString();
}

QString MemoryTitel()
{
    return QStringLiteral("Vokabel-Spiel");
}

QString MemoryNichtLesbarText(const QString &lektion)
{
    return QStringLiteral("Die Lektion '%1' konnte nicht gelesen werden.").arg(lektion);
}

QString MemoryKeinePaareText(const QString &lektion)
{
    return Zeilen({QStringLiteral("Die Lektion '%1' enthält keine Vokabeln mit deutscher und fremdsprachiger "
                                  "Seite.")
                       .arg(lektion),
                   QStringLiteral("Aus ihnen können keine Kartenpaare gebildet werden.")});
}
