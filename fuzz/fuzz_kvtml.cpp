// Feeds arbitrary bytes to the KVTML reader. Besides crashes and sanitizer reports it stops
// when the reader keeps more than its limits, hands on a text the store could not hold
// without listing it as a problem, or when what it read, written again and read back, is
// not the same.
#include "Fuzzhilfe.h"

#include "core/Grenzen.h"
#include "exchange/Kvtml.h"

#include <QByteArrayView>
#include <QSet>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using Art = Kvtml::Problem::Art;

bool hatSteuerzeichen(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const Kvtml::Dokument dokument = Kvtml::lesen(bytes);
    if (!dokument.gelesen()) {
        FUZZ_PRUEFEN(dokument.lektionen.isEmpty() && dokument.probleme.isEmpty());
        return 0;
    }

    // Every text the store could not take as it stands is listed, with the text itself.
    QSet<std::pair<int, QString>> gemeldet;
    for (const Kvtml::Problem &problem : dokument.probleme) {
        gemeldet.insert({int(problem.art), problem.text});
        FUZZ_PRUEFEN(!Kvtml::problemText(problem).isEmpty());
    }
    const auto gemeldetAls = [&](Art art, const QString &text) { return gemeldet.contains({int(art), text}); };

    FUZZ_PRUEFEN(dokument.lektionen.size() <= hoechstzahlLektionen);
    FUZZ_PRUEFEN(dokument.deutsch < dokument.kennungen.size() && dokument.fremd < dokument.kennungen.size());
    FUZZ_PRUEFEN(dokument.kennungen.isEmpty() || (dokument.deutsch >= 0 && dokument.deutsch != dokument.fremd));
    QSet<QString> namen;
    qsizetype eintraege = 0;
    for (const Kvtml::Lektion &lektion : dokument.lektionen) {
        FUZZ_PRUEFEN(!lektion.name.isEmpty() && !namen.contains(lektion.name));
        namen.insert(lektion.name);
        FUZZ_PRUEFEN(lektion.zeilen.size() == lektion.vokabeln.size());
        eintraege += lektion.vokabeln.size();
        for (const Vokabel &vokabel : lektion.vokabeln) {
            FUZZ_PRUEFEN(!vokabel.deutsch.isEmpty() || gemeldetAls(Art::DeutschFehlt, vokabel.fremd));
            FUZZ_PRUEFEN(!vokabel.fremd.isEmpty() || gemeldetAls(Art::FremdFehlt, vokabel.deutsch));
            for (const QString &seite : {vokabel.deutsch, vokabel.fremd}) {
                FUZZ_PRUEFEN(!seite.contains(QLatin1Char('@')) || gemeldetAls(Art::Klammeraffe, seite));
                FUZZ_PRUEFEN(!hatSteuerzeichen(seite) || gemeldetAls(Art::Steuerzeichen, seite));
                FUZZ_PRUEFEN(seite.size() <= hoechstlaengeSeite || gemeldetAls(Art::ZuLang, seite));
            }
        }
    }
    FUZZ_PRUEFEN(eintraege <= hoechstzahlKvtmlEintraege);

    // What was read, written as Lexibor writes it, reads back the same.
    const auto geschrieben = Kvtml::schreiben(dokument.titel, dokument.fremdsprache(), dokument.lektionen);
    FUZZ_PRUEFEN(geschrieben.has_value());
    const Kvtml::Dokument wieder = Kvtml::lesen(*geschrieben);
    FUZZ_PRUEFEN(wieder.gelesen());
    FUZZ_PRUEFEN(wieder.titel == dokument.titel);
    FUZZ_PRUEFEN(wieder.fremdsprache() == dokument.fremdsprache());
    FUZZ_PRUEFEN(wieder.lektionen == dokument.lektionen);
    return 0;
}
