// The settings loader: stored values from the input ("Abschnitt/Schlüssel=Wert" lines,
// the keys the program knows among them). Whatever is stored, loading and saving once
// more changes nothing: every value loaded keeps its rule.
#include "Fuzzhilfe.h"
#include "Testumgebung.h"

#include "core/Einstellungen.h"
#include "core/Textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static Testumgebung *t = [] {
        auto *umgebung = new Testumgebung;
        umgebung->sprachen({QStringLiteral("Englisch"), QStringLiteral("Spanisch")});
        umgebung->lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        umgebung->starten();
        return umgebung;
    }();
    TestEinstellungsspeicher gespeichert;
    const QStringList zeilen =
        Textdatei::zerlegen(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    for (const QString &zeile : zeilen) {
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich > 0)
            gespeichert.werte.insert(zeile.left(gleich), zeile.mid(gleich + 1));
    }
    Umgebung &u = t->umgebung();
    Einstellungen einmal;
    EinstellungenLaden(einmal, gespeichert, u.katalog);
    TestEinstellungsspeicher erst;
    EinstellungenSpeichern(einmal, erst, u.katalog);
    Einstellungen zweimal;
    EinstellungenLaden(zweimal, erst, u.katalog);
    TestEinstellungsspeicher dann;
    EinstellungenSpeichern(zweimal, dann, u.katalog);
    FUZZ_PRUEFEN(erst.werte == dann.werte);
    (void)IstErsterStart(gespeichert);
    return 0;
}
