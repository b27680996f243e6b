/*
 * Runs one vocabulary test from start to end: it takes the mixer lists or loads the lesson, asks
 * the entries in the order ReihenfolgeErstellen gives, judges each answer, counts down an optional
 * time limit and finally plans and carries out the closing steps. Starten moves the session into
 * Fragen; Weiter, Abbrechen and Takt move it on to Vollendet, Abgebrochen or Zeitablauf. Ende
 * turns that state into a list of steps, and Abschliessen runs that list once. The calls must come
 * in this order: MixerVokabelnSetzen if it is used, then LektionLaden, then Starten, then Pruefen
 * and Weiter for each entry.
 */
#include "testing/Abfragesitzung.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"
#include "platform/Uhr.h"

#include <algorithm>

namespace {

// Below this many seconds left the time-limit text turns red.
constexpr int knappeSekunden = 10;

} // namespace

QString Abfragetitel()
{
    return QStringLiteral("Vokabeln abfragen");
}

Abfragesitzung::Abfragesitzung(Umgebung &umgebung)
    : m_umgebung(umgebung)
    , m_sprache(umgebung.katalog.sprache())
    , m_lektion(umgebung.katalog.lektion())
    , m_richtung(umgebung.einstellungen.Abfragerichtung)
{
}

// After this call, LektionLaden keeps these lists and does not read the lesson. Question i and
// answer i belong together, so both lists must be the same length.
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

// Gives NichtLesbar when the store returns nothing. Gives Leer for zero entries, and that includes
// an empty mixer list.
Abfragesitzung::Laden Abfragesitzung::LektionLaden()
{
    if (!m_mixer) {
        m_fragen.clear();
        m_antworten.clear();
        const auto vokabeln = m_umgebung.speicher.lektionLesen(m_sprache, m_lektion);
        if (!vokabeln)
            return Laden::NichtLesbar;
        for (const Vokabel &vokabel : *vokabeln)
            VokabelAnhaengen(m_fragen, m_antworten, vokabel, m_richtung);
    }
    return m_fragen.isEmpty() ? Laden::Leer : Laden::Geladen;
}

QString Abfragesitzung::lektionImProtokoll() const
{
    return m_mixer ? QStringLiteral("Vokabel-Mixer") : m_lektion;
}

// True only when the lesson under test is the error box itself. A mixer test never counts as the
// error box.
bool Abfragesitzung::istFehlerkastenSelbst() const
{
    return !m_mixer && m_lektion == Fehlerkastenname();
}

// Every counter, the result and the closed flag are reset here, so the same session can be started
// again. The order is built from Gesamtzahl, so the lists must already be loaded.
void Abfragesitzung::Starten()
{
    const Einstellungen &e = m_umgebung.einstellungen;
    m_start = m_umgebung.dienste.uhr.jetzt();
    m_aktuelleNr = 1;
    m_beurteilt = 0;
    m_richtig = 0;
    m_falsch = 0;
    m_falscheVokabeln.clear();
    m_ergebnis.reset();
    m_abgeschlossen = false;
    // Each start re-seeds the random generator before the order is built.
    m_reihenfolge = ReihenfolgeErstellen(Gesamtzahl(), e.Muddled == 1, m_umgebung.dienste.zufall);
    m_mitschrift.reset();
    if (e.DruckerBenutzen == 1) {
        m_mitschrift.emplace(m_umgebung.dienste.drucker, e.Seitenansicht == 1);
        // A mixer test has no lesson of its own: the header leaves the line out.
        m_mitschrift->Kopf(m_start, m_sprache, m_mixer ? QString() : m_lektion, e.LastUser);
    }
    m_zeitlimit = e.Zeitlimit == 1;
    if (m_zeitlimit) {
        // With a per-entry limit of 5 seconds and 20 entries the test gets 100 seconds. The
        // absolute setting is taken as it stands.
        m_zeitGesamt = e.Absolut ? e.AbsolutTime : e.IndividuellTime * Gesamtzahl();
        m_zeitRest = m_zeitGesamt;
        m_zeitKnapp = false;
    }
    m_zustand = Zustand::Fragen;
}

// m_aktuelleNr counts from 1. Past the end of the order the index is -1, and value() on the lists
// then yields an empty string.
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

// When ErsterBuchstabe is 1 the hint is the first character of the expected answer. The answer is
// still judged against the whole text.
QString Abfragesitzung::Vorgabe() const
{
    if (m_umgebung.einstellungen.ErsterBuchstabe != 1)
        return QString();
    return aktuelleAntwort().left(1);
}

