/*
 * Checks the review history code from the outside, through its static functions only. The tests
 * build lines with antwortzeile and umbenennungszeile, take single lines apart with zerlegen, and
 * read whole files through lesen, which hands each line to a callback and returns a Lesebericht
 * with counts and the end offset bis. Appends go through anhaengen. File cases run inside a fresh
 * Testumgebung each, write the file with dateiSchreiben and compare the bytes or the folder tree
 * before and after.
 */
#include "Dateibaum.h"
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Antworten.h"
#include "review/Lerntag.h"
#include "review/Lernverlauf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using Art = Lernverlauf::Zeile::Art;
// These declarations let Art and Lesefehler travel as QTest data columns and be fetched with
// QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(Art)
Q_DECLARE_METATYPE(Lernverlauf::Lesefehler)

// The review history file: the line format both ways, reading whole files (line ends,
// damaged and unknown lines, the header, the size limit), and appending that never leaves a
// half-written file, never writes through a link or into anything but a regular file.
class tst_Lernverlauf : public QObject
{
    Q_OBJECT

    static const QString &relativ()
    {
        // Built once and returned by reference, so every caller gets the same path under the
        // language folder Englisch; t.pfad turns it into an absolute path inside the test store.
        static const QString pfad = QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt");
        return pfad;
    }

    static QDateTime zeit(int stunde = 18, int minute = 5, int sekunde = 9)
    {
        // A fixed date with a fixed +01:00 offset, so the expected strings do not depend on the
        // machine's own time zone.
        return QDateTime(QDate(2026, 12, 13), QTime(stunde, minute, sekunde), QTimeZone(3600));
    }

    // What a read hands over, one text per line: "A <day> <side> <rating> <key>",
    // "U <old> -> <new>", "X" damaged, "?" unknown.
    struct Gelesen
    {
        Lernverlauf::Lesebericht bericht;
        QStringList zeilen;
    };
    // Turns each line the reader hands over into short text, so a whole read compares as one
    // QStringList. The zeilenLesen cases leave blank lines and the header out of their expected
    // lists, so a "leer?" entry there would fail the comparison.
    static Gelesen lesen(const QString &pfad, const Lernverlauf::Leseauftrag &auftrag = {})
    {
        Gelesen g;
        g.bericht = Lernverlauf::lesen(
            pfad,
            [&g](const Lernverlauf::Zeile &z) {
                switch (z.art) {
                case Art::Antwort:
                    // The learning day is printed as an ISO date, the side as F for Fremd and D
                    // otherwise, and the rating as its number.
                    g.zeilen.append(QStringLiteral("A %1 %2 %3 %4")
                                        .arg(Lerntag::datum(z.lerntag).toString(Qt::ISODate))
                                        .arg(z.seite == Seite::Fremd ? 'F' : 'D')
                                        .arg(static_cast<int>(z.bewertung))
                                        .arg(QString::fromUtf8(z.schluessel)));
                    break;
                case Art::Umbenennung:
                    g.zeilen.append(QStringLiteral("U %1 -> %2")
                                        .arg(QString::fromUtf8(z.schluessel), QString::fromUtf8(z.neuerSchluessel)));
                    break;
                case Art::Beschaedigt:
                    g.zeilen.append(QStringLiteral("X"));
                    break;
                case Art::Unbekannt:
                    g.zeilen.append(QStringLiteral("?"));
                    break;
                case Art::Leer:
                    g.zeilen.append(QStringLiteral("leer?"));
                    break;
                }
            },
            auftrag);
        return g;
    }

