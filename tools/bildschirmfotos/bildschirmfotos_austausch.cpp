// Pictures of every page of the exchange wizards, the folder chooser, the conflict dialog and
// the import's report, for looking at them: bildschirmfotos_austausch <folder>. Runs on the offscreen platform too.
#include "Testumgebung.h"

#include "exchange/Buendel.h"
#include "exchange/Import.h"
#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"
#include "exchange/ui/frmImportbericht.h"
#include "exchange/ui/frmLektionExistiertBereits.h"
#include "exchange/ui/frmOrdnerWaehlen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString ziel;

void foto(QWidget *fenster, const QString &name)
{
    QTest::qWait(300);
    fenster->grab().save(QDir(ziel).filePath(name + QStringLiteral(".png")));
}

void weiter(QWidget *fenster)
{
    fenster->findChild<QAbstractButton *>(QStringLiteral("btnWeiter"))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString beispiele = QStringLiteral(LEXIBOR_BEISPIELE);

    Testumgebung t;
    const Buendel::Quellordner quelle(beispiele);
    const QStringList buendel = quelle.buendel().value_or(QStringList());
    t.sprachen(buendel);
    for (const QString &name : buendel) {
        const auto index = quelle.indexLesen(name);
        Import::Ausfuehren(t.umgebung().speicher, {quelle, *index, index->lektionen, name}, {});
    }
    t.starten();
    QTemporaryDir exportziel;
    t.umgebung().einstellungen.LastExportPath = exportziel.path();
    t.umgebung().einstellungen.LastImportPath = beispiele;

    {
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
    return 0;
}
