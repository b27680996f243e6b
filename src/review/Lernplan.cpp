/*
 * Keeps per-language review stands, reading each in its own worker thread and taking the result
 * over in the thread the object belongs to. laden records the use order and either starts a Ladung
 * or marks the running one for a rerun. The worker fills ergebnis, sets fertig and queues
 * uebernehmen. That call joins finished threads, restarts reruns, and passes each result through
 * nachlesen and berichten before storing it. Answers and renames arrive as observer calls and
 * become history lines through anfuegen, which replays them into a loaded stand or forces a
 * reload.
 */
#include "review/Lernplan.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "platform/Uhr.h"
#include "review/Lerntag.h"

#include <QDir>

#include <thread>

// One worker load of a language, owned by m_ladungen until uebernehmen erases it after joining the
// thread; the thread touches only abbruch, ergebnis and fertig.
struct Lernplan::Ladung
{
    std::thread faden;
    // Set by the destructor and passed to Lernplanung::laden, so a running read stops early.
    std::atomic<bool> abbruch{false};
    // Set by the thread once ergebnis is written.
    std::atomic<bool> fertig{false};
    // Written by the thread before the release store of fertig, and moved out only after an
    // acquire load has seen fertig.
    std::unique_ptr<Lernstand> ergebnis;
    // laden was called again while this one ran.
    bool nochmal = false;
};

namespace {

QString dateiname(const QString &pfad)
{
    return QDir::toNativeSeparators(pfad);
}

} // namespace

// A true Abfragerichtung makes new entries asked on the foreign side, false on the German side.
Lernplaneinstellungen lernplaneinstellungen(const Einstellungen &e)
{
    Lernplaneinstellungen l;
    l.behaltensquote = e.Behaltensquote;
    l.neueProTag = e.NeueVokabelnProTag;
    l.laengsterAbstand = e.LaengsterAbstandInTagen;
    l.neueSeite = e.Abfragerichtung ? Seite::Fremd : Seite::Deutsch;
    return l;
}

Lernplan::Lernplan(Umgebung &umgebung, QObject *parent)
    : QObject(parent)
    , m_umgebung(umgebung)
{
    // Observers are registered here and unregistered in the destructor, so answers and renames are
    // appended for the whole lifetime.
    m_einstellungen = lernplaneinstellungen(umgebung.einstellungen);
    m_umgebung.antworten.anmelden(this);
    m_umgebung.umbenennungen.anmelden(this);
}

Lernplan::~Lernplan()
{
    m_umgebung.antworten.abmelden(this);
    m_umgebung.umbenennungen.abmelden(this);
    // Every load is told to stop before any is joined, so the threads wind down side by side
    // rather than one after another.
    for (auto &[sprache, ladung] : m_ladungen)
        ladung->abbruch = true;
    for (auto &[sprache, ladung] : m_ladungen) {
        if (ladung->faden.joinable())
            ladung->faden.join();
    }
}

void Lernplan::einstellungenSetzen(const Lernplaneinstellungen &einstellungen)
{
    m_einstellungen = einstellungen;
}

void Lernplan::einstellungenUebernehmen()
{
    einstellungenSetzen(lernplaneinstellungen(m_umgebung.einstellungen));
}

void Lernplan::laden(const QString &sprache)
{
    // benutzt comes first so the language counts as most recent even when its load is already
    // running.
    benutzt(sprache);
    const auto laufend = m_ladungen.find(sprache);
    if (laufend != m_ladungen.end()) {
        // No second thread for the same language: the running load is discarded when it ends and a
        // fresh one started, so changes made since it began are read.
        laufend->second->nochmal = true;
        return;
    }
    starten(sprache);
}

bool Lernplan::laedt(const QString &sprache) const
{
    return m_ladungen.count(sprache) > 0;
}

void Lernplan::starten(const QString &sprache)
{
    auto ladung = std::make_unique<Ladung>();
    Ladung *l = ladung.get();
    // Folder and a copy of the settings are taken here, so the worker never reads Umgebung or
    // m_einstellungen.
    const QString ordner = m_umgebung.speicher.datenOrdner();
    const Lernplaneinstellungen einstellungen = m_einstellungen;
    m_ladungen[sprache] = std::move(ladung);
    // The raw pointer l stays valid because a Ladung leaves m_ladungen only after its thread was
    // joined (uebernehmen, warten, destructor).
    l->faden = std::thread([this, l, ordner, sprache, einstellungen] {
        l->ergebnis = Lernplanung::laden(ordner, sprache, einstellungen, &l->abbruch);
        // Release pairs with the acquire load in uebernehmen, so ergebnis is complete when fertig
        // is seen.
        l->fertig.store(true, std::memory_order_release);
        // Runs in this object's thread, and not at all once it is gone.
        QMetaObject::invokeMethod(
            this, [this] { uebernehmen(); }, Qt::QueuedConnection);
    });
}

