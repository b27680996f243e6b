/*
 * Tests the finished program as a whole: some tests run the built executable as a child process,
 * others drive the start-up classes in this process. starten gives each child the offscreen
 * platform and a throw-away home, config and runtime folder, so nothing it writes reaches the
 * user's own settings. The process tests wait for files to appear and for debug lines on stderr,
 * then kill the child. The splash tests fire the splash timer's timeout by hand, and Modal answers
 * whatever dialog pops up. cleanup runs after every slot and fails any test that leaves a
 * top-level window open.
 */
#include "Dateibaum.h"
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Start.h"
#include "platform/qt/QtEinstellungsspeicher.h"
#include "platform/qt/QtHilfe.h"
#include "platform/qt/Sperrdatei.h"
#include "shell/frmHaupt.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

// The program as a whole: the real executable in an empty folder, one instance per
// user, the splash sequence, and settings that survive a restart.
class tst_Programm : public QObject
{
    Q_OBJECT

private:
    // Starts the real program offscreen with a home folder of its own, so it never sees the
    // user's settings.
    static void starten(QProcess &prozess, const QString &programm, const QTemporaryDir &heim,
                        const QString &protokollregeln = QString())
    {
        // Starts from the full system environment, so the child still finds its libraries. When no
        // logging rules are passed, any QT_LOGGING_RULES the caller already had is passed on
        // unchanged.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        if (!protokollregeln.isEmpty())
            umgebung.insert(QStringLiteral("QT_LOGGING_RULES"), protokollregeln);
        // The offscreen platform lets the child build its windows without a display.
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR all point into the temporary folder. This
        // keeps both the settings and anything the child keeps per runtime folder apart from a
        // real session.
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.filePath(QStringLiteral("config")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.path());
        prozess.setProcessEnvironment(umgebung);
        // The working directory is the home folder, not the program folder. A store that then
        // appears beside the executable shows the program finds it from its own location, not from
        // the current directory.
        prozess.setWorkingDirectory(heim.path());
        // start returns at once, so callers must waitForStarted before relying on the process.
        prozess.start(programm, {});
    }

private slots:
    // Runs after each test slot, so a test that forgets to close a window fails on its own.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // The executable is copied alone into an empty folder. The tree check at the end then proves
    // which files it creates beside itself.
    void programmAlleinImLeerenOrdner()
    {
        QTemporaryDir ordner;
        QTemporaryDir heim;
        const QString programm = ordner.filePath(QStringLiteral("lexibor"));
        QVERIFY(QFile::copy(QStringLiteral(LEXIBOR_PROGRAMM), programm));

        QProcess prozess;
        // This logging rule makes the child print the name of each dialog it shows to stderr,
        // which the wait below looks for.
        starten(prozess, programm, heim, QStringLiteral("lexibor.fenster.debug=true"));
        QVERIFY(prozess.waitForStarted());

        const QString sprachen = ordner.filePath(QStringLiteral("Vokabeln/Sprachen.dat"));
        // A file with a non-zero size means the header has been written. The generous 20 s limit
        // covers a cold start of the child process.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(sprachen).size() > 0, 20000);
        // Past the splash: the welcome of the first start is up (the program names every
        // dialog it shows in that logging category), nothing else was written.
        QByteArray fenster;
        // readAllStandardError consumes what it returns. The output is therefore gathered across
        // polls, so a message split over two reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT((fenster += prozess.readAllStandardError()).contains("frmWelcome gezeigt"), 20000);
        QCOMPARE(prozess.state(), QProcess::Running);
        QFile datei(sprachen);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // Only the header line is written: a fresh store lists no languages yet.
        QCOMPARE(datei.readAll(), QByteArray("Quorvant 2000-File\r\n"));
        // Dateibaum keys are relative paths with folders ending in "/". The exact list shows the
        // program wrote nothing else into its own folder.
        QCOMPARE(Dateibaum(ordner.path()).keys(), QStringList({"Vokabeln/", "Vokabeln/Sprachen.dat", "lexibor"}));
        // The welcome dialog is still waiting for input, so the child is killed. waitForFinished
        // reaps it before the temporary folders are removed.
        prozess.kill();
        prozess.waitForFinished();
    }

