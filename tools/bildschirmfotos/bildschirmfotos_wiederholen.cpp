// Pictures of the review for a look by eye: the review window with a question, with the
// correction after a wrong answer and with its summary, the options page of the schedule
// and the main window with today's count. Runs on the offscreen platform over a small
// store with a history:
//
//   QT_QPA_PLATFORM=offscreen build/tools/bildschirmfotos/bildschirmfotos_wiederholen /tmp/fotos
#include "Testumgebung.h"

#include "review/Lernplan.h"
#include "review/ui/frmWiederholen.h"
#include "shell/frmHaupt.h"
#include "testing/ui/frmOptions.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeZone>
#include <QTimer>

#include <cstdio>

namespace {

// Handles pending events before grabbing; a picture that cannot be written is reported on stderr
// and the run goes on.
void speichern(QWidget &fenster, const QString &datei)
{
    QCoreApplication::processEvents();
    if (!fenster.grab().save(datei))
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(datei));
}

// Waits at most 500 rounds of up to 10 ms each, about five seconds, and then returns whether or
// not the condition holds.
void warten(const std::function<bool()> &bedingung)
{
    for (int i = 0; i < 500 && !bedingung(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
    t.sprachen({QStringLiteral("Englisch"), QStringLiteral("Französisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Haus und Garten"),
              {{"das Haus", "the house [the home]"},
               {"der Garten", "the garden"},
               {"die Küche", "the kitchen"},
               {"das Fenster", "the window"},
               {"die Tür", "the door"}});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Tiere"), {{"der Hund", "the dog"}, {"die Katze", "the cat"}});
    // The history is written before starten(), so the schedule starts with past entries; four of
    // the seven words appear in it.
    t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt"),
                     "Lexibor-Lernverlauf 1\r\n"
                     "2026-11-20T19:00:00+01:00@F@3@das Haus@the house [the home]\r\n"
                     "2026-12-09T19:00:00+01:00@F@3@der Garten@the garden\r\n"
                     "2026-12-10T19:00:00+01:00@F@1@die Küche@the kitchen\r\n"
                     "2026-12-12T19:00:00+01:00@F@3@der Hund@the dog\r\n");
    // The clock double is fixed so that the due counts come out the same on every run.
    t.uhr.zeit = QDateTime(QDate(2026, 12, 13), QTime(18, 5, 9), QTimeZone(3600));
    t.starten();
    Umgebung &u = t.umgebung();
    u.einstellungen.NeueVokabelnProTag = 2;

    frmHaupt haupt(u);
    haupt.show();
    auto *zahl = haupt.findChild<QLabel *>(QStringLiteral("lblHeuteFällig"));
    // The label ends in "..." while the count is still being worked out.
    warten([&] { return !zahl->text().endsWith(QLatin1String("...")); });
    speichern(haupt, ziel + QStringLiteral("/hauptfenster-heute-faellig.png"));

    frmOptions optionen(u);
    optionen.show();
    optionen.findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(4);
    speichern(optionen, ziel + QStringLiteral("/optionen-lernplan.png"));
    optionen.close();

    // The review window uses the main window's schedule.
    frmWiederholen fenster(u, haupt.lernplan(), QStringLiteral("Englisch"));
    fenster.show();
    auto *antwort = fenster.findChild<QLineEdit *>(QStringLiteral("txtAntwort"));
    auto *pruefen = fenster.findChild<QPushButton *>(QStringLiteral("btnPrüfen"));
    auto *frage = fenster.findChild<QLabel *>(QStringLiteral("lblFrage"));
    // Expected answer for each question text, without the bracketed alternatives; value() gives an
    // empty string for a question not in the table.
    const QHash<QString, QString> richtig{{"das Haus", "the house"},    {"der Garten", "the garden"},
                                          {"die Küche", "the kitchen"}, {"das Fenster", "the window"},
                                          {"die Tür", "the door"},      {"der Hund", "the dog"},
                                          {"die Katze", "the cat"}};
    const QString erste = richtig.value(frage->text());
    // Drops the last two characters, e.g. "the garden" becomes "the gard", so the picture shows an
    // answer being typed.
    antwort->setText(erste.left(erste.size() - 2));
    speichern(fenster, ziel + QStringLiteral("/wiederholen-frage.png"));
    antwort->setText(erste);
    pruefen->click();
    speichern(fenster, ziel + QStringLiteral("/wiederholen-richtig.png"));
    // The second click moves on to the next question.
    pruefen->click();

    // The correction dialog runs modally; it is photographed and closed from a timer.
    QTimer::singleShot(200, [&] {
        if (QWidget *korrektur = QApplication::activeModalWidget()) {
            speichern(*korrektur, ziel + QStringLiteral("/wiederholen-korrektur.png"));
            speichern(fenster, ziel + QStringLiteral("/wiederholen-hinter-korrektur.png"));
            static_cast<QDialog *>(korrektur)->done(QDialog::Accepted);
        }
    });
    antwort->setText(QStringLiteral("the gardn"));
    pruefen->click();

    // Everything else right until the summary.
    for (int i = 0; i < 12 && antwort->isVisible(); ++i) {
        antwort->setText(richtig.value(frage->text()));
        pruefen->click();
        pruefen->click();
    }
    speichern(fenster, ziel + QStringLiteral("/wiederholen-zusammenfassung.png"));
    fenster.close();
    QCoreApplication::processEvents();
    speichern(haupt, ziel + QStringLiteral("/hauptfenster-nach-wiederholung.png"));
    // Prints the count after the review, then every message box the test double recorded.
    std::printf("%s\n", qPrintable(zahl->text()));
    for (const auto &box : t.meldungen.boxen)
        std::printf("Meldung: %s | %s\n", qPrintable(box.titel), qPrintable(box.text));
    return 0;
}
