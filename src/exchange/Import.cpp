#include "exchange/Import.h"

#include "core/Grenzen.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Import {

namespace {

// The lesson is there already: as a file, or named in the list.
bool vorhanden(const Vokabelspeicher &speicher, const QString &sprache, const QString &name)
{
    const auto datei = speicher.lektionsDatei(sprache, name);
    if (datei && Buendel::Belegt(*datei))
        return true;
    const auto listenDatei = speicher.lektionenDatei(sprache);
    const auto liste = listenDatei ? speicher.listeLesen(*listenDatei) : std::nullopt;
    return liste && ListenIndex(*liste, name) >= 0;
}

// Adds the name as the last line of "Lektionen.dat", rewriting the file whole.
bool inListeAufnehmen(const Vokabelspeicher &speicher, const QString &sprache, const QString &name)
{
    const auto listenDatei = speicher.lektionenDatei(sprache);
    if (!listenDatei)
        return false;
    auto zeilen = Textdatei::lesen(*listenDatei);
    if (!zeilen)
        return false;
    if (zeilen->isEmpty())
        zeilen->append(Kopfzeile());
    zeilen->append(name);
    return Textdatei::schreiben(*listenDatei, *zeilen);
}

} // namespace

QString QuellpruefungsMeldung(Quellpruefung pruefung, const QString &quellpfad, const QString &buendel)
{
    switch (pruefung) {
    case Quellpruefung::PfadLeer:
        return QStringLiteral("Bitte gib einen Pfad an, aus dem Lektionen importiert werden sollen.");
    case Quellpruefung::KeineBuendel:
        return Zeilen({QStringLiteral("Im aktuellen Verzeichnis '") + quellpfad
                           + QStringLiteral("' existieren keine importierbaren Lektionen."),
                       QStringLiteral("Bitte gib einen anderen Pfad ein.")});
    case Quellpruefung::KeinBuendelGewaehlt:
        return QStringLiteral("Bitte markiere die Datei, die Du importieren möchtest.");
    case Quellpruefung::KeineLektionen:
        return QStringLiteral("Innerhalb der markierten Datei '") + buendel
               + QStringLiteral("' existieren keine Lektionen.");
    case Quellpruefung::KeineLektionGewaehlt:
        return QStringLiteral("Bitte wähle mindestens eine Lektion, die importiert werden soll.");
    case Quellpruefung::QuelleImSpeicher:
        return Zeilen({QStringLiteral("Aus dem Ordner '") + quellpfad
                           + QStringLiteral("' können keine Lektionen importiert werden."),
                       QStringLiteral("Bitte kopiere die Lektionen in einen anderen Ordner und starte den "
                                      "Import-Vorgang erneut.")});
    case Quellpruefung::InOrdnung:
        break;
    }
    return {};
}

bool QuelleImSpeicher(const Vokabelspeicher &speicher, const QString &quellpfad)
{
    return Buendel::ImOderUnterhalb(Buendel::Quellordner(quellpfad).pfad(), speicher.vokabelPfad());
}

QString AltFrage(const QString &buendel)
{
    return Zeilen({QStringLiteral("Bei der markierten Datei '") + buendel
                       + QStringLiteral("' handelt sich um einen Export, der mit der Vorgängerversion des Lexibors "
                                        "erstellt wurde."),
                   QStringLiteral("Wenn Du fortfährst, werden einige Dateien dieses Exportes teilkonvertiert, so "
                                  "dass sie nicht mehr mit der älteren Version des Lexibors verwendet werden können."),
                   QString(), QStringLiteral("Möchtest Du dennoch fortfahren ?")});
}

int LektionsdateienZaehlen(const Vokabelspeicher &speicher, const QString &sprache)
{
    const auto ordner = speicher.sprachOrdner(sprache);
    if (!ordner)
        return 0;
    int anzahl = 0;
    const QStringList dateien = QDir(*ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &datei : dateien) {
        if (Windows1252::gross(datei).endsWith(QStringLiteral(".DAT"))
            && Windows1252::gross(datei) != QStringLiteral("LEKTIONEN.DAT"))
            ++anzahl;
    }
    return anzahl;
}

