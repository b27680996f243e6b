/*
 * Drives the main window through its object names and checks what a user sees: list placeholders,
 * status bar counts, type-to-select, menus, the tool bar, shortcuts and context menus. It also
 * checks each command's prerequisite message or offer, and the window the command opens. Fenster
 * owns a Testumgebung and the frmHaupt built on it. Tests fill the environment's store first and
 * then call oeffnen, because the window reads the catalogue when it is constructed. Dialogs are
 * caught by Modal callbacks that record the dialog's object name and then close it. Message boxes
 * are answered from meldungen.antworten, which has to be set before the action that raises them.
 * cleanup requires that no window is left open after any test.
 */
#include "Dateibaum.h"
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "core/Katalog.h"
#include "review/Lernverlauf.h"
#include "shell/frmHaupt.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

// The main window driven by its object names: lists, status bar, type-to-select,
// and every command's prerequisite check with its messages and offers.
class tst_Haupt : public QObject
{
    Q_OBJECT

private:
    // Every control of the main window that takes the keyboard focus.
    const QStringList fokusFelder{"txtSprache", "lstSprachen", "txtLektion", "lstLektionen", "btnLektionenBearbeiten",
                                  "btnAbfrage"};

    // Bundles the test environment with the main window built on it. The environment is declared
    // first, so it is destroyed after the window that uses it.
    struct Fenster
    {
        Testumgebung t;
        std::unique_ptr<frmHaupt> haupt;

        // Sets the fixed title that messages without their own title reuse, and waits for exposure
        // so clicks and popups land on a shown window.
        void oeffnen()
        {
            t.starten();
            haupt = std::make_unique<frmHaupt>(t.umgebung());
            haupt->setWindowTitle(QStringLiteral("Lexibor für Windows - Anna"));
            haupt->show();
            QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
        }
        // Status bar labels are named Panel1 and Panel2 and hold the language and lesson counts.
        QString panel(int n) const { return Kind<QLabel>(haupt.get(), QStringLiteral("Panel%1").arg(n))->text(); }
        QListView *liste(const QString &name) const { return Kind<QListView>(haupt.get(), name); }
        // Reads every row of column 0 from the model. An empty list still has one row, its
        // placeholder text, which tests compare as an entry.
        QStringList eintraege(const QString &name) const
        {
            QStringList texte;
            const QAbstractItemModel *m = liste(name)->model();
            for (int i = 0; i < m->rowCount(); ++i)
                texte.append(m->index(i, 0).data().toString());
            return texte;
        }
        // Only the first selected row counts. With no selection the result is an empty string.
        QString auswahl(const QString &name) const
        {
            const QModelIndexList zeilen = liste(name)->selectionModel()->selectedRows();
            return zeilen.isEmpty() ? QString() : zeilen.first().data().toString();
        }
        // A button (the tool bar's by its key), a menu item by its object name, or the way
        // through a list's context menu: "lstLektionen > &Vokabeln > &Eintragen".
        void aktion(const QString &name) const
        {
            // For "lstLektionen > &Vokabeln > &Eintragen", the split gives the list name and the
            // two captions to click. A name containing '>' is never looked up as a button or an
            // action.
            if (name.contains(QLatin1Char('>'))) {
                QStringList weg = name.split(QStringLiteral(" > "));
                kontextmenu(weg.takeFirst(), weg);
                return;
            }
            // Buttons are tried before actions, so a tool bar key such as "VokabelnAbfragen"
            // clicks the widget the user would click.
            if (auto *knopf = haupt->findChild<QAbstractButton *>(name)) {
                knopf->click();
                return;
            }
            QAction *a = haupt->findChild<QAction *>(name);
            // An unknown name fails the test with that name instead of crashing on a null action.
            QVERIFY2(a, qPrintable(name));
            a->trigger();
        }
        // Chooses in a list's context menu as the mouse does: a right click on the list,
        // then a click on each caption of the way (a submenu, then its entry).
        void kontextmenu(const QString &listenname, const QStringList &weg) const
        {
            QListView *l = liste(listenname);
            // The text starts as an error, so if the popup never opens and the timer never runs,
            // the check below still fails.
            QString fehler = QStringLiteral("kein Kontextmenü");
            // The walk is queued on a zero timer before the right click, so it runs once the event
            // loop turns with the popup open, even if the click only returns after the menu
            // closes.
            QTimer::singleShot(0, l, [&] {
                fehler = menuWeg(weg);
                if (!fehler.isEmpty()) {
                    // On failure every open popup is closed, so the click can return and the
                    // failure is reported instead of the test hanging.
                    while (QWidget *offen = QApplication::activePopupWidget())
                        offen->close();
                }
            });
            QTest::mouseClick(l->viewport(), Qt::RightButton, {}, QPoint(10, 10));
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
        // Returns an empty string on success, or the reason the walk stopped. For "&Vokabeln",
        // "&Eintragen": the first caption opens a submenu and the loop waits until it is visible.
        // The second caption is clicked in that submenu, whose entry has no menu, so menu becomes
        // null and the loop ends. A further caption after that leaf would give "kein Menü für …".
        static QString menuWeg(const QStringList &weg)
        {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (const QString &text : weg) {
                if (!menu || !menu->isVisible())
                    return QStringLiteral("kein Menü für ") + text;
                const QList<QAction *> eintraege = menu->actions();
                const auto eintrag =
                    std::find_if(eintraege.begin(), eintraege.end(), [&](QAction *a) { return a->text() == text; });
                if (eintrag == eintraege.end())
                    return QStringLiteral("kein Eintrag ") + text;
                QMenu *unter = (*eintrag)->menu();
                // The entry is clicked at its own rectangle, as a mouse would, rather than
                // triggered directly.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*eintrag).center());
                if (unter && !QTest::qWaitFor([unter] { return unter->isVisible(); }))
                    return QStringLiteral("Untermenü geht nicht auf: ") + text;
                menu = unter;
            }
            return QString();
        }
    };

private slots:
    // Fenster is local to each test, so the main window is already gone here. Any window that is
    // still open means a dialog was left running.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void leererSpeicher()
    {
        Fenster f;
        f.oeffnen();
        // An empty store shows a placeholder row in both lists and no selection.
        QCOMPARE(f.eintraege(QStringLiteral("lstSprachen")), QStringList{"Es sind noch keine Sprachen vorhanden"});
        QCOMPARE(f.eintraege(QStringLiteral("lstLektionen")), QStringList{"Es sind noch keine Lektionen vorhanden"});
        QCOMPARE(f.panel(1), QStringLiteral("0 Sprachen vorhanden"));
        QCOMPARE(f.panel(2), QStringLiteral("0 Lektionen vorhanden"));
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QString());
    }

