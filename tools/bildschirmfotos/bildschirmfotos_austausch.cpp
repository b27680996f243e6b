// Pictures of every page of the exchange wizards, the folder chooser, the conflict dialog, the
// import's report and the text import and export, for looking at them: bildschirmfotos_austausch <folder>. Runs on the
// offscreen platform too.
#include "Testumgebung.h"

#include "exchange/Buendel.h"
#include "exchange/Import.h"
#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"
#include "exchange/ui/frmImportbericht.h"
#include "exchange/ui/frmLektionExistiertBereits.h"
#include "exchange/ui/frmOrdnerWaehlen.h"
#include "exchange/ui/frmTextexport.h"
#include "exchange/ui/frmTextimport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder that every picture goes into, set once in main before the first foto call: the first
// argument, or the working directory when there is none.
QString ziel;

void foto(QWidget *fenster, const QString &name)
{
    // The pause lets layout, painting and queued events run first, so a page that weiter has just
    // switched to is grabbed in its new state and not the old one.
    QTest::qWait(300);
    fenster->grab().save(QDir(ziel).filePath(name + QStringLiteral(".png")));
}

void weiter(QWidget *fenster)
{
    // Needs a button child with the object name btnWeiter; the wizard goes on to its next page as
    // if the learner had clicked it.
    fenster->findChild<QAbstractButton *>(QStringLiteral("btnWeiter"))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    // Test mode makes the standard locations point to test folders, so the run does not read or
    // write the real settings and data of whoever runs it.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString beispiele = QStringLiteral(LEXIBOR_BEISPIELE);

    Testumgebung t;
    const Buendel::Quellordner quelle(beispiele);
    // When the bundle list of the example folder can't be read, the list is empty, so no language
    // is set up and nothing is imported.
    const QStringList buendel = quelle.buendel().value_or(QStringList());
    t.sprachen(buendel);
    // Each bundle is imported under its own name with every lesson its index lists, after its name
    // has been made a language by the call above.
    for (const QString &name : buendel) {
        const auto index = quelle.indexLesen(name);
        Import::Ausfuehren(t.umgebung().speicher, {quelle, *index, index->lektionen, name}, {});
    }
    t.starten();
    // The temporary export folder lives until main returns, so the export wizard writes into a
    // folder that is removed afterwards; the import wizard starts in the examples folder.
    QTemporaryDir exportziel;
    t.umgebung().einstellungen.LastExportPath = exportziel.path();
    t.umgebung().einstellungen.LastImportPath = beispiele;

    {
        // Each window is built in its own block, so it is destroyed before the next one is shown.
        frmExport w(t.umgebung());
        w.show();
        foto(&w, QStringLiteral("export-0"));
        weiter(&w);
        foto(&w, QStringLiteral("export-1"));
        weiter(&w);
        foto(&w, QStringLiteral("export-2"));
        // The closing message comes while the run's page still shows.
        t.meldungen.beiBox = [&](const TestMeldungen::Box &) { foto(&w, QStringLiteral("export-2-lauf")); };
        w.findChild<QAbstractButton *>(QStringLiteral("btnFertig"))->click();
        t.meldungen.beiBox = {};
    }
    {
        frmImport w(t.umgebung(), {});
        w.show();
        foto(&w, QStringLiteral("import-0"));
        weiter(&w);
        foto(&w, QStringLiteral("import-1"));
        weiter(&w);
        foto(&w, QStringLiteral("import-2"));
    }
    {
        frmOrdnerWaehlen w(t.umgebung(), beispiele);
        w.show();
        // Waits longer than foto does before the folder is set and the picture taken.
        QTest::qWait(700);
        w.ordnerSetzen(beispiele);
        foto(&w, QStringLiteral("ordner-waehlen"));
    }
    {
        frmLektionExistiertBereits w(t.umgebung(), Import::KonfliktText(QStringLiteral("Tiere")));
        w.show();
        foto(&w, QStringLiteral("lektion-existiert-bereits"));
    }
    {
        using Ausgang = Import::Lektionsbericht::Ausgang;
        // A made-up result with fehler set and one row per lesson, using several outcomes; the two
        // Gekuerzt rows fill different number fields, and Wörterbuch's size is 12 × 1024 × 1024 =
        // 12,582,912 bytes.
        Import::Ergebnis ergebnis;
        ergebnis.fehler = true;
        ergebnis.bericht = {
            {QStringLiteral("Ausflug a@b"), Ausgang::KeinLektionsname},
            {QStringLiteral("Einkaufen."), Ausgang::KeinLektionsname},
            {QStringLiteral("Grammatik"), Ausgang::Gekuerzt, 0, 0, 3},
            {QStringLiteral("Redewendungen"), Ausgang::Fehlt},
            {QStringLiteral("Unregelmäßige Verben"), Ausgang::Gekuerzt, 0, 199000, 0},
            {QStringLiteral("Verweis"), Ausgang::Verweis},
            {QStringLiteral("Wörterbuch"), Ausgang::ZuGross, qint64(12) * 1024 * 1024},
            {QStringLiteral("Zahlen"), Ausgang::NichtGespeichert},
        };
        frmImportbericht w(ergebnis);
        w.show();
        foto(&w, QStringLiteral("import-bericht"));
    }
    {
        // A flashcard program's export of a Russian deck, with HTML and a few rows that cannot be entries.
        const QByteArray russisch =
            QStringLiteral("#separator:tab\n#html:true\n#deck:Russisch::Lektion "
                           "1\n#columns:Russisch\tDeutsch\tTags\n#tags column:3\n"
                           "<b>дом</b>\tdas Haus [das Heim]\tnomen\nкошка\tdie Katze\tnomen\nсобака\tder Hund\tnomen\n"
                           "\"читать, прочитать\"\tlesen\tverb\nмир\tder Frieden<br>die Welt\tnomen\n"
                           "хлеб &amp; соль\tBrot und Salz\tausdruck\nвода\t\tnomen\nшкола\tdie Schule\tnomen\n"
                           "e-mail\tjemand@beispiel.de\tx\nспасибо\tdanke\t\n")
                .toUtf8();
        // The path is passed only as the name to show; the text the dialog works on is the UTF-8
        // byte array built above.
        frmTextimport w(t.umgebung(), QStringLiteral("/home/anna/Downloads/Russisch Lektion 1.txt"), russisch);
        w.show();
        foto(&w, QStringLiteral("textimport-russisch"));
    }
    {
        QFile csv(QStringLiteral(LEXIBOR_TESTDATEN "/textimport/franzoesisch.csv"));
        csv.open(QIODevice::ReadOnly);
        // The file's whole content is passed as bytes, together with its name.
        frmTextimport w(t.umgebung(), csv.fileName(), csv.readAll());
        w.show();
        foto(&w, QStringLiteral("textimport-csv"));
    }
    {
        Katalog &k = t.umgebung().katalog;
        // Chooses the second lesson, or the first when only one exists: with 5 lessons min(1, 4) =
        // 1, with 1 lesson min(1, 0) = 0.
        k.lektionen().auswaehlen(std::min(1, k.lektionen().anzahl() - 1));
        frmTextexport w(t.umgebung());
        w.show();
        // Switches to the third entry of the format list before the picture is taken.
        w.findChild<QComboBox *>(QStringLiteral("cboFormat"))->setCurrentIndex(2);
        foto(&w, QStringLiteral("textexport"));
    }
    return 0;
}
