#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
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

// Reads a file in runs of whole lines, as stored bytes, without holding more of it than
// the longest line needs: for scanning many or large files. The buffer is kept from one
// file to the next.
class Zeilenblockleser
{
public:
    enum class Stand {
        Block,      // the next run of whole lines is there
        Ende,       // the file has been read to its end
        Fehler,     // the file could not be opened or read
        ZeileZuLang // a line is longer than the reader holds
    };

    explicit Zeilenblockleser(qsizetype hoechsteZeilenlaenge = 64 * 1024 * 1024, qsizetype blockgroesse = 256 * 1024);

    bool oeffnen(const QString &pfad);
    // The next run of lines: every line ended by LF, but the last line of the file may
    // lack it. The view stays valid until the next call.
    Stand naechster(QByteArrayView &block);

private:
    QFile m_datei;
    QByteArray m_puffer;
    qsizetype m_hoechsteZeilenlaenge;
    qsizetype m_blockgroesse;
    qsizetype m_anfang = 0; // the unreturned rest lies in [m_anfang, m_ende)
    qsizetype m_ende = 0;
    bool m_dateiende = false;
};

} // namespace Textdatei
