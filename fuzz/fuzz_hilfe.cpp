// The help file: any bytes as the document; contents, index, every topic and a search.
#include "Fuzzhilfe.h"

#include "platform/Hilfedatei.h"

namespace {
// Walks the whole contents tree and counts entries; the count is discarded, so the walk only
// reaches every nested entry.
int zaehlen(const QList<Hilfeinhalt> &inhalt, int tiefe)
{
    // Stops once nesting reaches 64 levels, so deeply nested contents from the input abort with a
    // message.
    FUZZ_PRUEFEN(tiefe < 64);
    int n = 0;
    for (const Hilfeinhalt &eintrag : inhalt)
        n += 1 + zaehlen(eintrag.unter, tiefe + 1);
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    const Hilfedatei datei = Hilfedatei::ausDaten(bytes);
    (void)zaehlen(datei.inhalt(), 0);
    for (const Hilfestichwort &stichwort : datei.index())
        FUZZ_PRUEFEN(datei.thema(stichwort.anker) != nullptr);
    for (const Hilfethema &thema : datei.themen())
        FUZZ_PRUEFEN(datei.thema(thema.anker) != nullptr);
    // The first 40 input bytes become the search query, so the query changes with the document.
    const QString anfrage = QString::fromUtf8(bytes.left(40));
    // Every hit must point into themen().
    for (const Hilfetreffer &treffer : datei.suchen(anfrage))
        FUZZ_PRUEFEN(treffer.thema >= 0 && treffer.thema < datei.themen().size());
    (void)Hilfedatei::suchwoerter(anfrage);
    return 0;
}
