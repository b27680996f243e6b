// The search run over a store: the hits and their order, the counters, lessons and
// languages that cannot be read, long lines and binary files, and a cancel.
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "search/Suche.h"
#include "search/Suchlauf.h"
#include "search/Treffermodell.h"

#include <QAbstractItemModelTester>

#include <semaphore>

namespace {

// The hits as "meaning@lesson@language", in their order.
QStringList zeilen(const Suchtreffer &treffer)
{
    QStringList liste;
    // Reads the hits by index, so the list keeps the order in which the run stored them.
    for (qsizetype i = 0; i < treffer.anzahl(); ++i)
        liste.append(treffer.bedeutung(i) + QLatin1Char('@') + treffer.lektion(i) + QLatin1Char('@')
                     + treffer.sprache(i));
    return liste;
}

// Fills Suchkriterien in aggregate order: expression, case, whole expression, languages; case and
// whole expression default to off.
Suchkriterien kriterien(const QString &ausdruck, const QStringList &sprachen, bool beachten = false,
                        bool gesamt = false)
{
    return Suchkriterien{ausdruck, beachten, gesamt, sprachen};
}

} // namespace

// Runs Suchlauf directly on a Testumgebung store without any dialog, and checks hits, counters,
// skipped lessons and languages, cancel, the Suche text helpers and Treffermodell.
class tst_Suchlauf : public QObject
{
    Q_OBJECT

private slots:
    // The same checks with one, two and four workers: the order of the hits may not depend on the
    // worker count.
    void trefferInDerReihenfolgeDesSpeichers_data()
    {
        QTest::addColumn<int>("arbeiter");
        QTest::newRow("ein Arbeiter") << 1;
        QTest::newRow("zwei Arbeiter") << 2;
        QTest::newRow("vier Arbeiter") << 4;
    }

    void trefferInDerReihenfolgeDesSpeichers()
    {
        QFETCH(int, arbeiter);
        Testumgebung t;
        t.sprachen({"Englisch", "Französisch"});
        // Lessons are searched as listed, not as sorted.
        t.lektion("Englisch", "Zweite", {{"Hand", "hand"}, {"Haus [Gebäude] [Heim]", "house"}});
        t.lektion("Englisch", "Erste", {{"Rathaus", "town hall"}, {"Baum", "tree"}});
        // In 'Leçon' both sides read 'heim' in different case, so a whole-meaning search gives two
        // rows for this one entry.
        t.lektion("Französisch", "Leçon", {{"Haus", "maison"}, {"heim", "Heim"}});
        QStringList erwartet{"house@Zweite@Englisch", "town hall@Erste@Englisch", "maison@Leçon@Französisch"};
        // Many small lessons after them, so the workers finish out of order.
        for (int i = 0; i < 60; ++i) {
            const QString name = QStringLiteral("L%1").arg(i);
            // Each extra lesson has one 'Haus N' side, which gives one 'x' hit per lesson.
            t.lektion("Französisch", name, {{"rien", "nichts"}, {QStringLiteral("Haus %1").arg(i), "x"}});
            erwartet.append(QStringLiteral("x@%1@Französisch").arg(name));
        }

        // Two runs on the same store at the same time, both started before either is awaited.
        Suchlauf lauf(t.umgebung().speicher, kriterien("h", {"Englisch", "Französisch"}));
        Suchlauf ganz(t.umgebung().speicher, kriterien("heim", {"Englisch", "Französisch"}));
        lauf.starten(arbeiter);
        ganz.starten(arbeiter);
        lauf.warten();
        ganz.warten();

        const QStringList gefunden = zeilen(lauf.treffer());
        // "h" occurs in many sides; check the first hits and the order of the rest.
        QCOMPARE(gefunden.first(), QStringLiteral("hand@Zweite@Englisch"));
        QCOMPARE(gefunden.at(1), QStringLiteral("Hand@Zweite@Englisch"));
        // 'heim' as a whole meaning hits the bracketed '[Heim]' and both sides of the
        // 'heim'/'Heim' entry, but no 'Haus N'.
        QCOMPARE(zeilen(ganz.treffer()),
                 (QStringList{"house@Zweite@Englisch", "Heim@Leçon@Französisch", "heim@Leçon@Französisch"}));

        Suchlauf haus(t.umgebung().speicher, kriterien("haus", {"Englisch", "Französisch"}));
        haus.starten(arbeiter);
        haus.warten();
        // 'haus' hits 'Haus [Gebäude] [Heim]', 'Rathaus', 'Haus' and each 'Haus N': 3 + 60 = 63
        // hits in list order.
        QCOMPARE(zeilen(haus.treffer()), erwartet);

        // Counters: 3 + 60 = 63 lessons, all begun; 6 entries in the first three lessons plus 2 in
        // each of the other 60 make 126.
        const Suchlauf::Stand stand = haus.stand();
        QVERIFY(stand.fertig);
        QCOMPARE(stand.sprachenImUmfang, 2);
        QCOMPARE(stand.sprachenGezaehlt, 2);
        QCOMPARE(stand.lektionenGesamt, 63);
        QCOMPARE(stand.lektionenBegonnen, 63);
        QCOMPARE(stand.vokabeln, qint64(6 + 120));
        QCOMPARE(stand.treffer, qint64(erwartet.size()));
        QCOMPARE(haus.nichtDurchsuchteLektionen(), 0);
        QCOMPARE(haus.nichtDurchsuchteSprachen(), 0);
    }

