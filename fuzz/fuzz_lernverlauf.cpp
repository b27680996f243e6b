// The review history's bytes: read whole and in two parts, every line taken written back
// and read again, replayed into memory states, appended to.
#include "Fuzzhilfe.h"

#include "review/Gedaechtnisstaende.h"
#include "review/Lerntag.h"
#include "review/Lernverlauf.h"

#include <QTemporaryDir>

namespace {

struct Lauf
{
    Lernverlauf::Lesebericht bericht;
    QList<QByteArray> zeilen; // a text per line handed over
};

Lauf lesen(const QString &pfad, const Lernverlauf::Leseauftrag &auftrag, Gedaechtnisstaende *staende = nullptr)
{
    Lauf lauf;
    lauf.bericht = Lernverlauf::lesen(
        pfad,
        [&](const Lernverlauf::Zeile &z) {
            using Art = Lernverlauf::Zeile::Art;
            FUZZ_PRUEFEN(z.art != Art::Leer);
            QByteArray text = QByteArray::number(static_cast<int>(z.art));
            if (z.art == Art::Antwort || z.art == Art::Umbenennung) {
                // A line taken is one the program could have written: its time is a real
                // time whose learning day the line carries, its keys are whole entries.
                const auto zeit = Lernverlauf::zeitLesen(z.zeit);
                FUZZ_PRUEFEN(zeit.has_value());
                FUZZ_PRUEFEN(Lerntag::von(*zeit) == z.lerntag);
                const Vokabel vokabel = Lernverlauf::vokabelAus(z.schluessel);
                FUZZ_PRUEFEN(Lernverlauf::schluessel(vokabel) == z.schluessel);
                if (z.art == Art::Antwort) {
                    const int note = static_cast<int>(z.bewertung);
                    FUZZ_PRUEFEN(note >= 1 && note <= 4);
                    // Written back and read again it is the same answer.
                    const QByteArray neu = Lernverlauf::antwortzeile(*zeit, z.seite, z.bewertung, vokabel);
                    FUZZ_PRUEFEN(!neu.isEmpty());
                    const Lernverlauf::Zeile wieder = Lernverlauf::zerlegen(neu);
                    FUZZ_PRUEFEN(wieder.art == Art::Antwort && wieder.schluessel == z.schluessel
                                 && wieder.seite == z.seite && wieder.bewertung == z.bewertung
                                 && wieder.lerntag == z.lerntag);
                } else {
                    const Vokabel neu = Lernverlauf::vokabelAus(z.neuerSchluessel);
                    FUZZ_PRUEFEN(Lernverlauf::schluessel(neu) == z.neuerSchluessel);
                    FUZZ_PRUEFEN(!Lernverlauf::umbenennungszeile(*zeit, vokabel, neu).isEmpty());
                }
                text += ' ' + QByteArray::number(z.lerntag) + ' ' + z.schluessel.toByteArray() + ' '
                        + z.neuerSchluessel.toByteArray();
            }
            lauf.zeilen.append(text);
            if (staende)
                staende->einspielen(z);
        },
        auftrag);
    const Lernverlauf::Lesebericht &b = lauf.bericht;
    FUZZ_PRUEFEN(b.antworten + b.umbenennungen + b.uebersprungen() == lauf.zeilen.size());
    FUZZ_PRUEFEN(b.bis >= auftrag.ab && b.bis <= b.groesse);
    return lauf;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernverlauf.txt"));
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    FUZZ_PRUEFEN(DateiSchreiben(pfad, bytes));

    Gedaechtnisstaende staende;
    const Lauf ganz = lesen(pfad, {}, &staende);
    const bool neuer = ganz.bericht.fehler == Lernverlauf::Lesefehler::NeuereFassung;
    FUZZ_PRUEFEN(neuer || ganz.bericht.fehler == Lernverlauf::Lesefehler::Keiner);
    // The whole file is read, but for a last line without its line end that is no record:
    // what a kill left of an append, which the next append drops.
    if (!neuer && ganz.bericht.bis != bytes.size()) {
        QByteArrayView schluss = QByteArrayView(bytes).sliced(ganz.bericht.bis);
        FUZZ_PRUEFEN(ganz.bericht.bis > 0 && !schluss.isEmpty() && !schluss.contains('\n'));
        if (schluss.endsWith('\r'))
            schluss.chop(1);
        FUZZ_PRUEFEN(Lernverlauf::zerlegen(schluss).art == Lernverlauf::Zeile::Art::Beschaedigt);
    }

    // Every memory stays within the model's bounds.
    qsizetype richtungen = 0;
    staende.fuerJeden([&](QByteArrayView, Seite, const Lernzustand &z, bool) {
        FUZZ_PRUEFEN(z.stabilitaet >= Gedaechtnismodell::KleinsteStabilitaet);
        FUZZ_PRUEFEN(z.stabilitaet <= Gedaechtnismodell::GroessteStabilitaet);
        FUZZ_PRUEFEN(z.schwierigkeit >= 1.0 && z.schwierigkeit <= 10.0);
        FUZZ_PRUEFEN(z.antworten >= 1);
        ++richtungen;
    });
    FUZZ_PRUEFEN(richtungen == staende.zustaende() && richtungen <= 2 * staende.eintraege());

    // Read in two parts, as a worker thread and the catch-up after it do: the same lines.
    if (!neuer) {
        Lernverlauf::Leseauftrag erst;
        erst.nurGanzeZeilen = true;
        const Lauf anfang = lesen(pfad, erst);
        Lernverlauf::Leseauftrag dann;
        dann.ab = anfang.bericht.bis;
        const Lauf rest = lesen(pfad, dann);
        FUZZ_PRUEFEN(anfang.zeilen + rest.zeilen == ganz.zeilen);
    }

    // An append adds exactly one answer behind whatever was there, and never a damaged line
    // (a cut last line is dropped, any other last line ended as it was read).
    const QByteArray zeile = "2026-12-13T18:05:09+01:00@F@3@Haus@house";
    if (Lernverlauf::anhaengen(pfad, {zeile})) {
        FUZZ_PRUEFEN(!neuer);
        const Lauf danach = lesen(pfad, {});
        FUZZ_PRUEFEN(danach.bericht.antworten == ganz.bericht.antworten + 1);
        FUZZ_PRUEFEN(danach.bericht.beschaedigt <= ganz.bericht.beschaedigt);
        FUZZ_PRUEFEN(danach.bericht.unbekannt == ganz.bericht.unbekannt);
        FUZZ_PRUEFEN(!danach.zeilen.isEmpty() && danach.zeilen.last().endsWith("Haus@house "));
    } else {
        FUZZ_PRUEFEN(neuer);
    }
    return 0;
}
