#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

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

} // namespace Windows1252
