#pragma once

#include "core/Grenzen.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// Reading and writing the program's text files: Windows-1252, lines ended by CR LF.
// Readers also take LF-only files and a last line without its line end.
//
// One rule for line ends, used by readers and by the appender alike: a line ends at LF;
// a CR directly before that LF, or a CR that is the very last byte of the file, belongs
// to the line end. Every other CR is part of the line.
namespace Textdatei {

// Why lesen gave nothing.
enum class Lesefehler {
    Keiner,
    // Missing, a folder, or it cannot be opened or read.
    NichtLesbar,
    // A pipe, a device, a socket: only regular files are opened (a link counts as what
    // it points to), so reading never waits for a writer nor reads without end.
    KeineDatei,
    // Larger than the limit; nothing of it is read.
    ZuGross,
};

// Every line of the file, or nothing when it cannot be opened or read, is no regular
// file or holds more bytes than grenze.
std::optional<QStringList> lesen(const QString &pfad, qint64 grenze = hoechstgroesseTextdatei,
                                 Lesefehler *fehler = nullptr);
// The bytes of the file as they stand, under the same rules as lesen. Only what the file
// holds is read and kept, however high the limit.
std::optional<QByteArray> bytesLesen(const QString &pfad, qint64 grenze = hoechstgroesseTextdatei,
                                     Lesefehler *fehler = nullptr);

// Calls zeile(anfang, laenge) for every line of the bytes in order, with the place and
// length of the line without its line end: the split lesen makes, for readers that keep
// the bytes and decode a line only when it is needed.
template<class Zeile>
void zeilenDurchlaufen(QByteArrayView inhalt, Zeile &&zeile)
{
    qsizetype anfang = 0;
    const qsizetype ende = inhalt.size();
    while (anfang < ende) {
        qsizetype lf = inhalt.indexOf('\n', anfang);
        if (lf < 0)
            lf = ende;
        qsizetype zeilenende = lf;
        if (zeilenende > anfang && inhalt.at(zeilenende - 1) == '\r')
            --zeilenende;
        zeile(anfang, zeilenende - anfang);
        anfang = lf + 1;
    }
}

// The lines of bytes as lesen splits a file.
QStringList zerlegen(QByteArrayView inhalt);
// The same lines one at a time, so a large file need not be held as text all at once.
void zeilenDurchgehen(QByteArrayView inhalt, const std::function<void(const QString &zeile)> &jede);

// Replaces the file as a whole: a write that fails leaves the old file as it was.
// Refuses (and writes nothing) when a line holds a character Windows-1252 cannot hold.
bool schreiben(const QString &pfad, const QStringList &zeilen);
// The same for bytes as they stand.
bool bytesSchreiben(const QString &pfad, const QByteArray &bytes);

// Copies a file byte for byte into a new file. Refuses when the target exists (as a file,
// folder or link); a copy that fails leaves no target behind.
bool kopieren(const QString &quelle, const QString &ziel);

// Appends lines, creating the file when it is missing; a last line that lacks its line
// end gets one first. A failed append cuts the file back to its old length, so no half
// line stays behind. Refuses anything but a regular file.
bool anhaengen(const QString &pfad, const QStringList &zeilen);
// The same for bytes that are already whole lines with their line ends (a file of the
// program's own in another encoding).
bool bytesAnhaengen(const QString &pfad, QByteArray bytes);

// The bytes of the lines, each ended by CR LF; nothing when a line cannot be encoded.
std::optional<QByteArray> kodieren(const QStringList &zeilen);

// Lessons and the error box may be stored in UTF-8 as well, marked by a UTF-8 byte-order
// mark before the header line; a file without the mark is Windows-1252 like every other
// file, and stays so while every line fits in it.
enum class Kodierung { Windows1252, Utf8 };

struct Lektionstext
{
    QStringList zeilen;
    Kodierung kodierung = Kodierung::Windows1252;
    // Lines of a marked file that are not valid UTF-8. Their stray bytes are kept (see
    // utf8Dekodieren), so such a line is written back exactly as it stood.
    int ungueltigeZeilen = 0;
};

// The mark that makes a lesson UTF-8.
inline constexpr QByteArrayView utf8Marke("\xEF\xBB\xBF");
bool istUtf8Markiert(QByteArrayView inhalt);

// UTF-8 as it stands in a lesson. A byte that belongs to no valid sequence becomes the
// character U+DC00 + byte (a lone low surrogate, which decoded text never holds), and
// utf8Kodieren turns it back into that byte: decoding and encoding again gives the bytes
// back whatever they were. gueltig tells whether there was such a byte.
QString utf8Dekodieren(QByteArrayView bytes, bool *gueltig = nullptr);
// Nothing when the text holds a lone surrogate other than a kept byte.
std::optional<QByteArray> utf8Kodieren(QStringView text);

// The lines of a lesson file as lesen splits them, decoded by its mark.
Lektionstext lektionZerlegen(QByteArrayView inhalt);
std::optional<Lektionstext> lektionLesen(const QString &pfad, qint64 grenze = hoechstgroesseSpeicherdatei,
                                         Lesefehler *fehler = nullptr);
// The bytes of a lesson in the given encoding, the mark first for UTF-8, each line ended
// by CR LF; nothing when a line cannot be encoded in it.
std::optional<QByteArray> lektionKodieren(const QStringList &zeilen, Kodierung kodierung);
// The encoding a lesson is written in: UTF-8 when the file already is or when a line
// needs it, otherwise Windows-1252, byte for byte as before.
Kodierung lektionsKodierung(const QString &pfad, const QStringList &zeilen);
// Replaces a lesson file as schreiben does, in lektionsKodierung.
bool lektionSchreiben(const QString &pfad, const QStringList &zeilen);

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

    explicit Zeilenblockleser(qsizetype hoechsteZeilenlaenge = hoechstgroesseZeile,
                              qsizetype blockgroesse = 256 * 1024);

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

// Where the bytes of a write go. The program's own target writes every byte straight to
// the disk and checks it: a whole-file write goes to a temporary copy that replaces the
// file only once every byte is on the disk; an append goes to the end of the file and is
// cut off again when it fails.
class Schreibziel
{
public:
    virtual ~Schreibziel() = default;
    virtual bool oeffnen() = 0;
    // Every byte written through it; a short or failed write ends the write.
    virtual QIODevice &geraet() = 0;
    // Brings what was written onto the disk (flush and sync).
    virtual bool sichern() = 0;
    // Puts the written bytes in place of the file.
    virtual bool abschliessen() = 0;
    // Drops what was written; the file stays as it was before.
    virtual void verwerfen() = 0;
};

enum class Schreibart { Ersetzen, Anhaengen };

// The real target of a write.
std::unique_ptr<Schreibziel> Dateiziel(const QString &pfad, Schreibart art);

// Makes every later write go through the given targets instead (tests hand in targets
// that fail). An empty function restores the real targets.
using Schreibzielfabrik = std::function<std::unique_ptr<Schreibziel>(const QString &pfad, Schreibart art)>;
void SchreibzielfabrikSetzen(Schreibzielfabrik fabrik);

} // namespace Textdatei
