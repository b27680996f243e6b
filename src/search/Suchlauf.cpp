#include "search/Suchlauf.h"

#include "core/Vokabelspeicher.h"
#include "core/Zeilen.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define LEXIBOR_SSE2 1
#endif

namespace {

constexpr QByteArrayView kopfzeile("Quorvant 2000-File");

const char *zeichenSuchen(const char *anfang, const char *ende, char zeichen)
{
    return static_cast<const char *>(std::memchr(anfang, zeichen, static_cast<std::size_t>(ende - anfang)));
}

// The line without its CR LF or LF.
QByteArrayView zeileOhneEnde(const char *anfang, const char *lf)
{
    const char *ende = lf;
    if (ende > anfang && ende[-1] == '\r')
        --ende;
    return QByteArrayView(anfang, ende - anfang);
}

// A blank line or a header line is no entry.
bool istEintrag(QByteArrayView zeile)
{
    const auto blank = [](char c) { return c == ' '; };
    return !std::all_of(zeile.begin(), zeile.end(), blank) && zeile != kopfzeile;
}

bool besondererAnfang(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == 'Q';
}

// The line that begins at the place, without its end.
QByteArrayView zeileAb(const char *anfang, const char *ende)
{
    const char *lf = zeichenSuchen(anfang, ende, '\n');
    return zeileOhneEnde(anfang, lf ? lf : ende);
}

// The entry lines of a run of whole lines: every line, less the blank lines and header
// lines. Only a line that begins with a blank, a line end or the header's first letter
// can be one of those and needs a closer look.
qint64 eintraegeZaehlen(QByteArrayView block)
{
    const char *const daten = block.data();
    const qsizetype n = block.size();
    if (n == 0)
        return 0;
    qint64 zeilen = daten[n - 1] == '\n' ? 0 : 1;
    qint64 keine = 0;
    const auto pruefen = [&](qsizetype anfang) {
        if (besondererAnfang(daten[anfang]) && !istEintrag(zeileAb(daten + anfang, daten + n)))
            ++keine;
    };
    pruefen(0);
    qsizetype i = 1;
#ifdef LEXIBOR_SSE2
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i q = _mm_set1_epi8('Q');
    // Line ends are summed per byte lane and folded into the count before a lane can overflow.
    __m128i lfZaehler = _mm_setzero_si128();
    int runden = 0;
    const auto falten = [&] {
        const __m128i summen = _mm_sad_epu8(lfZaehler, _mm_setzero_si128());
        zeilen += _mm_cvtsi128_si32(summen) + _mm_cvtsi128_si32(_mm_srli_si128(summen, 8));
        lfZaehler = _mm_setzero_si128();
        runden = 0;
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i hier = _mm_loadu_si128(reinterpret_cast<const __m128i *>(daten + i));
        const __m128i davor = _mm_loadu_si128(reinterpret_cast<const __m128i *>(daten + i - 1));
        const __m128i nachLf = _mm_cmpeq_epi8(davor, lf);
        lfZaehler = _mm_sub_epi8(lfZaehler, nachLf);
        if (++runden == 255)
            falten();
        const __m128i besonders = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(hier, blank), _mm_cmpeq_epi8(hier, cr)),
                                               _mm_or_si128(_mm_cmpeq_epi8(hier, lf), _mm_cmpeq_epi8(hier, q)));
        auto maske = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(nachLf, besonders)));
        while (maske != 0) {
            pruefen(i + std::countr_zero(maske));
            maske &= maske - 1;
        }
    }
    falten();
#endif
    for (; i < n; ++i) {
        if (daten[i - 1] == '\n') {
            ++zeilen;
            pruefen(i);
        }
    }
    // The line end at the very last place begins no further line.
    if (daten[n - 1] == '\n')
        ++zeilen;
    return zeilen - keine;
}

} // namespace

Suchlauf::Suchlauf(const Vokabelspeicher &speicher, Suchkriterien kriterien, QObject *parent)
    : QObject(parent)
    , m_speicher(speicher)
    , m_kriterien(std::move(kriterien))
    , m_ausdruck(m_kriterien.ausdruck, m_kriterien.schreibungBeachten, m_kriterien.gesamterAusdruck)
{
}

Suchlauf::~Suchlauf()
{
    abbrechen();
    if (m_leitung.joinable())
        m_leitung.join();
}

void Suchlauf::starten(int arbeiter)
{
    if (arbeiter <= 0)
        arbeiter = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    m_leitung = std::thread([this, arbeiter] { ablauf(arbeiter); });
}

void Suchlauf::abbrechen()
{
    m_abgebrochen = true;
}

