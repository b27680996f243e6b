// Feeds arbitrary bytes to the readers of export bundles: once as an index file, once as a
// lesson file. Besides crashes and sanitizer reports it stops on any result the import
// could not hand on safely to the store.
#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Textdatei.h"
#include "core/Zeilen.h"
#include "exchange/Buendel.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const QStringList zeilen = Textdatei::zerlegen(bytes);

    const Buendel::Index index = Buendel::IndexAuswerten(Buendel::IndexZeilen(bytes), QStringLiteral("Name"));
    // A folder taken from line 2 is always a plain name below the source folder, or none.
    pruefen(!index.ordnerGueltig || index.ordnername.isEmpty() || IstSichererName(index.ordnername));
    for (const QString &lektion : index.lektionen)
        pruefen(!IstLeer(lektion) && lektion != Kopfzeile() && lektion != Buendel::altIndexKopf());
    if (!zeilen.isEmpty())
        (void)Buendel::IstIndexKopf(zeilen.first());

    const Buendel::Lektionsinhalt inhalt = Buendel::LektionAuswerten(zeilen);
    pruefen(inhalt.zeilen.size() <= hoechstzahlVokabeln);
    for (const QString &zeile : inhalt.zeilen) {
        // Every kept line is one whole entry the store can write back.
        pruefen(zeile.count(QLatin1Char('@')) == 1);
        const Vokabel vokabel = VokabelAusZeile(zeile);
        pruefen(!IstLeer(vokabel.deutsch) && !IstLeer(vokabel.fremd));
        pruefen(Textdatei::kodieren({zeile}).has_value());
    }
    // A name the import takes makes a file the store can read back and list, and splits no record.
    for (const QString &lektion : index.lektionen) {
        if (IstNeuerLektionsname(lektion))
            pruefen(IstSichererName(lektion + QStringLiteral(".dat")) && !lektion.contains(QLatin1Char('@'))
                    && !lektion.contains(QLatin1Char('.')) && Textdatei::kodieren({lektion}).has_value());
    }
    return 0;
}
