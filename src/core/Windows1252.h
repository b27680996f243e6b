#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The 8-bit code page of every stored file. Decoding never fails: the five bytes
// Windows-1252 leaves open decode to the control characters of the same value, so
// a file read and written again keeps every byte.
namespace Windows1252 {

QString dekodieren(QByteArrayView bytes);
// Nothing when the text holds a character the code page cannot hold.
std::optional<QByteArray> kodieren(QStringView text);
bool darstellbar(QChar zeichen);
bool darstellbar(QStringView text);

// Upper case, one character for one character, as the code page knows it: "ß", "µ"
// and "ÿ"'s neighbours without a capital stay as they are, so a text never grows
// ("Straße" stays "STRAßE", never "STRASSE"). Every comparison that ignores case
// goes through this rule. Characters outside the code page keep Qt's simple mapping.
QString gross(QStringView text);
QChar gross(QChar zeichen);
// The same rule on the stored bytes, for scanning files without decoding them.
const std::array<unsigned char, 256> &grossTabelle();

} // namespace Windows1252
