/*
 * Builds the search dialog's scope list and picks or checks the scope in it. It also formats the
 * counters and assembles the German message texts. The scope functions work together:
 * UmfangEintraege builds the items, UmfangWaehlen or UmfangPruefen pick one, and SprachenImUmfang
 * turns that item back into languages.
 */
#include "search/Suche.h"

#include "core/Windows1252.h"
#include "platform/Meldungen.h"

namespace Suche {

QStringList UmfangEintraege(const QStringList &sprachen)
{
    QStringList eintraege;
    // With one language or none there is no "Allen Sprachen" item. {"Englisch", "Französisch"}
    // gives {"Allen Sprachen", "Englisch", "Französisch"}.
    if (sprachen.size() > 1)
        eintraege.append(alleSprachen());
    return eintraege + sprachen;
}

int UmfangWaehlen(const QStringList &eintraege, const QString &gemerkt)
{
    // The comparison here is exact. An empty list or an unknown name selects index 0.
    const int gefunden = static_cast<int>(eintraege.indexOf(gemerkt));
    return gefunden >= 0 ? gefunden : 0;
}

std::optional<QString> UmfangPruefen(const QStringList &eintraege, const QString &text)
{
    const QString gross = Windows1252::gross(text);
    // The first item that matches in upper case is returned in its own spelling, so typing
    // "englisch" yields "Englisch".
    for (const QString &eintrag : eintraege) {
        if (Windows1252::gross(eintrag) == gross)
            return eintrag;
    }
    return std::nullopt;
}

QString UmfangUnbekannt(const QString &text)
{
    return Zeilen(
        {QStringLiteral("Die Sprache '") + text + QStringLiteral("' existiert nicht."),
         QStringLiteral("Bitte gib eine andere Bezeichnung ein, oder wähle eine Sprache aus der Liste aus.")});
}

QStringList SprachenImUmfang(const QString &umfang, const QStringList &sprachen)
{
    // Any other scope text is returned alone, without a check against sprachen.
    if (umfang == alleSprachen())
        return sprachen;
    return {umfang};
}

QString Zaehler(int wert, int gesamt)
{
    return QString::number(wert) + QLatin1Char('/') + QString::number(gesamt);
}

QString Prozent(int begonnen, int gesamt, const QLocale &locale)
{
    // A total of 0 gives 0.0 instead of dividing by zero. For 1 of 3 the value is 33.333…, which
    // prints as "33.3", or "33,3" in a German locale.
    const double prozent = gesamt > 0 ? 100.0 * begonnen / gesamt : 0.0;
    return locale.toString(prozent, 'f', 1);
}

int FortschrittMaximum(int gesamt)
{
    // A total of 0 gives 1, so the bar always has a maximum of at least 1.
    return gesamt > 0 ? gesamt : 1;
}

QString KeinAusdruck()
{
    return QStringLiteral("Bitte gib den Ausdruck ein, nach dem gesucht werden soll.");
}

QString KeineTreffer()
{
    return QStringLiteral("Bei der Suche wurden keine Entsprechungen gefunden.");
}

QString Uebersprungen(int lektionen, int sprachen)
{
    QStringList zeilen;
    // A count of zero adds no line, so with no skipped lessons or lists the list passed to Zeilen
    // is empty.
    if (lektionen == 1)
        zeilen.append(QStringLiteral("1 Lektion konnte nicht gelesen werden und wurde nicht durchsucht."));
    else if (lektionen > 1)
        zeilen.append(
            QStringLiteral("%1 Lektionen konnten nicht gelesen werden und wurden nicht durchsucht.").arg(lektionen));
    if (sprachen == 1)
        zeilen.append(QStringLiteral(
            "Bei 1 Sprache konnte die Liste der Lektionen nicht gelesen werden; sie wurde übersprungen."));
    else if (sprachen > 1)
        zeilen.append(QStringLiteral("Bei %1 Sprachen konnte die Liste der Lektionen nicht gelesen werden; sie wurden "
                                     "übersprungen.")
                          .arg(sprachen));
    return Zeilen(zeilen);
}

QString StatusSchreibung(bool beachten)
{
    return QStringLiteral("Groß- und Kleinschreibung beachten: ")
           + (beachten ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

QString StatusGesamterAusdruck(bool gesamt)
{
    return QStringLiteral("Gesamten Ausdruck suchen: ") + (gesamt ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

QString ReportVerlassen()
{
    return Zeilen({QStringLiteral("Möchtest Du den Report wirklich verlassen ?"),
                   QStringLiteral("Wenn Du fortfährst, gehen die Liste der gefundenen Entsprechungen verloren.")});
}

} // namespace Suche
