/*
 * Implements the prerequisite checks behind the commands. Each check looks at the catalog's
 * language and lesson lists and at the entry count of the selected lesson. When something is
 * missing, it either shows an information message under the given title or asks whether to create
 * it, and turns a Yes into the Pruefausgang of the window that creates it. The file also removes
 * the selected language after confirmation, and selects a list item by its typed beginning.
 */
#include "core/Befehlspruefung.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "core/Windows1252.h"
#include "platform/Meldungen.h"

namespace {

// Offers to create the first language.
Pruefausgang spracheAnbieten(Meldungen &meldungen)
{
    const Antwort antwort = meldungen.fragen(Zeilen({QStringLiteral("Es existiert noch keine Sprache."),
                                                     QStringLiteral("Soll nun eine Sprache angelegt werden ?")}),
                                             QStringLiteral("Sprache anlegen ?"));
    // Yes leads to the language-adding window; any other answer is Halt.
    return antwort == Antwort::Ja ? Pruefausgang::SpracheHinzufuegen : Pruefausgang::Halt;
}

Pruefausgang lektionAnbieten(Meldungen &meldungen)
{
    const Antwort antwort = meldungen.fragen(Zeilen({QStringLiteral("Es existiert noch keine Lektion."),
                                                     QStringLiteral("Soll nun eine Lektion angelegt werden ?")}),
                                             QStringLiteral("Lektion anlegen ?"));
    return antwort == Antwort::Ja ? Pruefausgang::LektionenBearbeiten : Pruefausgang::Halt;
}

// Counts the store's entries for the catalog's selected language and lesson.
int vokabelnDerLektion(Umgebung &umgebung)
{
    return umgebung.speicher.VokabelnZaehlen(umgebung.katalog.sprache(), umgebung.katalog.lektion());
}

} // namespace

Pruefausgang VoraussetzungenPruefen(Umgebung &umgebung, const QString &befehl)
{
    Meldungen &meldungen = umgebung.dienste.meldungen;
    const Katalog &katalog = umgebung.katalog;
    // Order matters: a missing language is offered before a missing lesson, and entries are
    // counted only when both exist, so a call makes at most one offer.
    if (!katalog.sprachen().hatEchteEintraege())
        return spracheAnbieten(meldungen);
    if (!katalog.lektionen().hatEchteEintraege())
        return lektionAnbieten(meldungen);
    // The entry-adding command needs no entry. Any other command opens with at least one entry and
    // otherwise offers entering some.
    if (befehl == QLatin1String("Vokabeln eintragen") || vokabelnDerLektion(umgebung) > 0)
        return Pruefausgang::Oeffnen;
    const Antwort antwort = meldungen.fragen(Zeilen({QStringLiteral("In die Lektion '") + katalog.lektion()
                                                         + QStringLiteral("' wurden noch keine Vokabeln eingetragen."),
                                                     QStringLiteral("Möchtest Du nun Vokabeln eintragen ?")}),
                                             QStringLiteral("Vokabeln eintragen ?"));
    return antwort == Antwort::Ja ? Pruefausgang::VokabelnEintragen : Pruefausgang::Halt;
}

bool SprachenVorhanden(Umgebung &umgebung, const QString &zweiteZeile, const QString &titel)
{
    if (umgebung.katalog.sprachen().hatEchteEintraege())
        return true;
    umgebung.dienste.meldungen.zeigen(Zeilen({QStringLiteral("Es existieren noch keine Sprachen."), zweiteZeile}),
                                      titel, Symbol::Information);
    return false;
}

bool SpracheZumAendernVorhanden(Umgebung &umgebung, const QString &titel)
{
    if (umgebung.katalog.sprachen().hatEchteEintraege())
        return true;
    umgebung.dienste.meldungen.zeigen(QStringLiteral("Es sind noch keine Sprachen vorhanden."), titel,
                                      Symbol::Information);
    return false;
}

