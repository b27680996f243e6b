// The memory the program holds while its main window waits for the learner, against a
// bare Qt window: each case runs in a process of its own, shows its window, lets it settle
// (the splash has gone, everything is painted) and reports its resident set.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ruhespeicher /work/suchspeicher [Durchgänge]
//
// Cases: "qt" a QMainWindow with a list and a tool bar; "leer" the program's start-up and
// main window on a new, empty store; "speicher" the same on the given store (the largest
// one: see bench/suchspeicher_erzeugen.cpp). The program cases start as main() does, with
// the Qt services, except for the settings (a double: no welcome, no user-name dialog, the
// user's own settings untouched) and the single-instance lock.
#include "Speichermessung.h"
#include "Testdienste.h"

#include "core/Umgebung.h"
#include "platform/qt/QtDrucker.h"
#include "platform/qt/QtHilfe.h"
#include "platform/qt/QtMeldungen.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtUhr.h"
#include "shell/Anwendung.h"
#include "shell/frmHaupt.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

// Long enough for the splash's 1.5 s and the first paint of the main window.
constexpr int ruhezeitMs = 2500;

void ruhen()
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ruhezeitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

int bloss()
{
    QMainWindow fenster;
    fenster.addToolBar(QStringLiteral("Leiste"))->addAction(QStringLiteral("Knopf"));
    auto *liste = new QListWidget(&fenster);
    liste->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
    fenster.setCentralWidget(liste);
    fenster.show();
    ruhen();
    std::printf("%lld\n", static_cast<long long>(Speichermessung::belegtKiB()));
    return 0;
}

// As main() starts the program.
int programm(const QString &programmOrdner)
{
    AnwendungEinrichten();

    QtMeldungen meldungen;
    TestEinstellungsspeicher einstellungsspeicher;
    einstellungsspeicher.werte.insert(QStringLiteral("Abfrage/FirstStart"), QStringLiteral("No"));
    einstellungsspeicher.werte.insert(QStringLiteral("Options/BenutzerDialog_zeigen"), QStringLiteral("0"));
    QtUhr uhr;
    QtZufall zufall;
    QtDrucker drucker;
    QtHilfe hilfe(QDir(programmOrdner).filePath(QStringLiteral("lx99.hlp")), meldungen);
    QtShell shell;
    QtOrdnerwahl ordnerwahl;
    Umgebung umgebung(programmOrdner,
                      Dienste{meldungen, einstellungsspeicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl});
    frmHaupt haupt(umgebung);
    frmSplash splash(umgebung, haupt);
    splash.show();
    if (!splash.Start())
        return 1;
    ruhen();
    if (!haupt.isVisible())
        return 1;
#ifdef __GLIBC__
    if (qEnvironmentVariableIsSet("RUHESPEICHER_TRIM"))
        malloc_trim(0);
#endif
    std::printf("%lld\n", static_cast<long long>(Speichermessung::belegtKiB()));
    return 0;
}

// Runs one case in a process of its own; its resident set in KiB, or -1.
qint64 messen(const QStringList &argumente)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), argumente);
    if (!kind.waitForFinished(60000) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0)
        return -1;
    bool ok = false;
    const qint64 kib = kind.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? kib : -1;
}

qint64 median(QList<qint64> werte)
{
    std::ranges::sort(werte);
    return werte.at(werte.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments().mid(1);
    if (argumente.value(0) == QLatin1String("--fall")) {
        const QString fall = argumente.value(1);
        if (fall == QLatin1String("qt"))
            return bloss();
        return programm(argumente.value(2));
    }

    const QString speicher = argumente.value(0, QStringLiteral("/work/suchspeicher"));
    const int durchgaenge = std::max(1, argumente.value(1, QStringLiteral("3")).toInt());
    if (!QFileInfo::exists(QDir(speicher).filePath(QStringLiteral("Vokabeln/Sprachen.dat")))) {
        std::fprintf(stderr, "%s enthält keinen Speicher\n", qPrintable(speicher));
        return 1;
    }
    QTemporaryDir leer;

    struct Fall
    {
        const char *name;
        QStringList argumente;
        QList<qint64> werte;
    };
    Fall faelle[] = {
        {"Qt allein (Hauptfenster mit Liste und Werkzeugleiste)", {"--fall", "qt"}, {}},
        {"Lexibor, leerer Speicher", {"--fall", "leer", leer.path()}, {}},
        {"Lexibor, größter Speicher", {"--fall", "speicher", speicher}, {}},
    };
    // The cases take turns, so a change of the machine's load touches all of them alike.
    for (int i = 0; i < durchgaenge; ++i) {
        for (Fall &fall : faelle) {
            const qint64 kib = messen(fall.argumente);
            if (kib < 0) {
                std::fprintf(stderr, "%s: keine Messung\n", fall.name);
                return 1;
            }
            fall.werte.append(kib);
        }
    }
    const qint64 qt = median(faelle[0].werte);
    for (const Fall &fall : faelle) {
        const qint64 m = median(fall.werte);
        std::printf("%-55s %6.1f MiB (Median von %d), %+5.1f MiB gegen Qt allein\n", fall.name, Speichermessung::mib(m),
                    durchgaenge, Speichermessung::mib(m - qt));
    }
    return 0;
}
