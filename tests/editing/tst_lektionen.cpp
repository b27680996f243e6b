/*
 * Qt Test cases that drive the lessons editor only through widgets found by object name, then
 * check the editor's list and field, the messages and sounds recorded by the Testumgebung, the
 * files under Vokabeln and the catalogue that the main window reads. Fenster is the fixture:
 * lesson files and settings are set up first, oeffnen() then starts the environment, selects a
 * lesson and shows the editor, and its helpers type, click, add, rename, remove and press OK. Many
 * tests take a Dateibaum snapshot of the program folder before editing and compare it afterwards,
 * so a refusal, Abbrechen or failed apply is shown to leave the disk as it was. Setting
 * Sicherheitsabfrage after oeffnen() still governs later removals, while the stored option must be
 * written before it. cleanup() requires that no window stays open, so a test that does not press
 * OK ends with Abbrechen.
 */
#include "Dateibaum.h"
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "editing/ui/frmLektionen.h"
#include "shell/frmHaupt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// The lessons editor and its delete question, driven by their object names: the pending
// changes reach the lesson files, "Lektionen.dat" and the catalogue only on OK, in the
// order they were made; every refusal with its text; Abbrechen touches nothing.
class tst_Lektionen : public QObject
{
    Q_OBJECT

private:
    // What the delete question showed, and how it was answered.
    struct Loeschfrage
    {
        // Empty when no question appeared, which is how callers tell a silent removal from an
        // asked one.
        QString objektname;
        QString titel;
        QString frage;
        // State of the check box as the question first showed it, read before entfernen may click
        // it.
        bool angehakt = false;
        // Whether Nein was the default button, which is what Enter presses in
        // enterImLoeschdialogHeisstNein.
        bool standardNein = false;
    };

    // Holds one environment and at most one editor per test; each test builds its own, so nothing
    // carries over between test functions.
    struct Fenster
    {
        Testumgebung t;
        // Null until oeffnen() runs. It is declared after the environment, so C++ destroys the
        // editor first, while the environment it was built from still exists.
        std::unique_ptr<frmLektionen> editor;

        // Englisch with the lessons Fehlerkasten, verben (3 entries) and Zahlen (1 entry);
        // Zahlen is selected in the main window.
        void englisch()
        {
            // Only Englisch gets lesson files; Spanisch has a language folder with no lessons, if
            // sprachen creates one.
            t.sprachen({"Englisch", "Spanisch"});
            // verben holds three test vocabularies, which lektion(3) later reproduces byte for
            // byte to prove a renamed or untouched file kept its content.
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("verben"), Testumgebung::vokabeln(3));
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("Zahlen"), Testumgebung::vokabeln(1));
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("Fehlerkasten"), Testumgebung::vokabeln(2));
            // Listed in the order the program writes.
            t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"),
                             Testumgebung::datei({"Quorvant 2000-File", "Fehlerkasten", "verben", "Zahlen"}));
        }
        // The default picks Zahlen, so a freshly opened editor has Zahlen marked, which is what
        // entfernen removes when a test calls it without clicking first.
        void oeffnen(const QString &lektion = QStringLiteral("Zahlen"))
        {
            // The environment must be started before the catalogue is asked for its lessons.
            t.starten();
            Katalogliste &lektionen = t.umgebung().katalog.lektionen();
            // The selection is made before the editor exists; ladenZeigtDieLektionenUndRepariert
            // checks that the editor opens with this lesson marked.
            lektionen.auswaehlen(lektionen.ListenIndex(lektion));
            editor = std::make_unique<frmLektionen>(t.umgebung());
            editor->show();
            // A failed QVERIFY here returns from oeffnen only; the calling test goes on with the
            // failure already recorded.
            QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        }
        // The widget accessors look the child up again on every call instead of caching a pointer.
        QLineEdit *feld() const { return Kind<QLineEdit>(editor.get(), QStringLiteral("txtLektion")); }
        QListView *liste() const { return Kind<QListView>(editor.get(), QStringLiteral("lstLektionen")); }
        QPushButton *knopf(const QString &name) const { return Kind<QPushButton>(editor.get(), name); }
        // Add and change are two buttons that differ only in the suffix of their object name.
        QPushButton *hinzufuegenKnopf() const { return knopf(QStringLiteral("btnHinzufügen(0)")); }
        QPushButton *aendernKnopf() const { return knopf(QStringLiteral("btnHinzufügen(1)")); }
        // Reads the model row by row, so the result is in display order; the tests show that order
        // is sorted without regard to case, e.g. "lektion 0" before "Lektion 1".
        QStringList eintraege() const
        {
            QStringList texte;
            for (int i = 0; i < liste()->model()->rowCount(); ++i)
                texte.append(liste()->model()->index(i, 0).data().toString());
            return texte;
        }
        // Counts only selected rows. The current index can sit elsewhere, as
        // frageNenntDieMarkierteLektion shows with verben marked and Zahlen current.
        QStringList markiert() const
        {
            QStringList texte;
            for (int i = 0; i < liste()->model()->rowCount(); ++i) {
                if (liste()->selectionModel()->isRowSelected(i, {}))
                    texte.append(liste()->model()->index(i, 0).data().toString());
            }
            return texte;
        }
        // A mouse click on the entry, with Ctrl or Shift for more than one.
        void klicken(const QString &eintrag, Qt::KeyboardModifiers tasten = {}) const
        {
            // indexOf gives -1 for a missing entry; the check then fails with the entry's text as
            // its message. The cast narrows the size type to the int the model index takes.
            const int zeile = static_cast<int>(eintraege().indexOf(eintrag));
            QVERIFY2(zeile >= 0, qPrintable(eintrag));
            const QModelIndex index = liste()->model()->index(zeile, 0);
            // Scrolling first makes the row visible, so its visual rectangle lies inside the
            // viewport; with 500 lessons most rows would otherwise be out of view.
            liste()->scrollTo(index);
            // A real mouse click goes through the view's selection handling, so Ctrl and Shift
            // behave as they do for a user.
            QTest::mouseClick(liste()->viewport(), Qt::LeftButton, tasten, liste()->visualRect(index).center());
        }
        void eingeben(const QString &text) const
        {
            // Selecting all and deleting empties the field first, so the typed text replaces the
            // name a click may have put there.
            feld()->selectAll();
            feld()->del();
            Tippen(feld(), text);
        }
        void hinzufuegen(const QString &name) const
        {
            eingeben(name);
            // Only the click records the addition; typing alone changes nothing in the list.
            hinzufuegenKnopf()->click();
        }
        void umbenennen(const QString &alt, const QString &neu) const
        {
            // Clicking first marks the old entry and makes it current, which the change button
            // needs; typing afterwards overwrites the name the click placed in the field.
            klicken(alt);
            eingeben(neu);
            aendernKnopf()->click();
        }
        // Removes the marked entries, answering the question if one comes; what it showed,
        // or nothing (empty object name) when none came.
        Loeschfrage entfernen(bool ja, bool hakenWeg = false) const
        {
            // Default-constructed, so all fields stay empty or false when the removal asks
            // nothing.
            Loeschfrage gesehen;
            // The handler is set up before the click that may open the question, so it is in place
            // when the dialog appears.
            Modal antwort(
                [&](QWidget *dialog) {
                    gesehen.objektname = dialog->objectName();
                    gesehen.titel = dialog->windowTitle();
                    gesehen.frage = Kind<QLabel>(dialog, QStringLiteral("lblInfoText"))->text();
                    auto *haken = Kind<QCheckBox>(dialog, QStringLiteral("chkSofortLöschen"));
                    // Read before the optional click below, so the result reports the state the
                    // user first saw.
                    gesehen.angehakt = haken->isChecked();
                    gesehen.standardNein = Kind<QPushButton>(dialog, QStringLiteral("btnNein"))->isDefault();
                    // Clicking the box before answering turns the question off for later removals,
                    // as mehrfachauswahlUndNachfrageAbschalten then checks through
                    // Sicherheitsabfrage.
                    if (hakenWeg)
                        haken->click();
                    Kind<QPushButton>(dialog, ja ? QStringLiteral("btnJa") : QStringLiteral("btnNein"))->click();
                },
                Modal::Erwartung::Vielleicht);
            knopf(QStringLiteral("btnEntfernen"))->click();
            return gesehen;
        }
        void ok() const
        {
            knopf(QStringLiteral("btnOK"))->click();
            // A hidden editor after OK holds both on success and on a failed apply; the dialog
            // result is what tells the two apart.
            QVERIFY(!editor->isVisible());
        }
        // Paths are given below the Vokabeln folder, e.g. "Englisch/Zahlen.dat".
        QByteArray datei(const QString &relativ) const { return t.dateiLesen(QStringLiteral("Vokabeln/") + relativ); }
        void lektionAnlegen(const QString &name) const { t.lektion(QStringLiteral("Englisch"), name); }
        // File names in the language folder, used to show which lesson files exist on disk before
        // and after OK.
        QStringList namenInEnglisch() const { return NamenIn(t.pfad(QStringLiteral("Vokabeln/Englisch"))); }
        Katalog &katalog() { return t.umgebung().katalog; }
    };

    // Builds expected file bytes from lines through the same helper the fixture uses, e.g. the
    // header line followed by lesson names.
    static QByteArray datei(const QStringList &zeilen) { return Testumgebung::datei(zeilen); }
    // Expected bytes of a lesson holding the first n test vocabularies: the header line, then one
    // line per vocabulary.
    static QByteArray lektion(int n)
    {
        QStringList zeilen{Kopfzeile()};
        for (const Vokabel &v : Testumgebung::vokabeln(n))
            zeilen.append(ZeileAusVokabel(v));
        return datei(zeilen);
    }
    // The refusal shared by both reserved names, whatever their case, when adding or renaming.
    static QString reserviert()
    {
        return QStringLiteral(
            "Die folgenden beiden Bezeichnungen können nicht verwendet werden:\n1. Fehlerkasten\n2. Es "
            "sind noch keine Lektionen vorhanden\n\nBitte gib eine andere Bezeichnung ein.");
    }
    // Also the text shown for device names such as CON or com9 and for "lektionen".
    static QString keinName()
    {
        return QStringLiteral("Du hast keine Bezeichnung für die Lektion, die Du hinzufügen möchtest, eingeben.");
    }

