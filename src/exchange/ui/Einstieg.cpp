#include "exchange/ui/Einstieg.h"

#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"
#include "exchange/ui/frmTextexport.h"
#include "exchange/ui/frmTextimport.h"

#include "core/Textdatei.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "platform/Ordnerwahl.h"

#include <QDir>
#include <QStandardPaths>

void ExportOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmExport dialog(umgebung, eltern);
    dialog.exec();
}

void ImportOeffnen(Umgebung &umgebung, QWidget *eltern, const std::function<void(QWidget *eltern)> &spracheHinzufuegen)
{
    frmImport dialog(umgebung, spracheHinzufuegen, eltern);
    dialog.exec();
}

void TextimportOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    const QString pfad = umgebung.dienste.ordnerwahl.dateiOeffnen(
        frmTextimport::titel(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Text- und CSV-Dateien (*.txt *.csv *.tsv *.tab);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    Textdatei::Lesefehler fehler = Textdatei::Lesefehler::Keiner;
    const auto bytes = Textdatei::bytesLesen(pfad, hoechstgroesseTextdatei, &fehler);
    if (!bytes) {
        umgebung.dienste.meldungen.zeigen(
            Zeilen({QStringLiteral("Die Datei '") + QDir::toNativeSeparators(pfad)
                        + QStringLiteral("' kann nicht gelesen werden."),
                    fehler == Textdatei::Lesefehler::ZuGross
                        ? QStringLiteral("Sie ist größer als %1 MB.").arg(hoechstgroesseTextdatei / (1024 * 1024))
                        : QStringLiteral("Sie fehlt, ist keine gewöhnliche Datei oder ist nicht lesbar.")}),
            frmTextimport::titel(), Symbol::Ausrufezeichen);
        return;
    }
    frmTextimport dialog(umgebung, pfad, *bytes, eltern);
    dialog.exec();
}

void TextexportOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmTextexport dialog(umgebung, eltern);
    dialog.exec();
}
