// The search and results dialogs driven by their object names over a fixture store: the
// scope box, the counters, the rows in order, the status panels, the closing question,
// a cancelled search and the report of lessons that could not be searched.
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "search/Treffermodell.h"
#include "search/ui/Einstieg.h"
#include "search/ui/frmSuchen.h"
#include "search/ui/frmSuchergebnisse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTreeView>

#include <memory>
#include <semaphore>

namespace {

// Looks up the QLabel child by object name through Kind and returns its text, or '<fehlt>' when
// there is none, so a missing label fails a comparison instead of crashing.
QString text(QWidget *dialog, const char *name)
{
    auto *label = Kind<QLabel>(dialog, QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<fehlt>");
}

// The rows of the results list as "Nr.|Bedeutung|Sprache|Lektion".
QStringList zeilen(QWidget *dialog)
{
    auto *liste = Kind<QTreeView>(dialog, QStringLiteral("lstVokabeln"));
    QStringList ergebnis;
    // Without the list the result is empty, which fails any comparison with expected rows.
    if (!liste)
        return ergebnis;
    const QAbstractItemModel *modell = liste->model();
    // Reads every cell through the view's model, so the rows come out in model order with the
    // model's display text.
    for (int z = 0; z < modell->rowCount(); ++z) {
        QStringList spalten;
        for (int s = 0; s < modell->columnCount(); ++s)
            spalten.append(modell->index(z, s).data().toString());
        ergebnis.append(spalten.join(QLatin1Char('|')));
    }
    return ergebnis;
}

// Lets the run go on until the dialog has taken its end; the test fails when it never
// ends.
void bisZumEnde(frmSuchen &dialog)
{
    // The timeout is in milliseconds, so a run gets 30 seconds; the QTRY macro keeps processing
    // events between its checks.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.laeuft(), 30000);
}

} // namespace

// Drives frmSuchen and frmSuchergebnisse through child widgets found by object name, each test on
// a fresh Testumgebung, and cleanup checks that no window stays open.
class tst_Suchdialog : public QObject
{
    Q_OBJECT

private:
    // Two languages; "Englisch" has two lessons, listed in this order.
    static void speicher(Testumgebung &t)
    {
        // starten comes last, after every language and lesson has been written.
        t.sprachen({"Englisch", "Französisch"});
        // Five entries over three lessons; three German sides contain 'haus' ('Haus [Gebäude]
        // [Heim]', 'Rathaus', 'Haus'), which gives the 3 hits, 3/3 lessons and 5 words expected
        // below.
        t.lektion("Englisch", "Zweite", {{"Hand", "hand"}, {"Haus [Gebäude] [Heim]", "house"}, {"Baum", "tree"}});
        t.lektion("Englisch", "Erste", {{"Rathaus", "town hall"}});
        t.lektion("Französisch", "Leçon", {{"Haus", "maison"}});
        t.starten();
    }