// Loops because a rerun, a failed nachlesen or a slot of geladen can start new loads during
// uebernehmen, and those must end too.
void Lernplan::warten()
{
    while (!m_ladungen.empty()) {
        for (auto &[sprache, ladung] : m_ladungen) {
            if (ladung->faden.joinable())
                ladung->faden.join();
        }
        uebernehmen();
    }
}

// Called by each queued call and by warten; one call can take over several finished loads, leaving
// later queued calls with nothing to do.
void Lernplan::uebernehmen()
{
    // Collected first: the slots of geladen may start new loads.
    std::vector<std::pair<QString, std::unique_ptr<Lernstand>>> fertige;
    QStringList nochmal;
    for (auto it = m_ladungen.begin(); it != m_ladungen.end();) {
        Ladung &ladung = *it->second;
        // Still running: left alone for a later call.
        if (!ladung.fertig.load(std::memory_order_acquire)) {
            ++it;
            continue;
        }
        // Returns promptly, as fertig is stored just before the thread's last step.
        if (ladung.faden.joinable())
            ladung.faden.join();
        if (ladung.nochmal)
            nochmal.append(it->first);
        else
            fertige.emplace_back(it->first, std::move(ladung.ergebnis));
        // Erased now so that starten, run after the loop, can insert the rerun under the same key
        // without disturbing this iteration.
        it = m_ladungen.erase(it);
    }
    for (const QString &sprache : std::as_const(nochmal))
        starten(sprache);
    for (auto &[sprache, stand] : fertige)
        uebernehmen(sprache, std::move(stand));
}

void Lernplan::uebernehmen(const QString &sprache, std::unique_ptr<Lernstand> stand)
{
    // What was appended while the thread read goes in now.
    if (!Lernplanung::nachlesen(*stand)) {
        // The history was cut or replaced while being read: the stand is thrown away and read
        // anew, and nothing is reported for it.
        starten(sprache);
        return;
    }
    // Problems are reported even when the stand is then not kept.
    berichten(*stand);
    // Asked for so long ago that more recent languages pushed it out: not kept.
    if (!m_reihenfolge.contains(sprache))
        return;
    // Replaces any older stand, so pointers from stand() to it become invalid here.
    m_staende[sprache] = std::move(stand);
    emit geladen(sprache);
}

// With GehalteneSprachen 4 and the order A, B, C, D, asking for E gives B, C, D, E and erases the
// stand of A; a load of A still running is not cancelled but its result is not kept.
void Lernplan::benutzt(const QString &sprache)
{
    m_reihenfolge.removeAll(sprache);
    m_reihenfolge.append(sprache);
    while (m_reihenfolge.size() > GehalteneSprachen)
        m_staende.erase(m_reihenfolge.takeFirst());
}

const Lernstand *Lernplan::stand(const QString &sprache) const
{
    const auto it = m_staende.find(sprache);
    return it == m_staende.end() ? nullptr : it->second.get();
}

qint32 Lernplan::heute() const
{
    // Before 04:00 on the program clock the previous learning day is returned.
    return Lerntag::von(m_umgebung.dienste.uhr.jetzt());
}

std::optional<int> Lernplan::heuteFaellig(const QString &sprache) const
{
    const Lernstand *s = stand(sprache);
    if (!s)
        return std::nullopt;
    // An empty optional tells "not loaded" apart from zero due.
    return Lernplanung::faelligZaehlen(*s, heute(), m_einstellungen.modell());
}

std::optional<int> Lernplan::morgenFaellig(const QString &sprache) const
{
    const Lernstand *s = stand(sprache);
    if (!s)
        return std::nullopt;
    return Lernplanung::faelligZaehlen(*s, heute() + 1, m_einstellungen.modell());
}

QList<Wiederholfrage> Lernplan::wiederholliste(const QString &sprache) const
{
    const Lernstand *s = stand(sprache);
    if (!s)
        return {};
    return Lernplanung::wiederholliste(*s, heute(), m_einstellungen);
}

void Lernplan::AntwortGegeben(const GegebeneAntwort &antwort)
{
    // An answer without a valid time is stamped with the program clock.
    const QDateTime zeit = antwort.zeit.isValid() ? antwort.zeit : m_umgebung.dienste.uhr.jetzt();
    const QByteArray zeile =
        Lernverlauf::antwortzeile(zeit, antwort.fremdGetippt ? Seite::Fremd : Seite::Deutsch,
                                  Lernverlauf::bewertungAus(antwort), Vokabel{antwort.deutsch, antwort.fremd});
    // A side with "@" or a line break stands in no lesson line: nothing to remember.
    if (zeile.isEmpty() || antwort.sprache.isEmpty())
        return;
    anfuegen(antwort.sprache, zeile, QStringLiteral("Die Antwort konnte nicht in den Lernverlauf eingetragen werden."));
}

