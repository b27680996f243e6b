// The code page: every byte decodes, and the text encodes back to the same bytes; upper
// case never changes the length.
#include "Fuzzhilfe.h"

#include "core/Windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    const QString text = Windows1252::dekodieren(bytes);
    FUZZ_PRUEFEN(text.size() == bytes.size());
    const auto zurueck = Windows1252::kodieren(text);
    FUZZ_PRUEFEN(zurueck && *zurueck == bytes);
    FUZZ_PRUEFEN(Windows1252::darstellbar(text));
    const QString gross = Windows1252::gross(text);
    FUZZ_PRUEFEN(gross.size() == text.size());
    FUZZ_PRUEFEN(Windows1252::kodieren(gross).has_value());
    // Any UTF-16 text: encoding either fails or gives one byte per character.
    const QString beliebig = QString::fromUtf8(bytes);
    const auto kodiert = Windows1252::kodieren(beliebig);
    FUZZ_PRUEFEN(kodiert.has_value() == Windows1252::darstellbar(beliebig));
    if (kodiert)
        FUZZ_PRUEFEN(kodiert->size() == beliebig.size());
    return 0;
}
