#pragma once

#include "exchange/Buendel.h"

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

struct Ergebnis
{
    bool fehler = false;
    // The run stopped because the language holds hoechstzahlLektionen lessons.
    bool voll = false;
    int importiert = 0;
    int fehlgeschlagen = 0;
    // Lines of imported lessons the store could not take (see Buendel::LektionAuswerten).
    int verworfeneZeilen = 0;
};

// The lesson files of a language folder: files ending in ".dat" but "Lektionen.dat".
int LektionsdateienZaehlen(const Vokabelspeicher &speicher, const QString &sprache);

// Converts the bundle folder's ".Kro" files, then imports each lesson: a name the store
// cannot take, a lesson file that is missing or unreadable counts as a failure and the next
// lesson follows. Each lesson file is written whole before its name is added to
// "Lektionen.dat" (rewritten whole), and removed again when that fails, so the list and
// the files never disagree.
Ergebnis Ausfuehren(const Vokabelspeicher &speicher, const Auftrag &auftrag, const Rueckrufe &rueckrufe);

QString VollMeldung();
QString SchlussMeldung(const Ergebnis &ergebnis);
QString KonfliktText(const QString &name);

} // namespace Import
