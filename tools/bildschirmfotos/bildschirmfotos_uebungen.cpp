// Saves pictures of the practice windows, filled from a sample store with long sides, into
// the folder given as the argument: QT_QPA_PLATFORM=offscreen bildschirmfotos_uebungen /tmp/bilder

#include "Testumgebung.h"

#include "platform/qt/QtMeldungen.h"
#include "practice/ui/Einstieg.h"
#include "practice/ui/frmMemory.h"
#include "practice/ui/frmMemoryEinstellungen.h"
#include "practice/ui/frmMixer.h"
#include "practice/ui/frmMultipleChoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

// Folder the pictures go to, set in main before any timer can fire; speichern joins each name to
// it and adds ".png".
QString ziel;

void speichern(QWidget *fenster, const QString &name)
{
    fenster->grab().save(QDir(ziel).filePath(name + QStringLiteral(".png")));
}

// Runs the action on the modal window once it is shown, then saves its picture and closes it.
void sobaldOffen(const QString &name, std::function<void(QWidget *)> vorher = {},
                 const QString &knopf = QStringLiteral("btnAbbrechen"))
{
    // The timer is queued before the caller opens the modal window, whose exec() blocks, so it
    // fires inside that window's own event loop once the window is showing; if no modal window is
    // active by then, nothing is done.
    QTimer::singleShot(50, [name, vorher, knopf] {
        QWidget *fenster = QApplication::activeModalWidget();
        if (!fenster)
            return;
        if (vorher)
            vorher(fenster);
        // Lets the changes made by vorher be laid out and painted before grab() renders the
        // window.
        QApplication::processEvents();
        speichern(fenster, name);
        // Clicking the named button ends the modal window, so the caller's open call returns and
        // main goes on; the mixer passes btnOK here instead of the default.
        if (auto *schluss = fenster->findChild<QAbstractButton *>(knopf))
            schluss->click();
    });
}