// For entry 3 of 10 this reads "Nr. 3 von 10 --> noch 8", because the entry on screen is counted
// as still to do.
QString Abfragesitzung::Zaehlertext() const
{
    return QStringLiteral("Vokabel Nr. %1 von %2 --> noch %3 Vokabeln zu wiederholen")
        .arg(m_aktuelleNr)
        .arg(Gesamtzahl())
        .arg(Gesamtzahl() - m_aktuelleNr + 1);
}

// Outside Fragen nothing is judged, so an answer that arrives after the end changes no counters.
// The comparison is exact, never partial.
std::optional<Antwortausgang> Abfragesitzung::Pruefen(const QString &eingabe)
{
    if (m_zustand != Zustand::Fragen)
        return std::nullopt;
    const Einstellungen &e = m_umgebung.einstellungen;
    const Schreibung schreibung = e.Schreibung == 1 ? Schreibung::Beachten : Schreibung::Egal;
    Antwortausgang ausgang;
    ausgang.frage = aktuelleFrage();
    ausgang.eingabe = eingabe;
    ausgang.gespeichert = aktuelleAntwort();
    ausgang.richtig = BedeutungenVergleichen(ausgang.gespeichert, eingabe, schreibung, false);
    // Records that this entry has been judged. Takt uses it so a timeout does not count the entry
    // a second time. Fehlerkasteneintraege uses it to tell which entries are still open.
    m_beurteilt = m_aktuelleNr;
    if (ausgang.richtig) {
        ++m_richtig;
    } else {
        // When the error box itself is tested and GekonnteEntfernen is off, the box is left as it
        // is, so wrong entries are not added to it again.
        if (!istFehlerkastenSelbst() || e.GekonnteEntfernen == 1)
            m_falscheVokabeln.append(LektionszeileAus(ausgang.frage, ausgang.gespeichert, m_richtung));
        ++m_falsch;
        ausgang.korrekturZeigen = e.BerichtungsWindow == 1;
    }
    if (drucken())
        m_mitschrift->Antwort(ausgang.frage, eingabe, ausgang.richtig, ausgang.gespeichert);
    melden(ausgang.richtig, false);
    return ausgang;
}

void Abfragesitzung::melden(bool richtig, bool zeitablauf) const
{
    GegebeneAntwort antwort;
    antwort.sprache = m_sprache;
    // The test lists hold the entry in the test direction: asked German, typed foreign
    // when the direction is true.
    antwort.deutsch = m_richtung ? aktuelleFrage() : aktuelleAntwort();
    antwort.fremd = m_richtung ? aktuelleAntwort() : aktuelleFrage();
    antwort.fremdGetippt = m_richtung;
    antwort.richtig = richtig;
    antwort.hinweis = !Vorgabe().isEmpty();
    antwort.zeitablauf = zeitablauf;
    antwort.zeit = m_umgebung.dienste.uhr.jetzt();
    m_umgebung.antworten.melden(antwort);
}

bool Abfragesitzung::FehlerkastenErsetzen() const
{
    return istFehlerkastenSelbst() && m_umgebung.einstellungen.GekonnteEntfernen == 1;
}

// When the error box is replaced, the entries not yet judged are appended in lesson order, so an
// aborted or timed-out test keeps them. For example, with order [6,4,2,9] and m_beurteilt 2,
// entries 2 and 9 are kept.
QStringList Abfragesitzung::Fehlerkasteneintraege() const
{
    QStringList eintraege = m_falscheVokabeln;
    if (!FehlerkastenErsetzen())
        return eintraege;
    QList<int> offen = m_reihenfolge.mid(m_beurteilt);
    std::sort(offen.begin(), offen.end());
    for (const int i : std::as_const(offen))
        eintraege.append(LektionszeileAus(m_fragen.value(i), m_antworten.value(i), m_richtung));
    return eintraege;
}

// Before any answer the text shows grade 1 at 100%. Otherwise the grade is taken from prozent().
QString Abfragesitzung::Notentext() const
{
    if (m_richtig + m_falsch == 0)
        return QStringLiteral("1, entspricht einer Richtigkeit von 100%");
    const int p = prozent();
    return QStringLiteral("%1, das entspricht einer Richtigkeit von %2%").arg(NoteBerechnen(p).value_or(0)).arg(p);
}

// Stepping past the last entry finishes the test and returns false.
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

// Each call uses up one second. Once m_zeitKnapp is set it stays set. With m_zeitRest at 1, the
// first call lowers it to 0 and returns Gezaehlt; only the next call ends the test.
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
    // The entry on screen counts as answered wrong, unless it was judged already (the
    // time ran out while its correction was shown).
    if (m_beurteilt < m_aktuelleNr)
        melden(false, true);
    return Zeittakt::Abgelaufen;
}

