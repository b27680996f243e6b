#include "review/Lernverlauf.h"

#include "core/Antworten.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "review/Lerntag.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace Lernverlauf {

namespace {

// Read in blocks of this size; a line longer than Zeilengrenze never needs more.
constexpr qsizetype Blockgroesse = 1024 * 1024;
static_assert(Blockgroesse > Zeilengrenze);

constexpr QByteArrayView kopf(Kopfzeile);
constexpr QByteArrayView kopfanfang(Kopfanfang);
constexpr QByteArrayView umbenennungsmarke(Umbenennungsmarke);
constexpr QByteArrayView bom("\xEF\xBB\xBF");

struct Zeitteile
{
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int versatz = 0; // seconds ahead of UTC
};

bool schaltjahr(int jahr)
{
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tageImMonat(int jahr, int monat)
{
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && schaltjahr(jahr) ? 29 : tage[monat - 1];
}

// "YYYY-MM-DDTHH:MM:SS+HH:MM", "...-HH:MM" or "...Z"; a real calendar day and time.
bool zeitZerlegen(QByteArrayView text, Zeitteile &z)
{
    const char *p = text.data();
    const qsizetype n = text.size();
    if (n != 20 && n != 25)
        return false;
    if (p[4] != '-' || p[7] != '-' || p[10] != 'T' || p[13] != ':' || p[16] != ':')
        return false;
    // Every digit at once: a byte that is no digit gives a value above 9.
    const auto d = [p](int i) { return static_cast<unsigned>(static_cast<unsigned char>(p[i])) - unsigned('0'); };
    if (std::max({d(0), d(1), d(2), d(3), d(5), d(6), d(8), d(9), d(11), d(12), d(14), d(15), d(17), d(18)}) > 9)
        return false;
    z.jahr = static_cast<int>(d(0) * 1000 + d(1) * 100 + d(2) * 10 + d(3));
    z.monat = static_cast<int>(d(5) * 10 + d(6));
    z.tag = static_cast<int>(d(8) * 10 + d(9));
    z.stunde = static_cast<int>(d(11) * 10 + d(12));
    z.minute = static_cast<int>(d(14) * 10 + d(15));
    z.sekunde = static_cast<int>(d(17) * 10 + d(18));
    if (z.jahr < 1 || z.monat < 1 || z.monat > 12 || z.tag < 1 || z.tag > tageImMonat(z.jahr, z.monat) || z.stunde > 23
        || z.minute > 59 || z.sekunde > 59)
        return false;
    if (n == 20) {
        z.versatz = 0;
        return p[19] == 'Z';
    }
    // Offsets reach from -14:00 to +14:00.
    if ((p[19] != '+' && p[19] != '-') || p[22] != ':' || std::max({d(20), d(21), d(23), d(24)}) > 9)
        return false;
    const int stunden = static_cast<int>(d(20) * 10 + d(21));
    const int minuten = static_cast<int>(d(23) * 10 + d(24));
    if (minuten > 59 || stunden * 60 + minuten > 14 * 60)
        return false;
    z.versatz = (p[19] == '-' ? -1 : 1) * (stunden * 3600 + minuten * 60);
    return true;
}

// The Julian day of a date of the proleptic Gregorian calendar, as QDate counts it.
qint64 julianischerTag(int jahr, int monat, int tag)
{
    // Days from 1970-01-01 (H. Hinnant's days_from_civil), then shifted.
    const int y = jahr - (monat <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return qint64(era) * 146097 + doe - 719468 + 2440588;
}

// The first c in text from ab on, or -1: memchr, which the C library runs many bytes at a time.
qsizetype finde(QByteArrayView text, char c, qsizetype ab = 0)
{
    if (ab >= text.size())
        return -1;
    const void *treffer = std::memchr(text.data() + ab, c, static_cast<std::size_t>(text.size() - ab));
    return treffer ? static_cast<const char *>(treffer) - text.data() : -1;
}

// The bytes of a word that are "@", as 0x80 in their place (exact, no carries between bytes).
inline quint64 klammeraffen(quint64 wort)
{
    constexpr quint64 sieben = 0x7F7F7F7F7F7F7F7Full;
    const quint64 x = wort ^ 0x4040404040404040ull;
    return ~(((x & sieben) + sieben) | x | sieben);
}

// A key: two sides joined by exactly one "@", valid UTF-8 (no overlong forms, no surrogates).
// Read eight bytes at a time while they are plain ASCII, as they mostly are.
bool istSchluessel(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *ende = p + text.size();
    const auto *anfang = p;
    int at = 0;
    while (p < ende) {
        const qsizetype rest = ende - p;
        // Fewer than eight bytes left: the last eight of the text, without those already seen.
        if (rest >= 8 || ende - anfang >= 8) {
            const int davor = rest >= 8 ? 0 : static_cast<int>(8 - rest);
            const auto wort = qFromLittleEndian<quint64>(p - davor) >> (8 * davor);
            const quint64 gueltig = rest >= 8 ? ~quint64(0) : (quint64(1) << (8 * rest)) - 1;
            const quint64 hoch = wort & 0x8080808080808080ull & gueltig;
            const quint64 bis = hoch == 0 ? gueltig : (hoch & (~hoch + 1)) - 1; // below the first high byte
            // Only none, one or more than one matter.
            const quint64 treffer = klammeraffen(wort) & bis;
            if (treffer != 0)
                at += (treffer & (treffer - 1)) != 0 ? 2 : 1;
            if (hoch == 0) {
                p += std::min<qsizetype>(rest, 8);
                continue;
            }
            p += std::countr_zero(hoch) / 8;
        }
        const unsigned c = *p;
        if (c < 0x80) {
            at += c == '@';
            ++p;
            continue;
        }
        int folge = 0;
        unsigned unten = 0x80;
        unsigned oben = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            if (c == 0xE0)
                unten = 0xA0;
            else if (c == 0xED)
                oben = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0)
                unten = 0x90;
            else if (c == 0xF4)
                oben = 0x8F;
        } else {
            return false;
        }
        if (ende - p <= folge || p[1] < unten || p[1] > oben)
            return false;
        for (int i = 2; i <= folge; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += folge + 1;
    }
    return at == 1;
}

bool zeitUndTag(QByteArrayView text, QByteArrayView &zeit, qint32 &lerntag)
{
    Zeitteile z;
    if (!zeitZerlegen(text, z))
        return false;
    zeit = text;
    const qint64 tag = julianischerTag(z.jahr, z.monat, z.tag);
    lerntag = static_cast<qint32>(z.stunde < Lerntag::Beginnstunde ? tag - 1 : tag);
    return true;
}

Zeile antwortZerlegen(QByteArrayView zeile, QByteArrayView zeitfeld)
{
    Zeile z;
    z.art = Zeile::Art::Beschaedigt;
    if (!zeitUndTag(zeitfeld, z.zeit, z.lerntag))
        return z;
    // "<time>@F@3@<German>@<foreign>"
    const QByteArrayView rest = zeile.sliced(zeitfeld.size());
    if (rest.size() < 6 || rest[0] != '@' || rest[2] != '@' || rest[4] != '@')
        return z;
    if (rest[1] == 'F')
        z.seite = Seite::Fremd;
    else if (rest[1] == 'D')
        z.seite = Seite::Deutsch;
    else
        return z;
    if (rest[3] < '1' || rest[3] > '4')
        return z;
    z.bewertung = static_cast<Bewertung>(rest[3] - '0');
    z.schluessel = rest.sliced(5);
    if (!istSchluessel(z.schluessel))
        return z;
    z.art = Zeile::Art::Antwort;
    return z;
}

Zeile umbenennungZerlegen(QByteArrayView zeile)
{
    // "Umbenannt@<time>@<old German>@<old foreign>@<new German>@<new foreign>"
    Zeile z;
    z.art = Zeile::Art::Beschaedigt;
    QByteArrayView rest = zeile.sliced(umbenennungsmarke.size() + 1);
    const qsizetype nachZeit = finde(rest, '@');
    if (nachZeit < 0 || !zeitUndTag(rest.first(nachZeit), z.zeit, z.lerntag))
        return z;
    rest = rest.sliced(nachZeit + 1);
    const qsizetype erstes = finde(rest, '@');
    const qsizetype mitte = erstes < 0 ? -1 : finde(rest, '@', erstes + 1);
    if (mitte < 0)
        return z;
    z.schluessel = rest.first(mitte);
    z.neuerSchluessel = rest.sliced(mitte + 1);
    if (!istSchluessel(z.schluessel) || !istSchluessel(z.neuerSchluessel))
        return z;
    z.art = Zeile::Art::Umbenennung;
    return z;
}

bool istLeer(QByteArrayView zeile)
{
    for (const char c : zeile) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

// What the first line of a file says about it.
enum class Anfang { Kopf, Neuer, Daten };

Anfang anfangPruefen(QByteArrayView zeile)
{
    if (zeile == kopf)
        return Anfang::Kopf;
    return zeile.startsWith(kopfanfang) ? Anfang::Neuer : Anfang::Daten;
}

// The first line of a file, read on its own (for the appender).
QByteArray ersteZeile(QFile &datei)
{
    QByteArray anfang = datei.read(kopf.size() + bom.size() + 16);
    const qsizetype lf = anfang.indexOf('\n');
    if (lf >= 0)
        anfang.truncate(lf);
    if (anfang.endsWith('\r'))
        anfang.chop(1);
    return anfang;
}

// A last line without its line end that is no record: what a kill or a power cut left of an
// append under way (the system may stop a write between two pages of the file). Reading
// leaves it where it is, and the next append drops it. A last line that reads as a record or
// as a line of a newer program was more likely edited by hand: it is read, and the next
// append ends it.
bool abgebrochen(QByteArrayView zeile)
{
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    return zerlegen(zeile).art == Zeile::Art::Beschaedigt;
}

// Where such a cut last line begins, or -1. The first line of the file is never one: the
// header goes out in one write with the first answer.
qint64 abgebrochenerSchluss(QFile &datei)
{
    const qint64 groesse = datei.size();
    const qint64 laenge = std::min<qint64>(groesse, Zeilengrenze + 1);
    if (laenge == 0 || !datei.seek(groesse - laenge))
        return -1;
    const QByteArray schluss = datei.read(laenge);
    const qsizetype lf = schluss.lastIndexOf('\n');
    if (schluss.size() != laenge || lf < 0 || lf == schluss.size() - 1
        || !abgebrochen(QByteArrayView(schluss).sliced(lf + 1)))
        return -1;
    return groesse - laenge + lf + 1;
}

bool zeilenfaehig(const QString &seite)
{
    return !seite.contains(QLatin1Char('@')) && !seite.contains(QLatin1Char('\n'));
}

} // namespace

Zeile zerlegen(QByteArrayView zeile)
{
    const qsizetype at = finde(zeile, '@');
    const QByteArrayView erstes = at < 0 ? zeile : zeile.first(at);
    if (at >= 0 && erstes.size() >= 20 && erstes.size() <= 25 && erstes[0] >= '0' && erstes[0] <= '9')
        return antwortZerlegen(zeile, erstes);
    if (at >= 0 && erstes == umbenennungsmarke)
        return umbenennungZerlegen(zeile);
    Zeile z;
    if (istLeer(zeile) || zeile == kopf)
        z.art = Zeile::Art::Leer;
    else if (!erstes.isEmpty() && erstes[0] >= '0' && erstes[0] <= '9')
        z.art = Zeile::Art::Beschaedigt; // a broken time
    else
        z.art = Zeile::Art::Unbekannt;
    return z;
}

QByteArray zeitText(const QDateTime &zeit)
{
    if (!zeit.isValid())
        return {};
    const QDate datum = zeit.date();
    const QTime uhrzeit = zeit.time();
    const int versatz = zeit.offsetFromUtc() / 60;
    const int betrag = versatz < 0 ? -versatz : versatz;
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", datum.year(),
                                datum.month(), datum.day(), uhrzeit.hour(), uhrzeit.minute(), uhrzeit.second(),
                                versatz < 0 ? '-' : '+', betrag / 60, betrag % 60);
    if (n != 25 || datum.year() < 1 || datum.year() > 9999)
        return {};
    return QByteArray(text, n);
}

std::optional<QDateTime> zeitLesen(QByteArrayView text)
{
    Zeitteile z;
    if (!zeitZerlegen(text, z))
        return std::nullopt;
    return QDateTime(QDate(z.jahr, z.monat, z.tag), QTime(z.stunde, z.minute, z.sekunde), QTimeZone(z.versatz));
}

QByteArray schluessel(const QString &deutsch, const QString &fremd)
{
    return (deutsch + QLatin1Char('@') + fremd).toUtf8();
}

Vokabel vokabelAus(QByteArrayView schluessel)
{
    // Not QString::fromUtf8, which drops a byte-order mark that begins a side.
    const qsizetype at = schluessel.indexOf('@');
    if (at < 0)
        return {Textdatei::utf8Dekodieren(schluessel), QString()};
    return {Textdatei::utf8Dekodieren(schluessel.first(at)), Textdatei::utf8Dekodieren(schluessel.sliced(at + 1))};
}

Bewertung bewertungAus(const GegebeneAntwort &antwort)
{
    if (!antwort.richtig || antwort.zeitablauf)
        return Bewertung::Nochmal;
    if (antwort.leicht)
        return Bewertung::Leicht;
    return antwort.hinweis ? Bewertung::Schwer : Bewertung::Gut;
}

QByteArray antwortzeile(const QDateTime &zeit, Seite seite, Bewertung bewertung, const Vokabel &vokabel)
{
    const QByteArray z = zeitText(zeit);
    if (z.isEmpty() || !zeilenfaehig(vokabel.deutsch) || !zeilenfaehig(vokabel.fremd))
        return {};
    QByteArray zeile = z;
    zeile += seite == Seite::Fremd ? "@F@" : "@D@";
    zeile += char('0' + static_cast<int>(bewertung));
    zeile += '@';
    zeile += schluessel(vokabel);
    return zeile;
}

QByteArray umbenennungszeile(const QDateTime &zeit, const Vokabel &alt, const Vokabel &neu)
{
    const QByteArray z = zeitText(zeit);
    if (z.isEmpty() || !zeilenfaehig(alt.deutsch) || !zeilenfaehig(alt.fremd) || !zeilenfaehig(neu.deutsch)
        || !zeilenfaehig(neu.fremd))
        return {};
    return QByteArray(Umbenennungsmarke) + '@' + z + '@' + schluessel(alt) + '@' + schluessel(neu);
}

std::optional<QString> pfad(const Vokabelspeicher &speicher, const QString &sprache)
{
    const auto ordner = speicher.sprachOrdner(sprache);
    if (!ordner)
        return std::nullopt;
    const QString datei = *ordner + QLatin1Char('/') + QLatin1String(Dateiname);
    if (!speicher.imSpeicher(datei))
        return std::nullopt;
    return datei;
}

Lesebericht lesen(const QString &pfad, const std::function<void(const Zeile &)> &jede, const Leseauftrag &auftrag)
{
    Lesebericht bericht;
    bericht.bis = auftrag.ab;
    const QFileInfo info(pfad);
    if (info.isSymLink()) {
        bericht.fehler = Lesefehler::Verweis;
        return bericht;
    }
    if (!info.exists())
        return bericht;
    if (!info.isFile()) {
        bericht.fehler = Lesefehler::KeineDatei;
        return bericht;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        bericht.fehler = Lesefehler::NichtLesbar;
        return bericht;
    }
    bericht.groesse = datei.size();
    if (bericht.groesse > Groessengrenze) {
        bericht.fehler = Lesefehler::ZuGross;
        return bericht;
    }
    if (auftrag.ab > bericht.groesse || !datei.seek(auftrag.ab)) {
        bericht.fehler = Lesefehler::NichtLesbar;
        return bericht;
    }

    QByteArray puffer(Blockgroesse, Qt::Uninitialized);
    qsizetype gefuellt = 0;
    qint64 offen = bericht.groesse - auftrag.ab; // bytes still to read
    qint64 position = auftrag.ab;                // file offset of puffer[0]
    bool ersteZeileDerDatei = auftrag.ab == 0;
    bool zuLang = false; // inside a line longer than Zeilengrenze
    qint64 bloecke = 0;

    const auto zeileNehmen = [&](QByteArrayView zeile) -> bool {
        if (!zeile.isEmpty() && zeile.back() == '\r')
            zeile.chop(1);
        if (ersteZeileDerDatei) {
            ersteZeileDerDatei = false;
            if (zeile.startsWith(bom))
                zeile = zeile.sliced(bom.size());
            const Anfang anfang = anfangPruefen(zeile);
            if (anfang == Anfang::Kopf)
                return true;
            if (anfang == Anfang::Neuer) {
                bericht.fehler = Lesefehler::NeuereFassung;
                return false;
            }
        }
        Zeile z;
        if (zeile.size() > Zeilengrenze)
            z.art = Zeile::Art::Beschaedigt;
        else
            z = zerlegen(zeile);
        switch (z.art) {
        case Zeile::Art::Antwort:
            ++bericht.antworten;
            break;
        case Zeile::Art::Umbenennung:
            ++bericht.umbenennungen;
            break;
        case Zeile::Art::Beschaedigt:
            ++bericht.beschaedigt;
            break;
        case Zeile::Art::Unbekannt:
            ++bericht.unbekannt;
            break;
        case Zeile::Art::Leer:
            return true;
        }
        jede(z);
        return true;
    };

    // A line longer than Zeilengrenze, skipped once its end is found.
    const auto langeZeile = [&] {
        ++bericht.beschaedigt;
        Zeile z;
        z.art = Zeile::Art::Beschaedigt;
        jede(z);
    };

    for (;;) {
        if (auftrag.abbruch && (++bloecke & 0x3F) == 0 && auftrag.abbruch->load(std::memory_order_relaxed)) {
            bericht.abgebrochen = true;
            return bericht;
        }
        const qint64 lesen = std::min<qint64>(offen, puffer.size() - gefuellt);
        qint64 gelesen = 0;
        if (lesen > 0) {
            gelesen = datei.read(puffer.data() + gefuellt, lesen);
            if (gelesen < 0) {
                bericht.fehler = Lesefehler::NichtLesbar;
                return bericht;
            }
            gefuellt += gelesen;
            offen -= gelesen;
        }
        // The file shrank while it was read: take what is there.
        const bool dateiende = offen == 0 || gelesen == 0;

        const char *anfang = puffer.constData();
        const char *ende = anfang + gefuellt;
        const char *p = anfang;
        for (;;) {
            const auto *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
            if (!lf)
                break;
            if (zuLang) {
                zuLang = false;
                langeZeile();
            } else if (!zeileNehmen(QByteArrayView(p, lf - p))) {
                return bericht;
            }
            p = lf + 1;
            bericht.bis = position + (p - anfang);
        }
        // What is left is the start of a line whose end has not been read yet.
        const qsizetype rest = ende - p;
        if (dateiende) {
            const bool schlussAbgebrochen = rest > 0 && rest <= Zeilengrenze && !zuLang && position + (p - anfang) > 0
                                            && abgebrochen(QByteArrayView(p, rest));
            if ((rest > 0 || zuLang) && !auftrag.nurGanzeZeilen && !schlussAbgebrochen) {
                if (zuLang)
                    langeZeile();
                else if (!zeileNehmen(QByteArrayView(p, rest)))
                    return bericht;
                bericht.bis = position + gefuellt;
            }
            return bericht;
        }
        if (rest > Zeilengrenze || zuLang) {
            // The line is dropped unread; as the first line it may still mark a newer file.
            if (!zuLang && ersteZeileDerDatei) {
                ersteZeileDerDatei = false;
                QByteArrayView beginn(p, rest);
                if (beginn.startsWith(bom))
                    beginn = beginn.sliced(bom.size());
                if (beginn.startsWith(kopfanfang)) {
                    bericht.fehler = Lesefehler::NeuereFassung;
                    return bericht;
                }
            }
            zuLang = true;
            position += gefuellt;
            gefuellt = 0;
            continue;
        }
        std::memmove(puffer.data(), p, static_cast<std::size_t>(rest));
        position += p - anfang;
        gefuellt = rest;
    }
}

bool anhaengen(const QString &pfad, const QList<QByteArray> &zeilen)
{
    const QFileInfo info(pfad);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    QByteArray bytes;
    QFile datei(pfad);
    if (!info.exists() || info.size() == 0) {
        bytes = QByteArray(Kopfzeile) + "\r\n";
    } else {
        if (!datei.open(QIODevice::ReadOnly))
            return false;
        QByteArray erste = ersteZeile(datei);
        if (erste.startsWith(bom))
            erste.remove(0, bom.size());
        if (anfangPruefen(erste) == Anfang::Neuer)
            return false;
        const qint64 abgebrochen = abgebrochenerSchluss(datei);
        datei.close();
        if (abgebrochen >= 0 && !QFile::resize(pfad, abgebrochen))
            return false;
    }
    for (const QByteArray &zeile : zeilen) {
        if (zeile.isEmpty() || zeile.contains('\n'))
            return false;
        bytes += zeile;
        bytes += "\r\n";
    }
    return Textdatei::bytesAnhaengen(pfad, bytes);
}

} // namespace Lernverlauf