void Suchlauf::warten()
{
    if (m_leitung.joinable())
        m_leitung.join();
}

Suchlauf::Stand Suchlauf::stand() const
{
    Stand s;
    s.sprachenImUmfang = m_sprachenImUmfang;
    s.sprachenGezaehlt = m_sprachenGezaehlt;
    s.lektionenGesamt = m_lektionenGesamt;
    s.lektionenBegonnen = m_lektionenBegonnen;
    s.vokabeln = m_vokabeln;
    s.treffer = m_trefferZahl;
    s.fertig = m_fertig;
    return s;
}

void Suchlauf::ablauf(int arbeiter)
{
    vorbereiten();
    std::vector<std::thread> weitere;
    for (int i = 1; i < arbeiter; ++i)
        weitere.emplace_back([this] { arbeiten(); });
    arbeiten();
    for (std::thread &t : weitere)
        t.join();
    {
        const std::lock_guard sperre(m_sperre);
        zusammenfuehren(true);
        for (qsizetype i = 0; i < m_arbeit.size(); ++i)
            m_arbeit[i].utf8 = m_utf8[static_cast<std::size_t>(i)] != 0;
        m_treffer.lektionenSetzen(m_arbeit);
    }
    m_fertig = true;
    QMetaObject::invokeMethod(
        this, [this] { emit beendet(); }, Qt::QueuedConnection);
}

void Suchlauf::vorbereiten()
{
    // Every language's lesson list is read first, so the totals stand before the first
    // entry is searched.
    m_sprachenImUmfang = static_cast<int>(m_kriterien.sprachen.size());
    for (const QString &sprache : m_kriterien.sprachen) {
        const auto ordner = m_speicher.sprachOrdner(sprache);
        const auto datei = m_speicher.lektionenDatei(sprache);
        // A language not selected since it was listed may have no folder yet: it has no lessons.
        const bool ohneListe = datei && !QFileInfo(*datei).exists() && !QFileInfo(*datei).isSymLink();
        const auto lektionen = ordner && datei ? (ohneListe ? QStringList() : m_speicher.listeLesen(*datei))
                                               : std::optional<QStringList>();
        if (lektionen) {
            for (const QString &lektion : *lektionen) {
                m_arbeit.append({sprache, lektion});
                m_ordner.append(*ordner);
            }
            m_lektionenGesamt = static_cast<int>(m_arbeit.size());
        } else {
            ++m_sprachenUebersprungen;
        }
        ++m_sprachenGezaehlt;
    }
    m_ergebnisse.resize(static_cast<std::size_t>(m_arbeit.size()));
    m_utf8.assign(static_cast<std::size_t>(m_arbeit.size()), 0);
}

void Suchlauf::arbeiten()
{
    Textdatei::Zeilenblockleser leser(hoechsteZeilenlaenge);
    const int anzahl = static_cast<int>(m_arbeit.size());
    while (!m_abgebrochen) {
        const int index = m_naechste++;
        if (index >= anzahl)
            break;
        if (vorLektion)
            vorLektion(index);
        ++m_lektionenBegonnen;
        Teilergebnis ergebnis;
        lektionDurchsuchen(index, ergebnis, leser);
        ablegen(index, std::move(ergebnis));
    }
}

void Suchlauf::lektionDurchsuchen(int index, Teilergebnis &ergebnis, Textdatei::Zeilenblockleser &leser)
{
    const Suchtreffer::Lektion &lektion = m_arbeit.at(index);
    // The name as it stands first; only when that fails is a file looked for whose name
    // differs in case.
    const auto pfad = m_speicher.lektionsDateiIn(m_ordner.at(index), lektion.lektion);
    if (!pfad)
        return;
    if (!leser.oeffnen(*pfad)) {
        const auto gefunden = m_speicher.lektionsDatei(lektion.sprache, lektion.lektion);
        if (!gefunden || *gefunden == *pfad || !leser.oeffnen(*gefunden))
            return;
    }
    bool ersterBlock = true;
    bool utf8 = false;
    for (;;) {
        if (m_abgebrochen) {
            ergebnis.gelesen = true;
            return;
        }
        QByteArrayView block;
        const auto stand = leser.naechster(block);
        if (stand == Textdatei::Zeilenblockleser::Stand::Ende) {
            ergebnis.gelesen = true;
            return;
        }
        if (stand != Textdatei::Zeilenblockleser::Stand::Block) {
            // What was found before the fault goes with the lesson.
            m_trefferZahl -= ergebnis.treffer.anzahl();
            ergebnis.treffer.leeren();
            return;
        }
        if (ersterBlock) {
            ersterBlock = false;
            utf8 = Textdatei::istUtf8Markiert(block);
            if (utf8) {
                m_utf8[static_cast<std::size_t>(index)] = 1;
                block = block.sliced(Textdatei::utf8Marke.size());
            }
        }
        m_vokabeln += eintraegeZaehlen(block);

        if (utf8) {
            utf8Durchsuchen(block, index, ergebnis);
            continue;
        }

        // Only a line that holds the expression somewhere can hold a matching meaning.
        const char *const daten = block.data();
        const char *const ende = daten + block.size();
        const char *p = daten;
        while (p < ende) {
            const qsizetype fund = m_ausdruck.finden(QByteArrayView(p, ende - p));
            if (fund < 0)
                break;
            const char *anfang = p + fund;
            while (anfang > p && anfang[-1] != '\n')
                --anfang;
            const char *lf = zeichenSuchen(p + fund, ende, '\n');
            if (!lf)
                lf = ende;
            const QByteArrayView zeile = zeileOhneEnde(anfang, lf);
            if (istEintrag(zeile))
                zeileDurchsuchen(zeile, index, ergebnis, false);
            p = lf + 1;
        }
    }
}