Pruefausgang LektionenPruefen(Umgebung &umgebung)
{
    // Only a language is required, since the lesson window is where a lesson gets created.
    if (umgebung.katalog.sprachen().hatEchteEintraege())
        return Pruefausgang::Oeffnen;
    return spracheAnbieten(umgebung.dienste.meldungen);
}

bool FuenfVokabelnVorhanden(Umgebung &umgebung, const QString &titel)
{
    if (vokabelnDerLektion(umgebung) >= mindestzahlMultipleChoice)
        return true;
    umgebung.dienste.meldungen.zeigen(
        Zeilen({QStringLiteral("Die Lektion '") + umgebung.katalog.lektion()
                    + QStringLiteral("' enthält weniger als %1 Vokabeleinträge.").arg(mindestzahlMultipleChoice),
                QStringLiteral("Daher kann die Funktion Multiple Choice nicht ausgeführt werden.")}),
        titel, Symbol::Information);
    return false;
}

Pruefausgang AchtVokabelnPruefen(Umgebung &umgebung, const QString &titel)
{
    // A missing lesson gets the creation offer, so a Yes leads to LektionenBearbeiten rather than
    // Halt.
    if (!umgebung.katalog.lektionen().hatEchteEintraege())
        return lektionAnbieten(umgebung.dienste.meldungen);
    if (vokabelnDerLektion(umgebung) >= mindestzahlMemory)
        return Pruefausgang::Oeffnen;
    umgebung.dienste.meldungen.zeigen(
        Zeilen({QStringLiteral("In der Lektion '") + umgebung.katalog.lektion()
                    + QStringLiteral("' befinden sich weniger als %1 Vokabeln.").arg(mindestzahlMemory),
                QStringLiteral("Das Vokabel-Spiel kann jedoch nur gestartet werden, wenn in die markierte Lektion "
                               "bereits %1 oder mehr Vokabeln eingetragen wurden.")
                    .arg(mindestzahlMemory)}),
        titel, Symbol::Information);
    return Pruefausgang::Halt;
}

bool SpracheEntfernen(Umgebung &umgebung)
{
    Katalog &katalog = umgebung.katalog;
    const QString sprache = katalog.sprache();
    // Without a selected language nothing is asked, and the lessons are not reloaded.
    if (sprache.isEmpty())
        return false;
    const Antwort antwort = umgebung.dienste.meldungen.fragen(
        Zeilen({QStringLiteral("Soll die Sprache '") + sprache + QStringLiteral("' wirklich entfernt werden ?"),
                QStringLiteral("Alle enthaltenen Lektionen und Vokabeln gehen dabei unwiederruflich verloren.")}),
        QStringLiteral("Sprache entfernen"));
    const bool entfernen = antwort == Antwort::Ja;
    if (entfernen) {
        // The folder is deleted only when the store resolves one for the language; the list item
        // is replaced either way.
        if (const auto ordner = umgebung.speicher.sprachOrdner(sprache))
            umgebung.speicher.OrdnerLoeschen(*ordner);
        // The item is replaced by an empty text, then the list is saved and a selection ensured,
        // in that order, before the lessons are reloaded below.
        katalog.sprachen().ListenEintragErsetzen(sprache, QString());
        katalog.SprachenSpeichern();
        katalog.AuswahlSicherstellen();
    }
    // Either way the lesson list follows the language list's selection.
    katalog.SprachauswahlBehandeln();
    return entfernen;
}

void EintragAnwaehlen(Katalogliste &liste, const QString &text)
{
    // Blank input selects nothing.
    if (IstLeer(text))
        return;
    const QString anfang = Windows1252::gross(text);
    for (int i = 0; i < liste.anzahl(); ++i) {
        // Compares upper-cased prefixes of equal length. Typing "ha" against items "Apfel" and
        // "Haus" gives "HA" against "AP" and "HA", so index 1 matches.
        if (Windows1252::gross(liste.text(i).left(text.size())) != anfang)
            continue;
        // The search ends at the first match even when that item is already selected or is a
        // placeholder, so a later matching item is never chosen.
        if (i != liste.ausgewaehlt() && !liste.istPlatzhalter(i))
            liste.auswaehlen(i);
        return;
    }
}