Ergebnis Ausfuehren(const Vokabelspeicher &speicher, const Auftrag &auftrag, const Rueckrufe &rueckrufe)
{
    Ergebnis ergebnis;
    const auto sprachOrdner = speicher.sprachOrdner(auftrag.sprache);
    const bool zielBereit = sprachOrdner && speicher.ListenDateiAnlegen(*sprachOrdner, QStringLiteral("Lektionen.dat"));

    auto lektionsordner = auftrag.quelle.lektionsordner(auftrag.index);
    if (lektionsordner && Buendel::ImOderUnterhalb(*lektionsordner, speicher.vokabelPfad()))
        lektionsordner.reset();
    if (lektionsordner && zielBereit)
        Buendel::Quellordner::teilkonvertieren(*lektionsordner);

    int erledigt = 0;
    for (const QString &lektion : auftrag.lektionen) {
        if (LektionsdateienZaehlen(speicher, auftrag.sprache) >= hoechstzahlLektionen) {
            ergebnis.voll = true;
            break;
        }
        QString name = lektion;
        const auto inhalt = (zielBereit && lektionsordner && Buendel::IstLektionsname(lektion))
                                ? Buendel::Quellordner::lektionLesen(*lektionsordner, lektion)
                                : std::nullopt;
        if (!inhalt) {
            ergebnis.fehler = true;
            ++ergebnis.fehlgeschlagen;
        } else {
            bool beibehalten = false;
            bool ueberschreiben = false;
            while (!ueberschreiben && vorhanden(speicher, auftrag.sprache, name)) {
                const Konfliktantwort antwort = rueckrufe.konflikt ? rueckrufe.konflikt(name) : Konfliktantwort{};
                if (antwort.art == Konfliktantwort::Beibehalten) {
                    beibehalten = true;
                    break;
                }
                ueberschreiben = antwort.art == Konfliktantwort::Ueberschreiben;
                if (antwort.art == Konfliktantwort::Umbenennen && Buendel::IstLektionsname(antwort.name))
                    name = antwort.name;
            }
            if (!beibehalten) {
                const auto datei = speicher.lektionsDatei(auftrag.sprache, name);
                const bool neu = datei && !Buendel::Belegt(*datei);
                const auto listenDatei = speicher.lektionenDatei(auftrag.sprache);
                const auto liste = listenDatei ? speicher.listeLesen(*listenDatei) : std::nullopt;
                const bool gelistet = liste && ListenIndex(*liste, name) >= 0;
                bool geschrieben =
                    datei && liste && Textdatei::schreiben(*datei, QStringList{Kopfzeile()} + inhalt->zeilen);
                if (geschrieben && !gelistet && !inListeAufnehmen(speicher, auftrag.sprache, name)) {
                    geschrieben = false;
                    // The list does not name it: a new file must not stay behind unlisted.
                    if (neu)
                        QFile::remove(*datei);
                }
                if (geschrieben) {
                    ++ergebnis.importiert;
                    ergebnis.verworfeneZeilen += inhalt->verworfen;
                    if (inhalt->verworfen > 0)
                        ergebnis.fehler = true;
                } else {
                    ergebnis.fehler = true;
                    ++ergebnis.fehlgeschlagen;
                }
            }
        }
        ++erledigt;
        if (rueckrufe.fortschritt)
            rueckrufe.fortschritt(name, erledigt);
    }
    return ergebnis;
}

QString VollMeldung()
{
    return Zeilen({QStringLiteral("Es existieren bereits %1 Lektionen.").arg(hoechstzahlLektionen),
                   QStringLiteral("Weitere können nicht hinzugefügt werden."),
                   QStringLiteral("Der Lektionsimport wird daher an dieser Stelle abgebrochen.")});
}

QString SchlussMeldung(const Ergebnis &ergebnis)
{
    return ergebnis.fehler
               ? QStringLiteral("Während dem Import der markierten Lektionen ist mindestens ein Fehler aufgetreten.")
               : QStringLiteral("Die markierten Lektionen wurden erfolgreich importiert.");
}

QString KonfliktText(const QString &name)
{
    return Zeilen({QStringLiteral("Die Lektion '") + name + QStringLiteral("' existiert bereits."),
                   QStringLiteral("Wie soll nun mit dieser bereits vorhanden Lektion verfahren werden ?"),
                   QStringLiteral("Die zu importierende Lektion kann umbenannt werden, oder die bereits vorhandene "
                                  "kann überschrieben oder beibehalten werden.")});
}

} // namespace Import
