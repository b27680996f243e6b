/*
 * Builds every window of the program from a table of builders over a prepared Testumgebung, shows
 * each one through gezeigt and checks with ZugaenglichkeitPruefen that no interactive control is
 * left without a name. Dialogs run modally through exec, with a Modal callback that acts while the
 * dialog is up and then closes it. Other windows are shown as plain windows. Further cases run a
 * whole test only through QAccessible interfaces, open the services' Qt dialogs, count hidden
 * controls, check that the splash frees its window, and compare F1 with the "&Hilfe" button.
 * cleanup runs after every case and requires that no window is left open.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Zugaenglichkeit.h"

#include "core/ui/frmBenutzername.h"
#include "core/ui/frmInfo.h"
#include "editing/ui/frmLektionen.h"
#include "editing/ui/frmLoeschen.h"
#include "editing/ui/frmSprache.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "editing/ui/frmVokabelnHinzufuegen.h"
#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"
#include "exchange/ui/frmLektionExistiertBereits.h"
#include "exchange/ui/frmOrdnerWaehlen.h"
#include "exchange/ui/frmTextexport.h"
#include "exchange/ui/frmTextimport.h"
#include "platform/qt/Hilfefenster.h"
#include "platform/qt/QtDrucker.h"
#include "platform/qt/QtMeldungen.h"
#include "platform/qt/QtShell.h"
#include "practice/ui/frmMemory.h"
#include "practice/ui/frmMemoryEinstellungen.h"
#include "practice/ui/frmMixer.h"
#include "practice/ui/frmMultipleChoice.h"
#include "review/Lernplan.h"
#include "review/ui/frmWiederholen.h"
#include "search/Suchlauf.h"
#include "search/Suchtreffer.h"
#include "search/ui/frmSuchen.h"
#include "search/ui/frmSuchergebnisse.h"
#include "shell/frmHaupt.h"
#include "shell/frmSplash.h"
#include "shell/frmWelcome.h"
#include "statistics/ui/frmStatistik.h"
#include "testing/Protokoll.h"
#include "testing/ui/frmAbfrage.h"
#include "testing/ui/frmFehlerkastenAktualisierung.h"
#include "testing/ui/frmOptions.h"
#include "testing/ui/frmProtokoll.h"
#include "testing/ui/frmResults.h"
#include "widgets/frmFalscheEingabe.h"
#include "widgets/frmInputBox.h"
#include "widgets/frmSonderzeichen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

// Registering these std::function types lets QTest data columns carry window builders and dialog
// openers as QVariant values.
Q_DECLARE_METATYPE(std::function<QWidget *(Umgebung &)>)
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

using Bauplan = std::function<QWidget *(Umgebung &)>;

// Every window of the program, built as its opener builds it. The test dialog opens its
// test in exec(); the others are whole once constructed.
struct Fenster
{
    // Used as the data row name, and in vorlesenknoepfe as the exact-match key for finding a
    // builder.
    QString name;
    // Returns a new window that the caller owns; every test wraps it in a unique_ptr.
    Bauplan bauen;
    // The help topic of its "&Hilfe" button; 0 for a window without one.
    int thema;
};

// Handed to frmLoeschen. It sits at namespace scope, so it outlives every window built from the
// table.
int loeschenErgebnis = 0;

// Builds the list anew on each call. Its order sets the row order of each data-driven case.
QList<Fenster> alleFenster()
{
    return {
        {"frmHaupt", [](Umgebung &u) -> QWidget * { return new frmHaupt(u); }, 0},
        {"frmAbfrage", [](Umgebung &u) -> QWidget * { return new frmAbfrage(u); }, 4},
        {"frmWiederholen",
         [](Umgebung &u) -> QWidget * {
             // The schedule lives as long as the window.
             auto *lernplan = new Lernplan(u);
             // The schedule is loaded for "Englisch" and warten is called before frmWiederholen is
             // constructed from it.
             lernplan->laden(QStringLiteral("Englisch"));
             lernplan->warten();
             auto *fenster = new frmWiederholen(u, *lernplan, QStringLiteral("Englisch"));
             // Reparenting makes Qt delete the Lernplan together with the window, so the
             // unique_ptr that owns the window also frees the schedule.
             lernplan->setParent(fenster);
             return fenster;
         },
         25},
        {"frmFalscheEingabe",
         [](Umgebung &u) -> QWidget * {
             // Fills the correction window with the expected answer, the wrong input, both side
             // labels and the question. vorlesenknoepfe expects both of its speaker buttons here.
             auto *k = new frmFalscheEingabe(u);
             k->RichtigeAntwort = QStringLiteral("the house [the home]");
             k->FalschSetzen(QStringLiteral("the flat"));
             k->SeitenSetzen(QStringLiteral("Deutsch:"), QStringLiteral("Englisch:"), QStringLiteral("das Haus"));
             return k;
         },
         0},
        {"frmResults", [](Umgebung &u) -> QWidget * { return new frmResults(u); }, 13},
        {"frmFehlerkastenAktualisierung",
         [](Umgebung &) -> QWidget * { return new frmFehlerkastenAktualisierung(Fehlerkastenarbeit()); }, 0},
        {"frmProtokoll", [](Umgebung &u) -> QWidget * { return new frmProtokoll(u); }, 12},
        {"frmStatistik", [](Umgebung &u) -> QWidget * { return new frmStatistik(u, QStringLiteral("Englisch")); }, 27},
        {"frmOptions", [](Umgebung &u) -> QWidget * { return new frmOptions(u); }, 11},
        {"frmSprache", [](Umgebung &u) -> QWidget * { return new frmSprache(u); }, 15},
        {"frmLektionen", [](Umgebung &u) -> QWidget * { return new frmLektionen(u); }, 9},
        {"frmLoeschen", [](Umgebung &u) -> QWidget * { return new frmLoeschen(u, loeschenErgebnis); }, 0},
        {"frmVokabelnHinzufuegen", [](Umgebung &u) -> QWidget * { return new frmVokabelnHinzufuegen(u, nullptr); }, 19},
        {"frmVokabelnBearbeiten", [](Umgebung &u) -> QWidget * { return new frmVokabelnBearbeiten(u, nullptr); }, 18},
        {"frmSonderzeichen", [](Umgebung &u) -> QWidget * { return new frmSonderzeichen(u, nullptr); }, 14},
        {"frmBenutzername",
         [](Umgebung &u) -> QWidget * { return new frmBenutzername(u, frmBenutzername::Form::Normal); }, 5},
        {"frmBenutzername (Start)",
         [](Umgebung &u) -> QWidget * { return new frmBenutzername(u, frmBenutzername::Form::Start); }, 0},
        {"frmInputBox",
         [](Umgebung &u) -> QWidget * {
             // Prepared with a title, a prompt, a field label and an empty default value before it
             // is shown.
             auto *box = new frmInputBox(u);
             box->vorbereiten(QStringLiteral("Neue Sprache"), QStringLiteral("Bitte gib den Namen ein."),
                              QStringLiteral("Sprache:"), QString());
             return box;
         },
         0},
        {"frmInfo", [](Umgebung &u) -> QWidget * { return new frmInfo(u); }, 8},
        {"frmWelcome", [](Umgebung &) -> QWidget * { return new frmWelcome; }, 0},
        {"frmExport", [](Umgebung &u) -> QWidget * { return new frmExport(u); }, 6},
        {"frmImport", [](Umgebung &u) -> QWidget * { return new frmImport(u, [](QWidget *) {}); }, 7},
        {"frmLektionExistiertBereits",
         [](Umgebung &u) -> QWidget * {
             // The conflict dialog gets its message text directly.
             return new frmLektionExistiertBereits(u, QStringLiteral("Die Lektion 'Tiere' existiert bereits."));
         },
         10},
        {"frmOrdnerWaehlen", [](Umgebung &u) -> QWidget * { return new frmOrdnerWaehlen(u, QDir::tempPath()); }, 20},
        {"frmTextimport",
         [](Umgebung &u) -> QWidget * {
             // The text given to the import has three header lines (#separator, #html, #columns)
             // and two tab-separated rows, the first with HTML markup.
             return new frmTextimport(u, QStringLiteral("/tmp/Tiere.csv"),
                                      "#separator:tab\n#html:true\n#columns:Deutsch\tEnglisch\ndas <b>Haus</b>\tthe "
                                      "house\n@\tx\n");
         },
         28},
        {"frmTextexport", [](Umgebung &u) -> QWidget * { return new frmTextexport(u); }, 28},
        {"frmMixer",
         [](Umgebung &u) -> QWidget * {
             // The callback does nothing, so the dialog is only shown and walked.
             return new frmMixer(u, [](QWidget *, const QStringList &, const QStringList &) {});
         },
         23},
        {"frmMultipleChoice", [](Umgebung &u) -> QWidget * { return new frmMultipleChoice(u); }, 24},
        {"frmMemory", [](Umgebung &u) -> QWidget * { return new frmMemory(u); }, 21},
        {"frmMemoryEinstellungen", [](Umgebung &u) -> QWidget * { return new frmMemoryEinstellungen(u); }, 22},
        {"frmSuchen", [](Umgebung &u) -> QWidget * { return new frmSuchen(u); }, 16},
        {"frmSuchergebnisse",
         [](Umgebung &u) -> QWidget * {
             // The hits are static, so they outlive this call and the window built from them.
             // leeren is called first because every build appends the same two hits again; without
             // it, later data rows would see four, then six.
             static Suchtreffer treffer;
             treffer.leeren();
             treffer.lektionenSetzen({{QStringLiteral("Englisch"), QStringLiteral("Tiere")}});
             treffer.anhaengen("the house [the home]", 0);
             treffer.anhaengen("the dog", 0);
             // The search criteria name the expression "h" and the one language "Englisch",
             // matching the hits above.
             Suchkriterien kriterien;
             kriterien.ausdruck = QStringLiteral("h");
             kriterien.sprachen = {QStringLiteral("Englisch")};
             return new frmSuchergebnisse(u, treffer, kriterien);
         },
         17},
        {"frmHilfe", [](Umgebung &) -> QWidget * { return new Hilfefenster; }, 0},
    };
}

// A store with one language and a lesson of three entries, selected, as after start-up.
void vorbereiten(Testumgebung &t)
{
    // Languages and the lesson are put into the store before starten.
    t.sprachen({QStringLiteral("Englisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Tiere"),
              {{"das Haus", "the house [the home]"}, {"der Hund", "the dog"}, {"die Katze", "the cat"}});
    t.starten();
    Katalog &k = t.umgebung().katalog;
    // The lesson "Tiere" is selected through its list index, so windows working on the selected
    // lesson find its three entries.
    k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Tiere")));
    t.umgebung().einstellungen.Muddled = 0;
}

// Runs the action on the window while it is shown: a dialog modally, as the program
// shows it, anything else as a window of its own.
void gezeigt(QWidget *fenster, const std::function<void(QWidget *)> &aktion)
{
    // A dialog blocks in exec. The Modal callback runs while the dialog is up, then closes
    // whatever dialog is the active modal widget with Rejected so exec can return. If no dialog is
    // modal any more, the cast yields null and nothing is closed.
    if (auto *dialog = qobject_cast<QDialog *>(fenster)) {
        Modal m([&](QWidget *oben) {
            aktion(oben);
            if (auto *offen = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                offen->done(QDialog::Rejected);
        });
        dialog->exec();
        // Fails the case when exec returned without the callback having run.
        QVERIFY2(m.ausgefuehrt(), "nicht gezeigt");
        return;
    }
    // A non-dialog is shown, awaited until exposed, acted on and closed. The caller still owns and
    // deletes it.
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    aktion(fenster);
    fenster->close();
}

// Works a control only through what a screen reader has of it: its accessible interface.
QAccessibleInterface *zugang(QWidget *fenster, const QString &name)
{
    // findChild searches all descendants by object name. A missing control yields nullptr rather
    // than a failure, so the caller decides what that means.
    auto *w = fenster->findChild<QWidget *>(name);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

void druecken(QWidget *fenster, const QString &name)
{
    QAccessibleInterface *knopf = zugang(fenster, name);
    // The message is the control's name. QVERIFY2 returns only from druecken, but the failure is
    // still recorded for the running case.
    QVERIFY2(knopf && knopf->actionInterface(), qPrintable(name));
    // The press is triggered as assistive technology would trigger it, with no synthesised mouse
    // or key event.
    knopf->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Reads in this order: the full text of a text interface (0 to characterCount), then the Value
// text, then the Name. For example, an edit field holding "das Haus" gives "das Haus". A missing
// control gives an empty string.
QString vorlesen(QWidget *fenster, const QString &name)
{
    QAccessibleInterface *feld = zugang(fenster, name);
    if (!feld)
        return QString();
    if (QAccessibleTextInterface *text = feld->textInterface())
        return text->text(0, text->characterCount());
    const QString wert = feld->text(QAccessible::Value);
    return wert.isEmpty() ? feld->text(QAccessible::Name) : wert;
}

} // namespace

// A walk through every window: each interactive control has a name a screen reader can
// read, and F1 opens the help topic of the window's "&Hilfe" button.
class tst_Rundgang : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row. Any window still open makes OffeneFenster
    // non-empty and fails the case.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void zugaenglicheNamen_data()
    {
        QTest::addColumn<Bauplan>("bauen");
        // One row per table entry, named after its window.
        for (const Fenster &f : alleFenster())
            QTest::newRow(qPrintable(f.name)) << f.bauen;
    }

    void zugaenglicheNamen()
    {
        QFETCH(Bauplan, bauen);
        Testumgebung t;
        vorbereiten(t);
        // Ja is prepared as the answer to messages the window asks through the test's Meldungen
        // service while it is built or shown.
        t.meldungen.antworten = {Antwort::Ja};
        // The unique_ptr deletes the window when the case ends, even after a failed check returns
        // early.
        std::unique_ptr<QWidget> fenster(bauen(t.umgebung()));
        QStringList fehlend;
        // The walk runs while the window is on screen. The result lists every control found
        // without a name.
        gezeigt(fenster.get(), [&](QWidget *w) { fehlend = ZugaenglichkeitPruefen(w); });
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(", "))));
    }

    // The speaker buttons are in the walk: each is shown and named for a screen reader by the
    // language it reads, and the window's walk finds nothing unnamed.
    void vorlesenknoepfe_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::newRow("test") << "frmAbfrage" << QStringList{"btnVorlesen"};
        QTest::newRow("review") << "frmWiederholen" << QStringList{"btnVorlesen"};
        QTest::newRow("correction") << "frmFalscheEingabe" << QStringList{"btnVorlesenFrage", "btnVorlesenAntwort"};
        QTest::newRow("entry dialog") << "frmVokabelnHinzufuegen"
                                      << QStringList{"btnVorlesenDeutsch", "btnVorlesenSprache"};
        QTest::newRow("editor") << "frmVokabelnBearbeiten" << QStringList{"btnVorlesenDeutsch", "btnVorlesenSprache"};
        QTest::newRow("multiple choice") << "frmMultipleChoice" << QStringList{"btnVorlesen"};
    }
    void vorlesenknoepfe()
    {
        QFETCH(QString, fenster);
        QFETCH(QStringList, knoepfe);
        Testumgebung t;
        vorbereiten(t);
        t.meldungen.antworten = {Antwort::Ja};
        // Linear search by exact name. An unmatched row leaves bauen empty, and an empty
        // std::function tests false, so QVERIFY fails the row.
        Bauplan bauen;
        for (const Fenster &f : alleFenster())
            if (f.name == fenster)
                bauen = f.bauen;
        QVERIFY(bauen);
        std::unique_ptr<QWidget> w(bauen(t.umgebung()));
        gezeigt(w.get(), [&](QWidget *oben) {
            for (const QString &name : knoepfe) {
                // findChild also finds hidden buttons, so visibility is checked separately. If the
                // button is missing, QVERIFY2 returns from the lambda before it is used.
                auto *knopf = oben->findChild<QToolButton *>(name);
                QVERIFY2(knopf && knopf->isVisible(), qPrintable(name));
                // Only the prefix is checked, not the language inside the parentheses.
                QVERIFY2(knopf->accessibleName().startsWith(QStringLiteral("Vorlesen (")),
                         qPrintable(knopf->accessibleName()));
                QVERIFY(!knopf->toolTip().isEmpty());
            }
            // The whole window is walked again, with the speaker buttons included.
            QCOMPARE(ZugaenglichkeitPruefen(oben), QStringList());
        });
    }

    // A whole test through the accessibility interface alone: the main window's button
    // starts it, each question is read, each answer written and checked, and the result is
    // read and closed, without a mouse click or key press.
    void abfrageNurUeberZugaenglichkeit()
    {
        Testumgebung t;
        vorbereiten(t);
        t.umgebung().einstellungen.BerichtungsWindow = 0;
        t.umgebung().einstellungen.Fehlerkasten = 0;
        // Answers are keyed by question text. "die Katze" gets a wrong answer, so the result must
        // read 2 right and 1 wrong.
        const QMap<QString, QString> antworten{
            {"das Haus", "the house"}, {"der Hund", "the dog"}, {"die Katze", "the mouse"}};
        frmHaupt haupt(t.umgebung());
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));

        QStringList gelesen;
        QString richtig;
        QString falsch;
        // Created inside the test callback just before the last check, so it is already waiting
        // when frmResults appears. It is declared out here so it outlives that callback.
        std::unique_ptr<Modal> ergebnisWarten;
        Modal test([&](QWidget *abfrage) {
            QCOMPARE(abfrage->objectName(), QStringLiteral("frmAbfrage"));
            // The order of questions is not assumed: each question is read back, its answer is
            // looked up by text, and gelesen is sorted before the comparison.
            for (int i = 0; i < 3; ++i) {
                const QString frage = vorlesen(abfrage, QStringLiteral("txtDeutsch"));
                gelesen.append(frage);
                QAccessibleInterface *feld = zugang(abfrage, QStringLiteral("txtSprache"));
                QVERIFY(feld && feld->editableTextInterface());
                // An unknown question would get an empty answer from QMap::value.
                feld->editableTextInterface()->insertText(0, antworten.value(frage));
                if (i == 2) {
                    // The result follows once the test dialog has closed.
                    ergebnisWarten = std::make_unique<Modal>([&](QWidget *ergebnis) {
                        QCOMPARE(ergebnis->objectName(), QStringLiteral("frmResults"));
                        richtig = vorlesen(ergebnis, QStringLiteral("lblRichtig"));
                        falsch = vorlesen(ergebnis, QStringLiteral("lblFalsch"));
                        druecken(ergebnis, QStringLiteral("btnOK"));
                    });
                }
                // A pressed button clicks a moment later, as it shows the press.
                druecken(abfrage, QStringLiteral("btnÜberprüfen"));
                // For the first two questions, the loop waits until the field shows a different
                // question. After the third, the dialog closes and there is nothing to wait for.
                if (i < 2)
                    QTRY_VERIFY(vorlesen(abfrage, QStringLiteral("txtDeutsch")) != frage);
            }
        });
        // The press opens frmAbfrage modally, and the Modal named test picks it up.
        druecken(&haupt, QStringLiteral("btnAbfrage"));
        // QTRY because the press only clicks a moment later.
        QTRY_VERIFY(test.ausgefuehrt());
        gelesen.sort();
        QCOMPARE(gelesen, QStringList({"das Haus", "der Hund", "die Katze"}));
        // Waits for the result callback. falsch is read in that same callback, so a plain compare
        // is enough for it.
        QTRY_COMPARE(richtig, QStringLiteral("2"));
        QCOMPARE(falsch, QStringLiteral("1"));
        // Waits until btnOK has closed frmResults and no modal widget remains.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        haupt.close();
    }

    // The windows the services show are Qt's own dialogs (native ones on some systems):
    // message boxes, the print preview, the print dialog and the folder chooser. Each is
    // opened through its service, as the program opens it, and walked while it is open.
    void dienstfensterZugaenglich_data()
    {
        QTest::addColumn<std::function<void()>>("oeffnen");
        // Each row builds its service on the spot and calls one method that shows a dialog. The
        // call returns once the Modal below rejects that dialog.
        QTest::newRow("Meldung") << std::function<void()>(
            [] { QtMeldungen().zeigen(QStringLiteral("Text"), QStringLiteral("Titel"), Symbol::Information); });
        QTest::newRow("Frage") << std::function<void()>([] {
            QtMeldungen().fragen(QStringLiteral("Text"), QStringLiteral("Titel"), Knoepfe::JaNeinAbbrechen,
                                 Symbol::Frage, Antwort::Ja);
        });
        QTest::newRow("Seitenansicht") << std::function<void()>([] {
            QtDrucker drucker;
            drucker.vorschauBeginnen();
            drucker.zeileDrucken(QStringLiteral("Lektion 1"));
            drucker.vorschauZeigen();
        });
        QTest::newRow("Druckerwahl") << std::function<void()>([] { QtDrucker().druckerWaehlen(); });
        QTest::newRow("Ordnerwahl") << std::function<void()>(
            [] { QtOrdnerwahl().waehlen(QStringLiteral("Ordner"), QDir::tempPath()); });
        QTest::newRow("Dateiwahl zum Lesen") << std::function<void()>([] {
            QtOrdnerwahl().dateiOeffnen(QStringLiteral("Datei"), QDir::tempPath(), QStringLiteral("Alle Dateien (*)"));
        });
        QTest::newRow("Dateiwahl zum Schreiben") << std::function<void()>([] {
            QtOrdnerwahl().dateiSpeichern(QStringLiteral("Datei"), QDir::temp().filePath(QStringLiteral("a.txt")),
                                          QStringLiteral("Alle Dateien (*)"));
        });
    }
    void dienstfensterZugaenglich()
    {
        QFETCH(std::function<void()>, oeffnen);
        QStringList fehlend;
        // Walks the first dialog that appears, then rejects it so the opener call returns.
        Modal m([&](QWidget *dialog) {
            fehlend = ZugaenglichkeitPruefen(dialog);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        oeffnen();
        // Fails when the opener returned without any dialog having been seen.
        QVERIFY2(m.ausgefuehrt(), "nicht gezeigt");
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(", "))));
    }

    // The walk sees what is hidden now and shows later: a tool bar's extension button, a
    // page of a stacked widget or a tab that is not shown, the entries of a menu that is
    // not open. Each of these, left without a name, is reported.
    void verborgenesZaehltMit()
    {
        QMainWindow fenster;
        fenster.setObjectName(QStringLiteral("fenster"));
        // The tool bar and menu each get one named entry, so only the deliberately unnamed items
        // and Qt's own controls should be reported.
        auto *leiste = fenster.addToolBar(QStringLiteral("Leiste"));
        leiste->addAction(QStringLiteral("Benannt"));
        auto *menu = fenster.menuBar()->addMenu(QStringLiteral("&Menü"));
        menu->setObjectName(QStringLiteral("mnuMenue"));
        menu->addAction(QStringLiteral("&Benannt"));
        menu->addSeparator();
        // The entry has no icon and no text. Counting "&Benannt" as 1 and the separator as 2, it
        // is reported as "Eintrag 3".
        menu->addAction(QIcon(), QString());
        // The first, empty page is current, so the second page with btnAufSeite2 and the tab
        // widget on page three stay hidden.
        auto *seiten = new QStackedWidget(&fenster);
        seiten->addWidget(new QWidget);
        auto *zweite = new QWidget;
        auto *knopf = new QToolButton(zweite);
        knopf->setObjectName(QStringLiteral("btnAufSeite2"));
        seiten->addWidget(zweite);
        auto *reiter = new QTabWidget;
        reiter->addTab(new QWidget, QStringLiteral("Eins"));
        auto *zweiterReiter = new QWidget;
        (new QToolButton(zweiterReiter))->setObjectName(QStringLiteral("btnAufReiter2"));
        reiter->addTab(zweiterReiter, QStringLiteral("Zwei"));
        seiten->addWidget(reiter);
        fenster.setCentralWidget(seiten);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Confirms that the button really is hidden before the walk, so the report proves that
        // hidden controls count.
        QVERIFY(!knopf->isVisible());

        QStringList fehlend = ZugaenglichkeitPruefen(&fenster);
        fehlend.sort();
        // Compared sorted. The extension buttons Qt creates for the tool bar and menu bar are
        // expected among the unnamed controls, and none of the named entries are reported.
        QCOMPARE(fehlend, QStringList({"btnAufReiter2 (QToolButton)", "btnAufSeite2 (QToolButton)",
                                       "mnuMenue: Eintrag 3 (QAction)", "qt_menubar_ext_button (QToolButton)",
                                       "qt_toolbar_ext_button (QToolBarExtension)"}));
        fenster.close();
    }

    void splashZugaenglich()
    {
        Testumgebung t;
        vorbereiten(t);
        frmHaupt haupt(t.umgebung());
        // frmSplash is given the main window but only the splash is shown and walked.
        frmSplash splash(t.umgebung(), haupt);
        splash.show();
        const QStringList fehlend = ZugaenglichkeitPruefen(&splash);
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(", "))));
        // The timer is stopped so it cannot fire after the splash is closed.
        splash.timer()->stop();
        splash.close();
    }

    void splashGibtSeinenSpeicherZurueck()
    {
        // Once the main window is up, the splash keeps neither its window nor its picture.
        Testumgebung t;
        vorbereiten(t);
        t.einstellungsspeicher.werte.insert(QStringLiteral("Abfrage/FirstStart"), QStringLiteral("No"));
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/BenutzerDialog_zeigen"), QStringLiteral("0"));
        frmHaupt haupt(t.umgebung());
        frmSplash splash(t.umgebung(), haupt);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // Start must succeed before the timer is fired.
        QVERIFY(splash.Start());
        // Invoking timeout directly runs its handlers synchronously, so the checks below see the
        // result without waiting for the real interval.
        QVERIFY(QMetaObject::invokeMethod(splash.timer(), "timeout", Qt::DirectConnection));
        QVERIFY(haupt.isVisible());
        QVERIFY(!splash.isVisible());
        // No WA_WState_Created and a null windowHandle mean the native window is gone, not merely
        // hidden. Every label's pixmap must also be null.
        QVERIFY(!splash.testAttribute(Qt::WA_WState_Created));
        QCOMPARE(splash.windowHandle(), nullptr);
        for (const QLabel *bild : splash.findChildren<QLabel *>())
            QVERIFY(bild->pixmap().isNull());
        haupt.close();
    }

    void f1OeffnetDasHilfethema_data()
    {
        QTest::addColumn<Bauplan>("bauen");
        QTest::addColumn<int>("thema");
        for (const Fenster &f : alleFenster()) {
            // Every window except frmHaupt gets a row with its builder and help topic.
            if (f.name != QLatin1String("frmHaupt"))
                QTest::newRow(qPrintable(f.name)) << f.bauen << f.thema;
        }
    }

    // F1 on whatever has the focus opens the same topic as the "&Hilfe" button; a dialog
    // without that button opens none.
    void f1OeffnetDasHilfethema()
    {
        QFETCH(Bauplan, bauen);
        QFETCH(int, thema);
        Testumgebung t;
        vorbereiten(t);
        std::unique_ptr<QWidget> fenster(bauen(t.umgebung()));
        QList<int> perKnopf;
        gezeigt(fenster.get(), [&](QWidget *w) {
            // As on screen: the dialog is the active window (the error-box progress may
            // have closed itself already).
            if (w->isVisible()) {
                // Activates the window and waits, so F1 reaches its focus widget. If activation
                // times out, the case passes only when the window has closed itself.
                w->activateWindow();
                if (!QTest::qWaitForWindowActive(w))
                    QVERIFY(!w->isVisible());
            }
            QWidget *fokus = QApplication::focusWidget();
            // Without a focus widget, the key goes to the window itself.
            QTest::keyClick(fokus ? fokus : w, Qt::Key_F1);
            // Snapshot of the topics opened by F1 alone, taken before any button is clicked.
            perKnopf = t.hilfe.themen;
            // Clicks every visible button whose text is "&Hilfe".
            for (QAbstractButton *knopf : w->findChildren<QAbstractButton *>()) {
                if (knopf->text() == QLatin1String("&Hilfe") && knopf->isVisible())
                    knopf->click();
            }
        });
        // For topic 4, F1 records [4] and the button adds 4, giving [4, 4] and size 2. For topic
        // 0, F1 records nothing and the total must also stay 0, so no button may open a topic
        // either.
        QCOMPARE(t.hilfe.themen.size(), perKnopf.isEmpty() ? 0 : 2);
        QCOMPARE(perKnopf, thema ? QList<int>{thema} : QList<int>());
        if (thema)
            QCOMPARE(t.hilfe.themen, (QList<int>{thema, thema}));
        // The test help service must report a themenfenster of 0 after both F1 and the button.
        QCOMPARE(t.hilfe.themenfenster, 0);
    }
};

// tst_Rundgang declares Q_OBJECT in this source file, so its moc output is included after it.
LEXIBOR_TEST_MAIN(tst_Rundgang)
#include "tst_rundgang.moc"
