#pragma once

#include "exchange/Buendel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Vokabelspeicher;

// Reading a bundle into one language of the store: the checks of the source page and the
// run with its conflict decisions.
namespace Import {

// The source page's checks that need no question, in the wizard's order.
enum class Quellpruefung {
    PfadLeer,
    KeineBuendel,
    KeinBuendelGewaehlt,
    KeineLektionen,
    KeineLektionGewaehlt,
    // The store's root or a folder inside it: a bundle there could rename the store's files.
    QuelleImSpeicher,
    InOrdnung,
};
QString QuellpruefungsMeldung(Quellpruefung pruefung, const QString &quellpfad, const QString &buendel);
bool QuelleImSpeicher(const Vokabelspeicher &speicher, const QString &quellpfad);
QString AltFrage(const QString &buendel);

// What the conflict dialog answered for a lesson whose name the target language has.
struct Konfliktantwort
{
    enum Art { Beibehalten, Ueberschreiben, Umbenennen };
    Art art = Beibehalten;
    // The new name of Umbenennen; a blank or unusable one asks again.
    QString name;
};

struct Rueckrufe
{
    // The lesson name exists in the target language (as a file or in its list).
    std::function<Konfliktantwort(const QString &name)> konflikt;
    // After each lesson: the name it was handled under and how many are done.
    std::function<void(const QString &name, int erledigt)> fortschritt;
};

struct Auftrag
{
    Buendel::Quellordner quelle;
    Buendel::Index index;
    // The selected lessons, in the list's order.
    QStringList lektionen;
    QString sprache;
};

// A lesson that was not imported, and why, or that was imported shortened.
struct Lektionsbericht
{
    enum class Ausgang {
        Gekuerzt,
        // The name breaks the rule of lesson names (IstNeuerLektionsname).
        KeinLektionsname,
        // The bundle names a folder that is missing or lies outside its own folder.
        OrdnerUngueltig,
        Fehlt,
        Verweis,
        KeineDatei,
        ZuGross,
        Unlesbar,
        // The lesson or its line in "Lektionen.dat" could not be written.
        NichtGespeichert,
    };
    // The name it was imported under; the bundle's name when it was not imported.
    QString lektion;
    Ausgang ausgang = Ausgang::Gekuerzt;
    // ZuGross: the file's size in bytes.
    qint64 groesse = 0;
    // Gekuerzt: entries beyond hoechstzahlVokabeln, and lines that are no entry.
    int ueberzaehlig = 0;
    int unbrauchbar = 0;
};

struct Ergebnis
{
    bool fehler = false;
    // The run stopped because the language holds hoechstzahlLektionen lessons.
    bool voll = false;
    int importiert = 0;
    int fehlgeschlagen = 0;
    // Lines of imported lessons the store could not take (see Buendel::LektionAuswerten).
    int verworfeneZeilen = 0;
    // Every lesson refused or shortened, in the order of the run.
    QList<Lektionsbericht> bericht;
};

// The lesson files of a language folder: files ending in ".dat" but "Lektionen.dat".
int LektionsdateienZaehlen(const Vokabelspeicher &speicher, const QString &sprache);

// Converts the bundle folder's ".Kro" files, then imports each lesson: a name the store
// cannot take, a lesson file that is missing or unreadable counts as a failure and the next
// lesson follows. A new lesson's name is added to "Lektionen.dat" (rewritten whole) before
// its file is written whole, and taken out again when the file cannot be written: however
// the run ends, even killed, no lesson file stands in the folder that the list does not name.
Ergebnis Ausfuehren(const Vokabelspeicher &speicher, const Auftrag &auftrag, const Rueckrufe &rueckrufe);

QString VollMeldung();
QString SchlussMeldung(const Ergebnis &ergebnis);
// What became of a lesson, for the list at the end of the run.
QString BerichtText(const Lektionsbericht &zeile);
QString KonfliktText(const QString &name);

} // namespace Import
