#pragma once

#include "core/Zeilen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Vokabelspeicher;

// The formats lessons can be exported in for other programs, one row each: the export dialog
// lists them in this order, and a further format is one more value and row.
namespace Exportformate {

enum class Format { Karteitext, CsvKomma, CsvSemikolon, Kvtml };

// One lesson as a writer gets it.
struct Lektionsdaten
{
    QString name;
    QList<Vokabel> vokabeln;
};

struct Formatzeile
{
    Format format;
    // As the dialog lists it.
    const char16_t *name;
    // The file name's ending, without the full stop.
    const char16_t *endung;
    // The file chooser's filter.
    const char16_t *filter;
    // The file holds several lessons: the marked lessons go into one file. Else each lesson
    // is a file of its own, and the writer gets one lesson at a time.
    bool mehrereLektionen;
    // The whole file for the lessons of a language; nothing when the format cannot hold a text.
    std::optional<QByteArray> (*schreiben)(const QString &sprache, const QList<Lektionsdaten> &lektionen);
};
// One row per format, in the order of Format.
const QList<Formatzeile> &formate();
const Formatzeile &formatzeile(Format format);

// The file of lessons in a folder: the name (a lesson's or a language's, which the store
// checked, so a plain file name) and the format's ending.
QString dateiname(const QString &name, Format format);

// Writes the lessons' entries in the format to one file, whole or not at all (an existing
// file stays as it was when the write fails). False when a lesson cannot be read or the
// file cannot be written.
bool exportieren(const Vokabelspeicher &speicher, const QString &sprache, const QStringList &lektionen, Format format,
                 const QString &pfad);

} // namespace Exportformate
