/*
 * Checks that a lesson printout and a test transcript go to a preview instead of paper when the
 * preview flag is passed. With the recording printer double, the preview log is framed by a start
 * entry and an end entry. Once those entries and the paper run's closing entry are removed, it
 * must equal the paper run's log. With the real Qt printer set to PDF output, a scripted modal
 * handler looks at the preview dialog and then either triggers its save-as-PDF action or rejects
 * it. The saved file is read back through pdftotext and compared line by line.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "editing/Lektionsausdruck.h"
#include "editing/Vokabelliste.h"
#include "platform/qt/QtDrucker.h"
#include "testing/Mitschrift.h"

#include <QAction>
#include <QDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>

// Both printouts shown in the print preview first: through the printer double the
// document is collected for the preview instead of being sent, with the same lines as
// on paper; through the real printer the preview shows the pages and saves them as PDF
// (the transcript of a running test: tst_abfrage, mitschriftAlsPdf).
class tst_Druckvorschau : public QObject
{
    Q_OBJECT

private:
    // Builds the page text of one fixed lesson with a fixed timestamp and language, holding anzahl
    // generated entries; the PDF test's first expected line is compared against that fixed
    // timestamp.
    static Lektionsausdruck::Seitentext lektionstext(int anzahl)
    {
        return Lektionsausdruck::SeitentextErstellen(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)),
                                                     QStringLiteral("Englisch"), QStringLiteral("Lektion 1"),
                                                     Testumgebung::vokabeln(anzahl));
    }

    // The document's lines and rules without its end.
    static QStringList inhalt(QStringList protokoll)
    {
        // The list is taken by value so the caller's log is untouched; removeAll drops every
        // occurrence, so a paper log and a preview log shrink to the same content lines.
        protokoll.removeAll(QStringLiteral("Ende"));
        protokoll.removeAll(QStringLiteral("Vorschau:Beginn"));
        protokoll.removeAll(QStringLiteral("Vorschau"));
        return protokoll;
    }

    // The PDF's non-empty lines, blanks simplified.
    static QStringList pdfZeilen(const QString &datei)
    {
        // Layout mode keeps the columns of one table row on one line; "-" sends the UTF-8 text to
        // standard output instead of a file.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
        // A timeout after 30 seconds or a non-zero exit gives a one-line list holding a failure
        // text, so the caller's comparisons fail and show that text.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {QStringLiteral("pdftotext ist gescheitert")};
        QStringList zeilen;
        // Layout mode pads columns with runs of blanks, which simplified() collapses, so the
        // column titles compare as "Nr. Deutsch Englisch"; lines holding only whitespace are
        // dropped.
        for (const QString &zeile : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (!zeile.trimmed().isEmpty())
                zeilen.append(zeile.simplified());
        }
        return zeilen;
    }

    // What the preview handler saw: the window title, the preview widget's page count (left at 0
    // when no such widget is found), and whether the save-as-PDF action exists.
    struct Gesehen
    {
        QString titel;
        int seiten = 0;
        bool pdfAngeboten = false;
    };

    // Looks at the preview, then saves it as PDF or closes it.
    static std::function<void(QWidget *)> vorschauBedienen(Gesehen &gesehen, bool speichern)
    {
        // gesehen is captured by reference, so the caller's Gesehen must outlive the handler; its
        // fields are read after Drucken returns.
        return [&gesehen, speichern](QWidget *dialog) {
            gesehen.titel = dialog->windowTitle();
            if (auto *seiten = dialog->findChild<QPrintPreviewWidget *>())
                gesehen.seiten = seiten->pageCount();
            auto *pdf = dialog->findChild<QAction *>(QStringLiteral("actAlsPdfSpeichern"));
            gesehen.pdfAngeboten = pdf != nullptr;
            // Without saving, or when the action is missing, the dialog is rejected so the modal
            // loop ends; when saving, the test relies on the action closing the dialog, since
            // cleanup fails on any window left open.
            if (speichern && pdf)
                pdf->trigger();
            else
                static_cast<QDialog *>(dialog)->reject();
        };
    }

private slots:
    // Runs after every test function, so any window still open fails the test that left it.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // The preview needs no printer chosen first and gets the lines the paper would.
    void lektionUndMitschriftImDoppel()
    {
        // The paper run on its own double gives the reference log; the preview run then uses a
        // fresh double, so the two logs and counters do not mix.
        TestDrucker papier;
        QCOMPARE(Lektionsausdruck::Drucken(papier, lektionstext(3)), Lektionsausdruck::Ergebnis::Gedruckt);
        TestDrucker vorschau;
        QCOMPARE(Lektionsausdruck::Drucken(vorschau, lektionstext(3), true), Lektionsausdruck::Ergebnis::Gedruckt);
        // The preview path must not ask the double to choose a printer.
        QCOMPARE(vorschau.gewaehlt, 0);
        QCOMPARE(vorschau.protokoll.constFirst(), QStringLiteral("Vorschau:Beginn"));
        QCOMPARE(vorschau.protokoll.constLast(), QStringLiteral("Vorschau"));
        QVERIFY(!vorschau.protokoll.contains(QStringLiteral("Ende")));
        QCOMPARE(inhalt(vorschau.protokoll), inhalt(papier.protokoll));

        // With the double's preview made to fail, Drucken reports Fehlgeschlagen instead of
        // Gedruckt.
        vorschau.vorschauGelingt = false;
        QCOMPARE(Lektionsausdruck::Drucken(vorschau, lektionstext(3), true),
                 Lektionsausdruck::Ergebnis::Fehlgeschlagen);

        TestDrucker mitschriftPapier;
        TestDrucker mitschriftVorschau;
        for (TestDrucker *drucker : {&mitschriftPapier, &mitschriftVorschau}) {
            // The second argument turns the preview on only for the second double, so the two
            // transcripts differ only in their framing entries.
            Mitschrift m(*drucker, drucker == &mitschriftVorschau);
            m.Kopf(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)), QStringLiteral("Englisch"), QStringLiteral("Tiere"),
                   QStringLiteral("Anna"));
            m.Antwort(QStringLiteral("der Hund"), QStringLiteral("the cat"), false, QStringLiteral("the dog"));
            QVERIFY(m.Beenden());
        }
        QCOMPARE(mitschriftVorschau.protokoll.constFirst(), QStringLiteral("Vorschau:Beginn"));
        QCOMPARE(mitschriftVorschau.protokoll.constLast(), QStringLiteral("Vorschau"));
        QCOMPARE(inhalt(mitschriftVorschau.protokoll), inhalt(mitschriftPapier.protokoll));
    }

    void lektionAlsPdf_data()
    {
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<bool>("speichern");
        QTest::newRow("eine Seite gespeichert") << 3 << true;
        QTest::newRow("mehrere Seiten gespeichert") << 120 << true;
        QTest::newRow("geschlossen") << 3 << false;
    }

    void lektionAlsPdf()
    {
        QFETCH(int, eintraege);
        QFETCH(bool, speichern);
        // Without pdftotext the PDF text cannot be checked, so the test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) ist nicht installiert");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("vorschau.pdf"));
        QtDrucker drucker;
        // The real printer writes into the temporary folder, which is removed together with ordner
        // when the test ends.
        drucker.pdfAusgabe(datei);
        Gesehen gesehen;
        // Modal must be set up before Drucken opens the preview; ausgefuehrt() afterwards proves
        // the handler really ran.
        Modal m(vorschauBedienen(gesehen, speichern));
        QCOMPARE(Lektionsausdruck::Drucken(drucker, lektionstext(eintraege), true),
                 Lektionsausdruck::Ergebnis::Gedruckt);
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(gesehen.titel, QStringLiteral("Seitenansicht"));
        QVERIFY(gesehen.pdfAngeboten);
        // 120 entries must spill onto a second page, so only a lower bound is checked, and the
        // page count is shown on failure; 3 entries must fit on one page.
        if (eintraege > 100)
            QVERIFY2(gesehen.seiten >= 2, qPrintable(QString::number(gesehen.seiten)));
        else
            QCOMPARE(gesehen.seiten, 1);
        // Closing the preview prints nothing.
        QCOMPARE(QFileInfo::exists(datei), speichern);
        if (!speichern)
            return;
        const QStringList zeilen = pdfZeilen(datei);
        // The first four lines are the header: timestamp, language, lesson and column titles.
        QCOMPARE(zeilen.mid(0, 4), (QStringList{"Ausdruck vom: 11.12.2026, 14:05:09 Uhr", "Sprache: Englisch",
                                                "Lektion: Lektion 1", "Nr. Deutsch Englisch"}));
        // Each entry adds exactly one line, e.g. 120 entries give 124 lines.
        QCOMPARE(zeilen.size(), 4 + eintraege);
        // The last line is the final entry: its number as VokabelNummer formats it, then the
        // generated German and foreign words with the same index.
        QCOMPARE(zeilen.constLast(),
                 QStringLiteral("%1 deutsch%2 fremd%2").arg(VokabelNummer(eintraege)).arg(eintraege));
    }
};

LEXIBOR_TEST_MAIN(tst_Druckvorschau)
#include "tst_druckvorschau.moc"