    static void zeigen(QWidget &dialog)
    {
        dialog.show();
        dialog.activateWindow();
        // Waits until the window is really active, because the key clicks and focus checks that
        // follow go to the application's focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    static void suchen(frmSuchen &dialog, const QString &ausdruck)
    {
        auto *feld = Kind<QLineEdit>(&dialog, QStringLiteral("txtAusdruck"));
        feld->setFocus();
        // Keys go to the focus widget, which is txtAusdruck only while the dialog is active, so
        // callers show and activate it first.
        QTest::keyClicks(QApplication::focusWidget(), ausdruck);
        Kind<QPushButton>(&dialog, QStringLiteral("btnSuchen"))->click();
    }

private slots:
    void umfangBeimLaden_data()
    {
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<QString>("gemerkt");
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<QString>("gewaehlt");
        // With one language the box offers only that language, and a stored 'Allen Sprachen' then
        // selects it; with more, 'Allen Sprachen' comes first.
        QTest::newRow("eine Sprache") << QStringList{"Englisch"} << "Allen Sprachen" << QStringList{"Englisch"}
                                      << "Englisch";
        QTest::newRow("zwei Sprachen") << QStringList{"Englisch", "Latein"} << "Latein"
                                       << QStringList{"Allen Sprachen", "Englisch", "Latein"} << "Latein";
        // A stored name that is missing, or that differs only in case, falls back to 'Allen
        // Sprachen'.
        QTest::newRow("gemerkte fehlt") << QStringList{"Englisch", "Latein"} << "Spanisch"
                                        << QStringList{"Allen Sprachen", "Englisch", "Latein"} << "Allen Sprachen";
        QTest::newRow("gemerkte in anderer Schreibung")
            << QStringList{"Englisch", "Latein"} << "latein" << QStringList{"Allen Sprachen", "Englisch", "Latein"}
            << "Allen Sprachen";
    }

    void umfangBeimLaden()
    {
        QFETCH(QStringList, sprachen);
        QFETCH(QString, gemerkt);
        QFETCH(QStringList, eintraege);
        QFETCH(QString, gewaehlt);
        Testumgebung t;
        t.sprachen(sprachen);
        t.starten();
        // The settings are written before the dialog is constructed, and the checks right after
        // construction expect them to be reflected.
        t.umgebung().einstellungen.SuchenSuchenIn = gemerkt;
        // SuchenSchreibung 1 shows as a checked chkSchreibung, while chkGesamterAusdruck stays
        // unchecked.
        t.umgebung().einstellungen.SuchenSchreibung = 1;
        frmSuchen dialog(t.umgebung());
        auto *box = Kind<QComboBox>(&dialog, QStringLiteral("comSuchenIn"));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        QCOMPARE(items, eintraege);
        QCOMPARE(box->currentText(), gewaehlt);
        QVERIFY(Kind<QCheckBox>(&dialog, QStringLiteral("chkSchreibung"))->isChecked());
        QVERIFY(!Kind<QCheckBox>(&dialog, QStringLiteral("chkGesamterAusdruck"))->isChecked());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vokabel suchen"));
    }

    void sucheMitTreffern()
    {
        Testumgebung t;
        speicher(t);
        t.umgebung().einstellungen.SuchenSuchenIn = QStringLiteral("Allen Sprachen");
        frmSuchen dialog(t.umgebung());
        zeigen(dialog);
        // The dialog has one QStackedWidget: Frame(1) holds the criteria and Frame(2) the status
        // shown during the search.
        auto *seiten = dialog.findChild<QStackedWidget *>();
        QCOMPARE(seiten->currentWidget()->objectName(), QStringLiteral("Frame(1)"));

        suchen(dialog, QStringLiteral("haus"));
        // The page switch and the new title are in place right after the click, before the run has
        // ended.
        QCOMPARE(seiten->currentWidget()->objectName(), QStringLiteral("Frame(2)"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Status der Suche"));
        bisZumEnde(dialog);

        // With hits the dialog accepts and hides itself, and no message box is shown.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(t.meldungen.boxen.size(), 0);
        // 3 hits; 5 entries read over 3 of 3 lessons in 2 of 2 languages, and no lesson left.
        QCOMPARE(text(&dialog, "lblGefundeneEntsprechungen"), QStringLiteral("3"));
        QCOMPARE(text(&dialog, "lblDurchsuchtSprachen"), QStringLiteral("2/2"));
        QCOMPARE(text(&dialog, "lblDurchsuchtLektionen"), QStringLiteral("3/3"));
        QCOMPARE(text(&dialog, "lblDurchsuchtVokabeln"), QStringLiteral("5"));
        // The percentage uses the default locale with one decimal, so the expected text is built
        // the same way.
        QCOMPARE(text(&dialog, "lblStatusProzent"), QLocale().toString(100.0, 'f', 1));
        QCOMPARE(text(&dialog, "lblNochLektionen"), QStringLiteral("0"));
        auto *fortschritt = Kind<QProgressBar>(&dialog, QStringLiteral("prgFortschritt"));
        // The bar counts lessons, so it ends at 3 of 3.
        QCOMPARE(fortschritt->maximum(), 3);
        QCOMPARE(fortschritt->value(), 3);

        // The results dialog is built from the finished search's hits and criteria.
        frmSuchergebnisse ergebnisse(t.umgebung(), dialog.treffer(), dialog.kriterien());
        zeigen(ergebnisse);
        QCOMPARE(ergebnisse.windowTitle(), QStringLiteral("Suchergebnisse"));
        // Numbers have four digits and the rows keep the store's order; each row shows the side
        // opposite the one that was hit.
        QCOMPARE(zeilen(&ergebnisse), (QStringList{"0001|house|Englisch|Zweite", "0002|town hall|Englisch|Erste",
                                                   "0003|maison|Französisch|Leçon"}));
        // The panels restate the criteria: 'haus' in quotes, with case and whole expression both
        // off.
        QCOMPARE(text(&ergebnisse, "lblGesuchtWurde"), QStringLiteral("'haus'"));
        QCOMPARE(text(&ergebnisse, "Panel(1)"), QStringLiteral("Groß- und Kleinschreibung beachten: Nein"));
        QCOMPARE(text(&ergebnisse, "Panel(2)"), QStringLiteral("Gesamten Ausdruck suchen: Nein"));
        QVERIFY(Kind<QStatusBar>(&ergebnisse, QStringLiteral("Status")));

        // The closing question: No keeps the list, Yes closes.
        auto *ok = Kind<QPushButton>(&ergebnisse, QStringLiteral("btnOK"));
        // With Nein queued as the answer, the OK click leaves the window open with its three rows.
        t.meldungen.antworten = {Antwort::Nein};
        ok->click();
        QVERIFY(ergebnisse.isVisible());
        QCOMPARE(zeilen(&ergebnisse).size(), 3);
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Möchtest Du den Report wirklich verlassen ?\nWenn Du fortfährst, gehen die Liste der "
                                "gefundenen Entsprechungen verloren."));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Suchergebnisse"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Frage);
        // Escape does not close it either.
        QTest::keyClick(&ergebnisse, Qt::Key_Escape);
        QVERIFY(ergebnisse.isVisible());
        // With Ja queued, the same click closes the window.
        t.meldungen.antworten = {Antwort::Ja};
        ok->click();
        QVERIFY(!ergebnisse.isVisible());
    }

    void beideSeitenUndKriterien()
    {
        Testumgebung t;
        speicher(t);
        t.umgebung().einstellungen.SuchenSuchenIn = QStringLiteral("Englisch");
        // Stored settings: case off, whole expression on, scope Englisch; clicking chkSchreibung
        // then turns case on.
        t.umgebung().einstellungen.SuchenSchreibung = 0;
        t.umgebung().einstellungen.SuchenGesamterAusdruck = 1;
        frmSuchen dialog(t.umgebung());
        zeigen(dialog);
        Kind<QCheckBox>(&dialog, QStringLiteral("chkSchreibung"))->click();
        // With case on, only the German side 'Hand' equals 'Hand'; the foreign 'hand' differs in
        // case, so one row results, showing 'hand'.
        suchen(dialog, QStringLiteral("Hand"));
        bisZumEnde(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Scope Englisch searches one of one language.
        QCOMPARE(text(&dialog, "lblDurchsuchtSprachen"), QStringLiteral("1/1"));

        frmSuchergebnisse ergebnisse(t.umgebung(), dialog.treffer(), dialog.kriterien());
        QCOMPARE(zeilen(&ergebnisse), (QStringList{"0001|hand|Englisch|Zweite"}));
        QCOMPARE(text(&ergebnisse, "Panel(1)"), QStringLiteral("Groß- und Kleinschreibung beachten: Ja"));
        QCOMPARE(text(&ergebnisse, "Panel(2)"), QStringLiteral("Gesamten Ausdruck suchen: Ja"));
        // The criteria are remembered for the next search.
        QCOMPARE(t.umgebung().einstellungen.SuchenSchreibung, 1);
        QCOMPARE(t.umgebung().einstellungen.SuchenGesamterAusdruck, 1);
        QCOMPARE(t.umgebung().einstellungen.SuchenSuchenIn, QStringLiteral("Englisch"));
    }

    void keineTreffer()
    {
        Testumgebung t;
        speicher(t);
        frmSuchen dialog(t.umgebung());
        zeigen(dialog);
        suchen(dialog, QStringLiteral("Zebra"));
        bisZumEnde(dialog);
        // Without hits the dialog stays open, shows one information box, and goes back to Frame(1)
        // with its first title.
        QVERIFY(dialog.isVisible());
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Bei der Suche wurden keine Entsprechungen gefunden."));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Status der Suche"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(dialog.findChild<QStackedWidget *>()->currentWidget()->objectName(), QStringLiteral("Frame(1)"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vokabel suchen"));
        QCOMPARE(text(&dialog, "lblGefundeneEntsprechungen"), QStringLiteral("0"));
        // Escape on the criteria page closes the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void eingabenGeprueft()
    {
        Testumgebung t;
        speicher(t);
        frmSuchen dialog(t.umgebung());
        zeigen(dialog);
        // Blanks only: no search.
        suchen(dialog, QStringLiteral("   "));
        QVERIFY(!dialog.laeuft());
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Bitte gib den Ausdruck ein, nach dem gesucht werden soll."));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabel suchen"));
        // After the message the focus is back in txtAusdruck; the field accepts at most 150
        // characters.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtAusdruck"));
        QCOMPARE(Kind<QLineEdit>(&dialog, QStringLiteral("txtAusdruck"))->maxLength(), 150);

        // A language that is not in the list: message, no search, the focus back in the box.
        auto *box = Kind<QComboBox>(&dialog, QStringLiteral("comSuchenIn"));
        // Return inside the scope box with an unknown name raises the message and starts no
        // search.
        box->setEditText(QStringLiteral("Latein"));
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.laeuft());
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Die Sprache 'Latein' existiert nicht.\nBitte gib eine andere Bezeichnung ein, oder "
                                "wähle eine Sprache aus der Liste aus."));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabel suchen"));
        // An editable combo box can hand its focus to a proxy, so the proxy or the box itself both
        // count.
        QCOMPARE(QApplication::focusWidget(), box->focusProxy() ? box->focusProxy() : box);

        // Leaving the box with a name in other case shows it as listed.
        const int boxen = static_cast<int>(t.meldungen.boxen.size());
        box->setEditText(QStringLiteral("französisch"));
        Kind<QLineEdit>(&dialog, QStringLiteral("txtAusdruck"))->setFocus(Qt::TabFocusReason);
        // Leaving the box corrects the spelling to the listed name; QTRY waits until it shows.
        QTRY_COMPARE(box->currentText(), QStringLiteral("Französisch"));
        QCOMPARE(t.meldungen.boxen.size(), boxen);
        // Cancelling still stores the corrected scope name in the settings.
        Kind<QPushButton>(&dialog, QStringLiteral("btnAbbrechen"))->click();
        QCOMPARE(t.umgebung().einstellungen.SuchenSuchenIn, QStringLiteral("Französisch"));
    }

