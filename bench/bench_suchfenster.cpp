// Times a search the way a learner makes it, through the real windows: the main window
// open on the store, F3, "haus" typed into the search dialog, Enter, until the results
// window has painted its first page. Between two searches LC_ALL=C grep -r -c -F -i haus
// runs over the same store, so both are measured under the same load of the machine.
// The best and the median of each are printed with their ratio, and where the time of the
// best search went: the search run, the closing of the search dialog, the results window
// until it is shown, and its first paint.
//
//   build/bench/suchspeicher_erzeugen /usr/share/trans/de-en /work/suchspeicher
//   QT_QPA_PLATFORM=offscreen build/bench/bench_suchfenster /work/suchspeicher [Durchgänge]
#include "Grep.h"
#include "Testdienste.h"

#include "core/Start.h"
#include "core/Umgebung.h"
#include "search/ui/frmSuchen.h"
#include "shell/frmHaupt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The moments of one search, in seconds after the key press.
struct Messung
{
    double suchlauf = 0;   // the run has ended
    double suchenZu = 0;   // the search dialog is gone
    double gezeigt = 0;    // the results window is shown
    double ersteSeite = 0; // its list has painted the first page
    qint64 treffer = 0;
};

// Watches every event of the program for the moments of a search.
class Beobachter : public QObject
{
public:
    QElapsedTimer uhr;
    Messung messung;
    bool gemalt = false;

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (!uhr.isValid())
            return false;
        const QString name = objekt->objectName();
        if (ereignis->type() == QEvent::Hide && name == QLatin1String("frmSuchen") && messung.suchenZu == 0)
            messung.suchenZu = jetzt();
        else if (ereignis->type() == QEvent::Show && name == QLatin1String("frmSuchergebnisse"))
            messung.gezeigt = jetzt();
        else if (ereignis->type() == QEvent::Paint && !gemalt && objekt->parent()
                 && objekt->parent()->objectName() == QLatin1String("lstVokabeln")) {
            gemalt = true;
            // The page is on the screen once this paint and the flush behind it are done.
            QTimer::singleShot(0, this, [this] { messung.ersteSeite = jetzt(); });
        }
        return false;
    }

    double jetzt() const { return static_cast<double>(uhr.nsecsElapsed()) / 1e9; }
};

// Runs the action once the condition holds, looking again every millisecond.
void sobald(const std::function<bool()> &bedingung, const std::function<void()> &aktion)
{
    QTimer::singleShot(1, qApp, [bedingung, aktion] {
        if (bedingung())
            aktion();
        else
            sobald(bedingung, aktion);
    });
}

// Runs the action on the modal window with the object name once it is there.
void sobaldOffen(const QString &name, const std::function<void(QWidget *)> &aktion)
{
    const auto fenster = [name]() -> QWidget * {
        QWidget *w = QApplication::activeModalWidget();
        return w && w->objectName() == name && w->isVisible() ? w : nullptr;
    };
    sobald([fenster] { return fenster() != nullptr; }, [fenster, aktion] { aktion(fenster()); });
}

Messung suchen(frmHaupt &haupt, Beobachter &beobachter, TestMeldungen &meldungen)
{
    beobachter.messung = {};
    beobachter.gemalt = false;
    beobachter.uhr.invalidate();
    bool fertig = false;

    sobaldOffen(QStringLiteral("frmSuchen"), [&](QWidget *fenster) {
        auto *suchen = static_cast<frmSuchen *>(fenster);
        suchen->laufEinrichten = [&](Suchlauf &lauf) {
            QObject::connect(&lauf, &Suchlauf::beendet, &beobachter,
                             [&beobachter] { beobachter.messung.suchlauf = beobachter.jetzt(); });
        };
        auto *feld = fenster->findChild<QLineEdit *>(QStringLiteral("txtAusdruck"));
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("haus"));
        sobaldOffen(QStringLiteral("frmSuchergebnisse"), [&](QWidget *ergebnisse) {
            // Waits for the first page, then leaves the report as the learner does.
            sobald([&beobachter] { return beobachter.messung.ersteSeite > 0; },
                   [&, ergebnisse] {
                       auto *liste = ergebnisse->findChild<QAbstractItemView *>(QStringLiteral("lstVokabeln"));
                       beobachter.messung.treffer = liste ? liste->model()->rowCount() : 0;
                       meldungen.antworten = {Antwort::Ja};
                       ergebnisse->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                       fertig = true;
                   });
        });
        beobachter.uhr.start();
        QTest::keyClick(feld, Qt::Key_Return);
    });
    // F3 is a key of the main window: it must be the active window again after the last search.
    haupt.activateWindow();
    if (!QTest::qWaitForWindowActive(&haupt))
        std::fprintf(stderr, "Das Hauptfenster wird nicht aktiv\n");
    QTest::keyClick(&haupt, Qt::Key_F3);
    while (!fertig)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return beobachter.messung;
}

