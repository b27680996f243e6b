/*
 * Tests the exchange of vocabulary lessons as KVTML 2.0 documents: writing with Kvtml::schreiben
 * and Kvtml::exportieren, reading with Kvtml::lesen and Kvtml::dateiLesen, and importing a read
 * document into the store through Kvtmlimport. Most slots are data-driven: a *_data slot adds
 * rows, and the slot of the same name without the suffix fetches the columns and checks them.
 * Helpers in the anonymous namespace build documents from raw byte fragments, so odd or broken
 * shapes can be written inline. A read result is judged by its lessons, its problem kinds in
 * order, and the line and column of any fault. Each store test builds its own Testumgebung, so no
 * state passes between slots.
 */
#include "Kvtmlfaelle.h"
#include "Kvtmlzeilen.h"
#include "Testbuendel.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Programm.h"
#include "core/Vokabelspeicher.h"
#include "exchange/Kvtml.h"
#include "exchange/Kvtmlimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Art = Kvtml::Problem::Art;

namespace {

// Fixture directory taken from the LEXIBOR_TESTDATEN macro; the trailing slash lets file names be
// appended directly.
const QString kvtmlDaten = QStringLiteral(LEXIBOR_TESTDATEN "/kvtml/");

// A document around the identifiers, entries and lessons given.
QByteArray dokument(const QByteArray &kennungen, const QByteArray &eintraege, const QByteArray &lektionen,
                    const QByteArray &titel = "Titel")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n<information><title>"
           + titel + "</title></information>\n<identifiers>" + kennungen + "</identifiers>\n<entries>" + eintraege
           + "</entries>\n<lessons>" + lektionen + "</lessons>\n</kvtml>\n";
}

QByteArray kennung(int id, const QByteArray &name, const QByteArray &gebiet)
{
    // The locale may be passed empty, which makes the reader fall back to finding German by its
    // name.
    return "<identifier id=\"" + QByteArray::number(id) + "\"><name>" + name + "</name><locale>" + gebiet
           + "</locale></identifier>";
}

// German at id 0 and English at id 1, so in most rows translation 0 is the German side.
const QByteArray deutschEnglisch = kennung(0, "Deutsch", "de") + kennung(1, "Englisch", "en");

QByteArray eintrag(int id, const QByteArray &null, const QByteArray &eins)
{
    // Each entry ends with a newline, so following entries and the closing tag of the entries
    // element move to later lines.
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + null
           + "</text></translation><translation id=\"1\"><text>" + eins + "</text></translation></entry>\n";
}

QByteArray behaelter(const QByteArray &name, const QList<int> &ids, const QByteArray &innen = {})
{
    // Nested containers come before the entry references, matching how the rows build deep trees;
    // an empty id list gives a container with no entries of its own.
    QByteArray text = "<container><name>" + name + "</name><inpractice>true</inpractice>" + innen;
    for (int id : ids)
        text += "<entry id=\"" + QByteArray::number(id) + "\"/>";
    return text + "</container>\n";
}

Kvtml::Lektion lektion(const QString &name, const QList<Vokabel> &vokabeln)
{
    // Forwards to the shared case builder, so rows here and the shared cases build lessons the
    // same way.
    return Kvtmlfaelle::lektion(name, vokabeln);
}

QList<Art> arten(const QList<Kvtml::Problem> &probleme)
{
    // Keeps only the kinds, in order, so tables compare problems without their texts or positions.
    QList<Art> ergebnis;
    for (const Kvtml::Problem &problem : probleme)
        ergebnis.append(problem.art);
    return ergebnis;
}

