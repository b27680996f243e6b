/*
 * Imports lessons from a bundle into one language of the store and builds the texts the import
 * dialog shows. Ausfuehren first makes sure the language's lesson list exists and that the
 * bundle's lesson folder is present and outside the store. It then renames ".Kro" files in that
 * folder and takes each chosen lesson in turn: it checks the name, reads the file, settles any
 * clash with an existing lesson through the konflikt callback, and writes the lesson with
 * lektionSpeichern, list line first. Every lesson that is refused or shortened leaves one line in
 * the report, which BerichtText turns into a sentence. The run stops once the language holds
 * hoechstzahlLektionen lesson files.
 */
#include "exchange/Import.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace Import {

namespace {

// The lesson is there already: as a file, or named in the list.
bool vorhanden(const Vokabelspeicher &speicher, const QString &sprache, const QString &name)
{
    const auto datei = speicher.lektionsDatei(sprache, name);
    // Belegt counts any file, folder or link at the lesson's path, so even a stray folder of that
    // name makes the lesson present.
    if (datei && Buendel::Belegt(*datei))
        return true;
    const auto listenDatei = speicher.lektionenDatei(sprache);
    const auto liste = listenDatei ? speicher.listeLesen(*listenDatei) : std::nullopt;
    // A lesson that is listed but has no file also counts as present, so importing onto it goes
    // through the conflict question too. An unreadable list is treated like one without the name.
    return liste && ListenIndex(*liste, name) >= 0;
}

// Writes a lesson. A name the list does not hold yet goes into "Lektionen.dat" first, as its
// last line (the file rewritten whole), so a run killed between the two leaves at worst a
// listed lesson without its file, which the user sees (the lessons editor gives it an empty
// one), never a file nobody sees. When the lesson cannot be written, its line goes again.
bool lektionSpeichern(const Vokabelspeicher &speicher, const QString &sprache, const QString &name,
                      const QStringList &zeilen)
{
    const auto datei = speicher.lektionsDatei(sprache, name);
    const auto listenDatei = speicher.lektionenDatei(sprache);
    const auto liste = listenDatei ? speicher.listeLesen(*listenDatei) : std::nullopt;
    // The list is read twice: listeLesen serves the lookup by name, and Textdatei::lesen gives the
    // lines that get rewritten and, on failure, restored. The second read happens only when the
    // first succeeded.
    const auto alteZeilen = liste ? Textdatei::lesen(*listenDatei) : std::nullopt;
    if (!datei || !alteZeilen)
        return false;
    const bool gelistet = ListenIndex(*liste, name) >= 0;
    if (!gelistet) {
        QStringList neueZeilen = *alteZeilen;
        // An empty list file gets the header line before its first name, so [] becomes [header,
        // name].
        if (neueZeilen.isEmpty())
            neueZeilen.append(Kopfzeile());
        neueZeilen.append(name);
        if (!Textdatei::schreiben(*listenDatei, neueZeilen))
            return false;
    }
    // The lesson file gets the store's header line followed by the entry lines taken from the
    // bundle.
    if (Textdatei::lektionSchreiben(*datei, QStringList{Kopfzeile()} + zeilen))
        return true;
    // Only a line this call added is taken back; a lesson that was listed before keeps its line.
    if (!gelistet)
        Textdatei::schreiben(*listenDatei, *alteZeilen);
    return false;
}

Lektionsbericht::Ausgang ausgang(Buendel::Dateifehler::Art art)
{
    using Art = Buendel::Dateifehler::Art;
    using Ausgang = Lektionsbericht::Ausgang;
    // Keiner, Unlesbar and any value outside the enum all end as Unlesbar, so a failed read with
    // no error recorded still reports an unreadable file.
    switch (art) {
    case Art::Fehlt:
        return Ausgang::Fehlt;
    case Art::Verweis:
        return Ausgang::Verweis;
    case Art::KeineDatei:
        return Ausgang::KeineDatei;
    case Art::ZuGross:
        return Ausgang::ZuGross;
    case Art::Keiner:
    case Art::Unlesbar:
        break;
    }
    return Ausgang::Unlesbar;
}

QString anzahl(qint64 n)
{
    // Numbers come out in German style with "." grouping, so 12345 becomes "12.345".
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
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
    // The source path is made absolute through Quellordner before the comparison, so a relative
    // path typed into the dialog is compared against the store's path as an absolute one.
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
    // A language without a folder counts as zero lessons.
    if (!ordner)
        return 0;
    int anzahl = 0;
    // Hidden and system files are listed too, so they count towards the limit.
    const QStringList dateien = QDir(*ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &datei : dateien) {
        // Names are compared in upper case, so "b.Dat" counts and "Lektionen.dat" is left out
        // whatever its case. For example, "A.dat", "b.DAT", "Lektionen.dat" and "notiz.txt" give
        // 2.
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
    // zielBereit holds only when the language has a folder and ListenDateiAnlegen succeeds for its
    // list file. When it is false, every lesson is reported as NichtGespeichert instead of the run
    // stopping.
    const bool zielBereit = sprachOrdner && speicher.ListenDateiAnlegen(*sprachOrdner, QStringLiteral("Lektionen.dat"));

    auto lektionsordner = auftrag.quelle.lektionsordner(auftrag.index);
    // A lesson folder inside the store is treated like a missing folder, so each lesson reports
    // OrdnerUngueltig.
    if (lektionsordner && Buendel::ImOderUnterhalb(*lektionsordner, speicher.vokabelPfad()))
        lektionsordner.reset();
    // The renaming runs only when lessons can be saved. It does not look at the bundle's
    // generation, and a ".dat" file that already exists keeps the matching ".Kro" file from being
    // renamed.
    if (lektionsordner && zielBereit)
        Buendel::Quellordner::teilkonvertieren(*lektionsordner);

    int erledigt = 0;
    for (const QString &lektion : auftrag.lektionen) {
        // The files are counted afresh before each lesson, because each import can add one. Once
        // the limit is reached, voll is set and the loop stops, while the lessons imported before
        // that stay in place.
        if (LektionsdateienZaehlen(speicher, auftrag.sprache) >= hoechstzahlLektionen) {
            ergebnis.voll = true;
            break;
        }
        QString name = lektion;
        // Records one refused lesson under its bundle name with the reason and, for a file that is
        // too big, its size; both line counts stay zero.
        const auto abgelehnt = [&](Lektionsbericht::Ausgang grund, qint64 groesse = 0) {
            ergebnis.fehler = true;
            ++ergebnis.fehlgeschlagen;
            ergebnis.bericht.append({lektion, grund, groesse, 0, 0});
        };
        Buendel::Dateifehler dateifehler;
        // The file is read only when every earlier condition holds, so the else-if chain below can
        // tell which one failed. dateifehler is filled only by the read.
        const auto inhalt = (zielBereit && lektionsordner && IstNeuerLektionsname(lektion))
                                ? Buendel::Quellordner::lektionLesen(*lektionsordner, lektion, &dateifehler)
                                : std::nullopt;
        // The order of the checks decides the reported reason: a bad name comes before a bad
        // folder, that before an unusable list, and that before a read error.
        if (!IstNeuerLektionsname(lektion)) {
            abgelehnt(Lektionsbericht::Ausgang::KeinLektionsname);
        } else if (!lektionsordner) {
            abgelehnt(Lektionsbericht::Ausgang::OrdnerUngueltig);
        } else if (!zielBereit) {
            abgelehnt(Lektionsbericht::Ausgang::NichtGespeichert);
        } else if (!inhalt) {
            abgelehnt(ausgang(dateifehler.art), dateifehler.groesse);
        } else {
            bool beibehalten = false;
            bool ueberschreiben = false;
            // The question repeats until the name is free, the user keeps the old lesson, or the
            // user chooses to overwrite. A rename to a name IstNeuerLektionsname rejects leaves
            // the name unchanged, so the same question comes again; a rename to another taken name
            // asks about that name.
            while (!ueberschreiben && vorhanden(speicher, auftrag.sprache, name)) {
                // Without a konflikt callback, a default-constructed answer is used.
                const Konfliktantwort antwort = rueckrufe.konflikt ? rueckrufe.konflikt(name) : Konfliktantwort{};
                if (antwort.art == Konfliktantwort::Beibehalten) {
                    beibehalten = true;
                    break;
                }
                ueberschreiben = antwort.art == Konfliktantwort::Ueberschreiben;
                if (antwort.art == Konfliktantwort::Umbenennen && IstNeuerLektionsname(antwort.name))
                    name = antwort.name;
            }
            // A lesson kept with Beibehalten gets no report line and sets no error, but it still
            // counts towards erledigt.
            if (!beibehalten) {
                if (lektionSpeichern(speicher, auftrag.sprache, name, inhalt->zeilen)) {
                    ++ergebnis.importiert;
                    ergebnis.verworfeneZeilen += inhalt->verworfen();
                    // The Gekuerzt line carries the entries beyond the limit and the unusable
                    // lines separately, so BerichtText can name each kind.
                    if (inhalt->verworfen() > 0) {
                        ergebnis.fehler = true;
                        ergebnis.bericht.append(
                            {name, Lektionsbericht::Ausgang::Gekuerzt, 0, inhalt->ueberzaehlig, inhalt->unbrauchbar});
                    }
                } else {
                    abgelehnt(Lektionsbericht::Ausgang::NichtGespeichert);
                }
            }
        }
        // erledigt counts every lesson handled, refused ones included. fortschritt gets the name
        // the lesson was stored under, which after a rename differs from the bundle's name.
        ++erledigt;
        if (rueckrufe.fortschritt)
            rueckrufe.fortschritt(name, erledigt);
    }
    return ergebnis;
}

QString VollMeldung()
{
    // arg inserts the limit without German grouping, unlike anzahl.
    return Zeilen({QStringLiteral("Es existieren bereits %1 Lektionen.").arg(hoechstzahlLektionen),
                   QStringLiteral("Weitere können nicht hinzugefügt werden."),
                   QStringLiteral("Der Lektionsimport wird daher an dieser Stelle abgebrochen.")});
}

QString SchlussMeldung(const Ergebnis &ergebnis)
{
    // One refused or shortened lesson is enough for the failure message.
    return ergebnis.fehler
               ? QStringLiteral("Während dem Import der markierten Lektionen ist mindestens ein Fehler aufgetreten.")
               : QStringLiteral("Die markierten Lektionen wurden erfolgreich importiert.");
}

QString BerichtText(const Lektionsbericht &zeile)
{
    using Ausgang = Lektionsbericht::Ausgang;
    const QString nicht = QStringLiteral("nicht importiert: ");
    switch (zeile.ausgang) {
    case Ausgang::Gekuerzt: {
        QStringList teile;
        // For example, ueberzaehlig 1 and unbrauchbar 3 give "gekürzt: 1 Eintrag über der Grenze
        // von <hoechstzahlVokabeln> je Lektion und 3 unbrauchbare Zeilen weggelassen".
        if (zeile.ueberzaehlig > 0)
            teile.append((zeile.ueberzaehlig == 1 ? QStringLiteral("1 Eintrag")
                                                  : anzahl(zeile.ueberzaehlig) + QStringLiteral(" Einträge"))
                         + QStringLiteral(" über der Grenze von %1 je Lektion").arg(anzahl(hoechstzahlVokabeln)));
        if (zeile.unbrauchbar > 0)
            teile.append(zeile.unbrauchbar == 1 ? QStringLiteral("1 unbrauchbare Zeile")
                                                : anzahl(zeile.unbrauchbar) + QStringLiteral(" unbrauchbare Zeilen"));
        return QStringLiteral("gekürzt: ") + teile.join(QStringLiteral(" und ")) + QStringLiteral(" weggelassen");
    }
    case Ausgang::KeinLektionsname:
        return nicht + QStringLiteral("kein zulässiger Lektionsname");
    case Ausgang::OrdnerUngueltig:
        return nicht + QStringLiteral("der Ordner des Exports fehlt oder ist unzulässig");
    case Ausgang::Fehlt:
        return nicht + QStringLiteral("die Datei fehlt im Export");
    case Ausgang::Verweis:
        return nicht + QStringLiteral("die Datei ist eine Verknüpfung");
    case Ausgang::KeineDatei:
        return nicht + QStringLiteral("keine gewöhnliche Datei");
    case Ausgang::ZuGross:
        // Sizes are whole kilobytes, rounded down by integer division: 2,500,000 bytes shows as
        // "2.441 KB".
        return nicht
               + QStringLiteral("die Datei ist zu groß (%1 KB, höchstens %2 KB)")
                     .arg(anzahl(zeile.groesse / 1024), anzahl(hoechstgroesseBuendellektion / 1024));
    case Ausgang::Unlesbar:
        return nicht + QStringLiteral("die Datei kann nicht gelesen werden");
    case Ausgang::NichtGespeichert:
        // NichtGespeichert, and any value outside the enum, gets the fallback text after the
        // switch.
        break;
    }
    return nicht + QStringLiteral("die Lektion konnte nicht gespeichert werden");
}

QString KonfliktText(const QString &name)
{
    return Zeilen({QStringLiteral("Die Lektion '") + name + QStringLiteral("' existiert bereits."),
                   QStringLiteral("Wie soll nun mit dieser bereits vorhanden Lektion verfahren werden ?"),
                   QStringLiteral("Die zu importierende Lektion kann umbenannt werden, oder die bereits vorhandene "
                                  "kann überschrieben oder beibehalten werden.")});
}

} // namespace Import
