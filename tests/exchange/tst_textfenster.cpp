/*
 * Drives the main window's text import, KVTML import and text export end to end against a
 * Testumgebung. Each test first sets the file chooser's answers (ordnerwahl) and the queued
 * message-box answers (meldungen). Where a dialog is expected, it creates a Modal whose handler
 * acts inside frmTextimport or frmTextexport, and creates it before calling frmHaupt::ausfuehren,
 * inside which the dialog is shown. Afterwards the test checks the files written into the test
 * store and the messages recorded. cleanup then requires that no window is left open.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "core/Befehle.h"
#include "core/Textdatei.h"
#include "exchange/ui/Vorschaumodell.h"
#include "shell/frmHaupt.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Ends in a slash because the tests append bare file names.
const QString daten = QStringLiteral(LEXIBOR_TESTDATEN "/textimport/");

// Text of column 0 in each row; for the preview that is the first file column, for the rejection
// list the whole message.
QStringList zeilenDer(const QAbstractItemModel *modell)
{
    QStringList texte;
    for (int i = 0; i < modell->rowCount(); ++i)
        texte.append(modell->index(i, 0).data().toString());
    return texte;
}

// Horizontal header text of each column, which the preview uses to show each column's role.
QStringList kopfDer(const QAbstractItemModel *modell)
{
    QStringList texte;
    for (int i = 0; i < modell->columnCount(); ++i)
        texte.append(modell->headerData(i, Qt::Horizontal).toString());
    return texte;
}

// A key on the widget that has the dialog's focus.
void taste(QWidget *dialog, Qt::Key taste)
{
    // A failing QVERIFY here returns only from this helper; QtTest still records the failure, and
    // the caller goes on.
    QVERIFY(dialog->focusWidget());
    // Sends the key to whichever widget has focus, as a user's keystroke would, which is why
    // callers set focus first.
    QTest::keyClick(dialog->focusWidget(), taste);
}

QByteArray dateiLesen(const QString &pfad)
{
    QFile datei(pfad);
    // A file that cannot be opened reads as an empty array, so comparing it with expected content
    // fails instead of crashing.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class tst_Textfenster : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, so each dialog must be closed by its
    // handler or by the command.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // A CSV file with its German side in the second column: the preview, the columns put
    // right by keys, the rejected rows following them, and the lesson file on disk.
    void csvMitVorschauImportieren()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch"), QStringLiteral("Französisch")});
        t.starten();
        frmHaupt haupt(t.umgebung());
        // The file chooser will answer with this CSV file.
        t.ordnerwahl.dateiAntwort = daten + QStringLiteral("franzoesisch.csv");

        // Proves the handler ran; without this check the test could pass without the dialog ever
        // opening.
        bool gesehen = false;
        Modal m(QStringLiteral("frmTextimport"), [&](QWidget *dialog) {
            gesehen = true;
            QCOMPARE(MussKind<QLabel>(dialog, "lblKodierung")->text(),
                     QStringLiteral("Kodierung: UTF-8 mit Byte-Order-Mark"));
            auto *trenner = MussKind<QComboBox>(dialog, "cboTrenner");
            QCOMPARE(trenner->currentText(), QStringLiteral("Semikolon"));
            QVERIFY(!MussKind<QCheckBox>(dialog, "chkNamenszeile")->isChecked());
            QVERIFY(!MussKind<QCheckBox>(dialog, "chkHtml")->isChecked());
            auto *vorschau = MussKind<QTableView>(dialog, "tblVorschau");
            // Lives until the handler returns and reports through QtTest, so the model changes
            // caused by the column switches below are checked too.
            QAbstractItemModelTester pruefer(vorschau->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            // The preview lists all 7 records, including the ones rejected below.
            QCOMPARE(zeilenDer(vorschau->model()), (QStringList{"maison", "pomme; fruit", "il dit \"oui\"", "arbre",
                                                                "chat@", "deux\u21B5lignes", "pain"}));
            QCOMPARE(vorschau->model()->headerData(5, Qt::Vertical).toInt(), 6);
            QCOMPARE(vorschau->model()->headerData(6, Qt::Vertical).toInt(), 8);
            QCOMPARE(kopfDer(vorschau->model()), (QStringList{"Spalte 1 → Deutsch", "Spalte 2 → Fremdsprache"}));
            auto *abgewiesen = MussKind<QListView>(dialog, "lstAbgewiesen");
            // The rejection reasons name the side by the current column roles, so they change
            // after the swap below.
            QCOMPARE(zeilenDer(abgewiesen->model()),
                     (QStringList{"Zeile 4: die fremdsprachige Seite ist leer",
                                  "Zeile 5: die deutsche Seite enthält ein \"@\"",
                                  "Zeile 6: die deutsche Seite enthält einen Zeilenumbruch, Tabulator oder ein "
                                  "anderes Steuerzeichen"}));

            // German is the second column: chosen with the keys.
            auto *deutsch = MussKind<QComboBox>(dialog, "cboDeutsch");
            auto *fremd = MussKind<QComboBox>(dialog, "cboFremd");
            // German starts on column 1 and the foreign side on column 2. Down on the German box
            // moves it to "Spalte 2", and Up on the foreign box moves it to "Spalte 1".
            deutsch->setFocus();
            taste(dialog, Qt::Key_Down);
            fremd->setFocus();
            taste(dialog, Qt::Key_Up);
            QCOMPARE(deutsch->currentText(), QStringLiteral("Spalte 2"));
            QCOMPARE(fremd->currentText(), QStringLiteral("Spalte 1"));
            QCOMPARE(kopfDer(vorschau->model()), (QStringList{"Spalte 1 → Fremdsprache", "Spalte 2 → Deutsch"}));
            QCOMPARE(zeilenDer(abgewiesen->model()),
                     (QStringList{"Zeile 4: die deutsche Seite ist leer",
                                  "Zeile 5: die fremdsprachige Seite enthält ein \"@\"",
                                  "Zeile 6: die fremdsprachige Seite enthält einen Zeilenumbruch, Tabulator oder ein "
                                  "anderes Steuerzeichen"}));
            QCOMPARE(MussKind<QLabel>(dialog, "lblZusammenfassung")->text(),
                     QStringLiteral("7 Zeilen gelesen: 4 können als Vokabeln übernommen werden, 3 nicht."));

            // The target: the selected language, a new lesson typed over the proposal.
            auto *sprache = MussKind<QComboBox>(dialog, "cboSprache");
            QCOMPARE(sprache->currentText(), QStringLiteral("Englisch"));
            sprache->setCurrentIndex(sprache->findText(QStringLiteral("Französisch")));
            auto *lektion = MussKind<QComboBox>(dialog, "cboLektion");
            // The lesson proposal is the file name without its extension: franzoesisch.csv gives
            // "franzoesisch".
            QCOMPARE(lektion->currentText(), QStringLiteral("franzoesisch"));
            lektion->lineEdit()->setFocus();
            // Selecting all first makes the typed name replace the proposal instead of adding to
            // it.
            lektion->lineEdit()->selectAll();
            Tippen(lektion->lineEdit(), QStringLiteral("Küche"));
            auto *importieren = MussKind<QPushButton>(dialog, "btnImportieren");
            importieren->setFocus();
            // Space on the focused button presses it, as from the keyboard.
            taste(dialog, Qt::Key_Space);
        });
        haupt.ausfuehren(Befehl::TextImportieren);
        QVERIFY(gesehen);

        // Only the 4 accepted records are written, in file order, with the German side before the
        // "@".
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Küche.dat")),
                 Testumgebung::datei({Kopfzeile(), "das Haus@maison", "der Apfel@pomme; fruit",
                                      "er sagt \u201Eja\u201C@il dit \"oui\"", "das Brot@pain"}));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Lektionen.dat")),
                 Testumgebung::datei({Kopfzeile(), "Küche"}));
        // One message gives the count, the lesson and each rejected line with its reason.
        QCOMPARE(t.meldungen.texte(), QStringList{"4 Vokabeln wurden importiert (Lektion 'Küche').\n"
                                                  "3 Zeilen der Datei wurden nicht übernommen.\n"
                                                  "Zeile 4: die deutsche Seite ist leer\n"
                                                  "Zeile 5: die fremdsprachige Seite enthält ein \"@\"\n"
                                                  "Zeile 6: die fremdsprachige Seite enthält einen Zeilenumbruch, "
                                                  "Tabulator oder ein anderes Steuerzeichen"});
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Aus Textdatei importieren"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        // The main window's lists show where the entries went.
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Französisch"));
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("Küche"));
    }

    // The flashcard program's text with HTML: the columns from its header, the tags column left
    // out, HTML stripped, the lesson named after the deck; a card of two lines is listed.
    void karteitextMitHtml()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Französisch")});
        t.starten();
        t.ordnerwahl.dateiAntwort = daten + QStringLiteral("karteikarten.txt");
        Modal m(QStringLiteral("frmTextimport"), [&](QWidget *dialog) {
            // Separator, HTML handling and column roles come from the file's header; the column
            // boxes show the header names after the numbers.
            QCOMPARE(MussKind<QComboBox>(dialog, "cboTrenner")->currentText(), QStringLiteral("Tabulator"));
            QVERIFY(MussKind<QCheckBox>(dialog, "chkHtml")->isChecked());
            QCOMPARE(MussKind<QComboBox>(dialog, "cboDeutsch")->currentText(), QStringLiteral("Spalte 2 (Deutsch)"));
            QCOMPARE(MussKind<QComboBox>(dialog, "cboFremd")->currentText(), QStringLiteral("Spalte 1 (Front)"));
            QCOMPARE(MussKind<QComboBox>(dialog, "cboLektion")->currentText(), QStringLiteral("Tiere"));
            QCOMPARE(zeilenDer(MussKind<QListView>(dialog, "lstAbgewiesen")->model()),
                     QStringList{"Zeile 8: die fremdsprachige Seite enthält einen Zeilenumbruch, Tabulator oder ein "
                                 "anderes Steuerzeichen"});
            MussKind<QPushButton>(dialog, "btnImportieren")->click();
        });
        // Created after the Modal; only its order relative to ausfuehren matters.
        frmHaupt haupt(t.umgebung());
        haupt.ausfuehren(Befehl::TextImportieren);
        // Three cards are imported, with the HTML gone from the written texts.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Tiere.dat")),
                 Testumgebung::datei(
                     {Kopfzeile(), "der Hund@le chien", "der Vogel@l'oiseau", "der Fisch [Fische]@le poisson"}));
    }

    // An existing lesson is appended to only when the user says so; past 1000 entries the
    // question decides between further lessons and leaving the rest out.
    void vorhandeneLektionUndGrenze_data()
    {
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<QStringList>("lektionen");
        QTest::addColumn<QList<int>>("anzahlen");
        QTest::addColumn<bool>("offen");
        // The lesson holds 995 entries and the file 10, against 1000 per lesson. "Nein" to
        // appending leaves the dialog open with nothing written, and the handler then cancels.
        QTest::newRow("nicht anhängen") << QList<Antwort>{Antwort::Nein} << QStringList{"L"} << QList<int>{995} << true;
        // Appending takes 5 entries up to 1000, and "Ja" puts the other 5 into a new lesson "L 2".
        QTest::newRow("anhängen, fortsetzen")
            << QList<Antwort>{Antwort::Ja, Antwort::Ja} << QStringList{"L", "L 2"} << QList<int>{1000, 5} << false;
        // "Nein" to continuing fills "L" to 1000 and drops the remaining 5 entries.
        QTest::newRow("anhängen, Rest weglassen")
            << QList<Antwort>{Antwort::Ja, Antwort::Nein} << QStringList{"L"} << QList<int>{1000} << false;
        // Cancelling the second question writes nothing and keeps the dialog open.
        QTest::newRow("anhängen, dann abbrechen")
            << QList<Antwort>{Antwort::Ja, Antwort::Abbrechen} << QStringList{"L"} << QList<int>{995} << true;
    }

    void vorhandeneLektionUndGrenze()
    {
        QFETCH(QList<Antwort>, antworten);
        QFETCH(QStringList, lektionen);
        QFETCH(QList<int>, anzahlen);
        QFETCH(bool, offen);
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L"), Testumgebung::vokabeln(995));
        t.starten();
        // German is the second header column, so the dialog must preselect index 1.
        QByteArray text = "#separator:tab\n#columns:English\tDeutsch\n";
        // Ten records, "word1"/"Wort1" through "word10"/"Wort10".
        for (int i = 1; i <= 10; ++i)
            text += QStringLiteral("word%1\tWort%1\n").arg(i).toUtf8();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("woerter.txt"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(text) == text.size());
        datei.close();
        t.ordnerwahl.dateiAntwort = pfad;
        t.meldungen.antworten = antworten;

        bool nochOffen = false;
        Modal m(QStringLiteral("frmTextimport"), [&](QWidget *dialog) {
            QCOMPARE(MussKind<QComboBox>(dialog, "cboDeutsch")->currentIndex(), 1);
            auto *lektion = MussKind<QComboBox>(dialog, "cboLektion");
            // The existing lesson "L" must be offered as the first entry of the lesson box.
            QCOMPARE(lektion->findText(QStringLiteral("L")), 0);
            lektion->setCurrentIndex(0);
            MussKind<QPushButton>(dialog, "btnImportieren")->click();
            // Still visible after the click means the import did not finish. Cancelling it then
            // keeps the check in cleanup from failing.
            nochOffen = dialog->isVisible();
            if (nochOffen)
                MussKind<QPushButton>(dialog, "btnAbbrechen")->click();
        });
        frmHaupt haupt(t.umgebung());
        haupt.ausfuehren(Befehl::TextImportieren);
        QCOMPARE(nochOffen, offen);
        // Every queued answer must have been asked for; no question is left unused and none is
        // missing.
        QCOMPARE(t.meldungen.unbeantwortet, 0);
        QCOMPARE(t.meldungen.boxen.first().text,
                 QStringLiteral("Die Lektion 'L' existiert bereits und enthält 995 Vokabeln.\n"
                                "Sollen die Vokabeln der Datei an sie angehängt werden ?"));
        // The second question only appears after "Ja": 995 + 10 exceeds 1000 by 5.
        if (antworten.size() > 1)
            QCOMPARE(t.meldungen.boxen.at(1).text,
                     QStringLiteral("Die Lektion 'L' kann nur noch 5 der 10 Vokabeln aufnehmen (höchstens 1.000 je "
                                    "Lektion).\nSollen die übrigen Vokabeln in den Lektionen 'L 2', 'L 3' … "
                                    "fortgesetzt werden ?\nBei 'Nein' werden sie nicht importiert."));
        QCOMPARE(t.umgebung().speicher.listeLesen(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"))),
                 std::optional<QStringList>(lektionen));
        for (qsizetype i = 0; i < lektionen.size(); ++i)
            QCOMPARE(t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), lektionen.at(i))->size(),
                     anzahlen.at(i));
        // When "L" was filled, its last entry is the fifth record (995 + 5 = 1000), stored with
        // the German side first.
        if (anzahlen.first() == 1000)
            QCOMPARE(t.umgebung().speicher.lektionLesen(QStringLiteral("Englisch"), QStringLiteral("L"))->last(),
                     (Vokabel{QStringLiteral("Wort5"), QStringLiteral("word5")}));
    }

    // A KVTML document KDE's library wrote, through the menu command: the question names
    // what it holds and where it goes; Nein writes nothing, Ja makes the document's language
    // (the store has none yet) with its lessons; a broken document is told with its place.
    void kvtmlImportieren()
    {
        Testumgebung t;
        // The store has no languages, so accepting must create the document's language.
        t.starten();
        t.ordnerwahl.dateiAntwort = QStringLiteral(LEXIBOR_TESTDATEN "/kvtml/kde-russisch.kvtml");
        frmHaupt haupt(t.umgebung());
        // "Nein" gives exactly one box, the question, and nothing is written.
        t.meldungen.antworten = {Antwort::Nein};
        haupt.ausfuehren(Befehl::KvtmlImportieren);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        const TestMeldungen::Box frage = t.meldungen.letzte();
        QCOMPARE(frage.titel, QStringLiteral("Aus KVTML-Datei importieren"));
        QVERIFY(frage.frage);
        QVERIFY2(frage.text.startsWith(QStringLiteral("Das Dokument 'Russisch für Anfänger' enthält 2 Lektionen mit ")),
                 qPrintable(frage.text));
        QVERIFY(
            frage.text.endsWith(QStringLiteral("Sollen die Lektionen in die Sprache 'Russisch' importiert werden ?")));
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Russisch")));

        // Clearing the boxes makes letzte() refer to this run only.
        t.meldungen.leeren();
        t.meldungen.antworten = {Antwort::Ja};
        haupt.ausfuehren(Befehl::KvtmlImportieren);
        QVERIFY2(t.meldungen.letzte().text.contains(QStringLiteral("(Lektion 'Begrüßung', 'Zahlen & Ziffern')")),
                 qPrintable(t.meldungen.texte().join(QLatin1Char('|'))));
        const QByteArray begruessung = t.dateiLesen(QStringLiteral("Vokabeln/Russisch/Begrüßung.dat"));
        // Compared as raw bytes, so the encoding and line ends of the written lesson file are part
        // of the check.
        QVERIFY(begruessung.startsWith("\xEF\xBB\xBFQuorvant 2000-File\r\nguten Tag@\xD0\xB4"));
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Russisch"));

        QTemporaryDir ordner;
        const QString kaputt = ordner.filePath(QStringLiteral("kaputt.kvtml"));
        QFile datei(kaputt);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries>\n</kvtml>\n");
        datei.close();
        t.ordnerwahl.dateiAntwort = kaputt;
        t.meldungen.leeren();
        haupt.ausfuehren(Befehl::KvtmlImportieren);
        // A broken document gives one error box and no question.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QVERIFY2(
            t.meldungen.letzte().text.startsWith(
                QStringLiteral("Die Datei '%1' kann nicht importiert werden:\n").arg(QDir::toNativeSeparators(kaputt))),
            qPrintable(t.meldungen.letzte().text));
        QVERIFY(t.meldungen.letzte().text.contains(QStringLiteral("(Zeile 4, Spalte")));
    }

    // A file that cannot be read is told, and no dialog opens.
    void unlesbareDatei()
    {
        Testumgebung t;
        t.starten();
        // A path in the store where no file exists.
        t.ordnerwahl.dateiAntwort = t.pfad(QStringLiteral("fehlt.csv"));
        frmHaupt haupt(t.umgebung());
        haupt.ausfuehren(Befehl::TextImportieren);
        QCOMPARE(t.meldungen.texte(), QStringList{QStringLiteral("Die Datei '")
                                                  + QDir::toNativeSeparators(t.pfad(QStringLiteral("fehlt.csv")))
                                                  + QStringLiteral("' kann nicht gelesen werden.\nSie fehlt, ist "
                                                                   "keine gewöhnliche Datei oder ist nicht lesbar.")});
        // Cancelling the chooser opens nothing either.
        t.ordnerwahl.dateiAntwort.clear();
        haupt.ausfuehren(Befehl::TextImportieren);
        QCOMPARE(t.meldungen.boxen.size(), 1);
    }

    // The selected lesson to one file in the chosen format, several lessons into a folder;
    // an existing file is replaced only when the user says so.
    void exportieren()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Französisch")});
        t.lektion(QStringLiteral("Französisch"), QStringLiteral("Tiere"),
                  {{"der Hund", "le chien"}, {"die Katze [Mieze]", "le chat"}});
        t.lektion(QStringLiteral("Französisch"), QStringLiteral("Essen"), {{"das Brot", "le pain; la baguette"}});
        t.starten();
        Katalog &k = t.umgebung().katalog;
        // Selects "Tiere" in the main window, so the export dialog starts with that one lesson
        // selected.
        k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Tiere")));
        frmHaupt haupt(t.umgebung());
        QTemporaryDir ziel;
        // The save chooser's answer for a single lesson.
        t.ordnerwahl.speicherAntwort = ziel.filePath(QStringLiteral("tiere.csv"));

        {
            // The braces end this Modal's life before the second export installs another handler
            // for the same dialog.
            Modal m(QStringLiteral("frmTextexport"), [&](QWidget *dialog) {
                auto *liste = MussKind<QListWidget>(dialog, "lstLektionen");
                QCOMPARE(liste->selectedItems().size(), 1);
                QCOMPARE(liste->selectedItems().first()->text(), QStringLiteral("Tiere"));
                auto *format = MussKind<QComboBox>(dialog, "cboFormat");
                format->setFocus();
                taste(dialog, Qt::Key_Down);
                // Two Down presses from the initial entry select the semicolon-separated CSV
                // format.
                taste(dialog, Qt::Key_Down);
                QCOMPARE(format->currentText(), QStringLiteral("CSV, durch Semikolons getrennt"));
                MussKind<QPushButton>(dialog, "btnExportieren")->click();
            });
            haupt.ausfuehren(Befehl::TextExportieren);
        }
        // The suggested file name is the lesson's name with the chosen format's extension.
        QCOMPARE(t.ordnerwahl.vorschlaege.size(), 1);
        QVERIFY(t.ordnerwahl.vorschlaege.first().endsWith(QStringLiteral("/Tiere.csv")));
        // The semicolon CSV output starts with a header row naming both languages and uses CRLF
        // line ends.
        QCOMPARE(dateiLesen(ziel.filePath(QStringLiteral("tiere.csv"))),
                 QByteArray("\xEF\xBB\xBF"
                            "Deutsch;Franz\xC3\xB6sisch\r\nder Hund;le chien\r\ndie Katze [Mieze];le chat\r\n"));
        QCOMPARE(t.meldungen.texte(), QStringList{"Die Lektion wurde exportiert."});

        // Both lessons into a folder; "Essen.txt" is there and stays.
        t.ordnerwahl.antwort = ziel.path();
        const QByteArray alt = "alt";
        QFile vorhanden(ziel.filePath(QStringLiteral("Essen.txt")));
        QVERIFY(vorhanden.open(QIODevice::WriteOnly) && vorhanden.write(alt) == alt.size());
        vorhanden.close();
        t.meldungen.leeren();
        // "Nein" to replacing keeps the existing Essen.txt.
        t.meldungen.antworten = {Antwort::Nein};
        {
            Modal m(QStringLiteral("frmTextexport"), [&](QWidget *dialog) {
                MussKind<QListWidget>(dialog, "lstLektionen")->selectAll();
                MussKind<QPushButton>(dialog, "btnExportieren")->click();
            });
            haupt.ausfuehren(Befehl::TextExportieren);
        }
        QCOMPARE(dateiLesen(ziel.filePath(QStringLiteral("Essen.txt"))), alt);
        // The format left unchanged writes tab-separated text with "#" header lines and LF line
        // ends.
        QCOMPARE(dateiLesen(ziel.filePath(QStringLiteral("Tiere.txt"))),
                 QByteArray("#separator:tab\n#html:false\n#columns:Deutsch\tFranz\xC3\xB6sisch\n"
                            "der Hund\tle chien\ndie Katze [Mieze]\tle chat\n"));
        // The replace question comes first; the success message follows even though Essen.txt was
        // skipped.
        QCOMPARE(t.meldungen.texte(),
                 (QStringList{"Die Datei '" + QDir::toNativeSeparators(ziel.filePath(QStringLiteral("Essen.txt")))
                                  + "' existiert bereits.\nSoll sie ersetzt werden ?",
                              "Die Lektion wurde exportiert."}));
    }

    // A file that cannot be written is named; the lesson is untouched.
    void exportNichtSchreibbar()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Tiere"), Testumgebung::vokabeln(2));
        t.starten();
        // Kept to prove afterwards that the failed export left the lesson unchanged.
        const QByteArray lektion = t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Tiere.dat"));
        // The folder of the target is a file.
        t.dateiSchreiben(QStringLiteral("keinOrdner"), "x");
        t.ordnerwahl.speicherAntwort = t.pfad(QStringLiteral("keinOrdner/Tiere.txt"));
        frmHaupt haupt(t.umgebung());
        Modal m(QStringLiteral("frmTextexport"),
                [&](QWidget *dialog) { MussKind<QPushButton>(dialog, "btnExportieren")->click(); });
        haupt.ausfuehren(Befehl::TextExportieren);
        // The error message lists each path that failed, in native separators.
        QCOMPARE(t.meldungen.texte(), QStringList{"Die folgenden Dateien konnten nicht geschrieben werden:\n"
                                                  + QDir::toNativeSeparators(t.ordnerwahl.speicherAntwort)});
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        // The file in the way keeps its content.
        QCOMPARE(t.dateiLesen(QStringLiteral("keinOrdner")), QByteArray("x"));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Tiere.dat")), lektion);
    }
};

LEXIBOR_TEST_MAIN(tst_Textfenster)
#include "tst_textfenster.moc"
