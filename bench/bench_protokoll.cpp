// Times the log viewer on a long log: from opening "Protokoll" until its list has painted
// the first page, and the memory the open viewer holds on top of what the program held
// before (the most it held while opening, and what it holds once shown).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_protokoll [Zeilen] [Durchgänge]
//
// The log is made up: Zeilen completed tests (100000 by default, about 9.4 MB) with
// varied users, languages, lessons, results and times.
#include "Speichermessung.h"
#include "Testumgebung.h"

#include "core/Textdatei.h"
#include "testing/Protokoll.h"
#include "testing/ui/frmProtokoll.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QByteArray protokoll(int zeilen)
{
    static const char *const benutzer[] = {"Anna", "Bert", "Jörg", "", "Frau Müller-Lüdenscheidt"};
    static const char *const sprachen[] = {"Englisch", "Französisch", "Latein", "Spanisch", "Italienisch"};
    QStringList liste;
    liste.reserve(zeilen);
    for (int i = 0; i < zeilen; ++i) {
        Protokolleintrag e;
        e.benutzer = QString::fromUtf8(benutzer[i % 5]);
        e.sprache = QString::fromUtf8(sprachen[i / 7 % 5]);
        e.lektion = i % 13 == 0 ? QStringLiteral("Vokabel-Mixer") : QStringLiteral("Lektion %1").arg(i % 500 + 1);
        e.gesamt = 10 + i % 90;
        e.falsch = i % 11;
        e.richtig = e.gesamt - e.falsch;
        e.prozent = 100 * e.richtig / e.gesamt;
        e.note = 1 + i % 6;
        e.dauer = QStringLiteral("00:%1:%2 Stunde(n)")
                      .arg(i % 60, 2, 10, QLatin1Char('0'))
                      .arg(i % 59, 2, 10, QLatin1Char('0'));
        e.proVokabel = QStringLiteral("%1 Sekunde(n)").arg(i % 30);
        e.uhrzeit = QStringLiteral("%1:%2:%3")
                        .arg(i % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 57, 2, 10, QLatin1Char('0'));
        e.datum = QStringLiteral("%1.%2.%3")
                      .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                      .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                      .arg(2000 + i % 27);
        liste.append(ProtokollZeile(e));
    }
    return Textdatei::kodieren(liste).value_or(QByteArray());
}

struct Messung
{
    double sekunden = 0;
    qint64 spitzeKiB = 0; // the most held while opening, above the start
    qint64 danachKiB = 0; // held once the first page is shown, above the start
    int zeilen = 0;
};

// Sees the first paint of the list's viewport.
class Maler : public QObject
{
public:
    bool gemalt = false;
    bool fertig = false;

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !gemalt && objekt->parent()
            && objekt->parent()->objectName() == QLatin1String("lstProtokoll")) {
            gemalt = true;
            // The page is on the screen once this paint and the flush behind it are done.
            QTimer::singleShot(0, this, [this] { fertig = true; });
        }
        return false;
    }
};

Messung oeffnen(Umgebung &umgebung)
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const qint64 vorher = Speichermessung::belegtKiB();
    Speichermessung::spitzeZuruecksetzen();
    Maler maler;
    qApp->installEventFilter(&maler);
    QElapsedTimer uhr;
    uhr.start();
    Messung m;
    {
        frmProtokoll fenster(umgebung);
        fenster.show();
        while (!maler.fertig)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        m.sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
        m.danachKiB = Speichermessung::belegtKiB() - vorher;
        m.spitzeKiB = Speichermessung::spitzeKiB() - vorher;
        m.zeilen = fenster.findChild<QAbstractItemView *>(QStringLiteral("lstProtokoll"))->model()->rowCount();
        fenster.findChild<QPushButton *>(QStringLiteral("btnAbbrechen"))->click();
    }
    qApp->removeEventFilter(&maler);
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int zeilen = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int durchgaenge = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    Testumgebung t;
    const QByteArray datei = protokoll(zeilen);
    t.dateiSchreiben(QStringLiteral("Protokoll.lst"), datei);
    std::printf("Protokoll: %d Zeilen, %.2f MB\n", zeilen, static_cast<double>(datei.size()) / 1e6);

    oeffnen(t.umgebung()); // the first opening also loads what every later one shares
    QList<Messung> messungen;
    for (int i = 0; i < durchgaenge; ++i) {
        messungen.append(oeffnen(t.umgebung()));
        const Messung &m = messungen.last();
        std::printf("Durchgang %d: %.3f s, Spitze +%.1f MiB, danach +%.1f MiB\n", i + 1, m.sekunden,
                    Speichermessung::mib(m.spitzeKiB), Speichermessung::mib(m.danachKiB));
    }
    std::ranges::sort(messungen, {}, &Messung::sekunden);
    const Messung &median = messungen.at(messungen.size() / 2);
    std::printf("Zeilen in der Liste: %d\n", median.zeilen);
    std::printf("Öffnen bis zur ersten Seite: beste %.3f s, Median %.3f s\n", messungen.first().sekunden,
                median.sekunden);
    qint64 spitze = 0;
    qint64 danach = 0;
    for (const Messung &m : messungen) {
        spitze = std::max(spitze, m.spitzeKiB);
        danach = std::max(danach, m.danachKiB);
    }
    std::printf("Speicher (höchster Durchgang): Spitze +%.1f MiB, danach +%.1f MiB\n", Speichermessung::mib(spitze),
                Speichermessung::mib(danach));
    for (const auto &box : t.meldungen.boxen)
        std::printf("Meldung: %s | %s\n", qPrintable(box.titel), qPrintable(box.text));
    return 0;
}
