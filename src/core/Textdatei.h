#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// Reading and writing the program's text files: Windows-1252, lines ended by CR LF.
// Readers also take LF-only files and a last line without its line end.
namespace Textdatei {

// Every line of the file, or nothing when it cannot be opened or read.
std::optional<QStringList> lesen(const QString &pfad);

// The lines of bytes as lesen reads a file.
QStringList zerlegen(QByteArrayView inhalt);

// Replaces the file as a whole: a write that fails leaves the old file as it was.
// Refuses (and writes nothing) when a line holds a character Windows-1252 cannot hold.
bool schreiben(const QString &pfad, const QStringList &zeilen);

// Copies a file byte for byte into a new file. Refuses when the target exists (as a file,
// folder or link); a copy that fails leaves no target behind.
bool kopieren(const QString &quelle, const QString &ziel);

// Appends lines, creating the file when it is missing; a last line that lacks its line
// end gets one first.
bool anhaengen(const QString &pfad, const QStringList &zeilen);

// The bytes of the lines, each ended by CR LF; nothing when a line cannot be encoded.
std::optional<QByteArray> kodieren(const QStringList &zeilen);

} // namespace Textdatei
