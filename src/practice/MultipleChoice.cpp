/*
 * Runs a multiple-choice pass over one lesson. LektionLaden reads and orders the entries and draws
 * the options for the first one; each Weiter then moves m_aktuelleNr on and draws again.
 * AuswahlAnzeigen stores only two indices and a position, and Optionen, Gegeben and Auswerten read
 * that draw, so they refer to the current entry until the next Weiter.
 */
#include "practice/MultipleChoice.h"

#include "core/Umgebung.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"
#include "practice/Zufallszahl.h"
#include "testing/Abfrage.h"

#include <algorithm>

Auswahlsitzung::Auswahlsitzung(Umgebung &umgebung)
    : m_umgebung(umgebung)
{
}

Auswahlsitzung::Laden Auswahlsitzung::LektionLaden()
{
    const Katalog &katalog = m_umgebung.katalog;
    const auto pfad = m_umgebung.speicher.lektionsDatei(katalog.sprache(), katalog.lektion());
    const auto zeilen = pfad ? m_umgebung.speicher.lektionsdateiLesen(*pfad) : std::nullopt;
    if (!zeilen)
        return Laden::NichtLesbar;
    QStringList fragen;
    QStringList antworten;
    const bool richtung = m_umgebung.einstellungen.Abfragerichtung;
    for (const QString &zeile : *zeilen) {
        // Unlike the mixer, empty lines are skipped here too.
        if (zeile == Kopfzeile() || zeile.isEmpty())
            continue;
        VokabelAnhaengen(fragen, antworten, VokabelAusZeile(zeile), richtung);
    }
    const int n = static_cast<int>(fragen.size());
    // The current entry plus two different wrong ones need at least three entries.
    if (n < 3)
        return Laden::ZuWenige;
    const QList<int> reihenfolge =
        ReihenfolgeErstellen(n, m_umgebung.einstellungen.Muddled == 1, m_umgebung.dienste.zufall);
    // Members are replaced only after a successful read, so a failed load keeps the previous run.
    m_fragen.clear();
    m_antworten.clear();
    for (int index : reihenfolge) {
        m_fragen.append(fragen.at(index));
        m_antworten.append(antworten.at(index));
    }
    // The counters restart and the options for entry 1 are drawn at once.
    m_aktuelleNr = 1;
    m_richtig = 0;
    m_falsch = 0;
    AuswahlAnzeigen();
    return Laden::Geladen;
}

void Auswahlsitzung::AuswahlAnzeigen()
{
    const int n = Gesamtzahl();
    if (m_aktuelleNr < 1 || m_aktuelleNr > n || n < 3)
        return;
    Zufall &zufall = m_umgebung.dienste.zufall;
    zufall.neuSaeen();
    const int aktuell = m_aktuelleNr - 1;
    int d1 = 0;
    int d2 = 0;
    bool gefunden = false;
    // Pairs are drawn again until both differ from each other and from the current entry, at most
    // ablenkerVersuche times.
    for (int versuch = 0; versuch < ablenkerVersuche && !gefunden; ++versuch) {
        d1 = ZufallsIndex(zufall, n);
        d2 = ZufallsIndex(zufall, n);
        gefunden = d1 != d2 && d1 != aktuell && d2 != aktuell;
    }
    if (!gefunden) {
        // A source that never gives two fitting entries must not hold the dialog forever.
        d1 = (aktuell + 1) % n;
        // With n ≥ 3 these two are distinct and not the current entry, e.g. n = 3 and aktuell = 2
        // give 0 and 1.
        d2 = (aktuell + 2) % n;
    }
    m_ablenker = {d1, d2};
    m_richtigePosition = ZufallsIndex(zufall, 3);
}

std::array<QString, 3> Auswahlsitzung::Optionen() const
{
    std::array<QString, 3> optionen;
    if (m_aktuelleNr < 1 || m_aktuelleNr > Gesamtzahl())
        return optionen;
    // The wrong options fill the other slots in order: with the right one at 1, slot 0 gets
    // m_ablenker[0] and slot 2 gets m_ablenker[1].
    int naechster = 0;
    for (int i = 0; i < 3; ++i) {
        if (i == m_richtigePosition)
            optionen.at(i) = aktuelleAntwort();
        else
            optionen.at(i) = m_antworten.at(m_ablenker.at(naechster++));
    }
    return optionen;
}

QString Auswahlsitzung::aktuelleFrage() const
{
    return m_aktuelleNr >= 1 && m_aktuelleNr <= Gesamtzahl() ? m_fragen.at(m_aktuelleNr - 1) : QString();
}

QString Auswahlsitzung::aktuelleAntwort() const
{
    return m_aktuelleNr >= 1 && m_aktuelleNr <= Gesamtzahl() ? m_antworten.at(m_aktuelleNr - 1) : QString();
}

QString Auswahlsitzung::Zaehlertext() const
{
    const int n = Gesamtzahl();
    // The remaining count includes the current entry: Nr. 2 of 5 leaves 4.
    return QStringLiteral("Vokabel Nr. %1 von %2 --> noch %3 Vokabeln zu wiederholen")
        .arg(m_aktuelleNr)
        .arg(n)
        .arg(n - m_aktuelleNr + 1);
}

bool Auswahlsitzung::Auswerten(int gewaehlt)
{
    // Any other value, -1 included, counts as wrong.
    if (gewaehlt == m_richtigePosition) {
        ++m_richtig;
        return true;
    }
    ++m_falsch;
    return false;
}

QString Auswahlsitzung::Gegeben(int gewaehlt) const
{
    if (gewaehlt < 0 || gewaehlt > 2)
        return QStringLiteral("Keine Bedeutung ausgewählt");
    // Built from the current draw, so it must be called before Weiter draws again.
    return Optionen().at(gewaehlt);
}

bool Auswahlsitzung::Weiter()
{
    // 0 marks the run as over; the counters stay for Zusammenfassung.
    if (m_aktuelleNr >= Gesamtzahl()) {
        m_aktuelleNr = 0;
        return false;
    }
    ++m_aktuelleNr;
    AuswahlAnzeigen();
    return true;
}

QString Auswahlsitzung::Zusammenfassung() const
{
    const int beantwortet = m_richtig + m_falsch;
    // Rounded half up (2 of 3 is 67 %), but a run with a mistake never shows 100 %.
    const int prozent = beantwortet > 0 ? (200 * m_richtig + beantwortet) / (2 * beantwortet) : 0;
    // Example: 199 right and 1 wrong give (39800 + 200) / 400 = 100, which is shown as 99.
    const int anteil = m_falsch > 0 ? std::min(prozent, 99) : prozent;
    return Zeilen({QStringLiteral("Du hast alle %1 Vokabeln der Lektion beantwortet.").arg(Gesamtzahl()), QString(),
                   QStringLiteral("Richtig: %1").arg(m_richtig), QStringLiteral("Falsch: %1").arg(m_falsch),
                   QStringLiteral("Anteil richtig: %1 %").arg(anteil)});
}
