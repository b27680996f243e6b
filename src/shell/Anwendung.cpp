#include "shell/Anwendung.h"

#include "core/Programm.h"
#include "widgets/Bilder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void AnwendungEinrichten()
{
    QApplication::setOrganizationName(QStringLiteral("Lexibor"));
    QApplication::setApplicationName(Programmtitel());
    QApplication::setApplicationVersion(Programmversion());
    QApplication::setWindowIcon(Symbolbild(Bild::Programm));
    // Every window quits through the main window's closing, not through the splash going.
    QApplication::setQuitOnLastWindowClosed(false);

    // The program speaks German whatever the system's language, Qt's own dialogs too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *qtDeutsch = new QTranslator(qApp);
    if (qtDeutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtDeutsch);
}
