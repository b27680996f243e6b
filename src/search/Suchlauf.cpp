#include "search/Suchlauf.h"

#include "core/Vokabelspeicher.h"
#include "core/Zeilen.h"

#include <QMetaObject>

#include <algorithm>
#include <cstring>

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

// The entry lines of a run of whole lines. Only a line that begins with a blank, a line
// end or the header's first letter needs a closer look.
qint64 eintraegeZaehlen(QByteArrayView block)
{
    const char *p = block.data();
    const char *const ende = p + block.size();
    qint64 anzahl = 0;
    while (p < ende) {
        const char *lf = zeichenSuchen(p, ende, '\n');
        if (!lf)
            lf = ende;
        const char c = *p;
        if (c == ' ' || c == '\r' || c == '\n' || c == 'Q')
            anzahl += istEintrag(zeileOhneEnde(p, lf)) ? 1 : 0;
        else
            ++anzahl;
        p = lf + 1;
    }
    return anzahl;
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
        const auto datei = m_speicher.lektionenDatei(sprache);
        const auto lektionen = datei ? m_speicher.listeLesen(*datei) : std::nullopt;
        if (lektionen) {
            for (const QString &lektion : *lektionen)
                m_arbeit.append({sprache, lektion});
            m_lektionenGesamt = static_cast<int>(m_arbeit.size());
        } else {
            ++m_sprachenUebersprungen;
        }
        ++m_sprachenGezaehlt;
    }
    m_ergebnisse.resize(static_cast<std::size_t>(m_arbeit.size()));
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
    const auto pfad = m_speicher.lektionsDatei(lektion.sprache, lektion.lektion);
    if (!pfad || !leser.oeffnen(*pfad))
        return;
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
        m_vokabeln += eintraegeZaehlen(block);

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
                zeileDurchsuchen(zeile, index, ergebnis);
            p = lf + 1;
        }
    }
}

void Suchlauf::zeileDurchsuchen(QByteArrayView zeile, int index, Teilergebnis &ergebnis)
{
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
    if (m_ausdruck.seiteTrifft(deutsch)) {
        ergebnis.treffer.anhaengen(fremd, index);
        ++m_trefferZahl;
    }
    if (m_ausdruck.seiteTrifft(fremd)) {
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