    // Fields are time, side, rating, German side and foreign side, split by '@'. The last two
    // fields together form the key, as the zeile cases expect.
    static QByteArray beispiel() { return "2026-12-13T18:05:09+01:00@F@3@das Haus [das Heim]@the house"; }

private slots:
    void antwortzeileWieImBeispiel()
    {
        QCOMPARE(Lernverlauf::antwortzeile(zeit(), Seite::Fremd, Bewertung::Gut,
                                           {QStringLiteral("das Haus [das Heim]"), QStringLiteral("the house")}),
                 beispiel());
        // The German side with rating Nochmal gives 1. An empty foreign side still leaves the
        // trailing '@', and Bär is written as UTF-8 bytes.
        QCOMPARE(Lernverlauf::antwortzeile(zeit(0, 30, 0), Seite::Deutsch, Bewertung::Nochmal,
                                           {QStringLiteral("Bär"), QString()}),
                 QByteArray("2026-12-13T00:30:00+01:00@D@1@B\xC3\xA4r@"));
        // A rename line is the word Umbenannt, the time, then the old pair and the new pair, each
        // pair split by '@'.
        QCOMPARE(Lernverlauf::umbenennungszeile(zeit(9, 0, 0), {QStringLiteral("Haus"), QStringLiteral("house")},
                                                {QStringLiteral("Haus"), QStringLiteral("home")}),
                 QByteArray("Umbenannt@2026-12-13T09:00:00+01:00@Haus@house@Haus@home"));
    }

    // The key gives back the entry it was made of, in any script, also a side that begins
    // with U+FEFF (a byte-order mark pasted into a box).
    void schluesselUndVokabel()
    {
        // The round trip covers a Cyrillic side, sides beginning with U+FEFF, and an empty foreign
        // side that must come back empty rather than missing.
        for (const Vokabel &v : {Vokabel{QStringLiteral("Bär"), QStringLiteral("медведь")},
                                 Vokabel{QStringLiteral("\uFEFFBär"), QStringLiteral("\uFEFFr")},
                                 Vokabel{QStringLiteral("Wort"), QString()}})
            QCOMPARE(Lernverlauf::vokabelAus(Lernverlauf::schluessel(v)), v);
    }

    // Sides no lesson line can hold would break the line: nothing is written for them.
    void unschreibbareSeiten_data()
    {
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("fremd");
        // '@' is the field separator, so a side holding one would make the line split into the
        // wrong fields.
        QTest::newRow("@") << QStringLiteral("a@b") << QStringLiteral("c");
        QTest::newRow("line feed") << QStringLiteral("a") << QStringLiteral("b\nc");
    }
    void unschreibbareSeiten()
    {
        QFETCH(QString, deutsch);
        QFETCH(QString, fremd);
        QVERIFY(Lernverlauf::antwortzeile(zeit(), Seite::Fremd, Bewertung::Gut, {deutsch, fremd}).isEmpty());
        QVERIFY(Lernverlauf::umbenennungszeile(zeit(), {deutsch, fremd}, {"x", "y"}).isEmpty());
        // An invalid QDateTime also yields an empty line, because there is no time to write.
        QVERIFY(Lernverlauf::antwortzeile(QDateTime(), Seite::Fremd, Bewertung::Gut, {"x", "y"}).isEmpty());
    }

    void bewertungAusAntwort_data()
    {
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<bool>("hinweis");
        QTest::addColumn<bool>("zeitablauf");
        QTest::addColumn<bool>("leicht");
        QTest::addColumn<int>("bewertung");
        // Ratings the table expects: right gives 3, right with a hint gives 2, and anything wrong
        // or timed out gives 1. Easy gives 4 even after a hint, but only if the answer was right.
        QTest::newRow("right") << true << false << false << false << 3;
        QTest::newRow("right with hint") << true << true << false << false << 2;
        QTest::newRow("wrong") << false << false << false << false << 1;
        QTest::newRow("wrong with hint") << false << true << false << false << 1;
        QTest::newRow("timed out") << false << false << true << false << 1;
        QTest::newRow("easy") << true << false << false << true << 4;
        QTest::newRow("easy after hint") << true << true << false << true << 4;
        QTest::newRow("easy but wrong") << false << false << false << true << 1;
    }
    void bewertungAusAntwort()
    {
        GegebeneAntwort a;
        QFETCH(bool, richtig);
        QFETCH(bool, hinweis);
        QFETCH(bool, zeitablauf);
        QFETCH(bool, leicht);
        QFETCH(int, bewertung);
        a.richtig = richtig;
        a.hinweis = hinweis;
        a.zeitablauf = zeitablauf;
        a.leicht = leicht;
        // The cast compares the enum's numeric value with the table, so the numbers written into
        // lines stay fixed.
        QCOMPARE(static_cast<int>(Lernverlauf::bewertungAus(a)), bewertung);
    }

