/*
 * Opens the windows of the exchange subsystem as modal dialogs. The export and import wizards open
 * directly. The text import first picks a file under the documents folder and reads its bytes with
 * a size limit, and only then opens frmTextimport with them. The KVTML import reads the document,
 * finds the target language, asks before changing anything, runs Kvtmlimport::ausfuehren and shows
 * the closing message, all without a dialog of its own.
 */
#include "exchange/ui/Einstieg.h"

#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"
#include "exchange/ui/frmTextexport.h"
#include "exchange/ui/frmTextimport.h"

#include "core/Katalog.h"
#include "core/Textdatei.h"
#include "core/Umgebung.h"
#include "exchange/Kvtmlimport.h"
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
    // An empty path means the chooser was cancelled, so nothing happens.
    if (pfad.isEmpty())
        return;
    Textdatei::Lesefehler fehler = Textdatei::Lesefehler::Keiner;
    // fehler tells a too-large file apart from other read failures, so the message can name the
    // size limit.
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

// The parent is not used; every message goes through Meldungen.
void KvtmlImportOeffnen(Umgebung &umgebung, QWidget *)
{
    const QString titel = QStringLiteral("Aus KVTML-Datei importieren");
    Meldungen &meldungen = umgebung.dienste.meldungen;
    const QString pfad = umgebung.dienste.ordnerwahl.dateiOeffnen(
        titel, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("KVTML-Dateien (*.kvtml);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    const Kvtml::Dokument dokument = Kvtml::dateiLesen(pfad);
    if (!dokument.gelesen()) {
        QString wo;
        // A position is added only when the reader reports a line above 0.
        if (dokument.fehlerZeile > 0)
            wo = QStringLiteral(" (Zeile %1, Spalte %2)").arg(dokument.fehlerZeile).arg(dokument.fehlerSpalte);
        meldungen.zeigen(
            Zeilen({QStringLiteral("Die Datei '%1' kann nicht importiert werden:").arg(QDir::toNativeSeparators(pfad)),
                    dokument.fehler + wo}),
            titel, Symbol::Ausrufezeichen);
        return;
    }
    if (dokument.lektionen.isEmpty()) {
        meldungen.zeigen(QStringLiteral("Die Datei '%1' enthält keine Vokabeln.").arg(QDir::toNativeSeparators(pfad)),
                         titel, Symbol::Information);
        return;
    }
    const QString sprache = Kvtmlimport::zielsprache(umgebung.katalog, dokument);
    if (sprache.isEmpty()) {
        meldungen.zeigen(QStringLiteral("Bitte lege zuerst die Sprache an, in die die Lektionen importiert werden "
                                        "sollen, und wähle sie im Hauptfenster aus."),
                         titel, Symbol::Information);
        return;
    }
    // Anything but Ja, including closing the question, leaves the catalogue unchanged.
    if (meldungen.fragen(Kvtmlimport::frage(dokument, sprache), titel, Knoepfe::JaNein) != Antwort::Ja)
        return;
    const Vokabelimport::Ergebnis ergebnis = Kvtmlimport::ausfuehren(umgebung, dokument, sprache, titel);
    // An aborted run with nothing imported has already shown its own message, so the closing
    // summary is skipped only then.
    if (!ergebnis.abgebrochen || ergebnis.importiert > 0)
        meldungen.zeigen(Vokabelimport::schlussmeldung(ergebnis), titel, Symbol::Information);
}
