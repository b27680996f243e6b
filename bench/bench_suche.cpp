// Times the complete search of a store against a plain text search over the same lesson
// files: expression "haus", part of a meaning, case ignored, all languages, every hit
// collected; and LC_ALL=C grep -r -c -F -i haus over the store folder. Both run several
// times with the page cache warm; the best times and their ratio are printed.
//
//   build/bench/suchspeicher_erzeugen /usr/share/trans/de-en /work/suchspeicher
//   build/bench/bench_suche /work/suchspeicher [Durchgänge] [Arbeiter]
//
// Needs grep on the PATH. The store generator needs the dictionary of Debian's package
// trans-de-en (apt-get install trans-de-en), read at generation time only.
#include "Grep.h"
#include "Testdienste.h"
#include "core/Vokabelspeicher.h"
#include "search/Suchlauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

struct Suchergebnis
{
    double zeit;
    qsizetype treffer;
    qint64 vokabeln;
    int lektionen;
    int nichtDurchsucht;
    std::size_t speicher;
};

Suchergebnis suchZeit(const Vokabelspeicher &speicher, const QStringList &sprachen, int arbeiter)
{
    QElapsedTimer uhr;
    uhr.start();
    Suchlauf lauf(speicher, Suchkriterien{QStringLiteral("haus"), false, false, sprachen});
    lauf.starten(arbeiter);
    lauf.warten();
    const double zeit = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    return {zeit,
            lauf.treffer().anzahl(),
            lauf.stand().vokabeln,
            lauf.stand().lektionenGesamt,
            lauf.nichtDurchsuchteLektionen(),
            lauf.treffer().speicherbedarf()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/suchspeicher");
    const int durchgaenge = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // Worker threads of the search; 0: one per core, as the program runs it.
    const int arbeiter = argc > 3 ? std::max(0, atoi(argv[3])) : 0;
    TestMeldungen meldungen;
    const Vokabelspeicher speicher(ordner, meldungen);
    const auto sprachen = speicher.listeLesen(speicher.sprachenDatei());
    if (!sprachen) {
        std::fprintf(stderr, "%s enthält keinen Speicher\n", qPrintable(ordner));
        return 1;
    }

    // Warm the page cache with both readers first.
    grepZeit(speicher.vokabelPfad());
    Suchergebnis letzte = suchZeit(speicher, *sprachen, arbeiter);

    QList<double> grepZeiten;
    QList<double> suchZeiten;
    for (int i = 0; i < durchgaenge; ++i) {
        grepZeiten.append(grepZeit(speicher.vokabelPfad()));
        letzte = suchZeit(speicher, *sprachen, arbeiter);
        suchZeiten.append(letzte.zeit);
        std::printf("Durchgang %d: Suche %.3f s, grep %.3f s\n", i + 1, suchZeiten.last(), grepZeiten.last());
    }
    std::sort(grepZeiten.begin(), grepZeiten.end());
    std::sort(suchZeiten.begin(), suchZeiten.end());
    const double suche = suchZeiten.first();
    const double grep = grepZeiten.first();
    std::printf("Speicher: %d Sprachen, %d Lektionen, %lld Vokabeln, %d nicht durchsucht\n",
                static_cast<int>(sprachen->size()), letzte.lektionen, static_cast<long long>(letzte.vokabeln),
                letzte.nichtDurchsucht);
    std::printf("Treffer: %lld, %.1f Bytes je Treffer\n", static_cast<long long>(letzte.treffer),
                letzte.treffer ? static_cast<double>(letzte.speicher) / static_cast<double>(letzte.treffer) : 0.0);
    std::printf("Suche (beste von %d): %.3f s (Median %.3f s)\n", durchgaenge, suche,
                suchZeiten.at(suchZeiten.size() / 2));
    std::printf("grep  (beste von %d): %.3f s (Median %.3f s)\n", durchgaenge, grep,
                grepZeiten.at(grepZeiten.size() / 2));
    std::printf("Verhältnis Suche / grep: %.2f\n", suche / grep);
    return 0;
}
