// Lexibor's KVTML against KDE's own library (tools/kvtml-pruefer, built apart with Qt 5):
// every document Lexibor writes must be read by KDE's reader with the same entries, and every
// document KDE's writer makes must be read by Lexibor with the same entries. Registered only
// when the build is given the checker (LEXIBOR_KVTML_PRUEFER); then a missing checker fails.
#include "Kvtmlfaelle.h"
#include "Kvtmlzeilen.h"
#include "Testbuendel.h"
#include "Testhaupt.h"

#include "exchange/Kvtml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs KVTML documents both ways through an external checker process and compares the entries. In
// one direction, each case from Kvtmlfaelle is written with Kvtml::schreiben and passed to the
// checker's "lesen" mode, and the line output is parsed by Kvtmlzeilen. In the other, fixture
// lines and the same cases go to the checker's "schreiben" mode, and the resulting file is parsed
// by Kvtml::lesen. pruefen runs the process, and vergleichen adds to one Zaehlung per direction,
// which cleanupTestCase prints. initTestCase must pass first, because every test uses the checker
// path and the temporary folder.
const QString pruefer = QStringLiteral(LEXIBOR_KVTML_PRUEFER);
// Ends in a slash because kdeDokumente_data joins it directly with bare file names.
const QString kvtmlDaten = QStringLiteral(LEXIBOR_TESTDATEN "/kvtml/");

// Runs the checker; its standard output, or nothing when it failed.
std::optional<QByteArray> pruefen(const QStringList &argumente, const QByteArray &eingabe = {})
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Gives the child process a runtime directory under the temporary path, whatever the test's
    // own environment has.
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    prozess.setProcessEnvironment(umgebung);
    prozess.start(pruefer, argumente);
    // Waits up to 30 s for the start; on failure there is no output and no warning.
    if (!prozess.waitForStarted(30000))
        return std::nullopt;
    prozess.write(eingabe);
    // Closing the write channel ends the checker's standard input even when eingabe is empty; a
    // checker reading to the end would otherwise wait out the 60 s limit.
    prozess.closeWriteChannel();
    // A timeout, a crash and a nonzero exit code all count as failure; the checker's standard
    // error is logged and the caller's QVERIFY then fails.
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        qWarning().noquote() << "kvtml-pruefer" << argumente << "scheiterte:" << prozess.readAllStandardError();
        return std::nullopt;
    }
    return prozess.readAllStandardOutput();
}

// Totals for one direction over all data rows; they are only printed, and a test fails on its own
// return value from vergleichen.
struct Zaehlung
{
    int dokumente = 0;
    int eintraege = 0;
    int unterschiede = 0;
};

// Compares lesson by lesson and entry by entry; every difference is printed and counted.
int vergleichen(const QList<Kvtml::Lektion> &erwartet, const QList<Kvtml::Lektion> &gelesen, Zaehlung &zaehlung)
{
    // Kept apart from zaehlung so the return value covers this document alone while the totals
    // keep growing.
    int unterschiede = 0;
    // Runs to the longer list, and QList::value gives a default lesson past the end. If 2 lessons
    // are expected and 1 is read, lesson 1 is compared against an empty name and no entries, so
    // every expected entry counts as a difference.
    for (qsizetype i = 0; i < std::max(erwartet.size(), gelesen.size()); ++i) {
        const Kvtml::Lektion soll = erwartet.value(i);
        const Kvtml::Lektion ist = gelesen.value(i);
        if (soll.name != ist.name) {
            qWarning().noquote() << "Lektion" << i << "erwartet" << soll.name << "gelesen" << ist.name;
            ++unterschiede;
        }
        for (qsizetype j = 0; j < std::max(soll.vokabeln.size(), ist.vokabeln.size()); ++j) {
            // Counts compared positions, which is the larger of the two entry counts, not only the
            // expected entries.
            ++zaehlung.eintraege;
            const Vokabel a = soll.vokabeln.value(j);
            const Vokabel b = ist.vokabeln.value(j);
            if (a != b) {
                // The message shows only the deutsch and fremd texts, even though the whole
                // Vokabel is compared.
                qWarning().noquote() << "Lektion" << soll.name << "Eintrag" << j << "erwartet" << a.deutsch << "|"
                                     << a.fremd << "gelesen" << b.deutsch << "|" << b.fremd;
                ++unterschiede;
            }
        }
    }
    // A document is counted once per call, whether or not it differs.
    ++zaehlung.dokumente;
    zaehlung.unterschiede += unterschiede;
    return unterschiede;
}

} // namespace

class KvtmlPrueferTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    // m_nachKde collects the direction where the program writes and KDE reads, m_vonKde the
    // reverse; both live across all data rows.
    Zaehlung m_nachKde;
    Zaehlung m_vonKde;