    void zeile_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<Art>("art");
        QTest::addColumn<QByteArray>("schluessel");
        QTest::addColumn<QDate>("tag");

        const QByteArray z = "2026-12-13T18:05:09+01:00";
        const QDate tag(2026, 12, 13);
        QTest::newRow("example") << beispiel() << Art::Antwort << QByteArray("das Haus [das Heim]@the house") << tag;
        QTest::newRow("German side typed") << z + "@D@1@Haus@house" << Art::Antwort << QByteArray("Haus@house") << tag;
        // A Z suffix is accepted as UTC on reading, though antwortzeile itself writes numeric
        // offsets.
        QTest::newRow("UTC as Z") << QByteArray("2026-12-13T18:05:09Z@F@4@a@b") << Art::Antwort << QByteArray("a@b")
                                  << tag;
        QTest::newRow("other offset, own clock")
            << QByteArray("2026-12-14T03:00:00-05:00@F@2@a@b") << Art::Antwort << QByteArray("a@b") << tag;
        QTest::newRow("empty foreign side") << z + "@F@3@Haus@" << Art::Antwort << QByteArray("Haus@") << tag;
        QTest::newRow("UTF-8") << z + "@F@3@B\xC3\xA4r@bear" << Art::Antwort << QByteArray("B\xC3\xA4r@bear") << tag;
        // A CR inside a side is kept as part of the key. Only the line reader treats CR as a line
        // end.
        QTest::newRow("a CR inside a side") << z + "@F@3@a\rb@c" << Art::Antwort << QByteArray("a\rb@c") << tag;
        QTest::newRow("rename") << "Umbenannt@" + z + "@Haus@house@Haus@home" << Art::Umbenennung
                                << QByteArray("Haus@house") << tag;

        // An invalid date that zeile never compares, since key and day are checked for record
        // lines only.
        const QDate kein;
        // Ratings outside 1 to 4 and sides other than F and D make the line damaged.
        QTest::newRow("rating 5") << z + "@F@5@a@b" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("rating 0") << z + "@F@0@a@b" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("side X") << z + "@X@3@a@b" << Art::Beschaedigt << QByteArray() << kein;
        // A record needs exactly two sides after the rating. One or three sides make it damaged,
        // not unknown.
        QTest::newRow("one side") << z + "@F@3@Haus" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("three sides") << z + "@F@3@a@b@c" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("cut after the rating") << z + "@F@3" << Art::Beschaedigt << QByteArray() << kein;
        // Parsing of the time is strict. An impossible date, hour 24, missing seconds, an offset
        // without its colon, or no offset at all each make the line damaged.
        QTest::newRow("30 February") << QByteArray("2026-02-30T18:05:09+01:00@F@3@a@b") << Art::Beschaedigt
                                     << QByteArray() << kein;
        QTest::newRow("hour 24") << QByteArray("2026-12-13T24:00:00+01:00@F@3@a@b") << Art::Beschaedigt << QByteArray()
                                 << kein;
        QTest::newRow("no seconds") << QByteArray("2026-12-13T18:05+01:00@F@3@a@b") << Art::Beschaedigt << QByteArray()
                                    << kein;
        QTest::newRow("offset without colon")
            << QByteArray("2026-12-13T18:05:09+0100@F@3@a@b") << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("no time zone") << QByteArray("2026-12-13T18:05:09@F@3@a@b") << Art::Beschaedigt << QByteArray()
                                      << kein;
        // The sides must be valid UTF-8. A Latin-1 byte or the encoded surrogate in the next row
        // fails the line.
        QTest::newRow("not UTF-8") << z + "@F@3@B\xE4r@bear" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("surrogate in UTF-8") << z + "@F@3@\xED\xA0\x80@x" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("rename with three sides")
            << "Umbenannt@" + z + "@a@b@c" << Art::Beschaedigt << QByteArray() << kein;
        QTest::newRow("rename without time")
            << QByteArray("Umbenannt@a@b@c@d") << Art::Beschaedigt << QByteArray() << kein;

