/*
 * Checks a bundle's name and target folder, then writes the bundle: an index file
 * "<Bezeichnung>.exp" in the target folder and a new folder beside it holding copies of the chosen
 * lessons as ".dat" files. ZielPruefen runs its checks in a fixed order, and ZielpruefungsMeldung
 * turns the result into a message. Ausfuehren repeats the check and the test for an existing index
 * before it writes anything. Zielordner normalises the typed path once, so every later path is
 * built by plain concatenation. The Rueckrufe callbacks let the caller decide after each failed
 * step whether to go on, and they report progress per lesson.
 */
#include "exchange/Export.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Zeilen.h"
#include "exchange/Buendel.h"
#include "platform/Meldungen.h"

#include <QDir>
#include <QFileInfo>

namespace Export {

bool BezeichnungszeichenErlaubt(QChar zeichen)
{
    // Path separators, the characters Windows refuses in file names, and "@" are turned away as
    // they are typed. Every other character passes, so checking the whole name is still left to
    // ZielPruefen.
    return !QStringView(u"\\/:*?\"<>|@").contains(zeichen);
}

Zielpruefung ZielPruefen(const Vokabelspeicher &speicher, const QString &bezeichnung, const QString &zielpfad)
{
    // The first check that fails is returned, so a blank name together with a blank target reports
    // BezeichnungLeer.
    if (IstLeer(bezeichnung))
        return Zielpruefung::BezeichnungLeer;
    // The name is tested both alone and with ".exp" appended, because the index file carries that
    // ending. A name the file system would shorten, or one longer than hoechstlaengeBezeichnung,
    // is refused as well.
    if (!IstSichererName(bezeichnung) || !IstSichererName(bezeichnung + Buendel::endung())
        || VomDateisystemGekuerzt(bezeichnung) || bezeichnung.size() > hoechstlaengeBezeichnung)
        return Zielpruefung::BezeichnungUngueltig;
    if (IstLeer(zielpfad))
        return Zielpruefung::ZielLeer;
    const QString ordner = Zielordner(zielpfad);
    // The target must already exist as a folder, because nothing here creates it.
    if (!QFileInfo(ordner).isDir())
        return Zielpruefung::ZielFehlt;
    // ImOderUnterhalb resolves links, so a target that reaches the store through a link is refused
    // too.
    if (Buendel::ImOderUnterhalb(ordner, speicher.vokabelPfad()))
        return Zielpruefung::ZielImSpeicher;
    return Zielpruefung::InOrdnung;
}

QString ZielpruefungsMeldung(Zielpruefung pruefung, const QString &bezeichnung, const QString &zielpfad)
{
    switch (pruefung) {
    case Zielpruefung::BezeichnungLeer:
        return QStringLiteral("Bitte gib eine Bezeichnung für die Lektionen, die exportiert werden sollen, ein.");
    case Zielpruefung::BezeichnungUngueltig:
        return Zeilen({QStringLiteral("Die Bezeichnung '") + bezeichnung
                           + QStringLiteral("' kann nicht als Dateiname verwendet werden."),
                       QStringLiteral("Bitte gib eine andere Bezeichnung ein.")});
    case Zielpruefung::ZielLeer:
        return QStringLiteral("Bitte gib einen Ordner an, in den die ausgewählten Lektionen exportiert werden sollen.");
    case Zielpruefung::ZielFehlt:
        return Zeilen({QStringLiteral("Der Ordner '") + zielpfad + QStringLiteral("' existiert nicht."),
                       QStringLiteral("Bitte wähle ein anderes Verzeichnis.")});
    case Zielpruefung::ZielImSpeicher:
        return Zeilen({QStringLiteral("Die Vokabeln können nicht in das Verzeichnis '") + zielpfad
                           + QStringLiteral("' kopiert werden."),
                       QStringLiteral("Bitte wähle einen anderen Zielordner.")});
    case Zielpruefung::InOrdnung:
        break;
    }
    // InOrdnung, and any value outside the enum, gives an empty text.
    return {};
}

QString Zielordner(const QString &zielpfad)
{
    // Separators become "/" first, so cleanPath and the trailing-slash test behave the same on
    // every platform. For example, "exports/../ziel" with working folder /home/u becomes
    // "/home/u/exports/../ziel", is cleaned to "/home/u/ziel" and returned as "/home/u/ziel/". The
    // root "/" already ends with "/" and is returned as it is.
    const QString ordner = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(zielpfad)).absoluteFilePath());
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