private slots:
    void initTestCase()
    {
        // A missing checker is a failure, not a skip, and a failing initTestCase stops every test
        // function.
        QVERIFY2(QFileInfo(pruefer).isExecutable(),
                 qPrintable(QStringLiteral("Der KVTML-Prüfer fehlt: %1 (tools/kvtml-pruefer)").arg(pruefer)));
        QVERIFY(m_ordner.isValid());
    }

    // Lexibor writes, KDE's library reads.
    void lexiborDokumente_data() { Kvtmlfaelle::tabelle(); }
    void lexiborDokumente()
    {
        QFETCH(Kvtml::Kennung, fremdsprache);
        QFETCH(QList<Kvtml::Lektion>, lektionen);
        // The title carries an ampersand and typographic quotes, which must come back unchanged
        // through the checker's reading.
        const QString titel = QStringLiteral("Lexibor & „%1“").arg(fremdsprache.name);
        const auto bytes = Kvtml::schreiben(titel, fremdsprache, lektionen);
        QVERIFY(bytes);
        // Named after the data tag, so each row gets its own file in the shared folder.
        const QString pfad = m_ordner.filePath(QStringLiteral("%1.kvtml").arg(QTest::currentDataTag()));
        schreiben(pfad, *bytes);

        const auto ausgabe = pruefen({QStringLiteral("lesen"), pfad});
        QVERIFY(ausgabe);
        const Kvtmlzeilen::Dokument kde = Kvtmlzeilen::lesen(*ausgabe);
        QCOMPARE(kde.titel, titel);
        // The checker must report German with code "de" first and the case's foreign language
        // second; that order is why alsLektionen takes indices 0 and 1 below.
        QCOMPARE(kde.kennungen,
                 (QList<Kvtml::Kennung>{{QStringLiteral("Deutsch"), QStringLiteral("de")}, fremdsprache}));
        QCOMPARE(vergleichen(lektionen, Kvtmlzeilen::alsLektionen(kde, 0, 1), m_nachKde), 0);
    }

    // KDE's library writes, Lexibor reads: the committed fixtures' lines and every document
    // of the table above.
    void kdeDokumente_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        // One row per committed .txt fixture, named after the file and holding its raw bytes.
        for (const QString &datei : QDir(kvtmlDaten).entryList({QStringLiteral("*.txt")}))
            QTest::newRow(qPrintable(datei)) << lesen(kvtmlDaten + datei);
        for (const Kvtmlfaelle::Fall &fall : Kvtmlfaelle::faelle())
            QTest::newRow(fall.name) << Kvtmlzeilen::schreiben(
                Kvtmlzeilen::ausLektionen(QStringLiteral("KDE"), fall.fremdsprache, fall.lektionen));
    }
    void kdeDokumente()
    {
        QFETCH(QByteArray, zeilen);
        const QString pfad = m_ordner.filePath(QStringLiteral("kde-%1.kvtml").arg(QTest::currentDataTag()));
        // The checker reads the lines on standard input and writes the KVTML document to pfad.
        QVERIFY(pruefen({QStringLiteral("schreiben"), pfad}, zeilen));
        const Kvtmlzeilen::Dokument eingabe = Kvtmlzeilen::lesen(zeilen);

        // gelesen() is false when parsing failed, and fehler then carries the message shown on
        // failure.
        const Kvtml::Dokument gelesen = Kvtml::lesen(lesen(pfad));
        QVERIFY2(gelesen.gelesen(), qPrintable(gelesen.fehler));
        QCOMPARE(gelesen.titel, eingabe.titel);
        QCOMPARE(gelesen.kennungen, eingabe.kennungen);
        // The reader's deutsch index must point at the language named "Deutsch". alsLektionen uses
        // the reader's own indices, so the language order in the file need not be fixed.
        QCOMPARE(gelesen.kennungen.at(gelesen.deutsch).name, QStringLiteral("Deutsch"));
        QCOMPARE(vergleichen(Kvtmlzeilen::alsLektionen(eingabe, gelesen.deutsch, gelesen.fremd), gelesen.lektionen,
                             m_vonKde),
                 0);
    }

    // KDE's library takes every run of white space in a text for one blank, on reading and on
    // writing; Lexibor keeps texts as they stand. Shown here, not counted above.
    void leerraum()
    {
        // Two blanks inside one text, and blanks at both ends of the other.
        const QList<Kvtml::Lektion> lektionen{Kvtmlfaelle::lektion(
            QStringLiteral("L"), {{QStringLiteral("zwei  Blanks"), QStringLiteral(" vorn und hinten ")}})};
        const auto bytes =
            Kvtml::schreiben(QStringLiteral("T"), {QStringLiteral("Englisch"), QStringLiteral("en")}, lektionen);
        QVERIFY(bytes);
        const QString pfad = m_ordner.filePath(QStringLiteral("leerraum.kvtml"));
        schreiben(pfad, *bytes);
        const auto ausgabe = pruefen({QStringLiteral("lesen"), pfad});
        QVERIFY(ausgabe);
        const auto kde = Kvtmlzeilen::alsLektionen(Kvtmlzeilen::lesen(*ausgabe), 0, 1);
        // KDE's reader gives single blanks and trims both ends.
        QCOMPARE(kde.value(0).vokabeln.value(0),
                 (Vokabel{QStringLiteral("zwei Blanks"), QStringLiteral("vorn und hinten")}));
        // The program's own reader returns the lessons unchanged; vergleichen is not called, so
        // nothing is added to the totals.
        QCOMPARE(Kvtml::lesen(*bytes).lektionen, lektionen);
    }

    // Runs after all test functions, so the two lines sum every row of both directions.
    void cleanupTestCase()
    {
        qInfo().noquote() << QStringLiteral("KVTML-Prüfer, Lexibor schreibt, KDE liest: %1 Dokumente, %2 Einträge "
                                            "verglichen, %3 Unterschiede")
                                 .arg(m_nachKde.dokumente)
                                 .arg(m_nachKde.eintraege)
                                 .arg(m_nachKde.unterschiede);
        qInfo().noquote() << QStringLiteral("KVTML-Prüfer, KDE schreibt, Lexibor liest: %1 Dokumente, %2 Einträge "
                                            "verglichen, %3 Unterschiede")
                                 .arg(m_vonKde.dokumente)
                                 .arg(m_vonKde.eintraege)
                                 .arg(m_vonKde.unterschiede);
    }
};

LEXIBOR_GUILESS_TEST_MAIN(KvtmlPrueferTest)
#include "tst_kvtmlpruefer.moc"
