/*
 * Tests the log of completed tests: the '@'-separated line format that ProtokollAnhaengen writes,
 * reading with ProtokollLesen, deleting with ProtokollLoeschen, the Protokollmodell with its
 * sorting, and the frmProtokoll dialog that shows and clears the log. Every test builds its own
 * Testumgebung, which gives a program folder, file helpers, recorded message boxes and help calls.
 * The log file is written before a model is loaded or a dialog is built, because both read it at
 * that point. cleanup runs after every test and fails if any window is still open, so the dialog
 * tests end by closing their window with OK, Abbrechen or a key.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Textdatei.h"
#include "testing/Protokoll.h"
#include "testing/Protokollmodell.h"
#include "testing/ui/frmProtokoll.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

// The test log: its line format on disk, the rows the viewer lists, sorting, clearing
// and what OK and Abbrechen leave of the file.
class tst_Protokoll : public QObject
{
    Q_OBJECT

private:
    static QString zeile(const QString &benutzer, const QString &lektion, const QString &richtig,
                         const QString &datum = QStringLiteral("11.12.2026"))
    {
        // The field order is the column order checked in modellSpalten: user, language, lesson,
        // correct, wrong, total, percent, grade, test duration, duration per word, time, date.
        return QStringList{benutzer,
                           QStringLiteral("Englisch"),
                           lektion,
                           richtig,
                           QStringLiteral("2"),
                           QStringLiteral("10"),
                           QStringLiteral("80%"),
                           QStringLiteral("2"),
                           QStringLiteral("00:01:35 Stunde(n)"),
                           QStringLiteral("9 Sekunde(n)"),
                           QStringLiteral("14:05:09"),
                           datum}
            .join(QLatin1Char('@'));
    }

    // The texts of one column, top to bottom.
    static QStringList spalte(const QAbstractItemModel &modell, int nummer)
    {
        // Reads each cell through data() with its default display role, so the strings are what
        // the list shows, in the model's current row order.
        QStringList texte;
        for (int i = 0; i < modell.rowCount(); ++i)
            texte.append(modell.index(i, nummer).data().toString());
        return texte;
    }

    // Opens the real dialog with no parent and shows it at once; the helpers find its child
    // widgets by the names given, so a renamed widget in the form breaks these lookups.
    struct Betrachter
    {
        explicit Betrachter(Testumgebung &t)
            : fenster(t.umgebung(), nullptr)
        {
            fenster.show();
        }
        QTreeView *liste() { return Kind<QTreeView>(&fenster, QStringLiteral("lstProtokoll")); }
        QPushButton *knopf(const QString &name) { return Kind<QPushButton>(&fenster, name); }
        QString anzahl() { return Kind<QLabel>(&fenster, QStringLiteral("lblAnzahl"))->text(); }
        // Clicks the middle of a header section rather than calling the model, so the view's
        // click-to-sort wiring is tested too; a section starting at 200 with size 100 is clicked
        // at x 250, half the header's height down.
        void kopfKlicken(int spalte)
        {
            QHeaderView *kopf = liste()->header();
            const QPoint punkt(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2,
                               kopf->height() / 2);
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, punkt);
        }

        // The dialog lives as long as the Betrachter, which is why tests that check the file after
        // closing put it in its own block.
        frmProtokoll fenster;
    };

    // The middle line has an empty user field, which must stay an empty first field through
    // reading, sorting and display.
    static QByteArray dreiZeilen()
    {
        return Testumgebung::datei({zeile(QStringLiteral("Anna"), QStringLiteral("Lektion 1"), QStringLiteral("8")),
                                    zeile(QString(), QStringLiteral("Vokabel-Mixer"), QStringLiteral("10")),
                                    zeile(QStringLiteral("Jörg"), QStringLiteral("Lektion 2"), QStringLiteral("9"))});
    }

private slots:
    // OffeneFenster lists windows still open; comparing it with an empty list makes any test that
    // leaves a dialog shown fail here.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // Two appended entries must come out as Latin-1 bytes (ö as the single byte 0xF6), with CR LF
    // line ends, '%' after the percent value and a leading '@' for the empty user.
    void zeileMitZwoelfFeldern()
    {
        Testumgebung t;
        Protokolleintrag e{QStringLiteral("Anna"),
                           QStringLiteral("Französisch"),
                           QStringLiteral("Lektion 1"),
                           8,
                           2,
                           10,
                           80,
                           2,
                           QStringLiteral("00:01:35 Stunde(n)"),
                           QStringLiteral("9 Sekunde(n)"),
                           QStringLiteral("14:05:09"),
                           QStringLiteral("11.12.2026")};
        // The log sits directly in the environment's folder as Protokoll.lst.
        const QString pfad = t.umgebung().speicher.protokollDatei();
        QCOMPARE(pfad, t.pfad(QStringLiteral("Protokoll.lst")));
        QVERIFY(ProtokollAnhaengen(pfad, e));
        // The second entry reuses e, so only the changed fields differ from the first line in the
        // expected bytes.
        e.benutzer.clear();
        e.lektion = QStringLiteral("Vokabel-Mixer");
        e.richtig = 10;
        e.falsch = 0;
        e.prozent = 100;
        e.note = 1;
        QVERIFY(ProtokollAnhaengen(pfad, e));
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")),
                 QByteArray("Anna@Franz\xF6sisch@Lektion 1@8@2@10@80%@2@00:01:35 Stunde(n)@9 Sekunde(n)@14:05:09@"
                            "11.12.2026\r\n"
                            "@Franz\xF6sisch@Vokabel-Mixer@10@0@10@100%@1@00:01:35 Stunde(n)@9 Sekunde(n)@14:05:09@"
                            "11.12.2026\r\n"));
        // No log may appear in the Vokabeln subfolder, which holds a file of the same name in
        // another test.
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Protokoll.lst")));
    }

    // A last line without a line end gets CR LF first, so "a@b" becomes "a@b\r\nneu\r\n" instead
    // of merging into "a@bneu"; an LF-only end is kept as it is, and an empty file gets just the
    // new line.
    void anhaengenAnZeileOhneZeilenende_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QByteArray>("nachher");
        QTest::newRow("last line without line end") << QByteArray("a@b") << QByteArray("a@b\r\nneu\r\n");
        QTest::newRow("LF only") << QByteArray("a@b\n") << QByteArray("a@b\nneu\r\n");
        QTest::newRow("CR LF") << QByteArray("a@b\r\n") << QByteArray("a@b\r\nneu\r\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("neu\r\n");
    }

    void anhaengenAnZeileOhneZeilenende()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QByteArray, nachher);
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), vorher);
        // Textdatei::anhaengen is called directly with the log path, so these cases hold for every
        // append to the log.
        QVERIFY(Textdatei::anhaengen(t.umgebung().speicher.protokollDatei(), {QStringLiteral("neu")}));
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), nachher);
    }

    // A missing file reads as an empty list, not as a failure, which is how the dialog opens with
    // no log.
    void lesen()
    {
        Testumgebung t;
        const QString pfad = t.umgebung().speicher.protokollDatei();
        QCOMPARE(ProtokollLesen(pfad), QList<QStringList>());

        // Empty and whitespace-only lines are dropped, both CR LF and LF end a line, and a leading
        // '@' yields an empty first field, so "@a@b" gives {"", "a", "b"}.
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), "\r\n   \r\n@a@b\r\nx\n\n");
        const auto zeilen = ProtokollLesen(pfad);
        QVERIFY(zeilen);
        QCOMPARE(*zeilen, (QList<QStringList>{{"", "a", "b"}, {"x"}}));

        QFile::remove(pfad);
        // A folder at the log's path makes reading fail, which keeps it apart from a missing file.
        QVERIFY(QDir().mkdir(pfad));
        QVERIFY(!ProtokollLesen(pfad));
    }

    // Deleting must remove only Protokoll.lst itself; a backup with a longer name, the same name
    // in Vokabeln and the vocabulary data all stay.
    void loeschenTrifftNurDasProtokoll()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(QStringLiteral("Protokoll.lst.bak"), "alt");
        t.dateiSchreiben(QStringLiteral("Vokabeln/Protokoll.lst"), "fremd");
        const Vokabelspeicher &speicher = t.umgebung().speicher;

        // With no log present deleting still reports success.
        QVERIFY(ProtokollLoeschen(speicher)); // nothing to delete
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        QVERIFY(ProtokollLoeschen(speicher));
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst.bak")), QByteArray("alt"));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Protokoll.lst")), QByteArray("fremd"));
        QVERIFY(t.existiert(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")));

        // A folder of that name is no log: it stays, and the caller hears of it.
        QVERIFY(QDir().mkdir(t.pfad(QStringLiteral("Protokoll.lst"))));
        // The folder gets content so the test can show nothing inside it was removed.
        t.dateiSchreiben(QStringLiteral("Protokoll.lst/inhalt.txt"), "bleibt");
        QVERIFY(!ProtokollLoeschen(speicher));
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst/inhalt.txt")), QByteArray("bleibt"));
    }

#ifdef Q_OS_UNIX
    // Deleting a symbolic link at the log path removes the link, not the file it points to.
    void loeschenEntferntNurDenLink()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("ziel.txt"), "bleibt");
        QVERIFY(QFile::link(t.pfad(QStringLiteral("ziel.txt")), t.pfad(QStringLiteral("Protokoll.lst"))));
        QVERIFY(ProtokollLoeschen(t.umgebung().speicher));
        QVERIFY(!QFileInfo(t.pfad(QStringLiteral("Protokoll.lst"))).isSymLink());
        QCOMPARE(t.dateiLesen(QStringLiteral("ziel.txt")), QByteArray("bleibt"));
    }
#endif

    // The first line has two fields and the last fourteen, around the three ordinary lines, so
    // five rows with exactly twelve columns are expected.
    void modellSpalten()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"),
                         "kurz@zeile\r\n" + dreiZeilen() + "1@2@3@4@5@6@7@8@9@10@11@12@13@14\r\n");
        Protokollmodell modell;
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(modell.laden(t.umgebung().speicher.protokollDatei()));
        QCOMPARE(modell.rowCount(), 5);
        QCOMPARE(modell.columnCount(), 12);
        QStringList titel;
        for (int i = 0; i < modell.columnCount(); ++i)
            titel.append(modell.headerData(i, Qt::Horizontal).toString());
        // Two columns are titled "Richtig": the count of correct answers and the percentage.
        QCOMPARE(titel, (QStringList{"Benutzer", "Sprache", "Lektion", "Richtig", "Falsch", "Gesamt", "Richtig", "Note",
                                     "Dauer der Abfrage", "Dauer pro Vokabel", "Uhrzeit", "Datum"}));
        // A line with too few fields leaves the further columns empty; extra fields are not shown.
        QCOMPARE(modell.index(0, 1).data().toString(), QStringLiteral("zeile"));
        QCOMPARE(modell.index(0, 2).data().toString(), QString());
        QCOMPARE(modell.index(0, 11).data().toString(), QString());
        // Row 4's twelfth field "12" is shown while "13" and "14" are dropped.
        QCOMPARE(modell.index(4, 11).data().toString(), QStringLiteral("12"));
        QCOMPARE(spalte(modell, 0), (QStringList{"kurz", "Anna", "", QStringLiteral("Jörg"), "1"}));
    }

    // Sorting compares text, not numbers or dates: descending "9", "10", "2", "100" gives "9",
    // "2", "100", "10", and dates order by their leading day digits, so "11.01.2025" comes before
    // "02.03.2027"; only hh:mm:ss times come out in time order.
    void sortieren_data()
    {
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QStringList>("absteigend");
        QTest::addColumn<QStringList>("danachAufsteigend");

        QTest::newRow("numbers as text") << QStringList{"9", "10", "2", "100"} << QStringList{"9", "2", "100", "10"}
                                         << QStringList{"10", "100", "2", "9"};
        QTest::newRow("dates by day") << QStringList{"01.12.2026", "11.01.2025", "02.03.2027"}
                                      << QStringList{"11.01.2025", "02.03.2027", "01.12.2026"}
                                      << QStringList{"01.12.2026", "02.03.2027", "11.01.2025"};
        QTest::newRow("times") << QStringList{"09:05:00", "14:05:09", "10:00:00"}
                               << QStringList{"14:05:09", "10:00:00", "09:05:00"}
                               << QStringList{"09:05:00", "10:00:00", "14:05:09"};
        // Ä sorts with A, before B, not after Z.
        QTest::newRow("umlaut among its letter") << QStringList{QStringLiteral("Zoe"), QStringLiteral("Ärger"), "Bert"}
                                                 << QStringList{QStringLiteral("Zoe"), "Bert", QStringLiteral("Ärger")}
                                                 << QStringList{QStringLiteral("Ärger"), "Bert", QStringLiteral("Zoe")};
        // Rows that differ only in case keep the order they had before each sort.
        QTest::newRow("case ignored") << QStringList{"bert", "anna", "Bert", "Anna"}
                                      << QStringList{"bert", "Bert", "anna", "Anna"}
                                      << QStringList{"anna", "Anna", "bert", "Bert"};
        // An empty text sorts lowest, last when descending and first when ascending.
        QTest::newRow("empty text") << QStringList{"a", "", "b"} << QStringList{"b", "a", ""}
                                    << QStringList{"", "a", "b"};
    }

    // The first sort is descending, the next ascending, whatever the column.
    void sortieren()
    {
        QFETCH(QStringList, werte);
        QFETCH(QStringList, absteigend);
        QFETCH(QStringList, danachAufsteigend);
        Testumgebung t;
        QStringList zeilen;
        for (const QString &wert : werte)
            zeilen.append(zeile(wert, wert, wert, wert));
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), Testumgebung::datei(zeilen));
        Protokollmodell modell;
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(modell.laden(t.umgebung().speicher.protokollDatei()));
        // Before any sort the direction reads ascending and the rows keep file order; the first
        // sort call flips it to descending.
        QCOMPARE(modell.richtung(), Qt::AscendingOrder);
        QCOMPARE(spalte(modell, 0), werte);

        QCOMPARE(modell.spalteSortieren(0), Qt::DescendingOrder);
        QCOMPARE(spalte(modell, 0), absteigend);
        // Moving to another column does not restart at descending: each call flips the direction,
        // so column 11 sorts ascending here and descending on the next call.
        QCOMPARE(modell.spalteSortieren(11), Qt::AscendingOrder);
        QCOMPARE(spalte(modell, 11), danachAufsteigend);
        QCOMPARE(spalte(modell, 0), danachAufsteigend);
        QCOMPARE(modell.spalteSortieren(11), Qt::DescendingOrder);
    }

    // Row 2 (Jörg, value 9) must move to row 0 after the descending sort of "8", "10", "9" into
    // "9", "8", "10", and its persistent index must follow it.
    void sortierenBehaeltDieAuswahl()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        Protokollmodell modell;
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(modell.laden(t.umgebung().speicher.protokollDatei()));
        const QPersistentModelIndex joerg = modell.index(2, 3);
        modell.spalteSortieren(3);
        QCOMPARE(spalte(modell, 3), (QStringList{"9", "8", "10"}));
        QCOMPARE(joerg.row(), 0);
        QCOMPARE(joerg.data().toString(), QStringLiteral("9"));
        // Clearing the model must invalidate persistent indexes rather than leave them pointing at
        // removed rows.
        modell.leeren();
        QCOMPARE(modell.rowCount(), 0);
        QVERIFY(!joerg.isValid());
    }

    // With no log the dialog opens empty with the clear button disabled, and OK accepts without
    // creating any file in the program folder or showing a message.
    void ohneDatei()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        // The folder listing is taken before the dialog opens so any file it creates shows up in
        // the comparison after OK.
        const QStringList vorher = QDir(t.programmOrdner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        Betrachter b(t);
        QCOMPARE(b.fenster.windowTitle(), QStringLiteral("Protokoll"));
        QCOMPARE(b.liste()->model()->rowCount(), 0);
        QCOMPARE(b.anzahl(), QStringLiteral("0"));
        QVERIFY(!b.knopf(QStringLiteral("btnStandards"))->isEnabled());
        b.knopf(QStringLiteral("btnOK"))->click();
        QVERIFY(!b.fenster.isVisible());
        QCOMPARE(b.fenster.result(), int(QDialog::Accepted));
        QCOMPARE(QDir(t.programmOrdner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void zeilenUndSpalten()
    {
        Testumgebung t;
        QByteArray datei = dreiZeilen();
        // indexOf finds the first line's CR LF, and +2 inserts just after it, so an empty and a
        // whitespace-only line sit between the first and second entries, plus one more empty line
        // at the end.
        datei.insert(datei.indexOf("\r\n") + 2, "\r\n  \r\n");
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), datei + "\r\n");
        Betrachter b(t);
        QAbstractItemModelTester pruefer(b.liste()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QAbstractItemModel &m = *b.liste()->model();
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(b.anzahl(), QStringLiteral("3"));
        QVERIFY(b.knopf(QStringLiteral("btnStandards"))->isEnabled());
        QCOMPARE(spalte(m, 0), (QStringList{"Anna", "", QStringLiteral("Jörg")}));
        QCOMPARE(spalte(m, 2), (QStringList{"Lektion 1", "Vokabel-Mixer", "Lektion 2"}));
        QCOMPARE(spalte(m, 8), QStringList(3, QStringLiteral("00:01:35 Stunde(n)")));
        QCOMPARE(spalte(m, 11), QStringList(3, QStringLiteral("11.12.2026")));
        QHeaderView *kopf = b.liste()->header();
        // All twelve column widths must equal the first.
        for (int i = 1; i < 12; ++i)
            QCOMPARE(kopf->sectionSize(i), kopf->sectionSize(0));
        QCOMPARE(Kind<QLabel>(&b.fenster, QStringLiteral("Label1"))->text(), QStringLiteral("Anzahl der Einträge:"));
        QCOMPARE(b.knopf(QStringLiteral("btnStandards"))->text(), QStringLiteral("&Löschen"));

        b.knopf(QStringLiteral("btnHilfe"))->click();
        // The help button must request topic 12 exactly once.
        QCOMPARE(t.hilfe.themen, QList<int>{12});
        b.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void kopfklickWechseltDieRichtung()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        Betrachter b(t);
        // The window must be exposed before clicking, since the click point comes from the
        // header's laid-out section positions.
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenster));
        const QAbstractItemModel &m = *b.liste()->model();
        b.kopfKlicken(3);
        // The first click sorts descending, "9", "8", "10"; the second turns it to ascending,
        // "10", "8", "9".
        QCOMPARE(spalte(m, 3), (QStringList{"9", "8", "10"}));
        b.kopfKlicken(3);
        QCOMPARE(spalte(m, 3), (QStringList{"10", "8", "9"}));
        QCOMPARE(b.liste()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        // Another column goes on with the turn: descending now.
        b.kopfKlicken(0);
        QCOMPARE(spalte(m, 0), (QStringList{QStringLiteral("Jörg"), "Anna", ""}));
        QCOMPARE(b.liste()->header()->sortIndicatorSection(), 0);
        QCOMPARE(b.liste()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Sorting changes nothing on disk.
        QTest::keyClick(&b.fenster, Qt::Key_Return);
        QVERIFY(!b.fenster.isVisible());
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), dreiZeilen());
    }

    void loeschenNein()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        Betrachter b(t);
        // The queued answer Nein is given to the confirmation question, which must be a yes/no
        // question with the dialog's title; the list keeps all three rows.
        t.meldungen.antworten = {Antwort::Nein};
        b.knopf(QStringLiteral("btnStandards"))->click();
        const TestMeldungen::Box &frage = t.meldungen.letzte();
        QCOMPARE(frage.text, QStringLiteral("Möchtest Du die Liste wirklich löschen ?"));
        QCOMPARE(frage.titel, QStringLiteral("Protokoll"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        QVERIFY(frage.frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        QCOMPARE(b.liste()->model()->rowCount(), 3);
        QCOMPARE(b.anzahl(), QStringLiteral("3"));
        b.knopf(QStringLiteral("btnOK"))->click();
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), dreiZeilen());
    }

    void loeschenDannAbbrechen()
    {
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        {
            Betrachter b(t);
            // After Ja the list is empty in the dialog only; the file is untouched until the
            // dialog is accepted.
            t.meldungen.antworten = {Antwort::Ja};
            b.knopf(QStringLiteral("btnStandards"))->click();
            QCOMPARE(b.liste()->model()->rowCount(), 0);
            QCOMPARE(b.anzahl(), QStringLiteral("0"));
            QVERIFY(!b.knopf(QStringLiteral("btnStandards"))->isEnabled());
            // Not touched yet.
            QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), dreiZeilen());
            // Escape rejects the dialog, so the cleared list is dropped and reopening shows the
            // three rows again.
            QTest::keyClick(&b.fenster, Qt::Key_Escape);
            QVERIFY(!b.fenster.isVisible());
            QCOMPARE(b.fenster.result(), int(QDialog::Rejected));
        }
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), dreiZeilen());
        Betrachter wieder(t);
        QCOMPARE(wieder.liste()->model()->rowCount(), 3);
        QCOMPARE(wieder.anzahl(), QStringLiteral("3"));
        wieder.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void loeschenDannOK()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        {
            Betrachter b(t);
            // Ja followed by OK deletes the file; the question is the only message box, and the
            // language data are kept.
            t.meldungen.antworten = {Antwort::Ja};
            b.knopf(QStringLiteral("btnStandards"))->click();
            b.knopf(QStringLiteral("btnOK"))->click();
            QVERIFY(!b.fenster.isVisible());
        }
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QVERIFY(t.existiert(QStringLiteral("Vokabeln/Sprachen.dat")));

        // The next completed test starts the log anew with its one line.
        Protokolleintrag e;
        // A default-built entry with just a user writes zeros for the counts and empty duration,
        // time and date fields: "Anna@@@0@0@0@0%@0@@@@".
        e.benutzer = QStringLiteral("Anna");
        QVERIFY(ProtokollAnhaengen(t.umgebung().speicher.protokollDatei(), e));
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst")), QByteArray("Anna@@@0@0@0@0%@0@@@@\r\n"));
        Betrachter b(t);
        QCOMPARE(b.anzahl(), QStringLiteral("1"));
        b.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void nurLeerzeilenUndOK()
    {
        // A log that lists nothing is left with OK as a cleared one would be.
        Testumgebung t;
        // The file holds only an empty and a blank line, so the list is empty and OK deletes the
        // file as after clearing.
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), "\r\n \r\n");
        Betrachter b(t);
        QCOMPARE(b.anzahl(), QStringLiteral("0"));
        QVERIFY(!b.knopf(QStringLiteral("btnStandards"))->isEnabled());
        b.knopf(QStringLiteral("btnOK"))->click();
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
    }

    void unlesbaresProtokollBleibt()
    {
        Testumgebung t;
        // A folder in place of the log cannot be read: opening shows exactly one error box, the
        // list stays empty and clearing is disabled.
        QVERIFY(QDir().mkdir(t.pfad(QStringLiteral("Protokoll.lst"))));
        t.dateiSchreiben(QStringLiteral("Protokoll.lst/inhalt.txt"), "bleibt");
        Betrachter b(t);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff."));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Protokoll"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        QCOMPARE(b.anzahl(), QStringLiteral("0"));
        QVERIFY(!b.knopf(QStringLiteral("btnStandards"))->isEnabled());
        // OK must neither delete the folder nor show a second message.
        b.knopf(QStringLiteral("btnOK"))->click();
        QVERIFY(!b.fenster.isVisible());
        QCOMPARE(t.dateiLesen(QStringLiteral("Protokoll.lst/inhalt.txt")), QByteArray("bleibt"));
        QCOMPARE(t.meldungen.boxen.size(), 1);
    }

    void vieleZeilen()
    {
        Testumgebung t;
        QStringList zeilen;
        // Twenty thousand distinct user names check that loading and sorting a large log work
        // through the real dialog.
        for (int i = 0; i < 20000; ++i)
            zeilen.append(zeile(QStringLiteral("Benutzer %1").arg(i), QStringLiteral("Lektion %1").arg(i % 37),
                                QString::number(i % 11)));
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), Testumgebung::datei(zeilen));
        Betrachter b(t);
        QCOMPARE(b.anzahl(), QStringLiteral("20000"));
        // One header click sorts descending as text, so "Benutzer 9999" comes first (no name's
        // digits compare higher) and "Benutzer 0" last.
        b.kopfKlicken(0);
        QCOMPARE(b.liste()->model()->index(0, 0).data().toString(), QStringLiteral("Benutzer 9999"));
        QCOMPARE(b.liste()->model()->index(19999, 0).data().toString(), QStringLiteral("Benutzer 0"));
        b.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void modalGeoeffnet()
    {
        // As the main window opens it: modal, left with Escape.
        Testumgebung t;
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), dreiZeilen());
        // Opened with exec() as a modal dialog instead of through Betrachter's show().
        frmProtokoll fenster(t.umgebung(), nullptr);
        bool modal = false;
        // The callback gets the dialog shown modally, records whether it is this window and
        // presses Escape, which lets exec() return Rejected instead of waiting for input.
        Modal m([&](QWidget *dialog) {
            modal = dialog == &fenster;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(fenster.exec(), int(QDialog::Rejected));
        // The callback must have run; otherwise the modal flag would stay false for the wrong
        // reason.
        QVERIFY(m.ausgefuehrt());
        QVERIFY(modal);
    }
};

LEXIBOR_TEST_MAIN(tst_Protokoll)
#include "tst_protokoll.moc"
