// Times replaying a language's review history into memory states against `wc -l` over the
// same file, both with the page cache warm, several runs each; prints the best times, their
// ratio and the bytes held per entry and direction. Then the whole load a review needs
// (history and every lesson of the language), as the program runs it in a worker thread.
//
//   build/bench/suchspeicher_erzeugen /usr/share/trans/de-en /work/suchspeicher
//   build/bench/lernverlauf_erzeugen /work/suchspeicher Englisch 1000000
//   build/bench/bench_lernverlauf /work/suchspeicher [Sprache] [Durchgänge]
//
// Needs wc on the PATH. On a machine others share, the wall-clock times swing with their
// load; the processor times beside them (Unix only) show what each run itself cost.
#include "Testdienste.h"
#include "core/Vokabelspeicher.h"
#include "review/Gedaechtnisstaende.h"
#include "review/Lernstand.h"
#include "review/Lernverlauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

double sekunden(const QElapsedTimer &uhr)
{
    return static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

// Processor time used so far by this process (selbst) or by its ended children, in seconds.
double rechenzeit(bool selbst)
{
#ifdef Q_OS_UNIX
    rusage nutzung{};
    getrusage(selbst ? RUSAGE_SELF : RUSAGE_CHILDREN, &nutzung);
    return static_cast<double>(nutzung.ru_utime.tv_sec + nutzung.ru_stime.tv_sec)
           + static_cast<double>(nutzung.ru_utime.tv_usec + nutzung.ru_stime.tv_usec) / 1e6;
#else
    (void)selbst;
    return 0;
#endif
}

// Wall-clock and processor time of the best run.
struct Zeit
{
    double wand = 1e9;
    double rechnen = 0;
    void nehmen(double w, double r)
    {
        if (w < wand) {
            wand = w;
            rechnen = r;
        }
    }
};

double wcZeit(const QString &pfad, QByteArray &ausgabe)
{
    QProcess wc;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    wc.setProcessEnvironment(umgebung);
    QElapsedTimer uhr;
    uhr.start();
    wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), pfad});
    wc.waitForFinished(-1);
    const double zeit = sekunden(uhr);
    ausgabe = wc.readAllStandardOutput().trimmed();
    if (wc.exitStatus() != QProcess::NormalExit || wc.exitCode() != 0)
        std::fprintf(stderr, "wc ist gescheitert\n");
    return zeit;
}

// The highest resident memory of the process so far, in MB (Linux; 0 elsewhere).
double hoechsterSpeicher()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/suchspeicher");
    const QString sprache = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Englisch");
    const int durchgaenge = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    TestMeldungen meldungen;
    const Vokabelspeicher speicher(ordner, meldungen);
    const auto pfad = Lernverlauf::pfad(speicher, sprache);
    if (!pfad || !QFile::exists(*pfad)) {
        std::fprintf(stderr, "%s hat keinen Lernverlauf für %s\n", qPrintable(ordner), qPrintable(sprache));
        return 1;
    }

    Zeit wc;
    Zeit wiederholung;
    Zeit einFaden;
    Zeit lesen;
    QByteArray wcAusgabe;
    Lernverlauf::Lesebericht bericht;
    std::unique_ptr<Gedaechtnisstaende> staende;
    for (int i = 0; i < durchgaenge; ++i) {
        double r = rechenzeit(false);
        const double w = wcZeit(*pfad, wcAusgabe);
        wc.nehmen(w, rechenzeit(false) - r);

        QElapsedTimer uhr;
        r = rechenzeit(true);
        uhr.start();
        qint64 zeilen = 0;
        Lernverlauf::lesen(*pfad, [&zeilen](const Lernverlauf::Zeile &) { ++zeilen; });
        lesen.nehmen(sekunden(uhr), rechenzeit(true) - r);

        {
            // The same in one thread, for comparison.
            Gedaechtnisstaende allein;
            r = rechenzeit(true);
            uhr.start();
            Gedaechtnisstaende::Stapel stapel(allein);
            Lernverlauf::lesen(*pfad, [&stapel](const Lernverlauf::Zeile &zeile) { stapel.einspielen(zeile); });
            stapel.abschliessen();
            einFaden.nehmen(sekunden(uhr), rechenzeit(true) - r);
        }

        auto neu = std::make_unique<Gedaechtnisstaende>();
        r = rechenzeit(true);
        uhr.start();
        bericht = neu->einlesen(*pfad);
        neu->verdichten();
        wiederholung.nehmen(sekunden(uhr), rechenzeit(true) - r);
        staende = std::move(neu);
    }
    if (bericht.fehler != Lernverlauf::Lesefehler::Keiner) {
        std::fprintf(stderr, "Der Lernverlauf kann nicht gelesen werden\n");
        return 1;
    }
    const double bytes = static_cast<double>(staende->speicherbedarf());
    std::printf("Lernverlauf:        %s, %.1f MB, %lld Antworten, %lld übersprungen\n", qPrintable(*pfad),
                static_cast<double>(bericht.groesse) / 1e6, static_cast<long long>(bericht.antworten),
                static_cast<long long>(bericht.uebersprungen()));
    std::printf("wc -l:              %.3f s (Prozessor %.3f s; %s), bester von %d\n", wc.wand, wc.rechnen,
                wcAusgabe.constData(), durchgaenge);
    std::printf("Wiederholung:       %.3f s (Prozessor %.3f s), bester von %d\n", wiederholung.wand,
                wiederholung.rechnen, durchgaenge);
    std::printf("  in einem Faden:   %.3f s (Prozessor %.3f s)\n", einFaden.wand, einFaden.rechnen);
    std::printf("  Lesen allein:     %.3f s (Prozessor %.3f s)\n", lesen.wand, lesen.rechnen);
    std::printf("Verhältnis:         %.2f (höchstens 10); Prozessorzeit %.2f\n", wiederholung.wand / wc.wand,
                wc.rechnen > 0 ? wiederholung.rechnen / wc.rechnen : 0.0);
    std::printf("Zustände:           %lld Richtungen von %lld Einträgen\n",
                static_cast<long long>(staende->zustaende()), static_cast<long long>(staende->eintraege()));
    std::printf("Speicher:           %.1f MB, %.1f Bytes je Eintrag und Richtung (höchstens 200)\n", bytes / 1e6,
                bytes / static_cast<double>(staende->zustaende()));
    staende.reset();

    QElapsedTimer uhr;
    uhr.start();
    const auto stand = Lernplanung::laden(ordner, sprache, Lernplaneinstellungen{});
    const double ladezeit = sekunden(uhr);
    qint32 letzter = 0;
    stand->staende.fuerJeden(
        [&letzter](QByteArrayView, Seite, const Lernzustand &z, bool) { letzter = std::max(letzter, z.letzterTag); });
    std::printf("Laden mit Lektionen: %.3f s (%lld Vokabeln in den Lektionen), am Tag nach der letzten Antwort "
                "%d fällig\n",
                ladezeit, static_cast<long long>(stand->vokabelnInLektionen),
                Lernplanung::faelligZaehlen(*stand, letzter + 1, Lernplaneinstellungen{}.modell()));
    std::printf("Höchster Speicher des Prozesses: %.0f MB\n", hoechsterSpeicher());
    return 0;
}
