#include "editing/Sprachbearbeitung.h"

#include "core/Grenzen.h"
#include "core/Umgebung.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"
#include "editing/NeueNamen.h"
#include "platform/Meldungen.h"

bool SprachnameBestaetigbar(const QString &name)
{
    return Windows1252::gross(name) != Windows1252::gross(Kopfzeile());
}

Sprachausgang SpracheUebernehmen(Umgebung &umgebung, const QString &name, bool aendern, const QString &titel)
{
    Meldungen &meldungen = umgebung.dienste.meldungen;
    Katalog &katalog = umgebung.katalog;
    Katalogliste &sprachen = katalog.sprachen();
    const auto hinweis = [&](const QStringList &zeilen) {
        meldungen.zeigen(Zeilen(zeilen), titel, Symbol::Information);
        return Sprachausgang::Offen;
    };

    // A rename does not change the number of languages, so only adding meets the limit.
    if (!aendern && sprachen.anzahl() >= hoechstzahlSprachen) {
        meldungen.zeigen(Zeilen({QStringLiteral("Es existieren bereits %1 Sprachen.").arg(hoechstzahlSprachen),
                                 QStringLiteral("Weitere können leider nicht hinzugefügt werden.")}),
                         titel, Symbol::Ausrufezeichen);
        return Sprachausgang::Abgewiesen;
    }

    // A name that cannot be a folder of its own, or that would read as the empty list's
    // placeholder, is no valid name either.
    if (IstLeer(name) || !NeuerSprachnameNutzbar(umgebung.speicher, name)
        || Windows1252::gross(name) == Windows1252::gross(sprachen.platzhalter()))
        return hinweis({QStringLiteral("Du hast keine gültige Bezeichnung für die neue Sprache eingegeben."),
                        QStringLiteral("Bitte korrigiere Deine Eingabe.")});

    const QString alt = katalog.sprache();
    const bool eigenerName = aendern && Windows1252::gross(name) == Windows1252::gross(alt);
    if (sprachen.ListenIndex(name) >= 0 && !eigenerName)
        return hinweis({QStringLiteral("Die Sprache '") + name + QStringLiteral("' existiert bereits."),
                        QStringLiteral("Bitte gib eine andere Bezeichnung ein.")});

    bool ok = false;
    if (aendern) {
        ok = umgebung.speicher.SpracheUmbenennen(alt, name);
        if (ok)
            sprachen.ListenEintragErsetzen(alt, name);
    } else {
        // A folder or list left over from an earlier language of that name is taken over.
        const auto ordner = umgebung.speicher.sprachOrdner(name);
        ok = ordner && umgebung.speicher.ListenDateiAnlegen(*ordner, QStringLiteral("Lektionen.dat"));
        if (ok) {
            if (sprachen.istPlatzhalter(0))
                sprachen.leeren();
            sprachen.auswaehlen(sprachen.hinzufuegen(name));
        }
    }
    if (!ok) {
        meldungen.zeigen(QStringLiteral("Während dem Durchführen der nötigen Änderungen ist ein Fehler aufgetreten."),
                         titel, Symbol::Fehler);
        return Sprachausgang::Offen;
    }
    katalog.SprachenSpeichern();
    katalog.AuswahlSicherstellen();
    return Sprachausgang::Uebernommen;
}
