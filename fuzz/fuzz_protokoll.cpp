// The test log's bytes: read, shown in the viewer's model, sorted by every column.
#include "Fuzzhilfe.h"

#include "core/Zeilen.h"
#include "testing/Protokoll.h"
#include "testing/Protokollmodell.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Protokoll.lst"));
    FUZZ_PRUEFEN(
        DateiSchreiben(pfad, QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse))));
    const auto zeilen = ProtokollLesen(pfad);
    FUZZ_PRUEFEN(zeilen.has_value());
    Protokollmodell modell;
    FUZZ_PRUEFEN(modell.laden(pfad));
    FUZZ_PRUEFEN(modell.rowCount() == zeilen->size());
    for (int spalte = 0; spalte < modell.columnCount(); ++spalte) {
        modell.spalteSortieren(spalte);
        for (int zeile = 0; zeile < modell.rowCount(); ++zeile)
            (void)modell.data(modell.index(zeile, spalte));
    }
    modell.sort(0, Qt::DescendingOrder);
    FUZZ_PRUEFEN(modell.rowCount() == zeilen->size());

    // Appending a line adds exactly one row, whatever the file ended with.
    Protokolleintrag eintrag;
    eintrag.benutzer = QStringLiteral("Fuzz");
    if (ProtokollAnhaengen(pfad, eintrag)) {
        const auto danach = ProtokollLesen(pfad);
        FUZZ_PRUEFEN(danach.has_value());
        FUZZ_PRUEFEN(danach->size() == zeilen->size() + 1);
        FUZZ_PRUEFEN(!danach->isEmpty() && danach->last() == ZeileZerlegen(ProtokollZeile(eintrag)));
        FUZZ_PRUEFEN(danach->mid(0, zeilen->size()) == *zeilen);
    }
    return 0;
}
