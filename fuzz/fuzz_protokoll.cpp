// The test log's bytes: read, shown in the viewer's model, sorted by one column, appended to.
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
    // One column per input (setting up the collator of a sort is the slow part).
    const int spalte = groesse > 0 ? daten[0] % modell.columnCount() : 0;
    modell.spalteSortieren(spalte);
    for (int zeile = 0; zeile < modell.rowCount(); ++zeile) {
        for (int s = 0; s < modell.columnCount(); ++s)
            (void)modell.data(modell.index(zeile, s));
    }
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