    void sonderzeichenPerDoppelklick()
    {
        Testumgebung t;
        speicher(t);
        frmSuchen dialog(t.umgebung());
        zeigen(dialog);
        auto *feld = Kind<QLineEdit>(&dialog, QStringLiteral("txtAusdruck"));
        feld->setText(QStringLiteral("Caf"));
        // Starting with the cursor at 1, the test expects the character appended after 'Caf' and
        // the cursor at 4, right behind it.
        feld->setCursorPosition(1);
        QString picker;
        // The callback gets the window that the double-click opens, records its object name and
        // clicks the button Zeichen(9).
        Modal waehlen([&](QWidget *p) {
            picker = p->objectName();
            Kind<QPushButton>(p, QStringLiteral("Zeichen(9)"))->click();
        });
        QTest::mouseDClick(feld, Qt::LeftButton);
        QCOMPARE(picker, QStringLiteral("frmSonderzeichen"));
        QCOMPARE(feld->text(), QStringLiteral("Café"));
        QCOMPARE(feld->cursorPosition(), 4);
        Kind<QPushButton>(&dialog, QStringLiteral("btnAbbrechen"))->click();
    }

    void abbrechenInDerErstenSprache()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Spanisch"});
        // Four English lessons L0 to L3 and one Spanish lesson, each with one 'haus' hit.
        for (int i = 0; i < 4; ++i)
            t.lektion("Englisch", QStringLiteral("L%1").arg(i), {{"Haus", QStringLiteral("house %1").arg(i)}});
        t.lektion("Spanisch", "L0", {{"Haus", "casa"}});
        t.starten();
        t.umgebung().einstellungen.SuchenSuchenIn = QStringLiteral("Allen Sprachen");

