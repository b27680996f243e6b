/*
 * Tests the text exchange layer. It covers the Textformat reader for delimited text (separators,
 * quoting, header lines, encoding detection, HTML stripping and column guessing), the export
 * writers, the per-row checks in Vokabelimport, and the import into the store. Most slots are
 * data-driven: a _data function adds rows and the slot with the same name fetches them with
 * QFETCH. Parsing tests call the functions on byte arrays directly. Store tests build a
 * Testumgebung with languages and lessons, call starten(), run Vokabelimport::ausfuehren, and
 * compare the files on disk, the lesson lists, the rejections and the messages.
 */
#include "Dateibaum.h"
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Programm.h"
#include "core/Zeilen.h"
#include "exchange/Exportformate.h"
#include "exchange/Kvtml.h"
#include "exchange/Kvtmlimport.h"
#include "exchange/Textformat.h"
#include "exchange/Vokabelimport.h"

#include <QDir>
#include <QFile>

#include <optional>

using Textformat::Kodierung;
using Textformat::Trenner;
using Vokabelimport::Abweisung;
using Vokabelimport::Grund;
using Vokabelimport::Quellvokabel;

namespace {

using Felder = QList<QStringList>;

// Keeps only the fields of each parsed record, in order, so a whole parse result can be compared
// with QCOMPARE against a literal list of field lists.
Felder felderDer(const QList<Textformat::Zeile> &zeilen)
{
    Felder felder;
    for (const auto &z : zeilen)
        felder.append(z.felder);
    return felder;
}

// Keeps only each record's line number, which is the line where the record starts, so rows with
// quoted line breaks can check that the following record skips a number.
QList<int> nummernDer(const QList<Textformat::Zeile> &zeilen)
{
    QList<int> nummern;
    for (const auto &z : zeilen)
        nummern.append(z.nummer);
    return nummern;
}

// Wraps entries as import rows numbered 1, 2, 3… in order, with a line length of both sides plus
// one; "Haus"/"house" gives 4 + 5 + 1 = 10, well below the line length limit checked in pruefen.
QList<Quellvokabel> quelle(const QList<Vokabel> &vokabeln)
{
    QList<Quellvokabel> zeilen;
    for (const Vokabel &v : vokabeln)
        zeilen.append({int(zeilen.size()) + 1, v, v.deutsch.size() + v.fremd.size() + 1});
    return zeilen;
}

// Entries with every character the writers must protect, all of them Windows-1252.
QList<Vokabel> schwierige()
{
    return {{QStringLiteral("das Haus [das Gebäude]"), QStringLiteral("la maison [le bâtiment]")},
            {QStringLiteral("er sagt \"ja\""), QStringLiteral("il dit \"oui\"")},
            {QStringLiteral("Komma, Semikolon; Strich|"), QStringLiteral("virgule, point-virgule;")},
            {QStringLiteral("#Raute am Anfang"), QStringLiteral("\"")},
            {QStringLiteral("  Blanks am Rand "), QStringLiteral("Straße ÄÖÜ äöü € œ")},
            {QStringLiteral("a"), QStringLiteral("b")}};
}

} // namespace

