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
    const QStringList zeilen =
        Textdatei::zerlegen(QByteArrayView(reinterpret_cast<const char *>(daten), qsizetype(groesse)));

    const Buendel::Index index = Buendel::IndexAuswerten(zeilen, QStringLiteral("Name"));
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
    for (const QString &lektion : index.lektionen)
        (void)Buendel::IstLektionsname(lektion);
    return 0;
}
