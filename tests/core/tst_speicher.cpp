/*
 * Tests the vocabulary store and the catalogue on a temporary program folder set up by
 * Testumgebung. Each test writes list or lesson files directly or through the sprachen and lektion
 * helpers, then calls the store methods or starts the catalogue. Results are checked through file
 * bytes, Dateibaum trees (sorted relative paths, folders ending in "/") and the message boxes
 * gathered in t.meldungen. Several tests are data-driven: a _data slot adds the rows, and the slot
 * of the same name runs once per row, reading them with QFETCH. Throughout, names read from files
 * are checked before any path is built, bad lines cost one message, and failed deletes leave the
 * tree as it was.
 */
#include "Dateibaum.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Katalog.h"
#include "core/Vokabelspeicher.h"

#include <QDir>
#include <QFile>

// The vocabulary store: list files, counting, deleting a language folder, reading
// lessons, and the catalogue read from the list files.
class tst_Speicher : public QObject
{
    Q_OBJECT

private:
    // The header line that list and lesson files written by the program start with.
    static QByteArray kopfzeile() { return QByteArrayLiteral("Quorvant 2000-File\r\n"); }

private slots:
    // From an empty program folder, reading the languages creates the Vokabeln folder and a
    // Sprachen.dat holding only the header. The lists then show their placeholder entries, and
    // both counts read zero.
    void ersterStartLegtDenSpeicherAn()
    {
        Testumgebung t;
        QVERIFY(t.umgebung().katalog.SprachenEinlesen());
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")), kopfzeile());
        QCOMPARE(Dateibaum(t.programmOrdner()).keys(), QStringList({"Vokabeln/", "Vokabeln/Sprachen.dat"}));
        t.umgebung().katalog.StatusAktualisieren();
        QCOMPARE(t.umgebung().katalog.sprachen().eintraege(), QStringList{Katalog::sprachenPlatzhalter()});
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), QStringList{Katalog::lektionenPlatzhalter()});
        QCOMPARE(t.umgebung().katalog.statusSprachen(), QStringLiteral("0 Sprachen vorhanden"));
        QCOMPARE(t.umgebung().katalog.statusLektionen(), QStringLiteral("0 Lektionen vorhanden"));
    }

    // ListenDateiAnlegen reports success for a file that already exists and keeps its content,
    // even one without the header.
    void listenDateiAnlegenLaesstVorhandenesInRuhe()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"), "von Hand\r\n");
        const Vokabelspeicher &s = t.umgebung().speicher;
        // vokabelPfad is joined straight to "Englisch/", so it ends in a separator.
        QVERIFY(s.ListenDateiAnlegen(s.vokabelPfad() + QStringLiteral("Englisch/"), QStringLiteral("Lektionen.dat")));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")), QByteArray("von Hand\r\n"));
    }

    // The hand-written language list is read from the test data. Its bad lines are covered by the
    // comment below.
    void sprachlisteVonHand()
    {
        Testumgebung t;
        QFile quelle(QStringLiteral(LEXIBOR_TESTDATEN "/sprachen-von-hand.dat"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        t.dateiSchreiben(QStringLiteral("Vokabeln/Sprachen.dat"), quelle.readAll());
        Katalog &k = t.umgebung().katalog;
        QVERIFY(k.SprachenEinlesen());

        // Blank lines, lines of blanks, the second header and names that are no plain file
        // name are skipped (and named in one message); the long line is cut to 200; blanks stay.
        const QString lang(200, QLatin1Char('L'));
        // The kept names come back in this order. The name of 200 'L' is the cut long line, and
        // "spanisch  " keeps its trailing blanks.
        QCOMPARE(k.sprachen().eintraege(),
                 QStringList({"Englisch", QStringLiteral("Français"), lang, QStringLiteral("spanisch  ")}));
        // A single box covers every skipped line.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        // A language gets its folder and lesson list when it is selected.
        QCOMPARE(Dateibaum(t.programmOrdner()).keys(), QStringList({"Vokabeln/", "Vokabeln/Sprachen.dat"}));
        // Selecting each language in turn creates its folder and header-only Lektionen.dat. Before
        // that, reading the list created nothing.
        for (int i = 0; i < k.sprachen().anzahl(); ++i) {
            k.sprachen().auswaehlen(i);
            QVERIFY2(t.existiert(QStringLiteral("Vokabeln/%1/Lektionen.dat").arg(k.sprache())),
                     qPrintable(k.sprache()));
        }

        // Nothing was created outside the store, and nothing for the refused names.
        const QStringList erwartet{"Vokabeln/",
                                   "Vokabeln/Englisch/",
                                   "Vokabeln/Englisch/Lektionen.dat",
                                   QStringLiteral("Vokabeln/Français/"),
                                   QStringLiteral("Vokabeln/Français/Lektionen.dat"),
                                   "Vokabeln/" + lang + "/",
                                   "Vokabeln/" + lang + "/Lektionen.dat",
                                   "Vokabeln/Sprachen.dat",
                                   "Vokabeln/spanisch  /",
                                   "Vokabeln/spanisch  /Lektionen.dat"};
        // Folders are created under the names exactly as listed, trailing blanks included.
        QCOMPARE(Dateibaum(t.programmOrdner()).keys(), erwartet);
        // Checks that nothing escaped into the parent of the program folder.
        QVERIFY(!QFileInfo::exists(QDir(t.programmOrdner()).filePath(QStringLiteral("../Lektionen.dat"))));
    }

    // After its folder is deleted, a listed language is still selected at start. Its folder comes
    // back with an empty lesson list, and lesson L1 is gone with the old folder.
    void fehlenderSprachordnerKommtLeerWieder()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(2));
        QVERIFY(QDir(t.pfad(QStringLiteral("Vokabeln/Englisch"))).removeRecursively());
        t.starten();
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")), kopfzeile());
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Englisch"));
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), QStringList{Katalog::lektionenPlatzhalter()});
    }

    // The program adds no 51st language, but a list that holds more keeps every one: all are
    // read, and removing one leaves the others in "Sprachen.dat".
    void mehrAlsFuenfzigSprachen()
    {
        // Names are zero-padded to two digits, so the sorted order of the 60 names matches their
        // numbers.
        Testumgebung t;
        QStringList namen;
        for (int i = 1; i <= 60; ++i)
            namen.append(QStringLiteral("Sprache %1").arg(i, 2, 10, QLatin1Char('0')));
        t.sprachen(namen);
        t.starten();
        Katalog &k = t.umgebung().katalog;
        QCOMPARE(k.sprachen().eintraege(), namen);
        // ListenIndex gives the row of "Sprache 07". Saving then writes the header and the 59
        // remaining names in list order.
        k.sprachen().entfernen(k.sprachen().ListenIndex(QStringLiteral("Sprache 07")));
        QVERIFY(k.SprachenSpeichern());
        namen.removeAll(QStringLiteral("Sprache 07"));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")),
                 Testumgebung::datei(QStringList{Kopfzeile()} + namen));
        // Holding more than fifty languages raises no message.
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // Names in the list files follow the rule of typed names: "@" (and in a lesson name the
    // full stop) is refused like a path. Such a name is left out, and the user is told once.
    void ungueltigeNamenInListen_data()
    {
        // datei is the list file relative to the program folder, and zeilen are the lines after
        // its header. gelistet is the sorted list the catalogue must show, and meldung holds a %1
        // for the file's native path.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("gelistet");
        QTest::addColumn<QString>("meldung");
        const QString sprachen = QStringLiteral("Vokabeln/Sprachen.dat");
        const QString lektionen = QStringLiteral("Vokabeln/Englisch/Lektionen.dat");
        // "Ende." is accepted as a language but refused as a lesson, so the full stop rule applies
        // to lessons only.
        QTest::newRow("languages")
            << sprachen << QStringList{"Englisch", "a@b", "Ende.", "../raus"} << QStringList{"Ende.", "Englisch"}
            << QStringLiteral("In der Datei \"%1\" stehen Namen, die nicht als Sprache verwendet werden können:\n"
                              "a@b\n../raus\nSie werden übergangen.");
        // The placeholder text and the second header kind of entry are dropped without being named
        // in the message. "Lektion 1.2" is refused for its full stop.
        QTest::newRow("lessons") << lektionen << QStringList{"Gut",
                                                             "a@b",
                                                             "Ende.",
                                                             "Lektion 1.2",
                                                             "../raus",
                                                             "Fehlerkasten",
                                                             Katalog::lektionenPlatzhalter()}
                                 << QStringList{"Fehlerkasten", "Gut"}
                                 << QStringLiteral("In der Datei \"%1\" stehen Namen, die nicht als Lektion verwendet "
                                                   "werden können:\na@b\nEnde.\nLektion 1.2\n../raus\nSie werden "
                                                   "übergangen.");
        // Twelve bad names: the message lists the first ten and sums up the rest as "... und 2
        // weitere" (12 − 10).
        QStringList viele{"Englisch"};
        for (int i = 1; i <= 12; ++i)
            viele.append(QStringLiteral("x@%1").arg(i));
        QTest::newRow("many") << sprachen << viele << QStringList{"Englisch"}
                              << QStringLiteral("In der Datei \"%1\" stehen Namen, die nicht als Sprache verwendet "
                                                "werden können:\nx@1\nx@2\nx@3\nx@4\nx@5\nx@6\nx@7\nx@8\nx@9\n"
                                                "x@10\n... und 2 weitere\nSie werden übergangen.");
    }
    void ungueltigeNamenInListen()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, gelistet);
        QFETCH(QString, meldung);
        // "Englisch" is written first so the lesson row has a language to load. In the language
        // row, the written file then replaces this list.
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(datei, Testumgebung::datei(QStringList{Kopfzeile()} + zeilen));
        t.starten();
        Katalog &k = t.umgebung().katalog;
        // Picks the language or the lesson list, depending on which file the row wrote.
        QCOMPARE(datei.endsWith(QStringLiteral("Sprachen.dat")) ? k.sprachen().eintraege() : k.lektionen().eintraege(),
                 gelistet);
        // Exactly one message, naming the file in native separators, with the program title and
        // the exclamation symbol.
        QCOMPARE(t.meldungen.texte(), QStringList{meldung.arg(QDir::toNativeSeparators(t.pfad(datei)))});
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Lexibor für Windows"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        // Told once: reading the list again says nothing more.
        k.LektionenEinlesen();
        QCOMPARE(t.meldungen.boxen.size(), 1);
        // Nothing builds a path from such a name.
        QVERIFY(!t.umgebung().speicher.lektionsDatei(QStringLiteral("Englisch"), QStringLiteral("a@b")));
        QVERIFY(!t.umgebung().speicher.sprachOrdner(QStringLiteral("a@b")));
    }

    // Lessons sort ignoring case, with "Äpfel" right after "A Lektion". The placeholder, the blank
    // line, "..", the second header and "c/d" are dropped, and the first lesson is selected. The
    // counts use the singular for one language.
    void lektionslisteSortiertUndOhnePlatzhalter()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"),
                         Testumgebung::datei({Kopfzeile(), "b Lektion", Katalog::lektionenPlatzhalter(), "",
                                              "A Lektion", "..", Kopfzeile(), "c/d", "Äpfel", "Zebra"}));
        t.starten();
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(),
                 QStringList({"A Lektion", QStringLiteral("Äpfel"), "b Lektion", "Zebra"}));
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("A Lektion"));
        QCOMPARE(t.umgebung().katalog.statusSprachen(), QStringLiteral("1 Sprache vorhanden"));
        QCOMPARE(t.umgebung().katalog.statusLektionen(), QStringLiteral("4 Lektionen vorhanden"));
    }

    // A UTF-8 lesson with lines that are no valid UTF-8: reported once, with the file's
    // name; every other entry usable; the bad lines written back byte for byte.
    void ungueltigesUtf8WirdEinmalGemeldetUndBleibt()
    {
        // The lesson starts with a byte order mark and a header, followed by three lines. Per the
        // message below, two of those lines are not valid UTF-8.
        Testumgebung t;
        t.sprachen({"Russisch"});
        t.lektion("Russisch", "Wohnen");
        const QByteArray bytes("\xEF\xBB\xBFQuorvant 2000-File\r\nHaus@\xD0\xB4\xD0\xBE\xD0\xBC\r\n"
                               "Gr\xF6\xDF"
                               "e@\xD1\x80\r\nTisch@\xFF\xFE\r\n");
        t.dateiSchreiben("Vokabeln/Russisch/Wohnen.dat", bytes);
        const Vokabelspeicher &speicher = t.umgebung().speicher;

        // All three lines come back as entries, the bad ones included.
        auto vokabeln = speicher.lektionLesen("Russisch", "Wohnen");
        QVERIFY(vokabeln);
        QCOMPARE(vokabeln->size(), 3);
        QCOMPARE(vokabeln->at(0), (Vokabel{"Haus", "дом"}));
        QCOMPARE(speicher.VokabelnZaehlen("Russisch", "Wohnen"), 3);
        // Reading and counting both went through the file, yet only one box was raised. The report
        // is made once per file, not once per read.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        const QString datei = QDir::toNativeSeparators(t.pfad("Vokabeln/Russisch/Wohnen.dat"));
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Die Datei \"%1\" enthält 2 Zeilen, die kein gültiges UTF-8 sind. Diese Zeilen werden "
                                "beim Speichern unverändert zurückgeschrieben.")
                     .arg(datei));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        // A further read succeeds without another box.
        QVERIFY(speicher.lektionLesen("Russisch", "Wohnen"));
        QCOMPARE(t.meldungen.boxen.size(), 1);

        // Writing back keeps the original bytes unchanged and adds the new entry as UTF-8 with
        // CRLF.
        vokabeln->append(Vokabel{"Stuhl", "стул"});
        QVERIFY(speicher.lektionSchreiben("Russisch", "Wohnen", *vokabeln));
        QCOMPARE(t.dateiLesen("Vokabeln/Russisch/Wohnen.dat"), bytes + "Stuhl@\xD1\x81\xD1\x82\xD1\x83\xD0\xBB\r\n");
    }

    void vokabelnZaehlen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("anzahl");
        // Rows: a header alone holds no entries; a second header is not counted; an empty line
        // counts as one entry; a file without header, with LF endings and no final newline, still
        // counts both lines.
        QTest::newRow("header only") << kopfzeile() << 0;
        QTest::newRow("three and a second header")
            << QByteArray("Quorvant 2000-File\r\na@b\r\nQuorvant 2000-File\r\nc@d\r\ne@f\r\n") << 3;
        QTest::newRow("blank line counts") << QByteArray("Quorvant 2000-File\r\na@b\r\n\r\n") << 2;
        QTest::newRow("without header, lf only") << QByteArray("a@b\nc@d") << 2;
    }
    void vokabelnZaehlen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, anzahl);
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/L1.dat"), datei);
        QCOMPARE(t.umgebung().speicher.VokabelnZaehlen(QStringLiteral("Englisch"), QStringLiteral("L1")), anzahl);
        // Counting a well-formed file raises no message.
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // A missing lesson counts as 0 and raises an error box titled "Fehler 8".
    void vokabelnZaehlenOhneDatei()
    {
        Testumgebung t;
        QCOMPARE(t.umgebung().speicher.VokabelnZaehlen(QStringLiteral("Englisch"), QStringLiteral("fehlt")), 0);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff."));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler 8"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
    }

    // Reads a hand-written lesson. Entries come back in file order, and a line without a separator
    // gets an empty second side.
    void lektionVonHand()
    {
        Testumgebung t;
        QFile quelle(QStringLiteral(LEXIBOR_TESTDATEN "/lektion-von-hand.dat"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/L1.dat"), quelle.readAll());
        const auto vokabeln = t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L1"));
        QVERIFY(vokabeln);
        const QList<Vokabel> erwartet{{"Haus", "house"},
                                      {"ohne Trenner", ""},
                                      {"a", "b"},
                                      {QStringLiteral("Münze"), "coin"},
                                      {QString::fromLatin1("\0\1", 2), QStringLiteral("ÿþ")}};
        QCOMPARE(*vokabeln, erwartet);
    }

    // Both sides fit the single-byte code page, so the first write has no byte order mark. Leading
    // and trailing blanks and brackets are kept exactly.
    void lektionSchreibenUndWiederLesen()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        const Vokabelspeicher &s = t.umgebung().speicher;
        const QList<Vokabel> vokabeln{{" Haus ", "house [home]"}, {QStringLiteral("Straße"), QStringLiteral("€uro")}};
        QVERIFY(s.lektionSchreiben(QStringLiteral("Englisch"), QStringLiteral("L1"), vokabeln));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/L1.dat")),
                 QByteArray("Quorvant 2000-File\r\n Haus @house [home]\r\nStra\xDF"
                            "e@\x80uro\r\n"));
        // Reading back gives the same list; value_or turns a failed read into a mismatch.
        QCOMPARE(s.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L1")).value_or(QList<Vokabel>()), vokabeln);
        // A side the code page cannot hold makes the lesson UTF-8, the old entries with it.
        const QList<Vokabel> mehr = vokabeln + QList<Vokabel>{{"Haus", QStringLiteral("дом")}};
        // After the second write the file has a byte order mark, and every line, the earlier ones
        // too, is re-encoded as UTF-8.
        QVERIFY(s.lektionSchreiben(QStringLiteral("Englisch"), QStringLiteral("L1"), mehr));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/L1.dat")),
                 QByteArray("\xEF\xBB\xBFQuorvant 2000-File\r\n Haus @house [home]\r\nStra\xC3\x9F"
                            "e@\xE2\x82\xACuro\r\nHaus@\xD0\xB4\xD0\xBE\xD0\xBC\r\n"));
        QCOMPARE(s.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L1")).value_or(QList<Vokabel>()), mehr);
    }

    // Language and lesson names match folders and files regardless of case. sprachOrdner returns
    // the spelling found on disk.
    void namenFindenOrdnerInAndererSchreibung()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"), "Quorvant 2000-File\r\na@b\r\n");
        const Vokabelspeicher &s = t.umgebung().speicher;
        QCOMPARE(s.VokabelnZaehlen(QStringLiteral("ENGLISCH"), QStringLiteral("lektion 1")), 1);
        QCOMPARE(s.sprachOrdner(QStringLiteral("englisch")).value_or(QString()),
                 t.pfad(QStringLiteral("Vokabeln/Englisch")));
    }

    void keinPfadAusUnsicherenNamen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lektion");
        // Rows: a parent-folder name, a name with a slash, a lesson path leading upward, an empty
        // lesson name, and the reserved device name NUL.
        QTest::newRow("language ..") << QStringLiteral("..") << QStringLiteral("L1");
        QTest::newRow("language a/b") << QStringLiteral("a/b") << QStringLiteral("L1");
        QTest::newRow("lesson ../x") << QStringLiteral("Englisch") << QStringLiteral("../x");
        QTest::newRow("lesson empty") << QStringLiteral("Englisch") << QString();
        QTest::newRow("lesson nul") << QStringLiteral("Englisch") << QStringLiteral("NUL");
    }
    void keinPfadAusUnsicherenNamen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lektion);
        Testumgebung t;
        const Vokabelspeicher &s = t.umgebung().speicher;
        // No path is built and the write fails. The program folder stays empty: not even the
        // Vokabeln folder is created.
        QVERIFY(!s.lektionsDatei(sprache, lektion));
        QVERIFY(!s.lektionSchreiben(sprache, lektion, {{"a", "b"}}));
        QVERIFY(Dateibaum(t.programmOrdner()).isEmpty());
    }

    // Deleting a language folder removes it with its lessons, but leaves Sprachen.dat alone, and
    // raises no message.
    void ordnerLoeschen()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(3));
        const Vokabelspeicher &s = t.umgebung().speicher;
        QVERIFY(s.OrdnerLoeschen(*s.sprachOrdner(QStringLiteral("Englisch"))));
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Englisch")));
        QVERIFY(t.existiert(QStringLiteral("Vokabeln/Sprachen.dat")));
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // A subfolder stops the delete, but only after Lektionen.dat is already gone. The subfolder's
    // file stays, and an "I/O-Fehler 2" box is raised.
    void ordnerLoeschenMitUnterordner()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Unter/x.dat"), "x");
        const Vokabelspeicher &s = t.umgebung().speicher;
        QVERIFY(!s.OrdnerLoeschen(*s.sprachOrdner(QStringLiteral("Englisch"))));
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")));
        QVERIFY(t.existiert(QStringLiteral("Vokabeln/Englisch/Unter/x.dat")));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 2"));
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff."));
    }

    void ordnerLoeschenNurImSpeicher_data()
    {
        QTest::addColumn<QString>("ordner");
        // Rows name the store itself, the program folder, a sibling of the store, a folder two
        // levels down, a path through "..", and a link in the store that points outside it.
        QTest::newRow("the store itself") << QStringLiteral("Vokabeln");
        QTest::newRow("the program folder") << QStringLiteral(".");
        QTest::newRow("a sibling of the store") << QStringLiteral("Anderes");
        QTest::newRow("a folder two levels down") << QStringLiteral("Vokabeln/Englisch/Unter");
        QTest::newRow("through ..") << QStringLiteral("Vokabeln/../Anderes");
        QTest::newRow("a link out of the store") << QStringLiteral("Vokabeln/Verweis");
    }
    void ordnerLoeschenNurImSpeicher()
    {
        QFETCH(QString, ordner);
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(QStringLiteral("Anderes/wichtig.txt"), "bleibt");
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Unter/x.dat"), "bleibt");
        QFile::link(t.pfad(QStringLiteral("Anderes")), t.pfad(QStringLiteral("Vokabeln/Verweis")));
        // The tree taken before the attempt must match the tree after: a refused delete removes
        // nothing.
        const auto vorher = Dateibaum(t.programmOrdner());
        QVERIFY(!t.umgebung().speicher.OrdnerLoeschen(t.pfad(ordner)));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 2"));
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
    }

    // Languages and lessons sort ignoring case. The first of each is selected at start.
    void katalogSortiertUndWaehlt()
    {
        Testumgebung t;
        t.sprachen({"spanisch", "Englisch", QStringLiteral("Französisch"), "arabisch"});
        t.lektion(QStringLiteral("arabisch"), QStringLiteral("L2"));
        t.lektion(QStringLiteral("arabisch"), QStringLiteral("l1"));
        t.starten();
        Katalog &k = t.umgebung().katalog;
        QCOMPARE(k.sprachen().eintraege(),
                 QStringList({"arabisch", "Englisch", QStringLiteral("Französisch"), "spanisch"}));
        QCOMPARE(k.sprache(), QStringLiteral("arabisch"));
        QCOMPARE(k.lektionen().eintraege(), QStringList({"l1", "L2"}));
        QCOMPARE(k.lektion(), QStringLiteral("l1"));
        QCOMPARE(k.statusSprachen(), QStringLiteral("4 Sprachen vorhanden"));
        QCOMPARE(k.statusLektionen(), QStringLiteral("2 Lektionen vorhanden"));

        // Selecting a language reloads its lessons and selects the first.
        k.sprachen().auswaehlen(k.sprachen().ListenIndex(QStringLiteral("englisch")));
        QCOMPARE(k.lektionen().eintraege(), QStringList{Katalog::lektionenPlatzhalter()});
        QCOMPARE(k.lektion(), QString());
        QCOMPARE(k.statusLektionen(), QStringLiteral("0 Lektionen vorhanden"));
    }

    void eintragErsetzenUndKopieren()
    {
        // A stand-alone list with "leer" as its placeholder. The model tester checks every change
        // for consistent model signals.
        Katalogliste liste(QStringLiteral("leer"));
        QAbstractItemModelTester pruefer(&liste);
        liste.hinzufuegen(QStringLiteral("b"));
        liste.hinzufuegen(QStringLiteral("C"));
        // hinzufuegen returns the row where the entry lands. Inserting "A2" before it later must
        // keep "a" selected.
        liste.auswaehlen(liste.hinzufuegen(QStringLiteral("a")));
        QCOMPARE(liste.ausgewaehlterText(), QStringLiteral("a"));
        liste.hinzufuegen(QStringLiteral("A2"));
        QCOMPARE(liste.ausgewaehlterText(), QStringLiteral("a"));

        QSignalSpy auswahl(&liste, &Katalogliste::auswahlGeaendert);
        // "B" matches "b" regardless of case. The entry is replaced by "d", moved to its sorted
        // place and selected, with one auswahlGeaendert signal.
        liste.ListenEintragErsetzen(QStringLiteral("B"), QStringLiteral("d"));
        QCOMPARE(liste.eintraege(), QStringList({"a", "A2", "C", "d"}));
        QCOMPARE(liste.ausgewaehlterText(), QStringLiteral("d"));
        QCOMPARE(auswahl.size(), 1);

        // An empty replacement removes the entry, and the selection becomes -1.
        liste.ListenEintragErsetzen(QStringLiteral("d"), QString());
        QCOMPARE(liste.eintraege(), QStringList({"a", "A2", "C"}));
        QCOMPARE(liste.ausgewaehlt(), -1);

        Katalogliste ziel(QStringLiteral("leer"));
        ziel.hinzufuegen(QStringLiteral("B"));
        // Copying adds the source entries to the target's existing "B" and keeps the result
        // sorted.
        liste.ListeKopieren(ziel);
        QCOMPARE(ziel.eintraege(), QStringList({"a", "A2", "B", "C"}));
    }

    // A new language is saved in sorted order. Then the list file is replaced by a folder, so the
    // next save must fail.
    void sprachenSpeichernFehlschlag()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Spanisch"});
        t.starten();
        Katalog &k = t.umgebung().katalog;
        k.sprachen().hinzufuegen(QStringLiteral("Deutsch"));
        QVERIFY(k.SprachenSpeichern());
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")),
                 QByteArray("Quorvant 2000-File\r\nDeutsch\r\nEnglisch\r\nSpanisch\r\n"));

        // "Sprachen.dat" replaced by a folder: the write fails, is reported, the list stays.
        QVERIFY(QFile::remove(t.pfad(QStringLiteral("Vokabeln/Sprachen.dat"))));
        QVERIFY(QDir().mkdir(t.pfad(QStringLiteral("Vokabeln/Sprachen.dat"))));
        k.sprachen().hinzufuegen(QStringLiteral("Zulu"));
        QVERIFY(!k.SprachenSpeichern());
        // The failed write raises an "I/O-Fehler 3" error box, and the list in memory keeps all
        // four entries, "Zulu" included.
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 3"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        QCOMPARE(k.sprachen().anzahl(), 4);
    }
};

// These tests create no widgets, so the test main without a GUI is enough.
LEXIBOR_GUILESS_TEST_MAIN(tst_Speicher)
#include "tst_speicher.moc"