// Each slot runs on its own. Slots that touch the store build a fresh Testumgebung, so no files or
// state carry over between rows.
class tst_Textformat : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives raw bytes, the separator the reader must report (read from a header or
    // guessed, since lesen is called without one), the fields per record, each record's starting
    // line and whether the file ended inside an open quote.
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Trenner>("trenner");
        QTest::addColumn<Felder>("felder");
        QTest::addColumn<QList<int>>("nummern");
        QTest::addColumn<bool>("offen");

        // Short aliases keep the rows on few lines; the two other separators are spelled out where
        // used.
        const auto t = Trenner::Tabulator;
        const auto s = Trenner::Semikolon;
        const auto k = Trenner::Komma;
        QTest::newRow("Tabulatoren") << QByteArray("Haus\thouse\nBaum\ttree\n") << t
                                     << Felder{{"Haus", "house"}, {"Baum", "tree"}} << QList<int>{1, 2} << false;
        QTest::newRow("Feld in Anführungszeichen")
            << QByteArray("\"Haus\";house\r\nBaum;tree") << s << Felder{{"Haus", "house"}, {"Baum", "tree"}}
            << QList<int>{1, 2} << false;
        QTest::newRow("verdoppeltes Anführungszeichen")
            << QByteArray("\"er sagt \"\"ja\"\"\",\"\"\"\"\nx,y\n") << k << Felder{{"er sagt \"ja\"", "\""}, {"x", "y"}}
            << QList<int>{1, 2} << false;
        QTest::newRow("Trenner in Anführungszeichen")
            << QByteArray("\"a,b\",c\nd,\"e,f\"\n") << k << Felder{{"a,b", "c"}, {"d", "e,f"}} << QList<int>{1, 2}
            << false;
        QTest::newRow("CR LF in Anführungszeichen")
            << QByteArray("\"zwei\r\nZeilen\";x\r\nb;c\r\n") << s << Felder{{"zwei\r\nZeilen", "x"}, {"b", "c"}}
            << QList<int>{1, 3} << false;
        QTest::newRow("LF in Anführungszeichen")
            << QByteArray("\"zwei\nZeilen\"\tx\nb\tc") << t << Felder{{"zwei\nZeilen", "x"}, {"b", "c"}}
            << QList<int>{1, 3} << false;
        QTest::newRow("CR allein als Zeilenende")
            << QByteArray("a;b\rc;d\r") << s << Felder{{"a", "b"}, {"c", "d"}} << QList<int>{1, 2} << false;
        // An unclosed quote runs to the end of the file, taking the newlines and separators with
        // it into one field, and the reader reports it as open.
        QTest::newRow("offenes Anführungszeichen am Dateiende")
            << QByteArray("a;b\n\"c;d\ne;f\n") << s << Felder{{"a", "b"}, {"c;d\ne;f\n"}} << QList<int>{1, 2} << true;
        QTest::newRow("leere Felder") << QByteArray(";b\na;\n;\n") << s << Felder{{"", "b"}, {"a", ""}, {"", ""}}
                                      << QList<int>{1, 2, 3} << false;
        QTest::newRow("Trenner am Zeilenende")
            << QByteArray("a,b,\nc,d,\n") << k << Felder{{"a", "b", ""}, {"c", "d", ""}} << QList<int>{1, 2} << false;
        QTest::newRow("leere Zeilen sind keine Datensätze")
            << QByteArray("a;b\n\n\r\nc;d\n") << s << Felder{{"a", "b"}, {"c", "d"}} << QList<int>{1, 4} << false;
        // A quote that does not start a field is kept as a literal character and opens no quoted
        // section.
        QTest::newRow("Anführungszeichen mitten im Feld")
            << QByteArray("5\" Nagel\tnail\n") << t << Felder{{"5\" Nagel", "nail"}} << QList<int>{1} << false;
        QTest::newRow("Kopfzeilen des Karteikartenprogramms")
            << QByteArray("#separator:Semicolon\n#html:false\n#deck:Französisch\n#notetype:Basic\n#unbekannt:x\n"
                          "a;b\nc;d\n")
            << s << Felder{{"a", "b"}, {"c", "d"}} << QList<int>{6, 7} << false;
        // The header may name the separator character itself; the comma is then plain text inside
        // the second field.
        QTest::newRow("Kopfzeile nennt das Zeichen") << QByteArray("#separator:|\na|b,c\n") << Trenner::Senkrechtstrich
                                                     << Felder{{"a", "b,c"}} << QList<int>{2} << false;
        // A separator named in the header wins over guessing, although the data line holds more
        // semicolons than commas.
        QTest::newRow("Kopfzeile geht dem Raten vor")
            << QByteArray("#separator:comma\na;b;c,d\n") << k << Felder{{"a;b;c", "d"}} << QList<int>{2} << false;
        // In guessing, a line with both semicolons and a comma is read with the semicolon, so
        // "Haus, Heim" stays one field.
        QTest::newRow("geraten: Semikolon vor Komma")
            << QByteArray("Haus, Heim;house\nBaum;tree\n") << s << Felder{{"Haus, Heim", "house"}, {"Baum", "tree"}}
            << QList<int>{1, 2} << false;
        // Commas inside quotes do not count when guessing, so the tab is chosen.
        QTest::newRow("geraten: Komma in Anführungszeichen zählt nicht")
            << QByteArray("\"a,b\"\tc\n\"d,e\"\tf\n") << t << Felder{{"a,b", "c"}, {"d,e", "f"}} << QList<int>{1, 2}
            << false;
        // A mid-field quote does not open a quoted section while guessing, so the comma in "board,
        // plank" does not sway the choice and the semicolon stays.
        QTest::newRow("geraten: Zollzeichen mitten im Feld")
            << QByteArray("5\" Nagel;nail\nBrett;board, plank\n") << s
            << Felder{{"5\" Nagel", "nail"}, {"Brett", "board, plank"}} << QList<int>{1, 2} << false;
        // With no separator character present, the reader reports a tab and each record has one
        // field.
        QTest::newRow("geraten: nur eine Spalte")
            << QByteArray("eins\nzwei\n") << t << Felder{{"eins"}, {"zwei"}} << QList<int>{1, 2} << false;
        QTest::newRow("Byte-Order-Mark") << QByteArray("\xEF\xBB\xBF#separator:tab\nHaus\thouse\n") << t
                                         << Felder{{"Haus", "house"}} << QList<int>{2} << false;
        // The "e" is written as \x65 because a plain e after \x9F would be read as part of the hex
        // escape; the same applies to \xDF\x65 in the next row.
        QTest::newRow("UTF-8 ohne Byte-Order-Mark")
            << QByteArray("Gr\xC3\xBC\xC3\x9F\x65;\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n") << s
            << Felder{{"Grüße", "привет"}} << QList<int>{1} << false;
        // These bytes are not valid UTF-8, so the reader falls back to Windows-1252, which the
        // expected fields show including the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("K\xE4se;fromage\nStra\xDF\x65;rue \x80\n") << s
                                      << Felder{{"Käse", "fromage"}, {"Straße", "rue €"}} << QList<int>{1, 2} << false;
    }

    void lesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Trenner, trenner);
        QFETCH(Felder, felder);
        QFETCH(QList<int>, nummern);
        QFETCH(bool, offen);
        // No separator argument is passed, so every row tests header or guessing logic.
        const Textformat::Gelesen gelesen = Textformat::lesen(bytes);
        QCOMPARE(gelesen.trenner, trenner);
        QCOMPARE(felderDer(gelesen.zeilen), felder);
        QCOMPARE(nummernDer(gelesen.zeilen), nummern);
        QCOMPARE(gelesen.offenesAnfuehrungszeichen, offen);
    }

    // One header block sets every field Gelesen has for header data. The separator is marked as
    // coming from the header, html is on, the column names come from "#columns", so no name row is
    // taken from the data, and the deck name keeps its "::".
    void kopfzeilen()
    {
        const auto g = Textformat::lesen(QByteArray("#separator:tab\n#html:true\n#columns:Front\tDeutsch\tTags\n"
                                                    "#tags column:3\n#deck:Sprachen::Französisch\nmaison\tHaus\tx\n"));
        QVERIFY(g.trennerAusKopf);
        QVERIFY(g.html);
        QCOMPARE(g.spalten, (QStringList{"Front", "Deutsch", "Tags"}));
        // "#tags column:3" counts from 1 and is kept as the 0-based index 2.
        QCOMPARE(g.nebenspalten, QList<int>{2});
        QCOMPARE(g.stapel, QStringLiteral("Sprachen::Französisch"));
        QVERIFY(!g.namenszeile);
        // With three columns, "Deutsch" at index 1 gives the German side 1 and the foreign side
        // takes the first other column, "Front" at 0; "Tags" is a side column.
        QCOMPARE(Textformat::spaltenRaten(g.spalten, g.nebenspalten, 3), (Textformat::Spalten{1, 0}));

        // A given separator overrides the header's.
        QCOMPARE(Textformat::lesen(QByteArray("#separator:tab\na;b\n"), Trenner::Semikolon).zeilen.first().felder,
                 (QStringList{"a", "b"}));
    }

    // Each row gives input bytes, the encoding dekodieren must report through its out-pointer and
    // the decoded text.
    void kodierung_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Kodierung>("kodierung");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("a;b") << Kodierung::Utf8 << QStringLiteral("a;b");
        QTest::newRow("UTF-8") << QByteArray("\xC3\xA4") << Kodierung::Utf8 << QStringLiteral("ä");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF\xC3\xA4") << Kodierung::Utf8MitBom << QStringLiteral("ä");
        QTest::newRow("Windows-1252 ä") << QByteArray("\xE4") << Kodierung::Windows1252 << QStringLiteral("ä");
        // A lone UTF-8 lead byte with nothing after it is invalid UTF-8, so the whole input is
        // read as Windows-1252.
        QTest::newRow("abgeschnittenes UTF-8") << QByteArray("\xC3") << Kodierung::Windows1252 << QStringLiteral("Ã");
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE\x3F\x04", 4) << Kodierung::Utf16 << QStringLiteral("п");
        // The literal is split because "a" is a hex digit and would otherwise extend the \xBF
        // escape; only the first BOM is removed, and the second stays as U+FEFF.
        QTest::newRow("zweites BOM ist ein Zeichen") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                   "a")
                                                     << Kodierung::Utf8MitBom << QStringLiteral("\uFEFFa");
        // The length is passed because the data contains zero bytes, which would end a C string
        // early. A high surrogate without a partner becomes U+FFFD and the following "a" is kept.
        QTest::newRow("UTF-16 mit einzelnem Surrogat")
            << QByteArray("\xFF\xFE\x00\xD8\x61\x00", 6) << Kodierung::Utf16 << QStringLiteral("\uFFFDa");
        // FE FF marks big-endian UTF-16; the surrogate pair must combine into one code point above
        // the Basic Multilingual Plane.
        QTest::newRow("UTF-16BE mit Surrogatpaar")
            << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6) << Kodierung::Utf16 << QStringLiteral("\U0001F600");
    }

    void kodierung()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Kodierung, kodierung);
        QFETCH(QString, text);
        // The preset value is overwritten by every non-UTF-8 row, which shows that dekodieren
        // writes the encoding it found.
        Kodierung gefunden = Kodierung::Utf8;
        QCOMPARE(Textformat::dekodieren(bytes, &gefunden), text);
        QCOMPARE(gefunden, kodierung);
    }

    // Each row gives HTML as found in a field and the plain text htmlZuText must make of it.
    void html_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tags") << "<b>das</b> <i>Haus</i>"
                              << "das Haus";
        QTest::newRow("Entitäten") << "Tom &amp; Jerry &lt;3&gt; &quot;x&quot; &#39;y&#39; &apos;z&apos;"
                                   << "Tom & Jerry <3> \"x\" 'y' 'z'";
        // Decimal, lowercase-x hex and multi-digit hex character references are all decoded.
        QTest::newRow("Zahlen") << "&#228;&#xE4;&#x43F;"
                                << "ääп";
        // A non-breaking space becomes a plain space and a soft hyphen is removed.
        QTest::newRow("nbsp und shy") << "a&nbsp;b&shy;c"
                                      << "a bc";
        // An unknown named entity and a hex reference with non-hex digits are left exactly as
        // written.
        QTest::newRow("unbekannte Entität bleibt") << "a &foo; b &#xZZ;"
                                                   << "a &foo; b &#xZZ;";
        // Runs of blanks, tabs and newlines collapse to one space, and both ends are trimmed.
        QTest::newRow("Leerraum") << "  viel \n  Raum\t "
                                  << "viel Raum";
        QTest::newRow("div am Rand") << "<div>Haus</div>"
                                     << "Haus";
        // A break at the end gives a trailing newline that is trimmed away; inside, as the next
        // rows show, it becomes a newline with the blanks around it dropped, in any case and with
        // or without the slash.
        QTest::newRow("br am Ende") << "Haus<br>"
                                    << "Haus";
        QTest::newRow("br innen") << "Haus<br/>Heim"
                                  << "Haus\nHeim";
        QTest::newRow("BR mit Blanks") << "Haus <BR /> Heim"
                                       << "Haus\nHeim";
        // Adjacent div blocks are separated by one newline, while a div at the edge adds nothing.
        QTest::newRow("zwei divs") << "<div>eins</div><div>zwei</div>"
                                   << "eins\nzwei";
        // A "<" that does not start a tag is kept as text.
        QTest::newRow("offenes <") << "a < b"
                                   << "a < b";
    }

    void html()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(Textformat::htmlZuText(html), text);
    }

    // Each row gives column names, side columns to skip, and the German and foreign column indices
    // expected for two-field records.
    void spalten_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<int>>("neben");
        QTest::addColumn<int>("deutsch");
        QTest::addColumn<int>("fremd");
        // Without names, the German side is column 0 and the foreign side is column 1.
        QTest::newRow("keine Namen") << QStringList{} << QList<int>{} << 0 << 1;
        QTest::newRow("Front Back") << QStringList{"Front", "Back"} << QList<int>{} << 0 << 1;
        // A column named for German ("Deutsch", "German" or "DE" in any case) becomes the German
        // side, and the foreign side takes the first other column.
        QTest::newRow("Deutsch zweite") << QStringList{"Russisch", "Deutsch"} << QList<int>{} << 1 << 0;
        QTest::newRow("German dritte") << QStringList{"en", "x", "German"} << QList<int>{} << 2 << 0;
        QTest::newRow("de") << QStringList{"fr", "DE"} << QList<int>{} << 1 << 0;
        // The guid column is listed as a side column and is skipped, so the sides are 1 and 2
        // instead of 0 and 1.
        QTest::newRow("guid zuerst") << QStringList{"guid", "a", "b"} << QList<int>{0} << 1 << 2;
    }

    void spalten()
    {
        QFETCH(QStringList, namen);
        QFETCH(QList<int>, neben);
        QFETCH(int, deutsch);
        QFETCH(int, fremd);
        // The field count is fixed at 2; the "German dritte" row still resolves index 2 from its
        // three names.
        QCOMPARE(Textformat::spaltenRaten(namen, neben, 2), (Textformat::Spalten{deutsch, fremd}));
    }

    // Writer and reader alone, with text outside Windows-1252 too.
    void schreibenUndLesen_data()
    {
        // One row per export format, named with the format's display name.
        QTest::addColumn<Exportformate::Format>("format");
        for (const auto &zeile : Exportformate::formate())
            QTest::newRow(qPrintable(QString::fromUtf16(zeile.name))) << zeile.format;
    }

    // Writes the hard entries plus Cyrillic and Greek ones with foreign language "Russisch" and
    // lesson "L", then reads them back without the store. KVTML goes through its own document
    // reader; every other format goes through the text reader, column guessing and row conversion,
    // with HTML decoded when the header says so.
    void schreibenUndLesen()
    {
        QFETCH(Exportformate::Format, format);
        QList<Vokabel> vokabeln = schwierige();
        vokabeln.append({QStringLiteral("der Frieden"), QStringLiteral("мир [вселенная]")});
        vokabeln.append({QStringLiteral("das Meer"), QStringLiteral("θάλασσα")});
        // If the writer gives no bytes, value_or leaves an empty array, so the failure shows up in
        // the comparisons below instead of crashing.
        const QByteArray bytes = Exportformate::formatzeile(format)
                                     .schreiben(QStringLiteral("Russisch"), {{QStringLiteral("L"), vokabeln}})
                                     .value_or(QByteArray());
        if (format == Exportformate::Format::Kvtml) {
            const Kvtml::Dokument d = Kvtml::lesen(bytes);
            QVERIFY2(d.gelesen(), qPrintable(d.fehler));
            QCOMPARE(d.fremdsprache(), (Kvtml::Kennung{"Russisch", "ru"}));
            QCOMPARE(d.lektionen.size(), 1);
            QCOMPARE(d.lektionen.at(0).name, QStringLiteral("L"));
            QCOMPARE(d.lektionen.at(0).vokabeln, vokabeln);
            return;
        }
        const auto g = Textformat::lesen(bytes);
        // The names come from the header or, when namenszeile is set, from the first data row.
        // Either way each text format must name German first and then the foreign language.
        const QStringList namen = Textformat::spaltennamen(g, g.namenszeile);
        QCOMPARE(namen, (QStringList{"Deutsch", "Russisch"}));
        const auto spalten = Textformat::spaltenRaten(namen, g.nebenspalten, 2);
        QList<Vokabel> zurueck;
        // datenzeilen leaves out the name row, so only entries reach the comparison, in their
        // written order.
        for (const auto &q : Textformat::vokabeln(Textformat::datenzeilen(g, g.namenszeile), spalten, g.html))
            zurueck.append(q.vokabel);
        QCOMPARE(zurueck, vokabeln);
    }

    // Pins the exact output bytes. The card text writer emits tab, html and column headers in
    // UTF-8 without a BOM, doubles quotes and wraps any field holding a quote or starting with "#"
    // in quotes. The CSV writer adds a BOM, a name row and CR LF line ends, and quotes only fields
    // containing its separator.
    void karteitextGenau()
    {
        const QByteArray bytes = Textformat::karteitextSchreiben(
            QStringLiteral("Französisch"),
            {{QStringLiteral("Haus"), QStringLiteral("maison")}, {QStringLiteral("\"a\""), QStringLiteral("#b")}});
        QCOMPARE(bytes, QByteArray("#separator:tab\n#html:false\n#columns:Deutsch\tFranz\xC3\xB6sisch\n"
                                   "Haus\tmaison\n\"\"\"a\"\"\"\t\"#b\"\n"));
        const QByteArray csv = Textformat::csvSchreiben(QStringLiteral("Englisch"),
                                                        {{QStringLiteral("a,b"), QStringLiteral("c")}}, Trenner::Komma);
        // The literal is split because "D" is a hex digit and would otherwise extend the \xBF
        // escape.
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF"
                                 "Deutsch,Englisch\r\n\"a,b\",c\r\n"));
    }

    // Each row gives both sides, the raw line length, whether the row is usable, and for rejected
    // rows the reason, whether the foreign side is at fault and the message. Reason and message
    // are compared only when pruefen rejects the row.
    void pruefen_data()
    {
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("fremd");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<bool>("brauchbar");
        QTest::addColumn<Grund>("grund");
        QTest::addColumn<bool>("fremdseite");
        QTest::addColumn<QString>("text");

        // One string is one character over the side limit and the other is exactly at it. The
        // "längste Seite" row uses a line length of 301, two full sides plus one.
        const QString lang(hoechstlaengeSeite + 1, u'x');
        const QString genau(hoechstlaengeSeite, u'x');
        QTest::newRow("brauchbar") << "Haus [Heim]"
                                   << "house" << 10 << true << Grund::SeiteLeer << false << "";
        QTest::newRow("längste Seite") << genau << genau << 301 << true << Grund::SeiteLeer << false << "";
        // "@" is rejected because the lesson files join the two sides with "@", as the
        // "Haus@maison" lines in neueSpracheUndAbweisungen show.
        QTest::newRow("@ deutsch") << "a@b"
                                   << "c" << 5 << false << Grund::Klammeraffe << false
                                   << "Zeile 7: die deutsche Seite enthält ein \"@\"";
        QTest::newRow("@ fremd") << "a"
                                 << "@" << 5 << false << Grund::Klammeraffe << true
                                 << "Zeile 7: die fremdsprachige Seite enthält ein \"@\"";
        QTest::newRow("leer") << "a"
                              << "" << 5 << false << Grund::SeiteLeer << true
                              << "Zeile 7: die fremdsprachige Seite ist leer";
        // A side holding only blanks counts as empty. The German side is checked first here, so
        // fremdseite is false.
        QTest::newRow("nur Blanks") << "   "
                                    << "b" << 5 << false << Grund::SeiteLeer << false
                                    << "Zeile 7: die deutsche Seite ist leer";
        QTest::newRow("Zeilenumbruch") << "a\nb"
                                       << "c" << 5 << false << Grund::Steuerzeichen << false
                                       << "Zeile 7: die deutsche Seite enthält einen Zeilenumbruch, Tabulator oder "
                                          "ein anderes Steuerzeichen";
        QTest::newRow("Tabulator") << "a"
                                   << "b\tc" << 5 << false << Grund::Steuerzeichen << true
                                   << "Zeile 7: die fremdsprachige Seite enthält einen Zeilenumbruch, Tabulator oder "
                                      "ein anderes Steuerzeichen";
        // The too-long side is the foreign one, so the message names that side and the limit.
        QTest::newRow("zu lang") << "a" << lang << 200 << false << Grund::SeiteZuLang << true
                                 << "Zeile 7: die fremdsprachige Seite ist länger als 150 Zeichen";
        // The line limit applies to the raw line length, not to the sides: 19 999 passes and 20
        // 000 is rejected as too long, with the message using a thousands dot.
        QTest::newRow("Zeile 19 999") << "a"
                                      << "b" << 19999 << true << Grund::SeiteLeer << false << "";
        QTest::newRow("Zeile 20 000") << "a"
                                      << "b" << 20000 << false << Grund::ZeileZuLang << false
                                      << "Zeile 7: die Zeile ist 20.000 Zeichen lang oder länger";
    }

    void pruefen()
    {
        QFETCH(QString, deutsch);
        QFETCH(QString, fremd);
        QFETCH(int, laenge);
        QFETCH(bool, brauchbar);
        QFETCH(Grund, grund);
        QFETCH(bool, fremdseite);
        QFETCH(QString, text);
        // The row number 7 is carried into the rejection and into each message text.
        const auto abweisung = Vokabelimport::pruefen(Quellvokabel{7, {deutsch, fremd}, laenge});
        QCOMPARE(!abweisung.has_value(), brauchbar);
        if (abweisung) {
            QCOMPARE(*abweisung, (Abweisung{7, grund, fremdseite}));
            QCOMPARE(Vokabelimport::abweisungstext(*abweisung), text);
        }
    }

    // Store → file → store for every format, a Windows-1252 lesson and a UTF-8 one with
    // Cyrillic, Greek and Polish: the new lesson's file equals the old one byte for byte.
    void rundreise_data()
    {
        // Two rows per format: a lesson that fits Windows-1252 and one that needs UTF-8.
        QTest::addColumn<Exportformate::Format>("format");
        QTest::addColumn<bool>("utf8");
        for (const auto &zeile : Exportformate::formate()) {
            const QString name = QString::fromUtf16(zeile.name);
            QTest::newRow(qPrintable(name + QStringLiteral(", Windows-1252"))) << zeile.format << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", UTF-8"))) << zeile.format << true;
        }
    }

    // Saves lesson "Alt", exports it, reads the file back as import rows with the KVTML or text
    // reader, imports them as "Neu" and requires the two lesson files to be equal byte for byte,
    // so escaping, order and encoding must all survive the round trip.
    void rundreise()
    {
        QFETCH(Exportformate::Format, format);
        Testumgebung t;
        t.sprachen({QStringLiteral("Französisch")});
        QFETCH(bool, utf8);
        QList<Vokabel> alt = schwierige();
        if (utf8)
            alt += QList<Vokabel>{{QStringLiteral("der Frieden"), QStringLiteral("мир [вселенная]")},
                                  {QStringLiteral("das Meer"), QStringLiteral("θάλασσα")},
                                  {QStringLiteral("die Stadt"), QStringLiteral("miasto (Łódź)")}};
        t.lektion(QStringLiteral("Französisch"), QStringLiteral("Alt"), alt);
        // The store writes a BOM only for the lesson that needs UTF-8, so the Windows-1252 rows
        // check the path without it.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Alt.dat")).startsWith("\xEF\xBB\xBF"), utf8);
        // starten comes after the files are prepared, so the program sees the lesson at start.
        t.starten();
        const QString pfad = t.pfad(Exportformate::dateiname(QStringLiteral("Alt"), format));
        QVERIFY(Exportformate::exportieren(t.umgebung().speicher, QStringLiteral("Französisch"),
                                           {QStringLiteral("Alt")}, format, pfad));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();
        QList<Quellvokabel> zeilen;
        if (format == Exportformate::Format::Kvtml) {
            const Kvtml::Dokument d = Kvtml::lesen(bytes);
            QVERIFY2(d.gelesen(), qPrintable(d.fehler));
            QCOMPARE(d.lektionen.size(), 1);
            zeilen = Kvtmlimport::quellvokabeln(d.lektionen.at(0));
        } else {
            const auto g = Textformat::lesen(bytes);
            // No side columns are passed, because the written files carry only the two sides.
            const auto spalten = Textformat::spaltenRaten(Textformat::spaltennamen(g, g.namenszeile), {}, 2);
            zeilen = Textformat::vokabeln(Textformat::datenzeilen(g, g.namenszeile), spalten, g.html);
        }
        // The import is not continued into further lessons, and "Titel" is the title used for any
        // message.
        const auto e = Vokabelimport::ausfuehren(t.umgebung(), {QStringLiteral("Französisch"), QStringLiteral("Neu"),
                                                                zeilen, false, QStringLiteral("Titel")});
        QCOMPARE(e.abgewiesen, QList<Abweisung>{});
        QCOMPARE(e.lektionen, QStringList{QStringLiteral("Neu")});
        QCOMPARE(e.importiert, int(alt.size()));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Neu.dat")),
                 t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Alt.dat")));
        // After the import the catalog points at the new lesson.
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("Neu"));
        // A clean import shows no message box.
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // Past hoechstzahlVokabeln: further lessons, or the rest listed.
    void teilen_data()
    {
        // Columns: whether to continue into further lessons, entries already in "L", the lessons
        // the import reports, their sizes afterwards, and rows rejected as surplus. With 990
        // present and continuing, 2500 rows split 10 + 1000 + 1000 + 490, and "L" is counted at
        // its full 1000.
        QTest::addColumn<bool>("fortsetzen");
        QTest::addColumn<int>("vorhanden");
        QTest::addColumn<QStringList>("lektionen");
        QTest::addColumn<QList<int>>("anzahlen");
        QTest::addColumn<int>("ueberzaehlig");
        QTest::newRow("fortsetzen") << true << 0 << QStringList{"L", "L 2", "L 3"} << QList<int>{1000, 1000, 500} << 0;
        QTest::newRow("nicht fortsetzen") << false << 0 << QStringList{"L"} << QList<int>{1000} << 1500;
        QTest::newRow("anhängen und fortsetzen")
            << true << 990 << QStringList{"L", "L 2", "L 3", "L 4"} << QList<int>{1000, 1000, 1000, 490} << 0;
        QTest::newRow("volle Lektion, nicht fortsetzen") << false << 1000 << QStringList{} << QList<int>{} << 2500;
    }

    void teilen()
    {
        QFETCH(bool, fortsetzen);
        QFETCH(int, vorhanden);
        QFETCH(QStringList, lektionen);
        QFETCH(QList<int>, anzahlen);
        QFETCH(int, ueberzaehlig);
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        if (vorhanden > 0)
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("L"), Testumgebung::vokabeln(vorhanden));
        t.starten();
        // platz is the room left in the lesson: the maximum minus what it holds, so 10 when 990
        // are present.
        QCOMPARE(Vokabelimport::platz(t.umgebung().speicher, QStringLiteral("Englisch"), QStringLiteral("L")),
                 hoechstzahlVokabeln - vorhanden);
        const auto e = Vokabelimport::ausfuehren(t.umgebung(), {QStringLiteral("Englisch"), QStringLiteral("L"),
                                                                quelle(Testumgebung::vokabeln(2500)), fortsetzen,
                                                                QStringLiteral("Titel")});
        QCOMPARE(e.lektionen, lektionen);
        QCOMPARE(e.abgewiesen.size(), ueberzaehlig);
        for (const Abweisung &a : e.abgewiesen)
            QCOMPARE(a.grund, Grund::Ueberzaehlig);
        // Surplus rows are always the last ones; with 1500 rejected out of 2500, the first
        // rejected row is number 1001.
        if (ueberzaehlig > 0)
            QCOMPARE(e.abgewiesen.first().nummer, 2500 - ueberzaehlig + 1);
        for (qsizetype i = 0; i < lektionen.size(); ++i) {
            const auto gelesen = t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), lektionen.at(i));
            QVERIFY(gelesen);
            QCOMPARE(int(gelesen->size()), anzahlen.at(i));
        }
        // The entries in their order, behind those the lesson held.
        QList<Vokabel> alle;
        for (const QString &l : lektionen)
            alle += *t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), l);
        // Only a continued import keeps every row, so after skipping the entries "L" held before,
        // the lessons together must hold all 2500 in source order.
        if (fortsetzen)
            QCOMPARE(alle.mid(vorhanden), Testumgebung::vokabeln(2500));
        // The lesson list equals the reported lessons. When none is reported but "L" held entries,
        // the list still holds "L" unchanged.
        QCOMPARE(t.umgebung().speicher.listeLesen(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"))),
                 std::optional<QStringList>(lektionen.isEmpty() && vorhanden ? QStringList{"L"}
                                            : lektionen.isEmpty()            ? QStringList{}
                                                                             : lektionen));
    }

    // A part whose name is in use is passed over.
    void teilnameBelegt()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L 2"), Testumgebung::vokabeln(1));
        t.starten();
        // 1500 rows with continuing: "L" takes 1000 and "L 2" is already in use, so the other 500
        // go to "L 3".
        const auto e = Vokabelimport::ausfuehren(t.umgebung(),
                                                 {QStringLiteral("Englisch"), QStringLiteral("L"),
                                                  quelle(Testumgebung::vokabeln(1500)), true, QStringLiteral("Titel")});
        QCOMPARE(e.lektionen, (QStringList{"L", "L 3"}));
        // The lesson that was passed over keeps its single entry.
        QCOMPARE(t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L 2"))->size(), 1);
    }

    // A new language and lesson are made as the dialogs make them; rejected rows stay listed.
    void neueSpracheUndAbweisungen()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.starten();
        // Row numbers follow the source file's lines and may have gaps; rejections report these
        // numbers, not positions in the list.
        const QList<Quellvokabel> zeilen{{2, {QStringLiteral("Haus"), QStringLiteral("maison")}, 11},
                                         {3, {QStringLiteral("a@b"), QStringLiteral("c")}, 5},
                                         {5, {QStringLiteral("Baum"), QString()}, 5},
                                         {6, {QStringLiteral("Brot"), QStringLiteral("pain")}, 9}};
        // "Französisch" does not exist yet, so the import creates the language, its lesson list
        // and the lesson.
        const auto e = Vokabelimport::ausfuehren(
            t.umgebung(), {QStringLiteral("Französisch"), QStringLiteral("Lektion 1"), zeilen, false, "Titel"});
        QVERIFY(!e.abgebrochen);
        // Row 3 fails on the German side for "@" and row 5 on the empty foreign side; the other
        // two rows are still saved.
        QCOMPARE(e.abgewiesen, (QList<Abweisung>{{3, Grund::Klammeraffe, false}, {5, Grund::SeiteLeer, true}}));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Lektion 1.dat")),
                 Testumgebung::datei({Kopfzeile(), "Haus@maison", "Brot@pain"}));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Lektionen.dat")),
                 Testumgebung::datei({Kopfzeile(), "Lektion 1"}));
        QVERIFY(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")).contains("Franz\xF6sisch"));
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Französisch"));
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("Lektion 1"));
        // The closing message counts the imported entries and names the lesson, and adds a second
        // line for rejected rows.
        QCOMPARE(Vokabelimport::schlussmeldung(e),
                 QStringLiteral("2 Vokabeln wurden importiert (Lektion 'Lektion 1').\n"
                                "2 Zeilen der Datei wurden nicht übernommen."));
    }

    // A lesson that cannot be read or written takes no entry and keeps what it held; the rows
    // are listed, and the user is told once.
    void speicherfehler_data()
    {
        // Two ways to make saving fail: the lesson's file replaced by a directory, or an injected
        // write failure of the given kind.
        QTest::addColumn<bool>("ordner");
        QTest::addColumn<Schreibfehler::Art>("art");
        QTest::newRow("vorhandene Lektion ist ein Ordner") << true << Schreibfehler::Art::NachBytes;
        QTest::newRow("Platte voll") << false << Schreibfehler::Art::NachBytes;
        QTest::newRow("Sichern scheitert") << false << Schreibfehler::Art::BeimSichern;
        QTest::newRow("Ersetzen scheitert") << false << Schreibfehler::Art::BeimAbschliessen;
    }

    void speicherfehler()
    {
        QFETCH(bool, ordner);
        QFETCH(Schreibfehler::Art, art);
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L"), Testumgebung::vokabeln(2));
        if (ordner) {
            QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/L.dat")));
            QVERIFY(QDir().mkpath(t.pfad(QStringLiteral("Vokabeln/Englisch/L.dat"))));
        }
        t.starten();
        // A snapshot of the whole program folder, taken after start and before the import, shows
        // that a failed save leaves no trace.
        const QMap<QString, QByteArray> vorher = Dateibaum(t.programmOrdner());
        std::optional<Schreibfehler> voll;
        // voll holds the Schreibfehler during the import and is reset before the folder is read
        // again.
        if (!ordner)
            voll.emplace(art, 10);
        const auto e = Vokabelimport::ausfuehren(t.umgebung(),
                                                 {QStringLiteral("Englisch"), QStringLiteral("L"),
                                                  quelle(Testumgebung::vokabeln(3)), false, QStringLiteral("Titel")});
        // None of the three rows is saved; each is listed as not stored rather than dropped.
        QCOMPARE(e.importiert, 0);
        QCOMPARE(e.abgewiesen.size(), 3);
        for (const Abweisung &a : e.abgewiesen)
            QCOMPARE(a.grund, Grund::NichtGespeichert);
        // Three failed rows still give one message.
        QCOMPARE(t.meldungen.texte(), QStringList{IoFehlertext()});
        voll.reset();
        // The folder must match byte for byte: the old lesson, the lesson list and no leftover
        // files.
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
    }

    // Names the store refuses: nothing is made, and the user is told.
    void unbrauchbareNamen_data()
    {
        // Each row gives a language and lesson name the store refuses, and the exact message
        // shown.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Punkt im Lektionsnamen")
            << "Neu"
            << "a.b"
            << "'a.b' kann nicht als Name einer Lektion verwendet werden.\nBitte gib eine andere Bezeichnung ein.";
        QTest::newRow("Sprache mit Doppelpunkt")
            << "a:b"
            << "L"
            << "Du hast keine gültige Bezeichnung für die neue Sprache eingegeben.\nBitte korrigiere Deine Eingabe.";
        // The message names two lesson names that cannot be used, and "Fehlerkasten" is one of
        // them.
        QTest::newRow("Fehlerkasten") << "Englisch"
                                      << "Fehlerkasten"
                                      << "Die folgenden beiden Bezeichnungen können nicht verwendet werden:\n1. "
                                         "Fehlerkasten\n2. Es sind noch keine Lektionen vorhanden\n\nBitte gib eine "
                                         "andere Bezeichnung ein.";
    }

    void unbrauchbareNamen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lektion);
        QFETCH(QString, meldung);
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.starten();
        const QByteArray sprachen = t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat"));
        const auto e = Vokabelimport::ausfuehren(
            t.umgebung(), {sprache, lektion, quelle(Testumgebung::vokabeln(3)), false, QStringLiteral("Titel")});
        // The import is aborted before any row is taken.
        QVERIFY(e.abgebrochen);
        QCOMPARE(e.importiert, 0);
        QCOMPARE(t.meldungen.texte(), QStringList{meldung});
        // The caller's title is used for the message box.
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Titel"));
        // The language list and the existing language's lesson list, which holds only its header
        // line, are unchanged.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")), sprachen);
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")), Testumgebung::datei({Kopfzeile()}));
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Textformat)
#include "tst_textformat.moc"
