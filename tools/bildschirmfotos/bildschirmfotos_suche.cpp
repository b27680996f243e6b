// Pictures of the search windows for a look by eye: the criteria page, the status page
// while a long search runs, and the results with many hits. Runs on the offscreen
// platform over a generated store (see bench/suchspeicher_erzeugen.cpp):
//
//   QT_QPA_PLATFORM=offscreen build/tools/bildschirmfotos/bildschirmfotos_suche /work/suchspeicher /tmp/fotos
#include "Testdienste.h"

#include "core/Start.h"
#include "core/Umgebung.h"
#include "search/ui/frmSuchen.h"
#include "search/ui/frmSuchergebnisse.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <cstdio>

namespace {

// Pending events run first, so the window is painted before it is grabbed; a failed save is
// reported and the run goes on.
void speichern(QWidget &fenster, const QString &datei)
{
    QCoreApplication::processEvents();
    if (!fenster.grab().save(datei))
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(datei));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Needs the program folder holding the store, and the target folder.
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s <Programmordner> <Zielordner>\n", argv[0]);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(ziel);
    // The test doubles provide the services, and StartAusfuehren loads the store from the given
    // folder.
    Testdoppel doppel;
    Umgebung umgebung(QString::fromLocal8Bit(argv[1]), doppel.dienste());
    StartAusfuehren(umgebung);

    frmSuchen suchen(umgebung);
    suchen.show();
    suchen.findChild<QLineEdit *>(QStringLiteral("txtAusdruck"))->setText(QStringLiteral("haus"));
    speichern(suchen, ziel + QStringLiteral("/suchen-kriterien.png"));

    suchen.findChild<QPushButton *>(QStringLiteral("btnSuchen"))->click();
    // Events run for 350 ms in slices of up to 50 ms, so the status page is grabbed while the
    // search is still running; a search that ends sooner is grabbed already finished.
    QElapsedTimer warten;
    warten.start();
    while (warten.elapsed() < 350)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    speichern(suchen, ziel + QStringLiteral("/suchen-status.png"));
    // Waits until the search ends, sleeping until more events come.
    while (suchen.laeuft())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);

    frmSuchergebnisse ergebnisse(umgebung, suchen.treffer(), suchen.kriterien());
    ergebnisse.show();
    speichern(ergebnisse, ziel + QStringLiteral("/suchergebnisse.png"));
    auto *liste = ergebnisse.findChild<QTreeView *>(QStringLiteral("lstVokabeln"));
    // Scrolls the list to its end for the second picture of the results.
    liste->scrollToBottom();
    speichern(ergebnisse, ziel + QStringLiteral("/suchergebnisse-ende.png"));
    std::printf("%lld Treffer\n", static_cast<long long>(suchen.treffer().anzahl()));
    // Message boxes are only recorded by the doubles, so they are printed here for a look.
    for (const auto &box : doppel.meldungen.boxen)
        std::printf("Meldung: %s | %s\n", qPrintable(box.titel), qPrintable(box.text));
    return 0;
}