void Suchlauf::utf8Durchsuchen(QByteArrayView block, int index, Teilergebnis &ergebnis)
{
    // The byte scan knows only Windows-1252: the run of lines is decoded and put in the
    // case rule's form at once, and only a line that holds the expression somewhere is
    // looked at closer. Decoding keeps the line ends, so the n-th line of the text is the
    // n-th line of the bytes.
    const QString text = m_ausdruck.vergleichstext(Textdatei::utf8Dekodieren(block));
    qsizetype t = 0; // where the current line begins in the text
    qsizetype b = 0; // and in the bytes
    while (t <= text.size()) {
        const qsizetype fund = m_ausdruck.findenText(text, t);
        if (fund < 0)
            return;
        for (;;) {
            qsizetype textende = text.indexOf(QLatin1Char('\n'), t);
            if (textende < 0)
                textende = text.size();
            qsizetype byteende = block.indexOf('\n', b);
            if (byteende < 0)
                byteende = block.size();
            const bool gefunden = fund <= textende;
            if (gefunden) {
                const QByteArrayView zeile = zeileOhneEnde(block.data() + b, block.data() + byteende);
                if (istEintrag(zeile))
                    zeileDurchsuchen(zeile, index, ergebnis, true);
            }
            t = textende + 1;
            b = byteende + 1;
            if (gefunden || t > text.size())
                break;
        }
    }
}

void Suchlauf::zeileDurchsuchen(QByteArrayView zeile, int index, Teilergebnis &ergebnis, bool utf8)
{
    const auto trifft = [&](QByteArrayView seite) {
        return utf8 ? m_ausdruck.seiteTrifftText(Textdatei::utf8Dekodieren(seite)) : m_ausdruck.seiteTrifft(seite);
    };
    // German side "@" foreign side; pieces behind a second "@" are dropped, and a line
    // without "@" is a German side with an empty foreign side.
    const qsizetype erstes = zeile.indexOf('@');
    QByteArrayView deutsch = zeile;
    QByteArrayView fremd;
    if (erstes >= 0) {
        deutsch = zeile.first(erstes);
        fremd = zeile.sliced(erstes + 1);
        const qsizetype zweites = fremd.indexOf('@');
        if (zweites >= 0)
            fremd = fremd.first(zweites);
    }
    if (trifft(deutsch)) {
        ergebnis.treffer.anhaengen(fremd, index);
        ++m_trefferZahl;
    }
    if (trifft(fremd)) {
        ergebnis.treffer.anhaengen(deutsch, index);
        ++m_trefferZahl;
    }
}

void Suchlauf::ablegen(int index, Teilergebnis &&ergebnis)
{
    const std::lock_guard sperre(m_sperre);
    if (!ergebnis.gelesen)
        ++m_lektionenUebersprungen;
    m_ergebnisse[static_cast<std::size_t>(index)] = std::move(ergebnis);
    zusammenfuehren(false);
}

void Suchlauf::zusammenfuehren(bool alles)
{
    // Hits join the list in the lessons' order as soon as every lesson before theirs is
    // done; after a cancel, whatever was done joins in the same order.
    const int anzahl = static_cast<int>(m_ergebnisse.size());
    while (m_zusammengefuehrt < anzahl) {
        auto &ergebnis = m_ergebnisse[static_cast<std::size_t>(m_zusammengefuehrt)];
        if (ergebnis) {
            m_treffer.uebernehmen(ergebnis->treffer);
            ergebnis.reset();
        } else if (!alles) {
            break;
        }
        ++m_zusammengefuehrt;
    }
}
