// Pictures of the statistics window for a look by eye: every page at the window's default
// size over a year of made-up work (a summer holiday and a few missed days, a long streak up
// to today, a lesson whose grade improves), the answers of twelve months and a page as its
// table. Runs on the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen build/tools/bildschirmfotos/bildschirmfotos_statistik /tmp/fotos
#include "Testumgebung.h"

#include "review/Lernverlauf.h"
#include "statistics/ui/frmStatistik.h"
#include "testing/Protokoll.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeZone>

#include <cstdio>
#include <random>

namespace {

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
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);

    Testumgebung t;
    const QString sprache = QStringLiteral("Englisch");
    t.sprachen({sprache});
    const QStringList lektionen{QStringLiteral("Haus und Garten"), QStringLiteral("Tiere"),
                                QStringLiteral("Unregelmäßige Verben"), QStringLiteral("Reisen"),
                                QStringLiteral("Essen und Trinken")};
    QList<Vokabel> alle;
    // Five lessons of 24 words each. The first four go into alle whole, and the last only with its
    // first six, so alle holds 4 × 24 + 6 = 102 words.
    for (int l = 0; l < lektionen.size(); ++l) {
        QList<Vokabel> vokabeln;
        for (int i = 1; i <= 24; ++i)
            vokabeln.append(
                {QStringLiteral("Wort %1.%2").arg(l + 1).arg(i), QStringLiteral("word %1.%2").arg(l + 1).arg(i)});
        t.lektion(sprache, lektionen.at(l), vokabeln);
        // The last lesson is only begun.
        alle += l + 1 < lektionen.size() ? vokabeln : vokabeln.mid(0, 6);
    }

    // A year up to 13 December 2026, on the clock of Berlin: a summer holiday, a few days
    // missed, and every day since 10 September.
    const QTimeZone berlin("Europe/Berlin");
    const QDate heute(2026, 12, 13);
    // A fixed seed gives the same made-up history on every run.
    std::mt19937 zufall(20261213);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    // The history starts with its header line, and every line ends in CR LF.
    QByteArray verlauf = QByteArray(Lernverlauf::Kopfzeile) + "\r\n";
    qsizetype eingefuehrt = 0;
    // 365 days, ending with today and including it.
    for (QDate tag = heute.addDays(-364); tag <= heute; tag = tag.addDays(1)) {
        const bool urlaub = tag >= QDate(2026, 7, 20) && tag <= QDate(2026, 8, 7);
        const bool serie = tag >= QDate(2026, 9, 10);
        // Holiday days are always skipped, and before the streak begins about 18 % of days are
        // skipped at random.
        if (urlaub || (!serie && gleich(zufall) < 0.18))
            continue;
        // One more word is known for each day of work, up to all 102, so early days only ask the
        // first words: on the tenth day of work, only the first ten.
        eingefuehrt = std::min(alle.size(), eingefuehrt + 1);
        const double reife = double(tag.dayOfYear()) / 365.0;
        // 8 to 37 answers a day, with 15 more on Saturday and Sunday (dayOfWeek 6 and 7).
        const int anzahl = 8 + int(gleich(zufall) * 30) + (tag.dayOfWeek() >= 6 ? 15 : 0);
        QDateTime zeit(tag, QTime(18, 30), berlin);
        // One evening in eight runs past midnight.
        if (gleich(zufall) < 0.125)
            zeit = zeit.addSecs(5 * 3600 + 10 * 60);
        for (int i = 0; i < anzahl; ++i) {
            // gleich stays below 1, so the index lies between 0 and eingefuehrt − 1.
            const Vokabel &v = alle.at(qsizetype(gleich(zufall) * double(eingefuehrt)));
            const double falsch = 0.28 - 0.16 * reife;
            const double w = gleich(zufall);
            // The wrong share falls over the year from 0.28 to about 0.12. At reife 0.5 it is 0.2:
            // below 0.2 gives Nochmal, 0.2 to 0.28 Schwer, above 0.93 Leicht, and the rest Gut.
            const Bewertung b =
                w < falsch ? Bewertung::Nochmal
                           : (w < falsch + 0.08 ? Bewertung::Schwer : (w > 0.93 ? Bewertung::Leicht : Bewertung::Gut));
            verlauf +=
                Lernverlauf::antwortzeile(zeit, gleich(zufall) < 0.8 ? Seite::Fremd : Seite::Deutsch, b, v) + "\r\n";
            zeit = zeit.addSecs(20 + int(gleich(zufall) * 40));
        }
    }
    t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt"), verlauf);

    // The log: the irregular verbs get better month by month, the others wander.
    QStringList protokoll;
    const auto test = [&](const QString &lektion, int note, const QDate &datum) {
        Protokolleintrag e;
        e.benutzer = QStringLiteral("Anna");
        e.sprache = sprache;
        e.lektion = lektion;
        e.gesamt = 24;
        // Each grade step costs four wrong answers, at most 24. Grade 1 gives 0 wrong and 100 %;
        // grade 3 gives 8 wrong, 16 right, and 1600 / 24 = 66 % in integer division.
        e.falsch = std::min(24, (note - 1) * 4);
        e.richtig = e.gesamt - e.falsch;
        e.prozent = e.richtig * 100 / e.gesamt;
        e.note = note;
        e.dauer = QStringLiteral("00:04:10 Stunde(n)");
        e.proVokabel = QStringLiteral("10 Sekunde(n)");
        e.uhrzeit = QStringLiteral("18:40:00");
        e.datum = datum.toString(QStringLiteral("dd.MM.yyyy"));
        protokoll.append(ProtokollZeile(e));
    };
    // One grade for each month, from 6 down to 1.
    const int verben[] = {6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 1, 1};
    for (int m = 0; m < 12; ++m) {
        test(lektionen.at(2), verben[m], QDate(2026, 1, 10).addMonths(m).addDays(m % 3));
        // The other test each month falls to the first or the second lesson in turn, with a grade
        // from 2 to 4.
        test(lektionen.at(m % 2), 2 + int(gleich(zufall) * 3), QDate(2026, 1, 20).addMonths(m));
    }
    t.dateiSchreiben(QStringLiteral("Protokoll.lst"), Testumgebung::datei(protokoll));

    // The clock is set to the evening of the last day before starting, so the history ends on the
    // window's today.
    t.uhr.zeit = QDateTime(heute, QTime(19, 0), berlin);
    t.starten();
    t.umgebung().katalog.sprachen().auswaehlen(0);

    frmStatistik fenster(t.umgebung(), sprache);
    fenster.show();
    auto *seiten = fenster.findChild<QTabWidget *>(QStringLiteral("tabSeiten"));
    const char *namen[] = {"1-antworten-30-tage", "2-behaltensquote", "3-prognose",
                           "4-kalender",          "5-zustaende",      "6-noten"};
    auto *lektion = fenster.findChild<QComboBox *>(QStringLiteral("cboLektion"));
    // The verbs lesson is chosen before the pages are grabbed, so pages that show a single lesson
    // show this one.
    lektion->setCurrentIndex(lektion->findText(lektionen.at(2)));
    // namen has six entries and needs at least Seitenzahl of them.
    for (int s = 0; s < frmStatistik::Seitenzahl; ++s) {
        seiten->setCurrentIndex(s);
        speichern(fenster, ziel + QStringLiteral("/statistik-%1.png").arg(QString::fromLatin1(namen[s])));
    }
    seiten->setCurrentIndex(frmStatistik::SeiteAntworten);
    // The second period entry, saved under the twelve-month name.
    fenster.findChild<QComboBox *>(QStringLiteral("cboZeitraum"))->setCurrentIndex(1);
    speichern(fenster, ziel + QStringLiteral("/statistik-1-antworten-12-monate.png"));
    seiten->setCurrentIndex(frmStatistik::SeiteBehalten);
    fenster.findChild<QPushButton *>(QStringLiteral("btnAlsTabelle"))->setChecked(true);
    speichern(fenster, ziel + QStringLiteral("/statistik-2-behaltensquote-tabelle.png"));
    fenster.findChild<QPushButton *>(QStringLiteral("btnAlsTabelle"))->setChecked(false);
    seiten->setCurrentIndex(frmStatistik::SeiteKalender);
    // These two go through the window's own save function instead of a grab.
    fenster.diagrammSpeichern(ziel + QStringLiteral("/statistik-kalender-gespeichert.png"));
    seiten->setCurrentIndex(frmStatistik::SeiteNoten);
    fenster.diagrammSpeichern(ziel + QStringLiteral("/statistik-noten-gespeichert.pdf"));
    fenster.close();
    return 0;
}
