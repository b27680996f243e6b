/*
 * Computes the numbers of the statistics window from the review histories, the lessons and the
 * test log, without showing anything. auswerten replays each language's history line by line
 * through a fresh Verlaufszaehler, then counts that language's lessons and the due days from the
 * replayed states. The series functions put the resulting per-day counts into buckets of days,
 * weeks or months, and serien finds the runs of days with answers. Notensammler turns log rows
 * into grades per lesson. laden reads the log on a second thread while the histories are read on
 * the calling one.
 */
#include "statistics/Statistik.h"

#include "core/Vokabelspeicher.h"
#include "platform/Drucker.h"
#include "review/Lerntag.h"
#include "testing/Protokoll.h"

#include <QSet>
#include <QTime>

#include <algorithm>
#include <array>
#include <future>

namespace Statistik {

Verlaufszaehler::Verlaufszaehler(Verlaufsdaten &daten)
    : m_daten(daten)
{
}

void Verlaufszaehler::einspielen(const Lernverlauf::Zeile &zeile)
{
    using Art = Lernverlauf::Zeile::Art;
    switch (zeile.art) {
    case Art::Antwort: {
        m_daten.antworten[zeile.lerntag].zaehlen(zeile.bewertung);
        // The state still holds the previous answer; a clock set back counts as the same day.
        const Lernzustand *vorher = m_staende.zustand(zeile.schluessel, zeile.seite);
        // The first answer to a direction has no previous state, so it counts only in antworten
        // and never in nachAbstand.
        if (vorher && zeile.lerntag > vorher->letzterTag)
            m_daten.nachAbstand[zeile.lerntag].zaehlen(zeile.bewertung);
        // The state must be updated only after the lookup above; reversed, the answer would be
        // compared with itself and never count as spaced.
        m_staende.einspielen(zeile);
        break;
    }
    // A rename changes only the memory states and counts no answer.
    case Art::Umbenennung:
        m_staende.einspielen(zeile);
        break;
    case Art::Beschaedigt:
    case Art::Unbekannt:
        ++m_daten.uebersprungen;
        break;
    case Art::Leer:
        break;
    }
}

void Verlaufszaehler::lektionZaehlen(const QString &sprache, const QString &lektion, const QList<Vokabel> &vokabeln)
{
    Verlaufsdaten::Lektion zahl{sprache, lektion};
    for (const Vokabel &vokabel : vokabeln) {
        const QByteArray schluessel = Lernverlauf::schluessel(vokabel);
        // Only marked keys are counted later by faelligeZaehlen, which keeps entries that are in
        // no lesson out of the due counts.
        m_staende.vorhandenMarkieren(schluessel);
        const Lernzustand *fremd = m_staende.zustand(schluessel, Seite::Fremd);
        const Lernzustand *deutsch = m_staende.zustand(schluessel, Seite::Deutsch);
        if (!fremd && !deutsch) {
            ++zahl.neu;
            continue;
        }
        // A direction never answered counts as exactly Festgrenze, so the answered direction
        // decides. Example: fremd 10, deutsch 40 gives 10, so lernend. Fremd 30, deutsch
        // unanswered gives min(30, 21) = 21, so fest.
        const double stabilitaet =
            std::min(fremd ? fremd->stabilitaet : Festgrenze, deutsch ? deutsch->stabilitaet : Festgrenze);
        if (stabilitaet < Festgrenze)
            ++zahl.lernend;
        else
            ++zahl.fest;
    }
    m_daten.lektionen.append(zahl);
}

void Verlaufszaehler::faelligeZaehlen(const Gedaechtnismodell &modell)
{
    // This must run after every lesson is counted, because vorhanden reflects the marks set by
    // lektionZaehlen.
    m_staende.fuerJeden([&](QByteArrayView, Seite, const Lernzustand &zustand, bool vorhanden) {
        if (vorhanden)
            ++m_daten.faellig[Lernplanung::faelligAm(zustand, modell)];
    });
}

Verlaufsdaten auswerten(const Vokabelspeicher &speicher, const QStringList &sprachen,
                        const Lernplaneinstellungen &einstellungen)
{
    Verlaufsdaten daten;
    const Gedaechtnismodell modell = einstellungen.modell();
    for (const QString &sprache : sprachen) {
        // One language's memory at a time: it is dropped before the next one is read.
        Verlaufszaehler zaehler(daten);
        // A language without a history path skips the replay, so each entry of its lessons counts
        // as new.
        if (const auto pfad = Lernverlauf::pfad(speicher, sprache)) {
            const Lernverlauf::Lesebericht bericht =
                Lernverlauf::lesen(*pfad, [&zaehler](const Lernverlauf::Zeile &zeile) { zaehler.einspielen(zeile); });
            // The language is only listed here; its lessons are still counted from the states
            // replayed so far.
            if (bericht.fehler != Lernverlauf::Lesefehler::Keiner)
                daten.nichtGelesen.append(sprache);
        }
        const auto liste = speicher.lektionenDatei(sprache);
        // A missing or unreadable list file gives no lessons, the same as an empty list.
        const auto lektionen = liste ? speicher.listeLesen(*liste) : std::nullopt;
        for (const QString &lektion : lektionen.value_or(QStringList())) {
            const auto vokabeln = speicher.lektionLesen(sprache, lektion);
            if (vokabeln)
                zaehler.lektionZaehlen(sprache, lektion, *vokabeln);
            else
                ++daten.nichtGeleseneLektionen;
        }
        // The counter for this language ends here, so its states are dropped before the next
        // language is read.
        zaehler.faelligeZaehlen(modell);
    }
    return daten;
}

namespace {

// Adds the days of [von, bis] into the buckets that einteilen names (-1: none).
template<typename F>
void einsammeln(const Tageszahlen &zahlen, qint32 von, qint32 bis, QList<Tageswert> &werte, F einteilen)
{
    // The map is ordered, so the walk starts at the first day not before von and stops at the
    // first day after bis.
    for (auto it = zahlen.lower_bound(von); it != zahlen.end() && it->first <= bis; ++it) {
        const qsizetype i = einteilen(it->first);
        // Indices outside the buckets are dropped, so a lambda that returns -1 or too large a
        // value adds nothing.
        if (i >= 0 && i < werte.size()) {
            werte[i].zahl.richtig += it->second.richtig;
            werte[i].zahl.falsch += it->second.falsch;
        }
    }
}

// The number of the digits at [von, von + n), or -1 when one is no digit.
int ziffern(const QString &text, qsizetype von, qsizetype n)
{
    int zahl = 0;
    // Example for "07": 0*10+0 = 0, then 0*10+7 = 7. dreiZahlen checks the length first, so
    // text.at(i) stays inside the text.
    for (qsizetype i = von; i < von + n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        zahl = zahl * 10 + (c - u'0');
    }
    return zahl;
}

// Two numbers of two digits and one of `letzte` digits, parted by trenner: the log's
// "dd.mm.yyyy" and "hh:mm:ss", read by hand, since QDate::fromString with a format costs more
// than all the rest of a row.
std::optional<std::array<int, 3>> dreiZahlen(const QString &text, QLatin1Char trenner, int letzte)
{
    // "dd.mm.yyyy" has 6 + 4 = 10 characters and "hh:mm:ss" has 6 + 2 = 8, with the separators at
    // positions 2 and 5.
    if (text.size() != 6 + letzte || text.at(2) != trenner || text.at(5) != trenner)
        return std::nullopt;
    const std::array<int, 3> zahlen{ziffern(text, 0, 2), ziffern(text, 3, 2), ziffern(text, 6, letzte)};
    if (std::any_of(zahlen.begin(), zahlen.end(), [](int z) { return z < 0; }))
        return std::nullopt;
    return zahlen;
}

QDate datumAus(const QString &text)
{
    const auto z = dreiZahlen(text, QLatin1Char('.'), 4);
    // The parts come day, month, year; an impossible date such as 31.02 gives an invalid QDate,
    // which the caller rejects.
    return z ? QDate((*z)[2], (*z)[1], (*z)[0]) : QDate();
}

QTime uhrzeitAus(const QString &text)
{
    const auto z = dreiZahlen(text, QLatin1Char(':'), 2);
    return z ? QTime((*z)[0], (*z)[1], (*z)[2]) : QTime();
}

qint32 wochenbeginn(qint32 tag)
{
    // dayOfWeek is 1 for Monday through 7 for Sunday; a Wednesday (3) moves back 2 days to its
    // Monday.
    return tag - (Lerntag::datum(tag).dayOfWeek() - 1);
}

} // namespace

QList<Tageswert> antwortenJeTag(const Tageszahlen &zahlen, qint32 heute, int tage)
{
    QList<Tageswert> werte;
    // Example: heute 100, tage 7 gives buckets 94 to 100, and day 97 lands at index 3.
    const qint32 erster = heute - tage + 1;
    for (qint32 tag = erster; tag <= heute; ++tag)
        werte.append(Tageswert{tag, {}});
    einsammeln(zahlen, erster, heute, werte, [erster](qint32 tag) { return tag - erster; });
    return werte;
}

QList<Tageswert> antwortenJeMonat(const Tageszahlen &zahlen, qint32 heute, int monate)
{
    QList<Tageswert> werte;
    const QDate diesen = Lerntag::datum(heute);
    // The range starts at the first of the month monate-1 months back. Example: heute in March and
    // monate 12 gives buckets April of the previous year through March.
    const QDate ersterMonat = QDate(diesen.year(), diesen.month(), 1).addMonths(1 - monate);
    for (int i = 0; i < monate; ++i)
        werte.append(Tageswert{static_cast<qint32>(ersterMonat.addMonths(i).toJulianDay()), {}});
    einsammeln(zahlen, werte.first().tag, heute, werte, [ersterMonat](qint32 tag) {
        const QDate datum = Lerntag::datum(tag);
        // The index is the number of months from the first bucket's month, counted across years.
        return (datum.year() - ersterMonat.year()) * 12 + datum.month() - ersterMonat.month();
    });
    return werte;
}

QList<Tageswert> jeWoche(const Tageszahlen &zahlen, qint32 heute, int wochen)
{
    QList<Tageswert> werte;
    // The range starts on the Monday of heute's week, minus whole weeks. Example: wochen 4 starts
    // three Mondays earlier, and bucket index is (tag - erster) / 7.
    const qint32 erster = wochenbeginn(heute) - 7 * (wochen - 1);
    for (int i = 0; i < wochen; ++i)
        werte.append(Tageswert{erster + 7 * i, {}});
    einsammeln(zahlen, erster, heute, werte, [erster](qint32 tag) { return (tag - erster) / 7; });
    return werte;
}

std::optional<double> anteilRichtig(const Zaehler &zahl)
{
    // No answers gives nothing rather than a division by zero. Example: 3 right and 1 wrong give
    // 75.
    if (zahl.summe() == 0)
        return std::nullopt;
    return 100.0 * static_cast<double>(zahl.richtig) / static_cast<double>(zahl.summe());
}

QList<qint64> prognose(const std::map<qint32, qint64> &faellig, qint32 heute, int tage)
{
    QList<qint64> werte(tage, 0);
    for (const auto &[tag, anzahl] : faellig) {
        // The map is ordered, so the first day past the window ends the loop.
        if (tag >= heute + tage)
            break;
        // Overdue days are clamped to index 0. Example: heute 100 and tage 30 put day 95 into
        // today and stop at day 130.
        werte[std::max(0, tag - heute)] += anzahl;
    }
    return werte;
}

Serie serien(const Tageszahlen &zahlen, qint32 heute)
{
    Serie serie;
    int lauf = 0;
    qint32 vorher = 0;
    for (const auto &[tag, zahl] : zahlen) {
        // Days without answers and future days neither extend nor break a run.
        if (zahl.summe() == 0 || tag > heute)
            continue;
        // Example: answered days 5, 6, 7 and 9 give lauf 1, 2, 3 and 1, so laengste becomes 3.
        lauf = (lauf > 0 && tag == vorher + 1) ? lauf + 1 : 1;
        vorher = tag;
        serie.laengste = std::max(serie.laengste, lauf);
    }
    // Today without answers yet does not break the run that ended yesterday.
    if (lauf > 0 && vorher >= heute - 1)
        serie.aktuell = lauf;
    return serie;
}

Notensammler::Notensammler(const QStringList &sprachen)
    : m_gesucht(sprachen.begin(), sprachen.end())
    , m_mitSprache(sprachen.size() != 1)
{
}

void Notensammler::zeile(const QStringList &felder)
{
    // Rows with fewer than protokollfelder fields count as damaged before any field is read.
    if (felder.size() < protokollfelder) {
        ++verlauf.beschaedigt;
        return;
    }
    const QString &sprache = felder.at(1);
    // Rows of languages not asked for are skipped without counting as damaged.
    if (!m_gesucht.isEmpty() && !m_gesucht.contains(sprache))
        return;
    const QDate datum = datumAus(felder.at(11));
    const QTime uhrzeit = uhrzeitAus(felder.at(10));
    bool zahl = false;
    const int note = felder.at(7).toInt(&zahl);
    if (!datum.isValid() || !uhrzeit.isValid() || !zahl || note < 1 || note > 6) {
        ++verlauf.beschaedigt;
        return;
    }
    // The lesson name gets the language in front of it whenever more than one language can appear
    // in the result.
    const QString lektion = m_mitSprache ? sprache + QStringLiteral(": ") + felder.at(2) : felder.at(2);
    verlauf.lektionen[lektion].append({Lerntag::von(datum, uhrzeit), note});
}

Notenverlauf noten(const QList<QStringList> &zeilen, const QStringList &sprachen)
{
    Notensammler sammler(sprachen);
    for (const QStringList &felder : zeilen)
        sammler.zeile(felder);
    return sammler.verlauf;
}

std::optional<Notenverlauf> notenLesen(const QString &protokoll, const QStringList &sprachen)
{
    Notensammler sammler(sprachen);
    // When the log cannot be walked, the rows already collected are discarded.
    if (!ProtokollDurchgehen(protokoll, [&sammler](const QStringList &felder) { sammler.zeile(felder); }))
        return std::nullopt;
    return sammler.verlauf;
}

Statistikdaten laden(const Vokabelspeicher &speicher, const QStringList &sprachen,
                     const Lernplaneinstellungen &einstellungen)
{
    // std::async copies the path and the list into the new thread. Meanwhile the histories are
    // read here, and get() waits for the log and passes on any exception thrown there.
    auto noten = std::async(std::launch::async, notenLesen, speicher.protokollDatei(), sprachen);
    Statistikdaten daten;
    daten.verlauf = auswerten(speicher, sprachen, einstellungen);
    daten.noten = noten.get();
    return daten;
}

Druckergebnis drucken(Drucker &drucker, const QString &titel, const QString &umfang, const QDateTime &zeitpunkt,
                      const QByteArray &png)
{
    // Cancelling the choice of printer returns before anything is printed.
    if (!drucker.druckerWaehlen())
        return Druckergebnis::Abgebrochen;
    drucker.schriftSetzen(QStringLiteral("Arial"), 14, true);
    drucker.zeileDrucken(titel);
    drucker.schriftSetzen(QStringLiteral("Arial"), 10, false);
    drucker.zeileDrucken(umfang + QStringLiteral(", ") + Druckzeitpunkt(zeitpunkt));
    trennlinieZeichnen(drucker);
    // The empty line leaves space between the rule and the picture.
    drucker.zeileDrucken(QString());
    drucker.bildDrucken(png);
    return drucker.dokumentBeenden() ? Druckergebnis::Gedruckt : Druckergebnis::Fehlgeschlagen;
}

QString datumText(qint32 tag)
{
    // A fixed format gives the same text whatever the system locale is.
    return Lerntag::datum(tag).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace Statistik
