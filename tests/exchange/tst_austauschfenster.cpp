/*
 * Drives the export wizard (frmExport) and the import wizard (frmImport) through their named
 * buttons, line edits and lists, inside a temporary Testumgebung, and checks the message boxes
 * recorded in t.meldungen, the files written and the catalog's state. Each test sets up languages
 * and lessons, calls starten, then opens a window and walks it page by page. Modal dialogs opened
 * by a click are handled by Ablauf, which must be constructed before the click that opens them and
 * runs its steps in order. The cleanup slot requires that no window stays open after any test.
 */
#include "Dateibaum.h"
#include "Modal.h"
#include "Testbuendel.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "core/Befehle.h"
#include "editing/ui/Einstieg.h"
#include "exchange/Buendel.h"
#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"
#include "shell/frmHaupt.h"
#include "shell/frmSplash.h"

#include <QAbstractButton>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

// Looks the button up by object name under the window and clicks it only if it exists and is
// enabled. A failed QVERIFY2 records the failure and returns from this helper only, so the calling
// test slot goes on.
void klick(QWidget *fenster, const QString &name)
{
    auto *knopf = Kind<QAbstractButton>(fenster, name);
    QVERIFY2(knopf, qPrintable(name));
    QVERIFY2(knopf->isEnabled(), qPrintable(name));
    knopf->click();
}

// Precondition: a button of that name exists under the window, since Kind's result is used without
// a check.
bool aktiv(QWidget *fenster, const QString &name)
{
    return Kind<QAbstractButton>(fenster, name)->isEnabled();
}

// Item texts in list order; with nurMarkierte only the selected ones, e.g. items A, B, C with B
// selected give {"B"}.
QStringList texte(QListWidget *liste, bool nurMarkierte = false)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) {
        if (!nurMarkierte || liste->item(i)->isSelected())
            t.append(liste->item(i)->text());
    }
    return t;
}

// Acts on the next modal dialogs in turn: each step arms the next before it acts, so a
// dialog that opens from the step's key press is met too.
class Ablauf
{
public:
    using Schritt = std::function<void(QWidget *dialog)>;

    // The first step is armed at once, so the dialog opened by the next action after construction
    // is the one step 0 receives.
    explicit Ablauf(QList<Schritt> schritte)
        : m_schritte(std::move(schritte))
    {
        // With an empty list nothing is armed and erledigt() stays 0.
        scharf(0);
    }
    int erledigt() const { return m_erledigt; }

private:
    // Arms step i for the next dialog. Inside the callback, step i+1 is armed before step i runs,
    // because step i's own click or key press may open the following dialog, e.g. a rename dialog
    // opened from the conflict dialog. Once i reaches the step count nothing more is armed, so a
    // further dialog must be met by another Ablauf.
    void scharf(int i)
    {
        if (i >= m_schritte.size())
            return;
        m_modale.push_back(std::make_unique<Modal>([this, i](QWidget *dialog) {
            scharf(i + 1);
            m_schritte.at(i)(dialog);
            // Counted only after the step returns; tests compare erledigt() with the step count to
            // prove every expected dialog appeared.
            ++m_erledigt;
        }));
    }

    // Steps are read by index from the callbacks, so the list must not change while dialogs are
    // pending.
    QList<Schritt> m_schritte;
    // Every armed Modal is kept for the Ablauf's lifetime; the callbacks capture this, so the
    // Ablauf must outlive the dialogs it handles.
    std::vector<std::unique_ptr<Modal>> m_modale;
    int m_erledigt = 0;
};

// A key pressed on the widget that has the dialog's focus.
void taste(QWidget *dialog, int taste)
{
    QVERIFY(dialog->focusWidget());
    // The int is cast to Qt::Key, so callers pass Qt key codes such as Qt::Key_Return.
    QTest::keyClick(dialog->focusWidget(), Qt::Key(taste));
}

// The languages dialog adding a language of that name.
Ablauf::Schritt spracheAnlegen(const QString &name)
{
    // The name is captured by value because the step runs later, when the languages dialog opens.
    return [name](QWidget *dialog) {
        Tippen(Kind<QLineEdit>(dialog, QStringLiteral("txtSprache")), name);
        klick(dialog, QStringLiteral("btnOK"));
    };
}

} // namespace

