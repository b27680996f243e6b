/*
 * Updates a language's error-box lesson after a test. FehlerkastenAktualisieren reads the box
 * unless it is to be rewritten, blanks the wrong answers the box already holds, reports each phase
 * to the progress callback, and writes the lines that zusammenfuehren merges under the limit,
 * warning through the message service. The box is listed in the catalogue only when its file
 * exists afterwards.
 */
#include "testing/Fehlerkasten.h"

#include "core/Umgebung.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"

#include <QFileInfo>

namespace {

QString titel()
{
    return QStringLiteral("Der Fehlerkasten wird aktualisiert ...");
}

QString volltext()
{
    return QStringLiteral("Im Fehlerkasten befinden sich bereits %1 Vokabeln.").arg(hoechstzahlFehlerkasten);
}

QString keineWeiteren()
{
    return QStringLiteral("Weitere können nicht hinzugefügt werden.");
}

void warnen(Meldungen &meldungen, bool bereitsUeberfuellt)
{
    QStringList zeilen{volltext(), keineWeiteren()};
    // Only a box that is already over the limit gets this extra line, because then none of the
    // test's wrong answers were added.
    if (bereitsUeberfuellt)
        zeilen.append(QStringLiteral("Unter Umständen konnten nicht alle nichtgekonnten Vokabeln der letzten Abfrage "
                                     "in den Fehlerkasten eingetragen werden."));
    meldungen.zeigen(Zeilen(zeilen), titel(), Symbol::Ausrufezeichen);
}

// The lines of the new box: what it had, then the new wrong answers that are not in it
// yet, as far as the limit allows.
QStringList zusammenfuehren(const QStringList &bestand, const QStringList &neue, Meldungen &meldungen)
{
    QStringList zeilen = bestand;
    // The check is strictly more than the limit: a box holding exactly the limit goes on to the
    // loop, which warns only when a non-empty new line is left to add.
    if (bestand.size() > hoechstzahlFehlerkasten) {
        warnen(meldungen, true);
        return zeilen;
    }
    for (const QString &zeile : neue) {
        if (zeile.isEmpty())
            continue;
        if (zeilen.size() >= hoechstzahlFehlerkasten) {
            warnen(meldungen, false);
            break;
        }
        zeilen.append(zeile);
    }
    return zeilen;
}

void lektionListen(Katalog &katalog)
{
    Katalogliste &lektionen = katalog.lektionen();
    if (lektionen.ListenIndex(Fehlerkastenname()) >= 0)
        return;
    if (lektionen.istPlatzhalter(0))
        lektionen.entfernen(0);
    lektionen.hinzufuegen(Fehlerkastenname());
    katalog.LektionenSpeichern();
}

} // namespace

QStringList Fehlerkastenschritte()
{
    return {QStringLiteral("Die Lektion Fehlerkasten wird nun angelegt"),
            QStringLiteral("Die vorhandenen Einträge werden eingelesen"),
            QStringLiteral("Noch nicht vorhandene Einträge werden hinzugefügt"),
            QStringLiteral("Der Lektionsinhalt wird aktualisiert")};
}

void FehlerkastenAktualisieren(Umgebung &umgebung, const QStringList &falscheVokabeln, bool ersetzen,
                               const Fehlerkastenfortschritt &fortschritt)
{
    const QString sprache = umgebung.katalog.sprache();
    const auto pfad = umgebung.speicher.lektionsDatei(sprache, Fehlerkastenname());
    if (!pfad)
        return;

    QStringList neue = falscheVokabeln;
    QStringList bestand;
    bool schreiben = true;
    Fehlerkastenstand stand;
    // A new box has nothing to read or compare, so it gets one step with a maximum of 1, and all
    // wrong answers are written.
    if (!QFileInfo::exists(*pfad)) {
        stand = {Fehlerkastenschritte().at(0), 0, 1};
        fortschritt(stand);
    } else {
        // With ersetzen, bestand stays empty, so the box is written with the wrong answers alone.
        if (!ersetzen) {
            stand.status = Fehlerkastenschritte().at(1);
            fortschritt(stand);
            // A read failure clears schreiben, so an unread box is not overwritten with only the
            // new lines.
            const auto gelesen = umgebung.speicher.lektionszeilenLesen(*pfad);
            if (gelesen)
                bestand = *gelesen;
            else
                schreiben = false;
        }
        const auto anzahlNeue = static_cast<int>(neue.size());
        // The maximum is one unit per comparison plus one. For example, 3 stored lines and 4 wrong
        // answers give 13: the loop reaches 12 and the last phase fills the bar to 13.
        stand = {Fehlerkastenschritte().at(2), 0, static_cast<int>(bestand.size()) * anzahlNeue + 1};
        fortschritt(stand);
        for (const QString &zeile : std::as_const(bestand)) {
            // Exact comparison: lines that differ only in case are different entries.
            for (QString &neu : neue) {
                // Matches are cleared, not removed, so anzahlNeue stays valid for the progress
                // count; zusammenfuehren then skips the empty lines.
                if (neu == zeile)
                    neu.clear();
            }
            stand.wert += anzahlNeue;
            fortschritt(stand);
        }
    }
    stand.wert = stand.maximum;
    stand.status = Fehlerkastenschritte().at(3);
    fortschritt(stand);

    if (schreiben)
        umgebung.speicher.lektionszeilenSchreiben(*pfad, zusammenfuehren(bestand, neue, umgebung.dienste.meldungen));
    // A box that could not be written (a full disk) is not listed: no lesson without its file.
    if (QFileInfo::exists(*pfad))
        lektionListen(umgebung.katalog);
}
