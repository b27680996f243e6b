// A lesson file's bytes, Windows-1252 or UTF-8 behind its mark: split into lines, each
// line into an entry and into its "@" pieces. Lines written again in the file's encoding
// read back as they were, invalid UTF-8 included, so saving never changes a line.
#include "Fuzzhilfe.h"

#include "core/Textdatei.h"
#include "core/Zeilen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    const Textdatei::Lektionstext text = Textdatei::lektionZerlegen(bytes);
    const QStringList &zeilen = text.zeilen;
    FUZZ_PRUEFEN((text.kodierung == Textdatei::Kodierung::Utf8) == Textdatei::istUtf8Markiert(bytes));
    FUZZ_PRUEFEN(text.ungueltigeZeilen >= 0 && text.ungueltigeZeilen <= zeilen.size());
    if (text.kodierung == Textdatei::Kodierung::Windows1252)
        FUZZ_PRUEFEN(zeilen == Textdatei::zerlegen(bytes));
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
    const auto wieder = Textdatei::lektionKodieren(zeilen, text.kodierung);
    FUZZ_PRUEFEN(wieder.has_value());
    const Textdatei::Lektionstext nochmal = Textdatei::lektionZerlegen(*wieder);
    FUZZ_PRUEFEN(nochmal.zeilen == zeilen);
    FUZZ_PRUEFEN(nochmal.kodierung == text.kodierung);
    FUZZ_PRUEFEN(nochmal.ungueltigeZeilen == text.ungueltigeZeilen);
    // Each line's bytes, as they stood, come back.
    if (text.kodierung == Textdatei::Kodierung::Utf8) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(Textdatei::utf8Marke.size());
        qsizetype i = 0;
        Textdatei::zeilenDurchlaufen(rest, [&](qsizetype anfang, qsizetype laenge) {
            FUZZ_PRUEFEN(Textdatei::utf8Kodieren(zeilen.at(i++)) == rest.sliced(anfang, laenge).toByteArray());
        });
    }
    return 0;
}
