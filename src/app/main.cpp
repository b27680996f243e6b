#include "core/Start.h"
#include "core/Umgebung.h"
#include "core/ui/Bilder.h"
#include "core/ui/frmHaupt.h"
#include "core/ui/frmSplash.h"
#include "platform/ui/QtDrucker.h"
#include "platform/ui/QtEinstellungsspeicher.h"
#include "platform/ui/QtHilfe.h"
#include "platform/ui/QtMeldungen.h"
#include "platform/ui/QtShell.h"
#include "platform/ui/QtUhr.h"
#include "platform/ui/Sperrdatei.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexibor für Windows"));
    QApplication::setApplicationVersion(frmSplash::versionstext());
    QApplication::setWindowIcon(Symbolbild(Bild::Programm));
    // Every window quits through the main window's closing, not through the splash going.
    QApplication::setQuitOnLastWindowClosed(false);

    // The program speaks German whatever the system's language, Qt's own dialogs too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    QtMeldungen meldungen;
    Sperrdatei instanz;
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
    Umgebung umgebung(programmOrdner,
                      Dienste{meldungen, einstellungsspeicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl});

    frmHaupt haupt(umgebung);
    QObject::connect(&haupt, &frmHaupt::beendet, &app, &QApplication::quit);
    frmSplash splash(umgebung, haupt);
    splash.show();
    if (!splash.Start())
        return 0;
    return app.exec();
}
