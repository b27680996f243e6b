// The search's matcher on stored bytes: the meaning rule, the four case and partial
// modes, and the quick test of whole lines.
#include "Testhaupt.h"

#include "core/Windows1252.h"
#include "search/Suchausdruck.h"
#include "testing/Abfrage.h"

namespace {

// Encodes text with Windows1252::kodieren and takes its value(); every text passed in below uses
// only characters that encoding can hold, so the value is always present.
QByteArray bytes(const QString &text)
{
    return Windows1252::kodieren(text).value();
}

} // namespace

// Checks Suchausdruck::seiteTrifft and finden on encoded bytes, and checks that
// BedeutungenVergleichen on decoded text gives the same answer as seiteTrifft for every row.
class tst_Suchausdruck : public QObject
{
    Q_OBJECT

private slots:
    void seiteTrifft_data()
    {
        // seite is the stored side, ausdruck the search text, beachten turns case on, gesamt
        // demands a whole meaning, and trifft is the expected answer.
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("ausdruck");
        QTest::addColumn<bool>("beachten");
        QTest::addColumn<bool>("gesamt");
        QTest::addColumn<bool>("trifft");

        // With gesamt on, the expression has to equal a whole meaning, and each bracketed part
        // counts as a meaning of its own; 'heim' meets '[Heim]' only while case is ignored.
        QTest::newRow("weitere Bedeutung, ganz, egal") << "Haus [Gebäude] [Heim]"
                                                       << "heim" << false << true << true;
        QTest::newRow("weitere Bedeutung, ganz, beachtet") << "Haus [Gebäude] [Heim]"
                                                           << "heim" << true << true << false;
        QTest::newRow("Bedeutung ganz, Teil gesucht") << "Haus [Gebäude] [Heim]"
                                                      << "Geb" << true << true << false;
        QTest::newRow("Teil, beachtet") << "Haus [Gebäude] [Heim]"
                                        << "Geb" << true << false << true;
        // A part match stays inside one meaning: 'Haus [' runs from the first meaning into a
        // bracket, so it hits nothing.
        QTest::newRow("Teil über Klammer hinweg") << "Haus [Gebäude] [Heim]"
                                                  << "Haus [" << false << false << false;
        // The side as written, brackets included, is no meaning; here the meanings are only 'Haus'
        // and 'Heim'.
        QTest::newRow("ganzer Text ist keine Bedeutung") << "Haus [Heim]"
                                                         << "Haus [Heim]" << true << true << false;
        QTest::newRow("Hand, Teil") << "Hand"
                                    << "hand" << false << false << true;
        QTest::newRow("Hand, Teil, beachtet") << "Hand"
                                              << "hand" << true << false << false;
        // Blanks in the expression are kept, so 'Haus ' is not found in 'Haus' in either mode.
        QTest::newRow("Blank hinten, ganz") << "Haus"
                                            << "Haus " << false << true << false;
        QTest::newRow("Blank hinten, Teil") << "Haus"
                                            << "Haus " << false << false << false;
        // A stored trailing blank stays part of the meaning when there are no brackets, but the
        // blanks before the first bracket are dropped, so 'Haus  [Heim]' has the whole meaning
        // 'Haus'.
        QTest::newRow("gespeicherter Blank ohne Klammern") << "Haus "
                                                           << "Haus" << true << true << false;
        QTest::newRow("gespeicherter Blank mit Klammern") << "Haus  [Heim]"
                                                          << "Haus" << true << true << true;
        // Case folding covers letters beyond ASCII; ß has no upper form here and is never equated
        // with SS in either direction, not even inside a part.
        QTest::newRow("Umlaut klein gegen groß") << "Bär [Ärger]"
                                                 << "ärger" << false << true << true;
        QTest::newRow("Umlaut groß gegen klein") << "über"
                                                 << "ÜBER" << false << true << true;
        QTest::newRow("Umlaut, beachtet") << "über"
                                          << "ÜBER" << true << true << false;
        QTest::newRow("ß bleibt ß") << "Straße"
                                    << "STRAßE" << false << true << true;
        QTest::newRow("ß wird nie SS") << "Straße"
                                       << "STRASSE" << false << true << false;
        QTest::newRow("SS wird nie ß") << "STRASSE"
                                       << "straße" << false << false << false;
        QTest::newRow("ß im Teil") << "Fußball"
                                   << "SSB" << false << false << false;
        QTest::newRow("Œ und œ") << "œuvre"
                                 << "ŒUVRE" << false << true << true;
        QTest::newRow("ÿ und Ÿ") << "ÿ"
                                 << "Ÿ" << false << true << true;
        // An empty side never matches, and neither does an expression holding a character the code
        // page cannot store.
        QTest::newRow("leere Seite") << ""
                                     << "x" << false << false << false;
        QTest::newRow("nicht darstellbar") << "Haus"
                                           << "Haus\u4E00" << false << false << false;
        // A ']' before any '[' is plain text, so the first meaning is 'a ] b'.
        QTest::newRow("Klammern verkehrt") << "a ] b [c]"
                                           << "a ] b" << true << true << true;
    }

