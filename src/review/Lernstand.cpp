/*
 * Builds a language's review stand, reading it without touching any window, and answers questions
 * about it. laden replays the history into memory states, then walks the lessons, marking entries
 * found in them and collecting a bounded list of new ones. Messages the store would show are
 * caught by Meldungssammler and handed back in meldungen. nachlesen later replays only what was
 * appended after bericht.bis, and faelligZaehlen and wiederholliste read the states for a given
 * learning day.
 */
#include "review/Lernstand.h"

#include "core/Vokabelspeicher.h"
#include "platform/Meldungen.h"

#include <QSet>

#include <algorithm>

namespace {

// Keeps what the store would show, for the thread that may show it.
class Meldungssammler final : public Meldungen
{
public:
    // Each text is kept once; title and symbol are dropped, as only the text is shown later.
    void zeigen(const QString &text, const QString &, Symbol) override
    {
        if (!texte.contains(text))
            texte.append(text);
    }
    // Questions are answered Nein without asking anyone.
    Antwort fragen(const QString &, const QString &, Knoepfe, Symbol, Antwort) override { return Antwort::Nein; }
    void signalton() override {}

    QStringList texte;
};

// More than a day brings, so that a few answered in a test meanwhile still leave enough.
int neueVorrat(const Lernplaneinstellungen &einstellungen)
{
    // neueProTag 20 gives 70; a negative setting counts as 0 and gives 50.
    return std::max(0, einstellungen.neueProTag) + 50;
}

bool abgebrochen(const std::atomic<bool> *abbruch)
{
    // A null pointer means the load cannot be cancelled.
    return abbruch && abbruch->load(std::memory_order_relaxed);
}

} // namespace