        // An unrecognised leading word, or text with no '@' at all, is unknown rather than
        // damaged, so lines of another kind are skipped without being counted as broken.
        QTest::newRow("unknown kind") << QByteArray("Notiz@2026-12-13T18:05:09+01:00@x") << Art::Unbekannt
                                      << QByteArray() << kein;
        QTest::newRow("text without @") << QByteArray("irgendetwas") << Art::Unbekannt << QByteArray() << kein;
        QTest::newRow("blank") << QByteArray("   ") << Art::Leer << QByteArray() << kein;
        // The header line parses as Leer, like a blank line, so a header met in the middle of a
        // read is passed over quietly.
        QTest::newRow("header") << QByteArray("Lexibor-Lernverlauf 1") << Art::Leer << QByteArray() << kein;
    }
    void zeile()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(Art, art);
        QFETCH(QByteArray, schluessel);
        QFETCH(QDate, tag);
        const Lernverlauf::Zeile z = Lernverlauf::zerlegen(zeile);
        QCOMPARE(z.art, art);
        // Damaged, unknown and blank lines carry no key or day worth checking.
        if (art == Art::Antwort || art == Art::Umbenennung) {
            QCOMPARE(z.schluessel.toByteArray(), schluessel);
            QCOMPARE(Lerntag::datum(z.lerntag), tag);
        }
    }

    void zeilenLesen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<Lernverlauf::Lesefehler>("fehler");

        // The supported header, 21 bytes, and 23 bytes with its CRLF.
        const QByteArray kopf = "Lexibor-Lernverlauf 1";
        const QByteArray a = "2026-12-13T18:05:09+01:00@F@3@Haus@house";
        // The time 02:00 on the 14th gives the 13th in eb, the same early-hour rule seen in
        // zeile_data.
        const QByteArray b = "2026-12-14T02:00:00+01:00@D@1@Maus@mouse";
        const QString ea = QStringLiteral("A 2026-12-13 F 3 Haus@house");
        const QString eb = QStringLiteral("A 2026-12-13 D 1 Maus@mouse");
        const auto ok = Lernverlauf::Lesefehler::Keiner;
        QTest::newRow("CR LF") << kopf + "\r\n" + a + "\r\n" + b + "\r\n" << QStringList{ea, eb} << ok;
        QTest::newRow("LF") << kopf + "\n" + a + "\n" + b + "\n" << QStringList{ea, eb} << ok;
        QTest::newRow("mixed, last line without end") << kopf + "\n" + a + "\r\n" + b << QStringList{ea, eb} << ok;
        // A bare CR at the very end still ends the line, so the record is read even with no LF
        // after it.
        QTest::newRow("last line ends with a bare CR") << kopf + "\r\n" + a + "\r" << QStringList{ea} << ok;
        // A UTF-8 byte-order mark before the header is accepted, as a text editor may add one.
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + kopf + "\r\n" + a + "\r\n" << QStringList{ea} << ok;
        QTest::newRow("no header") << a + "\r\n" + b + "\r\n" << QStringList{ea, eb} << ok;
        QTest::newRow("blank lines") << kopf + "\r\n\r\n" + a + "\r\n  \r\n" << QStringList{ea} << ok;
        QTest::newRow("damaged and unknown between")
            << kopf + "\r\n" + a + "\r\n2026-13-01T00:00:00+01:00@F@3@x@y\r\nNotiz@z\r\n" + b + "\r\n"
            << QStringList{ea, "X", "?", eb} << ok;
        // A 70000-byte line is reported as damaged, and reading picks up again at the next line.
        // The 3 MiB row checks the same thing when one line is longer than a read block.
        QTest::newRow("overlong line skipped")
            << kopf + "\r\n" + a + "\r\n" + QByteArray(70000, 'x') + "\r\n" + b + "\r\n"
            << QStringList{ea, "X", eb} << ok;
        QTest::newRow("line longer than a block")
            << kopf + "\r\n" + a + "\r\n" + QByteArray(3 * 1024 * 1024, '2') + "\r\n" + b + "\r\n"
            << QStringList{ea, "X", eb} << ok;
        // A header with a higher number stops the read before any line, and the error is
        // NeuereFassung.
        QTest::newRow("newer program") << QByteArray("Lexibor-Lernverlauf 2\r\n") + a + "\r\n"
                                       << QStringList() << Lernverlauf::Lesefehler::NeuereFassung;
        // An empty file is an empty history with no error, and bis is 0.
        QTest::newRow("empty file") << QByteArray() << QStringList() << ok;
    }
    void zeilenLesen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, zeilen);
        QFETCH(Lernverlauf::Lesefehler, fehler);
        Testumgebung t;
        t.dateiSchreiben(relativ(), inhalt);
        const Gelesen g = lesen(t.pfad(relativ()));
        QCOMPARE(g.bericht.fehler, fehler);
        QCOMPARE(g.zeilen, zeilen);
        // The counters must match what was handed over: antworten equals the A entries, and
        // uebersprungen() equals damaged plus unknown lines.
        QCOMPARE(g.bericht.antworten,
                 std::count_if(zeilen.begin(), zeilen.end(), [](const QString &z) { return z.startsWith('A'); }));
        QCOMPARE(g.bericht.uebersprungen(), zeilen.count(QStringLiteral("X")) + zeilen.count(QStringLiteral("?")));
        // On success bis is the file size, meaning every byte was accounted for, including a last
        // line without its end.
        if (fehler == Lernverlauf::Lesefehler::Keiner)
            QCOMPARE(g.bericht.bis, qint64(inhalt.size()));
    }

    // Reading while the program may append: a last line without its end waits; the next
    // read starts where the last one stopped.
    void weiterlesen()
    {
        Testumgebung t;
        const QByteArray a = "2026-12-13T18:05:09+01:00@F@3@Haus@house";
        const QByteArray halb = "2026-12-13T18:06:00+01:00@F@3@Ma";
        t.dateiSchreiben(relativ(), "Lexibor-Lernverlauf 1\r\n" + a + "\r\n" + halb);
        Lernverlauf::Leseauftrag auftrag;
        // With nurGanzeZeilen the unended tail is left for a later read instead of being taken as
        // a broken line.
        auftrag.nurGanzeZeilen = true;
        const Gelesen erst = lesen(t.pfad(relativ()), auftrag);
        QCOMPARE(erst.zeilen.size(), 1);
        // The read stops after the first record: 23 header bytes, the record, and its CRLF.
        QCOMPARE(erst.bericht.bis, qint64(23 + a.size() + 2));

        // The file now holds the cut line completed. The bytes before it are unchanged, as an
        // append would leave them.
        t.dateiSchreiben(relativ(), "Lexibor-Lernverlauf 1\r\n" + a + "\r\n" + halb + "us@mouse\r\n");
        // Starting at the previous bis skips the header and the first record, so only the finished
        // line is handed over.
        auftrag.ab = erst.bericht.bis;
        const Gelesen dann = lesen(t.pfad(relativ()), auftrag);
        QCOMPARE(dann.zeilen, QStringList{"A 2026-12-13 F 3 Maus@mouse"});
        QCOMPARE(dann.bericht.bis, QFileInfo(t.pfad(relativ())).size());
    }

    void fehlendeDateiIstLeererVerlauf()
    {
        Testumgebung t;
        // No file at all reads as an empty history with no error, since a language starts without
        // one.
        const Gelesen g = lesen(t.pfad(relativ()));
        QCOMPARE(g.bericht.fehler, Lernverlauf::Lesefehler::Keiner);
        QVERIFY(g.zeilen.isEmpty());
    }

    // A file over the limit is not read at all (a sparse file: no disk space needed).
    void zuGross()
    {
        Testumgebung t;
        t.dateiSchreiben(relativ(), "Lexibor-Lernverlauf 1\r\n2026-12-13T18:05:09+01:00@F@3@Haus@house\r\n");
        // The size is raised to one byte over Groessengrenze. The valid lines at the start are
        // still not handed over, because the size is refused before any reading.
        QVERIFY(QFile::resize(t.pfad(relativ()), Lernverlauf::Groessengrenze + 1));
        const Gelesen g = lesen(t.pfad(relativ()));
        QCOMPARE(g.bericht.fehler, Lernverlauf::Lesefehler::ZuGross);
        QVERIFY(g.zeilen.isEmpty());
    }

    void anhaengenLegtDieDateiMitKopfAn()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        // The path comes from the store and the language name. Its absence, tested later, means
        // the language folder is not usable.
        const auto pfad = Lernverlauf::pfad(t.umgebung().speicher, QStringLiteral("Englisch"));
        QVERIFY(pfad);
        QCOMPARE(*pfad, t.pfad(relativ()));
        // The first append creates the file and writes the header before the line. The second
        // append adds only its line.
        QVERIFY(Lernverlauf::anhaengen(*pfad, {beispiel()}));
        QVERIFY(Lernverlauf::anhaengen(*pfad, {"2026-12-13T18:06:00+01:00@D@1@B\xC3\xA4r@bear"}));
        QCOMPARE(t.dateiLesen(relativ()),
                 "Lexibor-Lernverlauf 1\r\n" + beispiel() + "\r\n2026-12-13T18:06:00+01:00@D@1@B\xC3\xA4r@bear\r\n");
        // An empty file (the creating write was cut off) gets its header too.
        t.dateiSchreiben(relativ(), QByteArray());
        QVERIFY(Lernverlauf::anhaengen(*pfad, {beispiel()}));
        // After the header, the line is added with a CRLF, exactly as in a new file.
        QCOMPARE(t.dateiLesen(relativ()), "Lexibor-Lernverlauf 1\r\n" + beispiel() + "\r\n");
    }

    // A last line without its end: a record or a line of a newer program (edited by hand)
    // is read, then ended and kept; what a kill left of an append under way is neither read
    // nor counted, then dropped. Neither runs into the new line, and reading on from where
    // the first read ended (as the program does after each answer) finds exactly the new one.
    void anhaengenNachZeileOhneEnde_data()
    {
        QTest::addColumn<QByteArray>("datei");
        // The file before the new line.
        QTest::addColumn<QByteArray>("bleibt");
        // The answers read before the append.
        QTest::addColumn<int>("antworten");
        const QByteArray kopf = "Lexibor-Lernverlauf 1\r\n";
        const QByteArray ganz = kopf + beispiel() + "\r\n";
        // A complete record without its end gets CRLF added and is kept, and it counts as one
        // answer before the append.
        QTest::newRow("Antwort ohne Ende") << QByteArray(kopf + beispiel()) << ganz << 1;
        QTest::newRow("Antwort, CR ohne LF") << QByteArray(kopf + beispiel() + "\r") << ganz << 1;
        QTest::newRow("unbekannte Zeile ohne Ende")
            << QByteArray(kopf + "X@neu") << QByteArray(kopf + "X@neu\r\n") << 0;
        QTest::newRow("Kopfzeile ohne Ende") << QByteArray("Lexibor-Lernverlauf 1") << kopf << 0;
        // The rows abgeschnitten leave a partial record after the last full line. The expected
        // file is ganz, so that tail is cut away before the new line is written.
        QTest::newRow("abgeschnitten in der Zeit") << QByteArray(ganz + "2026-12-13T1") << ganz << 1;
        QTest::newRow("abgeschnitten in der Bewertung")
            << QByteArray(ganz + "2026-12-13T18:05:09+01:00@F@") << ganz << 1;
        QTest::newRow("abgeschnitten vor LF") << QByteArray(ganz + "2026-12-13T18:05:09+01:00@F\r") << ganz << 1;
        // Even when the cut record is the only line after the header, only the header survives.
        QTest::newRow("abgeschnitten, einzige Zeile") << QByteArray(kopf + "2026-12-1") << kopf << 0;
        QTest::newRow("abgeschnitten im Umlaut")
            << QByteArray(ganz + "2026-12-13T18:05:09+01:00@D@1@B\xC3") << ganz << 1;
    }

    void anhaengenNachZeileOhneEnde()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, bleibt);
        QFETCH(int, antworten);
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(relativ(), datei);
        const Gelesen vorher = lesen(t.pfad(relativ()));
        // The unended tail never counts as damaged, either before or after the append.
        QCOMPARE(vorher.bericht.beschaedigt, 0);
        QCOMPARE(vorher.bericht.antworten, antworten);
        QVERIFY(Lernverlauf::anhaengen(t.pfad(relativ()), {beispiel()}));
        // The file must be exactly the kept part followed by the new line with its CRLF.
        QCOMPARE(t.dateiLesen(relativ()), bleibt + beispiel() + "\r\n");
        QCOMPARE(lesen(t.pfad(relativ())).bericht.beschaedigt, 0);
        Lernverlauf::Leseauftrag weiter;
        weiter.ab = vorher.bericht.bis;
        const Gelesen danach = lesen(t.pfad(relativ()), weiter);
        // From the old bis, the only new thing found is the one appended answer, and nothing is
        // skipped in between.
        QCOMPARE(danach.bericht.antworten, 1);
        QCOMPARE(danach.bericht.uebersprungen(), 0);
    }

    void neuereFassungBleibtUnberuehrt()
    {
        Testumgebung t;
        const QByteArray inhalt = "Lexibor-Lernverlauf 2\r\nirgendwas\r\n";
        t.dateiSchreiben(relativ(), inhalt);
        // The append refuses a file from a newer program, and its bytes stay exactly as they were.
        QVERIFY(!Lernverlauf::anhaengen(t.pfad(relativ()), {beispiel()}));
        QCOMPARE(t.dateiLesen(relativ()), inhalt);
    }

    void fehlschlag_data()
    {
        QTest::addColumn<Schreibfehler::Art>("art");
        QTest::addColumn<qint64>("nachBytes");
        QTest::addColumn<bool>("vorhanden");
        // NachBytes fails the write after the given number of bytes. BeimSichern and
        // BeimAbschliessen fail the sync and the close. The rows with false for vorhanden start
        // without the file, so the header write is the one that fails.
        QTest::newRow("nothing written") << Schreibfehler::Art::NachBytes << qint64(0) << true;
        QTest::newRow("half a line") << Schreibfehler::Art::NachBytes << qint64(20) << true;
        QTest::newRow("sync fails") << Schreibfehler::Art::BeimSichern << qint64(0) << true;
        QTest::newRow("close fails") << Schreibfehler::Art::BeimAbschliessen << qint64(0) << true;
        QTest::newRow("new file, half the header") << Schreibfehler::Art::NachBytes << qint64(10) << false;
        QTest::newRow("new file, sync fails") << Schreibfehler::Art::BeimSichern << qint64(0) << false;
    }
    // A failed append leaves the file exactly as it was (a new file not there at all).
    void fehlschlag()
    {
        QFETCH(Schreibfehler::Art, art);
        QFETCH(qint64, nachBytes);
        QFETCH(bool, vorhanden);
        Testumgebung t;
        t.sprachen({"Englisch"});
        if (vorhanden)
            t.dateiSchreiben(relativ(), "Lexibor-Lernverlauf 1\r\n" + beispiel() + "\r\n");
        // A snapshot of the program folder taken before the append. It is compared afterwards, so
        // any change under that folder shows.
        const auto vorher = Dateibaum(t.programmOrdner());
        {
            // The block scope ends the injected fault before the tree is compared.
            Schreibfehler fehler(art, nachBytes);
            // Two lines are passed at once, so a fault after a few bytes can land inside the first
            // line.
            QVERIFY(!Lernverlauf::anhaengen(t.pfad(relativ()), {beispiel(), beispiel()}));
            // Exactly one failure must have fired, so each row truly tests a failed write rather
            // than a clean one.
            QCOMPARE(fehler.fehlschlaege, 1);
        }
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
    }

