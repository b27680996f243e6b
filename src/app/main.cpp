/*
 * Starts the program: sets up the application, quits at once when EinzigeInstanz refuses, and
 * builds the Qt-backed services into one Dienste bundle. It then makes an Umgebung over the
 * program and data folders, shows the splash screen in front of the main window, and runs the
 * event loop until the main window reports that it has ended.
 */
#include "core/Start.h"
#include "core/Umgebung.h"
#include "platform/qt/QtDrucker.h"
#include "platform/qt/QtEinstellungsspeicher.h"
#include "platform/qt/QtHilfe.h"
#include "platform/qt/QtMeldungen.h"
#include "platform/qt/QtShell.h"
#ifdef LEXIBOR_SPRACHAUSGABE
#include "platform/qt/QtSprachausgabe.h"
#endif
#include "platform/qt/QtUhr.h"
#include "platform/qt/Sperrdatei.h"
#include "shell/Anwendung.h"
#include "shell/frmHaupt.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten();

    QtMeldungen meldungen;
    Sperrdatei instanz;
    // A refused second instance returns 0 before any window exists. instanz is a local of main, so
    // it lives until the program returns.
    if (!EinzigeInstanz(instanz, meldungen))
        return 0;

    const QString programmOrdner = QCoreApplication::applicationDirPath();
    QtEinstellungsspeicher einstellungsspeicher;
    QtUhr uhr;
    QtZufall zufall;
    QtDrucker drucker;
    QtHilfe hilfe(QDir(programmOrdner).filePath(QStringLiteral("lx99.hlp")), meldungen);
    QtShell shell;
    QtOrdnerwahl ordnerwahl;
    // An installed program's folder is not the user's to write: the store then lives in his own.
    const QString datenOrdner =
        datenordnerWaehlen(programmOrdner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    Dienste dienste{meldungen, einstellungsspeicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl};
#ifdef LEXIBOR_SPRACHAUSGABE
    // Only an object: the engine is made by the first window that reads aloud.
    QtSprachausgabe sprachausgabe;
    dienste.sprachausgabe = &sprachausgabe;
#endif
    // umgebung is built after every service it is handed and, as locals die in reverse order,
    // destroyed before them.
    Umgebung umgebung(programmOrdner, datenOrdner, dienste);

    frmHaupt haupt(umgebung);
    // The main window's beendet signal is what ends app.exec().
    QObject::connect(&haupt, &frmHaupt::beendet, &app, &QApplication::quit);
    frmSplash splash(umgebung, haupt);
    splash.show();
    // When the splash's Start fails, main returns before the event loop ever runs.
    if (!splash.Start())
        return 0;
    return app.exec();
}