    // "cmake --install" gives a program folder of its own: the program starts from there,
    // makes its store beside itself and finds its help file; desktop entry and icon lie
    // where desktops look for them.
    void installiertesProgramm()
    {
        // The install prefix comes from the LEXIBOR_INSTALLIERT build macro; the program lives in
        // its "lexibor" subfolder.
        const QDir prefix(QStringLiteral(LEXIBOR_INSTALLIERT));
        const QDir ordner(prefix.filePath(QStringLiteral("lexibor")));
        const QStringList erwartet{"lexibor/lexibor", "lexibor/lx99.hlp", "share/applications/lexibor.desktop",
                                   "share/icons/hicolor/64x64/apps/lexibor.png",
                                   "share/icons/hicolor/scalable/apps/lexibor.svg"};
        // Each missing file is named in the failure message.
        for (const QString &datei : erwartet)
            QVERIFY2(QFileInfo(prefix.filePath(datei)).isFile(), qPrintable(datei));
        QFile eintrag(prefix.filePath(QStringLiteral("share/applications/lexibor.desktop")));
        QVERIFY(eintrag.open(QIODevice::ReadOnly));
        // The desktop entry must hold the quoted absolute path of the installed executable, so a
        // path with blanks still launches.
        QVERIFY(eintrag.readAll().contains("Exec=\"" + ordner.filePath(QStringLiteral("lexibor")).toUtf8() + "\""));

        QTemporaryDir heim;
        QProcess prozess;
        starten(prozess, ordner.filePath(QStringLiteral("lexibor")), heim);
        QVERIFY(prozess.waitForStarted());
        // The store must appear in the installed program folder, beside the executable, while the
        // working directory is the temporary home.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ordner.filePath(QStringLiteral("Vokabeln/Sprachen.dat"))).size() > 0, 20000);
        QCOMPARE(prozess.state(), QProcess::Running);
        prozess.kill();
        prozess.waitForFinished();

        // The help the installed program opens on F1: the file beside it, with its topics.
        TestMeldungen meldungen;
        // The help is opened in this process on the installed help file, with messages collected
        // by TestMeldungen.
        QtHilfe hilfe(ordner.filePath(QStringLiteral("lx99.hlp")), meldungen);
        hilfe.themaZeigen(4);
        // Showing topic 4 must raise no message box. It must open a window instead; that window
        // may appear only later, hence QTRY_VERIFY.
        QCOMPARE(meldungen.boxen.size(), 0);
        QTRY_VERIFY(!OffeneFenster().isEmpty());
        // Closing every top-level widget here keeps the cleanup check from failing.
        for (QWidget *fenster : QApplication::topLevelWidgets())
            fenster->close();
    }