        frmSuchen dialog(t.umgebung());
        // One worker, held before the third lesson of the first language.
        std::binary_semaphore angekommen(0);
        std::binary_semaphore weiter(0);
        // With one worker, lessons run one after another in list order, so holding before index 2
        // leaves exactly L0 and L1 searched.
        dialog.arbeiter = 1;
        // laufEinrichten lets the test set vorLektion on the Suchlauf before it runs; vorLektion
        // gets the index of the lesson about to be searched.
        dialog.laufEinrichten = [&](Suchlauf &lauf) {
            lauf.vorLektion = [&](int lektion) {
                // The worker signals that it has arrived, then blocks until the test has pressed
                // cancel, so the cancel lands between two lessons.
                if (lektion == 2) {
                    angekommen.release();
                    weiter.acquire();
                }
            };
        };
        zeigen(dialog);
        suchen(dialog, QStringLiteral("haus"));
        // Blocks the test thread until the worker is held.
        angekommen.acquire();
        Kind<QPushButton>(&dialog, QStringLiteral("btnSucheAbbrechen"))->click();
        // Releasing only after the click lets the worker see the cancel before it starts the third
        // lesson.
        weiter.release();
        bisZumEnde(dialog);

        // A cancelled run with hits still accepts, keeps the two hits found before the hold, and
        // shows no message.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        frmSuchergebnisse ergebnisse(t.umgebung(), dialog.treffer(), dialog.kriterien());
        QCOMPARE(zeilen(&ergebnisse), (QStringList{"0001|house 0|Englisch|L0", "0002|house 1|Englisch|L1"}));
        QCOMPARE(t.meldungen.boxen.size(), 0);
    }