namespace Lernplanung {

std::unique_ptr<Lernstand> laden(const QString &programmOrdner, const QString &sprache,
                                 const Lernplaneinstellungen &einstellungen, const std::atomic<bool> *abbruch)
{
    auto stand = std::make_unique<Lernstand>();
    stand->sprache = sprache;
    stand->neueSeite = einstellungen.neueSeite;
    Meldungssammler sammler;
    // The store reports to the collector instead of showing anything.
    const Vokabelspeicher speicher(programmOrdner, sammler);

    if (const auto pfad = Lernverlauf::pfad(speicher, sprache)) {
        stand->pfad = *pfad;
        Lernverlauf::Leseauftrag auftrag;
        // The program may append while this runs: a half-written last line waits for nachlesen.
        auftrag.nurGanzeZeilen = true;
        auftrag.abbruch = abbruch;
        stand->bericht = stand->staende.einlesen(*pfad, auftrag);
        stand->staende.verdichten();
    }

    const auto liste = speicher.lektionenDatei(sprache);
    // No list file or an unreadable list gives no lessons: the stand then holds only the history.
    const auto lektionen = liste ? speicher.listeLesen(*liste) : std::nullopt;
    const int vorrat = neueVorrat(einstellungen);
    QSet<QByteArray> schonNeu;
    for (const QString &lektion : lektionen.value_or(QStringList())) {
        // Cancelling stops between lessons; what was read so far stays in the stand.
        if (abgebrochen(abbruch))
            break;
        const auto vokabeln = speicher.lektionLesen(sprache, lektion);
        if (!vokabeln) {
            ++stand->nichtGeleseneLektionen;
            continue;
        }
        stand->vokabelnInLektionen += vokabeln->size();
        for (const Vokabel &vokabel : *vokabeln) {
            const QByteArray schluessel = Lernverlauf::schluessel(vokabel);
            // Called for every entry, also once neue is full, so every entry of the lessons known
            // to the history counts as present.
            const bool bekannt = stand->staende.vorhandenMarkieren(schluessel);
            // New when the history lacks the entry or has no state for it on the new-entry side;
            // schonNeu keeps an entry found in two lessons from being added twice.
            if (stand->neue.size() < vorrat && (!bekannt || !stand->staende.zustand(schluessel, stand->neueSeite))
                && !schonNeu.contains(schluessel)) {
                schonNeu.insert(schluessel);
                stand->neue.append(vokabel);
            }
        }
    }
    stand->meldungen = sammler.texte;
    return stand;
}

bool nachlesen(Lernstand &stand)
{
    // Without a path, or after a failed read, there is nothing to catch up and the stand counts as
    // current.
    if (stand.pfad.isEmpty() || stand.bericht.fehler != Lernverlauf::Lesefehler::Keiner)
        return true;
    Lernverlauf::Leseauftrag auftrag;
    // Resumes after the last whole line taken, so a half-written line left by laden is read now.
    auftrag.ab = stand.bericht.bis;
    Gedaechtnisstaende &staende = stand.staende;
    const Lernverlauf::Lesebericht neu = Lernverlauf::lesen(
        stand.pfad,
        [&staende](const Lernverlauf::Zeile &zeile) {
            staende.einspielen(zeile);
            if (zeile.art == Lernverlauf::Zeile::Art::Antwort)
                staende.vorhandenMarkieren(zeile.schluessel);
            else if (zeile.art == Lernverlauf::Zeile::Art::Umbenennung)
                staende.vorhandenMarkieren(zeile.neuerSchluessel);
        },
        auftrag);
    // A file shorter than where reading resumed no longer matches the states: false makes the
    // caller reload.
    if (neu.fehler != Lernverlauf::Lesefehler::Keiner || neu.groesse < auftrag.ab)
        return false;
    // Counts are added and the position replaced, so the report covers the whole file.
    stand.bericht.antworten += neu.antworten;
    stand.bericht.umbenennungen += neu.umbenennungen;
    stand.bericht.beschaedigt += neu.beschaedigt;
    stand.bericht.unbekannt += neu.unbekannt;
    stand.bericht.bis = neu.bis;
    stand.bericht.groesse = neu.groesse;
    return true;
}

int faelligZaehlen(const Lernstand &stand, qint32 lerntag, const Gedaechtnismodell &modell)
{
    int anzahl = 0;
    // Each direction counts on its own: an entry due on both sides counts twice. With letzterTag
    // 100 and an interval of 7 days it is due on day 107 and counted from then on.
    stand.staende.fuerJeden([&](QByteArrayView, Seite, const Lernzustand &zustand, bool vorhanden) {
        if (vorhanden && faelligAm(zustand, modell) <= lerntag)
            ++anzahl;
    });
    return anzahl;
}

QList<Wiederholfrage> wiederholliste(const Lernstand &stand, qint32 heute, const Lernplaneinstellungen &einstellungen)
{
    const Gedaechtnismodell modell = einstellungen.modell();
    QList<Wiederholfrage> faellige;
    stand.staende.fuerJeden([&](QByteArrayView schluessel, Seite seite, const Lernzustand &zustand, bool vorhanden) {
        const qint32 faellig = faelligAm(zustand, modell);
        if (!vorhanden || faellig > heute)
            return;
        Wiederholfrage frage;
        frage.vokabel = Lernverlauf::vokabelAus(schluessel);
        frage.seite = seite;
        // The chance is taken after the days since the last answer, so the longer overdue, the
        // lower it is and the earlier it comes.
        frage.abruf = modell.abrufwahrscheinlichkeit(heute - zustand.letzterTag, zustand.stabilitaet);
        frage.faelligAm = faellig;
        faellige.append(frage);
    });
    // Stable, so that equal chances keep the order the history first met the entries in.
    std::stable_sort(faellige.begin(), faellige.end(), [](const Wiederholfrage &a, const Wiederholfrage &b) {
        if (a.abruf != b.abruf)
            return a.abruf < b.abruf;
        return a.faelligAm < b.faelligAm;
    });

    // With neueProTag 20 and 5 directions answered for the first time today, 15 new entries fit.
    int frei = std::max(0, einstellungen.neueProTag - stand.staende.ersteAntwortenAm(heute, einstellungen.neueSeite));
    for (const Vokabel &vokabel : stand.neue) {
        if (frei <= 0)
            break;
        // Answered in a test since the lessons were read: no longer new.
        if (einstellungen.neueSeite != stand.neueSeite
            || stand.staende.zustand(Lernverlauf::schluessel(vokabel), einstellungen.neueSeite))
            continue;
        Wiederholfrage frage;
        frage.vokabel = vokabel;
        frage.seite = einstellungen.neueSeite;
        frage.neu = true;
        faellige.append(frage);
        --frei;
    }
    return faellige;
}

} // namespace Lernplanung
