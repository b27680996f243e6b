/*
 * Checks the settings store against a real QSettings INI file that initTestCase redirects into a
 * temporary folder. A committed value must read back from a second store. A commit that fails at
 * any stage, injected through Schreibfehler or, on Unix, caused by a file size limit, must return
 * false and leave the file's bytes exactly as before. Each test starts from vorbereiten, which
 * deletes the file and commits two known values, so no test depends on what an earlier one left.
 * The last test uses the in-memory store of Testumgebung to check that shutdown reports a failed
 * commit in one error box.
 */
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Start.h"
#include "platform/qt/QtEinstellungsspeicher.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// The settings on the disk: a write that fails half way is reported and leaves the old
// settings as they were.
class tst_Einstellungsspeicher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Returns the raw bytes so before-and-after comparisons are exact. A missing or unreadable
    // file yields a marker instead of an empty array, so a deleted file cannot compare equal to an
    // empty one.
    static QByteArray inhalt(const QString &pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
    }

    // Settings as an earlier run left them.
    static QString vorbereiten()
    {
        QtEinstellungsspeicher speicher;
        // Removing the file first keeps a value from an earlier test or run out of the baseline.
        QFile::remove(speicher.ort());
        speicher.schreiben(QStringLiteral("Abfrage"), QStringLiteral("Zeitlimit"), QStringLiteral("1"));
        speicher.schreiben(QStringLiteral("Options"), QStringLiteral("LastUser"), QStringLiteral("Jürgen"));
        // qFatal stops the whole run rather than failing one test, because every later comparison
        // would start from the wrong baseline.
        if (!speicher.festschreiben())
            qFatal("settings cannot be written");
        return speicher.ort();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        // Must run before the first store is constructed, so that user-scope INI files go under
        // the temporary folder and not into the user's real settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ordner.path());
    }

    void festschreibenUndLesen()
    {
        const QString ort = vorbereiten();
        QVERIFY(inhalt(ort).contains("Zeitlimit=1"));
        QtEinstellungsspeicher speicher;
        QCOMPARE(speicher.lesen(QStringLiteral("Options"), QStringLiteral("LastUser")), QStringLiteral("Jürgen"));
        // A key with a colon and spaces has to survive the round trip through the INI file.
        speicher.schreiben(QStringLiteral("Options"), QStringLiteral("Suchen: Schreibung"), QStringLiteral("0"));
        QCOMPARE(speicher.lesen(QStringLiteral("Options"), QStringLiteral("Suchen: Schreibung")), QStringLiteral("0"));
        QVERIFY(speicher.festschreiben());
        // A second store shows that the values reached the file and are not only held in the first
        // store's memory.
        const QtEinstellungsspeicher neu;
        QCOMPARE(neu.lesen(QStringLiteral("Options"), QStringLiteral("Suchen: Schreibung")), QStringLiteral("0"));
        QCOMPARE(neu.lesen(QStringLiteral("Abfrage"), QStringLiteral("Zeitlimit")), QStringLiteral("1"));
        // A key that was never written reads as std::nullopt, not as an empty string.
        QCOMPARE(neu.lesen(QStringLiteral("Abfrage"), QStringLiteral("Fehlt")), std::nullopt);
    }

    void schreibfehler_data()
    {
        QTest::addColumn<Schreibfehler::Art>("art");
        QTest::addColumn<qint64>("nachBytes");
        // Failing after 0 bytes breaks the first write and failing after 30 bytes breaks it
        // midway. The next two rows fail at the flush stage and at the commit stage.
        QTest::newRow("at once") << Schreibfehler::Art::NachBytes << qint64(0);
        QTest::newRow("after 30 bytes") << Schreibfehler::Art::NachBytes << qint64(30);
        QTest::newRow("on flush") << Schreibfehler::Art::BeimSichern << qint64(0);
        QTest::newRow("on commit") << Schreibfehler::Art::BeimAbschliessen << qint64(0);
    }

    void schreibfehler()
    {
        QFETCH(Schreibfehler::Art, art);
        QFETCH(qint64, nachBytes);
        const QString ort = vorbereiten();
        const QByteArray vorher = inhalt(ort);
        QtEinstellungsspeicher speicher;
        speicher.schreiben(QStringLiteral("Abfrage"), QStringLiteral("Zeitlimit"), QStringLiteral("0"));
        {
            // The fault lives only inside this block, so the second festschreiben below runs
            // without it. versuche == 1 means the store tried once and did not retry.
            Schreibfehler fehler(art, nachBytes);
            QVERIFY(!speicher.festschreiben());
            QCOMPARE(fehler.versuche, 1);
        }
        QCOMPARE(inhalt(ort), vorher);
        // The value waits and goes with the next write that works.
        QCOMPARE(speicher.lesen(QStringLiteral("Abfrage"), QStringLiteral("Zeitlimit")), QStringLiteral("0"));
        QVERIFY(speicher.festschreiben());
        QVERIFY(inhalt(ort).contains("Zeitlimit=0"));
    }

#ifdef Q_OS_UNIX
    // A real write error from the kernel while the store is closed: the file size limit
    // makes every write past the first bytes fail, as on a full disk.
    void vollePlatteBeimBeenden()
    {
        const QString ort = vorbereiten();
        const QByteArray vorher = inhalt(ort);
        // While SIGXFSZ is ignored, a write past the limit fails with an error instead of ending
        // the process. The old handler is restored afterwards.
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit alt{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &alt) == 0);
        rlimit eng = alt;
        // Room for QSettings' lock file, not for the settings.
        eng.rlim_cur = 100;
        bool gesetzt = false;
        {
            QtEinstellungsspeicher speicher;
            speicher.schreiben(QStringLiteral("Options"), QStringLiteral("LastUser"), QString(200, QLatin1Char('x')));
            // The limit is set after schreiben and inside the block, so only the write made as the
            // store is destroyed at the closing brace runs under it.
            gesetzt = setrlimit(RLIMIT_FSIZE, &eng) == 0;
        }
        // Limit and handler are restored before any QVERIFY, so a failed check cannot leave the
        // rest of the run limited.
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(gesetzt);
        QCOMPARE(inhalt(ort), vorher);
    }
#endif

    // Shutting down says so when the settings could not be written.
    void herunterfahrenMeldetFehler()
    {
        Testumgebung t;
        t.starten();
        t.einstellungsspeicher.festschreibenGelingt = false;
        Herunterfahren(t.umgebung());
        // festgeschrieben counts commit attempts. It is 1 here, so shutdown tries once and then
        // reports.
        QCOMPARE(t.einstellungsspeicher.festgeschrieben, 1);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n"
                                                           "Schwerer I/O-Fehler bei Dateizugriff."));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
    }
};

LEXIBOR_TEST_MAIN(tst_Einstellungsspeicher)
#include "tst_einstellungsspeicher.moc"
