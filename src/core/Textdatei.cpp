/*
 * Reads and writes the program's text files: line files in Windows-1252, lesson files in
 * Windows-1252 or UTF-8 marked by a leading byte-order mark, and large files block by block. Every
 * write goes through uebertragen to a Schreibziel, which either replaces the file through
 * QSaveFile or appends with a rollback to the old length. The data is synced to disk before
 * commit, and a settable factory can supply other targets. Reads go through bytesLesen, which
 * never holds much more than a given limit. UTF-8 decoding keeps each invalid byte as a character
 * from U+DC80 to U+DCFF, so utf8Kodieren writes such a line back byte for byte.
 */
#include "core/Textdatei.h"

#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Textdatei {

namespace {

Schreibzielfabrik &fabrik()
{
    // Function-local static, empty until SchreibzielfabrikSetzen sets it; while it is empty,
    // uebertragen uses Dateiziel.
    static Schreibzielfabrik f;
    return f;
}

// Waits until the bytes written through the descriptor are on the disk.
bool aufPlatte(int handle)
{
    // handle() is -1 when no descriptor is open, which counts as a failure.
    if (handle < 0)
        return false;
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// After a rename the folder entry must reach the disk too, or a power cut may bring
// back the old entry. Where a folder cannot be synced this is left to the system.
void ordnerAufPlatte([[maybe_unused]] const QString &pfad)
{
#ifndef Q_OS_WIN
    // The containing folder is opened read-only just to sync it; an open or fsync failure is
    // ignored.
    const int handle = ::open(QFile::encodeName(QFileInfo(pfad).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#endif
}

// Neither a pipe nor a device: missing, or a regular file (a link counts as its target).
bool darfGeschriebenWerden(const QString &pfad)
{
    const QFileInfo info(pfad);
    // A regular file, also through a link, may be written; a path that does not exist may be
    // created, unless it is a dangling link. Pipes, devices and folders exist but are not files,
    // so they are refused.
    return info.isFile() || (!info.exists() && !info.isSymLink());
}

// Writes to a temporary file that replaces the target only on commit, so the old content survives
// any failure before that.
class Ersetzen final : public Schreibziel
{
public:
    explicit Ersetzen(const QString &pfad)
        : m_datei(pfad)
    {
    }
    bool oeffnen() override
    {
        // Unbuffered, so each write reaches the descriptor and the sync in sichern covers every
        // byte.
        return darfGeschriebenWerden(m_datei.fileName()) && m_datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QIODevice &geraet() override { return m_datei; }
    bool sichern() override { return m_datei.error() == QFileDevice::NoError && aufPlatte(m_datei.handle()); }
    bool abschliessen() override
    {
        // commit renames the temporary onto the target; the folder entry is synced only after that
        // rename.
        if (!m_datei.commit())
            return false;
        ordnerAufPlatte(m_datei.fileName());
        return true;
    }
    // After cancelWriting the target keeps its old content.
    void verwerfen() override { m_datei.cancelWriting(); }

private:
    QSaveFile m_datei;
};

// Appends in place and remembers the file's old state, so verwerfen can undo a failed append.
class Anhaengen final : public Schreibziel
{
public:
    explicit Anhaengen(const QString &pfad)
        : m_datei(pfad)
    {
    }
    bool oeffnen() override
    {
        const QFileInfo info(m_datei.fileName());
        // Recorded before open, because opening for append creates a missing file.
        m_neu = !info.exists();
        if (!darfGeschriebenWerden(m_datei.fileName())
            || !m_datei.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        // In append mode the size right after opening is the old length.
        m_alteGroesse = m_datei.size();
        return true;
    }
    QIODevice &geraet() override { return m_datei; }
    bool sichern() override { return m_datei.error() == QFileDevice::NoError && aufPlatte(m_datei.handle()); }
    bool abschliessen() override
    {
        m_datei.close();
        return m_datei.error() == QFileDevice::NoError;
    }
    void verwerfen() override
    {
        if (m_datei.isOpen())
            m_datei.close();
        // A file this append created is removed; an existing one is cut back, e.g. a 120-byte file
        // that failed after 40 more bytes returns to 120.
        if (m_neu)
            QFile::remove(m_datei.fileName());
        else
            QFile::resize(m_datei.fileName(), m_alteGroesse);
    }

private:
    QFile m_datei;
    qint64 m_alteGroesse = 0;
    bool m_neu = false;
};

bool uebertragen(const QString &pfad, Schreibart art, const QByteArray &bytes)
{
    // A factory that returns null makes the write fail before anything is opened.
    const auto ziel = fabrik() ? fabrik()(pfad, art) : Dateiziel(pfad, art);
    if (!ziel || !ziel->oeffnen())
        return false;
    QIODevice &geraet = ziel->geraet();
    qint64 fertig = 0;
    while (fertig < bytes.size()) {
        // write may take only part of the bytes, so the loop goes on from where it stopped; 0 or
        // -1 means no progress, and the target is discarded.
        const qint64 n = geraet.write(bytes.constData() + fertig, bytes.size() - fertig);
        if (n <= 0) {
            ziel->verwerfen();
            return false;
        }
        fertig += n;
    }
    // Sync comes before commit, so a rename never exposes a file whose bytes are not yet on disk.
    if (!ziel->sichern() || !ziel->abschliessen()) {
        ziel->verwerfen();
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Schreibziel> Dateiziel(const QString &pfad, Schreibart art)
{
    if (art == Schreibart::Anhaengen)
        return std::make_unique<Anhaengen>(pfad);
    return std::make_unique<Ersetzen>(pfad);
}

void SchreibzielfabrikSetzen(Schreibzielfabrik f)
{
    // An empty function restores Dateiziel, since uebertragen tests the factory before calling it.
    fabrik() = std::move(f);
}

QStringList zerlegen(QByteArrayView inhalt)
{
    QStringList zeilen;
    // Each line range that zeilenDurchlaufen reports is decoded from Windows-1252 separately.
    zeilenDurchlaufen(inhalt, [&](qsizetype anfang, qsizetype laenge) {
        zeilen.append(Windows1252::dekodieren(inhalt.sliced(anfang, laenge)));
    });
    return zeilen;
}

void zeilenDurchgehen(QByteArrayView inhalt, const std::function<void(const QString &zeile)> &jede)
{
    zeilenDurchlaufen(inhalt, [&](qsizetype anfang, qsizetype laenge) {
        jede(Windows1252::dekodieren(inhalt.sliced(anfang, laenge)));
    });
}

std::optional<QStringList> lesen(const QString &pfad, qint64 grenze, Lesefehler *fehler)
{
    const auto inhalt = bytesLesen(pfad, grenze, fehler);
    if (!inhalt)
        return std::nullopt;
    return zerlegen(*inhalt);
}

std::optional<QByteArray> bytesLesen(const QString &pfad, qint64 grenze, Lesefehler *fehler)
{
    // The reason is stored only when the caller passed a place for it.
    const auto scheitern = [fehler](Lesefehler grund) -> std::optional<QByteArray> {
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    // Set first, so a successful read leaves Keiner.
    if (fehler)
        *fehler = Lesefehler::Keiner;

    const QFileInfo info(pfad);
    // A missing path or a folder is NichtLesbar; anything else that is not a regular file, such as
    // a pipe, is KeineDatei.
    if (!info.exists() || info.isDir())
        return scheitern(Lesefehler::NichtLesbar);
    if (!info.isFile())
        return scheitern(Lesefehler::KeineDatei);
    if (info.size() > grenze)
        return scheitern(Lesefehler::ZuGross);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return scheitern(Lesefehler::NichtLesbar);
    // Room for what the file held when it was looked at and one byte more, which only a
    // file that has grown since fills; such a file is read on in growing steps, and never
    // more than one byte beyond the limit.
    QByteArray inhalt;
    // For a 100-byte file with grenze 1000: platz 101, the read returns 100, and the next platz is
    // min(max(100,65536), 901) = 901; that read returns 0 and the 100 bytes are returned.
    qint64 platz = info.size() + 1;
    for (;;) {
        const qsizetype alt = inhalt.size();
        inhalt.resize(alt + static_cast<qsizetype>(platz));
        const qint64 gelesen = datei.read(inhalt.data() + alt, platz);
        if (gelesen < 0)
            return scheitern(Lesefehler::NichtLesbar);
        inhalt.resize(alt + static_cast<qsizetype>(gelesen));
        if (inhalt.size() > grenze)
            return scheitern(Lesefehler::ZuGross);
        if (gelesen == 0)
            return inhalt;
        // At least 64 KiB or the current size per step, but never past grenze+1 in total, so a
        // file over the limit is caught after at most one byte too many.
        platz = std::min<qint64>(std::max<qint64>(inhalt.size(), 64 * 1024), grenze + 1 - inhalt.size());
    }
}

namespace {

// Each line in the encoding, ended by CR LF, behind the given start.
std::optional<QByteArray> zeilenKodieren(const QStringList &zeilen, QByteArray bytes,
                                         std::optional<QByteArray> (*kodierer)(QStringView))
{
    // Every line, the last included, gets CR LF; one line the encoder refuses makes the whole
    // result nullopt.
    for (const QString &zeile : zeilen) {
        const auto kodiert = kodierer(zeile);
        if (!kodiert)
            return std::nullopt;
        bytes.append(*kodiert);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> kodieren(const QStringList &zeilen)
{
    return zeilenKodieren(zeilen, QByteArray(), Windows1252::kodieren);
}

bool bytesSchreiben(const QString &pfad, const QByteArray &bytes)
{
    return uebertragen(pfad, Schreibart::Ersetzen, bytes);
}

bool schreiben(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = kodieren(zeilen);
    return bytes && bytesSchreiben(pfad, *bytes);
}

bool anhaengen(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = kodieren(zeilen);
    return bytes && bytesAnhaengen(pfad, *bytes);
}

bool bytesAnhaengen(const QString &pfad, QByteArray bytes)
{
    if (!darfGeschriebenWerden(pfad))
        return false;
    // A last line without its line end (edited by hand) must not run into the first new
    // one. A final CR already is half a line end, as lesen reads it: only LF is missing.
    QFile alt(pfad);
    // Only a non-empty file that can be read is looked at. A last byte "\r" gets only "\n" before
    // the new lines, and any other non-LF byte gets "\r\n".
    if (alt.open(QIODevice::ReadOnly) && alt.size() > 0 && alt.seek(alt.size() - 1)) {
        const QByteArray letztes = alt.read(1);
        if (letztes == "\r")
            bytes.prepend('\n');
        else if (letztes != "\n")
            bytes.prepend("\r\n", 2);
    }
    // Closed before uebertragen opens the same path for appending.
    alt.close();
    return uebertragen(pfad, Schreibart::Anhaengen, bytes);
}

bool kopieren(const QString &quelle, const QString &ziel)
{
    const QFileInfo zielInfo(ziel);
    // The target must not exist, not even as a dangling link, and the source must be a regular
    // file; the whole source is read into memory.
    if (zielInfo.exists() || zielInfo.isSymLink() || !QFileInfo(quelle).isFile())
        return false;
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    return uebertragen(ziel, Schreibart::Ersetzen, bytes);
}

namespace {

// The length of the valid UTF-8 sequence at the start of the bytes, or 0: no overlong
// form, no surrogate, nothing beyond U+10FFFF.
qsizetype folgeLaenge(const unsigned char *b, qsizetype rest)
{
    // Stray continuation bytes (0x80–0xBF), 0xC0, 0xC1 and 0xF5 and above give 0. E0 needs a
    // second byte from A0 (no overlong form), ED one up to 9F (no surrogate), F0 one from 90, and
    // F4 one up to 8F (nothing beyond U+10FFFF). E.g. C3 A4 gives 2, C0 80 gives 0.
    const unsigned char c = b[0];
    // True when byte i exists and has the continuation form 10xxxxxx.
    const auto folge = [&](qsizetype i) { return i < rest && (b[i] & 0xC0) == 0x80; };
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return folge(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!folge(1) || !folge(2))
            return 0;
        if ((c == 0xE0 && b[1] < 0xA0) || (c == 0xED && b[1] > 0x9F))
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!folge(1) || !folge(2) || !folge(3))
            return 0;
        if ((c == 0xF0 && b[1] < 0x90) || (c == 0xF4 && b[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// The first low surrogate; an invalid byte b is kept as 0xDC00+b, and since every byte below 0x80
// is valid, these fall in U+DC80..U+DCFF.
constexpr char16_t ersterBehaltenerWert = 0xDC00;

bool istBehaltenesByte(char16_t c)
{
    return c >= ersterBehaltenerWert + 0x80 && c <= ersterBehaltenerWert + 0xFF;
}

// Valid UTF-8 as text, every character kept: QString::fromUtf8 drops a byte-order mark at
// the very start, which in a line is a character like any other.
QString gueltigesUtf8(QByteArrayView bytes)
{
    QString text;
    // Several leading marks are each kept as U+FEFF before the rest is decoded.
    while (bytes.startsWith(utf8Marke)) {
        text.append(QChar(char16_t(0xFEFF)));
        bytes = bytes.sliced(utf8Marke.size());
    }
    return text + QString::fromUtf8(bytes);
}

} // namespace

bool istUtf8Markiert(QByteArrayView inhalt)
{
    return inhalt.startsWith(utf8Marke);
}

QString utf8Dekodieren(QByteArrayView bytes, bool *gueltig)
{
    // First pass: the length of the longest valid prefix.
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype l = folgeLaenge(b + i, n - i);
        if (l == 0)
            break;
        i += l;
    }
    if (gueltig)
        *gueltig = i == n;
    if (i == n)
        return gueltigesUtf8(bytes);

    QString text = gueltigesUtf8(bytes.first(i));
    // Second pass from the first invalid byte: bytes 61 FF 62 give "a", U+DCFF and "b", and
    // gueltig is false.
    while (i < n) {
        const qsizetype l = folgeLaenge(b + i, n - i);
        if (l == 0) {
            text.append(QChar(char16_t(ersterBehaltenerWert + b[i])));
            ++i;
        } else {
            // Each slice starts a new fromUtf8 call, so gueltigesUtf8 keeps a byte-order mark that
            // stands inside the line.
            text.append(gueltigesUtf8(bytes.sliced(i, l)));
            i += l;
        }
    }
    return text;
}

std::optional<QByteArray> utf8Kodieren(QStringView text)
{
    QByteArray bytes;
    // Three bytes per UTF-16 unit is enough: a BMP character needs at most 3, and a surrogate
    // pair, two units, needs 4.
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            bytes.append(static_cast<char>(c));
        } else if (QChar::isHighSurrogate(c)) {
            // A high surrogate without its low partner cannot be encoded, so the whole line fails.
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return std::nullopt;
            bytes.append(QStringView(text.data() + i, 2).toUtf8());
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            // A lone low surrogate is accepted only from the kept range and becomes its original
            // byte again: U+DCFF gives 0xFF.
            if (!istBehaltenesByte(c))
                return std::nullopt;
            bytes.append(static_cast<char>(c - ersterBehaltenerWert));
        } else {
            bytes.append(QStringView(text.data() + i, 1).toUtf8());
        }
    }
    return bytes;
}

Lektionstext lektionZerlegen(QByteArrayView inhalt)
{
    Lektionstext text;
    // Without the mark the lesson is read as Windows-1252, and kodierung keeps Lektionstext's
    // default.
    if (!istUtf8Markiert(inhalt)) {
        text.zeilen = zerlegen(inhalt);
        return text;
    }
    text.kodierung = Kodierung::Utf8;
    // The mark is stripped before the lines are split; each line that was not valid UTF-8 is
    // counted.
    const QByteArrayView rest = inhalt.sliced(utf8Marke.size());
    zeilenDurchlaufen(rest, [&](qsizetype anfang, qsizetype laenge) {
        bool gueltig = true;
        text.zeilen.append(utf8Dekodieren(rest.sliced(anfang, laenge), &gueltig));
        if (!gueltig)
            ++text.ungueltigeZeilen;
    });
    return text;
}

std::optional<Lektionstext> lektionLesen(const QString &pfad, qint64 grenze, Lesefehler *fehler)
{
    const auto inhalt = bytesLesen(pfad, grenze, fehler);
    if (!inhalt)
        return std::nullopt;
    return lektionZerlegen(*inhalt);
}

std::optional<QByteArray> lektionKodieren(const QStringList &zeilen, Kodierung kodierung)
{
    if (kodierung == Kodierung::Windows1252)
        return kodieren(zeilen);
    // UTF-8 output always begins with the mark, which is how lektionZerlegen recognises it.
    return zeilenKodieren(zeilen, utf8Marke.toByteArray(), utf8Kodieren);
}

Kodierung lektionsKodierung(const QString &pfad, const QStringList &zeilen)
{
    // Only a regular file is looked into: opening a pipe would wait for its writer.
    QFile alt(pfad);
    // A file that already starts with the mark stays UTF-8 even when every line would fit
    // Windows-1252; otherwise any line Windows-1252 cannot represent switches to UTF-8.
    if (QFileInfo(pfad).isFile() && alt.open(QIODevice::ReadOnly) && istUtf8Markiert(alt.read(utf8Marke.size())))
        return Kodierung::Utf8;
    for (const QString &zeile : zeilen) {
        if (!Windows1252::darstellbar(zeile))
            return Kodierung::Utf8;
    }
    return Kodierung::Windows1252;
}

bool lektionSchreiben(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = lektionKodieren(zeilen, lektionsKodierung(pfad, zeilen));
    return bytes && bytesSchreiben(pfad, *bytes);
}

Zeilenblockleser::Zeilenblockleser(qsizetype hoechsteZeilenlaenge, qsizetype blockgroesse)
    : m_hoechsteZeilenlaenge(hoechsteZeilenlaenge)
    , m_blockgroesse(blockgroesse)
{
}

// Resets every state field, so one reader can go through several files in turn.
bool Zeilenblockleser::oeffnen(const QString &pfad)
{
    m_datei.close();
    m_datei.setFileName(pfad);
    m_anfang = m_ende = 0;
    m_dateiende = false;
    // A very long line of the last file does not keep its memory for the next one.
    if (m_puffer.size() > 4 * m_blockgroesse)
        m_puffer = QByteArray();
    return m_datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Hands out blocks that end just after a line feed; only the last block of a file may lack one.
// The view points into m_puffer and is valid only until the next call.
Zeilenblockleser::Stand Zeilenblockleser::naechster(QByteArrayView &block)
{
    for (;;) {
        // At file end the remaining bytes come out as one final block, and the next call gives
        // Ende.
        if (m_dateiende) {
            m_datei.close();
            if (m_anfang == m_ende)
                return Stand::Ende;
            block = QByteArrayView(m_puffer.constData() + m_anfang, m_ende - m_anfang);
            m_anfang = m_ende;
            return Stand::Block;
        }
        // Move the unfinished line to the front and fill up behind it; a line that fills
        // the whole buffer makes it grow, up to the longest line allowed.
        const qsizetype rest = m_ende - m_anfang;
        if (rest > 0 && m_anfang > 0)
            std::memmove(m_puffer.data(), m_puffer.constData() + m_anfang, static_cast<std::size_t>(rest));
        m_anfang = 0;
        m_ende = rest;
        // The buffer grows when less than half a block is free. With 64 KiB blocks, a 64 KiB
        // buffer holding a 40 KiB partial line grows to 128 KiB, unless that line already reaches
        // the longest allowed.
        if (m_puffer.size() - m_ende < m_blockgroesse / 2) {
            if (m_ende >= m_hoechsteZeilenlaenge) {
                m_datei.close();
                return Stand::ZeileZuLang;
            }
            // On the first call the buffer is empty, so it starts at blockgroesse.
            m_puffer.resize(std::max(m_blockgroesse, m_puffer.size() * 2));
        }
        // After ZeileZuLang or Fehler the file is closed, so any later call ends here with Fehler.
        if (!m_datei.isOpen())
            return Stand::Fehler;
        const qint64 gelesen = m_datei.read(m_puffer.data() + m_ende, m_puffer.size() - m_ende);
        if (gelesen < 0) {
            m_datei.close();
            return Stand::Fehler;
        }
        if (gelesen == 0) {
            m_dateiende = true;
            continue;
        }
        const qsizetype alt = m_ende;
        m_ende += gelesen;
        // Only the new bytes can hold the last line end.
        const auto *daten = m_puffer.constData();
        // Searches backwards through the new bytes only for the last line feed.
        qsizetype lf = m_ende;
        while (lf > alt && daten[lf - 1] != '\n')
            --lf;
        // No line feed among the new bytes: the line goes on, so more is read.
        if (lf == alt)
            continue;
        // The block runs from the buffer start through that line feed; what follows stays as the
        // unfinished line for the next call.
        block = QByteArrayView(daten, lf);
        m_anfang = lf;
        return Stand::Block;
    }
}

} // namespace Textdatei
