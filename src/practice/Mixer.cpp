/*
 * Keeps the mixer's slider and its two boxes in step, and collects the entries of a mixer test. In
 * Mixerfelder every change ends in gesamtAktualisieren, so the total text is always marked lessons
 * × slider. Leaving a box parses its text with MixerZahl and then either moves the slider or puts
 * back the text in force. Mixersammlung reads one lesson per LektionLesen call and appends that
 * lesson's drawn lines to the questions and answers.
 */
#include "practice/Mixer.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"
#include "testing/Abfrage.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// SchieberSetzen fills both texts, so neither is empty after construction; a start value out of
// range ends at the nearer bound.
Mixerfelder::Mixerfelder(int anzahlVokabeln)
    : m_schieber(mindestwertAnzahlVokabeln)
{
    SchieberSetzen(anzahlVokabeln);
}

void Mixerfelder::SchieberSetzen(int wert)
{
    m_schieber = std::clamp(wert, mindestwertAnzahlVokabeln, hoechstwertAnzahlVokabeln);
    m_anzahlText = QString::number(m_schieber);
    gesamtAktualisieren();
}

void Mixerfelder::MarkierungSetzen(int markiert)
{
    // A negative count is taken as 0, so the total never goes below 0.
    m_markiert = std::max(0, markiert);
    gesamtAktualisieren();
}

void Mixerfelder::gesamtAktualisieren()
{
    // Example: 3 marked lessons at a slider of 10 give "30".
    m_gesamtText = QString::number(m_markiert * m_schieber);
}

bool Mixerfelder::AnzahlVerlassen(const QString &text)
{
    const auto zahl = MixerZahl(text);
    // Out of range by its whole part: the box falls back to the slider's value and the total is
    // recomputed.
    if (!zahl || std::trunc(*zahl) < mindestwertAnzahlVokabeln || std::trunc(*zahl) > hoechstwertAnzahlVokabeln) {
        m_anzahlText = QString::number(m_schieber);
        gesamtAktualisieren();
        return false;
    }
    // 30.6 is within the range by its whole part but rounds to 31: the slider ends at 30.
    SchieberSetzen(static_cast<int>(std::lround(*zahl)));
    // The box now shows the rounded whole number, e.g. "7,5" becomes "8" when accepted.
    return true;
}

bool Mixerfelder::GesamtVerlassen(const QString &text)
{
    const auto zahl = MixerZahl(text);
    if (!zahl || *zahl < 0 || *zahl > hoechstzahlMixerVokabeln) {
        // The box shows the total that is in force again, never a quotient that no field
        // would agree with.
        gesamtAktualisieren();
        return false;
    }
    // Example: a total of 25 over 3 lessons gives trunc(8.33) = 8; if 8 is in range the slider
    // moves to 8 and the box shows 24, not 25. With no lesson marked, q is 0.
    const double q = m_markiert > 0 ? std::trunc(*zahl / m_markiert) : 0;
    if (q >= mindestwertAnzahlVokabeln && q <= hoechstwertAnzahlVokabeln)
        SchieberSetzen(static_cast<int>(q));
    else
        gesamtAktualisieren();
    // True even when the quotient was out of range and only the total text was reset.
    return true;
}

Mixerfelder::Start Mixerfelder::StartPruefen() const
{
    if (m_markiert <= 0)
        return Start::KeineLektion;
    // The limit applies to markiert × schieber, the same product the total box shows.
    if (m_markiert * m_schieber > hoechstzahlMixerVokabeln)
        return Start::ZuViele;
    return Start::Ok;
}

std::optional<double> MixerZahl(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // German first, so a comma is the decimal separator; a text it refuses is read again in the C
    // locale, where a point is.
    double zahl = QLocale(QLocale::German, QLocale::Germany).toDouble(t, &ok);
    if (!ok)
        zahl = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(zahl))
        return std::nullopt;
    return zahl;
}

Mixersammlung::Mixersammlung(Umgebung &umgebung, const QString &sprache, const QStringList &lektionen,
                             int anzahlJeLektion)
    : m_umgebung(umgebung)
    , m_sprache(sprache)
    , m_lektionen(lektionen)
    , m_anzahl(anzahlJeLektion)
{
}

bool Mixersammlung::LektionLesen()
{
    if (fertig())
        return false;
    // The index moves on before reading, so a failed lesson still counts in gelesen() and the next
    // call takes the next lesson.
    const QString lektion = m_lektionen.at(m_naechste++);
    const auto pfad = m_umgebung.speicher.lektionsDatei(m_sprache, lektion);
    auto zeilen = pfad ? m_umgebung.speicher.lektionsdateiLesen(*pfad) : std::nullopt;
    if (!zeilen) {
        m_fehlgeschlagen.append(lektion);
        m_umgebung.dienste.meldungen.zeigen(MixerLektionFehltText(lektion), MixerTitel(), Symbol::Ausrufezeichen);
        return true;
    }
    // Every line equal to the header is dropped; blank lines stay, and they are counted and can be
    // drawn.
    zeilen->removeAll(Kopfzeile());
    const int n = static_cast<int>(zeilen->size());
    m_zeilen += n;
    // Example: 10 per lesson from a lesson of 6 lines takes all 6; m_zeilen grows by every line,
    // drawn or not.
    const int m = std::min(m_anzahl, n);
    const Einstellungen &e = m_umgebung.einstellungen;
    const QList<int> reihenfolge = ReihenfolgeErstellen(n, e.Muddled == 1, m_umgebung.dienste.zufall);
    for (int t = 0; t < m; ++t)
        VokabelAnhaengen(m_fragen, m_antworten, VokabelAusZeile(zeilen->at(reihenfolge.at(t))), e.Abfragerichtung);
    return true;
}

QString Mixersammlung::Fortschrittstext() const
{
    return QStringLiteral("Lektion %1 von %2").arg(gelesen()).arg(gesamt());
}

QString MixerTitel()
{
    return QStringLiteral("Vokabel-Mixer");
}

QString MixerKeineLektionText()
{
    return QStringLiteral("Bitte markiere die Lektionen, aus welchen Vokabeln per Zufall ausgewählt werden sollen.");
}

QString MixerZuVieleText()
{
    return Zeilen({QStringLiteral("Den aktuellen Einstellungen entsprechend müssten mehr als %1 Vokabeln abgefragt "
                                  "werden.")
                       .arg(hoechstzahlMixerVokabeln),
                   QStringLiteral("Dies ist jedoch nicht möglich. Wähle daher bitte einen geringeren Wert für die "
                                  "Anzahl der Vokabeln, die aus jeder Lektion abgefragt werden sollen.")});
}

QString MixerKeineVokabelnText()
{
    return QStringLiteral("Die ausgewählte(n) Lektionen enthält/enthalten keine Vokabeln.");
}

QString MixerLektionFehltText(const QString &lektion)
{
    return Zeilen({QStringLiteral("Die Lektion '%1' konnte nicht gelesen werden.").arg(lektion),
                   QStringLiteral("Ihre Vokabeln werden beim Mischen übergangen.")});
}
