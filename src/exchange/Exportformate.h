#pragma once

#include "core/Zeilen.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Vokabelspeicher;

// The formats a lesson can be exported in for other programs, one row each: the export
// dialog lists them in this order, and a further format is one more value and row.
namespace Exportformate {

enum class Format { Karteitext, CsvKomma, CsvSemikolon };

struct Formatzeile
{
    Format format;
    // As the dialog lists it.
    const char16_t *name;
    // The file name's ending, without the full stop.
    const char16_t *endung;
    // The file chooser's filter.
    const char16_t *filter;
    // The whole file for the entries of one lesson of a language.
    QByteArray (*schreiben)(const QString &sprache, const QString &lektion, const QList<Vokabel> &vokabeln);
};
// One row per format, in the order of Format.
const QList<Formatzeile> &formate();
const Formatzeile &formatzeile(Format format);

// The file of a lesson in a folder: the lesson's name (a name the store checked, so a plain
// file name) and the format's ending.
QString dateiname(const QString &lektion, Format format);

// Writes the lesson's entries in the format to the file, whole or not at all (an existing
// file stays as it was when the write fails). False when the lesson cannot be read or the
// file cannot be written.
bool lektionExportieren(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion, Format format,
                        const QString &pfad);

} // namespace Exportformate
