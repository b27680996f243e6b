/*
 * Tests the user-name list at three levels: the Benutzerauswahl model on its own, the
 * frmBenutzername dialog shown without blocking, and the paths from the main window and the splash
 * start that open it. The Auswahl helper owns a test environment, seeds the raw settings, loads
 * them when the dialog opens and drives the dialog by object names. Modal answers the input box
 * and dialogs that open modally from a click or trigger, and reports afterwards whether it ran.
 * The last tests cover the input box itself: what the caller puts in it, what every way of closing
 * returns, and which characters its field refuses. cleanup fails any test that leaves a window
 * open.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Benutzer.h"
#include "core/Start.h"
#include "core/ui/frmBenutzername.h"
#include "shell/frmHaupt.h"
#include "shell/frmSplash.h"
#include "widgets/frmInputBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// User names: the list rules, the user-name dialog in both forms, and the input box.
class tst_Benutzer : public QObject
{
    Q_OBJECT

private:
    // The exact caption the dialog and its message boxes must show, compared character for
    // character.
    static QString titel() { return QStringLiteral("Benuterznamen auswählen"); }

    // Types the text key by key; QTest::keyClicks knows ASCII only.
    static void tippen(QWidget *feld, const QString &text)
    {
        // Characters below 0x80 go through keyClick as Latin-1. Any other character, such as "ü"
        // or "Ł", is sent as a key event that carries the character as its text, so the field
        // still receives and filters it.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(feld, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The user-name dialog shown without blocking, driven by its object names.
    struct Auswahl
    {
        Testumgebung t;
        std::unique_ptr<frmBenutzername> dialog;

        // Call benutzer() or write to the store before this, because the settings are read from
        // the store here; values inserted later never reach the dialog.
        void oeffnen(frmBenutzername::Form form = frmBenutzername::Form::Normal)
        {
            // Loads before the dialog is built, so the dialog starts from the seeded Benutzer,
            // LastUser and BenutzerDialog_zeigen values.
            EinstellungenLaden(t.umgebung().einstellungen, t.einstellungsspeicher, t.umgebung().katalog);
            dialog = std::make_unique<frmBenutzername>(t.umgebung(), form);
            dialog->show();
            // Waiting until the window is exposed makes visualRect and the mouse clicks in
            // markieren hit real pixels.
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        }
        QListView *liste() const { return Kind<QListView>(dialog.get(), QStringLiteral("lstBenutzer")); }
        QStringList namen() const
        {
            QStringList texte;
            // Reads the display text of column 0 row by row, so the result follows the model's
            // sorted order.
            const QAbstractItemModel *m = liste()->model();
            for (int i = 0; i < m->rowCount(); ++i)
                texte.append(m->index(i, 0).data().toString());
            return texte;
        }
        QString markiert() const
        {
            const QModelIndexList zeilen = liste()->selectionModel()->selectedRows();
            // "<keiner>" stands for no selection, so tests can compare it like any name.
            return zeilen.isEmpty() ? QStringLiteral("<keiner>") : zeilen.first().data().toString();
        }
        void klicken(const QString &knopf) const
        {
            auto *k = Kind<QPushButton>(dialog.get(), knopf);
            // A missing or hidden button fails the test and returns, with the name in the message;
            // this is why btnHilfe cannot be clicked in the start form.
            QVERIFY2(k && k->isVisible(), qPrintable(knopf));
            k->click();
        }
        // "Neu", answered in the input box by typing and pressing one of its buttons.
        bool neu(const QString &name, const QString &knopf = QStringLiteral("btnOK(0)"))
        {
            // Set up before the click that opens the modal input box. The lambda types the name
            // into txtEingabe and presses the given button, where "btnOK(0)" is labelled "&OK" and
            // "btnOK(1)" "&Abbrechen".
            Modal box([&](QWidget *eingabe) {
                QTest::keyClicks(Kind<QLineEdit>(eingabe, QStringLiteral("txtEingabe")), name);
                Kind<QPushButton>(eingabe, knopf)->click();
            });
            klicken(QStringLiteral("btnNeu"));
            // True only if the input box actually appeared and was answered.
            return box.ausgefuehrt();
        }
        void markieren(const QString &name) const
        {
            // Only names that are in the list are passed, so indexOf never returns -1 here.
            const int zeile = static_cast<int>(namen().indexOf(name));
            QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {},
                              liste()->visualRect(liste()->model()->index(zeile, 0)).center());
        }
        void benutzer(const QString &gespeichert, const QString &letzter)
        {
            // Both keys take the raw stored text: names joined by "@", and the last user as typed.
            t.einstellungsspeicher.werte.insert(QStringLiteral("Options/Benutzer"), gespeichert);
            t.einstellungsspeicher.werte.insert(QStringLiteral("Options/LastUser"), letzter);
        }
    };

private slots:
    // Every test must close its dialogs and windows itself; any window still open is listed and
    // fails the comparison.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // Opening: "Benutzer" split at "@", sorted ignoring case, "LastUser" selected.
    void oeffnen_data()
    {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("letzter");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<int>("markiert");
        QTest::addColumn<QString>("gespeichert");

        // clang-format off
        QTest::newRow("first start")        << "" << "" << QStringList{""} << 0 << "";
        // Sorting ignores case, so "anna" comes before "Ben". LastUser "ANNA" matches "anna" in
        // the same way and selects row 0, and the text written back is the sorted list joined with
        // "@".
        QTest::newRow("sorted, other case") << "Carla@anna@Ben" << "ANNA" << QStringList{"anna", "Ben", "Carla"} << 0
                                            << "anna@Ben@Carla";
        // A last user who is not in the list leaves nothing selected (-1), while the list is still
        // written back unchanged.
        QTest::newRow("last user gone")     << "Anna@Ben" << "Zoe" << QStringList{"Anna", "Ben"} << -1 << "Anna@Ben";
        // An empty piece between "@@" stays in the list and sorts first, which moves Ben to row 2.
        // It is dropped from the text written back.
        QTest::newRow("empty piece")        << "Anna@@Ben" << "Ben" << QStringList{"", "Anna", "Ben"} << 2 << "Anna@Ben";
        // A piece of blanks behaves the same way: it is shown and sorts first, and it is left out
        // when stored.
        QTest::newRow("blank piece left out when stored")
                                            << "Anna@  @Ben" << "Anna" << QStringList{"  ", "Anna", "Ben"} << 1 << "Anna@Ben";
        // clang-format on
    }
    void oeffnen()
    {
        QFETCH(QString, benutzer);
        QFETCH(QString, letzter);
        QFETCH(QStringList, liste);
        QFETCH(int, markiert);
        QFETCH(QString, gespeichert);
        Einstellungen e;
        e.Benutzer = benutzer;
        e.LastUser = letzter;
        Benutzerauswahl auswahl(e);
        // Checks the model's own consistency rules for as long as the object is alive.
        QAbstractItemModelTester pruefer(&auswahl.liste(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(auswahl.liste().eintraege(), liste);
        QCOMPARE(auswahl.liste().ausgewaehlt(), markiert);
        QCOMPARE(auswahl.benutzerText(), gespeichert);
    }

    void ersterStart()
    {
        Auswahl a;
        a.oeffnen();
        QCOMPARE(a.dialog->windowTitle(), titel());
        QCOMPARE(a.namen(), QStringList{""});

        // With only the empty item, OK refuses with an information box and the dialog stays open.
        a.klicken(QStringLiteral("btnOK"));
        QCOMPARE(a.t.meldungen.boxen.size(), 1);
        QCOMPARE(a.t.meldungen.letzte().text, QStringLiteral("Bitte wähle Deinen Benutzernamen aus der Liste aus."));
        QCOMPARE(a.t.meldungen.letzte().titel, titel());
        QCOMPARE(a.t.meldungen.letzte().symbol, Symbol::Information);
        QVERIFY(a.dialog->isVisible());

        // The first name takes the place of the empty item and is selected.
        QVERIFY(a.neu(QStringLiteral("Anna")));
        QCOMPARE(a.namen(), QStringList{"Anna"});
        QCOMPARE(a.markiert(), QStringLiteral("Anna"));
        a.klicken(QStringLiteral("btnOK"));
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(a.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(a.t.umgebung().einstellungen.LastUser, QStringLiteral("Anna"));
        QCOMPARE(a.t.umgebung().einstellungen.Benutzer, QStringLiteral("Anna"));
        // Still only one box, so the accepting OK showed no further message.
        QCOMPARE(a.t.meldungen.boxen.size(), 1);
    }

    void okSetztDenFenstertitel()
    {
        Testumgebung t;
        t.starten();
        frmHaupt haupt(t.umgebung());
        haupt.setWindowTitle(Programmtitel());
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        QString form;
        // Only the start form shows chkImmerAnzeigen, so its visibility tells which form the menu
        // opened. The nested Modal answers the input box with Return. If OK was refused and the
        // dialog stayed open, it is rejected so the test cannot hang.
        Modal dialog([&](QWidget *d) {
            form = Kind<QCheckBox>(d, QStringLiteral("chkImmerAnzeigen"))->isVisible() ? "Start" : "Normal";
            Modal box([](QWidget *eingabe) {
                QTest::keyClicks(Kind<QLineEdit>(eingabe, QStringLiteral("txtEingabe")), QStringLiteral("Anna"));
                QTest::keyClick(eingabe, Qt::Key_Return);
            });
            Kind<QPushButton>(d, QStringLiteral("btnNeu"))->click();
            Kind<QPushButton>(d, QStringLiteral("btnOK"))->click();
            if (d->isVisible())
                static_cast<QDialog *>(d)->done(QDialog::Rejected);
        });
        haupt.findChild<QAction *>(QStringLiteral("mnuBenutzernamenÄndern"))->trigger();
        QVERIFY(dialog.ausgefuehrt());
        QCOMPARE(form, QStringLiteral("Normal"));
        // The caption follows the Hauptfenstertitel pattern with the accepted name.
        QCOMPARE(haupt.windowTitle(), QStringLiteral("Lexibor für Windows - Anna"));

        // Abbrechen leaves the caption as it was.
        haupt.setWindowTitle(Programmtitel());
        Modal abbrechen([](QWidget *d) { Kind<QPushButton>(d, QStringLiteral("btnAbbrechen"))->click(); });
        // Opens the same dialog directly; the armed Modal presses Abbrechen at once.
        haupt.benutzernamenWaehlen(false);
        QVERIFY(abbrechen.ausgefuehrt());
        QCOMPARE(haupt.windowTitle(), Programmtitel());
        haupt.close();
    }

    void neu_data()
    {
        QTest::addColumn<QString>("vorhanden");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("markiert");
        QTest::addColumn<QString>("meldung");

        // clang-format off
        QTest::newRow("added and selected")
            << "Anna@Carla" << "Ben" << "btnOK(0)" << QStringList{"Anna", "Ben", "Carla"} << "Ben" << "";
        // Abbrechen in the input box still returns the typed text, as eingabeAnfordern shows, so
        // "Carla" is added and selected just like with OK.
        QTest::newRow("Abbrechen adds it all the same")
            << "Anna" << "Carla" << "btnOK(1)" << QStringList{"Anna", "Carla"} << "Carla" << "";
        // Duplicate names are found regardless of case. The box quotes the name as typed, and
        // because LastUser is empty nothing is selected afterwards.
        QTest::newRow("duplicate in other case")
            << "Anna@Ben" << "ANNA" << "btnOK(0)" << QStringList{"Anna", "Ben"} << "<keiner>"
            << QStringLiteral("Der Benutzername 'ANNA' existiert bereits.");
        // Empty or blank-only input adds nothing and shows no box.
        QTest::newRow("empty is no input")
            << "Anna" << "" << "btnOK(0)" << QStringList{"Anna"} << "<keiner>" << "";
        QTest::newRow("blanks are no input")
            << "Anna" << "   " << "btnOK(0)" << QStringList{"Anna"} << "<keiner>" << "";
        // The surrounding blanks are not trimmed, and the leading blank sorts " Ben " before
        // "Anna".
        QTest::newRow("blanks around a name are kept")
            << "Anna" << " Ben " << "btnOK(0)" << QStringList{" Ben ", "Anna"} << " Ben " << "";
        // clang-format on
    }
    void neu()
    {
        QFETCH(QString, vorhanden);
        QFETCH(QString, eingabe);
        QFETCH(QString, knopf);
        QFETCH(QStringList, liste);
        QFETCH(QString, markiert);
        QFETCH(QString, meldung);
        Auswahl a;
        // An empty last user means nothing is selected when the dialog opens.
        a.benutzer(vorhanden, QString());
        a.oeffnen();
        QVERIFY(a.neu(eingabe, knopf));
        QCOMPARE(a.namen(), liste);
        QCOMPARE(a.markiert(), markiert);
        // A row with no message expects no box at all.
        QCOMPARE(a.t.meldungen.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!meldung.isEmpty()) {
            QCOMPARE(a.t.meldungen.letzte().titel, titel());
            QCOMPARE(a.t.meldungen.letzte().symbol, Symbol::Information);
        }
        a.dialog->close();
    }

    void zwanzigNamen()
    {
        Auswahl a;
        QStringList namen;
        // Two-digit padding (Name01 to Name20) makes the sorted list equal the insertion order, so
        // namen can be compared directly.
        for (int i = 1; i <= 20; ++i)
            namen.append(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')));
        a.benutzer(namen.join(QLatin1Char('@')), QStringLiteral("Name05"));
        a.oeffnen();
        // The name is still asked for; only then is the full list refused.
        QVERIFY(a.neu(QStringLiteral("Zoe")));
        QCOMPARE(a.t.meldungen.texte(),
                 QStringList{"Es existieren bereits 20 Benutzernamen.\nWeitere können nicht hinzugefügt werden."});
        QCOMPARE(a.t.meldungen.letzte().titel, titel());
        QCOMPARE(a.namen(), namen);
        QCOMPARE(a.markiert(), QStringLiteral("Name05"));

        // With one removed, the twentieth fits.
        a.klicken(QStringLiteral("btnEntfernen"));
        QVERIFY(a.neu(QStringLiteral("Zoe")));
        QCOMPARE(a.namen().size(), 20);
        // "Zoe" sorts after every "Name" entry because 'Z' comes after 'N'.
        QCOMPARE(a.namen().last(), QStringLiteral("Zoe"));
        a.klicken(QStringLiteral("btnOK"));
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(a.t.umgebung().einstellungen.LastUser, QStringLiteral("Zoe"));
        // Twenty names joined with "@" contain 19 separators.
        QCOMPARE(a.t.umgebung().einstellungen.Benutzer.count(QLatin1Char('@')), 19);
    }

    void entfernen()
    {
        Auswahl a;
        a.benutzer(QStringLiteral("Anna@Ben"), QStringLiteral("Ben"));
        a.oeffnen();
        // Ben is selected as the last user, so he is removed at once without a question.
        a.klicken(QStringLiteral("btnEntfernen"));
        QCOMPARE(a.namen(), QStringList{"Anna"});
        QCOMPARE(a.t.meldungen.boxen.size(), 0);
        // Nothing is selected after a removal.
        QCOMPARE(a.markiert(), QStringLiteral("<keiner>"));
        // After a removal nothing is selected, so a second removal only asks the user to mark an
        // entry.
        a.klicken(QStringLiteral("btnEntfernen"));
        QCOMPARE(a.t.meldungen.texte(), QStringList{"Bitte markiere den Eintrag, den Du entfernen möchtest."});
        QCOMPARE(a.t.meldungen.letzte().titel, titel());
        // OK without a selection asks for a choice from the list.
        a.klicken(QStringLiteral("btnOK"));
        QCOMPARE(a.t.meldungen.letzte().text, QStringLiteral("Bitte wähle Deinen Benutzernamen aus der Liste aus."));

        a.markieren(QStringLiteral("Anna"));
        QCOMPARE(a.markiert(), QStringLiteral("Anna"));
        a.klicken(QStringLiteral("btnEntfernen"));
        // Once the list is empty, OK asks for at least one name and the dialog stays open.
        QCOMPARE(a.namen(), QStringList());
        a.klicken(QStringLiteral("btnOK"));
        QCOMPARE(a.t.meldungen.letzte().text, QStringLiteral("Bitte gib mindestens einen Benutzernamen ein."));
        QCOMPARE(a.t.meldungen.letzte().titel, titel());
        QCOMPARE(a.t.meldungen.letzte().symbol, Symbol::Information);
        QVERIFY(a.dialog->isVisible());
        // Removals have not reached the settings, which still hold the loaded "Anna@Ben" because
        // no OK was accepted.
        QCOMPARE(a.t.umgebung().einstellungen.Benutzer, QStringLiteral("Anna@Ben"));
        a.dialog->close();
    }

    void abbrechenVerwirft()
    {
        Auswahl a;
        a.benutzer(QStringLiteral("Anna@Ben"), QStringLiteral("Anna"));
        a.oeffnen();
        QVERIFY(a.neu(QStringLiteral("Carla")));
        a.markieren(QStringLiteral("Ben"));
        // Abbrechen discards both the added "Carla" and the new selection.
        a.klicken(QStringLiteral("btnAbbrechen"));
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(a.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(a.t.umgebung().einstellungen.Benutzer, QStringLiteral("Anna@Ben"));
        QCOMPARE(a.t.umgebung().einstellungen.LastUser, QStringLiteral("Anna"));
    }

    void escapeIstOK()
    {
        Auswahl a;
        a.oeffnen();
        // Escape behaves like OK. With only the empty item it is refused and the dialog stays
        // open; after a name is added, it accepts and stores that name.
        QTest::keyClick(a.liste(), Qt::Key_Escape);
        QVERIFY(a.dialog->isVisible());
        QCOMPARE(a.t.meldungen.texte(), QStringList{"Bitte wähle Deinen Benutzernamen aus der Liste aus."});
        QVERIFY(a.neu(QStringLiteral("Anna")));
        QTest::keyClick(a.liste(), Qt::Key_Escape);
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(a.t.umgebung().einstellungen.LastUser, QStringLiteral("Anna"));
    }

    void tastaturUndListe()
    {
        Auswahl a;
        a.benutzer(QStringLiteral("Anna@Ben@Carla"), QStringLiteral("Anna"));
        a.oeffnen();
        a.liste()->setFocus();
        // Moves the selection from the last user, Anna, to the next row, Ben.
        QTest::keyClick(a.liste(), Qt::Key_Down);
        QCOMPARE(a.markiert(), QStringLiteral("Ben"));
        // Enter presses OK, the default button.
        QTest::keyClick(a.liste(), Qt::Key_Return);
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(a.t.umgebung().einstellungen.LastUser, QStringLiteral("Ben"));
    }

    // The start-up form shows the check box and offers OK and Abbrechen; the normal form
    // hides the box and keeps the state it was loaded with.
    void formen_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("danach");

        // danach is the BenutzerDialogZeigen value after closing. In the start form the check box
        // state is taken with OK and with Abbrechen alike, so clearing it gives 0 either way.
        QTest::newRow("start, cleared, OK") << true << "1" << false << "btnOK" << 0;
        QTest::newRow("start, cleared, Abbrechen") << true << "1" << false << "btnAbbrechen" << 0;
        QTest::newRow("start, kept, OK") << true << "1" << true << "btnOK" << 1;
        // In the normal form the box is hidden, so the loaded value "1" or "0" comes back
        // unchanged.
        QTest::newRow("normal, on, OK") << false << "1" << true << "btnOK" << 1;
        QTest::newRow("normal, off, OK") << false << "0" << false << "btnOK" << 0;
        QTest::newRow("normal, off, Abbrechen") << false << "0" << false << "btnAbbrechen" << 0;
    }
    void formen()
    {
        QFETCH(bool, start);
        QFETCH(QString, gespeichert);
        QFETCH(bool, haken);
        QFETCH(QString, knopf);
        QFETCH(int, danach);
        Auswahl a;
        a.benutzer(QStringLiteral("Anna"), QStringLiteral("Anna"));
        a.t.einstellungsspeicher.werte.insert(QStringLiteral("Options/BenutzerDialog_zeigen"), gespeichert);
        a.oeffnen(start ? frmBenutzername::Form::Start : frmBenutzername::Form::Normal);
        auto *box = Kind<QCheckBox>(a.dialog.get(), QStringLiteral("chkImmerAnzeigen"));
        QCOMPARE(box->text(), QStringLiteral("&Diese Auswahlmöglichkeit bei jedem Start anzeigen"));
        QCOMPARE(box->isVisible(), start);
        QCOMPARE(box->isChecked(), gespeichert == QLatin1String("1"));
        // Hilfe is offered only in the normal form.
        QCOMPARE(Kind<QPushButton>(a.dialog.get(), QStringLiteral("btnHilfe"))->isVisible(), !start);
        QVERIFY(Kind<QPushButton>(a.dialog.get(), QStringLiteral("btnOK"))->isVisible());
        QVERIFY(Kind<QPushButton>(a.dialog.get(), QStringLiteral("btnAbbrechen"))->isVisible());
        // Clicks only in the start form and only when the box state must change, because in the
        // normal form the box is hidden.
        if (start && box->isChecked() != haken)
            QTest::mouseClick(box, Qt::LeftButton);
        a.klicken(knopf);
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(a.t.umgebung().einstellungen.BenutzerDialogZeigen, danach);
    }

    void hilfeImNormalenFormular()
    {
        Auswahl a;
        a.oeffnen();
        a.klicken(QStringLiteral("btnHilfe"));
        // The help service records the topic numbers it was asked for; the normal form asks for
        // topic 5.
        QCOMPARE(a.t.hilfe.themen, QList<int>{5});
        a.dialog->close();
    }

    // Clearing the check box at start-up: the next start shows no user-name dialog.
    void startformSchaltetDenDialogAb()
    {
        Testumgebung t;
        // "No" marks the first start as done, so the splash start goes straight to the user-name
        // dialog.
        t.einstellungsspeicher.werte.insert(QStringLiteral("Abfrage/FirstStart"), QStringLiteral("No"));
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/Benutzer"), QStringLiteral("Anna@Ben"));
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/LastUser"), QStringLiteral("Anna"));
        {
            frmHaupt haupt(t.umgebung());
            frmSplash splash(t.umgebung(), haupt);
            // Calling the timer's timeout directly runs the rest of the start-up at once instead
            // of waiting for the timer.
            QVERIFY(splash.Start());
            bool startform = false;
            Modal dialog([&](QWidget *d) {
                auto *box = Kind<QCheckBox>(d, QStringLiteral("chkImmerAnzeigen"));
                // Both visible and checked: the start form, opened with the stored default that
                // asks for the dialog on every start.
                startform = box->isVisible() && box->isChecked();
                box->setChecked(false);
                auto *liste = Kind<QListView>(d, QStringLiteral("lstBenutzer"));
                // Row 1 of the sorted list "Anna", "Ben" is Ben.
                liste->setCurrentIndex(liste->model()->index(1, 0));
                Kind<QPushButton>(d, QStringLiteral("btnOK"))->click();
            });
            QVERIFY(QMetaObject::invokeMethod(splash.timer(), "timeout", Qt::DirectConnection));
            QVERIFY(dialog.ausgefuehrt());
            QVERIFY(startform);
            QCOMPARE(haupt.windowTitle(), QStringLiteral("Lexibor für Windows - Ben"));
            haupt.close();
        }
        // Once the first main window is gone, the store holds the cleared box as "0" and Ben as
        // the last user.
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Options/BenutzerDialog_zeigen")),
                 QStringLiteral("0"));
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Options/LastUser")), QStringLiteral("Ben"));

        frmHaupt haupt(t.umgebung());
        frmSplash splash(t.umgebung(), haupt);
        QVERIFY(splash.Start());
        // A dialog may appear but need not; the assertion that follows demands that none did.
        Modal keinDialog([](QWidget *d) { d->close(); }, Modal::Erwartung::Vielleicht, 200);
        QVERIFY(QMetaObject::invokeMethod(splash.timer(), "timeout", Qt::DirectConnection));
        QVERIFY(!keinDialog.ausgefuehrt());
        // With no dialog shown, the caption comes from the stored last user.
        QCOMPARE(haupt.windowTitle(), QStringLiteral("Lexibor für Windows - Ben"));
        haupt.close();
    }

    // The input box: caption, prompt and label from the caller; both buttons, Enter and
    // Escape hand back the text.
    void eingabeAnfordern_data()
    {
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("tippen");
        // A value that is neither "Enter" nor "Escape" is taken as a button's object name.
        QTest::addColumn<QString>("taste"); // a button's name, "Enter" or "Escape"
        QTest::addColumn<QString>("ergebnis");
        // clang-format off
        QTest::newRow("OK")                        << "" << "Anna" << "btnOK(0)" << "Anna";
        // Abbrechen returns the typed text like OK does, and the same holds for Enter and Escape.
        QTest::newRow("Abbrechen")                 << "" << "Anna" << "btnOK(1)" << "Anna";
        QTest::newRow("Enter")                     << "" << "Ben" << "Enter" << "Ben";
        QTest::newRow("Escape")                    << "" << "Ben" << "Escape" << "Ben";
        QTest::newRow("preset replaced by typing") << "Alt" << "Neu" << "btnOK(0)" << "Neu";
        // Without typing, the preset is returned unchanged, even through Abbrechen.
        QTest::newRow("preset kept")               << "Alt" << "" << "btnOK(1)" << "Alt";
        // clang-format on
    }
    void eingabeAnfordern()
    {
        QFETCH(QString, vorgabe);
        QFETCH(QString, tippen);
        QFETCH(QString, taste);
        QFETCH(QString, ergebnis);
        Testumgebung t;
        QStringList gesehen;
        // Records the window's object name, caption, both labels, both button texts, the preset
        // and the field's maximum length, and only then types and closes the box.
        Modal box([&](QWidget *d) {
            gesehen << d->objectName() << d->windowTitle()
                    << Kind<QLabel>(d, QStringLiteral("lblAufforderungstext"))->text()
                    << Kind<QLabel>(d, QStringLiteral("lblBeforeEingabefeld"))->text()
                    << Kind<QPushButton>(d, QStringLiteral("btnOK(0)"))->text()
                    << Kind<QPushButton>(d, QStringLiteral("btnOK(1)"))->text();
            auto *feld = Kind<QLineEdit>(d, QStringLiteral("txtEingabe"));
            gesehen << feld->text() << QString::number(feld->maxLength());
            QTest::keyClicks(feld, tippen);
            if (taste == QLatin1String("Enter"))
                QTest::keyClick(feld, Qt::Key_Return);
            else if (taste == QLatin1String("Escape"))
                QTest::keyClick(feld, Qt::Key_Escape);
            else
                Kind<QPushButton>(d, taste)->click();
        });
        // The arguments are, in order, the caption, the prompt, the label before the field and the
        // preset; the expected list checks each one where it should appear.
        const QString antwort =
            EingabeAnfordern(t.umgebung(), QStringLiteral("Lektionsnamen ändern"),
                             QStringLiteral("Gib den neuen Namen für die zu importierende Lektion ein."),
                             QStringLiteral("Neue Bezeichnung:"), vorgabe);
        QVERIFY(box.ausgefuehrt());
        QCOMPARE(antwort, ergebnis);
        QCOMPARE(gesehen, QStringList({"frmInputBox", QStringLiteral("Lektionsnamen ändern"),
                                       QStringLiteral("Gib den neuen Namen für die zu importierende Lektion ein."),
                                       "Neue Bezeichnung:", "&OK", "&Abbrechen", vorgabe, "20"}));
    }

    // The field refuses what a file name or the store's records cannot hold, typed or
    // pasted, with a beep, and takes at most 20 characters.
    void eingabefeld_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("signaltoene");

        QTest::newRow("every refused character typed") << "a@b\\c/d:e*f?g\"h<i>j|k.l" << false << "abcdefghijkl" << 11;
        QTest::newRow("allowed characters")
            << QStringLiteral("Jürgen-Ö_ß 1&(')") << false << QStringLiteral("Jürgen-Ö_ß 1&(')") << 0;
        // "Ł" is outside Windows-1252, so it is refused with one beep.
        QTest::newRow("not in Windows-1252") << QStringLiteral("Łukasz") << false << "ukasz" << 1;
        // Typing past 20 characters is cut off without a beep.
        QTest::newRow("25 characters typed") << "abcdefghijklmnopqrstuvwxy" << false << "abcdefghijklmnopqrst" << 0;
        // A paste drops all three refused characters but beeps only once.
        QTest::newRow("pasted") << "An.na@B/en" << true << "AnnaBen" << 1;
        // A pasted text over the limit is cut to 20 characters with no beep.
        QTest::newRow("pasted, too long") << "abcdefghijklmnopqrstuvwxy" << true << "abcdefghijklmnopqrst" << 0;
    }
    void eingabefeld()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, einfuegen);
        QFETCH(QString, ergebnis);
        QFETCH(int, signaltoene);
        Testumgebung t;
        frmInputBox box(t.umgebung());
        box.vorbereiten(QStringLiteral("Benutzernamen eingeben"), QString(), QStringLiteral("Benutzername:"),
                        QString());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *feld = Kind<QLineEdit>(&box, QStringLiteral("txtEingabe"));
        if (einfuegen) {
            // The text goes to the system clipboard and Ctrl+V pastes it into the field.
            QGuiApplication::clipboard()->setText(eingabe);
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Typed key by key, so each character passes the filter on its own.
            tippen(feld, eingabe);
        }
        QCOMPARE(feld->text(), ergebnis);
        QCOMPARE(t.meldungen.signaltoene, signaltoene);
        box.close();
    }
};

LEXIBOR_TEST_MAIN(tst_Benutzer)
#include "tst_benutzer.moc"