    void zeilenDesSpeichers()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        // Header lines anywhere and blank lines are no entries; a line without "@" is a
        // German side with an empty foreign side; pieces after a second "@" are dropped;
        // LF-only ends and a last line without its end are read too.
        t.dateiSchreiben("Vokabeln/Englisch/Lektionen.dat", Testumgebung::datei({Kopfzeile(), "  ", "Gemischt", ""}));
        t.dateiSchreiben("Vokabeln/Englisch/Gemischt.dat",
                         "Quorvant 2000-File\r\n   \r\n\r\nHaus\r\nQuorvant 2000-File\nMaus@mouse@Haus\n"
                         "Quelle@source\nFu\xDF"
                         "ball@football [haus]");
        Suchlauf lauf(t.umgebung().speicher, kriterien("haus", {"Englisch"}));
        lauf.starten();
        lauf.warten();
        // 'Haus' alone hits and shows its empty foreign side; 'Maus@mouse@Haus' does not hit, as
        // its 'Haus' is dropped; 'football [haus]' shows 'Fußball'. Entries: Haus, Maus, Quelle,
        // Fußball = 4.
        QCOMPARE(zeilen(lauf.treffer()), (QStringList{"@Gemischt@Englisch", "Fußball@Gemischt@Englisch"}));
        QCOMPARE(lauf.stand().vokabeln, qint64(4));
        QCOMPARE(lauf.stand().lektionenGesamt, 1);
    }

    // UTF-8 lessons next to Windows-1252 ones: both found by the same case and meaning
    // rules, the hits decoded by their lesson's encoding.
    void utf8Lektionen_data()
    {
        QTest::addColumn<QString>("ausdruck");
        QTest::addColumn<bool>("beachten");
        QTest::addColumn<bool>("gesamt");
        QTest::addColumn<QStringList>("treffer");
        // Ignoring case, 'ДОМ' hits both foreign sides containing 'дом', one as its first meaning
        // and one inside brackets.
        QTest::newRow("kyrillisch ohne Fall")
            << "ДОМ" << false << false << QStringList{"das Haus@Wohnen@Russisch", "das Rathaus@Wohnen@Russisch"};
        QTest::newRow("kyrillisch mit Fall") << "ДОМ" << true << false << QStringList{};
        // Whole meaning: 'дом' is the first meaning of one side and a bracketed meaning of the
        // other; 'до' is no whole meaning.
        QTest::newRow("kyrillisch, ganze Bedeutung")
            << "дом" << false << true << QStringList{"das Haus@Wohnen@Russisch", "das Rathaus@Wohnen@Russisch"};
        QTest::newRow("kyrillisch, ganze Bedeutung, keine") << "до" << false << true << QStringList{};
        QTest::newRow("weitere Bedeutung") << "жильё" << false << true << QStringList{"das Haus@Wohnen@Russisch"};
        // 'HAUS' hits the German sides 'das Haus', 'das Rathaus' and 'Haus' in both files, each
        // shown by its foreign side.
        QTest::newRow("deutsch in beiden Kodierungen")
            << "HAUS" << false << false
            << QStringList{"дом [жильё]@Wohnen@Russisch", "ратуша [дом]@Wohnen@Russisch", "house@Alt@Russisch"};
        QTest::newRow("Umlaut in UTF-8") << "größe" << false << true << QStringList{"размер@Wohnen@Russisch"};
        QTest::newRow("Umlaut in Windows-1252") << "ÄRGER" << false << true << QStringList{"anger@Alt@Russisch"};
        // The upper-case 'ΛΌΓΟΣ' has to equal 'λόγος', whose last letter is the final form of
        // sigma.
        QTest::newRow("griechisch, Schluss-Sigma") << "ΛΌΓΟΣ" << false << true << QStringList{"Wort@Wörter@Griechisch"};
    }
    void utf8Lektionen()
    {
        QFETCH(QString, ausdruck);
        QFETCH(bool, beachten);
        QFETCH(bool, gesamt);
        QFETCH(QStringList, treffer);
        Testumgebung t;
        t.sprachen({"Russisch", "Griechisch"});
        t.lektion("Russisch", "Wohnen",
                  {{"das Haus", "дом [жильё]"}, {"das Rathaus", "ратуша [дом]"}, {"Größe", "размер"}});
        t.lektion("Russisch", "Alt", {{"Ärger", "anger"}, {"Haus", "house"}});
        t.lektion("Griechisch", "Wörter", {{"Wort", "λόγος"}});
        // Shows that the fixture wrote Wohnen with the leading mark and Alt without it, so both
        // encodings are really searched.
        QVERIFY(t.dateiLesen("Vokabeln/Russisch/Wohnen.dat").startsWith("\xEF\xBB\xBF"));
        QVERIFY(!t.dateiLesen("Vokabeln/Russisch/Alt.dat").startsWith("\xEF\xBB\xBF"));

        Suchlauf lauf(t.umgebung().speicher, kriterien(ausdruck, {"Russisch", "Griechisch"}, beachten, gesamt));
        lauf.starten(2);
        lauf.warten();
        QCOMPARE(zeilen(lauf.treffer()), treffer);
        // The header line behind the mark is no entry.
        QCOMPARE(lauf.stand().vokabeln, 6);
    }

    void nichtLesbaresWirdUebersprungen()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Ohne Liste", "Spanisch"});
        t.lektion("Englisch", "Gut", {{"Haus", "house"}});
        // A lesson listed without its file, one whose file is a folder, and names that
        // are no plain file names: none of them is read, each is counted.
        t.dateiSchreiben("Vokabeln/Englisch/Lektionen.dat",
                         Testumgebung::datei({Kopfzeile(), "Fehlt", "Gut", "Ordner", "..", "../Spanisch/Gut", "CON"}));
        QDir().mkpath(t.pfad("Vokabeln/Englisch/Ordner.dat"));
        // A language whose lesson list is a folder.
        QFile::remove(t.pfad("Vokabeln/Ohne Liste/Lektionen.dat"));
        // The lesson list of 'Ohne Liste' is replaced by a folder, so that whole language is
        // skipped.
        QDir().mkpath(t.pfad("Vokabeln/Ohne Liste/Lektionen.dat"));
        t.lektion("Spanisch", "Gut", {{"Haus", "casa"}});
        // A lesson file whose name differs from the list only in case is found.
        t.lektion("Spanisch", "Klein", {{"Haus", "hogar"}});
        // On disk the file is renamed to upper case, while the list still names 'Klein'.
        QFile::rename(t.pfad("Vokabeln/Spanisch/Klein.dat"), t.pfad("Vokabeln/Spanisch/KLEIN.dat"));

        Suchlauf lauf(t.umgebung().speicher, kriterien("haus", {"Englisch", "Ohne Liste", "Spanisch"}));
        lauf.starten(2);
        lauf.warten();
        QCOMPARE(zeilen(lauf.treffer()),
                 (QStringList{"house@Gut@Englisch", "casa@Gut@Spanisch", "hogar@Klein@Spanisch"}));
        // 5 unreadable lessons, all in Englisch; 1 language without a readable list, which is
        // still counted as one of 3.
        QCOMPARE(lauf.nichtDurchsuchteLektionen(), 5);
        QCOMPARE(lauf.nichtDurchsuchteSprachen(), 1);
        QCOMPARE(lauf.stand().sprachenGezaehlt, 3);
        // 8 lessons: 6 listed in Englisch and 2 in Spanisch; 'Ohne Liste' adds none.
        QCOMPARE(lauf.stand().lektionenGesamt, 8);
        QCOMPARE(lauf.stand().lektionenBegonnen, 8);
    }

    void langeZeilenUndBinaeres()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        // A line of 5 MB with the expression at its very end is searched whole.
        QByteArray lang(5 * 1024 * 1024, 'x');
        lang += " Haus@long";
        t.dateiSchreiben("Vokabeln/Englisch/Lang.dat", "Quorvant 2000-File\r\n" + lang + "\r\nHaus@house\r\n");
        // Bytes of every value, line ends among them: read as lines like any others.
        QByteArray binaer;
        for (int i = 0; i < 100000; ++i)
            binaer.append(static_cast<char>((i * 7919) % 256));
        binaer += "\nHaus@binary\n";
        t.dateiSchreiben("Vokabeln/Englisch/Binär.dat", binaer);
        // Two 5 MiB runs make a line of just over 10 MiB, above the 8 MiB limit set below.
        t.dateiSchreiben("Vokabeln/Englisch/Zu lang.dat", lang + lang + "\r\nHaus@lost\r\n");
        t.dateiSchreiben("Vokabeln/Englisch/Lektionen.dat",
                         Testumgebung::datei({Kopfzeile(), "Lang", "Binär", "Zu lang"}));

        Suchlauf lauf(t.umgebung().speicher, kriterien("haus", {"Englisch"}));
        // Raises the line limit to 8 MiB: the 5 MiB line fits, the doubled one does not.
        lauf.hoechsteZeilenlaenge = 8 * 1024 * 1024;
        lauf.starten();
        lauf.warten();
        const QStringList gefunden = zeilen(lauf.treffer());
        // Three hits: two in Lang and one in Binär; 'Zu lang' gives none, not even from its
        // 'Haus@lost' line.
        QCOMPARE(gefunden.size(), 3);
        QCOMPARE(gefunden.at(0), QStringLiteral("long@Lang@Englisch"));
        QCOMPARE(gefunden.at(1), QStringLiteral("house@Lang@Englisch"));
        QCOMPARE(gefunden.at(2), QStringLiteral("binary@Binär@Englisch"));
        // The lesson with a line beyond the limit is not searched at all.
        QCOMPARE(lauf.nichtDurchsuchteLektionen(), 1);
        QCOMPARE(lauf.stand().treffer, qint64(3));
    }

    void leereLektionsliste()
    {
        Testumgebung t;
        // A language set up without lessons: the run ends with no hits, 0 lessons and the language
        // still counted.
        t.sprachen({"Leer"});
        Suchlauf lauf(t.umgebung().speicher, kriterien("haus", {"Leer"}));
        lauf.starten();
        lauf.warten();
        QVERIFY(lauf.treffer().leer());
        QCOMPARE(lauf.stand().lektionenGesamt, 0);
        QCOMPARE(lauf.stand().sprachenGezaehlt, 1);
        QCOMPARE(lauf.nichtDurchsuchteLektionen(), 0);
    }

    void abbrechenBehaeltDieTreffer()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Spanisch"});
        for (int i = 0; i < 5; ++i)
            t.lektion("Englisch", QStringLiteral("L%1").arg(i), {{"Haus", QStringLiteral("house %1").arg(i)}});
        t.lektion("Spanisch", "L0", {{"Haus", "casa"}});

        Suchlauf lauf(t.umgebung().speicher, kriterien("haus", {"Englisch", "Spanisch"}));
        // The worker waits before the third lesson until the run has been cancelled.
        std::binary_semaphore angekommen(0);
        std::binary_semaphore weiter(0);
        lauf.vorLektion = [&](int lektion) {
            if (lektion == 2) {
                angekommen.release();
                weiter.acquire();
            }
        };
        // Catches beendet to show that it arrives through the event loop: not before
        // processEvents, and once after it.
        QSignalSpy beendet(&lauf, &Suchlauf::beendet);
        lauf.starten(1);
        angekommen.acquire();
        // Held before index 2, so L0 and L1 are done, with 2 hits.
        QCOMPARE(lauf.stand().treffer, qint64(2));
        // The cancel is made while the worker is blocked; releasing it afterwards lets it see the
        // cancel before L2.
        lauf.abbrechen();
        weiter.release();
        lauf.warten();

        QVERIFY(lauf.abgebrochen());
        QCOMPARE(zeilen(lauf.treffer()), (QStringList{"house 0@L0@Englisch", "house 1@L1@Englisch"}));
        // Lessons left out by a cancel do not count as not searched.
        QCOMPARE(lauf.nichtDurchsuchteLektionen(), 0);
        QVERIFY(beendet.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(beendet.size(), 1);
    }

    void umfang()
    {
        // One language gives a box with just that language; two or more put 'Allen Sprachen'
        // first.
        QCOMPARE(Suche::UmfangEintraege({"Englisch"}), QStringList{"Englisch"});
        const QStringList eintraege = Suche::UmfangEintraege({"Englisch", "Übersetzung"});
        QCOMPARE(eintraege, (QStringList{"Allen Sprachen", "Englisch", "Übersetzung"}));
        // UmfangWaehlen needs the exact case and returns 0, the first entry, for anything else.
        QCOMPARE(Suche::UmfangWaehlen(eintraege, "Englisch"), 1);
        QCOMPARE(Suche::UmfangWaehlen(eintraege, "englisch"), 0);
        QCOMPARE(Suche::UmfangWaehlen(eintraege, "Gelöscht"), 0);
        // UmfangPruefen ignores case and returns the spelling from the list; a trailing blank
        // gives no match.
        QCOMPARE(Suche::UmfangPruefen(eintraege, "ÜBERSETZUNG"), std::optional<QString>("Übersetzung"));
        QCOMPARE(Suche::UmfangPruefen(eintraege, "allen sprachen"), std::optional<QString>("Allen Sprachen"));
        QCOMPARE(Suche::UmfangPruefen(eintraege, "Englisch "), std::nullopt);
        // 'Allen Sprachen' expands to every language; any other entry gives just that language.
        QCOMPARE(Suche::SprachenImUmfang("Allen Sprachen", {"A", "B"}), (QStringList{"A", "B"}));
        QCOMPARE(Suche::SprachenImUmfang("B", {"A", "B"}), QStringList{"B"});
    }

    void zaehlerTexte_data()
    {
        QTest::addColumn<int>("begonnen");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("prozent");
        // Percent of begonnen over gesamt with one decimal in the locale's style: 1 of 3 is '33,3'
        // in de_DE, 2 of 3 is '66.7' in en_US, and 0 of 0 gives '0,0'.
        QTest::newRow("Anfang") << 0 << 3 << "de_DE"
                                << "0,0";
        QTest::newRow("Drittel") << 1 << 3 << "de_DE"
                                 << "33,3";
        QTest::newRow("Punkt") << 2 << 3 << "en_US"
                               << "66.7";
        QTest::newRow("fertig") << 3 << 3 << "de_DE"
                                << "100,0";
        QTest::newRow("nichts zu tun") << 0 << 0 << "de_DE"
                                       << "0,0";
    }

    void zaehlerTexte()
    {
        QFETCH(int, begonnen);
        QFETCH(int, gesamt);
        QFETCH(QString, sprache);
        QFETCH(QString, prozent);
        QCOMPARE(Suche::Prozent(begonnen, gesamt, QLocale(sprache)), prozent);
        QCOMPARE(Suche::Zaehler(begonnen, gesamt), QString::number(begonnen) + "/" + QString::number(gesamt));
        // The bar's maximum is never 0: gesamt 0 gives 1.
        QCOMPARE(Suche::FortschrittMaximum(gesamt), gesamt > 0 ? gesamt : 1);
    }

    void uebersprungenMeldung()
    {
        // Empty when nothing was skipped, singular for one lesson, and a second line about
        // languages once any were skipped.
        QCOMPARE(Suche::Uebersprungen(0, 0), QString());
        QCOMPARE(Suche::Uebersprungen(1, 0),
                 QStringLiteral("1 Lektion konnte nicht gelesen werden und wurde nicht durchsucht."));
        QCOMPARE(Suche::Uebersprungen(3, 2),
                 QStringLiteral("3 Lektionen konnten nicht gelesen werden und wurden nicht durchsucht.\n"
                                "Bei 2 Sprachen konnte die Liste der Lektionen nicht gelesen werden; sie wurden "
                                "übersprungen."));
    }

    void trefferModell()
    {
        Suchtreffer treffer;
        treffer.lektionenSetzen({{"Englisch", "Erste"}, {"Spanisch", "Zweite"}});
        // 10001 hits alternate between lesson 0 and lesson 1; the model has to decode the stored
        // bytes of each.
        for (int i = 0; i < 10001; ++i)
            treffer.anhaengen(i % 2 ? QByteArrayView("b\xE4r") : QByteArrayView("house"), i % 2);
        Treffermodell modell(treffer);
        // QAbstractItemModelTester checks the model's consistency and reports any failure through
        // QtTest.
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(modell.rowCount(), 10001);
        QCOMPARE(modell.columnCount(), 4);
        const auto text = [&](int zeile, int spalte) { return modell.index(zeile, spalte).data().toString(); };
        // Numbers count from 1 and are padded to four digits; 10001 shows all five.
        QCOMPARE(text(0, Treffermodell::Nr), QStringLiteral("0001"));
        QCOMPARE(text(24, Treffermodell::Nr), QStringLiteral("0025"));
        QCOMPARE(text(9998, Treffermodell::Nr), QStringLiteral("9999"));
        QCOMPARE(text(10000, Treffermodell::Nr), QStringLiteral("10001"));
        QCOMPARE(text(0, Treffermodell::Bedeutung), QStringLiteral("house"));
        QCOMPARE(text(1, Treffermodell::Bedeutung), QStringLiteral("bär"));
        QCOMPARE(text(1, Treffermodell::Sprache), QStringLiteral("Spanisch"));
        QCOMPARE(text(1, Treffermodell::Lektion), QStringLiteral("Zweite"));
        QStringList titel;
        for (int s = 0; s < modell.columnCount(); ++s)
            titel.append(modell.headerData(s, Qt::Horizontal).toString());
        QCOMPARE(titel, (QStringList{"Nr.", "Bedeutung", "Sprache", "Lektion"}));
        // Compact: far below 200 bytes per hit.
        QVERIFY(treffer.speicherbedarf() / static_cast<std::size_t>(treffer.anzahl()) < 64);
    }
};

// Builds the test entry point; the moc include supplies the Q_OBJECT code for the class declared
// in this file.
LEXIBOR_GUILESS_TEST_MAIN(tst_Suchlauf)
#include "tst_suchlauf.moc"
