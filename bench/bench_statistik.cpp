// Opening the statistics window over a large history and a large log: the time from asking
// for the window until it is shown with every page filled, and the memory it takes.
//
//   build/bench/bench_statistik --anlegen /work/statistikspeicher          # lessons and a log of 100 000 rows
//   build/bench/lernverlauf_erzeugen /work/statistikspeicher Englisch 1000000
//   QT_QPA_PLATFORM=offscreen build/bench/bench_statistik /work/statistikspeicher 5
//
// --anlegen writes the language "Englisch" with 100 lessons of 1000 entries and a log
// "Protokoll.lst" of 100 000 completed tests over three years (both replaced). The window is
// then opened as many times as asked; the best and the worst time are reported with the
// resident memory before, after the first opening and at its peak (Linux: /proc/self/status).
#include "Testumgebung.h"

#include "statistics/Statistik.h"
#include "statistics/ui/frmStatistik.h"
#include "testing/Protokoll.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 where there is none.
long speicherKib(const char *feld)
{
    // Reads the whole of /proc/self/status and scans it line by line; where the file cannot be
    // opened (outside Linux) or the field is absent, the result is 0, so a 0 in the printout means
    // "not measured" rather than "nothing held".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The colon is appended so that only the exact field name matches, not a longer name that
    // merely begins with it.
    const QByteArray kopf = QByteArray(feld) + ':';
    for (const QByteArray &zeile : status.readAll().split('\n')) {
        // For "VmHWM:   12345 kB" the text after "VmHWM:" is trimmed to "12345 kB", and its first
        // space-separated word gives 12345.
        if (zeile.startsWith(kopf))
            return zeile.mid(kopf.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Writes the language list, then 100 lessons, then the lesson list, then the log; it stops with 1
// at the first write that fails and returns 0 once all are written.
int anlegen(const QString &ordner)
{
    QDir().mkpath(ordner);
    TestMeldungen meldungen;
    const Vokabelspeicher speicher(ordner, meldungen);
    const QString sprache = QStringLiteral("Englisch");
    // The language's folder has to exist before any lesson file is written into it.
    QDir().mkpath(QDir(speicher.vokabelPfad()).filePath(sprache));
    if (!speicher.listeSchreiben(speicher.sprachenDatei(), {sprache}))
        return 1;
    QStringList lektionen;
    for (int l = 1; l <= 100; ++l) {
        const QString lektion = QStringLiteral("Lektion %1").arg(l);
        QList<Vokabel> vokabeln;
        for (int i = 1; i <= 1000; ++i)
            vokabeln.append({QStringLiteral("das Wort %1-%2 [der Ausdruck]").arg(l).arg(i),
                             QStringLiteral("the word %1-%2").arg(l).arg(i)});
        lektionen.append(lektion);
        if (!speicher.lektionSchreiben(sprache, lektion, vokabeln))
            return 1;
    }
    // The lesson list is written only after every lesson file exists, naming them in order from
    // Lektion 1 to Lektion 100.
    if (!speicher.listeSchreiben(*speicher.lektionenDatei(sprache), lektionen))
        return 1;

    // A fixed seed makes every --anlegen run produce the same log.
    std::mt19937 zufall(20261214);
    QStringList zeilen;
    const QDate anfang(2023, 12, 15);
    for (int i = 0; i < 100000; ++i) {
        Protokolleintrag e;
        e.benutzer = QStringLiteral("Anna");
        e.sprache = sprache;
        e.lektion = lektionen.at(int(zufall() % 100));
        e.gesamt = 25;
        e.falsch = int(zufall() % 10);
        e.richtig = e.gesamt - e.falsch;
        e.prozent = e.richtig * 100 / e.gesamt;
        // falsch runs from 0 to 9, so the note runs from 1 to 5; for example, 7 wrong answers give
        // 18 right, 72 percent and note 1 + 3 = 4.
        e.note = 1 + e.falsch / 2;
        e.dauer = QStringLiteral("00:03:20 Stunde(n)");
        e.proVokabel = QStringLiteral("8 Sekunde(n)");
        e.uhrzeit = QStringLiteral("18:%1:00").arg(zufall() % 60, 2, 10, QLatin1Char('0'));
        // Spreads the rows over 1095 days: row 0 falls on day 0 and row 99999 on day 99999 * 1095
        // / 100000 = 1094, which is about 91 rows per day.
        e.datum = anfang.addDays(i * 1095 / 100000).toString(QStringLiteral("dd.MM.yyyy"));
        zeilen.append(ProtokollZeile(e));
    }
    QFile log(speicher.protokollDatei());
    // Truncate replaces any log already in the folder instead of appending to it.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate) || log.write(Testumgebung::datei(zeilen)) < 0)
        return 1;
    std::fprintf(stderr, "100 Lektionen zu 1000 Vokabeln und %lld Protokollzeilen in %s\n",
                 static_cast<long long>(zeilen.size()), qPrintable(ordner));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // --anlegen is recognised only with exactly one folder after it; any other first argument is
    // taken as the folder to measure.
    if (argc == 3 && QByteArray(argv[1]) == "--anlegen")
        return anlegen(QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: %s <Programmordner> [Läufe]  oder  %s --anlegen <Programmordner>\n", argv[0],
                     argv[0]);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const int laeufe = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    TestMeldungen meldungen;
    TestEinstellungsspeicher einstellungsspeicher;
    TestUhr uhr;
    // A fixed clock gives every run the same "today" against which the statistics are computed.
    uhr.zeit = QDateTime(QDate(2026, 12, 14), QTime(19, 0));
    TestZufall zufall;
    TestDrucker drucker;
    TestHilfe hilfe;
    TestShell shell;
    TestOrdnerwahl ordnerwahl;
    const Dienste dienste{meldungen, einstellungsspeicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl};
    Umgebung umgebung(ordner, dienste);
    umgebung.katalog.sprachen().alleHinzufuegen({QStringLiteral("Englisch")});

    const QString verlauf = QDir(ordner).filePath(QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt"));
    std::printf("Lernverlauf: %lld Bytes, Protokoll: %lld Bytes\n", static_cast<long long>(QFileInfo(verlauf).size()),
                static_cast<long long>(QFileInfo(umgebung.speicher.protokollDatei()).size()));

    // The parts on their own, once.
    QElapsedTimer uhrwerk;
    uhrwerk.start();
    const Statistik::Verlaufsdaten daten = Statistik::auswerten(umgebung.speicher, {QStringLiteral("Englisch")}, {});
    // restart() returns the time elapsed and starts the clock anew, so each figure covers only the
    // step just before it.
    const qint64 msVerlauf = uhrwerk.restart();
    const auto noten = Statistik::notenLesen(umgebung.speicher.protokollDatei(), {QStringLiteral("Englisch")});
    const qint64 msProtokoll = uhrwerk.restart();
    qint64 antworten = 0;
    for (const auto &[tag, zahl] : daten.antworten)
        antworten += zahl.summe();
    qint64 tests = 0;
    // When notenLesen yields nothing, an empty Notenverlauf is used instead, so the count stays 0.
    for (const auto &[lektion, liste] : noten.value_or(Statistik::Notenverlauf()).lektionen)
        tests += liste.size();
    std::printf("%lld Antworten an %zu Lerntagen, %lld benotete Abfragen im Protokoll\n",
                static_cast<long long>(antworten), daten.antworten.size(), static_cast<long long>(tests));
    std::printf("Lernverlauf und Lektionen auswerten: %lld ms, Protokoll lesen: %lld ms\n",
                static_cast<long long>(msVerlauf), static_cast<long long>(msProtokoll));

    const long vorher = speicherKib("VmRSS");
    // -1 marks that no run has finished yet, so the first run's time is always taken as the best.
    qint64 bester = -1;
    qint64 schlechtester = 0;
    long nachErstem = 0;
    for (int i = 0; i < laeufe; ++i) {
        uhrwerk.restart();
        frmStatistik fenster(umgebung, QStringLiteral("Englisch"));
        fenster.show();
        // The time covers the window's construction, show() and one pass over the events that were
        // pending; paints queued after that pass are not included.
        QCoreApplication::processEvents();
        const qint64 ms = uhrwerk.elapsed();
        bester = bester < 0 ? ms : std::min(bester, ms);
        schlechtester = std::max(schlechtester, ms);
        // Only the first run's resident set is kept, for comparison with the value taken before
        // any window was opened.
        if (i == 0)
            nachErstem = speicherKib("VmRSS");
        fenster.close();
    }
    std::printf("Fenster öffnen (%d Läufe): bester %lld ms, schlechtester %lld ms\n", laeufe,
                static_cast<long long>(bester), static_cast<long long>(schlechtester));
    // VmHWM is the peak since the process started, so it also covers the part timings above, not
    // only the windows.
    std::printf("Speicher: %ld KiB vor dem Fenster, %ld KiB mit ihm, höchstens %ld KiB\n", vorher, nachErstem,
                speicherKib("VmHWM"));
    return 0;
}