// The lessons as text, so a failed comparison shows what differs.
QString beschreibung(const QList<Kvtml::Lektion> &lektionen)
{
    QStringList zeilen;
    for (const Kvtml::Lektion &l : lektionen) {
        // One "[name]" line per lesson, then one "deutsch|fremd" line per word, so a failed
        // QCOMPARE prints the whole content readably.
        zeilen.append(QStringLiteral("[%1]").arg(l.name));
        for (const Vokabel &v : l.vokabeln)
            zeilen.append(v.deutsch + QLatin1Char('|') + v.fremd);
    }
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test object: each private slot is one test, and a slot ending in _data supplies rows for the
// slot of the same name.
class KvtmlTest : public QObject
{
    Q_OBJECT

private slots:
    // Lessons written as a document and read back are the lessons written, in every script.
    void rundreise_data() { Kvtmlfaelle::tabelle(); }
    void rundreise()
    {
        QFETCH(Kvtml::Kennung, fremdsprache);
        QFETCH(QList<Kvtml::Lektion>, lektionen);
        // schreiben returns an empty value on failure, so it is checked before being dereferenced.
        const auto bytes = Kvtml::schreiben(QStringLiteral("Titel"), fremdsprache, lektionen);
        QVERIFY(bytes);
        const Kvtml::Dokument gelesen = Kvtml::lesen(*bytes);
        QVERIFY2(gelesen.gelesen(), qPrintable(gelesen.fehler));
        // The writer always puts German with locale "de" at id 0 and the foreign language at id 1,
        // which is why deutsch and fremd must read back as 0 and 1.
        QCOMPARE(gelesen.kennungen,
                 (QList<Kvtml::Kennung>{{QStringLiteral("Deutsch"), QStringLiteral("de")}, fremdsprache}));
        QCOMPARE(gelesen.deutsch, 0);
        QCOMPARE(gelesen.fremd, 1);
        QCOMPARE(gelesen.fremdsprache(), fremdsprache);
        // The text comparison comes first so a mismatch prints readably; the == after it also
        // checks what the text form leaves out.
        QCOMPARE(beschreibung(gelesen.lektionen), beschreibung(lektionen));
        QVERIFY(gelesen.lektionen == lektionen);
        // Where each entry stands in the document, for the import's list.
        for (const Kvtml::Lektion &l : gelesen.lektionen)
            for (qint64 zeile : l.zeilen)
                QVERIFY(zeile > 0);
        // Compares the first problem's text with an empty string so a failure prints the message
        // itself rather than only a count.
        QCOMPARE(gelesen.probleme.isEmpty() ? QString() : Kvtml::problemText(gelesen.probleme.first()), QString());
    }

    // A document is what KDE's programs write, without review figures.
    void schreibform()
    {
        // Expects exact bytes: two-space indentation, a generator element carrying Kurzversion(),
        // the title from the first argument, entries numbered from 0, and each container marked
        // inpractice true. The comparison is done as QString so both texts are printed on failure.
        const auto bytes =
            Kvtml::schreiben(QStringLiteral("Englisch"), {QStringLiteral("Englisch"), QStringLiteral("en")},
                             {lektion(QStringLiteral("L"), {{QStringLiteral("a"), QStringLiteral("b")}})});
        QVERIFY(bytes);
        const QByteArray erwartet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                                    "<kvtml version=\"2.0\">\n"
                                    "  <information>\n"
                                    "    <generator>Lexibor für Windows "
                                    + Kurzversion().toUtf8()
                                    + "</generator>\n"
                                      "    <title>Englisch</title>\n"
                                      "  </information>\n"
                                      "  <identifiers>\n"
                                      "    <identifier id=\"0\">\n"
                                      "      <name>Deutsch</name>\n"
                                      "      <locale>de</locale>\n"
                                      "    </identifier>\n"
                                      "    <identifier id=\"1\">\n"
                                      "      <name>Englisch</name>\n"
                                      "      <locale>en</locale>\n"
                                      "    </identifier>\n"
                                      "  </identifiers>\n"
                                      "  <entries>\n"
                                      "    <entry id=\"0\">\n"
                                      "      <translation id=\"0\">\n"
                                      "        <text>a</text>\n"
                                      "      </translation>\n"
                                      "      <translation id=\"1\">\n"
                                      "        <text>b</text>\n"
                                      "      </translation>\n"
                                      "    </entry>\n"
                                      "  </entries>\n"
                                      "  <lessons>\n"
                                      "    <container>\n"
                                      "      <name>L</name>\n"
                                      "      <inpractice>true</inpractice>\n"
                                      "      <entry id=\"0\"/>\n"
                                      "    </container>\n"
                                      "  </lessons>\n"
                                      "</kvtml>\n";
        QCOMPARE(QString::fromUtf8(*bytes), QString::fromUtf8(erwartet));
    }

    // Line ends and blanks inside a text come back as they were written: a reader takes a raw
    // carriage return for a line feed, so the writer escapes it.
    void zeilenendenUndLeerraum()
    {
        // Covers a lone carriage return, CR LF, a trailing line feed, leading, trailing and
        // doubled blanks, an empty German side and a side that is only a tab, plus a carriage
        // return in the lesson name.
        const QList<Kvtml::Lektion> lektionen{
            lektion(QStringLiteral("L\r1"), {{QStringLiteral("a\rb\r\nc\n"), QStringLiteral("  zwei  Blanks ")},
                                             {QString(), QStringLiteral("\t")}})};
        const auto bytes =
            Kvtml::schreiben(QStringLiteral("T\r"), {QStringLiteral("Englisch"), QStringLiteral("en")}, lektionen);
        QVERIFY(bytes);
        const Kvtml::Dokument gelesen = Kvtml::lesen(*bytes);
        // The title goes through the same escaping, so its carriage return must come back too.
        QCOMPARE(gelesen.titel, QStringLiteral("T\r"));
        QCOMPARE(gelesen.lektionen, lektionen);
    }

    // A text XML cannot carry is refused whole and named, never dropped or replaced.
    void schreibenUnhaltbar_data()
    {
        QTest::addColumn<QString>("text");
        // The literal is split because "\x01b" would be read as one hex escape; written this way
        // the text is 'a', U+0001, 'b'.
        QTest::newRow("steuerzeichen") << QStringLiteral("a\x01"
                                                         "b");
        // An unpaired high surrogate followed by an ordinary letter, so a check of single code
        // units is not enough.
        QTest::newRow("einzelnes surrogat") << QString(QChar(0xD800)) + QStringLiteral("x");
        QTest::newRow("ffff") << QString(QChar(0xFFFF));
    }
    void schreibenUnhaltbar()
    {
        QFETCH(QString, text);
        QString unhaltbar;
        // A text that can be written comes first, so the refused text is found inside the lesson
        // rather than at its start. On refusal nothing is returned and the fourth argument
        // receives the whole side text, not just the bad character.
        QVERIFY(!Kvtml::schreiben(QStringLiteral("T"), {QStringLiteral("Englisch"), QStringLiteral("en")},
                                  {lektion(QStringLiteral("L"), {{QStringLiteral("gut"), QStringLiteral("good")},
                                                                 {QStringLiteral("x"), text}})},
                                  &unhaltbar));
        QCOMPARE(unhaltbar, text);
    }

    // The store's lessons through a document into another language are the same files, byte
    // for byte.
    void speicherRundreise_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QList<Kvtml::Lektion>>("lektionen");
        // One lesson with brackets, markup characters, typographic quotes, umlauts and the euro
        // sign, one with hoechstzahlVokabeln generated words, and one with no words.
        QTest::newRow("windows-1252")
            << QStringLiteral("Englisch")
            << QList{lektion(QStringLiteral("Verben"),
                             {{QStringLiteral("gehen (ging, gegangen)"), QStringLiteral("(to) go [went, gone]")},
                              {QStringLiteral("„Zitat“ & <Tag>"), QStringLiteral("\"quote\" & <tag> ]]>")},
                              {QStringLiteral("Öl, Ärger, Straße"), QStringLiteral("oil, anger, street €")}}),
                     lektion(QStringLiteral("Viele"), Testumgebung::vokabeln(hoechstzahlVokabeln)),
                     lektion(QStringLiteral("Leer"), {})};
        // The same documents as above, under lesson names the store takes.
        for (const Kvtmlfaelle::Fall &fall : Kvtmlfaelle::faelle()) {
            QList<Kvtml::Lektion> lektionen = fall.lektionen;
            for (qsizetype i = 0; i < lektionen.size(); ++i)
                lektionen[i].name = QStringLiteral("Lektion %1").arg(i + 1);
            QTest::newRow(fall.name) << fall.fremdsprache.name << lektionen;
        }
    }
    void speicherRundreise()
    {
        QFETCH(QString, sprache);
        QFETCH(QList<Kvtml::Lektion>, lektionen);
        Testumgebung t;
        const Vokabelspeicher &speicher = t.umgebung().speicher;
        // Two languages: the one exported from, and "Zurück", which takes the lessons after they
        // have gone through the document.
        t.sprachen({sprache, QStringLiteral("Zurück")});
        QStringList namen;
        for (const Kvtml::Lektion &l : lektionen) {
            t.lektion(sprache, l.name);
            QVERIFY(speicher.lektionSchreiben(sprache, l.name, l.vokabeln));
            namen.append(l.name);
        }

        // Export reads each named lesson from the store in the given order and puts them into one
        // document titled with the language name.
        const Kvtml::Ausgabe ausgabe = Kvtml::exportieren(speicher, sprache, namen);
        QVERIFY(ausgabe.dokument);
        const Kvtml::Dokument gelesen = Kvtml::lesen(*ausgabe.dokument);
        QVERIFY(gelesen.gelesen());
        QCOMPARE(gelesen.titel, sprache);
        // The foreign identifier carries the language name and the locale gebietFuer derives from
        // it, e.g. "Englisch" gives "en".
        QCOMPARE(gelesen.fremdsprache(), (Kvtml::Kennung{sprache, Kvtml::gebietFuer(sprache)}));
        QCOMPARE(gelesen.lektionen.size(), namen.size());
        for (qsizetype i = 0; i < namen.size(); ++i) {
            const Kvtml::Lektion &l = gelesen.lektionen.at(i);
            QCOMPARE(l.name, namen.at(i));
            // Writing the read lesson under "Zurück" and comparing its .dat file with the original
            // byte for byte shows any change the document round trip made to order, spelling or
            // characters.
            QVERIFY(speicher.lektionSchreiben(QStringLiteral("Zurück"), l.name, l.vokabeln));
            QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Zurück/%1.dat").arg(l.name)),
                     t.dateiLesen(QStringLiteral("Vokabeln/%1/%2.dat").arg(sprache, l.name)));
        }
    }

    void exportUnlesbar()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Da"), Testumgebung::vokabeln(2));
        // "Da" exists, "Fehlt" does not, and "../Sprachen" is a path-like name that does not name
        // a lesson either.
        const Kvtml::Ausgabe ausgabe =
            Kvtml::exportieren(t.umgebung().speicher, QStringLiteral("Englisch"),
                               {QStringLiteral("Da"), QStringLiteral("Fehlt"), QStringLiteral("../Sprachen")});
        // Export gives no document as soon as any named lesson cannot be read; partial output is
        // not offered.
        QVERIFY(!ausgabe.dokument);
        // Of the two unreadable names, the one reported is "Fehlt", the first in the given order.
        QCOMPARE(ausgabe.unlesbareLektion, QStringLiteral("Fehlt"));
    }

    void gebiet_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("gebiet");
        QTest::newRow("englisch") << QStringLiteral("Englisch") << QStringLiteral("en");
        // A trailing number on the language name is ignored: "Russisch 2" still gives "ru".
        QTest::newRow("zweite russische") << QStringLiteral("Russisch 2") << QStringLiteral("ru");
        QTest::newRow("griechisch") << QStringLiteral("Griechisch") << QStringLiteral("el");
        QTest::newRow("türkisch") << QStringLiteral("Türkisch") << QStringLiteral("tr");
        // Lowercase input still maps, so the lookup does not depend on the case of the first
        // letter.
        QTest::newRow("ukrainisch") << QStringLiteral("ukrainisch") << QStringLiteral("uk");
        QTest::newRow("latein") << QStringLiteral("Latein") << QStringLiteral("la");
        // A name with no known locale gives an empty string rather than a guess.
        QTest::newRow("unbekannt") << QStringLiteral("Klingonisch") << QString();
    }
    void gebiet()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, gebiet);
        QCOMPARE(Kvtml::gebietFuer(sprache), gebiet);
    }

    // Documents from elsewhere: every odd or hostile shape with what the reader makes of it.
    void eigenartigeDokumente_data()
    {
        // Columns: the raw document, the expected foreign language name, the expected lessons, and
        // the expected problem kinds in the order the reader reports them.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fremdsprache");
        QTest::addColumn<QList<Kvtml::Lektion>>("lektionen");
        QTest::addColumn<QList<Art>>("probleme");

        // Converts UTF-8 literals, so rows can hold Cyrillic text and umlauts directly.
        const auto v = [](const char *d, const char *f) { return Vokabel{QString::fromUtf8(d), QString::fromUtf8(f)}; };
        const QString englisch = QStringLiteral("Englisch");

        // Grades, counts, dates, comments and pronunciation are passed over without any problem
        // being reported; only the text of each translation is kept.
        QTest::newRow("bewertungen werden übergangen") << dokument(
            deutschEnglisch,
            "<entry id=\"0\"><translation id=\"0\"><text>Hund</text><grade><currentgrade>3</currentgrade>"
            "<count>5</count><errorcount>1</errorcount><date>2024-03-01T12:00:00</date></grade>"
            "<comment>Tier</comment></translation><translation id=\"1\"><text>dog</text><grade>"
            "<currentgrade>7</currentgrade></grade><pronunciation>dɒɡ</pronunciation></translation></entry>",
            behaelter("Tiere", {0})) << englisch << QList{lektion(QStringLiteral("Tiere"), {v("Hund", "dog")})}
                                                       << QList<Art>{};
        // Nested containers are flattened depth-first, parent before child, with names joined by "
        // - ". A container with no entries of its own, such as "Nur Ordner", gives no lesson, but
        // its empty child "Leer" does.
        QTest::newRow("verschachtelte lektionen")
            << dokument(deutschEnglisch,
                        eintrag(0, "a", "A") + eintrag(1, "b", "B") + eintrag(2, "c", "C") + eintrag(3, "d", "D"),
                        behaelter("Eltern", {0}, behaelter("Kind", {1}, behaelter("Enkel", {2})))
                            + behaelter("Nur Ordner", {}, behaelter("Innen", {3}) + behaelter("Leer", {})))
            << englisch
            << QList{lektion(QStringLiteral("Eltern"), {v("a", "A")}),
                     lektion(QStringLiteral("Eltern - Kind"), {v("b", "B")}),
                     lektion(QStringLiteral("Eltern - Kind - Enkel"), {v("c", "C")}),
                     lektion(QStringLiteral("Nur Ordner - Innen"), {v("d", "D")}),
                     lektion(QStringLiteral("Nur Ordner - Leer"), {})}
            << QList<Art>{};
        // Entries no container names are collected after all containers into a lesson named after
        // the title, in entry order: a and c go to "Mein Wortschatz".
        QTest::newRow("einträge ohne lektion")
            << dokument(deutschEnglisch, eintrag(0, "a", "A") + eintrag(1, "b", "B") + eintrag(2, "c", "C"),
                        behaelter("L", {1}), "Mein Wortschatz")
            << englisch
            << QList{lektion(QStringLiteral("L"), {v("b", "B")}),
                     lektion(QStringLiteral("Mein Wortschatz"), {v("a", "A"), v("c", "C")})}
            << QList<Art>{};
        // With no containers and an empty title, the collecting lesson is named "Importiert".
        QTest::newRow("einträge ohne lektion und titel")
            << dokument(deutschEnglisch, eintrag(0, "a", "A"), {}, {}) << englisch
            << QList{lektion(QStringLiteral("Importiert"), {v("a", "A")})} << QList<Art>{};
        // Repeated names are numbered " (2)", " (3)". The unnamed container takes the title "L"
        // and, as the third "L", becomes "L (3)".
        QTest::newRow("gleiche namen") << dokument(deutschEnglisch,
                                                   eintrag(0, "a", "A") + eintrag(1, "b", "B") + eintrag(2, "c", "C"),
                                                   behaelter("L", {0}) + behaelter("L", {1}) + behaelter("", {2}), "L")
                                       << englisch
                                       << QList{lektion(QStringLiteral("L"), {v("a", "A")}),
                                                lektion(QStringLiteral("L (2)"), {v("b", "B")}),
                                                lektion(QStringLiteral("L (3)"), {v("c", "C")})}
                                       << QList<Art>{};
        // German is found by its locale "de_AT" at the second place even though its name is not
        // "Deutsch", so the entry's sides swap: "dog|Hund" in the file becomes Hund|dog.
        QTest::newRow("deutsch an zweiter stelle, nach gebiet")
            << dokument(kennung(0, "English", "en_GB") + kennung(1, "Deutsche Sprache", "de_AT"),
                        eintrag(0, "dog", "Hund"), behaelter("L", {0}))
            << QStringLiteral("English") << QList{lektion(QStringLiteral("L"), {v("Hund", "dog")})} << QList<Art>{};
        // With empty locales, German is found by the name "German", and the other identifier
        // becomes the foreign language.
        QTest::newRow("deutsch nach namen, ohne gebiet")
            << dokument(kennung(0, "Russian", "") + kennung(1, "German", ""), eintrag(0, "да", "ja"),
                        behaelter("L", {0}))
            << QStringLiteral("Russian") << QList{lektion(QStringLiteral("L"), {v("ja", "да")})} << QList<Art>{};
        // With three identifiers, Latin, the first that is not German, becomes the foreign side;
        // English is dropped and WeitereKennungen is reported once for the document.
        QTest::newRow("drei sprachen") << dokument(
            kennung(0, "Latein", "la") + kennung(1, "Deutsch", "de") + kennung(2, "Englisch", "en"),
            "<entry id=\"0\"><translation id=\"0\"><text>aqua</text></translation><translation id=\"1\">"
            "<text>Wasser</text></translation><translation id=\"2\"><text>water</text></translation></entry>",
            behaelter("L", {0})) << QStringLiteral("Latein")
                                       << QList{lektion(QStringLiteral("L"), {v("Wasser", "aqua")})}
                                       << QList{Art::WeitereKennungen};
        // Translations are matched by their id attribute, not their position, so the reversed
        // order still gives Hund|dog.
        QTest::newRow("übersetzungen nach ihrer id")
            << dokument(deutschEnglisch,
                        "<entry id=\"0\"><translation id=\"1\"><text>dog</text></translation><translation id=\"0\">"
                        "<text>Hund</text></translation></entry>",
                        behaelter("L", {0}))
            << englisch << QList{lektion(QStringLiteral("L"), {v("Hund", "dog")})} << QList<Art>{};
        // Without identifiers, translation 0 is taken as German and 1 as foreign, the foreign name
        // is empty, and the document is still read.
        QTest::newRow("keine sprachen") << dokument({}, eintrag(0, "Hund", "dog"), behaelter("L", {0})) << QString()
                                        << QList{lektion(QStringLiteral("L"), {v("Hund", "dog")})}
                                        << QList{Art::KeineKennungen};
        // With German alone there is no foreign side: "dog" is dropped, and besides
        // KeineFremdsprache the entry reports FremdFehlt.
        QTest::newRow("eine sprache") << dokument(kennung(0, "Deutsch", "de"), eintrag(0, "Hund", "dog"),
                                                  behaelter("L", {0}))
                                      << QString() << QList{lektion(QStringLiteral("L"), {v("Hund", "")})}
                                      << QList{Art::KeineFremdsprache, Art::FremdFehlt};
        // Problems come per entry in entry order; the entry with neither side gives both
        // DeutschFehlt and FremdFehlt. Entries missing a side stay in the lesson with empty texts.
        QTest::newRow("seiten fehlen") << dokument(
            deutschEnglisch,
            "<entry id=\"0\"><translation id=\"1\"><text>dog</text></translation></entry>"
            "<entry id=\"1\"><translation id=\"0\"><text>Katze</text></translation></entry>"
            "<entry id=\"2\"/>",
            behaelter("L", {0, 1, 2})) << englisch
                                       << QList{lektion(QStringLiteral("L"), {v("", "dog"), v("Katze", ""), v("", "")})}
                                       << QList{Art::DeutschFehlt, Art::FremdFehlt, Art::DeutschFehlt, Art::FremdFehlt};
        // Texts are kept unchanged and only flagged. '@' gives Klammeraffe. The newline and the
        // tab each give Steuerzeichen, two for one entry. One character over hoechstlaengeSeite
        // gives ZuLang, while exactly hoechstlaengeSeite passes, so the limit is inclusive.
        QTest::newRow("texte, die der speicher nicht hält")
            << dokument(deutschEnglisch,
                        eintrag(0, "a@b", "x") + eintrag(1, "Zeile&#10;Umbruch", "tab&#9;ulator")
                            + eintrag(2, QByteArray(hoechstlaengeSeite + 1, 'y'), QByteArray(hoechstlaengeSeite, 'z')),
                        behaelter("L", {0, 1, 2}))
            << englisch
            << QList{lektion(QStringLiteral("L"), {v("a@b", "x"),
                                                   v("Zeile\nUmbruch", "tab\tulator"),
                                                   {QString(hoechstlaengeSeite + 1, QLatin1Char('y')),
                                                    QString(hoechstlaengeSeite, QLatin1Char('z'))}})}
            << QList{Art::Klammeraffe, Art::Steuerzeichen, Art::Steuerzeichen, Art::ZuLang};
        // A reference to id 7, which no entry has, is skipped and reported as UnbekannterEintrag;
        // the lesson keeps its known entry.
        QTest::newRow("unbekannter eintrag")
            << dokument(deutschEnglisch, eintrag(0, "a", "A"), behaelter("L", {0, 7})) << englisch
            << QList{lektion(QStringLiteral("L"), {v("a", "A")})} << QList{Art::UnbekannterEintrag};
        // CDATA is taken literally, and &#x416; and &#1046; are the same code point (0x416 is
        // 1046), so both give the same letter; &lt;, &amp; and &quot; are decoded too.
        QTest::newRow("cdata und zeichenreferenzen")
            << dokument(deutschEnglisch, eintrag(0, "<![CDATA[a < b & c]]>", "&#x416;&#1046;&lt;&amp;&quot;"),
                        behaelter("L", {0}))
            << englisch << QList{lektion(QStringLiteral("L"), {v("a < b & c", "ЖЖ<&\"")})} << QList<Art>{};
        QByteArray tief = behaelter("E9", {0});
        // Wrapping from hoechstzahlKvtmlEbenen down to 1 makes E1 the outermost, with E9 one level
        // below the deepest allowed.
        for (int ebene = hoechstzahlKvtmlEbenen; ebene >= 1; --ebene)
            tief = behaelter("E" + QByteArray::number(ebene), {}, tief);
        // The branch that is too deep is dropped, so entry 0 counts as unassigned and lands in the
        // title lesson "Titel", after F. Reading continues with the sibling container F, and
        // ZuTief is reported once.
        QTest::newRow("zu tief verschachtelt")
            << dokument(deutschEnglisch, eintrag(0, "a", "A") + eintrag(1, "b", "B"), tief + behaelter("F", {1}))
            << englisch
            << QList{lektion(QStringLiteral("F"), {v("b", "B")}), lektion(QStringLiteral("Titel"), {v("a", "A")})}
            << QList{Art::ZuTief};
    }
    void eigenartigeDokumente()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fremdsprache);
        QFETCH(QList<Kvtml::Lektion>, lektionen);
        QFETCH(QList<Art>, probleme);
        const Kvtml::Dokument gelesen = Kvtml::lesen(bytes);
        // Every row must still be read; problems are reported alongside the lessons, never instead
        // of them.
        QVERIFY2(gelesen.gelesen(), qPrintable(gelesen.fehler));
        QCOMPARE(gelesen.fremdsprache().name, fremdsprache);
        QCOMPARE(beschreibung(gelesen.lektionen), beschreibung(lektionen));
        QCOMPARE(arten(gelesen.probleme), probleme);
        // Each problem kind must have a text for the user.
        for (const Kvtml::Problem &problem : gelesen.probleme)
            QVERIFY(!Kvtml::problemText(problem).isEmpty());
    }

    // Documents that are not read at all, each with the place of the fault where it has one.
    void fehler_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A column of 0 means only the line is checked.
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<qint64>("spalte");
        QTest::newRow("leer") << QByteArray() << qint64(1) << qint64(0);
        QTest::newRow("kein xml") << QByteArray("Hund@dog\r\n") << qint64(1) << qint64(1);
        QTest::newRow("falsch verschachtelt")
            << dokument(deutschEnglisch, "<entry id=\"0\"><translation id=\"0\"><text>a</translation></entry>", {})
            << qint64(6) << qint64(64);
        QTest::newRow("abgeschnitten") << dokument(deutschEnglisch, eintrag(0, "a", "b"), {}).chopped(20) << qint64(8)
                                       << qint64(0);
        QTest::newRow("andere wurzel") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>") << qint64(2)
                                       << qint64(6);
        // A root named kvtml without version 2.0 is refused after "<kvtml>", column 7.
        QTest::newRow("kvtml 1") << QByteArray("<?xml version=\"1.0\"?>\n<kvtml><e><o>Hund</o><t>dog</t></e></kvtml>")
                                 << qint64(2) << qint64(7);
        QTest::newRow("interne entitäten")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                          "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<kvtml version=\"2.0\"><information><title>&b;"
                          "</title></information></kvtml>")
            << qint64(2) << qint64(0);
        QTest::newRow("externe entität") << QByteArray(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY p SYSTEM \"file:///etc/passwd\">]>\n"
            "<kvtml version=\"2.0\"><information><title>&p;</title></information></kvtml>")
                                         << qint64(2) << qint64(0);
        QTest::newRow("unbekannte entität")
            << dokument(deutschEnglisch, eintrag(0, "&nbsp;", "b"), behaelter("L", {0})) << qint64(6) << qint64(0);
        // UTF-7 turns "+iffern" into a lone surrogate.
        QTest::newRow("kodierung mit einzelnem surrogat")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<kvtml version=\"2.0\"><information><title>"
                          "a+iffern</title></information></kvtml>")
            << qint64(2) << qint64(0);
        QTest::newRow("zweite wurzel") << dokument(deutschEnglisch, {}, {}) + "<kvtml version=\"2.0\"/>" << qint64(9)
                                       << qint64(0);
    }
    void fehler()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, zeile);
        QFETCH(qint64, spalte);
        const Kvtml::Dokument gelesen = Kvtml::lesen(bytes);
        QVERIFY(!gelesen.gelesen());
        // A failed read keeps no lessons at all, not even those before the fault.
        QVERIFY(gelesen.lektionen.isEmpty());
        QCOMPARE(gelesen.fehlerZeile, zeile);
        if (spalte > 0)
            QCOMPARE(gelesen.fehlerSpalte, spalte);
    }

    // However large the document, the reader keeps no more than the limits.
    void grenzen()
    {
        QByteArray lektionen;
        // Makes hoechstzahlLektionen + 1 containers, each naming entry 0, so exactly one is too
        // many.
        for (int i = 0; i <= hoechstzahlLektionen; ++i)
            lektionen += behaelter("L" + QByteArray::number(i), {0});
        Kvtml::Dokument gelesen = Kvtml::lesen(dokument(deutschEnglisch, eintrag(0, "a", "A"), lektionen));
        QVERIFY(gelesen.gelesen());
        QCOMPARE(gelesen.lektionen.size(), hoechstzahlLektionen);
        // Only the limit is kept, and the excess is reported once, not once per dropped lesson.
        QCOMPARE(arten(gelesen.probleme), QList{Art::ZuVieleLektionen});

        QByteArray eintraege;
        // hoechstzahlKvtmlEintraege + 1 empty entries and no containers, so all of them would go
        // into the title lesson.
        for (int i = 0; i <= hoechstzahlKvtmlEintraege; ++i)
            eintraege += "<entry id=\"" + QByteArray::number(i) + "\"/>";
        gelesen = Kvtml::lesen(dokument(deutschEnglisch, eintraege, {}));
        QVERIFY(gelesen.gelesen());
        QCOMPARE(gelesen.lektionen.size(), 1);
        QCOMPARE(gelesen.lektionen.first().vokabeln.size(), hoechstzahlKvtmlEintraege);
        // Only the first problem is checked because the empty entries also report missing sides,
        // as in "seiten fehlen".
        QCOMPARE(gelesen.probleme.first().art, Art::ZuVieleEintraege);

        // Input one byte over hoechstgroesseKvtmldatei is refused by its size alone; spaces would
        // not be a valid document anyway, and the message must say the file is larger.
        gelesen = Kvtml::lesen(QByteArray(hoechstgroesseKvtmldatei + 1, ' '));
        QVERIFY(!gelesen.gelesen());
        QVERIFY(gelesen.fehler.contains(QStringLiteral("größer")));
    }

    void dateiLesen()
    {
        QTemporaryDir ordner;
        // A missing file and a directory both come back unread rather than empty but read.
        QVERIFY(!Kvtml::dateiLesen(ordner.filePath(QStringLiteral("fehlt.kvtml"))).gelesen());
        QVERIFY(!Kvtml::dateiLesen(ordner.path()).gelesen());
        const Kvtml::Dokument gelesen = Kvtml::dateiLesen(kvtmlDaten + QStringLiteral("kde-russisch.kvtml"));
        QVERIFY2(gelesen.gelesen(), qPrintable(gelesen.fehler));
        QCOMPARE(gelesen.lektionen.size(), 2);
    }

    // Documents KDE's library wrote (tools/kvtml-pruefer/fixturen.sh) hold the entries of the
    // lines they were written from, review grades and all.
    void kdeDokumente_data()
    {
        QTest::addColumn<QString>("name");
        // One row per .txt fixture, named without the four characters ".txt"; each is paired with
        // the .kvtml of the same base name.
        for (const QString &datei : QDir(kvtmlDaten).entryList({QStringLiteral("*.txt")}))
            QTest::newRow(qPrintable(datei)) << datei.chopped(4);
    }
    void kdeDokumente()
    {
        QFETCH(QString, name);
        // ::lesen is the function at global scope, not Kvtml::lesen; the .txt is parsed by
        // Kvtmlzeilen into titles, identifiers and lines.
        const Kvtmlzeilen::Dokument zeilen = Kvtmlzeilen::lesen(::lesen(kvtmlDaten + name + QStringLiteral(".txt")));
        const QByteArray bytes = ::lesen(kvtmlDaten + name + QStringLiteral(".kvtml"));
        // Each fixture must carry grades, so the test proves they are passed over rather than
        // simply absent.
        QVERIFY(bytes.contains("<grade>"));
        const Kvtml::Dokument gelesen = Kvtml::lesen(bytes);
        QVERIFY2(gelesen.gelesen(), qPrintable(gelesen.fehler));
        QCOMPARE(gelesen.titel, zeilen.titel);
        QCOMPARE(gelesen.kennungen, zeilen.kennungen);
        QCOMPARE(gelesen.kennungen.at(gelesen.deutsch).name, QStringLiteral("Deutsch"));
        // The expected lessons are built from the lines with the German and foreign indices the
        // reader chose, so the side detection is checked too.
        QCOMPARE(beschreibung(gelesen.lektionen),
                 beschreibung(Kvtmlzeilen::alsLektionen(zeilen, gelesen.deutsch, gelesen.fremd)));
    }

    // The documents KDE's library wrote, imported into the store: every usable entry of every
    // lesson in a lesson of its name (a Greek name becomes "Lektion <n>"), in the file's order.
    void kdeDokumenteInDenSpeicher_data() { kdeDokumente_data(); }
    void kdeDokumenteInDenSpeicher()
    {
        QFETCH(QString, name);
        // The import is checked against a read document, so a read failure stops the test here.
        const Kvtml::Dokument dokument = Kvtml::dateiLesen(kvtmlDaten + name + QStringLiteral(".kvtml"));
        QVERIFY(dokument.gelesen());
        Testumgebung t;
        t.starten();
        const Vokabelimport::Ergebnis e =
            Kvtmlimport::ausfuehren(t.umgebung(), dokument, QStringLiteral("Ziel"), QStringLiteral("KVTML"));
        QVERIFY(!e.abgebrochen);
        int nummer = 0;
        int erwartet = 0;
        for (const Kvtml::Lektion &l : dokument.lektionen) {
            // nummer is raised before any lesson is skipped, so the fallback numbers count every
            // lesson in the file.
            const QString lektion = Kvtmlimport::lektionsname(l.name, ++nummer);
            QList<Vokabel> brauchbar;
            // Uses the same conversion and check as the import, so the expected words are the
            // usable ones in file order.
            for (const Vokabelimport::Quellvokabel &q : Vokabelimport::pruefen(Kvtmlimport::quellvokabeln(l)).brauchbar)
                brauchbar.append(q.vokabel);
            erwartet += brauchbar.size();
            // A lesson with no usable words is not compared.
            if (brauchbar.isEmpty())
                continue;
            QCOMPARE(t.umgebung().speicher.lektionLesen(QStringLiteral("Ziel"), lektion).value_or(QList<Vokabel>()),
                     brauchbar);
        }
        // At least one usable word is required, so a fixture that imports nothing cannot pass
        // unnoticed.
        QVERIFY(erwartet > 0);
        QCOMPARE(e.importiert, erwartet);
        // The confirmation question must name the target language.
        QVERIFY(Kvtmlimport::frage(dokument, QStringLiteral("Ziel"))
                    .contains(QStringLiteral("in die Sprache 'Ziel' importiert werden ?")));
    }
};

// The generated tst_kvtml.moc is included after the test main because the Q_OBJECT class is
// declared in this .cpp file.
LEXIBOR_GUILESS_TEST_MAIN(KvtmlTest)
#include "tst_kvtml.moc"
