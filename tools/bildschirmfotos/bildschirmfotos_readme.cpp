// Takes the README's pictures and the print previews from the real windows, on a store
// made up for them: bash tools/bildschirmfotos.sh [folder]

#include "Modal.h"
#include "Testumgebung.h"

#include "editing/Lektionsausdruck.h"
#include "platform/qt/QtDrucker.h"
#include "shell/frmHaupt.h"
#include "testing/Mitschrift.h"
#include "testing/ui/frmAbfrage.h"
#include "testing/ui/frmOptions.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

// Folder that speichern writes into, set and created in main.
QDir ziel;
// Count of pictures that could not be saved; any count above zero makes main return 1.
int fehler = 0;

void speichern(const QPixmap &bild, const QString &name)
{
    // Each saved path is printed on standard output, and each failure goes to standard error.
    const QString datei = ziel.filePath(name + QStringLiteral(".png"));
    if (!bild.save(datei)) {
        std::fprintf(stderr, "%s: nicht gespeichert\n", qPrintable(datei));
        ++fehler;
        return;
    }
    std::printf("%s\n", qPrintable(datei));
}

// The last entry is very long on both sides, so the test and the printout have to cope with
// wrapped text.
QList<Vokabel> tiere()
{
    return {{"das Haus", "the house [the home] [the building]"},
            {"der Hund", "the dog"},
            {"die Katze", "the cat"},
            {"die Sehenswürdigkeit", "the sight [the landmark]"},
            {"das Eichhörnchen", "the squirrel"},
            {"die Donaudampfschifffahrtsgesellschaftskapitänsmütze des Kapitäns auf dem Schiff und die "
             "Elektrizitätsversorgungsunternehmensmitarbeiterin am Donauufer",
             "the cap of the captain of the Danube steamship company [the captain's cap] [a cap worn by the captain "
             "of the Danube steamship company while on board]"}};
}

// Sets up three languages and four lessons, starts the environment, then selects the Tiere lesson
// so the windows open on it.
void fuellen(Testumgebung &t)
{
    t.sprachen({QStringLiteral("Englisch"), QStringLiteral("Französisch"), QStringLiteral("Spanisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Tiere"), tiere());
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Im Haus"),
              {{"der Tisch", "the table"}, {"der Stuhl", "the chair"}, {"das Fenster", "the window"}});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Unterwegs"),
              {{"der Bahnhof", "the station"}, {"die Straße", "the street [the road]"}});
    t.lektion(QStringLiteral("Französisch"), QStringLiteral("Lektion 1"), {{"das Haus", "la maison"}});
    t.starten();
    Katalog &k = t.umgebung().katalog;
    k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Tiere")));
    Einstellungen &e = t.umgebung().einstellungen;
    e.Muddled = 0;
    e.LastUser = QStringLiteral("Anna");
}

// Needs a line edit txtSprache and a button btnÜberprüfen in the test dialog; types the answer and
// checks it as a learner would.
void antworten(QWidget *abfrage, const QString &antwort)
{
    abfrage->findChild<QLineEdit *>(QStringLiteral("txtSprache"))->setText(antwort);
    abfrage->findChild<QPushButton *>(QStringLiteral("btnÜberprüfen"))->click();
}

// The test dialog with the correction dialog over it, a little to the right and below.
QPixmap uebereinander(const QPixmap &unten, const QPixmap &oben)
{
    // Places the upper picture 60 px past the lower one's right edge and 140 px down. For example,
    // with 500 and 300 px wide, x = 260, so the upper one spans 260 to 560 and the canvas is
    // max(500, 560) + 8 = 568 px wide.
    const QPoint versatz(unten.width() - oben.width() + 60, 140);
    QPixmap bild(std::max(unten.width(), versatz.x() + oben.width()) + 8,
                 std::max(unten.height(), versatz.y() + oben.height()) + 8);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.drawPixmap(0, 0, unten);
    // The translucent shadow, moved 6 px right and down, is painted before the upper picture, so
    // only a strip at its right and bottom stays visible; the extra 8 px leave room for it.
    maler.fillRect(QRect(versatz + QPoint(6, 6), oben.size()), QColor(0, 0, 0, 60));
    maler.drawPixmap(versatz, oben);
    maler.setPen(Qt::gray);
    // Shrinking by one pixel keeps the 1 px outline on the upper picture's last row and column
    // instead of just outside them.
    maler.drawRect(QRect(versatz, oben.size()).adjusted(0, 0, -1, -1));
    return bild;
}

QPixmap fensterbild(QWidget *fenster)
{
    // The frame is the window manager's business: draw the caption over the contents.
    const QPixmap inhalt = fenster->grab();
    // A 26 px caption bar with a 1 px grey border around everything; contents of 400×300 give a
    // 402×327 picture.
    const int leiste = 26;
    QPixmap bild(inhalt.width() + 2, inhalt.height() + leiste + 1);
    bild.fill(QColor(90, 90, 90));
    QPainter maler(&bild);
    maler.fillRect(QRect(1, 1, inhalt.width(), leiste - 1), QColor(0, 84, 153));
    maler.setPen(Qt::white);
    QFont schrift = fenster->font();
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.drawText(QRect(8, 1, inhalt.width() - 16, leiste - 1), Qt::AlignVCenter | Qt::AlignLeft,
                   fenster->windowTitle());
    maler.drawPixmap(1, leiste, inhalt);
    return bild;
}

