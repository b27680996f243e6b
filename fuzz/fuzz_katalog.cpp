// "Sprachen.dat" and a "Lektionen.dat" from the input, read as start-up and the language
// list do, on a store in a temporary folder: nothing may appear outside "Vokabeln", no
// more language folders than the program allows.
#include "Fuzzhilfe.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Katalog.h"
#include "core/Start.h"

#include <QDir>
#include <QDirIterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QList<QByteArray> teile = Teile(daten, groesse, 2);
    Testumgebung t;
    t.dateiSchreiben(QStringLiteral("Vokabeln/Sprachen.dat"), teile.at(0));
    t.starten();
    Umgebung &u = t.umgebung();
    Katalog &k = u.katalog;
    FUZZ_PRUEFEN(k.sprachen().anzahl() <= hoechstzahlSprachen);
    if (const auto liste = u.speicher.lektionenDatei(k.sprache())) {
        DateiSchreiben(*liste, teile.at(1));
        k.LektionenEinlesen();
        for (const QString &lektion : k.lektionen().eintraege()) {
            if (k.lektionen().istPlatzhalter(0))
                break;
            (void)u.speicher.VokabelnZaehlen(k.sprache(), lektion);
            (void)u.speicher.lektionLesen(k.sprache(), lektion);
        }
        k.LektionenSpeichern();
    }
    k.SprachenSpeichern();

    // Everything below the program folder lies in "Vokabeln": its list, one level of
    // language folders and the files in them.
    int ordner = 0;
    QDirIterator it(t.programmOrdner(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = QDir(t.programmOrdner()).relativeFilePath(it.next());
        if (pfad == QStringLiteral("Vokabeln"))
            continue;
        FUZZ_PRUEFEN(pfad.startsWith(QStringLiteral("Vokabeln/")));
        FUZZ_PRUEFEN(pfad.count(QLatin1Char('/')) <= 2);
        if (it.fileInfo().isDir()) {
            FUZZ_PRUEFEN(pfad.count(QLatin1Char('/')) == 1);
            ++ordner;
        }
    }
    FUZZ_PRUEFEN(ordner <= hoechstzahlSprachen);
    return 0;
}