bool Lernplan::umbenennen(const QString &sprache, const Vokabel &alt, const Vokabel &neu)
{
    // Nothing to record, so success without writing.
    if (alt == neu)
        return true;
    const QByteArray zeile = Lernverlauf::umbenennungszeile(m_umgebung.dienste.uhr.jetzt(), alt, neu);
    // A side with "@" or a line break, or a time that cannot be written, gives false without a
    // message.
    if (zeile.isEmpty())
        return false;
    return anfuegen(sprache, zeile,
                    QStringLiteral("Die Änderung der Vokabel konnte nicht in den Lernverlauf eingetragen werden."));
}

void Lernplan::VokabelUmbenannt(const Umbenennung &umbenennung)
{
    // The result is not needed: a failed write is reported inside anfuegen.
    umbenennen(umbenennung.sprache, umbenennung.alt, umbenennung.neu);
}

// Writes the line, then brings a loaded stand up to date at once; a language not loaded only gets
// its file written.
bool Lernplan::anfuegen(const QString &sprache, const QByteArray &zeile, const QString &fehlertext)
{
    const auto pfad = Lernverlauf::pfad(m_umgebung.speicher, sprache);
    if (!pfad || !Lernverlauf::anhaengen(*pfad, {zeile})) {
        // Once, not after every answer of a test while the disk stays full.
        if (!m_schreibfehler.contains(sprache)) {
            m_schreibfehler.insert(sprache);
            m_umgebung.dienste.meldungen.zeigen(Zeilen({fehlertext, IoFehlertext()}), Programmtitel(), Symbol::Fehler);
        }
        return false;
    }
    // Success re-arms the message, so a failure after recovery is shown again.
    m_schreibfehler.remove(sprache);
    const auto it = m_staende.find(sprache);
    if (it != m_staende.end()) {
        if (Lernplanung::nachlesen(*it->second)) {
            emit geaendert(sprache);
        } else {
            // The file changed other than by appending: the stand is dropped, so stand() returns
            // null until the new load is taken over.
            m_staende.erase(it);
            laden(sprache);
        }
    }
    return true;
}

void Lernplan::einmalZeigen(const QString &sprache, const QString &art, const QString &text)
{
    // The key "lesen|<language>" lets a read error show once per language and run, while other
    // kinds for the same language still show.
    const QString schluessel = art + QLatin1Char('|') + sprache;
    if (m_gezeigt.contains(schluessel))
        return;
    m_gezeigt.insert(schluessel);
    m_umgebung.dienste.meldungen.zeigen(text, Programmtitel(), Symbol::Ausrufezeichen);
}

// Shows at most one message for the read error and one for skipped lines per language and run,
// plus each distinct store message once.
void Lernplan::berichten(const Lernstand &stand)
{
    const Lernverlauf::Lesebericht &b = stand.bericht;
    const QString name = dateiname(stand.pfad);
    QString fehler;
    switch (b.fehler) {
    case Lernverlauf::Lesefehler::Keiner:
        break;
    case Lernverlauf::Lesefehler::NichtLesbar:
        fehler =
            Zeilen({QStringLiteral("Der Lernverlauf \"%1\" kann nicht gelesen werden.").arg(name), IoFehlertext()});
        break;
    case Lernverlauf::Lesefehler::KeineDatei:
        fehler = QStringLiteral("Der Lernverlauf \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.").arg(name);
        break;
    case Lernverlauf::Lesefehler::Verweis:
        fehler = QStringLiteral("Der Lernverlauf \"%1\" ist eine Verknüpfung und wird weder gelesen noch geschrieben.")
                     .arg(name);
        break;
    case Lernverlauf::Lesefehler::ZuGross:
        fehler = QStringLiteral("Der Lernverlauf \"%1\" ist zu groß (%2 MB, höchstens %3 MB) und wird nicht gelesen.")
                     .arg(name)
                     .arg(b.groesse / (1024 * 1024))
                     .arg(Lernverlauf::Groessengrenze / (1024 * 1024));
        break;
    case Lernverlauf::Lesefehler::NeuereFassung:
        fehler = QStringLiteral("Der Lernverlauf \"%1\" stammt von einer neueren Programmversion und wird weder "
                                "gelesen noch ergänzt.")
                     .arg(name);
        break;
    }
    if (!fehler.isEmpty())
        einmalZeigen(stand.sprache, QStringLiteral("lesen"), fehler);
    if (b.uebersprungen() > 0)
        einmalZeigen(
            stand.sprache, QStringLiteral("zeilen"),
            QStringLiteral("Im Lernverlauf \"%1\" wurden %2 beschädigte oder unbekannte Zeile(n) übersprungen.")
                .arg(name)
                .arg(b.uebersprungen()));
    // Collected in the worker, shown here where windows may be used; the text is part of the key
    // so each distinct text shows once.
    for (const QString &text : stand.meldungen)
        einmalZeigen(stand.sprache, QStringLiteral("speicher:") + text, text);
}
