// A lesson file's bytes: split into lines, each line into an entry and into its "@"
// pieces. Lines written again read back as they were.
#include "Fuzzhilfe.h"

#include "core/Textdatei.h"
#include "core/Zeilen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    const QStringList zeilen = Textdatei::zerlegen(bytes);
    for (const QString &zeile : zeilen) {
        FUZZ_PRUEFEN(!zeile.contains(QLatin1Char('\n')));
        const Vokabel vokabel = VokabelAusZeile(zeile);
        const QStringList teile = ZeileZerlegen(zeile);
        FUZZ_PRUEFEN(teile.size() == zeile.count(QLatin1Char('@')) + 1);
        FUZZ_PRUEFEN(vokabel.deutsch == teile.at(0));
        if (teile.size() == 2)
            FUZZ_PRUEFEN(ZeileAusVokabel(vokabel) == zeile);
        (void)IstLeer(zeile);
        (void)OhneRandblanks(zeile);
    }
    const auto wieder = Textdatei::kodieren(zeilen);
    FUZZ_PRUEFEN(wieder.has_value());
    FUZZ_PRUEFEN(Textdatei::zerlegen(*wieder) == zeilen);
    return 0;
}
