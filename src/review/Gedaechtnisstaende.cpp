/*
 * Stores the memory of every entry for one language and rebuilds it by replaying history lines.
 * Each entry is a record appended to 256 KiB blocks, and a power-of-two, linear-probing table of
 * slots points to it. A slot holds the upper half of the key's hash and the record's 8-byte offset
 * plus one. Answers pass through anwenden and the memory model. Renames copy states between
 * records. Stapel pipelines the lookups for answers. einlesen runs a reader thread that hands
 * batches of parsed lines through a bounded Paketband to the replaying thread.
 */
#include "review/Gedaechtnisstaende.h"

#include <QRandomGenerator>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr quint64 Mischer = 0x9E3779B97F4A7C15ull;

// Folds the high bits into the low ones twice, so both the slot index (low bits) and the mark
// (high bits) depend on every input bit.
quint64 mischen(quint64 x)
{
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

constexpr std::size_t Anfangsplaetze = 1024;

// Asks the processor to fetch the memory behind p while other work goes on.
inline void vorausladen(const void *p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// Doubling the day leaves the low bit for the side: day 5 with side value 1 gives 11.
qint64 tagesschluessel(qint32 lerntag, Seite seite)
{
    return (qint64(lerntag) << 1) | static_cast<int>(seite);
}

} // namespace

Gedaechtnisstaende::Gedaechtnisstaende()
    // A seed of its own per run, so that no file can be made to collide on purpose.
    : m_saat(QRandomGenerator::global()->generate64())
    , m_plaetze(Anfangsplaetze, 0)
{
}

quint64 Gedaechtnisstaende::streuwert(QByteArrayView schluessel) const
{
    const char *p = schluessel.data();
    qsizetype n = schluessel.size();
    // Mixing the length into the start value keeps keys apart that differ only by trailing zero
    // bytes. The tail is copied into a zeroed word, so "ab" and "ab\0" would otherwise hash the
    // same.
    quint64 h = m_saat ^ (static_cast<quint64>(n) * Mischer);
    while (n >= 8) {
        quint64 wort = 0;
        std::memcpy(&wort, p, 8);
        h = (h ^ wort) * Mischer;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    quint64 wort = 0;
    // For n = 0 this copies nothing and the word stays 0.
    std::memcpy(&wort, p, static_cast<std::size_t>(n));
    return mischen(h ^ wort);
}

qint64 Gedaechtnisstaende::finden(QByteArrayView schluessel, quint64 streu) const
{
    const std::size_t maske = m_plaetze.size() - 1;
    const quint64 marke = streu >> 32;
    // The index wraps with the mask, which needs a power-of-two table size (1024, doubled each
    // time). The probe ends at the first empty slot, and the table's fill limit guarantees one
    // exists.
    for (std::size_t i = streu & maske;; i = (i + 1) & maske) {
        const quint64 platz = m_plaetze[i];
        if (platz == 0)
            return -1;
        // Only slots with the same upper 32 hash bits get a full key comparison.
        if ((platz >> 32) != marke)
            continue;
        // The stored value is offset / 8 + 1, so 0 can mean empty. A record at byte 16 is stored
        // as 3.
        const std::size_t stelle = ((platz & 0xFFFFFFFFu) - 1) * 8;
        if (schluesselVon(stelle) == schluessel)
            return static_cast<qint64>(stelle);
    }
}

std::size_t Gedaechtnisstaende::anlegen(QByteArrayView schluessel, quint64 streu)
{
    // Kept at most three quarters full, so that a search ends after a few slots.
    if ((static_cast<std::size_t>(m_eintraege) + 1) * 4 > m_plaetze.size() * 3)
        tabelleVergroessern();
    const std::size_t laenge = satzlaenge(static_cast<std::size_t>(schluessel.size()));
    // A record that does not fit in the rest of the last block starts a new block, so records
    // never span two blocks.
    if (m_bloecke.empty() || m_fuellung.back() + laenge > Blockgroesse) {
        // Not zeroed: every record is written whole before it is read.
        m_bloecke.push_back(std::make_unique_for_overwrite<char[]>(Blockgroesse));
        m_fuellung.push_back(0);
    }
    // The offset puts the block index above Blockbits: byte 40 of block 2 is 2 · 2^18 + 40.
    const std::size_t stelle = ((m_bloecke.size() - 1) << Blockbits) + m_fuellung.back();
    m_fuellung.back() += static_cast<quint32>(laenge);
    char *ziel = const_cast<char *>(satz(stelle));
    Eintrag *e = new (ziel) Eintrag;
    e->laenge = static_cast<quint32>(schluessel.size());
    std::memcpy(ziel + sizeof(Eintrag), schluessel.data(), static_cast<std::size_t>(schluessel.size()));
    ++m_eintraege;
    const std::size_t maske = m_plaetze.size() - 1;
    std::size_t i = streu & maske;
    while (m_plaetze[i] != 0)
        i = (i + 1) & maske;
    m_plaetze[i] = ((streu >> 32) << 32) | (stelle / 8 + 1);
    return stelle;
}

void Gedaechtnisstaende::tabelleVergroessern()
{
    // The new table is rebuilt from each record's key. A slot keeps only the upper hash bits, and
    // the position depends on the lower ones.
    std::vector<quint64> neu(m_plaetze.size() * 2, 0);
    const std::size_t maske = neu.size() - 1;
    alleSaetze([&](std::size_t stelle) {
        const quint64 streu = streuwert(schluesselVon(stelle));
        std::size_t i = streu & maske;
        while (neu[i] != 0)
            i = (i + 1) & maske;
        neu[i] = ((streu >> 32) << 32) | (stelle / 8 + 1);
    });
    m_plaetze = std::move(neu);
}

void Gedaechtnisstaende::anwenden(std::size_t stelle, Seite seite, Bewertung bewertung, qint32 lerntag)
{
    Lernzustand &z = eintrag(stelle).zustand[static_cast<int>(seite)];
    // Only a direction's first answer is counted in m_zustaende and in the first-answers-per-day
    // map.
    if (z.beantwortet()) {
        // A clock set back counts as the same day; the latest line still sets the last day.
        const Gedaechtnis neu = m_modell.naechstesGedaechtnis(
            z.gedaechtnis(), std::max<qint64>(0, qint64(lerntag) - z.letzterTag), bewertung);
        z.stabilitaet = neu.stabilitaet;
        z.schwierigkeit = neu.schwierigkeit;
    } else {
        const Gedaechtnis neu = m_modell.erstesGedaechtnis(bewertung);
        z.stabilitaet = neu.stabilitaet;
        z.schwierigkeit = neu.schwierigkeit;
        ++m_zustaende;
        ++m_ersteAntworten[tagesschluessel(lerntag, seite)];
    }
    z.letzterTag = lerntag;
    // The count stops at its maximum, so beantwortet() stays true.
    if (z.antworten < std::numeric_limits<quint32>::max())
        ++z.antworten;
}

void Gedaechtnisstaende::antwortEinspielen(QByteArrayView schluessel, Seite seite, Bewertung bewertung, qint32 lerntag)
{
    const quint64 streu = streuwert(schluessel);
    const qint64 stelle = finden(schluessel, streu);
    // A key not yet known gets a record here, so every answer leaves a record behind.
    anwenden(stelle < 0 ? anlegen(schluessel, streu) : static_cast<std::size_t>(stelle), seite, bewertung, lerntag);
}

Gedaechtnisstaende::Stapel::Stapel(Gedaechtnisstaende &staende)
    : m_staende(staende)
    , m_texte(static_cast<std::size_t>(2 * Fenster * LaengsterSchluessel))
{
}

Gedaechtnisstaende::Stapel::~Stapel()
{
    abschliessen();
}

void Gedaechtnisstaende::Stapel::einspielen(const Lernverlauf::Zeile &zeile)
{
    // Answers with longer keys, and all other lines, take the direct path below.
    if (zeile.art == Lernverlauf::Zeile::Art::Antwort && zeile.schluessel.size() <= LaengsterSchluessel) {
        // The line's bytes are gone after the call: its key is kept here meanwhile.
        if (m_schreibstelle + zeile.schluessel.size() > static_cast<qsizetype>(m_texte.size()))
            m_schreibstelle = 0;
        char *text = m_texte.data() + m_schreibstelle;
        std::memcpy(text, zeile.schluessel.data(), static_cast<std::size_t>(zeile.schluessel.size()));
        m_schreibstelle += zeile.schluessel.size();
        Lernverlauf::Zeile kopie = zeile;
        kopie.schluessel = QByteArrayView(text, zeile.schluessel.size());
        unkopiertEinspielen(kopie, m_staende.streuwert(kopie.schluessel));
        return;
    }
    // Everything else in the order of the file: what is in flight goes first.
    abschliessen();
    m_staende.einspielen(zeile);
}

void Gedaechtnisstaende::Stapel::unkopiertEinspielen(const Lernverlauf::Zeile &zeile, quint64 streu)
{
    // The slot reused here belongs to the line Fenster places back. After the previous annehmen
    // fewer than Fenster lines remain unreplayed, so that line has already been replayed.
    Offen &o = m_offen[m_angenommen % Fenster];
    o.text = zeile.schluessel.data();
    o.laenge = zeile.schluessel.size();
    o.streu = streu;
    o.seite = zeile.seite;
    o.bewertung = zeile.bewertung;
    o.lerntag = zeile.lerntag;
    // This prefetch only warms the cache. suchen reads the slot Vorlauf lines later.
    vorausladen(&m_staende.m_plaetze[streu & (m_staende.m_plaetze.size() - 1)]);
    annehmen();
}

void Gedaechtnisstaende::Stapel::annehmen()
{
    ++m_angenommen;
    if (m_angenommen - m_gesucht > Vorlauf)
        suchen(m_offen[m_gesucht++ % Fenster]);
    if (m_angenommen - m_angewendet >= Fenster)
        anwenden(m_offen[m_angewendet++ % Fenster]);
}

void Gedaechtnisstaende::Stapel::suchen(Offen &offen)
{
    // The first slot of the same mark is most likely the entry: fetch its record now.
    const std::vector<quint64> &plaetze = m_staende.m_plaetze;
    const std::size_t maske = plaetze.size() - 1;
    const quint64 marke = offen.streu >> 32;
    offen.stelle = -1;
    // Stops at the first slot whose mark matches. Whether its key is the right one is left to
    // anwenden.
    for (std::size_t i = offen.streu & maske; plaetze[i] != 0; i = (i + 1) & maske) {
        if ((plaetze[i] >> 32) == marke) {
            offen.stelle = static_cast<qint64>(((plaetze[i] & 0xFFFFFFFFu) - 1) * 8);
            const char *satz = m_staende.satz(static_cast<std::size_t>(offen.stelle));
            vorausladen(satz);
            // Fetches the first two 64-byte lines of the record, which hold the states and the
            // start of the key.
            vorausladen(satz + 64);
            break;
        }
    }
}

void Gedaechtnisstaende::Stapel::anwenden(Offen &offen)
{
    const QByteArrayView schluessel(offen.text, offen.laenge);
    qint64 stelle = offen.stelle;
    // Records are only ever added, so a record found stays where it is; but it may belong to
    // another key of the same mark, and a key not found may have been added since.
    if (stelle >= 0 && m_staende.schluesselVon(static_cast<std::size_t>(stelle)) != schluessel)
        stelle = -1;
    if (stelle < 0)
        stelle = m_staende.finden(schluessel, offen.streu);
    m_staende.anwenden(stelle < 0 ? m_staende.anlegen(schluessel, offen.streu) : static_cast<std::size_t>(stelle),
                       offen.seite, offen.bewertung, offen.lerntag);
}

void Gedaechtnisstaende::Stapel::abschliessen()
{
    // Every pending line is looked up before any is replayed. Both loops go in the order the lines
    // came, so several answers to one entry apply in file order.
    while (m_gesucht < m_angenommen)
        suchen(m_offen[m_gesucht++ % Fenster]);
    while (m_angewendet < m_angenommen)
        anwenden(m_offen[m_angewendet++ % Fenster]);
    // No key is in flight any more, so the whole ring can be reused.
    m_schreibstelle = 0;
}

void Gedaechtnisstaende::umbenennungEinspielen(QByteArrayView alt, QByteArrayView neu)
{
    if (alt == neu)
        return;
    // If the old text has no record, nothing happens and no record is made for the new text.
    const qint64 quelle = finden(alt, streuwert(alt));
    if (quelle < 0)
        return;
    const quint64 streu = streuwert(neu);
    qint64 ziel = finden(neu, streu);
    if (ziel < 0)
        ziel = static_cast<qint64>(anlegen(neu, streu));
    // Looked up after anlegen, which may have moved the block.
    const Eintrag &von = eintrag(static_cast<std::size_t>(quelle));
    Eintrag &nach = eintrag(static_cast<std::size_t>(ziel));
    for (int seite = 0; seite < 2; ++seite) {
        const Lernzustand &a = von.zustand[seite];
        Lernzustand &n = nach.zustand[seite];
        // On the same day the old text's state wins, because the comparison is strict. The target
        // is kept only when its last answer is later.
        if (!a.beantwortet() || (n.beantwortet() && n.letzterTag > a.letzterTag))
            continue;
        if (!n.beantwortet())
            ++m_zustaende;
        // Copies the whole state, including the last day and the answer count.
        n = a;
    }
}

void Gedaechtnisstaende::einspielen(const Lernverlauf::Zeile &zeile)
{
    if (zeile.art == Lernverlauf::Zeile::Art::Antwort)
        antwortEinspielen(zeile.schluessel, zeile.seite, zeile.bewertung, zeile.lerntag);
    else if (zeile.art == Lernverlauf::Zeile::Art::Umbenennung)
        umbenennungEinspielen(zeile.schluessel, zeile.neuerSchluessel);
}

const Lernzustand *Gedaechtnisstaende::zustand(QByteArrayView schluessel, Seite seite) const
{
    const qint64 stelle = finden(schluessel, streuwert(schluessel));
    if (stelle < 0)
        return nullptr;
    const Lernzustand &z = eintrag(static_cast<std::size_t>(stelle)).zustand[static_cast<int>(seite)];
    // A record can exist with one direction never answered, for example after an answer to the
    // other side only. Such a direction gives nullptr, just like an unknown key.
    return z.beantwortet() ? &z : nullptr;
}

bool Gedaechtnisstaende::vorhandenMarkieren(QByteArrayView schluessel)
{
    const qint64 stelle = finden(schluessel, streuwert(schluessel));
    if (stelle < 0)
        return false;
    eintrag(static_cast<std::size_t>(stelle)).vorhanden = 1;
    return true;
}

void Gedaechtnisstaende::vorhandenZuruecksetzen()
{
    // Clears the mark on every record, including those whose directions have no memory.
    alleSaetze([this](std::size_t stelle) { eintrag(stelle).vorhanden = 0; });
}

int Gedaechtnisstaende::ersteAntwortenAm(qint32 lerntag, Seite seite) const
{
    // QHash::value gives 0 for a day and side never seen.
    return m_ersteAntworten.value(tagesschluessel(lerntag, seite));
}

std::size_t Gedaechtnisstaende::speicherbedarf() const
{
    // A QHash node holds key and value beside the span's bookkeeping: about 32 bytes.
    return sizeof(*this) + m_bloecke.size() * Blockgroesse + m_bloecke.capacity() * sizeof(m_bloecke[0])
           + m_fuellung.capacity() * sizeof(quint32) + m_plaetze.capacity() * sizeof(quint64)
           + static_cast<std::size_t>(m_ersteAntworten.capacity()) * 32;
}

void Gedaechtnisstaende::verdichten()
{
    // Only the block list and the fill counts are trimmed. The slot table keeps its power-of-two
    // size.
    m_bloecke.shrink_to_fit();
    m_fuellung.shrink_to_fit();
}

namespace {

// A run of lines as the reading thread hands them over: their kinds and numbers, and the
// bytes of their keys one after the other.
struct Paket
{
    struct Zeile
    {
        Lernverlauf::Zeile::Art art;
        Seite seite;
        Bewertung bewertung;
        qint32 lerntag;
        // Offsets into texte rather than pointers, because texte may reallocate while the batch
        // fills.
        qsizetype anfang;
        qsizetype laenge;
        qsizetype neuLaenge; // a rename's new key follows its old one
        quint64 streu;       // of an answer's key
    };
    static constexpr std::size_t Zeilen = 4096;
    std::vector<Zeile> zeilen;
    std::vector<char> texte;
};

// Runs of lines from the reading thread to the replaying one; at most a few wait.
class Paketband
{
public:
    static constexpr std::size_t Hoechstens = 4;

    void legen(std::unique_ptr<Paket> paket)
    {
        std::unique_lock sperre(m_sperre);
        // The reader blocks while 4 batches are waiting, which caps memory when replay falls
        // behind.
        m_frei.wait(sperre, [this] { return m_band.size() < Hoechstens; });
        m_band.push_back(std::move(paket));
        m_da.notify_one();
    }
    // Nothing once the last run has been taken.
    std::unique_ptr<Paket> nehmen()
    {
        std::unique_lock sperre(m_sperre);
        // Returns nullptr only when the queue is empty after beenden, so no batch handed over
        // before the end is lost.
        m_da.wait(sperre, [this] { return !m_band.empty() || m_ende; });
        if (m_band.empty())
            return nullptr;
        auto paket = std::move(m_band.front());
        m_band.pop_front();
        m_frei.notify_one();
        return paket;
    }
    void beenden()
    {
        const std::lock_guard sperre(m_sperre);
        m_ende = true;
        m_da.notify_one();
    }
    // Runs back for reuse, so that they need not be allocated anew.
    void zurueck(std::unique_ptr<Paket> paket)
    {
        // Cleared but not freed, so the vectors keep their capacity for the next batch.
        paket->zeilen.clear();
        paket->texte.clear();
        const std::lock_guard sperre(m_sperre);
        m_leer.push_back(std::move(paket));
    }
    std::unique_ptr<Paket> leeres()
    {
        const std::lock_guard sperre(m_sperre);
        if (m_leer.empty())
            return std::make_unique<Paket>();
        auto paket = std::move(m_leer.back());
        m_leer.pop_back();
        return paket;
    }

private:
    std::mutex m_sperre;
    std::condition_variable m_da;
    std::condition_variable m_frei;
    std::deque<std::unique_ptr<Paket>> m_band;
    std::vector<std::unique_ptr<Paket>> m_leer;
    bool m_ende = false;
};

} // namespace

Lernverlauf::Lesebericht Gedaechtnisstaende::einlesen(const QString &pfad, const Lernverlauf::Leseauftrag &auftrag)
{
    Paketband band;
    Lernverlauf::Lesebericht bericht;
    // The lambda captures bericht by reference; it is read only after join.
    std::thread leser([&] {
        auto paket = band.leeres();
        bericht = Lernverlauf::lesen(
            pfad,
            [&](const Lernverlauf::Zeile &z) {
                const auto anfang = static_cast<qsizetype>(paket->texte.size());
                paket->texte.insert(paket->texte.end(), z.schluessel.begin(), z.schluessel.end());
                paket->texte.insert(paket->texte.end(), z.neuerSchluessel.begin(), z.neuerSchluessel.end());
                // Hashed here, where the bytes were just seen, not in the replaying thread.
                const quint64 streu = z.art == Lernverlauf::Zeile::Art::Antwort ? streuwert(z.schluessel) : 0;
                paket->zeilen.push_back({z.art, z.seite, z.bewertung, z.lerntag, anfang, z.schluessel.size(),
                                         z.neuerSchluessel.size(), streu});
                if (paket->zeilen.size() >= Paket::Zeilen) {
                    band.legen(std::move(paket));
                    paket = band.leeres();
                }
            },
            auftrag);
        // The last batch is handed over even when it is empty; the replay loop handles a batch
        // with no lines.
        band.legen(std::move(paket));
        band.beenden();
    });

    Stapel stapel(*this);
    while (auto paket = band.nehmen()) {
        const char *texte = paket->texte.data();
        for (const Paket::Zeile &p : paket->zeilen) {
            Lernverlauf::Zeile z;
            z.art = p.art;
            z.seite = p.seite;
            z.bewertung = p.bewertung;
            z.lerntag = p.lerntag;
            z.schluessel = QByteArrayView(texte + p.anfang, p.laenge);
            z.neuerSchluessel = QByteArrayView(texte + p.anfang + p.laenge, p.neuLaenge);
            if (z.art == Lernverlauf::Zeile::Art::Antwort) {
                stapel.unkopiertEinspielen(z, p.streu);
            } else {
                // A rename must see every earlier answer applied, so pending answers are finished
                // first.
                stapel.abschliessen();
                einspielen(z);
            }
        }
        // The keys point into the run, which is given back now.
        stapel.abschliessen();
        band.zurueck(std::move(paket));
    }
    stapel.abschliessen();
    // The reader has already called beenden, because nehmen returned nothing, so join waits only
    // for the thread to exit.
    leser.join();
    return bericht;
}
