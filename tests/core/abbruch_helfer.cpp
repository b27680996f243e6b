// Saves the store's files in a loop, version 0 and 1 in turn, until it is killed:
//   abbruch_helfer <program folder>
// or imports the lesson "Neu" of the bundle "B" in the bundle folder into "Englisch" and
// removes it again, in a loop:
//   abbruch_helfer <program folder> <bundle folder>
// or appends answers to the review history of "Englisch", going on from the answers already
// there:
//   abbruch_helfer <program folder> verlauf
// Says "los" once the first round is done, so a kill meets the saves in full swing however
// slow the build.
#include "Abbruchdaten.h"
#include "Testdienste.h"

#include "core/Vokabelspeicher.h"
#include "exchange/Import.h"
#include "review/Lernverlauf.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void los()
{
    std::fputs("los\n", stdout);
    std::fflush(stdout);
}

int speichern(const Vokabelspeicher &speicher)
{
    const QString englisch = QStringLiteral("Englisch");
    for (int runde = 1;; ++runde) {
        const int v = runde % 2;
        if (!speicher.lektionSchreiben(englisch, QStringLiteral("Lektion"), Abbruchdaten::vokabeln(v))
            || !speicher.listeSchreiben(speicher.sprachenDatei(), Abbruchdaten::sprachen(v))
            || !speicher.listeSchreiben(*speicher.lektionenDatei(englisch), Abbruchdaten::lektionen(v))
            || !speicher.listeSchreiben(*speicher.lektionsDatei(englisch, QStringLiteral("Fehlerkasten")),
                                        Abbruchdaten::kasten(v)))
            return 1;
        if (runde == 1)
            los();
    }
}

// The lesson is removed as the lessons editor removes one: its file first, then its line.
int importieren(const Vokabelspeicher &speicher, const QString &buendelOrdner)
{
    const QString englisch = QStringLiteral("Englisch");
    const Buendel::Quellordner quelle(buendelOrdner);
    const auto index = quelle.indexLesen(QStringLiteral("B"));
    if (!index)
        return 2;
    Import::Rueckrufe rueckrufe;
    // Left listed without its file by a kill while it was removed: the import fills it.
    rueckrufe.konflikt = [](const QString &) {
        return Import::Konfliktantwort{Import::Konfliktantwort::Ueberschreiben, {}};
    };
    for (int runde = 1;; ++runde) {
        const auto ergebnis = Import::Ausfuehren(speicher, {quelle, *index, index->lektionen, englisch}, rueckrufe);
        if (ergebnis.fehler || ergebnis.importiert != 1)
            return 1;
        const auto liste = speicher.listeLesen(*speicher.lektionenDatei(englisch));
        if (!liste || !speicher.LektionLoeschen(englisch, QStringLiteral("Neu")))
            return 1;
        QStringList ohne = *liste;
        ohne.removeAll(QStringLiteral("Neu"));
        if (!speicher.listeSchreiben(*speicher.lektionenDatei(englisch), ohne))
            return 1;
        if (runde == 1)
            los();
    }
}

int verlaufAnhaengen(const Vokabelspeicher &speicher)
{
    const auto pfad = Lernverlauf::pfad(speicher, QStringLiteral("Englisch"));
    if (!pfad)
        return 1;
    qint64 n = 0;
    // A line a kill cut is dropped by the next append, so only the answers count.
    Lernverlauf::lesen(*pfad, [&n](const Lernverlauf::Zeile &z) {
        if (z.art == Lernverlauf::Zeile::Art::Antwort)
            ++n;
    });
    for (int runde = 1;; ++runde) {
        if (!Lernverlauf::anhaengen(*pfad, {Abbruchdaten::verlaufszeile(static_cast<int>(++n))}))
            return 1;
        if (runde == 1)
            los();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    TestMeldungen meldungen;
    const Vokabelspeicher speicher(QString::fromLocal8Bit(argv[1]), meldungen);
    if (argc == 3)
        return qstrcmp(argv[2], "verlauf") == 0 ? verlaufAnhaengen(speicher)
                                                : importieren(speicher, QString::fromLocal8Bit(argv[2]));
    return speichern(speicher);
}
