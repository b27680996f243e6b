// Feeds arbitrary bytes to the delimited-text reader, as a file the text import opens. Besides
// crashes and sanitizer reports it stops when a record has no field, when the writer's text of
// what was read does not read back to the same fields, or when a row the import would take
// could not stand in a lesson line.
#include "Fuzzhilfe.h"

#include "core/Zeilen.h"
#include "exchange/Textformat.h"
#include "exchange/Vokabelimport.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace {

// The records written again, every field quoted as needed, one record a line.
QByteArray schreiben(const QList<Textformat::Zeile> &zeilen, QChar trenner)
{
    QString text;
    for (const Textformat::Zeile &zeile : zeilen) {
        QStringList felder;
        for (const QString &feld : zeile.felder)
            felder.append(Textformat::feldSchreiben(feld, trenner));
        text += felder.join(trenner) + u'\n';
    }
    // With a byte-order mark, so a field that begins with one keeps it.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const Textformat::Gelesen gelesen = Textformat::lesen(bytes);
    const QChar trenner = Textformat::trennzeichen(gelesen.trenner);

    int vorige = 0;
    for (const Textformat::Zeile &zeile : gelesen.zeilen) {
        FUZZ_PRUEFEN(!zeile.felder.isEmpty());
        // Rows come in the order of the file, each on a line of its own.
        FUZZ_PRUEFEN(zeile.nummer > vorige);
        vorige = zeile.nummer;
        FUZZ_PRUEFEN(zeile.laenge >= 0);
    }

    // What was read, written with the reader's separator and read with it again, gives the same
    // fields. A record of one empty field is an empty line, which is no record: those drop out.
    QList<Textformat::Zeile> erwartet;
    for (const Textformat::Zeile &zeile : gelesen.zeilen) {
        if (zeile.felder != QStringList{QString()})
            erwartet.append(zeile);
    }
    const Textformat::Gelesen wieder = Textformat::lesen(schreiben(erwartet, trenner), gelesen.trenner);
    FUZZ_PRUEFEN(wieder.zeilen.size() == erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i)
        FUZZ_PRUEFEN(wieder.zeilen.at(i).felder == erwartet.at(i).felder);

    // Every row the check lets through can be a lesson line that splits back into the same two sides.
    for (const bool html : {false, true}) {
        const auto pruefung = Vokabelimport::pruefen(Textformat::vokabeln(gelesen.zeilen, {0, 1}, html));
        for (const Vokabelimport::Quellvokabel &zeile : pruefung.brauchbar) {
            FUZZ_PRUEFEN(VokabelAusZeile(ZeileAusVokabel(zeile.vokabel)) == zeile.vokabel);
            FUZZ_PRUEFEN(!IstLeer(zeile.vokabel.deutsch) && !IstLeer(zeile.vokabel.fremd));
        }
    }
    for (const Textformat::Zeile &zeile : gelesen.zeilen) {
        for (const QString &feld : zeile.felder)
            (void)Textformat::htmlZuText(feld);
    }
    return 0;
}
