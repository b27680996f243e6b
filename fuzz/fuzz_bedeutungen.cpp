// The meaning matcher: a stored side and a typed answer from the input. A whole match is
// a partial one too, and a match that minds case is one that ignores it.
#include "Fuzzhilfe.h"

#include "core/Windows1252.h"
#include "testing/Abfrage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QList<QByteArray> teile = Teile(daten, groesse, 2);
    const QString gespeichert = Windows1252::dekodieren(teile.at(0));
    const QString eingabe = Windows1252::dekodieren(teile.at(1));
    const bool genau = BedeutungenVergleichen(gespeichert, eingabe, Schreibung::Beachten, false);
    const bool teilweise = BedeutungenVergleichen(gespeichert, eingabe, Schreibung::Beachten, true);
    const bool egal = BedeutungenVergleichen(gespeichert, eingabe, Schreibung::Egal, false);
    const bool egalTeilweise = BedeutungenVergleichen(gespeichert, eingabe, Schreibung::Egal, true);
    if (genau)
        FUZZ_PRUEFEN(teilweise && egal);
    if (egal)
        FUZZ_PRUEFEN(egalTeilweise);
    if (teilweise)
        FUZZ_PRUEFEN(egalTeilweise);
    return 0;
}
