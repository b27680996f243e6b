#include "testing/Abfragesitzung.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "platform/Uhr.h"

#include <algorithm>

namespace {

// Below this many seconds left the time-limit text turns red.
constexpr int knappeSekunden = 10;

} // namespace

Abfragesitzung::Abfragesitzung(Umgebung &umgebung)
    : m_umgebung(umgebung)
    , m_sprache(umgebung.katalog.sprache())
    , m_lektion(umgebung.katalog.lektion())
{
}

void Abfragesitzung::MixerVokabelnSetzen(const QStringList &fragen, const QStringList &antworten)
{
    Q_ASSERT(fragen.size() == antworten.size());
    m_mixer = true;
    m_fragen = fragen;
    m_antworten = antworten;
}

QString Abfragesitzung::Modus() const
{
    return m_mixer ? QStringLiteral("Mixer") : QString();
}

Abfragesitzung::Laden Abfragesitzung::LektionLaden()
{
    if (!m_mixer) {
        m_fragen.clear();
        m_antworten.clear();
        const auto vokabeln = m_umgebung.speicher.lektionLesen(m_sprache, m_lektion);
        if (!vokabeln)
            return Laden::NichtLesbar;
        for (const Vokabel &vokabel : *vokabeln)
            VokabelAnhaengen(m_fragen, m_antworten, vokabel, m_umgebung.einstellungen.Abfragerichtung);
    }
    return m_fragen.isEmpty() ? Laden::Leer : Laden::Geladen;
}

QString Abfragesitzung::lektionImProtokoll() const
{
    return m_mixer ? QStringLiteral("Vokabel-Mixer") : m_lektion;
}

bool Abfragesitzung::istFehlerkastenSelbst() const
{
    return !m_mixer && m_lektion == Fehlerkastenname();
}

void Abfragesitzung::Starten()
{
    const Einstellungen &e = m_umgebung.einstellungen;
    m_start = m_umgebung.dienste.uhr.jetzt();
    m_aktuelleNr = 1;
    m_beurteilt = 0;
    m_richtig = 0;
    m_falsch = 0;
    m_falscheVokabeln.clear();
    m_reihenfolge = ReihenfolgeErstellen(Gesamtzahl(), e.Muddled == 1, m_umgebung.dienste.zufall);
    m_zeitlimit = e.Zeitlimit == 1;
    if (m_zeitlimit) {
        m_zeitGesamt = e.Absolut ? e.AbsolutTime : e.IndividuellTime * Gesamtzahl();
        m_zeitRest = m_zeitGesamt;
        m_zeitKnapp = false;
    }
    m_zustand = Zustand::Fragen;
}

int Abfragesitzung::aktuellerIndex() const
{
    return m_reihenfolge.value(m_aktuelleNr - 1, -1);
}

QString Abfragesitzung::aktuelleFrage() const
{
    return m_fragen.value(aktuellerIndex());
}

QString Abfragesitzung::aktuelleAntwort() const
{
    return m_antworten.value(aktuellerIndex());
}

QString Abfragesitzung::Vorgabe() const
{
    if (m_umgebung.einstellungen.ErsterBuchstabe != 1)
        return QString();
    return aktuelleAntwort().left(1);
}

QString Abfragesitzung::Zaehlertext() const
{
    return QStringLiteral("Vokabel Nr. %1 von %2 --> noch %3 Vokabeln zu wiederholen")
        .arg(m_aktuelleNr)
        .arg(Gesamtzahl())
        .arg(Gesamtzahl() - m_aktuelleNr + 1);
}

bool Abfragesitzung::Pruefen(const QString &eingabe)
{
    if (m_zustand != Zustand::Fragen)
        return false;
    const Einstellungen &e = m_umgebung.einstellungen;
    const Schreibung schreibung = e.Schreibung == 1 ? Schreibung::Beachten : Schreibung::Egal;
    m_beurteilt = m_aktuelleNr;
    if (BedeutungenVergleichen(aktuelleAntwort(), eingabe, schreibung, false)) {
        ++m_richtig;
        return true;
    }
    if (!istFehlerkastenSelbst() || e.GekonnteEntfernen == 1)
        m_falscheVokabeln.append(LektionszeileAus(aktuelleFrage(), aktuelleAntwort(), e.Abfragerichtung));
    ++m_falsch;
    return false;
}

bool Abfragesitzung::FehlerkastenErsetzen() const
{
    return istFehlerkastenSelbst() && m_umgebung.einstellungen.GekonnteEntfernen == 1;
}

QStringList Abfragesitzung::Fehlerkasteneintraege() const
{
    QStringList eintraege = m_falscheVokabeln;
    if (!FehlerkastenErsetzen())
        return eintraege;
    QList<int> offen = m_reihenfolge.mid(m_beurteilt);
    std::sort(offen.begin(), offen.end());
    const bool richtung = m_umgebung.einstellungen.Abfragerichtung;
    for (const int i : std::as_const(offen))
        eintraege.append(LektionszeileAus(m_fragen.value(i), m_antworten.value(i), richtung));
    return eintraege;
}

QString Abfragesitzung::Notentext() const
{
    if (m_richtig + m_falsch == 0)
        return QStringLiteral("1, entspricht einer Richtigkeit von 100%");
    const int p = prozent();
    return QStringLiteral("%1, das entspricht einer Richtigkeit von %2%").arg(NoteBerechnen(p).value_or(0)).arg(p);
}

bool Abfragesitzung::Weiter()
{
    if (m_zustand != Zustand::Fragen)
        return false;
    ++m_aktuelleNr;
    if (m_aktuelleNr <= Gesamtzahl())
        return true;
    m_zustand = Zustand::Vollendet;
    return false;
}

void Abfragesitzung::Abbrechen()
{
    if (m_zustand == Zustand::Fragen)
        m_zustand = Zustand::Abgebrochen;
}

QString Abfragesitzung::Zeitlimittext() const
{
    return QStringLiteral("Noch %1 Sekunden ...").arg(m_zeitRest);
}

Abfragesitzung::Zeittakt Abfragesitzung::Takt()
{
    if (!m_zeitlimit || m_zustand != Zustand::Fragen)
        return Zeittakt::Nichts;
    if (m_zeitRest < knappeSekunden)
        m_zeitKnapp = true;
    if (m_zeitRest > 0) {
        --m_zeitRest;
        return Zeittakt::Gezaehlt;
    }
    m_zustand = Zustand::Zeitablauf;
    return Zeittakt::Abgelaufen;
}

Protokolleintrag Abfragesitzung::Beenden()
{
    m_ende = m_umgebung.dienste.uhr.jetzt();
    return Protokollzeile();
}

Protokolleintrag Abfragesitzung::Protokollzeile() const
{
    Protokolleintrag e;
    e.benutzer = m_umgebung.einstellungen.LastUser;
    e.sprache = m_sprache;
    e.lektion = lektionImProtokoll();
    e.richtig = m_richtig;
    e.falsch = m_falsch;
    e.gesamt = Gesamtzahl();
    e.prozent = prozent();
    e.note = NoteBerechnen(e.prozent).value_or(0);
    e.dauer = DauerFormatieren(m_start, m_ende);
    e.proVokabel = ZeitJeVokabel(m_start, m_ende, e.gesamt);
    e.uhrzeit = m_start.toString(QStringLiteral("hh:mm:ss"));
    e.datum = m_ende.toString(QStringLiteral("dd.MM.yyyy"));
    return e;
}
