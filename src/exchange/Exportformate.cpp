/*
 * Holds the table of export formats for other programs, and the write that turns lessons of the
 * store into one file. Each row pairs the dialog's texts and file ending with a writer function.
 * exportieren reads every lesson first, lets the row's writer build the whole file in memory, and
 * saves it through QSaveFile. Rows are looked up with the enum value as the index, so the table's
 * order must match Format.
 */
#include "exchange/Exportformate.h"

#include "core/Vokabelspeicher.h"
#include "exchange/Kvtml.h"
#include "exchange/Textformat.h"

#include <QSaveFile>

namespace Exportformate {

namespace {

// A text format has no lessons: the entries of the lessons it is given one after the other.
QList<Vokabel> alleVokabeln(const QList<Lektionsdaten> &lektionen)
{
    QList<Vokabel> vokabeln;
    for (const Lektionsdaten &lektion : lektionen)
        vokabeln += lektion.vokabeln;
    return vokabeln;
}

} // namespace

const QList<Formatzeile> &formate()
{
    // Lambdas without captures convert to the plain function pointer in Formatzeile::schreiben.
    // The table is built once, on the first call, and the returned reference stays valid for the
    // rest of the program's run.
    static const QList<Formatzeile> tabelle{
        {Format::Karteitext, u"Text mit Tabulatoren (Karteikartenprogramm)", u"txt", u"Textdateien (*.txt)", false,
         [](const QString &sprache, const QList<Lektionsdaten> &lektionen) -> std::optional<QByteArray> {
             return Textformat::karteitextSchreiben(sprache, alleVokabeln(lektionen));
         }},
        {Format::CsvKomma, u"CSV, durch Kommas getrennt", u"csv", u"CSV-Dateien (*.csv)", false,
         [](const QString &sprache, const QList<Lektionsdaten> &lektionen) -> std::optional<QByteArray> {
             return Textformat::csvSchreiben(sprache, alleVokabeln(lektionen), Textformat::Trenner::Komma);
         }},
        {Format::CsvSemikolon, u"CSV, durch Semikolons getrennt", u"csv", u"CSV-Dateien (*.csv)", false,
         [](const QString &sprache, const QList<Lektionsdaten> &lektionen) -> std::optional<QByteArray> {
             return Textformat::csvSchreiben(sprache, alleVokabeln(lektionen), Textformat::Trenner::Semikolon);
         }},
        {Format::Kvtml, u"KVTML 2.0 (KDE-Vokabelprogramme)", u"kvtml", u"KVTML-Dateien (*.kvtml)", true,
         [](const QString &sprache, const QList<Lektionsdaten> &lektionen) -> std::optional<QByteArray> {
             QList<Kvtml::Lektion> kvtml;
             for (const Lektionsdaten &lektion : lektionen)
                 kvtml.append({lektion.name, lektion.vokabeln, {}});
             return Kvtml::schreiben(sprache, {sprache, Kvtml::gebietFuer(sprache)}, kvtml);
         }},
    };
    return tabelle;
}

const Formatzeile &formatzeile(Format format)
{
    // int(format) is the row number, which holds only while the rows stay in Format's order.
    // QList::at asserts on an out-of-range row in debug builds.
    return formate().at(int(format));
}

QString dateiname(const QString &name, Format format)
{
    // For example, "Spanisch" with CsvKomma gives "Spanisch.csv".
    return name + u'.' + QString::fromUtf16(formatzeile(format).endung);
}

bool exportieren(const Vokabelspeicher &speicher, const QString &sprache, const QStringList &lektionen, Format format,
                 const QString &pfad)
{
    QList<Lektionsdaten> daten;
    for (const QString &lektion : lektionen) {
        const auto vokabeln = speicher.lektionLesen(sprache, lektion);
        // One unreadable lesson ends the export before anything is written.
        if (!vokabeln)
            return false;
        daten.append({lektion, *vokabeln});
    }
    QSaveFile datei(pfad);
    // The text is built before the file is opened, so a format that cannot hold the text leaves
    // the target untouched.
    const auto inhalt = formatzeile(format).schreiben(sprache, daten);
    // The short-circuit skips the write when there is no content. commit replaces the target only
    // after the whole text was written, and a QSaveFile destroyed without commit discards its
    // temporary file.
    return inhalt && datei.open(QIODevice::WriteOnly) && datei.write(*inhalt) == inhalt->size() && datei.commit();
}

} // namespace Exportformate
