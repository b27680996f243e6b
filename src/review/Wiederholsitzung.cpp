/*
 * Runs one review as a queue of indexes into the question list. The front index is the current
 * question: pruefen judges it, and weiter reports it through melden and then either retires it or
 * puts it back a few places later. The due, new and done counters change only when a question
 * leaves the queue answered right. Reporting waits until weiter, abbrechen or the destructor, so
 * the easy mark can travel with the answer.
 */
#include "review/Wiederholsitzung.h"

#include "core/Umgebung.h"
#include "platform/Uhr.h"
#include "testing/Abfrage.h"

#include <algorithm>

Wiederholsitzung::Wiederholsitzung(Umgebung &umgebung, const QString &sprache, const QList<Wiederholfrage> &fragen)
    : m_umgebung(umgebung)
    , m_sprache(sprache)
    , m_fragen(fragen)
{
    // Every question enters the queue in list order and counts once as new or due; an empty list
    // finishes the session at once, so aktuelle stays null.
    for (int i = 0; i < m_fragen.size(); ++i) {
        m_reihe.append(i);
        ++(m_fragen.at(i).neu ? m_neu : m_faellig);
    }
    if (m_reihe.isEmpty())
        m_zustand = Zustand::Fertig;
}

Wiederholsitzung::~Wiederholsitzung()
{
    // m_gemeldet starts true and only pruefen clears it, so a session that never judged an answer
    // reports nothing here.
    if (!m_gemeldet)
        melden(false);
}

const Wiederholfrage *Wiederholsitzung::aktuelle() const
{
    if (m_reihe.isEmpty() || (m_zustand != Zustand::Fragen && m_zustand != Zustand::Beurteilt))
        return nullptr;
    return &m_fragen.at(m_reihe.first());
}

QString Wiederholsitzung::frage() const
{
    const Wiederholfrage *f = aktuelle();
    if (!f)
        return {};
    return f->seite == Seite::Fremd ? f->vokabel.deutsch : f->vokabel.fremd;
}

QString Wiederholsitzung::antwort() const
{
    const Wiederholfrage *f = aktuelle();
    if (!f)
        return {};
    return f->seite == Seite::Fremd ? f->vokabel.fremd : f->vokabel.deutsch;
}

QString Wiederholsitzung::hinweisGeben()
{
    if (m_zustand != Zustand::Fragen)
        return {};
    m_hinweis = true;
    return antwort().left(1);
}

bool Wiederholsitzung::pruefen(const QString &eingabe)
{
    if (m_zustand != Zustand::Fragen)
        return false;
    // A setting of 1 makes case matter; any other value ignores it.
    const Schreibung schreibung = m_umgebung.einstellungen.Schreibung == 1 ? Schreibung::Beachten : Schreibung::Egal;
    m_richtig = BedeutungenVergleichen(antwort(), eingabe, schreibung, false);
    m_zeit = m_umgebung.dienste.uhr.jetzt();
    m_gemeldet = false;
    ++(m_richtig ? m_richtigGesamt : m_falschGesamt);
    m_zustand = Zustand::Beurteilt;
    return m_richtig;
}

void Wiederholsitzung::melden(bool leicht)
{
    const Wiederholfrage &f = m_fragen.at(m_reihe.first());
    GegebeneAntwort antwort;
    antwort.sprache = m_sprache;
    antwort.deutsch = f.vokabel.deutsch;
    antwort.fremd = f.vokabel.fremd;
    antwort.fremdGetippt = f.seite == Seite::Fremd;
    antwort.richtig = m_richtig;
    antwort.hinweis = m_hinweis;
    // A wrong answer is never reported as easy, whichever button moved on.
    antwort.leicht = leicht && m_richtig;
    antwort.zeit = m_zeit;
    m_gemeldet = true;
    m_umgebung.antworten.melden(antwort);
}

void Wiederholsitzung::weiter(bool leicht)
{
    if (m_zustand != Zustand::Beurteilt)
        return;
    melden(leicht);
    const int index = m_reihe.takeFirst();
    if (m_richtig) {
        ++m_erledigt;
        --(m_fragen.at(index).neu ? m_neu : m_faellig);
    } else {
        // For example, with five indexes left after takeFirst a wrong one goes to position 3, so
        // three others come first; with two left it goes to the end.
        m_reihe.insert(std::min<qsizetype>(Wiederkehrabstand, m_reihe.size()), index);
    }
    m_hinweis = false;
    m_richtig = false;
    m_zustand = m_reihe.isEmpty() ? Zustand::Fertig : Zustand::Fragen;
}

void Wiederholsitzung::abbrechen()
{
    if (m_zustand == Zustand::Fertig || m_zustand == Zustand::Abgebrochen)
        return;
    if (!m_gemeldet)
        melden(false);
    m_zustand = Zustand::Abgebrochen;
}
