#pragma once

#include "core/Zeilen.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Vokabelspeicher;

// KVTML 2.0, the XML format of KDE's vocabulary programs: a document names its languages
// ("identifiers", each with a name and a locale), holds its entries with one translation per
// language, and files the entries in lessons ("containers", which may nest).
//
// Only what the store keeps is read and written: the German and one foreign translation of
// each entry and the lessons. Review figures in a document (grades, counts, dates) are
// ignored on reading and never written; comments, pronunciations, word types, pictures and
// further languages are not read.
//
// Documents come from other people: the reader resolves no entity, reads no external file,
// refuses a document larger than hoechstgroesseKvtmldatei and takes at most
// hoechstzahlKvtmlEintraege entries, hoechstzahlLektionen lessons and hoechstzahlKvtmlEbenen
// levels of lessons. Texts are handed on exactly as they stand; what the store could not hold
// is listed as a problem, and the import decides.
namespace Kvtml {

// A language of the document.
struct Kennung
{
    QString name;
    QString gebiet;

    friend bool operator==(const Kennung &, const Kennung &) = default;
};

// A lesson as the store holds it: its name and its entries in the document's order. zeilen
// holds, for each entry, the line of the document where it stands (0 for one written here).
struct Lektion
{
    QString name;
    QList<Vokabel> vokabeln;
    QList<qint64> zeilen;

    friend bool operator==(const Lektion &a, const Lektion &b) { return a.name == b.name && a.vokabeln == b.vokabeln; }
};

// Something in a document the store cannot take as it stands, or that was left out.
struct Problem
{
    enum class Art {
        // No language named: the translations 0 and 1 are taken as German and foreign.
        KeineKennungen,
        // Only one language named: every foreign side is empty.
        KeineFremdsprache,
        // More than two languages: only the German and the foreign one are read.
        WeitereKennungen,
        // An entry without a German or foreign text (text: the other side).
        DeutschFehlt,
        FremdFehlt,
        // A side the store cannot hold as it stands (text: the side).
        Klammeraffe,
        Steuerzeichen,
        ZuLang,
        // A lesson names an entry the document does not hold (text: its id).
        UnbekannterEintrag,
        // A lesson nested deeper than hoechstzahlKvtmlEbenen is left out; its entries count as
        // entries of no lesson.
        ZuTief,
        // What came after hoechstzahlLektionen lessons or hoechstzahlKvtmlEintraege entries
        // was not read (reported once).
        ZuVieleLektionen,
        ZuVieleEintraege,
    };
    Art art = Art::KeineKennungen;
    // The line of the document it was found on.
    qint64 zeile = 0;
    // The lesson it belongs to, where it belongs to one.
    QString lektion;
    QString text;

    friend bool operator==(const Problem &, const Problem &) = default;
};

// The German message for one problem, for the import's list.
QString problemText(const Problem &problem);

struct Dokument
{
    // Empty when the document was read; else why not, with fehlerZeile and fehlerSpalte
    // (1-based; 0 where no place applies).
    QString fehler;
    qint64 fehlerZeile = 0;
    qint64 fehlerSpalte = 0;

    QString titel;
    // Every language of the document in its order; deutsch and fremd are indexes into it
    // (-1: none).
    QList<Kennung> kennungen;
    int deutsch = -1;
    int fremd = -1;
    // The lessons in the document's order, a lesson before the lessons inside it. A lesson
    // inside another is named "<outer> - <inner>"; an outer lesson that holds only lessons
    // is not one of its own. Entries that no lesson names follow in one lesson named after
    // the title, or "Importiert". Names are made unique by " (2)", " (3)", ...
    QList<Lektion> lektionen;
    QList<Problem> probleme;

    bool gelesen() const { return fehler.isEmpty(); }
    // The foreign language's name and locale, empty where the document names none.
    Kennung fremdsprache() const { return fremd >= 0 ? kennungen.at(fremd) : Kennung{}; }
};

// Reads a document. Whatever the bytes, the result is a document or an error, never more
// than the limits above.
Dokument lesen(QByteArrayView bytes);
// Reads the file at pfad; an error when it is missing, no regular file, larger than
// hoechstgroesseKvtmldatei or unreadable.
Dokument dateiLesen(const QString &pfad);

// The locale a document gives a foreign language: the language part of the locale its
// name suggests ("Englisch" → "en", "Russisch 2" → "ru"); empty when the name says nothing.
QString gebietFuer(const QString &sprache);

// A document as KDE's programs write it: language 0 German ("Deutsch", "de"), language 1
// the foreign one, the lessons in their order with their entries. Nothing, and the first
// text that XML cannot hold in unhaltbar, when a text holds such a character (a control
// character other than tab and line ends, a lone surrogate, U+FFFE or U+FFFF).
std::optional<QByteArray> schreiben(const QString &titel, const Kennung &fremdsprache, const QList<Lektion> &lektionen,
                                    QString *unhaltbar = nullptr);

// The lessons of one language of the store, as schreiben takes them. Nothing, and the
// lesson in unlesbar, when a lesson cannot be read.
std::optional<QList<Lektion>> lektionenAusSpeicher(const Vokabelspeicher &speicher, const QString &sprache,
                                                   const QStringList &lektionen, QString *unlesbar = nullptr);

// The document of the store's lessons, titled after the language, the foreign language named
// as in the store with the locale gebietFuer gives it.
struct Ausgabe
{
    // Nothing when a lesson could not be read or a text cannot be written.
    std::optional<QByteArray> dokument;
    QString unlesbareLektion;
    QString unhaltbarerText;
};
Ausgabe exportieren(const Vokabelspeicher &speicher, const QString &sprache, const QStringList &lektionen);

} // namespace Kvtml
