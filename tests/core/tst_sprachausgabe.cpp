#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Vorleser.h"
#include "platform/qt/QtSprachausgabe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextToSpeech>

#include <csignal>
#include <memory>

namespace {

// The output module of speech-dispatcher for espeak-ng, where Debian and others put it.
QString espeakModul()
{
    for (const QString &ordner : {QStringLiteral("/usr/lib/speech-dispatcher-modules"),
                                  QStringLiteral("/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules"),
                                  QStringLiteral("/usr/libexec/speech-dispatcher-modules"),
                                  QStringLiteral("/usr/lib64/speech-dispatcher-modules")})
        if (QFile::exists(ordner + QStringLiteral("/sd_espeak-ng")))
            return ordner;
    return {};
}

} // namespace

// The real engine against a speech-dispatcher of the test's own: its own configuration
// folder and socket, espeak-ng as its only module, sound to the ALSA device "null". The
// system's daemon and sound card are never touched. Skipped where the daemon, the module or
// Qt's speechd plugin is missing.
class tst_Sprachausgabe : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    QProcess m_daemon;
    QString m_grund;

    bool daemonStarten()
    {
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        const QString module = espeakModul();
        if (programm.isEmpty()) {
            m_grund = QStringLiteral("speech-dispatcher fehlt (Paket speech-dispatcher)");
            return false;
        }
        if (module.isEmpty()) {
            m_grund = QStringLiteral("sd_espeak-ng fehlt (Paket speech-dispatcher-espeak-ng)");
            return false;
        }
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
            m_grund = QStringLiteral("Qt-Plugin speechd fehlt (Paket qt6-speech-speechd-plugin)");
            return false;
        }
        const QDir ordner(m_ordner.path());
        ordner.mkpath(QStringLiteral("konf/modules"));
        ordner.mkpath(QStringLiteral("log"));
        QFile konf(ordner.filePath(QStringLiteral("konf/speechd.conf")));
        if (!konf.open(QIODevice::WriteOnly))
            return false;
        konf.write("LogLevel 3\n"
                   "AudioOutputMethod \"alsa\"\n"
                   "AudioALSADevice \"null\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\n");
        konf.close();
        // When the daemon is gone, libspeechd starts the system's one in its place unless the
        // user's configuration forbids it: the test's configuration does.
        ordner.mkpath(QStringLiteral("xdg/speech-dispatcher"));
        QFile verbot(ordner.filePath(QStringLiteral("xdg/speech-dispatcher/speechd.conf")));
        if (!verbot.open(QIODevice::WriteOnly))
            return false;
        verbot.write("DisableAutoSpawn\n");
        verbot.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("xdg"))));
        QFile::copy(QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"),
                    ordner.filePath(QStringLiteral("konf/modules/espeak-ng.conf")));
        const QString sockel = ordner.filePath(QStringLiteral("sockel"));
        // The last test's daemon was killed and left its socket behind.
        QFile::remove(sockel);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(programm, {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                                  QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                                  QStringLiteral("--socket-path"), sockel, QStringLiteral("--config-dir"),
                                  ordner.filePath(QStringLiteral("konf")), QStringLiteral("--module-dir"), module,
                                  QStringLiteral("--pid-file"), ordner.filePath(QStringLiteral("pid")),
                                  QStringLiteral("--log-dir"), ordner.filePath(QStringLiteral("log"))});
        if (!m_daemon.waitForStarted(5000)) {
            m_grund = QStringLiteral("speech-dispatcher startet nicht");
            return false;
        }
        for (int i = 0; i < 100 && !QFile::exists(sockel); ++i)
            QTest::qWait(50);
        if (!QFile::exists(sockel)) {
            m_grund = QStringLiteral("speech-dispatcher legt keinen Sockel an: ")
                      + QString::fromLocal8Bit(m_daemon.readAll());
            return false;
        }
        qputenv("SPEECHD_ADDRESS", QByteArray("unix_socket:") + QFile::encodeName(sockel));
        return true;
    }

    void daemonBeenden()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

