/*
 * Keeps a private copy of one language's lesson list and records each add, rename and removal as a
 * Lektionsaenderung, changing only that copy at first. Hinzufuegen and Umbenennen both pass
 * through eingeben, which runs its checks in a fixed order before anything is recorded. Entfernen
 * records removals without checks. Anwenden later replays m_aenderungen in the recorded order
 * through anwenden, which touches the store first and the catalogue's list only on success, and
 * then rewrites the lesson list file.
 */
#include "editing/Lektionsbearbeitung.h"

#include "core/Grenzen.h"
#include "core/Programm.h"
#include "core/Umgebung.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"
#include "editing/NeueNamen.h"
#include "platform/Meldungen.h"

namespace {

const QString fehlerkasten = Fehlerkastenname();

// Both sides are compared in Windows-1252 upper case, so a name that differs from the error box's
// name or from the placeholder only in case is reserved as well.
bool istReserviert(const QString &name)
{
    const QString gross = Windows1252::gross(name);
    return gross == Windows1252::gross(fehlerkasten) || gross == Windows1252::gross(Katalog::lektionenPlatzhalter());
}

// Shared by the add and rename paths; only the error-box rename also clears the text box.
QString reserviertText()
{
    return Zeilen({QStringLiteral("Die folgenden beiden Bezeichnungen können nicht verwendet werden:"),
                   QStringLiteral("1. Fehlerkasten"), QStringLiteral("2. Es sind noch keine Lektionen vorhanden"),
                   QString(), QStringLiteral("Bitte gib eine andere Bezeichnung ein.")});
}

} // namespace

// m_liste is built with the placeholder text, as the catalogue's list is, but the loop below never
// adds the placeholder entry itself.
Lektionsbearbeitung::Lektionsbearbeitung(Umgebung &umgebung)
    : m_umgebung(umgebung)
    , m_sprache(umgebung.katalog.sprache())
    , m_liste(Katalog::lektionenPlatzhalter())
{
    const Katalogliste &lektionen = umgebung.katalog.lektionen();
    for (const QString &lektion : lektionen.eintraege()) {
        // The catalogue shows the placeholder as an entry when it has no lessons; it must not
        // become a lesson of the editor.
        if (lektion == lektionen.platzhalter())
            continue;
        m_liste.hinzufuegen(lektion);
        // Nothing to report here: a lesson still without its file shows when it is used.
        lektionsdateiAnlegen(lektion);
    }
    // When the catalogue holds only its placeholder, m_liste stays empty and the start selection
    // stays -1 rather than pointing at the placeholder's row.
    if (m_liste.anzahl() > 0)
        m_startauswahl = lektionen.ausgewaehlt();
}

Eingabeausgang Lektionsbearbeitung::Hinzufuegen(const QString &name)
{
    return eingeben(false, QString(), name);
}

Eingabeausgang Lektionsbearbeitung::Umbenennen(const QString &fokussiert, const QString &name)
{
    return eingeben(true, fokussiert, name);
}

// Adding checks the limit, then the name, then reserved names, then duplicates. A rename checks
// reserved names and duplicates first, and only then a missing focused entry, an unusable name and
// the error box.
Eingabeausgang Lektionsbearbeitung::eingeben(bool umbenennen, const QString &fokussiert, const QString &name)
{
    // A name that cannot be a file of its own is refused like no name at all.
    const bool keinName = name.isEmpty() || !NeuerLektionsnameNutzbar(m_umgebung.speicher, m_sprache, name);

    // A rename does not change the number of lessons, so only adding meets the limit.
    if (!umbenennen && m_liste.anzahl() >= hoechstzahlLektionen)
        return {Zeilen({QStringLiteral("Es existieren bereits %1 Lektionen.").arg(hoechstzahlLektionen),
                        QStringLiteral("Mehr als %1 Lektionen können zu einer Sprache nicht hinzugefügt werden.")
                            .arg(hoechstzahlLektionen)})};
    // The limit is tested first, so with a full list an empty name still gets the limit message.
    if (!umbenennen && keinName)
        return {QStringLiteral("Du hast keine Bezeichnung für die Lektion, die Du hinzufügen möchtest, eingeben.")};
    if (istReserviert(name))
        return {reserviertText()};

    if (m_liste.ListenIndex(name) >= 0) {
        // A hit is only a clash when this is not a rename of the focused entry into the same name
        // in upper case. For example, renaming "Verben" to "VERBEN" is recorded at once, skipping
        // the later rename checks.
        if (!umbenennen || Windows1252::gross(name) != Windows1252::gross(fokussiert))
            return {Zeilen({QStringLiteral("Die Lektion '") + name + QStringLiteral("' existiert bereits."),
                            QStringLiteral("Bitte gib eine andere Bezeichnung ein.")}),
                    Textfeldfolge::AllesMarkieren};
        return umbenennenAufzeichnen(fokussiert, name);
    }

    if (!umbenennen) {
        m_aenderungen.append({Lektionsaenderung::Hinzufuegen, name, {}});
        // The index is looked up after insertion, so the selection follows the new entry to
        // wherever the list placed it.
        m_liste.hinzufuegen(name);
        return {QString(), Textfeldfolge::Leeren, m_liste.ListenIndex(name)};
    }
    // No focused entry means there is nothing to rename.
    if (IstLeer(fokussiert))
        return {QStringLiteral("Bitte wähle in der Liste die Lektion aus, die umbenannt werden soll.")};
    if (keinName)
        return {QStringLiteral("Bitte gib den Namen ein, in den die Lektion '") + fokussiert
                    + QStringLiteral("' umbenannt werden soll."),
                Textfeldfolge::Leeren};
    // The error box may be removed, but it never gets another name.
    if (fokussiert == fehlerkasten)
        return {reserviertText(), Textfeldfolge::Leeren};
    return umbenennenAufzeichnen(fokussiert, name);
}