// In Vollendet the steps are the error box, the result and the protocol. In Zeitablauf the steps
// are the timeout message and the error box, with no result or protocol entry. Abgebrochen adds
// neither. In every state the transcript is closed if printing is on, then the view is closed. The
// result view comes only after a completed test.
std::optional<Abfrageende> Abfragesitzung::Ende() const
{
    const Einstellungen &e = m_umgebung.einstellungen;
    const bool fehlerkasten = e.Fehlerkasten == 1;
    Abfrageende ende;
    switch (m_zustand) {
    case Zustand::Bereit:
    case Zustand::Fragen:
        return std::nullopt;
    case Zustand::Vollendet:
        ende.ausgang = Abfrageausgang::Vollendet;
        if (fehlerkasten)
            ende.schritte.append(Abschlussschritt::FehlerkastenAktualisieren);
        // The time the error-box update takes counts into the test.
        ende.schritte.append({Abschlussschritt::ErgebnisFesthalten, Abschlussschritt::ProtokollAnhaengen});
        break;
    case Zustand::Zeitablauf:
        ende.ausgang = Abfrageausgang::Zeitablauf;
        ende.schritte.append(Abschlussschritt::ZeitablaufMelden);
        if (fehlerkasten)
            ende.schritte.append(Abschlussschritt::FehlerkastenAktualisieren);
        break;
    case Zustand::Abgebrochen:
        ende.ausgang = Abfrageausgang::Abgebrochen;
        break;
    }
    if (drucken())
        ende.schritte.append(Abschlussschritt::MitschriftBeenden);
    ende.schritte.append(Abschlussschritt::Schliessen);
    if (ende.ausgang == Abfrageausgang::Vollendet && e.ResultWindow == 1)
        ende.schritte.append(Abschlussschritt::ErgebnisZeigen);
    return ende;
}

void Abfragesitzung::Abschliessen(Abschlussansicht &ansicht)
{
    const std::optional<Abfrageende> ende = Ende();
    // The flag is set before any step runs, so a second call, even one made from inside a step,
    // does nothing.
    if (!ende || m_abgeschlossen)
        return;
    m_abgeschlossen = true;
    for (const Abschlussschritt schritt : ende->schritte)
        schrittAusfuehren(schritt, ende->ausgang, ansicht);
}

void Abfragesitzung::schrittAusfuehren(Abschlussschritt schritt, Abfrageausgang ausgang, Abschlussansicht &ansicht)
{
    Meldungen &meldungen = m_umgebung.dienste.meldungen;
    switch (schritt) {
    case Abschlussschritt::ZeitablaufMelden:
        meldungen.zeigen(QStringLiteral("Leider ist die Zeit abgelaufen, bevor Du die Vokabeln eingeben konntest."),
                         Abfragetitel(), Symbol::Information);
        return;
    case Abschlussschritt::FehlerkastenAktualisieren:
        // The entries and the replace flag are captured at this moment. The view then runs the
        // update and reports its progress.
        ansicht.FehlerkastenaktualisierungZeigen(
            [this, eintraege = Fehlerkasteneintraege(),
             ersetzen = FehlerkastenErsetzen()](const Fehlerkastenfortschritt &fortschritt) {
                FehlerkastenAktualisieren(m_umgebung, eintraege, ersetzen, fortschritt);
            });
        return;
    case Abschlussschritt::ErgebnisFesthalten:
        // The end time is taken here, after the error-box step, so the duration includes that
        // update.
        m_ende = m_umgebung.dienste.uhr.jetzt();
        m_ergebnis = ergebnisBerechnen();
        return;
    case Abschlussschritt::ProtokollAnhaengen:
        if (!m_ergebnis || !ProtokollAnhaengen(m_umgebung.speicher.protokollDatei(), *m_ergebnis))
            meldungen.zeigen(
                Zeilen({QStringLiteral("Das Ergebnis dieser Abfrage konnte nicht in das Protokoll eingetragen werden."),
                        IoFehlertext()}),
                Abfragetitel(), Symbol::Fehler);
        return;
    case Abschlussschritt::MitschriftBeenden:
        if (!m_mitschrift->Beenden())
            meldungen.zeigen(QStringLiteral("Während dem aktuellen Druckvorgang ist ein Fehler aufgetreten."),
                             QStringLiteral("Fehler P-0001"), Symbol::Information);
        return;
    case Abschlussschritt::Schliessen:
        ansicht.Schliessen(ausgang);
        return;
    case Abschlussschritt::ErgebnisZeigen:
        if (m_ergebnis)
            ansicht.ErgebnisZeigen(*m_ergebnis);
        return;
    }
}

// An out-of-range percentage is stored as grade 0. The time of day comes from the start and the
// date from the end.
Protokolleintrag Abfragesitzung::ergebnisBerechnen() const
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
