#include "statistics/Statistik.h"

#include "core/Vokabelspeicher.h"
#include "platform/Drucker.h"
#include "review/Lerntag.h"
#include "testing/Protokoll.h"

#include <QSet>
#include <QTime>

#include <algorithm>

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
        if (vorher && zeile.lerntag > vorher->letzterTag)
            m_daten.nachAbstand[zeile.lerntag].zaehlen(zeile.bewertung);
        m_staende.einspielen(zeile);
        break;
    }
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
        m_staende.vorhandenMarkieren(schluessel);
        const Lernzustand *fremd = m_staende.zustand(schluessel, Seite::Fremd);
        const Lernzustand *deutsch = m_staende.zustand(schluessel, Seite::Deutsch);
        if (!fremd && !deutsch) {
            ++zahl.neu;
            continue;
        }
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
        if (const auto pfad = Lernverlauf::pfad(speicher, sprache)) {
            const Lernverlauf::Lesebericht bericht =
                Lernverlauf::lesen(*pfad, [&zaehler](const Lernverlauf::Zeile &zeile) { zaehler.einspielen(zeile); });
            if (bericht.fehler != Lernverlauf::Lesefehler::Keiner)
                daten.nichtGelesen.append(sprache);
        }
        const auto liste = speicher.lektionenDatei(sprache);
        const auto lektionen = liste ? speicher.listeLesen(*liste) : std::nullopt;
        for (const QString &lektion : lektionen.value_or(QStringList())) {
            const auto vokabeln = speicher.lektionLesen(sprache, lektion);
            if (vokabeln)
                zaehler.lektionZaehlen(sprache, lektion, *vokabeln);
            else
                ++daten.nichtGeleseneLektionen;
        }
        zaehler.faelligeZaehlen(modell);
    }
    return daten;
}

namespace {

// Adds the days of [von, bis] into the buckets that einteilen names (-1: none).
template<typename F>
void einsammeln(const Tageszahlen &zahlen, qint32 von, qint32 bis, QList<Tageswert> &werte, F einteilen)
{
    for (auto it = zahlen.lower_bound(von); it != zahlen.end() && it->first <= bis; ++it) {
        const qsizetype i = einteilen(it->first);
        if (i >= 0 && i < werte.size()) {
            werte[i].zahl.richtig += it->second.richtig;
            werte[i].zahl.falsch += it->second.falsch;
        }
    }
}

qint32 wochenbeginn(qint32 tag)
{
    return tag - (Lerntag::datum(tag).dayOfWeek() - 1);
}

} // namespace

QList<Tageswert> antwortenJeTag(const Tageszahlen &zahlen, qint32 heute, int tage)
{
    QList<Tageswert> werte;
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
    const QDate ersterMonat = QDate(diesen.year(), diesen.month(), 1).addMonths(1 - monate);
    for (int i = 0; i < monate; ++i)
        werte.append(Tageswert{static_cast<qint32>(ersterMonat.addMonths(i).toJulianDay()), {}});
    einsammeln(zahlen, werte.first().tag, heute, werte, [ersterMonat](qint32 tag) {
        const QDate datum = Lerntag::datum(tag);
        return (datum.year() - ersterMonat.year()) * 12 + datum.month() - ersterMonat.month();
    });
    return werte;
}

QList<Tageswert> jeWoche(const Tageszahlen &zahlen, qint32 heute, int wochen)
{
    QList<Tageswert> werte;
    const qint32 erster = wochenbeginn(heute) - 7 * (wochen - 1);
    for (int i = 0; i < wochen; ++i)
        werte.append(Tageswert{erster + 7 * i, {}});
    einsammeln(zahlen, erster, heute, werte, [erster](qint32 tag) { return (tag - erster) / 7; });
    return werte;
}

std::optional<double> anteilRichtig(const Zaehler &zahl)
{
    if (zahl.summe() == 0)
        return std::nullopt;
    return 100.0 * static_cast<double>(zahl.richtig) / static_cast<double>(zahl.summe());
}

QList<qint64> prognose(const std::map<qint32, qint64> &faellig, qint32 heute, int tage)
{
    QList<qint64> werte(tage, 0);
    for (const auto &[tag, anzahl] : faellig) {
        if (tag >= heute + tage)
            break;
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
        if (zahl.summe() == 0 || tag > heute)
            continue;
        lauf = (lauf > 0 && tag == vorher + 1) ? lauf + 1 : 1;
        vorher = tag;
        serie.laengste = std::max(serie.laengste, lauf);
    }
    // Today without answers yet does not break the run that ended yesterday.
    if (lauf > 0 && vorher >= heute - 1)
        serie.aktuell = lauf;
    return serie;
}

Notenverlauf noten(const QList<QStringList> &zeilen, const QStringList &sprachen)
{
    Notenverlauf verlauf;
    const QSet<QString> gesucht(sprachen.begin(), sprachen.end());
    const bool mitSprache = sprachen.size() != 1;
    for (const QStringList &felder : zeilen) {
        if (felder.size() < protokollfelder) {
            ++verlauf.beschaedigt;
            continue;
        }
        const QString &sprache = felder.at(1);
        if (!gesucht.isEmpty() && !gesucht.contains(sprache))
            continue;
        const QDate datum = QDate::fromString(felder.at(11), QStringLiteral("dd.MM.yyyy"));
        const QTime uhrzeit = QTime::fromString(felder.at(10), QStringLiteral("hh:mm:ss"));
        bool zahl = false;
        const int note = felder.at(7).toInt(&zahl);
        if (!datum.isValid() || !uhrzeit.isValid() || !zahl || note < 1 || note > 6) {
            ++verlauf.beschaedigt;
            continue;
        }
        const QString lektion = mitSprache ? sprache + QStringLiteral(": ") + felder.at(2) : felder.at(2);
        verlauf.lektionen[lektion].append({Lerntag::von(datum, uhrzeit), note});
    }
    return verlauf;
}

Druckergebnis drucken(Drucker &drucker, const QString &titel, const QString &umfang, const QDateTime &zeitpunkt,
                      const QByteArray &png)
{
    if (!drucker.druckerWaehlen())
        return Druckergebnis::Abgebrochen;
    drucker.schriftSetzen(QStringLiteral("Arial"), 14, true);
    drucker.zeileDrucken(titel);
    drucker.schriftSetzen(QStringLiteral("Arial"), 10, false);
    drucker.zeileDrucken(umfang + QStringLiteral(", ") + Druckzeitpunkt(zeitpunkt));
    trennlinieZeichnen(drucker);
    drucker.zeileDrucken(QString());
    drucker.bildDrucken(png);
    return drucker.dokumentBeenden() ? Druckergebnis::Gedruckt : Druckergebnis::Fehlgeschlagen;
}

QString datumText(qint32 tag)
{
    return Lerntag::datum(tag).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace Statistik