// Nine pairs, the first two with very long sides and some with bracketed alternatives.
QList<Vokabel> langeVokabeln()
{
    return {
        {"sich für etwas verantwortlich fühlen und dafür auch geradestehen müssen",
         "to feel responsible for something and to have to answer for it"},
        {"die Donaudampfschifffahrtsgesellschaftskapitänsmütze", "the Danube steamship company captain's cap"},
        {"das Haus", "the house [the home] [the building]"},
        {"der Hund", "the dog"},
        {"die Katze", "the cat"},
        {"etwas auf die lange Bank schieben", "to put something off [to procrastinate]"},
        {"die Eisenbahn", "the railway"},
        {"Grüß Gott", "hello"},
        {"der Apfel", "the apple"},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current directory.
    ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(ziel);

    Testumgebung t;
    t.sprachen({QStringLiteral("Englisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lange Seiten"), langeVokabeln());
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(12));
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Fehlerkasten"), Testumgebung::vokabeln(3));
    t.starten();
    Umgebung &u = t.umgebung();
    // The windows opened next work on the selected lesson.
    u.katalog.lektionen().auswaehlen(u.katalog.lektionen().ListenIndex(QStringLiteral("Lange Seiten")));
    u.einstellungen.Muddled = 0;
    u.einstellungen.AutoEingabenUeberpruefung = 0;
    u.einstellungen.MemorySpieler1 = QStringLiteral("Annemarie");

    // Selects the first and third entries of the lesson list, then confirms with OK so the mixer
    // goes on to its collection.
    sobaldOffen(
        QStringLiteral("frmMixer"),
        [](QWidget *f) {
            auto *liste = f->findChild<QListWidget *>(QStringLiteral("lstLektionen"));
            liste->item(0)->setSelected(true);
            liste->item(2)->setSelected(true);
        },
        QStringLiteral("btnOK"));
    // The status page as the collection ends, seen from the test's side.
    MixerOeffnen(u, nullptr, [](QWidget *mixer, const QStringList &, const QStringList &) {
        // Called with the mixer window as its collection ends; pending events are handled first so
        // the status page is painted.
        QApplication::processEvents();
        speichern(mixer, QStringLiteral("frmMixer-Status"));
    });

    sobaldOffen(QStringLiteral("frmMultipleChoice"));
    MultipleChoiceOeffnen(u, nullptr);

    // A whole run of "Lektion 1", the first seven chosen right, then the summary as the real
    // message box shows it.
    u.katalog.lektionen().auswaehlen(u.katalog.lektionen().ListenIndex(QStringLiteral("Lektion 1")));
    u.einstellungen.BerichtungsWindow = 0;
    // Answers all twelve questions inside the test's own event loop; the loop stops early if no
    // modal window is active.
    QTimer::singleShot(50, [] {
        QWidget *fenster = QApplication::activeModalWidget();
        for (int k = 1; fenster && k <= 12; ++k) {
            const QString frage = fenster->findChild<QLineEdit *>(QStringLiteral("txtDeutsch"))->text();
            // The right meaning is the question text with "deutsch" replaced by "fremd"; if no
            // label matches, wahl stays at the first option.
            const QString richtig = QString(frage).replace(QStringLiteral("deutsch"), QStringLiteral("fremd"));
            int wahl = 0;
            for (int i = 0; i < 3; ++i) {
                const auto *text = fenster->findChild<QLabel *>(QStringLiteral("lblBedeutungen(%1)").arg(i + 1));
                if (text && text->text() == richtig)
                    wahl = i;
            }
            // From the eighth question the next option is chosen, wrapping round, e.g. right at
            // index 2 gives (2 + 1) % 3 = 0, so the last five answers are wrong.
            if (k > 7)
                wahl = (wahl + 1) % 3;
            fenster->findChild<QRadioButton *>(QStringLiteral("optBedeutungen(%1)").arg(wahl + 1))->click();
            fenster->findChild<QAbstractButton *>(QStringLiteral("btnÜberprüfen"))->click();
        }
    });
    MultipleChoiceOeffnen(u, nullptr);
    // Queued before zeigen(), which blocks, so the message box is the active modal window when the
    // timer fires.
    QTimer::singleShot(50, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            speichern(box, QStringLiteral("frmMultipleChoice-Zusammenfassung"));
            box->close();
        }
    });
    // Shows the last message the test double recorded through the real message box, so its picture
    // can be taken.
    QtMeldungen().zeigen(t.meldungen.letzte().text, t.meldungen.letzte().titel, t.meldungen.letzte().symbol);

    // The random source's double is given one 0.0 before each game opens.
    t.zufall.zahlen = {0.0f};
    sobaldOffen(QStringLiteral("frmMemory"), [](QWidget *f) {
        auto *spiel = static_cast<frmMemory *>(f);
        spiel->KarteKlicken(0);
        spiel->KarteKlicken(2);
    });
    VokabelSpielOeffnen(u, nullptr);

    t.zufall.zahlen = {0.0f};
    sobaldOffen(QStringLiteral("frmMemory-Ende"), [](QWidget *f) {
        auto *spiel = static_cast<frmMemory *>(f);
        spiel->KarteKlicken(0);
        spiel->KarteKlicken(1);
        // Called directly instead of waiting for the game's own timer.
        spiel->TimerAbgelaufen();
        spiel->KarteKlicken(3);
    });
    VokabelSpielOeffnen(u, nullptr);

    sobaldOffen(QStringLiteral("frmMemoryEinstellungen"));
    frmMemoryEinstellungen einstellungen(u);
    einstellungen.exec();

    // With this switched off, the second settings picture shows the dialog in its other state.
    u.einstellungen.MemoryGegenComputer = false;
    sobaldOffen(QStringLiteral("frmMemoryEinstellungen-Partner"));
    frmMemoryEinstellungen partner(u);
    partner.exec();
    return 0;
}