private slots:
    void init()
    {
        if (!daemonStarten())
            QSKIP(qPrintable(m_grund));
    }
    void cleanup() { daemonBeenden(); }

    // German and English are listed, and a German word is spoken: Speaking, then Ready.
    void stimmenUndEinWort()
    {
        QtSprachausgabe ausgabe;
        QSignalSpy zustaende(&ausgabe, &Sprachausgabe::zustandGeaendert);
        ausgabe.starten();
        QCOMPARE(ausgabe.zustand(), Sprachausgabe::Zustand::Startet);
        QTRY_VERIFY_WITH_TIMEOUT(ausgabe.zustand() != Sprachausgabe::Zustand::Startet, 20000);
        QCOMPARE(ausgabe.zustand(), Sprachausgabe::Zustand::Bereit);
        const Stimme deutsch = passendeStimme(ausgabe.stimmen(), QStringLiteral("de_DE"));
        const Stimme englisch = passendeStimme(ausgabe.stimmen(), QStringLiteral("en_GB"));
        QVERIFY2(deutsch.gebiet.startsWith(QStringLiteral("de")), qPrintable(deutsch.anzeige()));
        QVERIFY2(englisch.gebiet.startsWith(QStringLiteral("en")), qPrintable(englisch.anzeige()));

        zustaende.clear();
        ausgabe.sprechen(QStringLiteral("das Haus"), deutsch, 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(zustaende.size(), 2, 10000);
        QCOMPARE(zustaende.at(0).at(0).value<Sprachausgabe::Zustand>(), Sprachausgabe::Zustand::Spricht);
        QCOMPARE(zustaende.at(1).at(0).value<Sprachausgabe::Zustand>(), Sprachausgabe::Zustand::Bereit);
    }

    // The daemon dies in the middle of a long text: the button comes back (by the engine's
    // error or by the time-out), the window's events go on, and the engine goes away at the end
    // without waiting for the dead daemon.
    void daemonStirbtMittenImWort()
    {
        Testumgebung t;
        auto ausgabe = std::make_unique<QtSprachausgabe>();
        Vorleser vorleser(ausgabe.get(), t.einstellungsspeicher, t.umgebung().einstellungen, t.meldungen);
        vorleser.zeitlimit = std::chrono::milliseconds(3000);
        vorleser.bereitstellen();
        QTRY_VERIFY_WITH_TIMEOUT(ausgabe->zustand() != Sprachausgabe::Zustand::Startet, 20000);
        QCOMPARE(ausgabe->zustand(), Sprachausgabe::Zustand::Bereit);

        vorleser.vorlesen(QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän und noch viele weitere Wörter, "
                                         "die eine ganze Weile dauern, bis sie alle gesprochen sind.")
                              .repeated(5),
                          QStringLiteral("Deutsch"));
        QVERIFY(vorleser.liestVor());
        QTRY_COMPARE_WITH_TIMEOUT(ausgabe->zustand(), Sprachausgabe::Zustand::Spricht, 5000);
        ::kill(static_cast<pid_t>(m_daemon.processId()), SIGKILL);
        QVERIFY(m_daemon.waitForFinished(5000));

        int runden = 0;
        QTimer zaehler;
        QObject::connect(&zaehler, &QTimer::timeout, [&] { ++runden; });
        zaehler.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(!vorleser.liestVor(), 10000);
        QVERIFY(runden > 0);
        zaehler.stop();
        // At most one message, however often the learner presses again.
        vorleser.vorlesen(QStringLiteral("der Hund"), QStringLiteral("Deutsch"));
        vorleser.vorlesen(QStringLiteral("die Katze"), QStringLiteral("Deutsch"));
        QVERIFY(t.meldungen.boxen.size() <= 1);
        QTRY_VERIFY_WITH_TIMEOUT(!vorleser.liestVor(), 10000);
        ausgabe.reset();
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Sprachausgabe)
#include "tst_sprachausgabe.moc"
