#pragma once

#include <QString>

// The letters a language writes beyond the German keyboard, for the special-character
// picker: small letters first, then their capitals. Known by the language's German name,
// whatever its case ("Russisch", "griechisch"); empty for a language the table does not know.
QString Sprachzeichen(const QString &sprache);
