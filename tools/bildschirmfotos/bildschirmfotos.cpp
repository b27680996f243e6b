// Pictures of the real windows over a small sample store, for looking at and for the
// README: bildschirmfotos <folder> [name ...]. Runs offscreen; nothing here is a test.
#include "Testumgebung.h"

#include "shell/frmHaupt.h"
#include "testing/ui/frmOptions.h"
#include "testing/ui/frmProtokoll.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <iostream>
#include <map>

namespace {

// A store a learner might have after a week: two languages, a few lessons, a log.
void beispielSpeicher(Testumgebung &t)
{
    // Two languages, four lessons; the multi-part answers in brackets show up in the pictures.
    t.sprachen({QStringLiteral("Englisch"), QStringLiteral("Französisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1 - Haus"),
              {{QStringLiteral("das Haus"), QStringLiteral("house [home]")},
               {QStringLiteral("das Zimmer"), QStringLiteral("room")},
               {QStringLiteral("die Küche"), QStringLiteral("kitchen")},
               {QStringLiteral("der Garten"), QStringLiteral("garden")}});
    t.lektion(
        QStringLiteral("Englisch"), QStringLiteral("Lektion 2 - Tiere"),
        {{QStringLiteral("der Hund"), QStringLiteral("dog")}, {QStringLiteral("die Katze"), QStringLiteral("cat")}});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Unregelmäßige Verben"),
              {{QStringLiteral("gehen"), QStringLiteral("go [went] [gone]")}});
    t.lektion(QStringLiteral("Französisch"), QStringLiteral("Lektion 1"),
              {{QStringLiteral("das Haus"), QStringLiteral("la maison")}});
    // Six log lines, fields joined with '@'. For example i = 4 gives falsch = 1, lesson "Lektion 1
    // - Haus" (4 % 2 + 1), 9 right, 1 wrong of 10, "90%", 2, "00:05:35 Stunde(n)" and "18:24:00".
    QStringList log;
    for (int i = 0; i < 6; ++i) {
        const int falsch = i % 3;
        log.append(QStringList{
            QStringLiteral("Anna"), QStringLiteral("Englisch"), QStringLiteral("Lektion %1 - Haus").arg(i % 2 + 1),
            QString::number(10 - falsch), QString::number(falsch), QStringLiteral("10"),
            QStringLiteral("%1%").arg(100 - 10 * falsch), QString::number(1 + falsch),
            QStringLiteral("00:0%1:35 Stunde(n)").arg(i + 1), QStringLiteral("9 Sekunde(n)"),
            QStringLiteral("18:2%1:00").arg(i), QStringLiteral("%1.12.2026").arg(i + 1, 2, 10, QLatin1Char('0'))}
                       .join(QLatin1Char('@')));
    }
    // Written before starten, so the started program finds the log.
    t.dateiSchreiben(QStringLiteral("Protokoll.lst"), Testumgebung::datei(log));
    t.starten();
}

bool speichern(QWidget *fenster, const QDir &ordner, const QString &name)
{
    // Shown, and events processed, so layout and painting are done before grab.
    fenster->show();
    QApplication::processEvents();
    const QString pfad = ordner.filePath(name + QStringLiteral(".png"));
    const bool gut = fenster->grab().save(pfad);
    // Prints each path, with "NICHT " in front when saving failed.
    std::cout << (gut ? "" : "NICHT ") << qPrintable(pfad) << '\n';
    return gut;
}

using Aufnahme = std::function<bool(Testumgebung &, const QDir &)>;

// Built once. A std::map keeps its names sorted, so both the usage text and a run of all pictures
// go in alphabetical order.
const std::map<QString, Aufnahme> &aufnahmen()
{
    static const std::map<QString, Aufnahme> alle = {
        {QStringLiteral("hauptfenster"),
         [](Testumgebung &t, const QDir &ordner) {
             frmHaupt haupt(t.umgebung());
             haupt.setWindowTitle(QStringLiteral("Lexibor für Windows - Anna"));
             return speichern(&haupt, ordner, QStringLiteral("hauptfenster"));
         }},
        {QStringLiteral("hauptfenster-schmal"),
         [](Testumgebung &t, const QDir &ordner) {
             // Narrower than its tool bar and menu bar, as on a small screen: both show the
             // button that opens the rest, and then the tool bar with that button pressed.
             frmHaupt haupt(t.umgebung());
             haupt.setWindowTitle(QStringLiteral("Lexibor für Windows - Anna"));
             // 230 pixels is narrower than the tool bar and menu bar, so both need their button
             // for the rest.
             haupt.setFixedWidth(230);
             bool gut = speichern(&haupt, ordner, QStringLiteral("hauptfenster-schmal"));
             // qt_toolbar_ext_button is the object name of QToolBar's own extension button.
             auto *mehr = haupt.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
             if (!mehr || !mehr->isVisible()) {
                 std::cerr << "Die Werkzeugleiste zeigt keinen Knopf für den Rest.\n";
                 return false;
             }
             std::cout << "  " << qPrintable(mehr->accessibleName()) << '\n';
             mehr->click();
             // The tool bar grows over the window in a short animation.
             QTest::qWait(500);
             // speichern comes before && gut, so the second picture is taken even when the first
             // failed.
             return speichern(&haupt, ordner, QStringLiteral("hauptfenster-schmal-offen")) && gut;
         }},
        {QStringLiteral("kontextmenue"),
         [](Testumgebung &t, const QDir &ordner) {
             // The lessons' context menu with its submenu open, over the main window.
             frmHaupt haupt(t.umgebung());
             haupt.setWindowTitle(QStringLiteral("Lexibor für Windows - Anna"));
             haupt.show();
             QApplication::processEvents();
             auto *liste = haupt.findChild<QWidget *>(QStringLiteral("lstLektionen"));
             auto *menu = haupt.findChild<QMenu *>(QStringLiteral("mnuKontextLektionen"));
             auto *vokabeln = haupt.findChild<QMenu *>(QStringLiteral("mnuKontextVokabeln"));
             bool gut = false;
             // Queued before the context event is sent, so it runs during the event processing
             // that follows, with the menu shown.
             QTimer::singleShot(0, menu, [&] {
                 menu->setActiveAction(vokabeln->menuAction());
                 // Opens the submenu at the top-right corner of its entry in the menu.
                 vokabeln->popup(menu->mapToGlobal(menu->actionGeometry(vokabeln->menuAction()).topRight()));
                 QApplication::processEvents();
                 // Offscreen has no desktop to grab: the window and the two menus are drawn
                 // onto one picture where they stand.
                 QPixmap bild(haupt.frameGeometry().size() + QSize(400, 100));
                 bild.fill(Qt::white);
                 QPainter maler(&bild);
                 // Every part is placed relative to the frame's top-left, the picture's origin.
                 const QPoint null = haupt.frameGeometry().topLeft();
                 maler.drawPixmap(haupt.geometry().topLeft() - null, haupt.grab());
                 maler.drawPixmap(menu->geometry().topLeft() - null, menu->grab());
                 maler.drawPixmap(vokabeln->geometry().topLeft() - null, vokabeln->grab());
                 maler.end();
                 const QString pfad = ordner.filePath(QStringLiteral("kontextmenue.png"));
                 gut = bild.save(pfad);
                 std::cout << (gut ? "" : "NICHT ") << qPrintable(pfad) << '\n';
                 vokabeln->close();
                 menu->close();
             });
             // A keyboard-style context event at 5,5 in the lesson list opens its menu.
             QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(5, 5), liste->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(liste, &taste);
             // gut was set by reference in the timer callback.
             return gut;
         }},
        {QStringLiteral("optionen"),
         [](Testumgebung &t, const QDir &ordner) {
             frmOptions optionen(t.umgebung(), nullptr);
             auto *seiten = optionen.findChild<QTabWidget *>(QStringLiteral("Tabs"));
             bool gut = true;
             // Without a tab widget the loop is skipped and nothing is saved, but gut stays true.
             // Pages are saved as optionen-1, optionen-2 and so on.
             for (int i = 0; seiten && i < seiten->count(); ++i) {
                 seiten->setCurrentIndex(i);
                 // The call comes first so that an earlier failure does not skip the remaining
                 // pages.
                 gut = speichern(&optionen, ordner, QStringLiteral("optionen-%1").arg(i + 1)) && gut;
             }
             return gut;
         }},
        {QStringLiteral("protokoll"),
         [](Testumgebung &t, const QDir &ordner) {
             frmProtokoll protokoll(t.umgebung(), nullptr);
             return speichern(&protokoll, ordner, QStringLiteral("protokoll"));
         }},
    };
    return alle;
}

} // namespace