double median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.at(werte.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/suchspeicher");
    const int durchgaenge = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    Testdoppel doppel;
    TestMeldungen &meldungen = doppel.meldungen;
    Umgebung umgebung(ordner, doppel.dienste());
    StartAusfuehren(umgebung);
    if (!umgebung.katalog.sprachen().hatEchteEintraege()) {
        std::fprintf(stderr, "%s enthält keinen Speicher\n", qPrintable(ordner));
        return 1;
    }
    umgebung.einstellungen.SuchenSuchenIn = QStringLiteral("Allen Sprachen");
    umgebung.einstellungen.SuchenSchreibung = 0;
    umgebung.einstellungen.SuchenGesamterAusdruck = 0;

    frmHaupt haupt(umgebung);
    haupt.show();
    if (!QTest::qWaitForWindowExposed(&haupt)) {
        std::fprintf(stderr, "Das Hauptfenster erscheint nicht\n");
        return 1;
    }
    Beobachter beobachter;
    app.installEventFilter(&beobachter);

    // Warm the page cache with both readers first.
    const QString vokabeln = umgebung.speicher.vokabelPfad();
    grepZeit(vokabeln);
    suchen(haupt, beobachter, meldungen);

    QList<double> grepZeiten;
    QList<Messung> messungen;
    for (int i = 0; i < durchgaenge; ++i) {
        grepZeiten.append(grepZeit(vokabeln));
        messungen.append(suchen(haupt, beobachter, meldungen));
        const Messung &m = messungen.last();
        std::printf("Durchgang %d: Taste bis erste Seite %.3f s (Suchlauf %.3f s), grep %.3f s\n", i + 1, m.ersteSeite,
                    m.suchlauf, grepZeiten.last());
    }
    QList<double> gesamt;
    for (const Messung &m : messungen)
        gesamt.append(m.ersteSeite);
    const auto beste = std::ranges::min_element(messungen, {}, &Messung::ersteSeite);
    const double grepBeste = *std::ranges::min_element(grepZeiten);
    std::printf("Treffer: %lld\n", static_cast<long long>(beste->treffer));
    std::printf("Taste bis erste Seite (beste von %d): %.3f s (Median %.3f s)\n", durchgaenge, beste->ersteSeite,
                median(gesamt));
    std::printf("  Suchlauf beendet:        %.3f s\n", beste->suchlauf);
    std::printf("  Suchdialog geschlossen: +%.3f s\n", beste->suchenZu - beste->suchlauf);
    std::printf("  Ergebnisse gezeigt:     +%.3f s\n", beste->gezeigt - beste->suchenZu);
    std::printf("  erste Seite gemalt:     +%.3f s\n", beste->ersteSeite - beste->gezeigt);
    std::printf("grep (beste von %d): %.3f s (Median %.3f s)\n", durchgaenge, grepBeste, median(grepZeiten));
    std::printf("Verhältnis Fenster / grep: %.2f (Mediane: %.2f)\n", beste->ersteSeite / grepBeste,
                median(gesamt) / median(grepZeiten));
    for (const auto &box : meldungen.boxen) {
        if (!box.frage)
            std::printf("Meldung: %s | %s\n", qPrintable(box.titel), qPrintable(box.text));
    }
    return 0;
}