    // A lock file may be claimed again by the object that holds it, but not by a second object on
    // the same path while the first lives. Destroying the first releases the claim.
    void eineInstanzJeBenutzer()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("lexibor.lock"));
        auto erste = std::make_unique<Sperrdatei>(pfad);
        QVERIFY(erste->beanspruchen());
        QVERIFY(erste->beanspruchen());
        Sperrdatei zweite(pfad);
        QVERIFY(!zweite.beanspruchen());
        // Destroying the first lock releases the file, so the second claim succeeds.
        erste.reset();
        QVERIFY(zweite.beanspruchen());
    }

    // The splash runs the start in this process: it loads the catalogue while the main window
    // stays hidden, then hands over when its timer fires.
    void startAblauf()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(1));
        // Setting BenutzerDialog_zeigen to "0" keeps the user dialog away, so the welcome is the
        // only dialog. LastUser supplies the name the main window title ends with.
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/BenutzerDialog_zeigen"), QStringLiteral("0"));
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/LastUser"), QStringLiteral("Anna"));
        frmHaupt haupt(t.umgebung());
        frmSplash splash(t.umgebung(), haupt);
        splash.show();
        QCOMPARE(Kind<QLabel>(&splash, QStringLiteral("lblVersion"))->text(), QStringLiteral("1.51.20010605"));
        // Start must succeed and arm a 1500 ms timer. The catalogue is already loaded at that
        // point: lesson L1 is selected although the main window is not yet shown.
        QVERIFY(splash.Start());
        QVERIFY(splash.timer()->isActive());
        QCOMPARE(splash.timer()->interval(), 1500);
        QVERIFY(!haupt.isVisible());
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("L1"));

        // The first start shows the welcome; "später" closes it and marks the first start done.
        QString titel;
        // Modal answers the next modal dialog with this lambda. It records the title and presses
        // the button named NichtStarten.
        Modal willkommen([&](QWidget *dialog) {
            titel = dialog->windowTitle();
            Kind<QPushButton>(dialog, QStringLiteral("NichtStarten"))->click();
        });
        // Invoking timeout with a direct connection runs the splash's slot before invokeMethod
        // returns, so the test does not wait the 1.5 s.
        QVERIFY(QMetaObject::invokeMethod(splash.timer(), "timeout", Qt::DirectConnection));
        QVERIFY(willkommen.ausgefuehrt());
        QCOMPARE(titel, QStringLiteral("Herzlich willkommen zu Lexibor für Windows"));
        QVERIFY(haupt.isVisible());
        QVERIFY(!splash.isVisible());
        // Closing the welcome stores "No" for FirstStart, which is what
        // keinWillkommenBeimZweitenStart starts from.
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Abfrage/FirstStart")), QStringLiteral("No"));
        // The title is the program title, " - " and the user read from LastUser.
        QCOMPARE(haupt.windowTitle(), QStringLiteral("Lexibor für Windows - Anna"));
        haupt.close();
    }

    // With FirstStart already "No", the timeout must show no dialog at all.
    void keinWillkommenBeimZweitenStart()
    {
        Testumgebung t;
        t.einstellungsspeicher.werte.insert(QStringLiteral("Abfrage/FirstStart"), QStringLiteral("No"));
        t.einstellungsspeicher.werte.insert(QStringLiteral("Options/BenutzerDialog_zeigen"), QStringLiteral("0"));
        frmHaupt haupt(t.umgebung());
        frmSplash splash(t.umgebung(), haupt);
        QVERIFY(splash.Start());
        // Erwartung::Vielleicht lets Modal finish without seeing a dialog. ausgefuehrt then tells
        // whether one came.
        Modal keinDialog([](QWidget *dialog) { dialog->close(); }, Modal::Erwartung::Vielleicht, 200);
        QVERIFY(QMetaObject::invokeMethod(splash.timer(), "timeout", Qt::DirectConnection));
        QVERIFY(!keinDialog.ausgefuehrt());
        // No LastUser was set, so the user part after " - " is empty.
        QCOMPARE(haupt.windowTitle(), QStringLiteral("Lexibor für Windows - "));
        haupt.close();
    }

    // Uses the real settings store and test doubles for every other service. The inner block
    // starts, changes four settings, shuts down and destroys everything; a second start must then
    // read the same values back.
    void einstellungenUeberlebenDenNeustart()
    {
        QTemporaryDir ordner;
        TestMeldungen meldungen;
        TestUhr uhr;
        TestZufall zufall;
        TestDrucker drucker;
        TestHilfe hilfe;
        TestShell shell;
        TestOrdnerwahl ordnerwahl;
        {
            QtEinstellungsspeicher speicher;
            Umgebung u(ordner.path(), Dienste{meldungen, speicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl});
            // Startergebnis::Bereit is required before the settings are touched.
            QCOMPARE(StartAusfuehren(u), Startergebnis::Bereit);
            u.einstellungen.Zeitlimit = 1;
            u.einstellungen.Abfragerichtung = false;
            u.einstellungen.SuchenSuchenIn = QStringLiteral("Englisch");
            u.einstellungen.LastUser = QStringLiteral("Jürgen");
            // Herunterfahren is the last call before the block ends; the second start below shows
            // the changed values reached the store.
            Herunterfahren(u);
        }
        QtEinstellungsspeicher speicher;
        Umgebung u(ordner.path(), Dienste{meldungen, speicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl});
        QCOMPARE(StartAusfuehren(u), Startergebnis::Bereit);
        QCOMPARE(u.einstellungen.Zeitlimit, 1);
        QCOMPARE(u.einstellungen.Abfragerichtung, false);
        QCOMPARE(u.einstellungen.SuchenSuchenIn, QStringLiteral("Englisch"));
        QCOMPARE(u.einstellungen.LastUser, QStringLiteral("Jürgen"));
        // "Suchen: Schreibung" was never changed here, yet it is read back as "0": the stored
        // settings hold more than the four values set above.
        QCOMPARE(speicher.lesen(QStringLiteral("Options"), QStringLiteral("Suchen: Schreibung")), QStringLiteral("0"));
        // Clean up the test-mode settings for the next run.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexibor"),
                  QStringLiteral("Lexibor für Windows"))
            .clear();
    }
};

// The full test main is used because these tests create widgets.
LEXIBOR_TEST_MAIN(tst_Programm)
#include "tst_programm.moc"