    void nummernspalteFasstDieHoechsteNummer_data()
    {
        QTest::addColumn<int>("anzahl");
        // 3 keeps the four-digit minimum; 1234567 needs seven digits.
        QTest::newRow("drei Treffer") << 3;
        QTest::newRow("siebenstellig") << 1234567;
    }
    void nummernspalteFasstDieHoechsteNummer()
    {
        // "Nr." shows the highest number whole, not cut to "12345…".
        QFETCH(int, anzahl);
        Testumgebung t;
        // Builds hits directly, all pointing at lesson 0, Englisch/L1, without a search run.
        Suchtreffer treffer;
        treffer.lektionenSetzen({{QStringLiteral("Englisch"), QStringLiteral("L1")}});
        for (int i = 0; i < anzahl; ++i)
            treffer.anhaengen("house", 0);
        Suchkriterien kriterien;
        kriterien.ausdruck = QStringLiteral("haus");
        frmSuchergebnisse ergebnisse(t.umgebung(), treffer, kriterien);
        ergebnisse.show();
        auto *liste = Kind<QTreeView>(&ergebnisse, QStringLiteral("lstVokabeln"));
        const QModelIndex letzte = liste->model()->index(anzahl - 1, Treffermodell::Nr);
        liste->scrollTo(letzte);
        const QString nummer = letzte.data().toString();
        // Numbers are zero-padded to at least four digits: 3 gives '0003', of length 4, and
        // 1234567 keeps its 7 digits.
        QCOMPARE(nummer.size(), std::max<qsizetype>(4, QString::number(anzahl).size()));
        // What the item delegate leaves for the text: the cell less a margin on each side.
        const int rand = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        const int platz = liste->header()->sectionSize(Treffermodell::Nr) - 2 * rand;
        // The number fits whole when eliding it to platz leaves it unchanged.
        QCOMPARE(liste->fontMetrics().elidedText(nummer, Qt::ElideRight, platz), nummer);
        // The cell's visual width equals the section size, so the space measured above is the real
        // cell.
        QCOMPARE(liste->visualRect(letzte).width(), liste->header()->sectionSize(Treffermodell::Nr));
        ergebnisse.hide();
    }

