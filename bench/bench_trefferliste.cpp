// Times the results list with a million hits: the model-based view from creation to its
// first painted page, then scrolling page by page and jumping to either end.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_trefferliste [Treffer]
#include "search/Suchtreffer.h"
#include "search/Treffermodell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include <cstdio>

namespace {

double sekunden(const QElapsedTimer &uhr)
{
    return static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The first argument sets the number of hits, a million when none is given.
    const qsizetype anzahl = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;

    Suchtreffer treffer;
    QList<Suchtreffer::Lektion> lektionen;
    // Makes 500 lesson entries, numbered with three zero-padded digits, so i = 6 gives "Lektion
    // 007".
    for (int i = 0; i < 500; ++i)
        lektionen.append(
            {QStringLiteral("Englisch"), QStringLiteral("Lektion %1").arg(i + 1, 3, 10, QLatin1Char('0'))});
    treffer.lektionenSetzen(lektionen);
    // Every third hit (i % 3 == 0) is the short text. The lesson index is i / 2000 % 500, so hits
    // 0 to 1999 go to lesson 0; with a million hits, each of the 500 lessons gets exactly 2000.
    for (qsizetype i = 0; i < anzahl; ++i)
        treffer.anhaengen(i % 3 ? QByteArrayView("Hausaufgabe [Schulaufgabe]") : QByteArrayView("Rathaus"),
                          static_cast<qint32>(i / 2000 % 500));
    std::printf("%lld Treffer, %.1f Bytes je Treffer\n", static_cast<long long>(treffer.anzahl()),
                static_cast<double>(treffer.speicherbedarf()) / static_cast<double>(treffer.anzahl()));

    QElapsedTimer uhr;
    // The clock runs from before the model is built, so the time covers model creation as well as
    // the first paint.
    uhr.start();
    Treffermodell modell(treffer);
    QTreeView liste;
    liste.setRootIsDecorated(false);
    liste.setUniformRowHeights(true);
    liste.setModel(&modell);
    liste.resize(640, 400);
    liste.show();
    liste.repaint();
    QCoreApplication::processEvents();
    std::printf("Öffnen bis zur ersten Seite: %.3f s\n", sekunden(uhr));

    QScrollBar *leiste = liste.verticalScrollBar();
    uhr.restart();
    const int schritte = 1000;
    // Each step scrolls one page and repaints at once, so the time per page includes painting it.
    for (int i = 0; i < schritte; ++i) {
        leiste->triggerAction(QAbstractSlider::SliderPageStepAdd);
        liste.viewport()->repaint();
    }
    std::printf("Blättern: %.3f ms je Seite (%d Seiten)\n", sekunden(uhr) * 1000.0 / schritte, schritte);

    uhr.restart();
    // Each jump is repainted before the next, so both ends are actually drawn.
    liste.scrollToBottom();
    liste.viewport()->repaint();
    liste.scrollToTop();
    liste.viewport()->repaint();
    std::printf("Ans Ende und zurück: %.3f ms\n", sekunden(uhr) * 1000.0);
    return 0;
}
