#pragma once

#include "core/Zeilen.h"
#include "exchange/Vokabelimport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Delimited text: the text export of the best-known flashcard program (header lines such
// as "#separator:tab", "#html:true", "#columns:...") and RFC 4180 CSV. The reader turns
// bytes into rows of fields and says what it found; the writer turns entries into text
// both read again.
namespace Textformat {

// The separators a file may use, in the order the choice lists them.
enum class Trenner { Tabulator, Semikolon, Komma, Senkrechtstrich, Leerzeichen, Doppelpunkt };

struct Trennerzeile
{
    Trenner trenner;
    QChar zeichen;
    // As the choice shows it.
    const char16_t *name;
    // As a "#separator:" header names it (the character itself is taken too).
    const char16_t *kopfwort;
};
// One row per separator, in the order of Trenner.
const QList<Trennerzeile> &trennerTabelle();
QChar trennzeichen(Trenner trenner);

enum class Kodierung { Utf8, Utf8MitBom, Utf16, Windows1252 };
QString kodierungsname(Kodierung kodierung);

// The bytes as text: UTF-8 after a byte-order mark (which is dropped) or when they are
// valid UTF-8, UTF-16 after its byte-order mark, else Windows-1252.
QString dekodieren(QByteArrayView bytes, Kodierung *kodierung = nullptr);

// One record of the file.
struct Zeile
{
    // The line of the file, counted from 1, on which the record begins.
    int nummer = 0;
    // At least one field; a field keeps its line breaks, blanks and quotes as read.
    QStringList felder;
    // Characters of the record as it stands in the file, without its line end.
    qsizetype laenge = 0;

    friend bool operator==(const Zeile &, const Zeile &) = default;
};

struct Gelesen
{
    Kodierung kodierung = Kodierung::Utf8;
    Trenner trenner = Trenner::Tabulator;
    // The separator was named by a "#separator:" header (else it was guessed or given).
    bool trennerAusKopf = false;
    // "#html:true"; false when the header says false or is missing.
    bool html = false;
    // The names of "#columns:", split at the separator.
    QStringList spalten;
    // Columns, counted from 0, that "#tags column:", "#deck column:", "#guid column:" or
    // "#notetype column:" name: they hold no side of an entry.
    QList<int> nebenspalten;
    // The text of "#deck:", empty when missing.
    QString stapel;
    // The file ends inside a quoted field; that field holds the rest of the file.
    bool offenesAnfuehrungszeichen = false;
    // Every record after the header lines; empty lines are no records.
    QList<Zeile> zeilen;
    // Without "#columns:": the first record names the columns, guessed from a field that
    // names German (as the CSV this program writes has it).
    bool namenszeile = false;
};

// The column names: the first record's fields when namenszeile, else those of "#columns:".
QStringList spaltennamen(const Gelesen &gelesen, bool namenszeile);
// The records that hold entries: all but the first when namenszeile.
QList<Zeile> datenzeilen(const Gelesen &gelesen, bool namenszeile);

// Reads the text: the header lines at its beginning (lines starting with "#"; unknown ones
// are skipped), then the records. A field that starts with '"' is quoted: it ends at the
// next lone '"', "" stands for one '"', and separators and line breaks (CR, LF, CR LF)
// inside it belong to the field; a '"' inside an unquoted field is an ordinary character.
// Outside quotes CR, LF and CR LF end a record. The separator is the one given, else the
// header's, else guessed (raten).
Gelesen lesen(QByteArrayView bytes, std::optional<Trenner> trenner = std::nullopt);

// The separator of the records: of tab, semicolon and comma the one that splits the most of the
// first lines into two fields or more, read by the rules of lesen (so a separator in quotes does
// not count); a tie goes to the earlier of the three, none found to the tab.
Trenner raten(QStringView text);

// The text a field with HTML shows: tags dropped, runs of white space one blank, the
// entities &amp; &lt; &gt; &quot; &apos; &#39; &nbsp; (a plain blank), &shy; (nothing), &#NNN;
// and &#xHH; decoded, blanks at either end dropped. <br>, <div>, </div>, <p>, </p> and <li> are line
// breaks; those at either end are dropped, one inside stays (a side never holds a line
// break, so the import lists such a field instead of joining its lines in its own way).
QString htmlZuText(const QString &html);

// Which columns hold the two sides, counted from 0.
struct Spalten
{
    int deutsch = 0;
    int fremd = 1;

    friend bool operator==(const Spalten &, const Spalten &) = default;
};
// From the column names: the one that names German ("Deutsch", "German", "de", ...) is the
// German side, the first other column that is no side-column the foreign one; without such
// a name the first two such columns, German first.
Spalten spaltenRaten(const QStringList &namen, const QList<int> &nebenspalten, int spaltenzahl);
// True for a column name that stands for German.
bool nenntDeutsch(const QString &name);

// The rows as entries for the import: the two columns' fields (HTML stripped when html),
// a missing field empty, with the row's line and length.
QList<Vokabelimport::Quellvokabel> vokabeln(const QList<Zeile> &zeilen, Spalten spalten, bool html);

// Writing. A field is put in quotes when it holds the separator, '"', CR or LF or starts
// with "#" (no reader may take it for a header line); a '"' inside is doubled.
QString feldSchreiben(const QString &feld, QChar trenner);

// The flashcard program's text: UTF-8 without byte-order mark, LF line ends, the header
// lines "#separator:tab", "#html:false" and "#columns:Deutsch<TAB><Sprache>", then one
// line per entry.
QByteArray karteitextSchreiben(const QString &sprache, const QList<Vokabel> &vokabeln);
// CSV (RFC 4180): UTF-8 with byte-order mark, so spreadsheet programs take it as UTF-8,
// CR LF line ends, a first row "Deutsch" and the language, then one row per entry.
QByteArray csvSchreiben(const QString &sprache, const QList<Vokabel> &vokabeln, Trenner trenner);

} // namespace Textformat