// The text box keeps its text (Behalten), and the selection moves to the renamed entry.
Eingabeausgang Lektionsbearbeitung::umbenennenAufzeichnen(const QString &alt, const QString &neu)
{
    m_aenderungen.append({Lektionsaenderung::Umbenennen, alt, neu});
    m_liste.ListenEintragErsetzen(alt, neu);
    return {QString(), Textfeldfolge::Behalten, m_liste.ListenIndex(neu)};
}

void Lektionsbearbeitung::Entfernen(const QStringList &markierte)
{
    // Each name is looked up again after the earlier removals, so shifted rows do not matter; the
    // removals are recorded in the order of markierte.
    for (const QString &lektion : markierte) {
        m_aenderungen.append({Lektionsaenderung::Entfernen, lektion, {}});
        m_liste.entfernen(m_liste.ListenIndex(lektion));
    }
}

bool Lektionsbearbeitung::Anwenden(const QString &fokussiert)
{
    Katalog &katalog = m_umgebung.katalog;
    Katalogliste &lektionen = katalog.lektionen();
    // Drops the catalogue's placeholder so that added lessons do not sit beside it.
    if (lektionen.istPlatzhalter(0))
        lektionen.leeren();

    bool ok = true;
    for (const Lektionsaenderung &aenderung : std::as_const(m_aenderungen)) {
        // The first failing change stops the loop; the changes after it are never applied.
        if (!anwenden(aenderung)) {
            ok = false;
            break;
        }
    }
    // The save comes before "&& ok" so that it also runs after a failure and the list file matches
    // the changes already made.
    ok = katalog.LektionenSpeichern() && ok;
    if (!ok) {
        m_umgebung.dienste.meldungen.zeigen(IoFehlertext(), QStringLiteral("I/O-Fehler 4"), Symbol::Fehler);
        return false;
    }
    // The selection goes by name; a focused name not found leaves the catalogue's selection as it
    // is.
    const int index = lektionen.ListenIndex(fokussiert);
    if (index >= 0)
        lektionen.auswaehlen(index);
    return true;
}

bool Lektionsbearbeitung::anwenden(const Lektionsaenderung &aenderung)
{
    const Vokabelspeicher &speicher = m_umgebung.speicher;
    Katalogliste &lektionen = m_umgebung.katalog.lektionen();
    switch (aenderung.art) {
    // Each case changes the files first and the catalogue's list only afterwards, so a failed
    // change leaves the list untouched.
    case Lektionsaenderung::Hinzufuegen:
        // A file of that name left over on disk is taken over unchanged.
        if (!lektionsdateiAnlegen(aenderung.name))
            return false;
        lektionen.hinzufuegen(aenderung.name);
        return true;
    case Lektionsaenderung::Umbenennen:
        if (!speicher.LektionUmbenennen(m_sprache, aenderung.name, aenderung.neuerName))
            return false;
        lektionen.ListenEintragErsetzen(aenderung.name, aenderung.neuerName);
        return true;
    case Lektionsaenderung::Entfernen:
        if (!speicher.LektionLoeschen(m_sprache, aenderung.name))
            return false;
        lektionen.entfernen(lektionen.ListenIndex(aenderung.name));
        return true;
    }
    // Reached only for an art value outside the enum; it counts as a failure.
    return false;
}

bool Lektionsbearbeitung::lektionsdateiAnlegen(const QString &lektion) const
{
    const Vokabelspeicher &speicher = m_umgebung.speicher;
    const auto ordner = speicher.sprachOrdner(m_sprache);
    // The chain needs the language folder and a buildable lesson path before anything is created,
    // and stops at the first step that fails.
    return ordner && speicher.lektionsDatei(m_sprache, lektion)
           && speicher.ListenDateiAnlegen(*ordner, lektion + QStringLiteral(".dat"));
}

Loeschfrage LoeschfrageStellen(const QStringList &markierte)
{
    const QString folge = QStringLiteral("Auch alle bereits eingetragenen Vokabeln gehen bei diesem Vorgang verloren.");
    // One marked lesson is named in the question; several are counted instead, for example "Sollen
    // die 3 markierten Lektionen ...".
    if (markierte.size() == 1)
        return {QStringLiteral("Lektion löschen ?"), Zeilen({QStringLiteral("Soll die Lektion '") + markierte.first()
                                                                 + QStringLiteral("' wirklich gelöscht werden ?"),
                                                             folge})};
    return {QStringLiteral("Lektionen löschen ?"),
            Zeilen({QStringLiteral("Sollen die ") + QString::number(markierte.size())
                        + QStringLiteral(" markierten Lektionen wirklich gelöscht werden ?"),
                    folge})};
}
