#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared pieces of the fuzz targets (Qt is started once per process in Fuzzstart.cpp):
// the input split into parts, and a check that ends the run with a message libFuzzer records.

// The input cut at every byte 0: several texts from one input.
inline QList<QByteArray> Teile(const uint8_t *daten, size_t groesse, int anzahl)
{
    QList<QByteArray> teile =
        QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)).split('\0');
    while (teile.size() < anzahl)
        teile.append(QByteArray());
    return teile;
}

#define FUZZ_PRUEFEN(bedingung)                                                                                        \
    do {                                                                                                               \
        if (!(bedingung)) {                                                                                            \
            std::fprintf(stderr, "Fuzz-Pruefung verletzt: %s (%s:%d)\n", #bedingung, __FILE__, __LINE__);              \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

inline bool DateiSchreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}
