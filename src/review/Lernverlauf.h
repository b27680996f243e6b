#pragma once

#include "core/Zeilen.h"
#include "review/Gedaechtnismodell.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

class Vokabelspeicher;
struct GegebeneAntwort;

// The side of an entry the learner typed: the foreign side (asked the German one) or the
// German side.
enum class Seite : quint8 { Fremd = 0, Deutsch = 1 };

// The review history "Vokabeln/<Sprache>/Lernverlauf.txt": every judged answer of a typed
// test, one line each, in the order they were given. The memory of every entry is derived
// from it (docs/lernverlauf.md describes the format).
//
// UTF-8; lines end with CR LF when written, LF alone is read too. The first line is the
// header "Lexibor-Lernverlauf 1". An answer is
//     2026-12-13T18:05:09+01:00@F@3@das Haus [das Heim]@the house
// (the learner's clock with its offset, the side typed, the rating, the German and the
// foreign side exactly as the lesson line holds them); an entry whose text was edited is
//     Umbenannt@2026-12-14T09:00:00+01:00@das Haus@the house@das Haus@the home
// (time, old German and foreign side, new German and foreign side).
namespace Lernverlauf {

inline constexpr char Dateiname[] = "Lernverlauf.txt";
inline constexpr char Kopfzeile[] = "Lexibor-Lernverlauf 1";
// A first line that begins so but is not the header was written by a newer program: such a
// file is neither read nor written.
inline constexpr char Kopfanfang[] = "Lexibor-Lernverlauf ";
inline constexpr char Umbenennungsmarke[] = "Umbenannt";

// The largest history read. A million answers to entries with the longest sides the store
// allows (150 + 150 plain letters) take 332 bytes a line, 332 MB; with typical sides a
// line takes about 70 bytes. Beyond that a file is no history the program wrote.
inline constexpr qint64 Groessengrenze = qint64(512) * 1024 * 1024;
// A longer line is skipped as damaged without being held whole.
inline constexpr qsizetype Zeilengrenze = 64 * 1024;

// One line as the reader finds it. The views point into the reader's buffer: they are
// valid only while the line is handed over.
struct Zeile
{
    enum class Art {
        Antwort,
        Umbenennung,
        // Blank, or the header line: skipped without a count.
        Leer,
        // A time or a known mark first, but the rest is broken (or no valid UTF-8).
        Beschaedigt,
        // Neither a time nor a known mark first: a kind of line this program does not know.
        Unbekannt,
    };
    Art art = Art::Leer;
    // The time field as written, and the learning day it falls on.
    QByteArrayView zeit;
    qint32 lerntag = 0;
    Seite seite = Seite::Fremd;
    Bewertung bewertung = Bewertung::Gut;
    // The entry as "<German side>@<foreign side>" in UTF-8, as a lesson line holds it; of a
    // rename the old text.
    QByteArrayView schluessel;
    // Of a rename the new text.
    QByteArrayView neuerSchluessel;
};

// One line without its line end.
Zeile zerlegen(QByteArrayView zeile);

// "2026-12-13T18:05:09+01:00": the time on its own clock, whole seconds, with its offset.
QByteArray zeitText(const QDateTime &zeit);
// The time of such a text (also "...Z" for UTC); nothing when it is no such time.
std::optional<QDateTime> zeitLesen(QByteArrayView text);

// The entry's key: "<German side>@<foreign side>" in UTF-8.
QByteArray schluessel(const QString &deutsch, const QString &fremd);
inline QByteArray schluessel(const Vokabel &vokabel)
{
    return schluessel(vokabel.deutsch, vokabel.fremd);
}
// The sides of a key; the key must come from a line the reader accepted.
Vokabel vokabelAus(QByteArrayView schluessel);

// The rating of a judged answer: wrong or timed out Again, right with the first letter
// given Hard, right Good, right and marked easy Easy.
Bewertung bewertungAus(const GegebeneAntwort &antwort);

// The line of an answer and of a rename, without line end. Empty when a side holds "@" or a
// line break (no lesson line does) or the time is invalid: such a line could not be read back.
QByteArray antwortzeile(const QDateTime &zeit, Seite seite, Bewertung bewertung, const Vokabel &vokabel);
QByteArray umbenennungszeile(const QDateTime &zeit, const Vokabel &alt, const Vokabel &neu);

// The history of a language: a path the store built from the checked language name, or
// nothing when the language's folder is no plain name or leads out of the store.
std::optional<QString> pfad(const Vokabelspeicher &speicher, const QString &sprache);

enum class Lesefehler {
    Keiner,
    NichtLesbar,
    // A pipe, a device or a folder.
    KeineDatei,
    // A symbolic link: never read or written through.
    Verweis,
    // Larger than Groessengrenze.
    ZuGross,
    // Written by a newer program (see Kopfanfang).
    NeuereFassung,
};

struct Lesebericht
{
    Lesefehler fehler = Lesefehler::Keiner;
    qint64 antworten = 0;
    qint64 umbenennungen = 0;
    qint64 beschaedigt = 0;
    qint64 unbekannt = 0;
    // Where the next read goes on: the offset behind the last line taken.
    qint64 bis = 0;
    // The size of the file when the read began.
    qint64 groesse = 0;
    bool abgebrochen = false;

    qint64 uebersprungen() const { return beschaedigt + unbekannt; }
};

struct Leseauftrag
{
    // Where to begin: 0 for the whole file (the header line is checked), or the bis of an
    // earlier read.
    qint64 ab = 0;
    // Leave a last line without its line end for a later read: a write may be under way.
    // Otherwise it is read like any other line, unless it is no record: that is what a kill
    // left of an append, never read and dropped by the next append (see anhaengen).
    bool nurGanzeZeilen = false;
    // Checked now and then; when set the read stops where it is.
    const std::atomic<bool> *abbruch = nullptr;
};

// Reads the history and hands every answer and rename, in order, to jede (also damaged and
// unknown lines, which it counts). A missing file is an empty history. Reads at most the
// bytes the file held when the read began, in blocks, never the whole file at once.
Lesebericht lesen(const QString &pfad, const std::function<void(const Zeile &)> &jede, const Leseauftrag &auftrag = {});

// Appends lines (each without its line end), creating the file with its header line when
// it is missing or empty. Refuses a link, anything but a regular file and a file of a newer
// program. A last line without its line end that is no record, cut off by a kill or a power
// cut during an earlier append, is dropped first; any other last line without its end gets
// one. A failed append leaves the file as it was, but for such a cut line.
bool anhaengen(const QString &pfad, const QList<QByteArray> &zeilen);

} // namespace Lernverlauf