private slots:
    // Runs after every test function; any window still open fails the test, so tests that skip OK
    // close the editor with Abbrechen.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // Lektionen.dat lists Adjektive, which has no file, and names the lessons in a different order
    // than the editor shows them.
    void ladenZeigtDieLektionenUndRepariert()
    {
        Fenster f;
        f.englisch();
        // Listed, but without its file.
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"),
                           datei({"Quorvant 2000-File", "verben", "Zahlen", "Fehlerkasten", "Adjektive"}));
        // Opening the editor is what repairs the missing file, before any button is pressed.
        f.oeffnen();
        QCOMPARE(f.editor->objectName(), QStringLiteral("frmLektionen"));
        QCOMPARE(f.editor->windowTitle(), QStringLiteral("Lektionen bearbeiten"));
        QCOMPARE(Kind<QGroupBox>(f.editor.get(), QStringLiteral("frmInformation"))->title(),
                 QStringLiteral("Information"));
        QCOMPARE(Kind<QLabel>(f.editor.get(), QStringLiteral("lblInfoText"))->text(),
                 QStringLiteral("Um Lektionen hinzuzufügen, musst Du die Bezeichnung in das Textfeld eingeben und "
                                "anschließend auf 'Hinzufügen' klicken. Um Lektionen zu ändern, markierst Du den "
                                "beteffenden Eintrag in der Liste, gibst die neue Bezeichnung in die Textbox ein und "
                                "klickst anschließend auf 'Ändern'. Ähnlich funktioniert das Entfernen von Lektionen: "
                                "Markiere die Lektion und klicke anschließend auf 'Entfernen'. Alle Änderungen treten "
                                "übrigens erst in Kraft, wenn Du die Schaltfläche 'OK' betätigst."));
        QCOMPARE(Kind<QGroupBox>(f.editor.get(), QStringLiteral("frameLektionen"))->title(),
                 QStringLiteral("Lektionen"));
        QCOMPARE(Kind<QLabel>(f.editor.get(), QStringLiteral("lblLektionenInfoText"))->text(),
                 QStringLiteral("Die Lektionen der folgenden Sprache werden bearbeitet:"));
        QCOMPARE(Kind<QLabel>(f.editor.get(), QStringLiteral("lblAktuelleSprache"))->text(),
                 QStringLiteral("Aktuelle Sprache: Englisch"));
        QVERIFY(!Kind<QLabel>(f.editor.get(), QStringLiteral("imgDesktop"))->pixmap().isNull());
        QVERIFY(!Kind<QLabel>(f.editor.get(), QStringLiteral("imgInformation"))->pixmap().isNull());
        QCOMPARE(f.hinzufuegenKnopf()->text(), QStringLiteral("&Hinzufügen"));
        QVERIFY(f.hinzufuegenKnopf()->isDefault());
        QCOMPARE(f.aendernKnopf()->text(), QStringLiteral("&Ändern"));
        QCOMPARE(f.knopf(QStringLiteral("btnEntfernen"))->text(), QStringLiteral("&Entfernen"));
        QCOMPARE(f.knopf(QStringLiteral("btnOK"))->text(), QStringLiteral("&OK"));
        QCOMPARE(f.knopf(QStringLiteral("btnAbbrechen"))->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(f.knopf(QStringLiteral("brnHilfe"))->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(f.feld()->maxLength(), 150);
        QCOMPARE(f.liste()->selectionMode(), QAbstractItemView::ExtendedSelection);

        // The list file's order verben, Zahlen, Fehlerkasten, Adjektive becomes the sorted
        // Adjektive, Fehlerkasten, verben, Zahlen.
        QCOMPARE(f.eintraege(), QStringList({"Adjektive", "Fehlerkasten", "verben", "Zahlen"}));
        QCOMPARE(f.markiert(), QStringList{"Zahlen"});
        QCOMPARE(f.feld()->text(), QString());
        // The repaired lesson holds the header line only.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Adjektive.dat")), QByteArray("Quorvant 2000-File\r\n"));

        f.knopf(QStringLiteral("brnHilfe"))->click();
        // The help button records one help topic, number 9, in the environment.
        QCOMPARE(f.t.hilfe.themen, QList<int>{9});

        // Abbrechen keeps the repaired file and nothing else changes.
        const auto vorher = Dateibaum(f.t.programmOrdner());
        // Snapshot is taken after the repair, so the comparison below covers only what the
        // following edits might do.
        f.hinzufuegen(QStringLiteral("Neu"));
        f.klicken(QStringLiteral("verben"));
        // Turning the question off lets entfernen remove without any dialog.
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        f.entfernen(true);
        f.umbenennen(QStringLiteral("Zahlen"), QStringLiteral("Ziffern"));
        // All three kinds of change show in the list: Neu added, verben removed, Zahlen renamed to
        // Ziffern.
        QCOMPARE(f.eintraege(), QStringList({"Adjektive", "Fehlerkasten", "Neu", "Ziffern"}));
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
        QVERIFY(!f.editor->isVisible());
        // Abbrechen ends the dialog as rejected, and the file tree, the catalogue and its
        // selection equal the state before the edits.
        QCOMPARE(f.editor->result(), int(QDialog::Rejected));
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Adjektive", "Fehlerkasten", "verben", "Zahlen"}));
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Zahlen"));
        // No message box was shown at any point, including for the removal.
        QVERIFY(f.t.meldungen.boxen.isEmpty());
    }

    void escapeBrichtAb()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.hinzufuegen(QStringLiteral("Neu"));
        // Escape sent to the list closes the whole editor, and the added lesson leaves the disk
        // untouched.
        QTest::keyClick(f.liste(), Qt::Key_Escape);
        QVERIFY(!f.editor->isVisible());
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
    }

    void hinzufuegenWirdMitOKAngelegt()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        // Leading and trailing blanks are trimmed before the name is checked and listed.
        f.hinzufuegen(QStringLiteral("  Unregelmäßige Verben  "));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        // A successful add empties the field and gives it the focus for the next name.
        QCOMPARE(f.feld()->text(), QString());
        QCOMPARE(f.editor->focusWidget(), f.feld());
        QCOMPARE(f.eintraege(),
                 QStringList({"Fehlerkasten", QStringLiteral("Unregelmäßige Verben"), "verben", "Zahlen"}));
        // The new entry becomes the only marked one, replacing Zahlen.
        QCOMPARE(f.markiert(), QStringList{QStringLiteral("Unregelmäßige Verben")});
        // Nothing reaches the disk or the catalogue before OK.
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Englisch/Unregelmäßige Verben.dat")));
        // The catalogue still counts the three lessons from before the editor opened.
        QCOMPARE(f.katalog().lektionen().anzahl(), 3);

        f.ok();
        QCOMPARE(f.editor->result(), int(QDialog::Accepted));
        // A new lesson file holds the header line only.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Unregelmäßige Verben.dat")), QByteArray("Quorvant 2000-File\r\n"));
        // Compared as raw bytes, so the encoding the program uses for non-ASCII names in the list
        // file is checked as well.
        QCOMPARE(
            f.datei(QStringLiteral("Englisch/Lektionen.dat")),
            QByteArray("Quorvant 2000-File\r\nFehlerkasten\r\nUnregelm\xE4\xDFige Verben\r\nverben\r\nZahlen\r\n"));
        // Lessons not touched by the edit keep their content.
        QCOMPARE(f.datei(QStringLiteral("Englisch/verben.dat")), lektion(3));
        QCOMPARE(f.katalog().lektionen().eintraege(),
                 QStringList({"Fehlerkasten", QStringLiteral("Unregelmäßige Verben"), "verben", "Zahlen"}));
        // After OK the main window's lesson becomes the one last marked in the editor, here the
        // new lesson.
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Unregelmäßige Verben"));
        // The status line counts the four listed lessons.
        QCOMPARE(f.katalog().statusLektionen(), QStringLiteral("4 Lektionen vorhanden"));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
    }

    // A language without lessons: the catalogue shows its placeholder entry, the editor shows an
    // empty list.
    void ersteLektionErsetztDenPlatzhalter()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.oeffnen();
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList{"Es sind noch keine Lektionen vorhanden"});
        // The placeholder is never an entry in the editor's list.
        QCOMPARE(f.eintraege(), QStringList());
        f.hinzufuegen(QStringLiteral("Lektion 1"));
        // Enter presses the default button: adding.
        f.eingeben(QStringLiteral("lektion 0"));
        // Return in the field triggers the default add button, so "lektion 0" is added without a
        // click.
        QTest::keyClick(f.feld(), Qt::Key_Return);
        // Sorted without regard to case: "lektion 0" comes before "Lektion 1" although it was
        // added second.
        QCOMPARE(f.eintraege(), QStringList({"lektion 0", "Lektion 1"}));
        f.ok();
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "lektion 0", "Lektion 1"}));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"lektion 0", "Lektion 1"}));
        // The lesson added last is the one marked, so it becomes the catalogue's lesson.
        QCOMPARE(f.katalog().lektion(), QStringLiteral("lektion 0"));
        QCOMPARE(f.katalog().statusLektionen(), QStringLiteral("2 Lektionen vorhanden"));
    }

    // OK without any change leaves an empty language as it was.
    void okOhneAenderungen()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.oeffnen();
        f.ok();
        // The list file holds only its header line.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")), QByteArray("Quorvant 2000-File\r\n"));
        // With no lessons the placeholder stays and the status reads "0 Lektionen vorhanden".
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList{"Es sind noch keine Lektionen vorhanden"});
        QCOMPARE(f.katalog().statusLektionen(), QStringLiteral("0 Lektionen vorhanden"));
    }

    // Columns: the text typed, the one message expected, the field text afterwards and the part of
    // it that is selected.
    void hinzufuegenAbgewiesen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("markiert");
        // An empty name and one of blanks only both get the missing-name text and end with an
        // empty field.
        QTest::newRow("empty") << QString() << keinName() << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("    ") << keinName() << QString() << QString();
        // Reserved names keep the trimmed text in the field without selecting it.
        QTest::newRow("error box") << QStringLiteral("Fehlerkasten") << reserviert() << QStringLiteral("Fehlerkasten")
                                   << QString();
        // A leading blank is trimmed from the field even though the name is refused.
        QTest::newRow("error box upper case")
            << QStringLiteral(" FEHLERKASTEN") << reserviert() << QStringLiteral("FEHLERKASTEN") << QString();
        QTest::newRow("placeholder") << QStringLiteral("es sind noch keine Lektionen VORHANDEN") << reserviert()
                                     << QStringLiteral("es sind noch keine Lektionen VORHANDEN") << QString();
        // The clash is found regardless of case; the message quotes the name as typed and the
        // whole field is selected so it can be retyped.
        QTest::newRow("existing in other case")
            << QStringLiteral("Verben")
            << QStringLiteral("Die Lektion 'Verben' existiert bereits.\nBitte gib eine andere Bezeichnung ein.")
            << QStringLiteral("Verben") << QStringLiteral("Verben");
        // Device names are refused with the missing-name text, in any case and after trimming, as
        // "com9 with blanks" shows.
        QTest::newRow("CON") << QStringLiteral("CON") << keinName() << QStringLiteral("CON") << QString();
        QTest::newRow("nul") << QStringLiteral("nul") << keinName() << QStringLiteral("nul") << QString();
        QTest::newRow("Lpt1") << QStringLiteral("Lpt1") << keinName() << QStringLiteral("Lpt1") << QString();
        QTest::newRow("com9 with blanks")
            << QStringLiteral(" com9 ") << keinName() << QStringLiteral("com9") << QString();
        QTest::newRow("conin$") << QStringLiteral("conin$") << keinName() << QStringLiteral("conin$") << QString();
        // Its file would be the language's list of lessons itself.
        QTest::newRow("Lektionen") << QStringLiteral("lektionen") << keinName() << QStringLiteral("lektionen")
                                   << QString();
    }
    // Each refusal shows exactly one information box titled like the editor and changes neither
    // the list nor its marking.
    void hinzufuegenAbgewiesen()
    {
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        QFETCH(QString, feld);
        QFETCH(QString, markiert);
        Fenster f;
        f.englisch();
        f.oeffnen();
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.hinzufuegen(name);
        // Exactly one message, so the refusal is not followed by a second box.
        QCOMPARE(f.t.meldungen.texte(), QStringList{meldung});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Lektionen bearbeiten"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(f.feld()->text(), feld);
        QCOMPARE(f.feld()->selectedText(), markiert);
        // The field keeps the focus after the box.
        QCOMPARE(f.editor->focusWidget(), f.feld());
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        QCOMPARE(f.markiert(), QStringList{"Zahlen"});
        // Nothing was recorded: OK leaves every file as it was.
        f.ok();
        // OK after a refusal writes nothing, so the refused name was never queued.
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
    }

    // A rename that only changes the case of the name counts as a real rename, not as a clash with
    // itself.
    void umbenennenInAndereSchreibung()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.umbenennen(QStringLiteral("verben"), QStringLiteral("Verben "));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        // Unlike an add, a rename leaves the trimmed new name in the field.
        QCOMPARE(f.feld()->text(), QStringLiteral("Verben"));
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "Verben", "Zahlen"}));
        QCOMPARE(f.markiert(), QStringList{"Verben"});
        // Before OK the file on disk still has the old name.
        QCOMPARE(f.namenInEnglisch(), QStringList({"Fehlerkasten.dat", "Lektionen.dat", "verben.dat", "Zahlen.dat"}));
        f.ok();
        QCOMPARE(f.namenInEnglisch(), QStringList({"Fehlerkasten.dat", "Lektionen.dat", "Verben.dat", "Zahlen.dat"}));
        // The renamed file keeps verben's three vocabularies.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Verben.dat")), lektion(3));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "Fehlerkasten", "Verben", "Zahlen"}));
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Verben"));
    }

    // Renaming to the unchanged name shows no message and does not stop the later add and rename.
    void umbenennenInDenselbenNamenHaeltNichtsAuf()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.umbenennen(QStringLiteral("verben"), QStringLiteral("verben"));
        f.hinzufuegen(QStringLiteral("Adverbien"));
        f.umbenennen(QStringLiteral("Zahlen"), QStringLiteral("Ziffern"));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        f.ok();
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        QCOMPARE(f.namenInEnglisch(),
                 QStringList({"Adverbien.dat", "Fehlerkasten.dat", "Lektionen.dat", "verben.dat", "Ziffern.dat"}));
        QCOMPARE(f.datei(QStringLiteral("Englisch/verben.dat")), lektion(3));
        // Ziffern holds Zahlen's one vocabulary, so the rename moved the file instead of creating
        // a new one.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Ziffern.dat")), lektion(1));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Adverbien.dat")), QByteArray("Quorvant 2000-File\r\n"));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "Adverbien", "Fehlerkasten", "verben", "Ziffern"}));
        // The focused entry is selected in the main window.
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Ziffern"));
    }

    // Columns as in hinzufuegenAbgewiesen, plus the lesson that is clicked before renaming.
    void umbenennenAbgewiesen_data()
    {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("markiert");
        // An empty name and a device name get the same message naming the old lesson, and the
        // field is emptied.
        QTest::newRow("empty name") << QStringLiteral("verben") << QStringLiteral("  ")
                                    << QStringLiteral("Bitte gib den Namen ein, in den die Lektion 'verben' "
                                                      "umbenannt werden soll.")
                                    << QString() << QString();
        QTest::newRow("reserved device name") << QStringLiteral("verben") << QStringLiteral("AUX")
                                              << QStringLiteral("Bitte gib den Namen ein, in den die Lektion "
                                                                "'verben' umbenannt werden soll.")
                                              << QString() << QString();
        // Another existing name, differing only in case, is quoted as typed and stays fully
        // selected.
        QTest::newRow("another existing lesson")
            << QStringLiteral("verben") << QStringLiteral("zahlen")
            << QStringLiteral("Die Lektion 'zahlen' existiert bereits.\nBitte gib eine andere Bezeichnung ein.")
            << QStringLiteral("zahlen") << QStringLiteral("zahlen");
        QTest::newRow("to the error box") << QStringLiteral("verben") << QStringLiteral("fehlerKasten") << reserviert()
                                          << QStringLiteral("fehlerKasten") << QString();
        QTest::newRow("to the placeholder")
            << QStringLiteral("verben") << QStringLiteral("Es sind noch keine Lektionen vorhanden") << reserviert()
            << QStringLiteral("Es sind noch keine Lektionen vorhanden") << QString();
        // Fehlerkasten itself cannot be renamed: the reserved-name text appears and the field is
        // emptied.
        QTest::newRow("the error box itself") << QStringLiteral("Fehlerkasten") << QStringLiteral("Alte Fehler")
                                              << reserviert() << QString() << QString();
    }
    // After every refusal the clicked lesson stays marked and OK leaves the disk as it was.
    void umbenennenAbgewiesen()
    {
        QFETCH(QString, lektion);
        QFETCH(QString, neu);
        QFETCH(QString, meldung);
        QFETCH(QString, feld);
        QFETCH(QString, markiert);
        Fenster f;
        f.englisch();
        f.oeffnen();
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.umbenennen(lektion, neu);
        QCOMPARE(f.t.meldungen.texte(), QStringList{meldung});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Lektionen bearbeiten"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(f.feld()->text(), feld);
        QCOMPARE(f.feld()->selectedText(), markiert);
        QCOMPARE(f.editor->focusWidget(), f.feld());
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        QCOMPARE(f.markiert(), QStringList{lektion});
        f.ok();
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
    }

    // Removing the Zahlen lesson marked at opening leaves no current entry, so the change button
    // has nothing to rename.
    void umbenennenOhneFokussierteLektion()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        f.entfernen(true);
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben"}));
        f.eingeben(QStringLiteral("Neu"));
        f.aendernKnopf()->click();
        // A separate message asks to pick the lesson to rename, and the typed name stays in the
        // field.
        QCOMPARE(f.t.meldungen.texte(),
                 QStringList{"Bitte wähle in der Liste die Lektion aus, die umbenannt werden soll."});
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben"}));
        QCOMPARE(f.feld()->text(), QStringLiteral("Neu"));
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    // Chained edits are applied as a whole on OK; intermediate names and lessons added then
    // removed never reach the disk.
    void zweimalUmbenennenUndHinzufuegenUndEntfernen()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        // The second rename refers to the name the first one gave, so pending names are tracked
        // between edits.
        f.umbenennen(QStringLiteral("verben"), QStringLiteral("Tätigkeiten"));
        f.umbenennen(QStringLiteral("Tätigkeiten"), QStringLiteral("Zeitwörter"));
        f.hinzufuegen(QStringLiteral("Kurz"));
        // Kurz is added and removed again before OK, so no Kurz.dat appears.
        f.klicken(QStringLiteral("Kurz"));
        f.entfernen(true);
        // The error box may be removed.
        f.klicken(QStringLiteral("Fehlerkasten"));
        f.entfernen(true);
        // With verben renamed, Kurz and Fehlerkasten removed, only Zahlen and Zeitwörter remain.
        QCOMPARE(f.eintraege(), QStringList({"Zahlen", QStringLiteral("Zeitwörter")}));
        // Clicking Zeitwörter last makes it the catalogue's lesson after OK.
        f.klicken(QStringLiteral("Zeitwörter"));
        f.ok();
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        // Only the final name exists on disk, and Fehlerkasten.dat is deleted.
        QCOMPARE(f.namenInEnglisch(), QStringList({"Lektionen.dat", "Zahlen.dat", QStringLiteral("Zeitwörter.dat")}));
        // Zeitwörter holds verben's three vocabularies after two renames.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Zeitwörter.dat")), lektion(3));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 QByteArray("Quorvant 2000-File\r\nZahlen\r\nZeitw\xF6rter\r\n"));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Zahlen", QStringLiteral("Zeitwörter")}));
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Zeitwörter"));
    }

    // Walks the delete question twice: first answered Nein, then Ja.
    void entfernenMitNachfrage()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.klicken(QStringLiteral("verben"));
        // Clicking an entry puts its name into the field.
        QCOMPARE(f.feld()->text(), QStringLiteral("verben"));

        Loeschfrage frage = f.entfernen(false);
        QCOMPARE(frage.objektname, QStringLiteral("frmLöschen"));
        QCOMPARE(frage.titel, QStringLiteral("Lektion löschen ?"));
        QCOMPARE(frage.frage, QStringLiteral("Soll die Lektion 'verben' wirklich gelöscht werden ?\nAuch alle bereits "
                                             "eingetragenen Vokabeln gehen bei diesem Vorgang verloren."));
        // The question opens with its check box ticked and Nein as default.
        QVERIFY(frage.angehakt);
        QVERIFY(frage.standardNein);
        // The editor records 0 for a declined question.
        QCOMPARE(f.editor->ErgebnisDerAbfrage(), 0);
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        QCOMPARE(f.markiert(), QStringList{"verben"});
        // Even after Nein the field is emptied and stays usable.
        QCOMPARE(f.feld()->text(), QString());
        QVERIFY(f.feld()->isEnabled());

        frage = f.entfernen(true);
        QCOMPARE(frage.titel, QStringLiteral("Lektion löschen ?"));
        // The editor records 1 for a confirmed removal.
        QCOMPARE(f.editor->ErgebnisDerAbfrage(), 1);
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "Zahlen"}));
        // After the removal nothing in the list is marked.
        QCOMPARE(f.markiert(), QStringList());
        // The box was left ticked, so the question stays on.
        QCOMPARE(f.t.umgebung().einstellungen.Sicherheitsabfrage, 1);
        // The lesson file stays on disk until OK.
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/Englisch/verben.dat")));
        f.ok();
        QCOMPARE(f.namenInEnglisch(), QStringList({"Fehlerkasten.dat", "Lektionen.dat", "Zahlen.dat"}));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "Fehlerkasten", "Zahlen"}));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Fehlerkasten", "Zahlen"}));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
    }

    // The question and the removal follow the marked entries, not the current one.
    void frageNenntDieMarkierteLektion()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        // Ctrl-click takes Zahlen off again: the focus stays there, verben alone is marked.
        f.klicken(QStringLiteral("verben"));
        // The second Ctrl-click on the same entry takes it off again.
        f.klicken(QStringLiteral("Zahlen"), Qt::ControlModifier);
        f.klicken(QStringLiteral("Zahlen"), Qt::ControlModifier);
        QCOMPARE(f.markiert(), QStringList{"verben"});
        QCOMPARE(f.liste()->currentIndex().data().toString(), QStringLiteral("Zahlen"));
        // Only verben is named and removed, though Zahlen holds the current index.
        const Loeschfrage frage = f.entfernen(true);
        QCOMPARE(frage.frage, QStringLiteral("Soll die Lektion 'verben' wirklich gelöscht werden ?\nAuch alle bereits "
                                             "eingetragenen Vokabeln gehen bei diesem Vorgang verloren."));
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "Zahlen"}));
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    // Zahlen is marked at opening, so the first removal always asks.
    void enterImLoeschdialogHeisstNein()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        // Return presses the default Nein, so nothing is removed and the result is 0.
        Modal antwort([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        f.knopf(QStringLiteral("btnEntfernen"))->click();
        // Without Vielleicht the helper expects a question, and ausgefuehrt confirms the handler
        // ran.
        QVERIFY(antwort.ausgefuehrt());
        QCOMPARE(f.editor->ErgebnisDerAbfrage(), 0);
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        // Escape does not close it: it has no cancel button.
        Modal escape([](QWidget *dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            // Visibility is read before answering, and the check comes only after Nein closes the
            // dialog, so a failed check cannot leave it open.
            const bool offen = dialog->isVisible();
            Kind<QPushButton>(dialog, QStringLiteral("btnNein"))->click();
            QVERIFY(offen);
        });
        f.knopf(QStringLiteral("btnEntfernen"))->click();
        QVERIFY(escape.ausgefuehrt());
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    // Five lessons, enough for a Shift range plus a Ctrl addition.
    void mehrfachauswahlUndNachfrageAbschalten()
    {
        Fenster f;
        f.englisch();
        f.lektionAnlegen(QStringLiteral("Adjektive"));
        f.lektionAnlegen(QStringLiteral("Adverbien"));
        f.oeffnen();
        QCOMPARE(f.eintraege(), QStringList({"Adjektive", "Adverbien", "Fehlerkasten", "verben", "Zahlen"}));

        f.klicken(QStringLiteral("Adjektive"));
        f.klicken(QStringLiteral("verben"), Qt::ControlModifier);
        QCOMPARE(f.markiert(), QStringList({"Adjektive", "verben"}));
        // With two entries marked, adding, renaming and the field are switched off and the field
        // is emptied.
        QVERIFY(!f.hinzufuegenKnopf()->isEnabled());
        QVERIFY(!f.aendernKnopf()->isEnabled());
        QVERIFY(!f.feld()->isEnabled());
        QCOMPARE(f.feld()->text(), QString());
        // Back to one marked entry: adding and renaming are on again.
        f.klicken(QStringLiteral("verben"), Qt::ControlModifier);
        QCOMPARE(f.markiert(), QStringList{"Adjektive"});
        QVERIFY(f.hinzufuegenKnopf()->isEnabled());
        QVERIFY(f.aendernKnopf()->isEnabled());
        QVERIFY(f.feld()->isEnabled());
        // The field shows "verben", the entry last clicked, though only Adjektive is marked.
        QCOMPARE(f.feld()->text(), QStringLiteral("verben"));

        f.klicken(QStringLiteral("Adjektive"));
        // Shift extends from Adjektive to Adverbien; Ctrl then adds Zahlen, giving three marked
        // entries.
        f.klicken(QStringLiteral("Adverbien"), Qt::ShiftModifier);
        f.klicken(QStringLiteral("Zahlen"), Qt::ControlModifier);
        QCOMPARE(f.markiert(), QStringList({"Adjektive", "Adverbien", "Zahlen"}));
        // Confirms and clears the check box in the same answer.
        const Loeschfrage frage = f.entfernen(true, true);
        // Several marked lessons give the plural title and name their number, here 3, in the
        // question.
        QCOMPARE(frage.titel, QStringLiteral("Lektionen löschen ?"));
        QCOMPARE(frage.frage, QStringLiteral("Sollen die 3 markierten Lektionen wirklich gelöscht werden ?\nAuch alle "
                                             "bereits eingetragenen Vokabeln gehen bei diesem Vorgang verloren."));
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben"}));
        // Clearing the box sets Sicherheitsabfrage to 0.
        QCOMPARE(f.t.umgebung().einstellungen.Sicherheitsabfrage, 0);
        QVERIFY(f.hinzufuegenKnopf()->isEnabled());
        QVERIFY(f.feld()->isEnabled());
        // After removing several lessons, adding is allowed again and the field is empty.
        QCOMPARE(f.feld()->text(), QString());

        // The check box was cleared: the next removal does not ask.
        f.klicken(QStringLiteral("verben"));
        const Loeschfrage keine = f.entfernen(false);
        QCOMPARE(keine.objektname, QString());
        // Even with no question shown, the removal records result 1.
        QCOMPARE(f.editor->ErgebnisDerAbfrage(), 1);
        QCOMPARE(f.eintraege(), QStringList{"Fehlerkasten"});

        f.ok();
        QCOMPARE(f.namenInEnglisch(), QStringList({"Fehlerkasten.dat", "Lektionen.dat"}));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")), datei({"Quorvant 2000-File", "Fehlerkasten"}));
        // Only Fehlerkasten is left, so it becomes the catalogue's lesson and the status uses the
        // singular.
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Fehlerkasten"));
        QCOMPARE(f.katalog().statusLektionen(), QStringLiteral("1 Lektion vorhanden"));
    }

    void ohneSicherheitsabfrageOhneNachfrage()
    {
        Fenster f;
        f.englisch();
        // The stored option is written before oeffnen(), so it is what starts the settings with 0.
        f.t.einstellungsspeicher.werte.insert(QStringLiteral("Options/Sicherheitsabfrage"), QStringLiteral("0"));
        f.oeffnen();
        QCOMPARE(f.t.umgebung().einstellungen.Sicherheitsabfrage, 0);
        f.klicken(QStringLiteral("verben"));
        f.klicken(QStringLiteral("Zahlen"), Qt::ControlModifier);
        // Two marked lessons go without a question.
        const Loeschfrage keine = f.entfernen(false);
        QCOMPARE(keine.objektname, QString());
        QCOMPARE(f.eintraege(), QStringList{"Fehlerkasten"});
        f.ok();
        QCOMPARE(f.namenInEnglisch(), QStringList({"Fehlerkasten.dat", "Lektionen.dat"}));
    }

    // The refusal for nothing marked must not depend on the question setting.
    void entfernenOhneMarkierung_data()
    {
        QTest::addColumn<int>("sicherheitsabfrage");
        QTest::newRow("with the question") << 1;
        QTest::newRow("without the question") << 0;
    }
    void entfernenOhneMarkierung()
    {
        QFETCH(int, sicherheitsabfrage);
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.t.umgebung().einstellungen.Sicherheitsabfrage = sicherheitsabfrage;
        // Ctrl-clicking the only marked entry unmarks it, leaving nothing marked.
        f.klicken(QStringLiteral("Zahlen"), Qt::ControlModifier);
        QCOMPARE(f.markiert(), QStringList());
        const Loeschfrage keine = f.entfernen(true);
        QCOMPARE(keine.objektname, QString());
        // Nothing marked gives a message instead of a question and records 0.
        QCOMPARE(f.editor->ErgebnisDerAbfrage(), 0);
        QCOMPARE(f.t.meldungen.texte(), QStringList{"Bitte markiere die Lektion, die entfernt werden soll."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Lektionen bearbeiten"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(f.eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    // Fills a language up to the 500-lesson limit and checks that only adds are counted against
    // it.
    void fuenfhundertLektionen()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        QStringList namen;
        for (int i = 1; i <= 500; ++i) {
            // Three digits with leading zeros, e.g. 7 becomes "L007", so sorted text order equals
            // numeric order.
            namen.append(QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')));
            f.t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/%1.dat").arg(namen.constLast()),
                               "Quorvant 2000-File\r\n");
        }
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"), datei(QStringList{Kopfzeile()} + namen));
        // L001 is marked at opening.
        f.oeffnen(QStringLiteral("L001"));
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        QCOMPARE(f.eintraege().size(), 500);

        // The 501st lesson is refused and the list still has 500 entries.
        f.hinzufuegen(QStringLiteral("L501"));
        QCOMPARE(f.t.meldungen.texte(),
                 QStringList{"Es existieren bereits 500 Lektionen.\nMehr als 500 Lektionen können zu einer Sprache "
                             "nicht hinzugefügt werden."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Lektionen bearbeiten"));
        QCOMPARE(f.eintraege().size(), 500);

        // Renaming keeps the number, so it goes on; so does removing.
        f.t.meldungen.leeren();
        // A rename keeps the count at 500 and is allowed.
        f.umbenennen(QStringLiteral("L002"), QStringLiteral("Zwei"));
        f.klicken(QStringLiteral("L003"));
        // The removal of L003 brings the count down to 499.
        f.entfernen(true);
        // So L501 is accepted, making 500 again.
        f.hinzufuegen(QStringLiteral("L501"));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        QCOMPARE(f.eintraege().size(), 500);
        // L502 is refused, giving exactly one new message.
        f.hinzufuegen(QStringLiteral("L502"));
        QCOMPARE(f.t.meldungen.boxen.size(), 1);

        f.ok();
        namen.removeAll(QStringLiteral("L002"));
        namen.removeAll(QStringLiteral("L003"));
        // L501 and Zwei sort after L500, so appending them gives the expected sorted list.
        namen << QStringLiteral("L501") << QStringLiteral("Zwei");
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")), datei(QStringList{Kopfzeile()} + namen));
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/Englisch/Zwei.dat")));
        // L003.dat is deleted on OK, and the refused L502 never gets a file.
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Englisch/L003.dat")));
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Englisch/L502.dat")));
        QCOMPARE(f.katalog().statusLektionen(), QStringLiteral("500 Lektionen vorhanden"));
    }

    // Characters that may not appear in a lesson name are dropped both when typed and when pasted.
    void zeichenfilterBeimTippenUndEinfuegen()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        // Eleven punctuation characters and the Cyrillic letter are dropped; the euro sign and ä
        // are kept.
        Tippen(f.feld(), QStringLiteral("a.b@c\\d/e:f*g?h\"i<j>k|l€äд"));
        QCOMPARE(f.feld()->text(), QStringLiteral("abcdefghijkl€ä"));
        // One beep per dropped character: 11 + 1 = 12.
        QCOMPARE(f.t.meldungen.signaltoene, 12);
        f.eingeben(QString());
        const int vorher = f.t.meldungen.signaltoene;
        // The paste loses ".", ":", "@" and the symbol at the end, but keeps blanks.
        Einfuegen(f.feld(), QStringLiteral("Kapitel 1.2: Verben@Zeiten ☺"));
        QCOMPARE(f.feld()->text(), QStringLiteral("Kapitel 12 VerbenZeiten "));
        // Only more beeps are required, not an exact number.
        QVERIFY(f.t.meldungen.signaltoene > vorher);
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    // A failing step while applying stops the remaining steps, yet the steps already done stay and
    // the list file matches them.
    void fehlerBeimAnwendenBrichtAb()
    {
        Fenster f;
        f.englisch();
        // A file that "Lektionen.dat" does not list blocks the rename onto its name.
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Alt.dat"), "von Hand\r\n");
        f.oeffnen();
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        f.hinzufuegen(QStringLiteral("Neu"));
        // The new name differs from Alt.dat's name only in case.
        f.umbenennen(QStringLiteral("verben"), QStringLiteral("alt"));
        f.klicken(QStringLiteral("Zahlen"));
        f.entfernen(true);
        f.ok();
        // OK ends as rejected after the failure.
        QCOMPARE(f.editor->result(), int(QDialog::Rejected));
        QCOMPARE(f.t.meldungen.texte(), QStringList{"Schwerer I/O-Fehler bei Dateizugriff."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 4"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Fehler);
        // The add before the failure stays; the rename and the removal after it are dropped.
        QCOMPARE(f.namenInEnglisch(),
                 QStringList({"Alt.dat", "Fehlerkasten.dat", "Lektionen.dat", "Neu.dat", "verben.dat", "Zahlen.dat"}));
        // The file written by hand keeps its content.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Alt.dat")), QByteArray("von Hand\r\n"));
        QCOMPARE(f.datei(QStringLiteral("Englisch/verben.dat")), lektion(3));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Zahlen.dat")), lektion(1));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Fehlerkasten", "Neu", "verben", "Zahlen"}));
        // The list file names exactly the lessons there are.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "Fehlerkasten", "Neu", "verben", "Zahlen"}));
    }

    // A removal that fails on disk stops the removal queued after it.
    void loeschenScheitert()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        // The lesson file turns into a folder meanwhile.
        QFile::remove(f.t.pfad(QStringLiteral("Vokabeln/Englisch/Zahlen.dat")));
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Zahlen.dat/x"), "x");
        f.klicken(QStringLiteral("Zahlen"));
        f.entfernen(true);
        f.klicken(QStringLiteral("verben"));
        f.entfernen(true);
        f.ok();
        QCOMPARE(f.t.meldungen.texte(), QStringList{"Schwerer I/O-Fehler bei Dateizugriff."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 4"));
        // verben was removed after Zahlen, so it is not deleted.
        QCOMPARE(f.datei(QStringLiteral("Englisch/verben.dat")), lektion(3));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Zahlen.dat/x")), QByteArray("x"));
        // The catalogue and the list file still name all three lessons.
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Fehlerkasten", "verben", "Zahlen"}));
        QCOMPARE(f.datei(QStringLiteral("Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "Fehlerkasten", "verben", "Zahlen"}));
    }

    // With the list file replaced by a folder, writing the list fails after the lesson file is
    // made.
    void lektionenDatNichtSchreibbar()
    {
        Fenster f;
        f.englisch();
        f.oeffnen();
        QFile::remove(f.t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")));
        QDir().mkdir(f.t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")));
        f.hinzufuegen(QStringLiteral("Neu"));
        f.ok();
        QCOMPARE(f.t.meldungen.texte(), QStringList{"Schwerer I/O-Fehler bei Dateizugriff."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 4"));
        // The new lesson file exists despite the error.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Neu.dat")), QByteArray("Quorvant 2000-File\r\n"));
        // The folder stays in place of the list file.
        QVERIFY(QFileInfo(f.t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"))).isDir());
        // The catalogue already lists Neu.
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Fehlerkasten", "Neu", "verben", "Zahlen"}));
    }

    // The main window is open alongside the editor and reflects OK through the shared environment.
    void hauptfensterZeigtDasErgebnis()
    {
        Fenster f;
        f.englisch();
        // verben is selected in the main window, and marked in the editor, when the editor opens.
        f.oeffnen(QStringLiteral("verben"));
        f.t.umgebung().einstellungen.Sicherheitsabfrage = 0;
        frmHaupt haupt(f.t.umgebung());
        haupt.show();
        // Reads the first selected row of the main window's lesson list, or an empty string if
        // none.
        const auto auswahl = [&haupt]() {
            const QModelIndexList zeilen =
                Kind<QListView>(&haupt, QStringLiteral("lstLektionen"))->selectionModel()->selectedRows();
            return zeilen.isEmpty() ? QString() : zeilen.first().data().toString();
        };
        QCOMPARE(auswahl(), QStringLiteral("verben"));
        // Removes verben, the lesson marked at opening.
        f.entfernen(true);
        f.hinzufuegen(QStringLiteral("Adverbien"));
        f.hinzufuegen(QStringLiteral("Wetter"));
        f.umbenennen(QStringLiteral("Zahlen"), QStringLiteral("Ziffern"));
        f.ok();
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Adverbien", "Fehlerkasten", "Wetter", "Ziffern"}));
        // Ziffern was marked last, by the rename, so the main window selects it.
        QCOMPARE(auswahl(), QStringLiteral("Ziffern"));
        // The status panel counts the four lessons.
        QCOMPARE(Kind<QLabel>(&haupt, QStringLiteral("Panel2"))->text(), QStringLiteral("4 Lektionen vorhanden"));
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Englisch"));
        haupt.hide();
    }

    // A lesson file not in the list, yet already on disk, is taken over when a lesson of that name
    // is added.
    void uebriggebliebeneDateiWirdUebernommen()
    {
        Fenster f;
        f.englisch();
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Farben.dat"), datei({"Quorvant 2000-File", "rot@red"}));
        f.oeffnen();
        f.hinzufuegen(QStringLiteral("Farben"));
        f.ok();
        // Its content is kept, not replaced by a file with only the header line.
        QCOMPARE(f.datei(QStringLiteral("Englisch/Farben.dat")), datei({"Quorvant 2000-File", "rot@red"}));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Farben", "Fehlerkasten", "verben", "Zahlen"}));
    }
};

// The generated Q_OBJECT code for this class, which is defined in a .cpp file, comes from the moc
// file included below.
LEXIBOR_TEST_MAIN(tst_Lektionen)
#include "tst_lektionen.moc"