bool IndexVorhanden(const QString &zielordner, const QString &bezeichnung)
{
    // Belegt also counts folders and dangling links, so any of them at the index's path blocks the
    // run.
    return Buendel::Belegt(zielordner + bezeichnung + Buendel::endung());
}

QString BereitsExportiertMeldung(const QString &bezeichnung)
{
    return Zeilen({QStringLiteral("Es wurden bereits Lektionen unter der Bezeichnung '") + bezeichnung
                       + QStringLiteral("' in das angegebene Verzeichnis exportiert."),
                   QStringLiteral("Bitte wähle entweder eine andere Bezeichnung oder einen anderen Ordner.")});
}

QString FreienOrdnerSuchen(const QString &zielordner, const QString &bezeichnung)
{
    QString name = bezeichnung;
    // Tries bezeichnung, then "bezeichnung 1", "bezeichnung 2" and so on until nothing stands at
    // the path. With "Urlaub" and "Urlaub 1" taken, the folder becomes "Urlaub 2".
    for (int n = 1; Buendel::Belegt(zielordner + name); ++n)
        name = bezeichnung + QLatin1Char(' ') + QString::number(n);
    // The numbered name is checked again before it becomes a folder. QDir::mkdir returns false for
    // a folder that appeared in the meantime, so nothing existing is reused, and either failure
    // gives an empty name.
    if (!IstSichererName(name) || !QDir(zielordner).mkdir(name))
        return {};
    return name;
}

Ergebnis Ausfuehren(const Vokabelspeicher &speicher, const QString &sprache, const QStringList &lektionen,
                    const QString &bezeichnung, const QString &zielpfad, const Rueckrufe &rueckrufe)
{
    Ergebnis ergebnis;
    const QString ziel = Zielordner(zielpfad);
    // The checks are repeated here so the run never depends on the dialog having called
    // ZielPruefen. A failed check counts as both error and abort, without asking the user.
    if (ZielPruefen(speicher, bezeichnung, zielpfad) != Zielpruefung::InOrdnung) {
        ergebnis.fehler = ergebnis.abgebrochen = true;
        return ergebnis;
    }
    // An existing index is never overwritten. Setting indexVorhanden lets the caller show
    // BereitsExportiertMeldung instead of a general error.
    if (IndexVorhanden(ziel, bezeichnung)) {
        ergebnis.indexVorhanden = ergebnis.abgebrochen = true;
        return ergebnis;
    }
    const QString indexDatei = ziel + bezeichnung + Buendel::endung();

    // A failed step asks whether to go on; "no" ends the run here.
    const auto fehlgeschlagen = [&] {
        ergebnis.fehler = true;
        // Without a fehlerFortsetzen callback, every failure stops the run. The lambda returns
        // true when the caller must stop.
        const bool weiter = rueckrufe.fehlerFortsetzen ? rueckrufe.fehlerFortsetzen() : false;
        ergebnis.abgebrochen = !weiter;
        return !weiter;
    };

    ergebnis.ordnername = FreienOrdnerSuchen(ziel, bezeichnung);
    if (ergebnis.ordnername.isEmpty() && rueckrufe.ordnerFehler)
        rueckrufe.ordnerFehler();
    const QString buendelOrdner = ergebnis.ordnername.isEmpty() ? ziel : ziel + ergebnis.ordnername + QLatin1Char('/');

    QStringList index{Kopfzeile(), Buendel::pfadZeile() + ergebnis.ordnername};
    // The index is on disk before any lesson is copied, so a run that breaks off midway still
    // leaves a readable bundle.
    if (!Textdatei::schreiben(indexDatei, index) && fehlgeschlagen())
        return ergebnis;

    int erledigt = 0;
    for (const QString &lektion : lektionen) {
        const auto quelle = speicher.lektionsDatei(sprache, lektion);
        // The ".dat" name is checked because that is the file written. A lesson the store has no
        // file for, an unsafe name and a failed copy all count as one failed step.
        const bool kopiert = quelle && IstSichererName(lektion + QStringLiteral(".dat"))
                             && Textdatei::kopieren(*quelle, buendelOrdner + lektion + QStringLiteral(".dat"));
        if (!kopiert && fehlgeschlagen())
            return ergebnis;
        index.append(lektion);
        // The whole list is rewritten each time: after k lessons the file holds the header, the
        // folder line and k names.
        if (!Textdatei::schreiben(indexDatei, index) && fehlgeschlagen())
            return ergebnis;
        ++erledigt;
        // erledigt is 1 after the first lesson, 2 after the second, and so on.
        if (rueckrufe.fortschritt)
            rueckrufe.fortschritt(lektion, erledigt);
    }
    return ergebnis;
}

} // namespace Export
