// Saves the store's files in a loop, version 0 and 1 in turn, until it is killed:
//   abbruch_helfer <program folder>
// or appends answers to the review history of "Englisch", going on from the answers
// already there:
//   abbruch_helfer <program folder> verlauf
// Says "los" once the first round of saves is done, so a kill meets the saves in full
// swing however slow the build.
#include "Abbruchdaten.h"
#include "Testdienste.h"

#include "core/Vokabelspeicher.h"
#include "review/Lernverlauf.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void los()
{
    std::fputs("los\n", stdout);
    std::fflush(stdout);
}

int verlaufAnhaengen(const Vokabelspeicher &speicher)
{
    const auto pfad = Lernverlauf::pfad(speicher, QStringLiteral("Englisch"));
    if (!pfad)
        return 1;
    qint64 n = 0;
    Lernverlauf::lesen(*pfad, [&n](const Lernverlauf::Zeile &) { ++n; });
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
        return qstrcmp(argv[2], "verlauf") == 0 ? verlaufAnhaengen(speicher) : 2;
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
