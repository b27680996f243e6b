/*
 * Drives the frmStatistik window over a Testumgebung holding languages, lessons, history files and
 * a log, and reads its results through object names. MussKind finds a control by name, tabelle
 * reads a table view's model row by row, and Modal answers the save dialog when it appears. The
 * printer, settings store, message boxes and help of the Testumgebung record what the window does,
 * so the tests compare those records. init and cleanup require that no window is open before and
 * after each test, so each test that shows the window also closes it.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Zugaenglichkeit.h"

#include "statistics/ui/frmStatistik.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

// The statistics window over a fixture store, history and log, driven by object names:
// every page's table, the scope, the size it remembers, saving and printing a chart.
class tst_Statistikfenster : public QObject
{
    Q_OBJECT

    // Englisch: L1 with three entries, L2 with one of them; Latein: L1. The clock stands at
    // 11.12.2026 14:05 (a Friday).
    struct Fixture
    {
        // t is filled entirely in the constructor: languages, lessons and files first, then
        // starten, then the catalogue's first language is selected.
        Testumgebung t;

        Fixture()
        {
            t.sprachen({"Englisch", "Latein"});
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"),
                      {{"haus", "house"}, {"baum", "tree"}, {"neu", "new"}});
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("L2"), {{"baum", "tree"}});
            t.lektion(QStringLiteral("Latein"), QStringLiteral("L1"), {{"haus", "domus"}});
            // Learning days: the 9th gets haus right, baum wrong and the 01:00 baum right (3
            // answers, 2 right); the 10th gets haus right; the 11th gets baum wrong. The month-13
            // line is the one damaged history line the hint reports.
            t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt"),
                             "Lexibor-Lernverlauf 1\r\n"
                             "2026-12-09T10:00:00+01:00@F@3@haus@house\r\n"
                             "2026-12-09T11:00:00+01:00@F@1@baum@tree\r\n"
                             // after midnight: still the 9th, and no gap for retention
                             "2026-12-10T01:00:00+01:00@F@3@baum@tree\r\n"
                             "2026-12-10T10:00:00+01:00@F@3@haus@house\r\n"
                             "2026-13-01T10:00:00+01:00@F@3@haus@house\r\n"
                             "2026-12-11T09:00:00+01:00@F@1@baum@tree\r\n");
            // Latein's single answer on 20.11 shows up only when all languages are in scope.
            t.dateiSchreiben(QStringLiteral("Vokabeln/Latein/Lernverlauf.txt"),
                             "Lexibor-Lernverlauf 1\r\n"
                             "2026-11-20T10:00:00+01:00@F@3@haus@domus\r\n");
            // Every log row starts at 14:05:09, after 04:00, so each grade's learning day is its
            // end date. 31.11.2026 does not exist and is the one damaged log row.
            const QString zeile =
                QStringLiteral("Anna@%1@L1@8@2@10@80%@%2@00:01:35 Stunde(n)@9 Sekunde(n)@14:05:09@%3");
            t.dateiSchreiben(QStringLiteral("Protokoll.lst"),
                             Testumgebung::datei(
                                 {zeile.arg("Englisch", "4", "01.12.2026"), zeile.arg("Latein", "1", "02.12.2026"),
                                  zeile.arg("Englisch", "3", "31.11.2026"), zeile.arg("Englisch", "2", "10.12.2026")}));
            t.starten();
            t.umgebung().katalog.sprachen().auswaehlen(0);
        }
    };

    // The rows of a page's table, cells joined by "|".
    static QStringList tabelle(frmStatistik &fenster, const QString &name)
    {
        // If no table of that name is found, the empty list returned makes the caller's comparison
        // fail instead of dereferencing null.
        auto *ansicht = MussKind<QTableView>(&fenster, name);
        QStringList zeilen;
        if (!ansicht)
            return zeilen;
        const QAbstractItemModel *m = ansicht->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList zellen;
            for (int c = 0; c < m->columnCount(); ++c)
                zellen.append(m->index(r, c).data().toString());
            zeilen.append(zellen.join(QLatin1Char('|')));
        }
        return zeilen;
    }

    static void anzeigen(QWidget &fenster)
    {
        fenster.show();
        // Waiting for activation lets focus and key clicks reach this window.
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
    }

private slots:
    void init() { QVERIFY(OffeneFenster().isEmpty()); }
    void cleanup() { QVERIFY2(OffeneFenster().isEmpty(), qPrintable(OffeneFenster().join(", "))); }

    // Each page's table holds the numbers its chart shows, for the selected language.
    void tabellenDerSprache()
    {
        Fixture f;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        // The scope starts at the language passed to the constructor.
        QCOMPARE(MussKind<QComboBox>(&fenster, QStringLiteral("cboUmfang"))->currentText(), QStringLiteral("Englisch"));

        const QStringList antworten = tabelle(fenster, QStringLiteral("tblAntworten"));
        // Thirty days end on 11.12.2026, so the first row is 12.11.2026. Its cells are the day,
        // right, wrong and total.
        QCOMPARE(antworten.size(), 30);
        QCOMPARE(antworten.first(), QStringLiteral("12.11.2026|0|0|0"));
        // In the last three rows, the 01:00 answer on the 10th counts for the 9th (2 right, 1
        // wrong), and the 11th holds baum's wrong answer.
        QCOMPARE(antworten.mid(27), (QStringList{"09.12.2026|2|1|3", "10.12.2026|1|0|1", "11.12.2026|0|1|1"}));

        auto *zeitraum = MussKind<QComboBox>(&fenster, QStringLiteral("cboZeitraum"));
        // The second period lists months, January to December 2026. December holds all five
        // answers, 3 right and 2 wrong.
        zeitraum->setCurrentIndex(1);
        const QStringList monate = tabelle(fenster, QStringLiteral("tblAntworten"));
        QCOMPARE(monate.size(), 12);
        QCOMPARE(monate.first(), QStringLiteral("Januar 2026|0|0|0"));
        QCOMPARE(monate.last(), QStringLiteral("Dezember 2026|3|2|5"));

        const QStringList behalten = tabelle(fenster, QStringLiteral("tblBehalten"));
        // Retention runs over 26 weeks, the last beginning Monday 07.12.2026. Only two answers
        // count: haus on the 10th (right, a day after the 9th) and baum on the 11th (wrong, two
        // learning days after its 01:00 answer). 1 of 2 gives 50,0 %.
        QCOMPARE(behalten.size(), 26);
        QCOMPARE(behalten.last(), QStringLiteral("07.12.2026|1|2|50,0 %"));
        // A week without counted answers shows a dash instead of a share.
        QCOMPARE(behalten.at(24), QStringLiteral("30.11.2026|0|0|–"));

        const QStringList prognose = tabelle(fenster, QStringLiteral("tblPrognose"));
        QCOMPARE(prognose.size(), 30);
        // The forecast starts today.
        QVERIFY(prognose.first().startsWith(QLatin1String("11.12.2026|")));
        int faellig = 0;
        for (const QString &z : prognose)
            faellig += z.section(QLatin1Char('|'), 1).toInt();
        // haus and baum, each typed the foreign way; neu was never answered.
        QCOMPARE(faellig, 2);

        const QStringList kalender = tabelle(fenster, QStringLiteral("tblKalender"));
        // The calendar covers 365 days ending today, so it begins on 12.12.2025. Answers on the
        // 9th, 10th and 11th make the three-day streak.
        QCOMPARE(kalender.size(), 365);
        QCOMPARE(kalender.first(), QStringLiteral("12.12.2025|0|0"));
        QCOMPARE(kalender.mid(362), (QStringList{"09.12.2026|3|2", "10.12.2026|1|1", "11.12.2026|1|0"}));
        QCOMPARE(MussKind<QLabel>(&fenster, QStringLiteral("lblAktuelleSerie"))->text(),
                 QStringLiteral("Aktuelle Serie: 3 Tage"));
        QCOMPARE(MussKind<QLabel>(&fenster, QStringLiteral("lblLängsteSerie"))->text(),
                 QStringLiteral("Längste Serie: 3 Tage"));

        // L1 has neu never answered, haus and baum learning, none firm; L2 holds baum, learning.
        QCOMPARE(tabelle(fenster, QStringLiteral("tblZustände")), (QStringList{"L1|1|2|0", "L2|0|1|0"}));

        QCOMPARE(MussKind<QComboBox>(&fenster, QStringLiteral("cboLektion"))->currentText(), QStringLiteral("L1"));
        // L1 is preselected. Its grades come from the valid Englisch log rows; the Latein row and
        // the 31.11 row are left out.
        QCOMPARE(tabelle(fenster, QStringLiteral("tblNoten")), (QStringList{"01.12.2026|4", "10.12.2026|2"}));

        const QString hinweis = MussKind<QLabel>(&fenster, QStringLiteral("lblHinweis"))->text();
        QVERIFY2(hinweis.contains(QStringLiteral("1 beschädigte Zeile im Lernverlauf übersprungen.")),
                 qPrintable(hinweis));
        QVERIFY2(hinweis.contains(QStringLiteral("1 beschädigte Zeile im Protokoll übersprungen.")),
                 qPrintable(hinweis));
        fenster.close();
    }

    // "Alle Sprachen" adds every language's history, lessons and log rows.
    void alleSprachen()
    {
        Fixture f;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        auto *umfang = MussKind<QComboBox>(&fenster, QStringLiteral("cboUmfang"));
        // Switching the scope rebuilds every page for all languages.
        umfang->setCurrentIndex(umfang->findText(QStringLiteral("Alle Sprachen")));
        QCOMPARE(tabelle(fenster, QStringLiteral("tblZustände")),
                 (QStringList{"Englisch: L1|1|2|0", "Englisch: L2|0|1|0", "Latein: L1|0|1|0"}));
        const QStringList antworten = tabelle(fenster, QStringLiteral("tblAntworten"));
        // Counting from 12.11, row 8 is 20.11, the day of Latein's answer.
        QCOMPARE(antworten.at(8), QStringLiteral("20.11.2026|1|0|1"));
        auto *lektion = MussKind<QComboBox>(&fenster, QStringLiteral("cboLektion"));
        // The log has rows only for L1 of each language, and the lesson list holds two entries,
        // each prefixed by its language.
        QCOMPARE(lektion->count(), 2);
        lektion->setCurrentIndex(lektion->findText(QStringLiteral("Latein: L1")));
        QCOMPARE(tabelle(fenster, QStringLiteral("tblNoten")), QStringList{"02.12.2026|1"});
        fenster.close();
    }

    // Alt+T shows every page as its table and back, and the table takes the focus.
    void alsTabelleMitEinerTaste()
    {
        Fixture f;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        auto *stapel = MussKind<QStackedWidget>(&fenster, QStringLiteral("stpAntworten"));
        // Each page is a stack of chart and table, and the chart is shown first.
        QCOMPARE(stapel->currentWidget()->objectName(), QStringLiteral("diaAntworten"));
        // A button's access key clicks it after a short flash.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        // QTRY waits for the click that follows the flash.
        QTRY_COMPARE(stapel->currentWidget()->objectName(), QStringLiteral("tblAntworten"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tblAntworten"));
        // One key switches every page, not only the visible one.
        QCOMPARE(MussKind<QStackedWidget>(&fenster, QStringLiteral("stpNoten"))->currentWidget()->objectName(),
                 QStringLiteral("tblNoten"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(stapel->currentWidget()->objectName(), QStringLiteral("diaAntworten"));
        // Escape closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!fenster.isVisible());
    }

    // Saving writes a PNG of the chart at least as large as the default view, or a PDF
    // whose texts are the chart's; a folder in the way is reported and nothing is written.
    void speichern_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("texte"); // in the PDF
        // PNG rows check only the picture's size, so their text list is empty.
        QTest::newRow("Antworten als PNG") << int(frmStatistik::SeiteAntworten) << "a.png" << QStringList();
        QTest::newRow("Kalender als PNG") << int(frmStatistik::SeiteKalender) << "k.png" << QStringList();
        QTest::newRow("Antworten als PDF") << int(frmStatistik::SeiteAntworten) << "a.pdf"
                                           << QStringList{"Statistik: Antworten (Sprache: Englisch)",
                                                          "Antworten je Tag, letzte 30 Tage", "Lerntag", "Richtig"};
        QTest::newRow("Noten als PDF") << int(frmStatistik::SeiteNoten) << "n.pdf"
                                       << QStringList{"Statistik: Noten", "Noten: L1", "Datum der Abfrage"};
    }
    void speichern()
    {
        QFETCH(int, seite);
        QFETCH(QString, datei);
        QFETCH(QStringList, texte);
        Fixture f;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        // Page indices come from frmStatistik's page enumerators.
        MussKind<QTabWidget>(&fenster, QStringLiteral("tabSeiten"))->setCurrentIndex(seite);
        const QString pfad = f.t.pfad(datei);
        {
            // Modal waits for the dialog named dlgSpeichern, which the click below opens, and
            // answers it with the target path.
            Modal m(QStringLiteral("dlgSpeichern"), [&](QWidget *dialog) {
                auto *wahl = qobject_cast<QFileDialog *>(dialog);
                QVERIFY(wahl);
                wahl->selectFile(pfad);
                QMetaObject::invokeMethod(wahl, "accept");
            });
            MussKind<QPushButton>(&fenster, QStringLiteral("btnSpeichern"))->click();
        }
        QVERIFY2(QFile::exists(pfad), qPrintable(pfad));
        // A successful save shows no message box.
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        if (datei.endsWith(QLatin1String(".png"))) {
            const QImage bild(pfad, "PNG");
            QVERIFY(!bild.isNull());
            QVERIFY2(bild.width() >= 800 && bild.height() >= 480,
                     qPrintable(QStringLiteral("%1x%2").arg(bild.width()).arg(bild.height())));
        } else {
            QProcess pdftotext;
            // pdftotext writes the PDF's text to standard output, named by "-"; the tool must be
            // installed.
            pdftotext.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
            QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext fehlt (poppler-utils)");
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
            for (const QString &t : texte)
                QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" fehlt in:\n") + text));
        }
        fenster.close();
    }

    void speichernScheitert()
    {
        Fixture f;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        // A folder stands where the file should go.
        QVERIFY(QDir().mkpath(f.t.pfad(QStringLiteral("ordner.png"))));
        // Both saves fail: the first path is a folder, and the second path's parent folder does
        // not exist.
        QVERIFY(!fenster.diagrammSpeichern(f.t.pfad(QStringLiteral("ordner.png"))));
        QVERIFY(!fenster.diagrammSpeichern(f.t.pfad(QStringLiteral("fehlt/x.pdf"))));
        // The failed saves leave the folder as a folder and create no file.
        QVERIFY(QFileInfo(f.t.pfad(QStringLiteral("ordner.png"))).isDir());
        QVERIFY(!QFile::exists(f.t.pfad(QStringLiteral("fehlt/x.pdf"))));
    }

    // Printing goes through the printer service: title, scope and time, the rule, the
    // chart's picture. Cancelling the printer choice prints nothing; a failed print is said.
    void drucken_data()
    {
        QTest::addColumn<bool>("waehlen");
        QTest::addColumn<bool>("beenden");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QStringList>("meldungen");
        // The printer stub logs each call in order: fonts, the title line, the line with scope,
        // date and the fixture's clock time, a rule, an empty line, the chart picture and the end
        // of the job.
        const QStringList gedruckt{"Schrift:Arial;14;1",
                                   "Zeile:Statistik: Prognose",
                                   "Schrift:Arial;10;0",
                                   "Zeile:Sprache: Englisch, 11.12.2026, 14:05:09",
                                   "Linie:0;530;10000;530",
                                   "Zeile:",
                                   "Bild",
                                   "Ende"};
        QTest::newRow("gedruckt") << true << true << gedruckt << QStringList();
        QTest::newRow("abgebrochen") << false << true << QStringList() << QStringList();
        // waehlen decides whether choosing a printer succeeds, and beenden whether finishing the
        // job does. A failed finish still logs the whole job but adds the message.
        QTest::newRow("fehlgeschlagen") << true << false << gedruckt
                                        << QStringList{"Das Diagramm konnte nicht gedruckt werden."};
    }
    void drucken()
    {
        QFETCH(bool, waehlen);
        QFETCH(bool, beenden);
        QFETCH(QStringList, protokoll);
        QFETCH(QStringList, meldungen);
        Fixture f;
        f.t.drucker.waehlenGelingt = waehlen;
        f.t.drucker.beendenGelingt = beenden;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        MussKind<QTabWidget>(&fenster, QStringLiteral("tabSeiten"))->setCurrentIndex(frmStatistik::SeitePrognose);
        MussKind<QPushButton>(&fenster, QStringLiteral("btnDrucken"))->click();
        QStringList gedruckt;
        for (const QString &eintrag : std::as_const(f.t.drucker.protokoll))
            gedruckt.append(eintrag.startsWith(QLatin1String("Bild:")) ? QStringLiteral("Bild") : eintrag);
        QCOMPARE(gedruckt, protokoll);
        if (!protokoll.isEmpty()) {
            const QImage bild = QImage::fromData(f.t.drucker.bild, "PNG");
            QVERIFY(bild.width() >= 800 && bild.height() >= 480);
        }
        QStringList texte;
        for (const auto &box : std::as_const(f.t.meldungen.boxen))
            texte.append(box.text);
        QCOMPARE(texte, meldungen);
        fenster.close();
    }

    // The window opens at its stored size ("Fenster", "frmStatistik", "BxH"), resizes, and
    // stores its size when it closes; a damaged value gives the default size.
    void groesse_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QSize>("erwartet");
        QTest::newRow("gespeichert") << "1000x700" << QSize(1000, 700);
        // A stored size below the minimum gives 640x480.
        QTest::newRow("zu klein") << "100x100" << QSize(640, 480);
        // A value written with a multiplication sign instead of x cannot be read and gives the
        // default 960x680.
        QTest::newRow("beschädigt") << "1000×700" << QSize(960, 680);
        QTest::newRow("keine") << QString() << QSize(960, 680);
    }
    void groesse()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QSize, erwartet);
        Fixture f;
        // A null string means no stored value at all, not an empty one.
        if (!gespeichert.isNull())
            f.t.einstellungsspeicher.werte.insert(QStringLiteral("Fenster/frmStatistik"), gespeichert);
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        QCOMPARE(fenster.size(), erwartet);
        auto *diagramm = MussKind<QWidget>(&fenster, QStringLiteral("diaAntworten"));
        const QSize vorher = diagramm->size();
        fenster.resize(erwartet + QSize(100, 60));
        // The chart takes all of the added size; QTRY waits for the layout to catch up.
        QTRY_COMPARE(diagramm->size(), vorher + QSize(100, 60));
        MussKind<QPushButton>(&fenster, QStringLiteral("btnSchließen"))->click();
        QVERIFY(!fenster.isVisible());
        // The stored text is the size after resizing, in the format groesseText produces.
        QCOMPARE(f.t.einstellungsspeicher.werte.value(QStringLiteral("Fenster/frmStatistik")),
                 frmStatistik::groesseText(erwartet + QSize(100, 60)));
    }

    // An empty store: every page shows its frame with nothing in it, nothing fails.
    void leererSpeicher()
    {
        Testumgebung t;
        t.starten();
        // An empty store with an empty language name.
        frmStatistik fenster(t.umgebung(), QString());
        anzeigen(fenster);
        // The scope list has a single entry.
        QCOMPARE(MussKind<QComboBox>(&fenster, QStringLiteral("cboUmfang"))->count(), 1);
        // The thirty-day frame is present although every row is empty.
        QCOMPARE(tabelle(fenster, QStringLiteral("tblAntworten")).size(), 30);
        QVERIFY(tabelle(fenster, QStringLiteral("tblZustände")).isEmpty());
        QVERIFY(tabelle(fenster, QStringLiteral("tblNoten")).isEmpty());
        QCOMPARE(MussKind<QLabel>(&fenster, QStringLiteral("lblAktuelleSerie"))->text(),
                 QStringLiteral("Aktuelle Serie: 0 Tage"));
        QVERIFY(t.meldungen.boxen.isEmpty());
        fenster.close();
    }

    // Every control, on every page and as chart or table, has a name for a screen reader;
    // F1 opens the window's help topic.
    void zugaenglichkeit()
    {
        Fixture f;
        frmStatistik fenster(f.t.umgebung(), QStringLiteral("Englisch"));
        anzeigen(fenster);
        // ZugaenglichkeitPruefen lists the controls that lack a name for a screen reader.
        const QStringList fehlend = ZugaenglichkeitPruefen(&fenster);
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(", ")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // F1 asks the help service for topic 27, exactly once.
        QCOMPARE(f.t.hilfe.themen, QList<int>{27});
        fenster.close();
    }
};

LEXIBOR_TEST_MAIN(tst_Statistikfenster)
#include "tst_statistikfenster.moc"