    void eineSpracheEineLektion()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(3));
        f.oeffnen();
        // The counts switch to singular at 1, and with one entry each the language and the lesson
        // are selected without any click.
        QCOMPARE(f.panel(1), QStringLiteral("1 Sprache vorhanden"));
        QCOMPARE(f.panel(2), QStringLiteral("1 Lektion vorhanden"));
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Englisch"));
        QCOMPARE(f.auswahl(QStringLiteral("lstLektionen")), QStringLiteral("Lektion 1"));
    }

    void tippenWaehltAus()
    {
        Fenster f;
        f.t.sprachen({"Englisch", QStringLiteral("Französisch"), "Spanisch"});
        f.t.lektion(QStringLiteral("Französisch"), QStringLiteral("Les verbes"));
        f.oeffnen();
        auto *feld = Kind<QLineEdit>(f.haupt.get(), QStringLiteral("txtSprache"));
        feld->setFocus();
        // "fr" matches "Französisch" although the name starts with a capital letter, and the
        // selection loads that language's lessons straight away.
        QTest::keyClicks(feld, QStringLiteral("fr"));
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Französisch"));
        QCOMPARE(f.eintraege(QStringLiteral("lstLektionen")), QStringList{"Les verbes"});
        QCOMPARE(f.auswahl(QStringLiteral("lstLektionen")), QStringLiteral("Les verbes"));
        QCOMPARE(f.panel(2), QStringLiteral("1 Lektion vorhanden"));

        // "frx" matches no name, so the last match stays selected.
        QTest::keyClicks(feld, QStringLiteral("x"));
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Französisch"));
        // Leaving the box empties it.
        f.liste(QStringLiteral("lstSprachen"))->setFocus();
        QCOMPARE(feld->text(), QString());

        // A click in the list selects and loads as well.
        QListView *sprachen = f.liste(QStringLiteral("lstSprachen"));
        // Row 2 is "Spanisch" in the order the languages were added. Spanisch has no lessons, so
        // the lesson list shows its placeholder.
        const QRect zeile = sprachen->visualRect(sprachen->model()->index(2, 0));
        QTest::mouseClick(sprachen->viewport(), Qt::LeftButton, {}, zeile.center());
        QCOMPARE(f.t.umgebung().katalog.sprache(), QStringLiteral("Spanisch"));
        QCOMPARE(f.eintraege(QStringLiteral("lstLektionen")), QStringList{"Es sind noch keine Lektionen vorhanden"});
    }

    void einzigeSpracheEntfernen()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(2));
        f.t.dateiSchreiben(QStringLiteral("Anderes/bleibt.txt"), "x");
        f.oeffnen();

        // Answering no leaves the lesson file and the count untouched.
        f.t.meldungen.antworten = {Antwort::Nein};
        f.aktion(QStringLiteral("mnuSpracheEntfernen"));
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/Englisch/L1.dat")));
        QCOMPARE(f.panel(1), QStringLiteral("1 Sprache vorhanden"));

        f.t.meldungen.antworten = {Antwort::Ja};
        f.aktion(QStringLiteral("mnuSpracheEntfernen"));
        const TestMeldungen::Box &frage = f.t.meldungen.letzte();
        QCOMPARE(frage.titel, QStringLiteral("Sprache entfernen"));
        QCOMPARE(frage.text, QStringLiteral("Soll die Sprache 'Englisch' wirklich entfernt werden ?\nAlle enthaltenen "
                                            "Lektionen und Vokabeln gehen dabei unwiederruflich verloren."));
        QCOMPARE(frage.symbol, Symbol::Frage);
        // Answering yes deletes the language's folder with its lessons but no other file under the
        // data folder, and the language list file keeps only its header line.
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Englisch")));
        QVERIFY(f.t.existiert(QStringLiteral("Anderes/bleibt.txt")));
        QCOMPARE(f.t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")), QByteArray("Quorvant 2000-File\r\n"));
        QCOMPARE(f.eintraege(QStringLiteral("lstSprachen")), QStringList{"Es sind noch keine Sprachen vorhanden"});
        QCOMPARE(f.eintraege(QStringLiteral("lstLektionen")), QStringList{"Es sind noch keine Lektionen vorhanden"});
        QCOMPARE(f.panel(1), QStringLiteral("0 Sprachen vorhanden"));
        QCOMPARE(f.panel(2), QStringLiteral("0 Lektionen vorhanden"));

        // Renaming and removing now say there is none.
        f.aktion(QStringLiteral("mnuSpracheEntfernen"));
        // Once no language is left, the command only informs, with the main window's title and no
        // question.
        QCOMPARE(f.t.meldungen.letzte().text, QStringLiteral("Es sind noch keine Sprachen vorhanden."));
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Lexibor für Windows - Anna"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Information);
    }

    void entfernenLoeschtNurDieEigeneSprache()
    {
        Fenster f;
        // "Englisch" is a prefix of "Englisch2". Removing the first must not touch the second's
        // folder, which then becomes the selection.
        f.t.sprachen({"Englisch", "Englisch2"});
        f.t.lektion(QStringLiteral("Englisch2"), QStringLiteral("L1"), Testumgebung::vokabeln(1));
        f.oeffnen();
        f.t.meldungen.antworten = {Antwort::Ja};
        f.aktion(QStringLiteral("mnuSpracheEntfernen"));
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Englisch")));
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/Englisch2/L1.dat")));
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Englisch2"));
        QCOMPARE(f.eintraege(QStringLiteral("lstLektionen")), QStringList{"L1"});
    }

    // Every command with a check, against stores from empty to 8 entries.
    void pruefungen_data()
    {
        // 1 adds the language "Englisch". The lesson is always "L1" in it.
        QTest::addColumn<int>("sprachen");   // 0 or 1
        QTest::addColumn<int>("vokabeln");   // -1: no lesson
        QTest::addColumn<QString>("befehl"); // the menu item's object name
        QTest::addColumn<QString>("text");   // the message, empty when none
        QTest::addColumn<QString>("titel");

        const QString titel = QStringLiteral("Lexibor für Windows - Anna");
        const QString sprachFrage =
            QStringLiteral("Es existiert noch keine Sprache.\nSoll nun eine Sprache angelegt werden ?");
        const QString lektionsFrage =
            QStringLiteral("Es existiert noch keine Lektion.\nSoll nun eine Lektion angelegt werden ?");
        const QString vokabelFrage = QStringLiteral("In die Lektion 'L1' wurden noch keine Vokabeln eingetragen.\n"
                                                    "Möchtest Du nun Vokabeln eintragen ?");
        const QString weniger5 =
            QStringLiteral("Die Lektion 'L1' enthält weniger als 5 Vokabeleinträge.\nDaher kann die "
                           "Funktion Multiple Choice nicht ausgeführt werden.");
        const QString weniger8 = QStringLiteral("In der Lektion 'L1' befinden sich weniger als 8 Vokabeln.\nDas "
                                                "Vokabel-Spiel kann jedoch nur gestartet werden, wenn in die markierte "
                                                "Lektion bereits 8 oder mehr Vokabeln eingetragen wurden.");
        const QString keine = QStringLiteral("Es existieren noch keine Sprachen.\n");

        // Commands that need a lesson offer to create a language on an empty store. Commands that
        // only read existing entries, such as export, mixer, review, search and game, inform
        // instead and use the window title.
        QTest::newRow("test, empty store") << 0 << -1 << "mnuVokabelnAbfragen" << sprachFrage << "Sprache anlegen ?";
        QTest::newRow("enter, empty store") << 0 << -1 << "mnuVokabelnEintragen" << sprachFrage << "Sprache anlegen ?";
        QTest::newRow("edit entries, empty store")
            << 0 << -1 << "mnuVokabelnBearbeiten" << sprachFrage << "Sprache anlegen ?";
        QTest::newRow("multiple choice, empty store")
            << 0 << -1 << "mnuVokabelnEinüben" << sprachFrage << "Sprache anlegen ?";
        QTest::newRow("lessons, empty store")
            << 0 << -1 << "mnuLektionenBearbeiten" << sprachFrage << "Sprache anlegen ?";
        QTest::newRow("export, empty store")
            << 0 << -1 << "mnuExportieren"
            << keine + QStringLiteral("Aus diesem Grund kann kein Vokabelexport durchgeführt werden.") << titel;
        QTest::newRow("text export, empty store")
            << 0 << -1 << "mnuTextExportieren"
            << keine + QStringLiteral("Aus diesem Grund kann kein Vokabelexport durchgeführt werden.") << titel;
        QTest::newRow("mixer, empty store")
            << 0 << -1 << "mnuVokabelMixer"
            << keine + QStringLiteral("Aus diesem Grund kann der Vokabel-Mixer nicht gestartet werden.") << titel;
        QTest::newRow("review, empty store")
            << 0 << -1 << "mnuWiederholen"
            << keine + QStringLiteral("Aus diesem Grund kann keine Wiederholung gestartet werden.") << titel;
        QTest::newRow("search, empty store")
            << 0 << -1 << "mnuVokabelnSuchen"
            << keine + QStringLiteral("Aus diesem Grund kann keine Suche durgeführt werden.") << titel;
        QTest::newRow("game, empty store")
            << 0 << -1 << "mnuVokabelSpiel"
            << keine + QStringLiteral("Aus diesem Grund kann das Vokabel-Spiel nicht gestartet werden.") << titel;
        QTest::newRow("rename, empty store")
            << 0 << -1 << "mnuSpracheÄndern" << QStringLiteral("Es sind noch keine Sprachen vorhanden.") << titel;

        // With a language but no lesson, test, enter and the game offer to create a lesson.
        QTest::newRow("test, no lesson") << 1 << -1 << "mnuVokabelnAbfragen" << lektionsFrage << "Lektion anlegen ?";
        QTest::newRow("enter, no lesson") << 1 << -1 << "mnuVokabelnEintragen" << lektionsFrage << "Lektion anlegen ?";
        QTest::newRow("game, no lesson") << 1 << -1 << "mnuVokabelSpiel" << lektionsFrage << "Lektion anlegen ?";

        // An empty lesson makes test, edit and multiple choice offer to enter entries.
        QTest::newRow("test, empty lesson")
            << 1 << 0 << "mnuVokabelnAbfragen" << vokabelFrage << "Vokabeln eintragen ?";
        QTest::newRow("edit entries, empty lesson")
            << 1 << 0 << "mnuVokabelnBearbeiten" << vokabelFrage << "Vokabeln eintragen ?";
        QTest::newRow("multiple choice, empty lesson")
            << 1 << 0 << "mnuVokabelnEinüben" << vokabelFrage << "Vokabeln eintragen ?";
        // The lower bounds are 5 entries for multiple choice and 8 for the game. 4 and 7 lie one
        // below them, and genugVokabelnOeffnen checks 5 and 8.
        QTest::newRow("multiple choice, 4") << 1 << 4 << "mnuVokabelnEinüben" << weniger5 << titel;
        QTest::newRow("game, 7") << 1 << 7 << "mnuVokabelSpiel" << weniger8 << titel;
    }
    void pruefungen()
    {
        QFETCH(int, sprachen);
        QFETCH(int, vokabeln);
        QFETCH(QString, befehl);
        QFETCH(QString, text);
        QFETCH(QString, titel);
        Fenster f;
        if (sprachen)
            f.t.sprachen({"Englisch"});
        if (vokabeln >= 0)
            f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(vokabeln));
        f.oeffnen();
        const QByteArray vorher = f.t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat"));

        // Each offer is declined, so the command stops after exactly one box and opens nothing.
        f.t.meldungen.antworten = {Antwort::Nein};
        f.aktion(befehl);
        QCOMPARE(f.t.meldungen.boxen.size(), 1);
        QCOMPARE(f.t.meldungen.letzte().text, text);
        QCOMPARE(f.t.meldungen.letzte().titel, titel);
        // Questions carry the question symbol and plain notices the information symbol.
        QCOMPARE(f.t.meldungen.letzte().symbol, f.t.meldungen.letzte().frage ? Symbol::Frage : Symbol::Information);
        QCOMPARE(f.t.meldungen.unbeantwortet, 0);
        // A check changes no data.
        QCOMPARE(f.t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")), vorher);
    }

    // With enough entries the check asks nothing and the command runs: its window opens,
    // or it says that it is not there yet.
    void genugVokabelnOeffnen_data()
    {
        QTest::addColumn<int>("vokabeln");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster"); // empty: the command is not available yet
        // Each row sits exactly at the bound that pruefungen rejects one below, so a check that is
        // off by one fails here.
        QTest::newRow("test, 4") << 4 << "mnuVokabelnAbfragen"
                                 << "frmAbfrage";
        // Entering is the only command that accepts an empty lesson, since it is the way to fill
        // it.
        QTest::newRow("enter into an empty lesson")
            << 0 << "mnuVokabelnEintragen" << QStringLiteral("frmVokabelnHinzufügen");
        QTest::newRow("multiple choice, 5") << 5 << "mnuVokabelnEinüben"
                                            << "frmMultipleChoice";
        QTest::newRow("game, 8") << 8 << "mnuVokabelSpiel"
                                 << "frmMemory";
        QTest::newRow("mixer") << 1 << "mnuVokabelMixer"
                               << "frmMixer";
        // Context menu rows use the captions of the lesson list's menu, so the same command is
        // checked through a second way in.
        QTest::newRow("context menu: multiple choice")
            << 5 << QStringLiteral("lstLektionen > Vokabeln &einüben (Multiple Choice)") << "frmMultipleChoice";
        QTest::newRow("context menu: memory") << 8 << "lstLektionen > &Vokabel-Memory"
                                              << "frmMemory";
        QTest::newRow("context menu: mixer") << 1 << "lstLektionen > Vokabel-&Mixer"
                                             << "frmMixer";
    }
    void genugVokabelnOeffnen()
    {
        QFETCH(int, vokabeln);
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(vokabeln));
        f.oeffnen();
        QString geoeffnet;
        // The callback records which dialog opened and rejects it, so the command returns.
        Modal m([&](QWidget *dialog) {
            geoeffnet = dialog->objectName();
            qobject_cast<QDialog *>(dialog)->done(QDialog::Rejected);
        });
        f.aktion(befehl);
        QCOMPARE(geoeffnet, fenster);
        QStringList texte;
        for (const TestMeldungen::Box &box : f.t.meldungen.boxen)
            texte.append(box.text);
        // Comparing all message texts, not just the count, shows which unexpected message
        // appeared.
        QCOMPARE(texte, QStringList());
    }

    // The mixer hands its entries to the test dialog, which the shell opens for it.
    void mixerStartetDieAbfrage()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(3));
        // L1 has 3 entries and L2 has 4. Selecting both lessons in the mixer gives 3 + 4 = 7
        // entries, which the test dialog's counter has to show.
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L2"), Testumgebung::vokabeln(4));
        f.oeffnen();
        QString abfrage;
        QString zaehler;
        // The second Modal is set up inside the mixer's callback, before OK, so it is in place
        // when the mixer opens the test dialog.
        Modal mixer([&](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmMixer"));
            Kind<QListWidget>(dialog, QStringLiteral("lstLektionen"))->selectAll();
            Modal test([&](QWidget *d) {
                abfrage = d->objectName();
                zaehler = Kind<QLabel>(d, QStringLiteral("lblVokNr"))->text();
                qobject_cast<QDialog *>(d)->done(QDialog::Rejected);
            });
            Kind<QPushButton>(dialog, QStringLiteral("btnOK"))->click();
            QVERIFY(test.ausgefuehrt());
        });
        f.aktion(QStringLiteral("mnuVokabelMixer"));
        QVERIFY(mixer.ausgefuehrt());
        QCOMPARE(abfrage, QStringLiteral("frmAbfrage"));
        QCOMPARE(zaehler, QStringLiteral("Vokabel Nr. 1 von 7 --> noch 7 Vokabeln zu wiederholen"));
        // After both dialogs close, only the main window is left open.
        QCOMPARE(OffeneFenster(), QStringList{QStringLiteral("frmHaupt")});
    }

    // Every command key works from every control of the main window that can take the
    // focus, type-to-select boxes included: the keys are pressed on the focused widget.
    void befehlstastenVonJedemFeld_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QKeyCombination>("taste");
        QTest::addColumn<QString>("fenster"); // the window that opens; empty: see "meldung"
        QTest::addColumn<QString>("meldung"); // the message shown instead; "Hilfe": the help
        // An empty window means the key opens no dialog. The message "Hilfe" marks F1, which
        // counts a help call instead of showing a box.
        struct Taste
        {
            const char *name;
            QKeyCombination taste;
            const char *fenster;
            const char *meldung;
        };
        const Taste tasten[] = {
            {"Strg+A", Qt::CTRL | Qt::Key_A, "frmAbfrage", ""},
            {"Strg+B", Qt::CTRL | Qt::Key_B, "frmLektionen", ""},
            {"Strg+E", Qt::CTRL | Qt::Key_E, "frmMultipleChoice", ""},
            {"Strg+M", Qt::CTRL | Qt::Key_M, "frmMixer", ""},
            {"Strg+V", Qt::CTRL | Qt::Key_V, "frmMemory", ""},
            {"Strg+W", Qt::CTRL | Qt::Key_W, "frmWiederholen", ""},
            {"F3", QKeyCombination(Qt::Key_F3), "frmSuchen", ""},
            {"F1", QKeyCombination(Qt::Key_F1), "", "Hilfe"},
        };
        // Every focus field is crossed with every key: 6 fields × 8 keys gives 48 rows.
        for (const QString &feld : fokusFelder) {
            for (const Taste &t : tasten) {
                QTest::addRow("%s, %s", qPrintable(feld), t.name)
                    << feld << t.taste << QString::fromUtf8(t.fenster) << QString::fromUtf8(t.meldung);
            }
        }
    }
    // Guards the list behind the key matrix: a new focusable control that is missing from
    // fokusFelder fails here instead of going untested.
    void fokusFelderVollstaendig()
    {
        Fenster f;
        f.oeffnen();
        QStringList felder;
        for (QWidget *w : f.haupt->findChildren<QWidget *>()) {
            // Only visible, enabled widgets that accept Tab focus count. Both lists are sorted, so
            // order plays no part.
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                felder.append(w->objectName());
        }
        felder.sort();
        QStringList erwartet = fokusFelder;
        erwartet.sort();
        QCOMPARE(felder, erwartet);
    }

    void befehlstastenVonJedemFeld()
    {
        QFETCH(QString, feld);
        QFETCH(QKeyCombination, taste);
        QFETCH(QString, fenster);
        QFETCH(QString, meldung);
        Fenster f;
        f.t.sprachen({"Englisch"});
        // 10 entries pass every check, including the game's 8, so each key opens its window
        // instead of a message.
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(10));
        f.oeffnen();
        // The window is activated and the wait is for real focus, since keys that reach an
        // inactive window or the wrong widget would not exercise the shortcut from that field.
        f.haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.haupt.get()));
        auto *ziel = f.haupt->findChild<QWidget *>(feld);
        QVERIFY(ziel);
        ziel->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), ziel);

        QString geoeffnet;
        // F1 opens the help window, which is no dialog.
        Modal m(
            [&](QWidget *dialog) {
                geoeffnet = dialog->objectName();
                qobject_cast<QDialog *>(dialog)->done(QDialog::Rejected);
            },
            fenster.isEmpty() ? Modal::Erwartung::Vielleicht : Modal::Erwartung::Muss);
        // The key goes to whatever holds the focus now, which is the control under test.
        QTest::keyClick(QApplication::focusWidget(), taste.key(), taste.keyboardModifiers());
        QCOMPARE(geoeffnet, fenster);
        if (meldung == QLatin1String("Hilfe")) {
            QCOMPARE(f.t.hilfe.themenfenster, 1);
        } else {
            QStringList texte;
            for (const TestMeldungen::Box &box : f.t.meldungen.boxen)
                texte.append(box.text);
            QCOMPARE(texte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        }
        // A type-to-select box still takes the letters of a name.
        if (auto *box = qobject_cast<QLineEdit *>(ziel)) {
            ziel->setFocus();
            QTest::keyClicks(box, QStringLiteral("en"));
            QCOMPARE(box->text(), QStringLiteral("en"));
        }
    }

    // Each command opens its own window once its check passes, and an accepted offer opens
    // the window that creates what is missing.
    void befehleOeffnenIhrFenster_data()
    {
        QTest::addColumn<bool>("sprache");
        QTest::addColumn<int>("vokabeln"); // -1: no lesson
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        // Tool bar rows use the button's key, so aktion clicks the tool button and not the menu
        // item.
        QTest::newRow("options, menu") << true << 8 << "mnuEinstellungenÄndern"
                                       << "frmOptions";
        QTest::newRow("options, tool bar") << true << 8 << "Properties"
                                           << "frmOptions";
        QTest::newRow("log, menu") << true << 8 << "mnuProtokollEinsehen"
                                   << "frmProtokoll";
        QTest::newRow("log, tool bar") << true << 8 << "Protokoll"
                                       << "frmProtokoll";
        QTest::newRow("statistics, menu") << true << 8 << "mnuStatistik"
                                          << "frmStatistik";
        QTest::newRow("statistics, tool bar") << true << 8 << "Statistik"
                                              << "frmStatistik";
        // Statistics has no prerequisite and opens even without a language.
        QTest::newRow("statistics without a language") << false << -1 << "mnuStatistik"
                                                       << "frmStatistik";
        QTest::newRow("add language") << false << -1 << "mnuSpracheHinzufügen"
                                      << "frmSprache";
        QTest::newRow("rename language") << true << 8 << "mnuSpracheÄndern"
                                         << "frmSprache";
        QTest::newRow("lessons") << true << 8 << "mnuLektionenBearbeiten"
                                 << "frmLektionen";
        QTest::newRow("lessons, context menu") << true << 8 << "lstLektionen > &Lektionen bearbeiten"
                                               << "frmLektionen";
        QTest::newRow("test, button") << true << 1 << "btnAbfrage"
                                      << "frmAbfrage";
        QTest::newRow("test, menu") << true << 1 << "mnuVokabelnAbfragen"
                                    << "frmAbfrage";
        QTest::newRow("test, tool bar") << true << 1 << "VokabelnAbfragen"
                                        << "frmAbfrage";
        QTest::newRow("test, context menu") << true << 1 << "lstLektionen > Vokabeln &abfragen"
                                            << "frmAbfrage";
        QTest::newRow("review, menu") << true << 0 << "mnuWiederholen" << QStringLiteral("frmWiederholen");
        QTest::newRow("review, tool bar") << true << 0 << "Wiederholen" << QStringLiteral("frmWiederholen");
        QTest::newRow("search, menu") << true << 0 << "mnuVokabelnSuchen" << QStringLiteral("frmSuchen");
        QTest::newRow("search, tool bar") << true << 0 << "VokabelnSuchen" << QStringLiteral("frmSuchen");
        QTest::newRow("enter, menu") << true << 0 << "mnuVokabelnEintragen" << QStringLiteral("frmVokabelnHinzufügen");
        QTest::newRow("enter, tool bar") << true << 3 << "VokabelnEintragen" << QStringLiteral("frmVokabelnHinzufügen");
        QTest::newRow("enter, context menu")
            << true << 3 << "lstLektionen > &Vokabeln > &Eintragen" << QStringLiteral("frmVokabelnHinzufügen");
        QTest::newRow("edit, menu") << true << 3 << "mnuVokabelnBearbeiten"
                                    << "frmVokabelnBearbeiten";
        QTest::newRow("edit, tool bar") << true << 3 << "VokabelnBearbeiten"
                                        << "frmVokabelnBearbeiten";
        QTest::newRow("edit, context menu") << true << 3 << "lstLektionen > &Vokabeln > &Bearbeiten"
                                            << "frmVokabelnBearbeiten";
        // These rows lack a prerequisite and answer yes. A missing language opens the language
        // dialog, a missing lesson the lessons editor, and an empty lesson the entry dialog.
        QTest::newRow("empty lesson offers entering")
            << true << 0 << "mnuVokabelnAbfragen" << QStringLiteral("frmVokabelnHinzufügen");
        QTest::newRow("test offers a language") << false << -1 << "mnuVokabelnAbfragen"
                                                << "frmSprache";
        QTest::newRow("lessons offer a language") << false << -1 << "mnuLektionenBearbeiten"
                                                  << "frmSprache";
        QTest::newRow("test offers a lesson") << true << -1 << "mnuVokabelnAbfragen"
                                              << "frmLektionen";
        QTest::newRow("game offers a lesson") << true << -1 << "mnuVokabelSpiel"
                                              << "frmLektionen";
    }
    void befehleOeffnenIhrFenster()
    {
        QFETCH(bool, sprache);
        QFETCH(int, vokabeln);
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        Fenster f;
        if (sprache)
            f.t.sprachen({"Englisch"});
        if (vokabeln >= 0)
            f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(vokabeln));
        f.oeffnen();
        // Every offer is accepted, so the command or its offered window opens.
        f.t.meldungen.antworten = {Antwort::Ja};
        QString geoeffnet;
        Modal m([&](QWidget *dialog) {
            geoeffnet = dialog->objectName();
            qobject_cast<QDialog *>(dialog)->done(QDialog::Rejected);
        });
        f.aktion(befehl);
        QCOMPARE(geoeffnet, fenster);
        QCOMPARE(f.t.meldungen.unbeantwortet, 0);
    }

    void listenaenderungWaehltNichtsNebenbei()
    {
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.oeffnen();
        // Deleting Spanisch's lesson list turns a detour into something visible: the check below
        // expects the file to stay absent after the rename.
        QVERIFY(QFile::remove(f.t.pfad(QStringLiteral("Vokabeln/Spanisch/Lektionen.dat"))));
        // Renaming the selected language removes its row; the view must not hand the
        // neighbour to the catalogue on the way (that would load Spanisch's lessons).
        f.t.umgebung().katalog.sprachen().ListenEintragErsetzen(QStringLiteral("Englisch"), QStringLiteral("Zulu"));
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Spanisch/Lektionen.dat")));
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Zulu"));
        QCOMPARE(f.t.umgebung().katalog.sprache(), QStringLiteral("Zulu"));
    }

    void spracheAendernGibtDenNamenVor()
    {
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.oeffnen();
        // Selecting row 1 ("Spanisch") through the catalogue first, so the double click below
        // lands on the row that is already selected.
        f.t.umgebung().katalog.sprachen().auswaehlen(1);
        QString titel, text, markiert;
        Modal m([&](QWidget *dialog) {
            titel = dialog->windowTitle();
            auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("txtSprache"));
            text = feld->text();
            markiert = feld->selectedText();
            qobject_cast<QDialog *>(dialog)->done(QDialog::Rejected);
        });
        // A double click on the language list renames the selected language.
        QListView *sprachen = f.liste(QStringLiteral("lstSprachen"));
        QTest::mouseDClick(sprachen->viewport(), Qt::LeftButton, {},
                           sprachen->visualRect(sprachen->model()->index(1, 0)).center());
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(text, QStringLiteral("Spanisch"));
        // The field starts with the current name fully selected, so typing replaces it.
        QCOMPARE(markiert, QStringLiteral("Spanisch"));
    }

    // A double click on the lessons starts a test; a click on the lessons' button opens
    // the editor and leaves the focus in the lessons' list.
    void mausAufLektionen()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(3));
        f.oeffnen();
        f.haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.haupt.get()));
        QStringList geoeffnet;
        const auto schliessen = [&](QWidget *dialog) {
            geoeffnet.append(dialog->objectName());
            qobject_cast<QDialog *>(dialog)->done(QDialog::Rejected);
        };
        {
            // Each double click and button click gets its own Modal scope, so each is checked to
            // open exactly one dialog, and geoeffnet records them in order.
            Modal m(schliessen);
            QListView *lektionen = f.liste(QStringLiteral("lstLektionen"));
            QTest::mouseDClick(lektionen->viewport(), Qt::LeftButton, {},
                               lektionen->visualRect(lektionen->model()->index(0, 0)).center());
            QVERIFY(m.ausgefuehrt());
        }
        {
            Modal m(schliessen);
            auto *knopf = Kind<QToolButton>(f.haupt.get(), QStringLiteral("btnLektionenBearbeiten"));
            knopf->setFocus();
            QTest::mouseClick(knopf, Qt::LeftButton);
            QVERIFY(m.ausgefuehrt());
        }
        QCOMPARE(geoeffnet, QStringList({"frmAbfrage", "frmLektionen"}));
        // After the lessons editor closes, the focus goes back to the lesson list and does not
        // stay on the button that opened it.
        QCOMPARE(f.haupt->focusWidget(), f.liste(QStringLiteral("lstLektionen")));
    }

    void kontextmenuStandardEintraege()
    {
        Fenster f;
        f.oeffnen();
        auto *sprachmenu = f.haupt->findChild<QMenu *>(QStringLiteral("mnuSprache"));
        auto *lektionsmenu = f.haupt->findChild<QMenu *>(QStringLiteral("mnuKontextLektionen"));
        QVERIFY(sprachmenu && lektionsmenu);

        const auto standardBeiRechtsklick = [&](const QString &liste, QMenu *menu) {
            QString standard;
            // The 50 ms timer reads the default entry while the popup is open and then closes it,
            // so the right click returns.
            QTimer::singleShot(50, menu, [&, menu] {
                standard = menu->defaultAction() ? menu->defaultAction()->text() : QString();
                menu->close();
            });
            QTest::mouseClick(f.liste(liste)->viewport(), Qt::RightButton, {}, QPoint(10, 10));
            return standard;
        };
        // With an empty store, the defaults are the actions that create something.
        QCOMPARE(standardBeiRechtsklick(QStringLiteral("lstSprachen"), sprachmenu), QStringLiteral("&Hinzufügen"));
        QCOMPARE(standardBeiRechtsklick(QStringLiteral("lstLektionen"), lektionsmenu),
                 QStringLiteral("&Lektionen bearbeiten"));

        Fenster g;
        g.t.sprachen({"Englisch", "Spanisch"});
        g.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(1));
        g.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L2"), Testumgebung::vokabeln(1));
        g.oeffnen();
        // The right click leaves the selection alone.
        QListView *lektionen = g.liste(QStringLiteral("lstLektionen"));
        auto *menu = g.haupt->findChild<QMenu *>(QStringLiteral("mnuKontextLektionen"));
        QString standard;
        QTimer::singleShot(50, menu, [&] {
            standard = menu->defaultAction()->text();
            menu->close();
        });
        // A right click on row 1 (L2) shows the menu with testing as its default, but the check
        // below expects L1 still selected.
        QTest::mouseClick(lektionen->viewport(), Qt::RightButton, {},
                          lektionen->visualRect(lektionen->model()->index(1, 0)).center());
        QCOMPARE(standard, QStringLiteral("Vokabeln &abfragen"));
        QCOMPARE(g.auswahl(QStringLiteral("lstLektionen")), QStringLiteral("L1"));

        // The keyboard's menu key opens the same menu.
        standard.clear();
        QTimer::singleShot(50, menu, [&] {
            standard = menu->defaultAction()->text();
            menu->close();
        });
        // A keyboard context event carries no mouse press and must open the same menu with the
        // same default. The catalogue's lesson stays L1.
        QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(5, 5), lektionen->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(lektionen, &taste);
        QCOMPARE(standard, QStringLiteral("Vokabeln &abfragen"));
        QCOMPARE(g.t.umgebung().katalog.lektion(), QStringLiteral("L1"));
    }

    void menusUndWerkzeugleiste()
    {
        Fenster f;
        f.oeffnen();
        // Turns a menu's actions into captions, with "-" for each separator.
        const auto texte = [&](const QString &name) {
            QStringList t;
            for (QAction *a : f.haupt->findChild<QMenu *>(name)->actions())
                t.append(a->isSeparator() ? QStringLiteral("-") : a->text());
            return t;
        };
        QCOMPARE(texte(QStringLiteral("mnuDatei")),
                 QStringList({"&Importieren", "Aus &Textdatei importieren …", "Aus &KVTML-Datei importieren …",
                              "&Exportieren", "Als Textdatei e&xportieren …", "-", "&Beenden"}));
        QCOMPARE(texte(QStringLiteral("mnuSprache")),
                 QStringList({QStringLiteral("&Hinzufügen"), QStringLiteral("&Ändern"), "&Entfernen"}));
        QCOMPARE(texte(QStringLiteral("mnuVokabeln")),
                 QStringList({"&Eintragen", "&Bearbeiten", "-", "&Abfragen", "&Wiederholen", "Vokabel-&Mixer", "-",
                              QStringLiteral("&Einüben (Multiple Choice)"), "&Vokabel-Spiel", "-", "&Suchen"}));
        QCOMPARE(texte(QStringLiteral("mnuEinstellungen")),
                 QStringList({QStringLiteral("&Ändern"), "-", QStringLiteral("&Benutzernamen ändern"),
                              "&Prokoll einsehen", "&Statistik"}));
        QCOMPARE(
            texte(QStringLiteral("mnuHilfe")),
            QStringList({"&Hilfethemen", "&Hilfe verwenden", "-", QStringLiteral("&Lexibor für Windows im Internet"),
                         "-", QStringLiteral("&Info über Lexibor für Windows")}));
        // The context menu's captions, as it shows them; once it is closed the menus read
        // as before.
        QStringList kontext, untermenu;
        // The context menu's captions are read while it is shown and compared afterwards,
        // alongside the main menu, which must read as before.
        QTimer::singleShot(0, f.haupt.get(), [&] {
            kontext = texte(QStringLiteral("mnuKontextLektionen"));
            untermenu = texte(QStringLiteral("mnuKontextVokabeln"));
            QApplication::activePopupWidget()->close();
        });
        QTest::mouseClick(f.liste(QStringLiteral("lstLektionen"))->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(kontext,
                 QStringList({"&Lektionen bearbeiten", "-", "&Vokabeln", "-", "Vokabeln &abfragen", "Vokabel-&Mixer",
                              "-", QStringLiteral("Vokabeln &einüben (Multiple Choice)"), "&Vokabel-Memory"}));
        QCOMPARE(untermenu, QStringList({"&Eintragen", "&Bearbeiten"}));
        QCOMPARE(texte(QStringLiteral("mnuVokabeln")),
                 QStringList({"&Eintragen", "&Bearbeiten", "-", "&Abfragen", "&Wiederholen", "Vokabel-&Mixer", "-",
                              QStringLiteral("&Einüben (Multiple Choice)"), "&Vokabel-Spiel", "-", "&Suchen"}));
        QCOMPARE(texte(QStringLiteral("mnuLektionen")), QStringList({"&Bearbeiten"}));

        // Each shortcut is checked on the action looked up by object name, which covers the menu,
        // tool bar and context menu together when they share the action.
        const QList<std::pair<QString, QKeySequence>> kurz{
            {"mnuLektionenBearbeiten", QKeySequence(Qt::CTRL | Qt::Key_B)},
            {"mnuVokabelnAbfragen", QKeySequence(Qt::CTRL | Qt::Key_A)},
            {"mnuVokabelMixer", QKeySequence(Qt::CTRL | Qt::Key_M)},
            {"mnuWiederholen", QKeySequence(Qt::CTRL | Qt::Key_W)},
            {QStringLiteral("mnuVokabelnEinüben"), QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"mnuVokabelSpiel", QKeySequence(Qt::CTRL | Qt::Key_V)},
            {"mnuVokabelnSuchen", QKeySequence(Qt::Key_F3)},
            {"mnuHilfethemen", QKeySequence(Qt::Key_F1)}};
        for (const auto &[name, folge] : kurz)
            QCOMPARE(f.haupt->findChild<QAction *>(name)->shortcut(), folge);

        QStringList schluessel, tipps;
        auto *leiste = f.haupt->findChild<QToolBar *>(QStringLiteral("Toolbar"));
        for (QAction *a : leiste->actions()) {
            if (a->isSeparator()) {
                schluessel.append(QStringLiteral("-"));
            } else {
                // Separators add only "-" to the keys and nothing to the tooltips, so the key list
                // has 13 items and the tooltip list 11.
                schluessel.append(leiste->widgetForAction(a)->objectName());
                tipps.append(leiste->widgetForAction(a)->toolTip());
            }
        }
        QCOMPARE(schluessel, QStringList({"VokabelnEintragen", "VokabelnBearbeiten", "VokabelnAbfragen", "Wiederholen",
                                          "-", "Properties", "VokabelnSuchen", "Protokoll", "Statistik", "-",
                                          "Hilfethemen", "WindowsHilfe", "InformationDialog"}));
        QCOMPARE(tipps,
                 QStringList({"Vokabeln eintragen", "Vokabeln bearbeiten", "Vokabeln abfragen",
                              QStringLiteral("Fällige Vokabeln wiederholen"), QStringLiteral("Einstellungen ändern"),
                              "Vokabeln suchen", "Protokoll anzeigen", "Statistik anzeigen", "Hilfethemen",
                              "Hilfe verwenden", QStringLiteral("Info über Lexibor für Windows")}));
        QCOMPARE(Kind<QToolButton>(f.haupt.get(), QStringLiteral("btnLektionenBearbeiten"))->toolTip(),
                 QStringLiteral("Bietet die Möglichkeit, die Liste der Lektionen zu bearbeiten"));
        // As the default button, "btnAbfrage" receives Return from the lists, which
        // enterStartetDieAbfrage relies on.
        QVERIFY(Kind<QPushButton>(f.haupt.get(), QStringLiteral("btnAbfrage"))->isDefault());
    }

    // A command is one QAction: the menu item, the tool bar button and the context menu's
    // entry are that same object, so they cannot drift apart.
    void eineAktionJeBefehl()
    {
        Fenster f;
        f.oeffnen();
        QMenuBar *leiste = f.haupt->menuBar();
        // Searches one level of the menu bar's menus by object name and returns nullptr if there
        // is no match. Submenu entries are not reached.
        const auto menuAktion = [&](const QString &name) -> QAction * {
            for (QAction *titel : leiste->actions()) {
                for (QAction *a : titel->menu()->actions()) {
                    if (a->objectName() == name)
                        return a;
                }
            }
            return nullptr;
        };

        const QList<std::pair<QString, QString>> knoepfe{{"VokabelnEintragen", "mnuVokabelnEintragen"},
                                                         {"VokabelnBearbeiten", "mnuVokabelnBearbeiten"},
                                                         {"VokabelnAbfragen", "mnuVokabelnAbfragen"},
                                                         {"Wiederholen", "mnuWiederholen"},
                                                         {"Properties", QStringLiteral("mnuEinstellungenÄndern")},
                                                         {"VokabelnSuchen", "mnuVokabelnSuchen"},
                                                         {"Protokoll", "mnuProtokollEinsehen"},
                                                         {"Statistik", "mnuStatistik"},
                                                         {"Hilfethemen", "mnuHilfethemen"},
                                                         {"WindowsHilfe", "mnuHilfeVerwenden"},
                                                         {"InformationDialog", "mnuInfo"}};
        for (const auto &[knopf, menueintrag] : knoepfe) {
            QAction *imMenu = menuAktion(menueintrag);
            QVERIFY2(imMenu, qPrintable(menueintrag));
            // Identity of the action, not equality of text: the tool button has to hold the very
            // QAction of the menu item.
            QCOMPARE(Kind<QToolButton>(f.haupt.get(), knopf)->defaultAction(), imMenu);
        }

        auto *kontext = f.haupt->findChild<QMenu *>(QStringLiteral("mnuKontextLektionen"));
        auto *vokabeln = f.haupt->findChild<QMenu *>(QStringLiteral("mnuKontextVokabeln"));
        QVERIFY(kontext && vokabeln);
        // Separators and submenu titles are dropped, so only command entries are compared in their
        // order.
        const auto eintraege = [](QMenu *menu) {
            QList<QAction *> liste;
            for (QAction *a : menu->actions()) {
                if (!a->isSeparator() && !a->menu())
                    liste.append(a);
            }
            return liste;
        };
        const QList<QAction *> erwartet{menuAktion("mnuLektionenBearbeiten"), menuAktion("mnuVokabelnAbfragen"),
                                        menuAktion("mnuVokabelMixer"), menuAktion(QStringLiteral("mnuVokabelnEinüben")),
                                        menuAktion("mnuVokabelSpiel")};
        QCOMPARE(eintraege(kontext), erwartet);
        QCOMPARE(eintraege(vokabeln),
                 (QList<QAction *>{menuAktion("mnuVokabelnEintragen"), menuAktion("mnuVokabelnBearbeiten")}));
        // The languages' context menu is the "&Sprache" menu itself.
        auto *sprache = f.haupt->findChild<QMenu *>(QStringLiteral("mnuSprache"));
        QString gezeigt;
        // The popup that a right click on the language list opens is recorded by its object name
        // and closed.
        QTimer::singleShot(0, f.haupt.get(), [&] {
            if (QWidget *offen = QApplication::activePopupWidget()) {
                gezeigt = offen->objectName();
                offen->close();
            }
        });
        QTest::mouseClick(f.liste(QStringLiteral("lstSprachen"))->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(gezeigt, sprache->objectName());

        // No second action for a command hides elsewhere in the window: each action is an
        // item of the menu bar (or a separator, a submenu's title, the tool bar's own).
        const QAction *eigene = f.haupt->findChild<QToolBar *>(QStringLiteral("Toolbar"))->toggleViewAction();
        // Every other action found anywhere in the window must be the same pointer the menu bar
        // holds under its name. A second action with the same name fails, and so does one that is
        // not in the menu bar.
        for (QAction *a : f.haupt->findChildren<QAction *>()) {
            if (!a->isSeparator() && !a->menu() && a != eigene)
                QVERIFY2(menuAktion(a->objectName()) == a, qPrintable(a->objectName()));
        }
    }

    void tastaturErreichtDieMenus()
    {
        Fenster f;
        f.oeffnen();
        f.haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.haupt.get()));
        // The window is activated first, because Alt+V only reaches the menu bar of the active
        // window. It must open the menu named "mnuVokabeln".
        QTest::keyClick(f.haupt.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget *popup = QApplication::activePopupWidget();
        QCOMPARE(popup->objectName(), QStringLiteral("mnuVokabeln"));
        popup->close();
    }

    void hilfeUndVerweise()
    {
        Fenster f;
        f.oeffnen();
        QTest::keyClick(f.haupt.get(), Qt::Key_F1);
        // F1, the tool bar's help button and the internet item each reach the environment's help
        // or shell service and are counted there, so no real browser or help viewer opens.
        QCOMPARE(f.t.hilfe.themenfenster, 1);
        QTest::mouseClick(f.haupt->findChild<QToolBar *>(QStringLiteral("Toolbar"))
                              ->findChild<QWidget *>(QStringLiteral("WindowsHilfe")),
                          Qt::LeftButton);
        QCOMPARE(f.t.hilfe.hilfeZurHilfe, 1);
        f.aktion(QStringLiteral("mnuInternet"));
        QCOMPARE(f.t.shell.adressen, QStringList{Produktseite()});
    }

    void enterStartetDieAbfrage()
    {
        Fenster f;
        f.oeffnen();
        // With an empty store, Return in the language list goes to the default test button, whose
        // check asks to create a language. The question is declined.
        f.t.meldungen.antworten = {Antwort::Nein};
        f.liste(QStringLiteral("lstSprachen"))->setFocus();
        QTest::keyClick(f.liste(QStringLiteral("lstSprachen")), Qt::Key_Return);
        QCOMPARE(f.t.meldungen.boxen.size(), 1);
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Sprache anlegen ?"));
    }

    void hauptfensterWaechstUndMerktSichDieGroesse()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.oeffnen();
        // anfang is the window's size on first showing. It is both the size the layout needs and
        // the lower bound for later resizing.
        const QSize anfang = f.haupt->size();
        const QSize liste = f.liste(QStringLiteral("lstLektionen"))->size();
        f.haupt->resize(anfang + QSize(300, 200));
        QCOMPARE(f.haupt->size(), anfang + QSize(300, 200));
        // The lists take what the window grows by.
        QVERIFY(f.liste(QStringLiteral("lstLektionen"))->width() >= liste.width() + 100);
        QVERIFY(f.liste(QStringLiteral("lstLektionen"))->height() >= liste.height() + 150);
        // Never smaller than its layout asks for.
        f.haupt->resize(100, 100);
        // A request for 100 × 100 is raised back to the layout's minimum, which is the first size.
        QCOMPARE(f.haupt->size(), anfang);
        f.haupt->resize(anfang + QSize(120, 80));
        f.aktion(QStringLiteral("mnuBeenden"));
        // The saved value has the form "WxH". For example, an initial size of 640 × 480 grown by
        // 120 × 80 saves "760x560".
        const QString gemerkt = QStringLiteral("%1x%2").arg(anfang.width() + 120).arg(anfang.height() + 80);
        QCOMPARE(f.t.einstellungsspeicher.werte.value(QStringLiteral("Fenster/frmHaupt")), gemerkt);

        // The next window opens at the remembered size; a damaged one is passed over.
        frmHaupt wieder(f.t.umgebung());
        // A new window built on the same environment opens at the saved size.
        QCOMPARE(wieder.size(), anfang + QSize(120, 80));
        f.t.einstellungsspeicher.werte.insert(QStringLiteral("Fenster/frmHaupt"), QStringLiteral("breit"));
        // A value that does not parse, or one with a negative height, is ignored, and the window
        // opens at the layout's size.
        QCOMPARE(frmHaupt(f.t.umgebung()).size(), anfang);
        f.t.einstellungsspeicher.werte.insert(QStringLiteral("Fenster/frmHaupt"), QStringLiteral("20x-5"));
        QCOMPARE(frmHaupt(f.t.umgebung()).size(), anfang);
    }

    void listenfensterMerkenSichDieGroesse_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("liste");
        QTest::newRow("Vokabeleditor") << "mnuVokabelnBearbeiten"
                                       << "frmVokabelnBearbeiten"
                                       << "lstVokabeln";
        QTest::newRow("Protokoll") << "mnuProtokollEinsehen"
                                   << "frmProtokoll"
                                   << "lstProtokoll";
    }
    void listenfensterMerkenSichDieGroesse()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        QFETCH(QString, liste);
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(3));
        f.t.dateiSchreiben(QStringLiteral("Protokoll.lst"),
                           Testumgebung::datei({"Anna@Englisch@L1@3@3@0@100@1@x@y@z@w"}));
        f.oeffnen();
        QSize anfang;
        // Round 0 grows the dialog by 80 in height. Round 1 reopens it and expects that size back.
        for (int runde = 0; runde < 2; ++runde) {
            Modal m(fenster, [&](QWidget *d) {
                auto *ansicht = MussKind<QAbstractItemView>(d, liste);
                if (runde == 0) {
                    anfang = d->size();
                    // Minimum and maximum size differ, so the dialog is not fixed in size.
                    QVERIFY(d->minimumSize() != d->maximumSize());
                    const int hoehe = ansicht->height();
                    d->resize(anfang + QSize(0, 80));
                    QCOMPARE(d->size(), anfang + QSize(0, 80));
                    QVERIFY(ansicht->height() >= hoehe + 60);
                } else {
                    QCOMPARE(d->size(), anfang + QSize(0, 80));
                }
                // Escape closes the dialog, and the size is saved on the way out.
                QTest::keyClick(ansicht, Qt::Key_Escape);
            });
            f.aktion(befehl);
            QVERIFY(m.ausgefuehrt());
        }
        QCOMPARE(f.t.einstellungsspeicher.werte.value(QStringLiteral("Fenster/") + fenster),
                 QStringLiteral("%1x%2").arg(anfang.width()).arg(anfang.height() + 80));
    }

    void doppelklickAufTrefferZeigtDieVokabel()
    {
        // F3, "haus", Enter; a double click on the Spanish hit opens the vocabulary editor of
        // its lesson with the entry selected, over the results, which stay open.
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("E1"), {{"Haus", "house"}});
        f.t.lektion(QStringLiteral("Spanisch"), QStringLiteral("S1"), {{"Baum", "árbol"}});
        f.t.lektion(QStringLiteral("Spanisch"), QStringLiteral("S2"), {{"Tisch", "mesa"}, {"Haus", "casa"}});
        f.oeffnen();
        // Searching in all languages makes the Spanish hits appear next to the English one.
        f.t.umgebung().einstellungen.SuchenSuchenIn = QStringLiteral("Allen Sprachen");
        QString auswahl;
        QString lektion;
        // The inner Modals live in unique_ptrs outside the callbacks, so each can be set up just
        // before the action that opens its dialog and still be asked afterwards whether it ran.
        std::unique_ptr<Modal> ergebnisse;
        std::unique_ptr<Modal> editor;
        Modal suche(QStringLiteral("frmSuchen"), [&](QWidget *d) {
            ergebnisse = std::make_unique<Modal>(QStringLiteral("frmSuchergebnisse"), [&](QWidget *e) {
                auto *treffer = MussKind<QTreeView>(e, QStringLiteral("lstVokabeln"));
                // Row 1, column 1 holds the foreign word of the second hit. The test asserts that
                // it is "casa" before double-clicking it.
                const QModelIndex casa = treffer->model()->index(1, 1);
                QCOMPARE(casa.data().toString(), QStringLiteral("casa"));
                editor = std::make_unique<Modal>(QStringLiteral("frmVokabelnBearbeiten"), [&](QWidget *v) {
                    // The editor has to open over the results, as their child, not over the main
                    // window.
                    QCOMPARE(v->parentWidget(), e);
                    auto *liste = MussKind<QTreeView>(v, QStringLiteral("lstVokabeln"));
                    const QModelIndex aktuell = liste->currentIndex();
                    auswahl = liste->model()->index(aktuell.row(), 1).data().toString() + QLatin1Char('@')
                              + liste->model()->index(aktuell.row(), 2).data().toString();
                    lektion = MussKind<QLabel>(v, QStringLiteral("lblLektion"))->text();
                    QTest::keyClick(liste, Qt::Key_Escape);
                });
                // A real double click: the first click, then the second.
                const QPoint mitte = treffer->visualRect(casa).center();
                // A lone mouseDClick lacks the press that a real double click starts with. Sending
                // a click first gives the view the same sequence a user produces.
                QTest::mouseClick(treffer->viewport(), Qt::LeftButton, {}, mitte);
                QTest::mouseDClick(treffer->viewport(), Qt::LeftButton, {}, mitte);
                QVERIFY(editor->ausgefuehrt());
                QVERIFY(e->isVisible());
                // Leaving the results asks a question, which is answered yes so that OK closes
                // them.
                f.t.meldungen.antworten = {Antwort::Ja};
                MussKind<QPushButton>(e, QStringLiteral("btnOK"))->click();
            });
            auto *feld = MussKind<QLineEdit>(d, QStringLiteral("txtAusdruck"));
            QTest::keyClicks(feld, QStringLiteral("haus"));
            QTest::keyClick(feld, Qt::Key_Return);
        });
        f.aktion(QStringLiteral("mnuVokabelnSuchen"));
        QVERIFY(suche.ausgefuehrt());
        QVERIFY(ergebnisse && ergebnisse->ausgefuehrt());
        QCOMPARE(auswahl, QStringLiteral("Haus@casa"));
        QCOMPARE(lektion, QStringLiteral("S2"));
        // The main window shows where the entry lives.
        QCOMPARE(f.auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Spanisch"));
        QCOMPARE(f.auswahl(QStringLiteral("lstLektionen")), QStringLiteral("S2"));
    }

    // A store as every earlier version wrote it stays byte for byte as it was through a
    // session: the program opened, a lesson tested, an entry changed within Windows-1252,
    // the program closed. Only the changed line differs; the review history is new.
    void alterSpeicherBleibtByteGleich()
    {
        Fenster f;
        f.t.sprachen({"Englisch", QStringLiteral("Französisch")});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"),
                    {{"das Haus", "the house [the home]"}, {"die Größe", "the size"}, {"der Ärger", "the anger"}});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Fehlerkasten"), {{"der Baum", "the tree"}});
        f.t.lektion(QStringLiteral("Französisch"), QStringLiteral("Les verbes"),
                    {{"sein", "être"}, {"haben", "avoir"}});
        const QString vokabeln = f.t.pfad(QStringLiteral("Vokabeln"));
        // Dateibaum maps each relative path under the data folder to its bytes, so the whole store
        // is compared file by file.
        const QMap<QString, QByteArray> vorher = Dateibaum(vokabeln);
        f.oeffnen();
        Katalog &katalog = f.t.umgebung().katalog;
        katalog.lektionen().auswaehlen(katalog.lektionen().ListenIndex(QStringLiteral("Lektion 1")));
        QCOMPARE(f.auswahl(QStringLiteral("lstLektionen")), QStringLiteral("Lektion 1"));
        Einstellungen &e = f.t.umgebung().einstellungen;
        // These settings are fixed before the test dialog opens, so its flow in this test does not
        // depend on stored values.
        e.Muddled = 0;
        e.ResultWindow = 0;
        e.BerichtungsWindow = 0;
        e.LastUser = QStringLiteral("Anna");

        Modal abfrage(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            // "the home" is accepted for the first entry, which lists it in brackets next to "the
            // house".
            for (const QString &antwort : QStringList{"the home", "the size", "the anger"}) {
                auto *feld = MussKind<QLineEdit>(w, QStringLiteral("txtSprache"));
                Tippen(feld, antwort);
                QTest::keyClick(feld, Qt::Key_Return);
            }
        });
        f.aktion(QStringLiteral("mnuVokabelnAbfragen"));
        QVERIFY(abfrage.ausgefuehrt());

        std::unique_ptr<Modal> aendern;
        Modal editor(QStringLiteral("frmVokabelnBearbeiten"), [&](QWidget *v) {
            auto *liste = MussKind<QTreeView>(v, QStringLiteral("lstVokabeln"));
            // Row 1 is "die Größe". btnAktion(1) opens the change dialog for the current entry.
            liste->setCurrentIndex(liste->model()->index(1, 0));
            aendern = std::make_unique<Modal>(QStringLiteral("frmVokabelnHinzufügen"), [&](QWidget *d) {
                auto *fremd = MussKind<QLineEdit>(d, QStringLiteral("txtSprache"));
                QCOMPARE(fremd->text(), QStringLiteral("the size"));
                fremd->selectAll();
                // The new text is typed over the selected old one, and the expected file shows
                // only that line changed.
                Tippen(fremd, QStringLiteral("the größe"));
                QTest::keyClick(fremd, Qt::Key_Return);
            });
            MussKind<QPushButton>(v, QStringLiteral("btnAktion(1)"))->click();
            // Closing the editor asks a question, which is answered yes.
            f.t.meldungen.antworten = {Antwort::Ja};
            MussKind<QPushButton>(v, QStringLiteral("btnOK"))->click();
        });
        f.aktion(QStringLiteral("mnuVokabelnBearbeiten"));
        QVERIFY(editor.ausgefuehrt());
        QVERIFY(aendern && aendern->ausgefuehrt());
        f.aktion(QStringLiteral("mnuBeenden"));

        QMap<QString, QByteArray> erwartet = vorher;
        erwartet[QStringLiteral("Englisch/Lektion 1.dat")] =
            "Quorvant 2000-File\r\ndas Haus@the house [the home]\r\ndie Gr\xF6\xDF"
            "e@the gr\xF6\xDF"
            "e\r\n"
            "der \xC4rger@the anger\r\n";
        QMap<QString, QByteArray> nachher = Dateibaum(vokabeln);
        // The review history has to exist exactly once. It is taken out of the map because its
        // contents are new, and everything else must match the old store byte for byte.
        QVERIFY(nachher.remove(QStringLiteral("Englisch/") + QLatin1String(Lernverlauf::Dateiname)) == 1);
        QCOMPARE(nachher, erwartet);
        // The whole session must raise no message box.
        QVERIFY(f.t.meldungen.texte().isEmpty());
    }

    // A Russian lesson, so far Windows-1252: two entries typed, the last letter from the
    // picker's Russian letters, a double click away; the lesson becomes UTF-8 with its old
    // entry intact; F3 finds the new entry ignoring case.
    void russischeLektionTippenUndSuchen()
    {
        Fenster f;
        f.t.sprachen({"Russisch"});
        f.t.lektion(QStringLiteral("Russisch"), QStringLiteral("Wohnen"), {{"Größe", "razmer"}});
        f.oeffnen();
        QStringList sprachzeichen;
        Modal eintragen(QStringLiteral("frmVokabelnHinzufügen"), [&](QWidget *d) {
            auto *deutsch = MussKind<QLineEdit>(d, QStringLiteral("txtDeutsch"));
            auto *fremd = MussKind<QLineEdit>(d, QStringLiteral("txtSprache"));
            Tippen(deutsch, QStringLiteral("das Haus"));
            Tippen(fremd, QStringLiteral("до"));
            // The picker opens on a double click in the foreign field. Clicking the letter "м"
            // there appends it to the typed "до".
            Modal picker(QStringLiteral("frmSonderzeichen"), [&](QWidget *p) {
                auto *rahmen = MussKind<QWidget>(p, QStringLiteral("fraSprachzeichen"));
                for (QPushButton *knopf : rahmen->findChildren<QPushButton *>())
                    sprachzeichen.append(knopf->text());
                for (QPushButton *knopf : rahmen->findChildren<QPushButton *>()) {
                    if (knopf->text() == QStringLiteral("м"))
                        knopf->click();
                }
            });
            QTest::mouseDClick(fremd, Qt::LeftButton);
            QVERIFY(picker.ausgefuehrt());
            QCOMPARE(fremd->text(), QStringLiteral("дом"));
            QTest::keyClick(fremd, Qt::Key_Return);
            Tippen(deutsch, QStringLiteral("die Wohnung"));
            Tippen(fremd, QStringLiteral("квартира"));
            QTest::keyClick(fremd, Qt::Key_Return);
            MussKind<QPushButton>(d, QStringLiteral("btnFertig"))->click();
        });
        f.aktion(QStringLiteral("mnuVokabelnEintragen"));
        QVERIFY(eintragen.ausgefuehrt());
        // The picker's frame for the language's letters holds 66 buttons, starting with "а".
        QCOMPARE(sprachzeichen.size(), 66);
        QCOMPARE(sprachzeichen.first(), QStringLiteral("а"));
        // The expected file keeps the old entry and adds the two new ones in order, each line
        // ending in CRLF.
        QCOMPARE(f.t.dateiLesen(QStringLiteral("Vokabeln/Russisch/Wohnen.dat")),
                 QByteArray("\xEF\xBB\xBFQuorvant 2000-File\r\nGr\xC3\xB6\xC3\x9F"
                            "e@razmer\r\n"
                            "das Haus@\xD0\xB4\xD0\xBE\xD0\xBC\r\n"
                            "die Wohnung@\xD0\xBA\xD0\xB2\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD1\x80\xD0\xB0\r\n"));

        QStringList treffer;
        std::unique_ptr<Modal> ergebnisse;
        Modal suche(QStringLiteral("frmSuchen"), [&](QWidget *d) {
            ergebnisse = std::make_unique<Modal>(QStringLiteral("frmSuchergebnisse"), [&](QWidget *e) {
                const QAbstractItemModel *m = MussKind<QTreeView>(e, QStringLiteral("lstVokabeln"))->model();
                for (int i = 0; i < m->rowCount(); ++i)
                    treffer.append(m->index(i, 1).data().toString() + QLatin1Char('@')
                                   + m->index(i, 2).data().toString());
                f.t.meldungen.antworten = {Antwort::Ja};
                MussKind<QPushButton>(e, QStringLiteral("btnOK"))->click();
            });
            auto *feld = MussKind<QLineEdit>(d, QStringLiteral("txtAusdruck"));
            // The search is typed in capitals and must still find the lower-case "дом". The second
            // column of the hit is the language, not the foreign word.
            Tippen(feld, QStringLiteral("ДОМ"));
            QTest::keyClick(feld, Qt::Key_Return);
        });
        f.aktion(QStringLiteral("mnuVokabelnSuchen"));
        QVERIFY(suche.ausgefuehrt());
        QVERIFY(ergebnisse && ergebnisse->ausgefuehrt());
        QCOMPARE(treffer, QStringList{"das Haus@Russisch"});
        QCOMPARE(f.t.meldungen.boxen.size(), 1); // leaving the results asks
    }

    void schliessenSchreibtDieEinstellungen()
    {
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.t.lektion(QStringLiteral("Spanisch"), QStringLiteral("S1"));
        f.oeffnen();
        // Row 1 selects "Spanisch". Its only lesson, "S1", is then selected, which LastUnit must
        // record.
        f.t.umgebung().katalog.sprachen().auswaehlen(1);
        f.t.umgebung().einstellungen.Zeitlimit = 1;
        QSignalSpy beendet(f.haupt.get(), &frmHaupt::beendet);
        f.aktion(QStringLiteral("mnuBeenden"));
        // Quitting emits beendet once and hides the window, and the settings are written on the
        // way out.
        QCOMPARE(beendet.size(), 1);
        QVERIFY(!f.haupt->isVisible());
        QCOMPARE(f.t.einstellungsspeicher.werte.value(QStringLiteral("Abfrage/Zeitlimit")), QStringLiteral("1"));
        QCOMPARE(f.t.einstellungsspeicher.werte.value(QStringLiteral("Options/LastLanguage")),
                 QStringLiteral("Spanisch"));
        QCOMPARE(f.t.einstellungsspeicher.werte.value(QStringLiteral("Options/LastUnit")), QStringLiteral("S1"));
    }
};

LEXIBOR_TEST_MAIN(tst_Haupt)
#include "tst_haupt.moc"
