// Saves the store's files in a loop, version 0 and 1 in turn, until it is killed:
//   abbruch_helfer <program folder>
// Says "los" once the first round of saves is done, so a kill meets the saves in full
// swing however slow the build.
#include "Abbruchdaten.h"
#include "Testdienste.h"

#include "core/Vokabelspeicher.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    TestMeldungen meldungen;
    const Vokabelspeicher speicher(QString::fromLocal8Bit(argv[1]), meldungen);
    const QString englisch = QStringLiteral("Englisch");
    for (int runde = 1;; ++runde) {
        const int v = runde % 2;
        if (!speicher.lektionSchreiben(englisch, QStringLiteral("Lektion"), Abbruchdaten::vokabeln(v))
            || !speicher.listeSchreiben(speicher.sprachenDatei(), Abbruchdaten::sprachen(v))
            || !speicher.listeSchreiben(*speicher.lektionenDatei(englisch), Abbruchdaten::lektionen(v))
            || !speicher.listeSchreiben(*speicher.lektionsDatei(englisch, QStringLiteral("Fehlerkasten")),
                                        Abbruchdaten::kasten(v)))
            return 1;
        if (runde == 1) {
            std::fputs("los\n", stdout);
            std::fflush(stdout);
        }
    }
}
