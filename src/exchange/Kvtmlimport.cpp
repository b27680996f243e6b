/*
 * Prepares and runs the import of a KVTML document's lessons into one language of the store.
 * zielsprache picks the language. frage builds the confirmation text by running
 * Vokabelimport::pruefen over each lesson's rows and putting the reader's document-wide problems
 * in front. ausfuehren then passes each lesson, named by lektionsname, through
 * Vokabelimport::ausfuehren and adds up the results. Both frage and ausfuehren build their rows
 * with quellvokabeln, so the question lists what the run will reject.
 */
#include "exchange/Kvtmlimport.h"

#include "core/Katalog.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"

namespace Kvtmlimport {

namespace {

// Lines of the question that list what was left out, at most.
constexpr int hoechstzahlFragezeilen = 8;

// What the reader left out of the document; what cannot become an entry is told by the
// import run's own check.
bool betrifftDasDokument(const Kvtml::Problem &problem)
{
    using Art = Kvtml::Problem::Art;
    // The five kinds listed here concern single entries, which the per-lesson pruefen in frage
    // reports again; answering false keeps them from being listed twice.
    switch (problem.art) {
    case Art::DeutschFehlt:
    case Art::FremdFehlt:
    case Art::Klammeraffe:
    case Art::Steuerzeichen:
    case Art::ZuLang:
        return false;
    default:
        return true;
    }
}

} // namespace

QList<Vokabelimport::Quellvokabel> quellvokabeln(const Kvtml::Lektion &lektion)
{
    QList<Vokabelimport::Quellvokabel> zeilen;
    zeilen.reserve(lektion.vokabeln.size());
    for (qsizetype i = 0; i < lektion.vokabeln.size(); ++i) {
        const Vokabel &v = lektion.vokabeln.at(i);
        const int zeile = i < lektion.zeilen.size() ? static_cast<int>(lektion.zeilen.at(i)) : 0;
        // The third member is the sum of both sides' character counts, e.g. "Haus" and "dom" give
        // 7.
        zeilen.append({zeile, v, v.deutsch.size() + v.fremd.size()});
    }
    return zeilen;
}

QString zielsprache(const Katalog &katalog, const Kvtml::Dokument &dokument)
{
    // A language chosen in the main window wins even when the document names another one.
    if (!katalog.sprache().isEmpty())
        return katalog.sprache();
    const QString eigene = dokument.fremdsprache().name.trimmed();
    // A name that IstNeuerSprachname rejects gives an empty string, as does an empty name.
    return IstNeuerSprachname(eigene) ? eigene : QString();
}

QString frage(const Kvtml::Dokument &dokument, const QString &sprache)
{
    qsizetype vokabeln = 0;
    QStringList liste;
    for (const Kvtml::Lektion &lektion : dokument.lektionen) {
        // Every entry counts here, including those pruefen rejects below.
        vokabeln += lektion.vokabeln.size();
        for (const Vokabelimport::Abweisung &a : Vokabelimport::pruefen(quellvokabeln(lektion)).abgewiesen)
            liste.append(Vokabelimport::abweisungstext(a));
    }
    QStringList dokumentweit;
    for (const Kvtml::Problem &problem : dokument.probleme) {
        if (betrifftDasDokument(problem))
            dokumentweit.append(Kvtml::problemText(problem));
    }
    // Document-wide problems go first, so the eight-line cut below keeps them ahead of per-entry
    // rejections.
    liste = dokumentweit + liste;

    // With title "Russisch" the sentence reads "Das Dokument 'Russisch' enthält …"; an empty title
    // leaves "Das Dokument enthält …".
    const QString titel = dokument.titel.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(dokument.titel);
    const QString fremd = dokument.fremdsprache().name;
    QStringList zeilen{
        QStringLiteral("Das Dokument%1 enthält %2 %3 mit %4 %5%6.")
            .arg(titel, Vokabelimport::anzahlText(dokument.lektionen.size()),
                 dokument.lektionen.size() == 1 ? QStringLiteral("Lektion") : QStringLiteral("Lektionen"),
                 Vokabelimport::anzahlText(vokabeln),
                 vokabeln == 1 ? QStringLiteral("Vokabel") : QStringLiteral("Vokabeln"),
                 fremd.isEmpty() ? QString() : QStringLiteral(" (Deutsch – %1)").arg(fremd))};
    if (!liste.isEmpty()) {
        zeilen.append(QString());
        zeilen.append(QStringLiteral("Nicht übernommen wird:"));
        // With 11 collected lines the first 8 are shown, followed by "… und 3 weitere".
        zeilen += liste.mid(0, hoechstzahlFragezeilen);
        if (liste.size() > hoechstzahlFragezeilen)
            zeilen.append(QStringLiteral("… und %1 weitere").arg(liste.size() - hoechstzahlFragezeilen));
    }
    zeilen.append(QString());
    zeilen.append(
        QStringLiteral("Lernstände im Dokument werden nicht übernommen. Lektionen, die es in der Sprache schon "
                       "gibt, bekommen die neuen Vokabeln hinten angefügt. Eine Lektion, deren Name kein "
                       "Lektionsname sein kann (etwa in kyrillischer Schrift), heißt nach ihrer Stelle im "
                       "Dokument „Lektion 1“, „Lektion 2“ …"));
    zeilen.append(QString());
    zeilen.append(QStringLiteral("Sollen die Lektionen in die Sprache '%1' importiert werden ?").arg(sprache));
    return Zeilen(zeilen);
}

QString lektionsname(const QString &name, int nummer)
{
    // A name IstNeuerLektionsname rejects becomes e.g. "Lektion 3" for the third lesson of the
    // document.
    return IstNeuerLektionsname(name) ? name : QStringLiteral("Lektion %1").arg(nummer);
}

Vokabelimport::Ergebnis ausfuehren(Umgebung &umgebung, const Kvtml::Dokument &dokument, const QString &sprache,
                                   const QString &titel)
{
    Vokabelimport::Ergebnis summe;
    int nummer = 0;
    for (const Kvtml::Lektion &lektion : dokument.lektionen) {
        // Incrementing before the call gives the first lesson 1. Lessons that keep their own names
        // still use up a number, so a fallback name always matches the lesson's place in the
        // document.
        const QString name = lektionsname(lektion.name, ++nummer);
        const Vokabelimport::Ergebnis e =
            Vokabelimport::ausfuehren(umgebung, {sprache, name, quellvokabeln(lektion), true, titel});
        summe.lektionen += e.lektionen;
        summe.importiert += e.importiert;
        summe.abgewiesen += e.abgewiesen;
        // After a run reports abgebrochen no later lesson is tried; the counts of the lessons
        // already run stay in summe.
        if (e.abgebrochen) {
            summe.abgebrochen = true;
            break;
        }
    }
    return summe;
}

} // namespace Kvtmlimport