// Has to be called before the printing call, because that call waits in the preview's exec() and
// only the timer set up here can close it.
void vorschauFotografieren(const QString &name)
{
    // Runs while the preview's exec() waits: picture, then close it.
    new Modal(
        [name](QWidget *vorschau) {
            // The 300 ms let the preview draw its pages; rejecting the preview lets the printing
            // call return.
            QTimer::singleShot(300, vorschau, [vorschau, name] {
                speichern(fensterbild(vorschau), name);
                static_cast<QDialog *>(vorschau)->reject();
            });
        },
        Modal::Erwartung::Vielleicht, 10000);
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Without an argument, the pictures go to docs/bilder under the working directory.
    ziel.setPath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/bilder"));
    // Creates the target folder itself, with any missing parents.
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: kein Ordner\n", qPrintable(ziel.path()));
        return 1;
    }

    Testumgebung t;
    fuellen(t);
    Umgebung &umgebung = t.umgebung();

    {
        frmHaupt haupt(umgebung);
        haupt.setWindowTitle(QStringLiteral("Lexibor für Windows - Anna"));
        // A fixed size gives pictures of the same size on every run.
        haupt.resize(720, 480);
        haupt.show();
        QApplication::processEvents();
        speichern(fensterbild(&haupt), QStringLiteral("1-hauptfenster"));
        haupt.hide();
    }

    {
        frmAbfrage abfrage(umgebung, nullptr);
        // Runs once the test dialog is up, inside exec(). The answers are given in the order of
        // tiere(): the first three match, and the fourth differs from the expected answer, so the
        // correction dialog that korrektur catches comes up.
        Modal m([&](QWidget *w) {
            antworten(w, QStringLiteral("the house"));
            antworten(w, QStringLiteral("the dog"));
            antworten(w, QStringLiteral("the cat"));
            Modal korrektur([&](QWidget *k) {
                speichern(uebereinander(fensterbild(w), fensterbild(k)), QStringLiteral("2-abfrage-und-korrektur"));
                k->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            });
            antworten(w, QStringLiteral("the sightseeing"));
            antworten(w, QStringLiteral("the squirrel"));
            Modal lang([&](QWidget *k) {
                speichern(fensterbild(k), QStringLiteral("korrektur-lange-seite"));
                k->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            });
            // The result comes after the test dialog has closed, when this has returned.
            new Modal(
                [](QWidget *r) {
                    speichern(fensterbild(r), QStringLiteral("3-ergebnis"));
                    r->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                },
                Modal::Erwartung::Vielleicht, 10000);
            // A short answer to the very long entry, for the last correction and the end of the
            // test.
            antworten(w, QStringLiteral("the cap of the captain"));
        });
        umgebung.einstellungen.Fehlerkasten = 0;
        abfrage.exec();
    }

    {
        frmOptions optionen(umgebung, nullptr);
        Modal m([&](QWidget *o) {
            speichern(fensterbild(o), QStringLiteral("4-einstellungen"));
            // If reject did not close the dialog, the cancel button is clicked as well.
            static_cast<QDialog *>(o)->reject();
            if (o->isVisible())
                o->findChild<QPushButton *>(QStringLiteral("btnAbbrechen"))->click();
        });
        optionen.exec();
    }

    // The two printouts in the print preview.
    QtDrucker drucker;
    // Each preview hook is set up just before the call that opens its preview.
    vorschauFotografieren(QStringLiteral("vorschau-lektion"));
    Lektionsausdruck::Drucken(drucker,
                              Lektionsausdruck::SeitentextErstellen(t.uhr.jetzt(), QStringLiteral("Englisch"),
                                                                    QStringLiteral("Tiere"), tiere()),
                              true);
    vorschauFotografieren(QStringLiteral("vorschau-mitschrift"));
    // The transcript gets a header and two answers, one right and one wrong; its hook was set up
    // before it was built, so it is in place whichever of its calls opens the preview.
    Mitschrift mitschrift(drucker, true);
    mitschrift.Kopf(t.uhr.jetzt(), QStringLiteral("Englisch"), QStringLiteral("Tiere"), QStringLiteral("Anna"));
    mitschrift.Antwort(QStringLiteral("das Haus"), QStringLiteral("the house"), true,
                       QStringLiteral("the house [the home] [the building]"));
    mitschrift.Antwort(QStringLiteral("der Hund"), QStringLiteral("the cat"), false, QStringLiteral("the dog"));
    mitschrift.Beenden();
    return fehler == 0 ? 0 : 1;
}