int main(int argc, char *argv[])
{
    // Standard paths point to test locations, so the user's own settings are not read.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // A fixed 96 DPI gives pictures of the same size on each machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QStringList namen = app.arguments().mid(1);
    // Without arguments the tool prints its usage and the picture names, and exits with 2.
    if (namen.isEmpty()) {
        std::cerr << "bildschirmfotos <Ordner> [Name ...]\nNamen:";
        for (const auto &[name, aufnahme] : aufnahmen())
            std::cerr << ' ' << qPrintable(name);
        std::cerr << '\n';
        return 2;
    }
    // The first argument is the folder; it is created if missing, and the tool exits with 1 if
    // that fails.
    const QDir ordner(namen.takeFirst());
    if (!ordner.exists() && !QDir().mkpath(ordner.path()))
        return 1;
    // Only a folder given means every picture is taken.
    if (namen.isEmpty()) {
        for (const auto &[name, aufnahme] : aufnahmen())
            namen.append(name);
    }
    bool gut = true;
    for (const QString &name : namen) {
        const auto aufnahme = aufnahmen().find(name);
        if (aufnahme == aufnahmen().end()) {
            std::cerr << "Unbekannt: " << qPrintable(name) << '\n';
            gut = false;
            continue;
        }
        // A fresh sample store for each picture, so one picture cannot change the next.
        Testumgebung t;
        beispielSpeicher(t);
        gut = aufnahme->second(t, ordner) && gut;
    }
    // 1 if any name was unknown or any picture failed to save.
    return gut ? 0 : 1;
}
