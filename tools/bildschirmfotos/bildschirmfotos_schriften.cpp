// Pictures of lessons in other scripts for a look by eye: a Russian lesson in the vocabulary
// editor, the special-character picker with the Russian letters, a test with a Greek question
// and the correction of a wrong answer, and the Russian lesson's printout as a PDF:
//
//   QT_QPA_PLATFORM=offscreen build/tools/bildschirmfotos/bildschirmfotos_schriften /tmp/fotos
#include "Testumgebung.h"

#include "core/Katalog.h"
#include "core/Start.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "platform/qt/QtDrucker.h"
#include "testing/ui/frmAbfrage.h"
#include "widgets/frmSonderzeichen.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// Pending events run first, so the window is painted before it is grabbed; a failed save is
// reported and the run goes on.
void speichern(QWidget &fenster, const QString &datei)
{
    QCoreApplication::processEvents();
    if (!fenster.grab().save(datei))
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(datei));
}

// Calls schritt on the modal window with that name once it shows.
void sobaldOffen(const QString &name, std::function<void(QWidget *)> schritt)
{
    // Looks only once, 200 ms later. Has to be set up before the exec() that opens the window,
    // because the timer fires from that window's event loop. Another window, or none, is only
    // reported.
    QTimer::singleShot(200, [name, schritt] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w->objectName() == name)
            schritt(w);
        else
            std::fprintf(stderr, "%s hat sich nicht geöffnet\n", qPrintable(name));
    });
}

// The language is selected first, and the lesson's index is then looked up in the lesson list as
// it stands after that.
void auswaehlen(Umgebung &u, const QString &sprache, const QString &lektion)
{
    u.katalog.sprachen().auswaehlen(u.katalog.sprachen().ListenIndex(sprache));
    u.katalog.lektionen().auswaehlen(u.katalog.lektionen().ListenIndex(lektion));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Exactly one argument, the target folder, is needed.
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);

    Testumgebung t;
    t.sprachen({QStringLiteral("Griechisch"), QStringLiteral("Russisch")});
    t.lektion(QStringLiteral("Russisch"), QStringLiteral("Wohnen"),
              {{"das Haus", "дом [жильё]"},
               {"die Wohnung", "квартира"},
               {"das Zimmer", "комната"},
               {"die Küche", "кухня"},
               {"das Fenster", "окно"},
               {"der Tisch", "стол"},
               {"der Stuhl", "стул"},
               {"die Größe", "размер"}});
    t.lektion(QStringLiteral("Griechisch"), QStringLiteral("Erste Wörter"),
              {{"das Meer", "η θάλασσα"}, {"die Sonne", "ο ήλιος"}, {"das Wort", "ο λόγος"}});
    QtDrucker drucker;
    drucker.pdfAusgabe(ziel + QStringLiteral("/russisch-ausdruck.pdf"));
    // The environment is built here instead of by starten, so that its printer is the one writing
    // to the PDF file; the editor's print button below produces russisch-ausdruck.pdf.
    Umgebung u(t.programmOrdner(),
               Dienste{t.meldungen, t.einstellungsspeicher, t.uhr, t.zufall, drucker, t.hilfe, t.shell, t.ordnerwahl});
    StartAusfuehren(u);
    u.einstellungen.Muddled = 0;
    u.einstellungen.LastUser = QStringLiteral("Anna");
    u.einstellungen.Schreibung = 0;

    auswaehlen(u, QStringLiteral("Russisch"), QStringLiteral("Wohnen"));
    {
        frmVokabelnBearbeiten editor(u, nullptr);
        sobaldOffen(QStringLiteral("frmVokabelnBearbeiten"), [&](QWidget *w) {
            speichern(*w, ziel + QStringLiteral("/russisch-editor.png"));
            // Prints the lesson into the PDF, then rejects the editor so exec() returns.
            w->findChild<QPushButton *>(QStringLiteral("btnDrucken"))->click();
            static_cast<QDialog *>(w)->reject();
        });
        editor.exec();
    }
    {
        frmSonderzeichen picker(u, nullptr);
        // The picker is shown without a modal loop; speichern handles its pending events.
        picker.show();
        speichern(picker, ziel + QStringLiteral("/russisch-sonderzeichen.png"));
        picker.hide();
    }

    // The Greek side asked; the second answer is wrong and shows the correction.
    auswaehlen(u, QStringLiteral("Griechisch"), QStringLiteral("Erste Wörter"));
    u.einstellungen.Abfragerichtung = false;
    {
        frmAbfrage abfrage(u);
        // The first answer is right. The hook for the correction is set up before the clicks, and
        // its timer fires while the correction dialog opened by the wrong second answer runs its
        // own loop.
        sobaldOffen(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            auto *feld = w->findChild<QLineEdit *>(QStringLiteral("txtSprache"));
            feld->setText(QStringLiteral("das Meer"));
            speichern(*w, ziel + QStringLiteral("/griechisch-abfrage.png"));
            sobaldOffen(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                speichern(*k, ziel + QStringLiteral("/griechisch-korrektur.png"));
                static_cast<QDialog *>(k)->accept();
                // The test dialog is closed 100 ms later, once the correction dialog has gone;
                // with w as the timer's context, the call is dropped if w no longer exists.
                QTimer::singleShot(100, w, [w] { static_cast<QDialog *>(w)->reject(); });
            });
            w->findChild<QPushButton *>(QStringLiteral("btnÜberprüfen"))->click();
            feld->setText(QStringLiteral("der Mond"));
            w->findChild<QPushButton *>(QStringLiteral("btnÜberprüfen"))->click();
        });
        abfrage.exec();
    }
    return 0;
}