class tst_Austauschfenster : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test slot: OffeneFenster must report an empty list, so each test closes or
    // destroys the windows it opened.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // Export two lessons through the wizard, import them into a new language through the other.
    void hinUndZurueck()
    {
        // Three lessons are added in the order Tiere, Häuser, Zahlen; the wizard lists them
        // sorted, as checked below.
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion("Englisch", "Tiere", {{"der Hund", "the dog"}, {"die Katze", "the cat [the puss]"}});
        t.lektion("Englisch", "Häuser", {{"das Haus", "the house"}, {"die Tür", "the door"}});
        t.lektion("Englisch", "Zahlen", {{"eins", "one"}});
        t.starten();
        QTemporaryDir ziel;
        // The export target field on page 1 starts from this setting, which the comparison with
        // txtZielPfad relies on.
        t.umgebung().einstellungen.LastExportPath = ziel.path();
        {
            frmExport w(t.umgebung());
            w.show();
            QCOMPARE(w.windowTitle(), QStringLiteral("Datei exportieren"));
            auto *lst = Kind<QListWidget>(&w, "lstLektionen");
            // Every lesson of the current language starts selected.
            QCOMPARE(texte(lst, true), (QStringList{"Häuser", "Tiere", "Zahlen"}));
            QCOMPARE(Kind<QLabel>(&w, "lblSprache")->text(), QStringLiteral("Englisch"));
            // On page 0 neither going back nor finishing is possible.
            QVERIFY(!aktiv(&w, "btnZurück") && !aktiv(&w, "btnFertig"));
            // Only Häuser and Tiere are exported, which the index file and the folder listing
            // below confirm.
            lst->findItems("Zahlen", Qt::MatchExactly).first()->setSelected(false);
            klick(&w, "btnWeiter");
            QCOMPARE(w.AktuelleSeite(), 1);
            // The export name starts as the language's name.
            QCOMPARE(Kind<QLineEdit>(&w, "txtExportierenAls")->text(), QStringLiteral("Englisch"));
            QCOMPARE(Kind<QLineEdit>(&w, "txtZielPfad")->text(), ziel.path());
            // "@" and "/" are refused with a beep.
            Kind<QLineEdit>(&w, "txtExportierenAls")->setFocus();
            // Each refused character leaves the text unchanged and beeps once, hence two beeps for
            // "@/".
            QTest::keyClicks(w.focusWidget(), "@/");
            QCOMPARE(Kind<QLineEdit>(&w, "txtExportierenAls")->text(), QStringLiteral("Englisch"));
            QCOMPARE(t.meldungen.signaltoene, 2);
            QCOMPARE(Kind<QLineEdit>(&w, "txtExportierenAls")->maxLength(), 50);
            klick(&w, "btnWeiter");
            QCOMPARE(w.AktuelleSeite(), 2);
            // Page 2 is the last page: Weiter is off, Fertig on.
            QVERIFY(!aktiv(&w, "btnWeiter") && aktiv(&w, "btnFertig"));
            klick(&w, "btnFertig");
            QVERIFY(!w.isVisible());
            QCOMPARE(t.meldungen.letzte().text,
                     QStringLiteral("Die markierten Lektionen wurden erfolgreich exportiert."));
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Datei exportieren"));
        }
        // The index file named after the export holds the header line, the "@Pfad:" line naming
        // the subfolder, then one lesson name per line; the lesson files go into that subfolder.
        QCOMPARE(lesen(ziel.filePath("Englisch.exp")),
                 Testumgebung::datei({Kopfzeile(), "@Pfad: Englisch", "Häuser", "Tiere"}));
        QCOMPARE(NamenIn(ziel.filePath("Englisch")), (QStringList{"Häuser.dat", "Tiere.dat"}));
        QCOMPARE(t.umgebung().einstellungen.LastExportPath, ziel.path());

        // The same name again: refused at Fertig stellen, back on page 1.
        {
            frmExport w(t.umgebung());
            w.show();
            klick(&w, "btnWeiter");
            klick(&w, "btnWeiter");
            // A snapshot of the target folder, so the refusal can be shown to have written
            // nothing.
            const auto vorher = Dateibaum(ziel.path());
            klick(&w, "btnFertig");
            QVERIFY(w.isVisible());
            // A refused name sends the wizard back to page 1, where name and folder are edited.
            QCOMPARE(w.AktuelleSeite(), 1);
            QVERIFY(aktiv(&w, "btnWeiter") && !aktiv(&w, "btnFertig"));
            QCOMPARE(t.meldungen.letzte().text,
                     QStringLiteral("Es wurden bereits Lektionen unter der Bezeichnung 'Englisch' in das angegebene "
                                    "Verzeichnis exportiert.\nBitte wähle entweder eine andere Bezeichnung oder einen "
                                    "anderen Ordner."));
            QCOMPARE(Dateibaum(ziel.path()), vorher);
            klick(&w, "btnAbbrechen");
        }

        // Import both into a language added from the wizard.
        t.umgebung().einstellungen.LastImportPath = ziel.path();
        {
            // The callback opens the real add-language dialog with the wizard as parent, which the
            // btnSpracheHinzufügen click below relies on.
            frmImport w(t.umgebung(), [&](QWidget *eltern) { SpracheHinzufuegenOeffnen(t.umgebung(), eltern); });
            w.show();
            QCOMPARE(texte(Kind<QListWidget>(&w, "lstDateien"), true), QStringList{"Englisch"});
            QCOMPARE(texte(Kind<QListWidget>(&w, "lstLektionen"), true), (QStringList{"Häuser", "Tiere"}));
            klick(&w, "btnWeiter");
            QCOMPARE(w.AktuelleSeite(), 1);
            auto *sprachen = Kind<QListWidget>(&w, "lstSprachen");
            // The catalog's current language is preselected as the import target.
            QCOMPARE(sprachen->currentItem()->text(), QStringLiteral("Englisch"));
            // Armed before the click, since the languages dialog opens modally from it.
            Ablauf ablauf({spracheAnlegen("Neu")});
            klick(&w, "btnSpracheHinzufügen");
            QCOMPARE(ablauf.erledigt(), 1);
            QCOMPARE(texte(sprachen), (QStringList{"Englisch", "Neu"}));
            // A language added from the wizard becomes the selected target.
            QCOMPARE(sprachen->currentItem()->text(), QStringLiteral("Neu"));
            klick(&w, "btnWeiter");
            klick(&w, "btnFertig");
            QVERIFY(!w.isVisible());
            QCOMPARE(t.meldungen.letzte().text,
                     QStringLiteral("Die markierten Lektionen wurden erfolgreich importiert."));
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Datei importieren"));
        }
        // Imported lesson files must match the originals byte for byte.
        for (const QString &l : {QStringLiteral("Häuser"), QStringLiteral("Tiere")})
            QCOMPARE(t.dateiLesen("Vokabeln/Neu/" + l + ".dat"), t.dateiLesen("Vokabeln/Englisch/" + l + ".dat"));
        // After the import the catalog switches to the target language.
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Neu"));
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), (QStringList{"Häuser", "Tiere"}));
        QCOMPARE(t.umgebung().einstellungen.LastImportPath, ziel.path());

        // The index deleted, the folder still there: the next export uses "Englisch 1".
        t.umgebung().katalog.sprachen().auswaehlen(t.umgebung().katalog.sprachen().ListenIndex("Englisch"));
        // Only the index is deleted; the folder "Englisch" stays, so the name is free as an index
        // but taken as a folder.
        QVERIFY(QFile::remove(ziel.filePath("Englisch.exp")));
        {
            frmExport w(t.umgebung());
            w.show();
            klick(&w, "btnWeiter");
            klick(&w, "btnWeiter");
            klick(&w, "btnFertig");
            QVERIFY(!w.isVisible());
        }
        // The index keeps the name Englisch.exp while its "@Pfad:" line points to "Englisch 1"; a
        // fresh wizard selects every lesson, so Zahlen is in it.
        QCOMPARE(lesen(ziel.filePath("Englisch.exp")),
                 Testumgebung::datei({Kopfzeile(), "@Pfad: Englisch 1", "Häuser", "Tiere", "Zahlen"}));
        QCOMPARE(NamenIn(ziel.filePath("Englisch 1")), (QStringList{"Häuser.dat", "Tiere.dat", "Zahlen.dat"}));
    }

    // Columns: the export name, the target folder with the placeholders @ziel and @store, the
    // expected message and the object name of the widget that must get focus.
    void exportPruefungen_data()
    {
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("fokus");
        // Whitespace only counts as no name.
        QTest::newRow("blank name")
            << "  "
            << "@ziel"
            << "Bitte gib eine Bezeichnung für die Lektionen, die exportiert werden sollen, ein."
            << "txtExportierenAls";
        // A target of a single space counts as no folder.
        QTest::newRow("blank target")
            << "Englisch"
            << " "
            << "Bitte gib einen Ordner an, in den die ausgewählten Lektionen exportiert werden sollen."
            << "txtZielPfad";
        // A subfolder of the temporary target that was never made.
        QTest::newRow("missing") << "Englisch"
                                 << "@ziel/fehlt"
                                 << "Der Ordner '@ziel/fehlt' existiert nicht.\nBitte wähle ein anderes Verzeichnis."
                                 << "txtZielPfad";
        // A folder inside the program's own vocabulary store is refused as a target.
        QTest::newRow("inside the store") << "Englisch"
                                          << "@store/Englisch"
                                          << "Die Vokabeln können nicht in das Verzeichnis '@store/Englisch' kopiert "
                                             "werden.\nBitte wähle einen anderen Zielordner."
                                          << "txtZielPfad";
    }
    void exportPruefungen()
    {
        QFETCH(QString, bezeichnung);
        QFETCH(QString, ziel);
        QFETCH(QString, meldung);
        QFETCH(QString, fokus);
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion("Englisch", "Tiere", Testumgebung::vokabeln(2));
        t.starten();
        QTemporaryDir zielordner;
        // Placeholders are replaced both in the target and in the expected message, since the
        // message quotes the real path.
        const auto ersetzen = [&](QString s) {
            return s.replace("@ziel", zielordner.path()).replace("@store", t.pfad("Vokabeln"));
        };
        frmExport w(t.umgebung());
        w.show();
        klick(&w, "btnWeiter");
        Kind<QLineEdit>(&w, "txtExportierenAls")->setText(bezeichnung);
        Kind<QLineEdit>(&w, "txtZielPfad")->setText(ersetzen(ziel));
        klick(&w, "btnWeiter");
        // A failed check keeps the wizard on page 1 instead of moving to page 2.
        QCOMPARE(w.AktuelleSeite(), 1);
        QCOMPARE(t.meldungen.letzte().text, ersetzen(meldung));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Datei exportieren"));
        // The focus moves to the field the message is about.
        QCOMPARE(w.focusWidget()->objectName(), fokus);
        klick(&w, "btnAbbrechen");
    }

    // A lesson that cannot be copied: the question; "Nein" stops and leaves the wizard usable.
    void exportFehlerfrage()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion("Englisch", "A", Testumgebung::vokabeln(2));
        // A lesson without entries, whose file is then swapped for a folder of the same name so
        // that copying it fails.
        t.lektion("Englisch", "Kaputt");
        QFile::remove(t.pfad("Vokabeln/Englisch/Kaputt.dat"));
        QDir().mkpath(t.pfad("Vokabeln/Englisch/Kaputt.dat"));
        t.starten();
        QTemporaryDir ziel;
        t.umgebung().einstellungen.LastExportPath = ziel.path();
        // The queued answer to the question "continue anyway"; Nein stops the export.
        t.meldungen.antworten = {Antwort::Nein};
        frmExport w(t.umgebung());
        w.show();
        klick(&w, "btnWeiter");
        klick(&w, "btnWeiter");
        // A is copied before Kaputt fails, so the target holds A.dat only.
        klick(&w, "btnFertig");
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler während dem Export"));
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Ein schwerer Ausnahmefehler ist während dem Export aufgetreten.\nSoll der Export "
                                "dennoch fortgesetzt werden (nicht empfohlen) ?"));
        // After the answer the wizard stays open, enabled and on page 2, with its status label
        // reset.
        QVERIFY(w.isVisible() && w.isEnabled());
        QCOMPARE(w.AktuelleSeite(), 2);
        QCOMPARE(Kind<QLabel>(&w, "lblStatus")->text(), QStringLiteral("Vorgang beenden"));
        QCOMPARE(NamenIn(ziel.filePath("Englisch")), QStringList{"A.dat"});
        // Going back still works after the stopped export.
        klick(&w, "btnZurück");
        QCOMPARE(w.AktuelleSeite(), 1);
        klick(&w, "btnAbbrechen");
    }

    // Keep on Enter, overwrite on Escape, rename; a name that exists or none brings the question back.
    void konfliktdialog_data()
    {
        // schritte lists one entry per modal dialog in order: "Enter" and "Escape" are keys,
        // "Umbenennen" clicks rename, and "Text:<name>" types the name into the rename dialog and
        // presses Return.
        QTest::addColumn<QStringList>("schritte");
        // gefragt holds the lesson names the conflict dialog quoted, in order; liste is
        // Lektionen.dat afterwards; haus is the one content line expected in Haus.dat.
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("haus");
        QTest::newRow("Enter keeps") << QStringList{"Enter"} << QStringList{"Haus"} << QStringList{"Haus", "Tiere"}
                                     << "alt@old";
        QTest::newRow("Escape overwrites")
            << QStringList{"Escape"} << QStringList{"Haus"} << QStringList{"Haus", "Tiere"} << "das Haus@the house";
        QTest::newRow("rename") << QStringList{"Umbenennen", "Text:Heim"} << QStringList{"Haus"}
                                << QStringList{"Haus", "Tiere", "Heim"} << "alt@old";
        // Trace: rename to Tiere, which exists too, so the conflict dialog asks again about Tiere;
        // Enter keeps it, leaving the list and Haus.dat unchanged.
        QTest::newRow("rename to an existing name")
            << QStringList{"Umbenennen", "Text:Tiere", "Enter"} << QStringList{"Haus", "Tiere"}
            << QStringList{"Haus", "Tiere"} << "alt@old";
        // An empty name brings the question about Haus back; the second rename to Heim appends
        // Heim to the list.
        QTest::newRow("rename to nothing")
            << QStringList{"Umbenennen", "Text:", "Umbenennen", "Text:Heim"} << QStringList{"Haus", "Haus"}
            << QStringList{"Haus", "Tiere", "Heim"} << "alt@old";
    }
    void konfliktdialog()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, gefragt);
        QFETCH(QStringList, liste);
        QFETCH(QString, haus);
        QTemporaryDir quelle;
        // The bundle's path line is empty and Haus.dat sits beside B.exp in the same folder.
        schreiben(quelle.filePath("B.exp"), Testumgebung::datei({Kopfzeile(), "@Pfad: ", "Haus"}));
        schreiben(quelle.filePath("Haus.dat"), Testumgebung::datei({Kopfzeile(), "das Haus@the house"}));

        Testumgebung t;
        t.sprachen({"Ziel"});
        // Haus already exists in the target language, which raises the conflict question for each
        // row.
        t.lektion("Ziel", "Haus", {{"alt", "old"}});
        t.lektion("Ziel", "Tiere", {{"a", "b"}});
        t.starten();
        t.umgebung().einstellungen.LastImportPath = quelle.path();
        // No add-language callback: this test needs none.
        frmImport w(t.umgebung(), {});
        w.show();
        klick(&w, "btnWeiter");
        klick(&w, "btnWeiter");

        QStringList fragen;
        QString titel;
        QList<Ablauf::Schritt> ablaufSchritte;
        for (const QString &schritt : schritte) {
            // schritt is captured by value, fragen and titel by reference; all steps run during
            // the Fertig click below while these locals still live.
            ablaufSchritte.append([&, schritt](QWidget *dialog) {
                if (dialog->objectName() == QLatin1String("frmLektionExistiertBereits")) {
                    // The lesson name is the text between the first pair of single quotes, e.g. "…
                    // 'Haus' …" gives "Haus".
                    fragen << Kind<QLabel>(dialog, "lblInfo")->text().section('\'', 1, 1);
                    titel = dialog->windowTitle();
                }
                if (schritt == QLatin1String("Enter"))
                    taste(dialog, Qt::Key_Return);
                else if (schritt == QLatin1String("Escape"))
                    taste(dialog, Qt::Key_Escape);
                else if (schritt == QLatin1String("Umbenennen"))
                    klick(dialog, "btnUmbenennen");
                else {
                    // Any other entry is a "Text:" step, which must meet the rename dialog; mid(5)
                    // strips "Text:", so "Text:" alone types nothing.
                    QCOMPARE(dialog->windowTitle(), QStringLiteral("Lektionsnamen ändern"));
                    QTest::keyClicks(dialog->focusWidget(), schritt.mid(5));
                    taste(dialog, Qt::Key_Return);
                }
            });
        }
        Ablauf ablauf(ablaufSchritte);
        klick(&w, "btnFertig");
        // Every armed step must have met its dialog.
        QCOMPARE(ablauf.erledigt(), schritte.size());
        QCOMPARE(titel, QStringLiteral("Zu importierende Lektion existiert bereits"));
        QCOMPARE(fragen, gefragt);
        // A missing list file compares as an empty list via value_or.
        QCOMPARE(t.umgebung().speicher.listeLesen(t.pfad("Vokabeln/Ziel/Lektionen.dat")).value_or(QStringList()),
                 liste);
        QCOMPARE(t.dateiLesen("Vokabeln/Ziel/Haus.dat"), Testumgebung::datei({Kopfzeile(), haus}));
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Die markierten Lektionen wurden erfolgreich importiert."));
    }

    // An older bundle: the question, then its ".Kro" files carry ".dat" and the entries are in the store.
    void vorgaenger()
    {
        QTemporaryDir quelle;
        // The test data is copied first, because the import converts the bundle's files in place.
        ordnerKopieren(QStringLiteral(LEXIBOR_TESTDATEN "/buendel/alt"), quelle.path());
        Testumgebung t;
        t.sprachen({"Englisch", "Latein"});
        t.starten();
        t.umgebung().einstellungen.LastImportPath = quelle.path();
        frmImport w(t.umgebung(), {});
        w.show();
        QCOMPARE(texte(Kind<QListWidget>(&w, "lstLektionen"), true), (QStringList{"Familie", "Schule", "Zahlen"}));
        const QString frage =
            QStringLiteral("Bei der markierten Datei 'Latein' handelt sich um einen Export, der mit der "
                           "Vorgängerversion des Lexibors erstellt wurde.\nWenn Du fortfährst, werden einige Dateien "
                           "dieses Exportes teilkonvertiert, so dass sie nicht mehr mit der älteren Version des "
                           "Lexibors verwendet werden können.\n\nMöchtest Du dennoch fortfahren ?");
        // Nein keeps the wizard on page 0 and leaves the ".Kro" files untouched, as checked below.
        t.meldungen.antworten = {Antwort::Nein};
        klick(&w, "btnWeiter");
        QCOMPARE(w.AktuelleSeite(), 0);
        QVERIFY(t.meldungen.letzte().frage);
        QCOMPARE(t.meldungen.letzte().text, frage);
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Datei importieren"));
        QVERIFY(QFileInfo::exists(quelle.filePath("Latein/Familie.Kro")));
        // Ja lets the wizard continue; Latein, the bundle's name, is then the selected target
        // rather than Englisch.
        t.meldungen.antworten = {Antwort::Ja};
        klick(&w, "btnWeiter");
        QCOMPARE(w.AktuelleSeite(), 1);
        QCOMPARE(Kind<QListWidget>(&w, "lstSprachen")->currentItem()->text(), QStringLiteral("Latein"));
        klick(&w, "btnWeiter");
        klick(&w, "btnFertig");
        // Sorted names: the imported lessons now end in ".dat", while Ordner.Kro and the subfolder
        // Unter keep their names.
        QCOMPARE(NamenIn(quelle.filePath("Latein")),
                 (QStringList{"Familie.dat", "Ordner.Kro", "Rest.dat", "Schule.dat", "Unter", "Zahlen.dat"}));
        QCOMPARE(t.dateiLesen("Vokabeln/Latein/Familie.dat"),
                 Testumgebung::datei({Kopfzeile(), "der Vater@pater", "die Mutter@mater", "der Bruder@frater"}));
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), (QStringList{"Familie", "Schule", "Zahlen"}));
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Die markierten Lektionen wurden erfolgreich importiert."));
    }

    // Page 0's checks and the folder chooser: it lists every ".exp" file, the wizard only bundles.
    void quelleUndOrdnerwahl()
    {
        QTemporaryDir quelle;
        // Folder a receives two bundles, a/n a third, and leer stays empty, so the chooser sees
        // four cases.
        ordnerKopieren(QStringLiteral(LEXIBOR_TESTDATEN "/buendel/fremder-kopf"), quelle.filePath("a"));
        ordnerKopieren(QStringLiteral(LEXIBOR_TESTDATEN "/buendel/gut"), quelle.filePath("a"));
        ordnerKopieren(QStringLiteral(LEXIBOR_TESTDATEN "/buendel/nur-kopf"), quelle.filePath("a/n"));
        QDir().mkpath(quelle.filePath("leer"));
        Testumgebung t;
        t.starten();
        t.umgebung().einstellungen.LastImportPath = quelle.filePath("a");
        frmImport w(t.umgebung(), {});
        w.show();
        auto *dateien = Kind<QListWidget>(&w, "lstDateien");
        // Only Englisch is offered in the wizard although folder a holds two ".exp" files.
        QCOMPARE(texte(dateien), QStringList{"Englisch"});
        QCOMPARE(texte(dateien, true), QStringList{"Englisch"});
        QCOMPARE(Kind<QLineEdit>(&w, "txtQuellPfad")->text(), quelle.filePath("a"));

        // The chooser shows "B" although its first line is no bundle's; "leer" has none.
        QStringList gesehen;
        // The chooser step records its file list, moves the tree to leer, records the list and the
        // folder label again, then cancels.
        Ablauf ablauf({[&](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmOrdnerWählen"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Ordner auswählen"));
            gesehen << texte(Kind<QListWidget>(dialog, "lstDateien")).join('|');
            auto *baum = Kind<QTreeView>(dialog, "dirOrdner");
            auto *modell = qobject_cast<QFileSystemModel *>(baum->model());
            baum->setCurrentIndex(modell->index(quelle.filePath("leer")));
            gesehen << texte(Kind<QListWidget>(dialog, "lstDateien")).join('|');
            gesehen << Kind<QLabel>(dialog, "lblAktuellerOrdner")->text();
            klick(dialog, "btnAbbrechen");
        }});
        klick(&w, "btnChooseDir");
        // The chooser lists B as well; an empty folder shows a placeholder line, and the label
        // shows the path with native separators.
        QCOMPARE(gesehen, (QStringList{"B|Englisch", "Keine importierbaren Dateien vorhanden",
                                       QDir::toNativeSeparators(quelle.filePath("leer"))}));
        // Cancelled: the source stays, the first bundle is selected again with every lesson.
        QCOMPARE(Kind<QLineEdit>(&w, "txtQuellPfad")->text(), quelle.filePath("a"));
        // After cancelling, the first bundle is selected again with all of its lessons.
        QCOMPARE(texte(Kind<QListWidget>(&w, "lstLektionen"), true), (QStringList{"Haus", "Tiere"}));

        // No lesson selected; then a bundle with none.
        Kind<QListWidget>(&w, "lstLektionen")->clearSelection();
        // With no lesson selected, Weiter refuses with a message.
        klick(&w, "btnWeiter");
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Bitte wähle mindestens eine Lektion, die importiert werden soll."));
        // This time the chooser picks a/n and confirms with OK.
        Ablauf neu({[&](QWidget *dialog) {
            auto *baum = Kind<QTreeView>(dialog, "dirOrdner");
            baum->setCurrentIndex(qobject_cast<QFileSystemModel *>(baum->model())->index(quelle.filePath("a/n")));
            klick(dialog, "btnOK");
        }});
        klick(&w, "btnChooseDir");
        // An accepted folder is stored in native separators.
        QCOMPARE(Kind<QLineEdit>(&w, "txtQuellPfad")->text(), QDir::toNativeSeparators(quelle.filePath("a/n")));
        QCOMPARE(texte(dateien, true), QStringList{"B"});
        // B holds no lessons, so Weiter refuses and stays on page 0.
        klick(&w, "btnWeiter");
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Innerhalb der markierten Datei 'B' existieren keine Lektionen."));
        QCOMPARE(w.AktuelleSeite(), 0);
        klick(&w, "btnAbbrechen");
        // The chosen folder is saved as LastImportPath although the wizard was cancelled.
        QCOMPARE(t.umgebung().einstellungen.LastImportPath, QDir::toNativeSeparators(quelle.filePath("a/n")));
    }

    // A new user: welcome, "Import-Assistenten starten", the folder beside the program, a language
    // added from the wizard; the other two bundles through the menu.
    void beispieleFuerNeueBenutzer()
    {
        Testumgebung t;
        // The example bundles are copied into a folder of the test environment under the name the
        // test later picks in the chooser.
        ordnerKopieren(QStringLiteral(LEXIBOR_BEISPIELE), t.pfad("Importierbare Lektionen"));
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/BenutzerDialog_zeigen"), QStringLiteral("0"));
        frmHaupt haupt(t.umgebung());
        frmSplash splash(t.umgebung(), haupt);
        // Start must succeed before the timer's timeout is fired below.
        QVERIFY(splash.Start());

        // Picks the examples folder in the chooser, checks all three bundles are listed and
        // confirms.
        const auto ordnerWaehlen = [&](QWidget *dialog) {
            auto *baum = Kind<QTreeView>(dialog, "dirOrdner");
            baum->setCurrentIndex(
                qobject_cast<QFileSystemModel *>(baum->model())->index(t.pfad("Importierbare Lektionen")));
            QCOMPARE(texte(Kind<QListWidget>(dialog, "lstDateien")),
                     (QStringList{"Englisch", "Französisch", "Latein"}));
            klick(dialog, "btnOK");
        };
        // Two steps: the welcome dialog's Starten button, then the import wizard it opens. The
        // outer Ablauf arms nothing past these two, so dialogs opened inside the wizard get their
        // own nested Ablauf, armed before each opening click.
        Ablauf ablauf({[](QWidget *willkommen) { klick(willkommen, "Starten"); },
                       [&](QWidget *import) {
                           // The first language comes from the wizard's own button.
                           QCOMPARE(import->objectName(), QStringLiteral("frmImport"));
                           Ablauf wahl({ordnerWaehlen});
                           klick(import, "btnChooseDir");
                           // After the folder change Englisch is the selected bundle.
                           QCOMPARE(texte(Kind<QListWidget>(import, "lstDateien"), true), QStringList{"Englisch"});
                           klick(import, "btnWeiter");
                           Ablauf sprache({spracheAnlegen("Englisch")});
                           klick(import, "btnSpracheHinzufügen");
                           klick(import, "btnWeiter");
                           klick(import, "btnFertig");
                       }});
        // Emitting the splash timer's timeout directly runs the welcome flow at once instead of
        // waiting for the timer.
        QVERIFY(QMetaObject::invokeMethod(splash.timer(), "timeout", Qt::DirectConnection));
        // Both the welcome dialog and the import wizard must have appeared.
        QCOMPARE(ablauf.erledigt(), 2);
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Englisch"));

        for (const QString &name : {QStringLiteral("Französisch"), QStringLiteral("Latein")}) {
            Ablauf weitere({[&](QWidget *import) {
                auto *dateien = Kind<QListWidget>(import, "lstDateien");
                // The bundle is picked by its exact name, as the first one is selected otherwise.
                dateien->setCurrentItem(dateien->findItems(name, Qt::MatchExactly).first());
                klick(import, "btnWeiter");
                Ablauf sprache({spracheAnlegen(name)});
                klick(import, "btnSpracheHinzufügen");
                // The new language of the bundle's name becomes the import target.
                QCOMPARE(Kind<QListWidget>(import, "lstSprachen")->currentItem()->text(), name);
                klick(import, "btnWeiter");
                klick(import, "btnFertig");
            }});
            // The menu command opens the wizard, which the armed step then drives.
            haupt.ausfuehren(Befehl::Importieren);
            QCOMPARE(weitere.erledigt(), 1);
        }
        for (const QString &name :
             {QStringLiteral("Englisch"), QStringLiteral("Französisch"), QStringLiteral("Latein")}) {
            // Every lesson named in each bundle's index must be copied byte for byte into the
            // store.
            const auto index = Buendel::Quellordner(t.pfad("Importierbare Lektionen")).indexLesen(name);
            for (const QString &l : index->lektionen)
                QCOMPARE(t.dateiLesen("Vokabeln/" + name + "/" + l + ".dat"),
                         lesen(t.pfad("Importierbare Lektionen/" + name + "/" + l + ".dat")));
        }
        QCOMPARE(t.umgebung().katalog.sprachen().eintraege(), (QStringList{"Englisch", "Französisch", "Latein"}));
        // The last imported language becomes current, so its three lessons are listed.
        QCOMPARE(t.umgebung().katalog.sprache(), QStringLiteral("Latein"));
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), (QStringList{"Essen und Trinken", "Im Haus", "Tiere"}));
        // No box may report that an import error occurred.
        for (const auto &box : t.meldungen.boxen)
            QVERIFY2(box.text
                         != QStringLiteral("Während dem Import der markierten Lektionen ist mindestens ein Fehler "
                                           "aufgetreten."),
                     qPrintable(box.text));
        // Closes the main window so the cleanup check finds no window open.
        haupt.close();
    }
};

// The test's main function is provided by the LEXIBOR_TEST_MAIN macro.
LEXIBOR_TEST_MAIN(tst_Austauschfenster)
#include "tst_austauschfenster.moc"