    void seiteTrifft()
    {
        QFETCH(QString, seite);
        QFETCH(QString, ausdruck);
        QFETCH(bool, beachten);
        QFETCH(bool, gesamt);
        QFETCH(bool, trifft);

        const Suchausdruck suche(ausdruck, beachten, gesamt);
        const auto gespeichert = Windows1252::kodieren(seite);
        // Fails the row before matching when the side itself cannot be encoded.
        QVERIFY(gespeichert);
        QCOMPARE(suche.seiteTrifft(*gespeichert), trifft);
        // The test's answer check follows the same rule on decoded text.
        QCOMPARE(BedeutungenVergleichen(seite, ausdruck, beachten ? Schreibung::Beachten : Schreibung::Egal, !gesamt),
                 trifft);
    }

    void finden_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("ausdruck");
        QTest::addColumn<bool>("beachten");
        // stelle is the byte offset of the first hit in text, or -1 when there is none; finden
        // runs with gesamt off.
        QTest::addColumn<qsizetype>("stelle");

        QTest::newRow("vorn") << bytes("haus@house") << "HAUS" << false << qsizetype(0);
        QTest::newRow("hinten") << bytes("Rathaus") << "haus" << false << qsizetype(3);
        QTest::newRow("beachtet, nicht da") << bytes("Rathaus") << "Haus" << true << qsizetype(-1);
        // 'Rathaus' has 7 bytes and '@' one more, so the case-exact 'Haus' starts at 8.
        QTest::newRow("beachtet, da") << bytes("Rathaus@Haus") << "Haus" << true << qsizetype(8);
        QTest::newRow("zu kurz") << bytes("hau") << "haus" << false << qsizetype(-1);
        QTest::newRow("über Zeilen") << bytes("ha\r\nus") << "haus" << false << qsizetype(-1);
        // Offsets count bytes, and Ä takes one byte in Windows-1252, so the hit starts at 2.
        QTest::newRow("Umlaut") << bytes("xxÄRGERxx") << "ärger" << false << qsizetype(2);
        // 'STRASSE' is passed over because ß never equals SS; the hit 'Straße' follows 7 letters
        // and a blank, at 8.
        QTest::newRow("ß") << bytes("STRASSE Straße") << "straße" << false << qsizetype(8);
        // At 0 'aaa' fails on its third byte; the match has to restart at 1, not after the failed
        // bytes.
        QTest::newRow("Muster wiederholt sich") << bytes("aaabaaab") << "aab" << false << qsizetype(1);
        QTest::newRow("ein Zeichen") << bytes("xyz") << "Z" << false << qsizetype(2);
    }

    void finden()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, ausdruck);
        QFETCH(bool, beachten);
        QFETCH(qsizetype, stelle);
        QCOMPARE(Suchausdruck(ausdruck, beachten, false).finden(text), stelle);
    }

    void jedesByteFolgtDerTabelle()
    {
        // Every byte, as the search sees it in upper case, equals the program's
        // upper-case rule on the decoded character.
        const auto &tabelle = Windows1252::grossTabelle();
        for (int b = 0; b < 256; ++b) {
            const QByteArray klein(1, static_cast<char>(b));
            const QByteArray gross(1, static_cast<char>(tabelle[b]));
            // With gesamt on, a one-byte side is a single whole meaning, so a hit means the folded
            // forms are equal, not merely contained.
            QVERIFY(Suchausdruck(Windows1252::dekodieren(gross), false, true).seiteTrifft(klein));
            QCOMPARE(Windows1252::gross(Windows1252::dekodieren(klein)), Windows1252::dekodieren(gross));
        }
    }
};

// Builds the test entry point from the class; the moc include after it supplies the Q_OBJECT code
// for a class declared in this .cpp file.
LEXIBOR_GUILESS_TEST_MAIN(tst_Suchausdruck)
#include "tst_suchausdruck.moc"
