// Times replaying a language's review history into memory states against `wc -l` over the
// same file, both with the page cache warm, several runs each; prints the best times, their
// ratio and the bytes held per entry and direction. Then the whole load a review needs
// (history and every lesson of the language), as the program runs it in a worker thread.
//
//   build/bench/suchspeicher_erzeugen /usr/share/trans/de-en /work/suchspeicher
//   build/bench/lernverlauf_erzeugen /work/suchspeicher Englisch 1000000
//   build/bench/bench_lernverlauf /work/suchspeicher [Sprache] [Durchgänge]
//
// Needs wc on the PATH.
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

namespace {

double sekunden(const QElapsedTimer &uhr)
{
    return static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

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

    double besteWc = 1e9;
    double besteWiederholung = 1e9;
    double besteLesezeit = 1e9;
    double besteEinFaden = 1e9;
    QByteArray wcAusgabe;
    Lernverlauf::Lesebericht bericht;
    std::unique_ptr<Gedaechtnisstaende> staende;
    for (int i = 0; i < durchgaenge; ++i) {
        besteWc = std::min(besteWc, wcZeit(*pfad, wcAusgabe));

        QElapsedTimer leseuhr;
        leseuhr.start();
        qint64 zeilen = 0;
        Lernverlauf::lesen(*pfad, [&zeilen](const Lernverlauf::Zeile &) { ++zeilen; });
        besteLesezeit = std::min(besteLesezeit, sekunden(leseuhr));

        {
            // The same in one thread, for comparison.
            Gedaechtnisstaende allein;
            QElapsedTimer uhr;
            uhr.start();
            Gedaechtnisstaende::Stapel stapel(allein);
            Lernverlauf::lesen(*pfad, [&stapel](const Lernverlauf::Zeile &zeile) { stapel.einspielen(zeile); });
            stapel.abschliessen();
            besteEinFaden = std::min(besteEinFaden, sekunden(uhr));
        }

        auto neu = std::make_unique<Gedaechtnisstaende>();
        QElapsedTimer uhr;
        uhr.start();
        bericht = neu->einlesen(*pfad);
        neu->verdichten();
        besteWiederholung = std::min(besteWiederholung, sekunden(uhr));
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
    std::printf("wc -l:              %.3f s (%s), bester von %d\n", besteWc, wcAusgabe.constData(), durchgaenge);
    std::printf("Wiederholung:       %.3f s, bester von %d (in einem Faden %.3f s; Lesen und Zerlegen allein "
                "%.3f s)\n",
                besteWiederholung, durchgaenge, besteEinFaden, besteLesezeit);
    std::printf("Verhältnis:         %.2f (höchstens 10)\n", besteWiederholung / besteWc);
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
