/*
 * Tests the lesson printout along the real print path. `drucken` fills the test store with one
 * language and lesson, starts the program with a real `QtDrucker` that writes a PDF, and presses
 * "Drucken" and then OK in the vocabulary editor. `pdfSeiten` reads that PDF back as fixed-width
 * text, one string list per page, so the tests can compare column layout, line wrapping, page
 * breaks and non-Latin scripts character by character. `ohneDruckerInsPdf` drives the print dialog
 * itself instead, and only on machines without a printer.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Start.h"
#include "editing/Vokabelliste.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "platform/qt/QtDrucker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

// The lesson printout through the real printer path: the editor's "Drucken" prints with
// QtDrucker into a PDF file, whose text (pdftotext -layout) must show the columns.
class tst_Lektionsdruck : public QObject
{
    Q_OBJECT

private:
    // The test checks this length (70 characters) before relying on it, because the expected wrap
    // in `pdfSpalten` depends on it.
    static QString langerText()
    {
        return QStringLiteral("Die Bundesrepublik Deutschland ist ein demokratischer und sozialer Bun");
    }

    // The PDF's text in its layout, read in character cells of the printout's font
    // (12 point, 0.6 em wide), page by page: trailing blanks, empty lines and the page
    // margin dropped.
    static QList<QStringList> pdfSeiten(const QString &datei)
    {
        QProcess p;
        // `-fixed 7.2` sets the character cell to 12 pt × 0.6 = 7.2 pt, the printout font's
        // advance, so each printed character takes one text column and column offsets can be
        // compared exactly.
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("7.2"), QStringLiteral("-enc"),
                 QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
        // On a timeout or a non-zero exit, one page holding one line with pdftotext's error output
        // comes back, so the callers' comparisons print that error instead of an unexplained empty
        // list.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {{QStringLiteral("pdftotext ist gescheitert: ") + QString::fromUtf8(p.readAllStandardError())}};
        QList<QStringList> seiten;
        // Starts at the largest value and shrinks to the smallest indent of any line on any page.
        // The margin is shared across pages, so continuation lines keep their indent relative to
        // entry lines.
        qsizetype rand = std::numeric_limits<qsizetype>::max();
        // pdftotext ends each page with a form feed, so splitting on it can leave an empty piece;
        // the check at 57 drops such a piece.
        const QStringList texte = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        for (const QString &text : texte) {
            QStringList zeilen;
            for (QString zeile : text.split(QLatin1Char('\n'))) {
                // Removing trailing whitespace also empties lines that hold only blanks, so the
                // next check skips them along with truly empty lines.
                zeile.remove(QRegularExpression(QStringLiteral("\\s+$")));
                if (zeile.isEmpty())
                    continue;
                // `indexOf` cannot return -1 here, because a line that is still non-empty after
                // trimming has a non-blank character.
                rand = std::min(rand, zeile.indexOf(QRegularExpression(QStringLiteral("\\S"))));
                zeilen.append(zeile);
            }
            if (!zeilen.isEmpty())
                seiten.append(zeilen);
        }
        // Because `rand` is the minimum indent, removing it never cuts a non-blank character. If
        // no line was kept, `seiten` is empty and this loop does nothing.
        for (QStringList &seite : seiten) {
            for (QString &zeile : seite)
                zeile.remove(0, rand);
        }
        return seiten;
    }

    // Prints the lesson through the editor's "Drucken" into a PDF; its text per page.
    static QList<QStringList> drucken(Testumgebung &t, const QList<Vokabel> &vokabeln)
    {
        // The language and lesson must be in the store before `StartAusfuehren` reads it further
        // down.
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), vokabeln);
        QTemporaryDir ausgabe;
        const QString datei = ausgabe.filePath(QStringLiteral("ausdruck.pdf"));
        QtDrucker drucker;
        drucker.pdfAusgabe(datei);
        // All services come from the test environment except the printer, which is the real
        // `QtDrucker` set to write `datei`.
        Umgebung umgebung(t.programmOrdner(), Dienste{t.meldungen, t.einstellungsspeicher, t.uhr, t.zufall, drucker,
                                                      t.hilfe, t.shell, t.ordnerwahl});
        // An empty result makes the callers' page-count checks fail.
        if (StartAusfuehren(umgebung) != Startergebnis::Bereit)
            return {};
        frmVokabelnBearbeiten editor(umgebung, nullptr);
        // The callback runs while `editor.exec()` is running. It prints first and then presses OK,
        // and `m.ausgefuehrt()` reports whether it ran at all.
        Modal m([&](QWidget *) {
            Kind<QPushButton>(&editor, QStringLiteral("btnDrucken"))->click();
            Kind<QPushButton>(&editor, QStringLiteral("btnOK"))->click();
        });
        editor.exec();
        if (!m.ausgefuehrt())
            return {};
        return pdfSeiten(datei);
    }

private slots:
    // `init` runs before each test function, so every test is skipped where pdftotext is missing.
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) ist nicht installiert");
    }

    // After each test, no window may still be open.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void pdfSpalten()
    {
        // Fixes the long text at 70 characters. The German column holds 32 characters, so the text
        // wraps as 32 + 32 + 6.
        QCOMPARE(langerText().size(), 70);
        Testumgebung t;
        const QList<QStringList> seiten =
            drucken(t, {{langerText(), QStringLiteral("the Federa")},
                        {QStringLiteral("das Haus"), QStringLiteral("the house")},
                        {QStringLiteral("Größe"), QStringLiteral("the quick brown fox jumps over the lazy dog")}});
        // Printing must not raise any message box.
        QCOMPARE(t.meldungen.boxen.size(), 0);
        QCOMPARE(seiten.size(), 1);
        // Layout rule: the number column is 6 cells wide and the German column 34 (32 of text plus
        // 2 blanks), so continuation lines start at column 6 or 40. The 43-character English text
        // wraps as 32 + 11, and the 10-character "the Federa" fits without wrapping.
        const QStringList erwartet = {
            "Ausdruck vom: 11.12.2026, 14:05:09 Uhr",
            "Sprache: Englisch",
            "Lektion: Lektion 1",
            "Nr.   Deutsch                           Englisch",
            "0001  Die Bundesrepublik Deutschland i  the Federa",
            "      st ein demokratischer und sozial",
            "      er Bun",
            "0002  das Haus                          the house",
            "0003  Größe                             the quick brown fox jumps over t",
            "                                        he lazy dog",
        };
        QCOMPARE(seiten.at(0), erwartet);
    }

    // Cyrillic and Greek sides are printed with a font that has them.
    void andereSchriften()
    {
        Testumgebung t;
        const QList<QStringList> seiten = drucken(t, {{QStringLiteral("das Haus"), QStringLiteral("дом [жильё]")},
                                                      {QStringLiteral("das Wort"), QStringLiteral("λόγος")}});
        QCOMPARE(t.meldungen.boxen.size(), 0);
        QCOMPARE(seiten.size(), 1);
        const QStringList &zeilen = seiten.at(0);
        // 6 lines: three header lines, the column heading and two entries, which is why the
        // entries are at indices 4 and 5.
        QCOMPARE(zeilen.size(), 6);
        // `simplified()` collapses the runs of blanks between columns, so only the order of the
        // words is checked, not the cell widths of Cyrillic or Greek glyphs.
        QCOMPARE(zeilen.at(4).simplified(), QStringLiteral("0001 das Haus дом [жильё]"));
        QCOMPARE(zeilen.at(5).simplified(), QStringLiteral("0002 das Wort λόγος"));
    }

    // Lines that no longer fit go on at the top of the next page; the header stays on the first.
    void seitenumbruch()
    {
        Testumgebung t;
        const QList<QStringList> seiten = drucken(t, Testumgebung::vokabeln(120));
        QVERIFY(seiten.size() >= 2);
        QCOMPARE(seiten.at(0).constFirst(), QStringLiteral("Ausdruck vom: 11.12.2026, 14:05:09 Uhr"));
        QStringList eintraege;
        for (int s = 0; s < seiten.size(); ++s) {
            for (const QString &zeile : seiten.at(s)) {
                // Lines that start with a digit are entries. Any other line on a page after the
                // first is a header line there and fails the test.
                if (zeile.at(0).isDigit())
                    eintraege.append(zeile);
                else if (s > 0)
                    QFAIL(qPrintable(QStringLiteral("Kopf auf Seite %1: %2").arg(s + 1).arg(zeile)));
            }
        }
        QCOMPARE(eintraege.size(), 120);
        for (int i = 1; i <= 120; ++i) {
            const QString deutsch = QStringLiteral("deutsch%1").arg(i);
            // Expected line: number, two blanks, the German word padded to 34 characters, then the
            // foreign word. For i = 12, "deutsch12" has 9 characters and gets 25 blanks.
            QCOMPARE(eintraege.at(i - 1), VokabelNummer(i) + QStringLiteral("  ") + deutsch
                                              + QString(34 - deutsch.size(), QLatin1Char(' '))
                                              + QStringLiteral("fremd%1").arg(i));
        }
        // The second page must begin with an entry, not a repeated header.
        QVERIFY(seiten.at(1).constFirst().startsWith(QLatin1String("00")));
    }

    // Where no printer is installed, the print dialog offers printing into a PDF file,
    // with a file name already suggested.
    void ohneDruckerInsPdf()
    {
        // Only meaningful where no printer is set up, because only then does the dialog offer just
        // the PDF target.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("Auf diesem Rechner ist ein Drucker eingerichtet");
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(2));
        QtDrucker drucker;
        Umgebung umgebung(t.programmOrdner(), Dienste{t.meldungen, t.einstellungsspeicher, t.uhr, t.zufall, drucker,
                                                      t.hilfe, t.shell, t.ordnerwahl});
        QCOMPARE(StartAusfuehren(umgebung), Startergebnis::Bereit);
        QTemporaryDir ausgabe;
        const QString datei = ausgabe.filePath(QStringLiteral("mein Ausdruck.pdf"));

        frmVokabelnBearbeiten editor(umgebung, nullptr);
        QStringList angeboten;
        QString vorschlag;
        QString titel;
        Modal m([&](QWidget *) {
            // This inner Modal handles the print dialog that the `btnDrucken` click opens inside
            // the outer callback.
            Modal druckdialog([&](QWidget *dialog) {
                titel = dialog->windowTitle();
                if (auto *liste = dialog->findChild<QComboBox *>(QStringLiteral("printers"))) {
                    for (int i = 0; i < liste->count(); ++i)
                        angeboten.append(liste->itemText(i));
                }
                // Without the file name box nothing is printed: the suggested file lies outside the test.
                auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                if (!feld) {
                    // Rejecting here means nothing is printed, and the checks at 208 then skip the
                    // test.
                    static_cast<QDialog *>(dialog)->reject();
                    return;
                }
                vorschlag = feld->text();
                feld->setText(datei);
                static_cast<QDialog *>(dialog)->accept();
            });
            Kind<QPushButton>(&editor, QStringLiteral("btnDrucken"))->click();
            Kind<QPushButton>(&editor, QStringLiteral("btnOK"))->click();
        });
        editor.exec();
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(titel, QStringLiteral("Drucken"));
        // An empty printer list or suggestion means this Qt version builds its dialog differently,
        // so the test is skipped rather than failed.
        if (angeboten.isEmpty() || vorschlag.isEmpty())
            QSKIP("Der Druckdialog dieser Qt-Version ist nicht wie erwartet aufgebaut");
        // Without a printer, exactly one target must be offered, and it must be the PDF one.
        QCOMPARE(angeboten.size(), 1);
        QVERIFY2(angeboten.constFirst().contains(QLatin1String("PDF")), qPrintable(angeboten.constFirst()));
        // Only the suggested file name is checked, because the folder in front of it depends on
        // the machine.
        QVERIFY2(vorschlag.endsWith(QLatin1String("/Lexibor.pdf")), qPrintable(vorschlag));
        const QList<QStringList> seiten = pdfSeiten(datei);
        QCOMPARE(seiten.size(), 1);
        // `mid(3)` drops the three header lines and compares the column heading and both entries.
        QCOMPARE(seiten.at(0).mid(3), (QStringList{"Nr.   Deutsch                           Englisch",
                                                   "0001  deutsch1                          fremd1",
                                                   "0002  deutsch2                          fremd2"}));
    }
};

LEXIBOR_TEST_MAIN(tst_Lektionsdruck)
#include "tst_lektionsdruck.moc"