    void nichtDurchsuchteLektionenGemeldet()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Spanisch"});
        t.lektion("Englisch", "Gut", {{"Haus", "house"}});
        // The list holds a header line, then 'Gut', 'Fehlt', which has no file, and '..'.
        t.dateiSchreiben("Vokabeln/Englisch/Lektionen.dat", Testumgebung::datei({Kopfzeile(), "Gut", "Fehlt", ".."}));
        t.lektion("Spanisch", "L0", {{"Haus", "casa"}});
        t.starten();
        // ".." is no lesson name: start-up leaves it out of the list and says so once.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QVERIFY(t.meldungen.letzte().text.contains(QStringLiteral("nicht als Lektion verwendet werden")));
        // Clears the start-up message so the counts below see only what the search produces.
        t.meldungen.leeren();
        t.umgebung().einstellungen.SuchenSuchenIn = QStringLiteral("Allen Sprachen");

        // Through the entry point, as the main window opens it: the results follow.
        QStringList gesehen;
        // Kept outside the callback so the test can check afterwards that the results callback
        // ran.
        std::unique_ptr<Modal> ergebnisse;
        Modal suche([&](QWidget *fenster) {
            QCOMPARE(fenster->objectName(), QStringLiteral("frmSuchen"));
            // The results dialog opens once the search dialog has closed.
            ergebnisse = std::make_unique<Modal>([&](QWidget *liste) {
                QCOMPARE(liste->objectName(), QStringLiteral("frmSuchergebnisse"));
                gesehen = zeilen(liste);
                // Ja is queued so that the closing question after OK lets the results window
                // close.
                t.meldungen.antworten = {Antwort::Ja};
                Kind<QPushButton>(liste, QStringLiteral("btnOK"))->click();
            });
            // The callback gets a plain QWidget; the cast gives suchen and bisZumEnde their
            // frmSuchen.
            auto *dialog = qobject_cast<frmSuchen *>(fenster);
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            suchen(*dialog, QStringLiteral("haus"));
            bisZumEnde(*dialog);
        });
        // Opens the search with no parent widget; the checks below expect both callbacks to have
        // run by the time it returns.
        SucheOeffnen(t.umgebung(), nullptr);
        QVERIFY(suche.ausgefuehrt());
        QVERIFY(ergebnisse && ergebnisse->ausgefuehrt());
        // Only 'Gut' and the Spanish 'L0' give hits.
        QCOMPARE(gesehen, (QStringList{"0001|house|Englisch|Gut", "0002|casa|Spanisch|L0"}));
        // Two boxes: the report on 2 unreadable lessons first, then the closing question of the
        // results dialog.
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.meldungen.boxen.at(0).text,
                 QStringLiteral("2 Lektionen konnten nicht gelesen werden und wurden nicht durchsucht."));
        QCOMPARE(t.meldungen.boxen.at(0).titel, QStringLiteral("Status der Suche"));
        QCOMPARE(t.meldungen.boxen.at(0).symbol, Symbol::Ausrufezeichen);
        QCOMPARE(OffeneFenster(), QStringList());
    }

    // Runs after every test function and fails it if any window is still open.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }
};

// Builds the test entry point; the moc include supplies the Q_OBJECT code for the class declared
// in this file.
LEXIBOR_TEST_MAIN(tst_Suchdialog)
#include "tst_suchdialog.moc"
