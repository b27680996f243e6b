// The error-box update: an existing box and the wrong answers of a test from the input.
// Without "ersetzen" no entry the box had is ever lost, and it keeps its order, in either
// encoding the box is stored in.
#include "Fuzzhilfe.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Textdatei.h"
#include "core/Windows1252.h"
#include "testing/Fehlerkasten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QList<QByteArray> teile = Teile(daten, groesse, 3);
    const bool ersetzen = !teile.at(2).isEmpty() && (teile.at(2).at(0) & 1);
    Testumgebung t;
    t.sprachen({QStringLiteral("Englisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion"), Testumgebung::vokabeln(1));
    t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat"), teile.at(0));
    t.starten();
    const QString pfad = t.pfad(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat"));
    const auto vorher = t.umgebung().speicher.lektionszeilenLesen(pfad);
    const QStringList falsch = Textdatei::zerlegen(teile.at(1));

    FehlerkastenAktualisieren(t.umgebung(), falsch, ersetzen, [](const Fehlerkastenstand &) {});

    const auto nachher = t.umgebung().speicher.lektionszeilenLesen(pfad);
    FUZZ_PRUEFEN(nachher.has_value());
    FUZZ_PRUEFEN(t.umgebung().katalog.lektionen().ListenIndex(Fehlerkastenname()) >= 0);
    if (!ersetzen && vorher) {
        FUZZ_PRUEFEN(nachher->mid(0, vorher->size()) == *vorher);
        FUZZ_PRUEFEN(nachher->size() <= std::max<qsizetype>(vorher->size(), hoechstzahlFehlerkasten));
    }
    return 0;
}
