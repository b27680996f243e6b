#include "Abbruchdaten.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Vokabelspeicher.h"
#include "review/Lernverlauf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

// A save killed at any moment: a helper process saves the store's files in a loop and is
// killed (SIGKILL where there are signals) at random moments. Every file is then its
// complete old or complete new version, and start-up removes what the killed save left.
class tst_Abbruch : public QObject
{
    Q_OBJECT

    struct Datei
    {
        QString pfad;
        QByteArray fassungen[2];
    };

    static QList<Datei> dateien()
    {
        using namespace Abbruchdaten;
        QList<Datei> liste{{QStringLiteral("Vokabeln/Sprachen.dat"), {}},
                           {QStringLiteral("Vokabeln/Englisch/Lektionen.dat"), {}},
                           {QStringLiteral("Vokabeln/Englisch/Lektion.dat"), {}},
                           {QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat"), {}}};
        for (int v = 0; v < 2; ++v) {
            QStringList lektion;
            for (const Vokabel &vokabel : vokabeln(v))
                lektion.append(ZeileAusVokabel(vokabel));
            liste[0].fassungen[v] = Testumgebung::datei(QStringList{Kopfzeile()} + sprachen(v));
            liste[1].fassungen[v] = Testumgebung::datei(QStringList{Kopfzeile()} + lektionen(v));
            liste[2].fassungen[v] = Testumgebung::datei(QStringList{Kopfzeile()} + lektion);
            liste[3].fassungen[v] = Testumgebung::datei(QStringList{Kopfzeile()} + kasten(v));
        }
        return liste;
    }

    // Starts the helper and kills it at a random moment, at most spanne µs after its saves
    // are under way. The span must cover a whole round of the helper's loop even in a slow
    // (sanitized) build, or the kills never reach its later steps.
    static void toeten(const QStringList &argumente, QRandomGenerator &zufall, int spanne = 30000)
    {
        QProcess helfer;
        helfer.start(QStringLiteral(LEXIBOR_ABBRUCH_HELFER), argumente);
        QVERIFY(helfer.waitForStarted(10000));
        QVERIFY(helfer.waitForReadyRead(10000));
        QCOMPARE(helfer.readLine(), QByteArray("los\n"));
        QThread::usleep(zufall.bounded(spanne));
        helfer.kill();
        QVERIFY(helfer.waitForFinished(10000));
        QCOMPARE(helfer.exitStatus(), QProcess::CrashExit);
    }

private slots:
    void todMittenImSpeichern()
    {
        Testumgebung t;
        const QList<Datei> liste = dateien();
        for (const Datei &datei : liste)
            t.dateiSchreiben(datei.pfad, datei.fassungen[0]);

        const int toetungen = 300;
        int heil = 0;
        int neu = 0;
        int reste = 0;
        QRandomGenerator zufall(20261213);
        for (int i = 0; i < toetungen; ++i) {
            toeten({t.programmOrdner()}, zufall);
            if (QTest::currentTestFailed())
                return;

            for (const Datei &datei : liste) {
                const QByteArray inhalt = t.dateiLesen(datei.pfad);
                QVERIFY2(inhalt == datei.fassungen[0] || inhalt == datei.fassungen[1],
                         qPrintable(QStringLiteral("%1 after kill %2: %3 bytes, neither version")
                                        .arg(datei.pfad)
                                        .arg(i + 1)
                                        .arg(inhalt.size())));
                ++heil;
                if (inhalt == datei.fassungen[1])
                    ++neu;
            }
            for (const QString &ordner : {QStringLiteral("Vokabeln"), QStringLiteral("Vokabeln/Englisch")})
                reste +=
                    static_cast<int>(QDir(t.pfad(ordner)).entryList({QStringLiteral("*.dat.*")}, QDir::Files).size());
        }
        qInfo("%d kills, %d files checked, all intact (%d in the new version); %d temporary copies left behind",
              toetungen, heil, neu, reste);
        QVERIFY(neu > 0);

        // Start-up clears what the killed saves left and reads the files as they are.
        t.starten();
        for (const QString &ordner : {QStringLiteral("Vokabeln"), QStringLiteral("Vokabeln/Englisch")})
            QCOMPARE(QDir(t.pfad(ordner)).entryList({QStringLiteral("*.dat.*")}, QDir::Files), QStringList());
        QVERIFY(t.umgebung().katalog.sprachen().ListenIndex(QStringLiteral("Englisch")) >= 0);
    }

    // An import killed at any moment leaves no lesson file that "Lektionen.dat" does not
    // list: the user sees every lesson the store holds, and the list is always whole.
    void todMittenImImport()
    {
        QTemporaryDir buendel;
        QStringList zeilen{Kopfzeile()};
        for (const Vokabel &vokabel : Abbruchdaten::vokabeln(1))
            zeilen.append(ZeileAusVokabel(vokabel));
        const QByteArray lektion = Testumgebung::datei(zeilen);
        QDir().mkpath(buendel.filePath(QStringLiteral("B")));
        QFile index(buendel.filePath(QStringLiteral("B.exp")));
        QFile datei(buendel.filePath(QStringLiteral("B/Neu.dat")));
        QVERIFY(index.open(QIODevice::WriteOnly) && datei.open(QIODevice::WriteOnly));
        index.write(Testumgebung::datei({Kopfzeile(), QStringLiteral("@Pfad: B"), QStringLiteral("Neu")}));
        datei.write(lektion);
        index.close();
        datei.close();

        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Alt"), Testumgebung::vokabeln(3));

        const int toetungen = 120;
        int mitNeu = 0;
        int unterwegs = 0;
        QRandomGenerator zufall(20261214);
        for (int i = 0; i < toetungen; ++i) {
            toeten({t.programmOrdner(), buendel.path()}, zufall, 200000);
            if (QTest::currentTestFailed())
                return;

            const auto liste =
                t.umgebung().speicher.listeLesen(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")));
            QVERIFY2(liste, qPrintable(QStringLiteral("Lektionen.dat unreadable after kill %1").arg(i + 1)));
            QVERIFY(liste->contains(QStringLiteral("Alt")));
            const QStringList dateien =
                QDir(t.pfad(QStringLiteral("Vokabeln/Englisch"))).entryList({QStringLiteral("*.dat")}, QDir::Files);
            for (const QString &name : dateien) {
                if (name == QLatin1String("Lektionen.dat"))
                    continue;
                QVERIFY2(liste->contains(name.chopped(4)),
                         qPrintable(QStringLiteral("%1 is not listed after kill %2").arg(name).arg(i + 1)));
            }
            if (dateien.contains(QStringLiteral("Neu.dat"))) {
                ++mitNeu;
                QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Neu.dat")), lektion);
            }
            if (liste->contains(QStringLiteral("Neu")) || dateien.contains(QStringLiteral("Neu.dat")))
                ++unterwegs;
        }
        qInfo("%d kills during imports, no lesson left unlisted (%d met the new lesson listed or in place, %d with "
              "its file)",
              toetungen, unterwegs, mitNeu);
        // The kills met the import under way, not only the store between two rounds.
        QVERIFY(unterwegs > 0);

        t.starten();
        QCOMPARE(QDir(t.pfad(QStringLiteral("Vokabeln/Englisch"))).entryList({QStringLiteral("*.dat.*")}, QDir::Files),
                 QStringList());
    }

    // Appends to the review history killed at random moments. The kernel may stop a write
    // that spans a page of the file between the pages when a kill arrives, so a kill can cut
    // the line being appended. What must hold: every line before it is an answer in its
    // place, a cut line is the start of the answer that was under way, and the next append
    // drops it (or, when what is left still reads as an answer, ends it), so no two answers
    // ever run into one line and no broken line stays.
    void todMittenImAnhaengen()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        const QString relativ = QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt");
        const int toetungen = 200;
        int zeilen = 0;
        int geschnitten = 0;
        QRandomGenerator zufall(20261214);
        for (int i = 0; i < toetungen; ++i) {
            toeten({t.programmOrdner(), QStringLiteral("verlauf")}, zufall);
            if (QTest::currentTestFailed())
                return;

            const QByteArray inhalt = t.dateiLesen(relativ);
            QList<QByteArray> gelesen = inhalt.split('\n');
            // Behind the last line end: nothing, or the line the kill cut.
            const QByteArray rest = gelesen.takeLast();
            QCOMPARE(gelesen.first(), QByteArray("Lexibor-Lernverlauf 1\r"));
            if (!rest.isEmpty())
                gelesen.append(rest);
            for (qsizetype n = 1; n < gelesen.size(); ++n) {
                const QByteArray erwartet = Abbruchdaten::verlaufszeile(static_cast<int>(n));
                const QByteArray zeile = gelesen.at(n);
                const bool letzte = n == gelesen.size() - 1 && !rest.isEmpty();
                if (zeile == erwartet + '\r' && !letzte)
                    continue;
                // A cut line: the start of its answer. Before the last line only one that
                // still reads as an answer, ended by the next append.
                QByteArray anfang = zeile;
                if (anfang.endsWith('\r'))
                    anfang.chop(1);
                const bool gilt =
                    letzte
                    || (zeile.endsWith('\r') && Lernverlauf::zerlegen(anfang).art == Lernverlauf::Zeile::Art::Antwort);
                QVERIFY2(gilt && !anfang.isEmpty() && erwartet.startsWith(anfang),
                         qPrintable(QStringLiteral("after kill %1 line %2 is neither a whole answer nor the start of "
                                                   "one: %3")
                                        .arg(i + 1)
                                        .arg(n + 1)
                                        .arg(QString::fromUtf8(zeile))));
                if (letzte)
                    ++geschnitten;
            }
            // Each run appends at least one answer before it can be killed; a cut line is
            // not counted, since that run's next append drops it (and writes its answer anew).
            const int ganze = static_cast<int>(gelesen.size() - 1) - (rest.isEmpty() ? 0 : 1);
            QVERIFY(ganze > zeilen);
            zeilen = ganze;
        }
        qInfo("%d kills, %d whole lines appended, no two answers in one line, %d kills cut a line", toetungen, zeilen,
              geschnitten);
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Abbruch)
#include "tst_abbruch.moc"
