#include "testing/Abfrage.h"

#include "core/Windows1252.h"
#include "core/Zeilen.h"
#include "platform/Uhr.h"

#include <cmath>

namespace {

bool istPrimzahl(int zahl)
{
    if (zahl < 2)
        return false;
    for (int teiler = 2; teiler * teiler <= zahl; ++teiler) {
        if (zahl % teiler == 0)
            return false;
    }
    return true;
}

// The prime serves every lesson the program writes. A longer file edited by hand walks the
// residues of the next prime instead, so that every one of its entries is still asked.
int modulFuer(int n)
{
    int modul = reihenfolgeprimzahl;
    if (n > modul) {
        modul = n;
        while (!istPrimzahl(modul))
            ++modul;
    }
    return modul;
}

// Whole seconds between the two times; a clock set back counts as no time.
qint64 sekundenZwischen(const QDateTime &start, const QDateTime &ende)
{
    return std::max<qint64>(0, start.secsTo(ende));
}

} // namespace

QList<int> ReihenfolgeWandern(int n, int schritt)
{
    QList<int> reihenfolge;
    if (n <= 0)
        return reihenfolge;
    reihenfolge.reserve(n);
    const int modul = modulFuer(n);
    int v = 0;
    for (int i = 0; i < modul; ++i) {
        v += schritt;
        if (v > modul)
            v -= modul;
        if (v <= n)
            reihenfolge.append(v - 1);
    }
    return reihenfolge;
}

QList<int> ReihenfolgeErstellen(int n, bool durcheinander, Zufall &zufall)
{
    zufall.neuSaeen();
    if (!durcheinander) {
        QList<int> reihenfolge;
        for (int i = 0; i < n; ++i)
            reihenfolge.append(i);
        return reihenfolge;
    }
    int schritt = 0;
    do {
        // Computed in double: 500 × r + 200 rounded in single precision could reach 700.
        schritt = static_cast<int>(std::floor(500.0 * static_cast<double>(zufall.naechste()) + 200.0));
    } while (schritt == n - 1);
    return ReihenfolgeWandern(n, schritt);
}

bool BedeutungenVergleichen(const QString &gespeichert, const QString &eingabe, Schreibung schreibung, bool teilweise)
{
    const bool gross = schreibung != Schreibung::Beachten;
    const QString gesucht = gross ? Windows1252::gross(eingabe) : eingabe;
    const QStringList bedeutungen = BedeutungenZerlegen(gespeichert);
    for (const QString &bedeutung : bedeutungen) {
        const QString b = gross ? Windows1252::gross(bedeutung) : bedeutung;
        if (teilweise ? b.contains(gesucht) : b == gesucht)
            return true;
    }
    return false;
}

int ProzentBerechnen(int richtig, int beantwortet)
{
    if (beantwortet <= 0)
        return 0;
    return static_cast<int>(100LL * richtig / beantwortet);
}

std::optional<int> NoteBerechnen(int prozent)
{
    if (prozent < 0 || prozent > 100)
        return std::nullopt;
    if (prozent >= 90)
        return 1;
    if (prozent >= 75)
        return 2;
    if (prozent >= 60)
        return 3;
    if (prozent >= 40)
        return 4;
    if (prozent >= 25)
        return 5;
    return 6;
}

QString DauerFormatieren(const QDateTime &start, const QDateTime &ende)
{
    const qint64 s = sekundenZwischen(start, ende);
    // A day or more cannot be a time of day: the hours simply go on counting.
    return QStringLiteral("%1:%2:%3 Stunde(n)")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString ZeitJeVokabel(const QDateTime &start, const QDateTime &ende, int anzahl)
{
    const qint64 s = sekundenZwischen(start, ende);
    return QString::number(anzahl > 0 ? s / anzahl : 0) + QStringLiteral(" Sekunde(n)");
}

void VokabelAnhaengen(QStringList &fragen, QStringList &antworten, const Vokabel &vokabel, bool abfragerichtung)
{
    fragen.append(abfragerichtung ? vokabel.deutsch : vokabel.fremd);
    antworten.append(abfragerichtung ? vokabel.fremd : vokabel.deutsch);
}

QString LektionszeileAus(const QString &frage, const QString &antwort, bool abfragerichtung)
{
    return abfragerichtung ? ZeileAusVokabel({frage, antwort}) : ZeileAusVokabel({antwort, frage});
}