#ifdef Q_OS_UNIX
    // A real write error from the kernel: the process's file size limit lets the append
    // write a few bytes of the new line and then fails it, as a full disk does.
    void vollePlatte()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        const QByteArray alt = "Lexibor-Lernverlauf 1\r\n" + beispiel() + "\r\n";
        t.dateiSchreiben(relativ(), alt);
        const auto vorher = Dateibaum(t.programmOrdner());

        // With SIGXFSZ ignored, going over the size limit makes the write fail with an error
        // instead of ending the test process.
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit vorgabe{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &vorgabe) == 0);
        rlimit eng = vorgabe;
        // The limit leaves 30 bytes past the current end. The new line is 59 bytes plus CRLF, so
        // the write stops partway through.
        eng.rlim_cur = static_cast<rlim_t>(alt.size() + 30);
        const bool gesetzt = setrlimit(RLIMIT_FSIZE, &eng) == 0;
        const bool gelungen = gesetzt && Lernverlauf::anhaengen(t.pfad(relativ()), {beispiel()});
        // The limit and the signal handler are restored before any QVERIFY. A failing check
        // returns from the function and would otherwise leave the limit on for the tests that
        // follow.
        setrlimit(RLIMIT_FSIZE, &vorgabe);
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(gesetzt);
        QVERIFY(!gelungen);
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
    }

    void verweisWirdAbgelehnt_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("inside the store") << QStringLiteral("Vokabeln/Englisch/anderes.txt");
        QTest::newRow("outside") << QStringLiteral("draussen.txt");
        QTest::newRow("nowhere") << QStringLiteral("fehlt/nirgends.txt");
    }
    // Never read or written through a link, wherever it points.
    void verweisWirdAbgelehnt()
    {
        QFETCH(QString, ziel);
        Testumgebung t;
        t.sprachen({"Englisch"});
        const QByteArray inhalt = "Lexibor-Lernverlauf 1\r\n" + beispiel() + "\r\n";
        // For the fehlt row no target is created, so the link points nowhere.
        if (!ziel.startsWith(QLatin1String("fehlt")))
            t.dateiSchreiben(ziel, inhalt);
        // The link is placed at the history path itself and points to the chosen target.
        QVERIFY(QFile::link(t.pfad(ziel), t.pfad(relativ())));
        const auto vorher = Dateibaum(t.programmOrdner());
        // Reading reports Verweis, even when the target holds a valid history.
        QCOMPARE(lesen(t.pfad(relativ())).bericht.fehler, Lernverlauf::Lesefehler::Verweis);
        QVERIFY(!Lernverlauf::anhaengen(t.pfad(relativ()), {beispiel()}));
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
    }

    // A language folder that leads out of the store gives no history path at all.
    void sprachordnerAlsVerweisNachAussen()
    {
        Testumgebung t;
        QTemporaryDir draussen;
        t.sprachen({"Spanisch"});
        // Vokabeln/Englisch was never created as a folder; a link to a directory outside the store
        // takes its place.
        QVERIFY(QFile::link(draussen.path(), t.pfad(QStringLiteral("Vokabeln/Englisch"))));
        QVERIFY(!Lernverlauf::pfad(t.umgebung().speicher, QStringLiteral("Englisch")));
        // A language name that climbs out of the store with .. gives no path either.
        QVERIFY(!Lernverlauf::pfad(t.umgebung().speicher, QStringLiteral("../Englisch")));
        // An ordinary language folder in the same store still gives a path, so the refusals above
        // come from the link and the .. name.
        QVERIFY(Lernverlauf::pfad(t.umgebung().speicher, QStringLiteral("Spanisch")));
    }

    // A pipe or a folder in its place is neither read (no waiting for a writer) nor written.
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("folder") << false;
        QTest::newRow("pipe") << true;
    }
    void keineGewoehnlicheDatei()
    {
        QFETCH(bool, pipe);
        Testumgebung t;
        t.sprachen({"Englisch"});
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(t.pfad(relativ())).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(t.pfad(relativ())));
        // Both cases report KeineDatei instead of trying to read.
        QCOMPARE(lesen(t.pfad(relativ())).bericht.fehler, Lernverlauf::Lesefehler::KeineDatei);
        QVERIFY(!Lernverlauf::anhaengen(t.pfad(relativ()), {beispiel()}));
    }
#endif
};

// Test entry point. The moc include below supplies the meta-object code for the Q_OBJECT class
// defined in this .cpp.
LEXIBOR_GUILESS_TEST_MAIN(tst_Lernverlauf)
#include "tst_lernverlauf.moc"
