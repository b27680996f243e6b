#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Start.h"
#include "review/Lernplan.h"
#include "review/ui/Einstieg.h"
#include "shell/frmHaupt.h"
#include "testing/ui/frmAbfrage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimeZone>

#include <functional>
#include <memory>

namespace {

const QString verlaufsdatei = QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt");

QString text(QWidget *fenster, const char *name)
{
    if (auto *label = Kind<QLabel>(fenster, QString::fromUtf8(name)))
        return label->text();
    QTest::qFail(qPrintable(QStringLiteral("Kein Label ") + QString::fromUtf8(name)), __FILE__, __LINE__);
    return {};
}

QByteArray verlauf(const QList<QByteArray> &zeilen)
{
    QByteArray bytes = "Lexibor-Lernverlauf 1\r\n";
    for (const QByteArray &z : zeilen)
        bytes += z + "\r\n";
    return bytes;
}

// The key goes to whatever has the focus in the window, as it would from the keyboard.
void taste(QWidget *fenster, Qt::Key key)
{
    QWidget *fokus = fenster->focusWidget();
    QVERIFY2(fokus, "kein Fokus");
    QTest::keyClick(fokus, key);
}

// Types the answer into the focused answer box and presses Enter.
void antworten(QWidget *fenster, const QString &antwort)
{
    auto *feld = Kind<QLineEdit>(fenster, QStringLiteral("txtAntwort"));
    QVERIFY(feld);
    QCOMPARE(fenster->focusWidget(), feld);
    QTest::keyClicks(feld, antwort);
    QTest::keyClick(feld, Qt::Key_Return);
}

// Runs the steps on the review window once it shows; a window the steps left open (a
// failed check returns early) is closed, so the test ends.
std::unique_ptr<Modal> wiederholen(const std::function<void(QWidget *)> &schritte)
{
    return std::make_unique<Modal>(QStringLiteral("frmWiederholen"), [schritte](QWidget *w) {
        schritte(w);
        if (w->isVisible()) {
            if (!QTest::currentTestFailed())
                QTest::qFail("Die Schritte haben das Fenster offen gelassen.", __FILE__, __LINE__);
            static_cast<QDialog *>(w)->done(QDialog::Rejected);
        }
    });
}

} // namespace

// The review window driven by object names over a store and a history with the test
// clock, from the main window's command; and a lesson test that writes the history.
class tst_Wiederholen : public QObject
{
    Q_OBJECT

    // Today, 18:00 at an offset of one hour.
    static QDateTime jetzt() { return QDateTime(QDate(2026, 12, 13), QTime(18, 0), QTimeZone(3600)); }

    // L1 holds a1..a5, L2 b1..b3. a1 was answered long ago (most overdue), a2 three days
    // ago (due yesterday), a3 yesterday (due tomorrow); the others never.
    static void vorbereiten(Testumgebung &t, int neueProTag, const QStringList &weitereSprachen = {})
    {
        t.sprachen(QStringList{QStringLiteral("Englisch")} + weitereSprachen);
        QList<Vokabel> l1;
        for (int i = 1; i <= 5; ++i)
            l1.append({QStringLiteral("a%1").arg(i), QStringLiteral("x%1").arg(i)});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), l1);
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L2"), {{"b1", "y1"}, {"b2", "y2"}, {"b3", "y3"}});
        t.dateiSchreiben(verlaufsdatei,
                         verlauf({"2026-11-01T12:00:00+01:00@F@3@a1@x1", "2026-12-10T12:00:00+01:00@F@3@a2@x2",
                                  "2026-12-12T12:00:00+01:00@F@3@a3@x3"}));
        t.uhr.zeit = jetzt();
        t.starten();
        Einstellungen &e = t.umgebung().einstellungen;
        e.NeueVokabelnProTag = neueProTag;
        e.BerichtungsWindow = 1;
        e.ErsterBuchstabe = 0;
    }

private slots:
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // Due entries first, the most overdue first, then new ones in lesson order up to the
    // day's limit; a wrong answer comes back until it is right; L marks a right answer
    // easy; every answer reaches the history; the main window's count follows.
    void wiederholungAusDemHauptfenster()
    {
        Testumgebung t;
        vorbereiten(t, 2);
        const QByteArray vorher = t.dateiLesen(verlaufsdatei);
        frmHaupt haupt(t.umgebung());
        haupt.show();
        auto *zahl = Kind<QLabel>(&haupt, QStringLiteral("lblHeuteFällig"));
        QVERIFY(zahl);
        QTRY_COMPARE(zahl->text(), QStringLiteral("Heute fällig: 2"));
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(zahl);
        QCOMPARE(zugang->role(), QAccessible::StaticText);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Heute fällig: 2"));

        QStringList gefragt;
        QStringList zaehler;
        QString zusammenfassung;
        const auto zaehlerLesen = [&](QWidget *w) {
            zaehler.append(text(w, "lblFällig") + QLatin1Char(' ') + text(w, "lblNeu") + QLatin1Char(' ')
                           + text(w, "lblErledigt"));
        };
        const auto fenster = wiederholen([&](QWidget *w) {
            // Keys and the window's shortcut reach an active window.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_COMPARE(text(w, "lblFrage"), QStringLiteral("a1"));
            QCOMPARE(text(w, "lblFrageSeite"), QStringLiteral("Deutsch:"));
            QCOMPARE(text(w, "lblAntwortSeite"), QStringLiteral("Englisch:"));
            const auto frage = [&] {
                gefragt.append(text(w, "lblFrage"));
                zaehlerLesen(w);
            };
            frage();
            antworten(w, QStringLiteral("x1"));
            QVERIFY(text(w, "lblUrteil").startsWith(QStringLiteral("Richtig!")));
            taste(w, Qt::Key_Return);

            frage();
            {
                Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                    QCOMPARE(text(k, "lblFalsch"), QStringLiteral("falsch"));
                    Kind<QAbstractButton>(k, QStringLiteral("btnOK"))->click();
                });
                antworten(w, QStringLiteral("falsch"));
            }

            frage();
            antworten(w, QStringLiteral("x4"));
            // One key: easy.
            taste(w, Qt::Key_L);

            frage();
            antworten(w, QStringLiteral("x5"));
            taste(w, Qt::Key_Return);

            frage();
            antworten(w, QStringLiteral("x2"));
            taste(w, Qt::Key_Return);

            zaehlerLesen(w);
            zusammenfassung = text(w, "lblZusammenfassung");
            taste(w, Qt::Key_Return);
        });
        haupt.findChild<QAction *>(QStringLiteral("mnuWiederholen"))->trigger();
        QVERIFY(fenster->ausgefuehrt());

        QCOMPARE(gefragt, QStringList({"a1", "a2", "a4", "a5", "a2"}));
        QCOMPARE(zaehler, QStringList({"Fällig: 2 Neu: 2 Erledigt: 0", "Fällig: 1 Neu: 2 Erledigt: 1",
                                       "Fällig: 1 Neu: 2 Erledigt: 1", "Fällig: 1 Neu: 1 Erledigt: 2",
                                       "Fällig: 1 Neu: 0 Erledigt: 3", "Fällig: 0 Neu: 0 Erledigt: 4"}));
        QCOMPARE(zusammenfassung, QStringLiteral("Geschafft! Du hast 4 Vokabel(n) wiederholt.\n"
                                                 "Richtige Antworten: 4, falsche Antworten: 1.\n"
                                                 "Morgen fällig: 2"));
        QCOMPARE(t.dateiLesen(verlaufsdatei), vorher
                                                  + "2026-12-13T18:00:00+01:00@F@3@a1@x1\r\n"
                                                    "2026-12-13T18:00:00+01:00@F@1@a2@x2\r\n"
                                                    "2026-12-13T18:00:00+01:00@F@4@a4@x4\r\n"
                                                    "2026-12-13T18:00:00+01:00@F@3@a5@x5\r\n"
                                                    "2026-12-13T18:00:00+01:00@F@3@a2@x2\r\n");
        QCOMPARE(zahl->text(), QStringLiteral("Heute fällig: 0"));
        QVERIFY(t.meldungen.boxen.isEmpty());
        haupt.close();
    }

    // The main window shows itself before the history is read and fills the count in
    // when it is; the count follows the selected language.
    void zahlFolgtDerSprache()
    {
        Testumgebung t;
        vorbereiten(t, 2, {QStringLiteral("Französisch")});
        Katalog &k = t.umgebung().katalog;
        k.sprachen().auswaehlen(k.sprachen().ListenIndex(QStringLiteral("Englisch")));
        frmHaupt haupt(t.umgebung());
        auto *zahl = Kind<QLabel>(&haupt, QStringLiteral("lblHeuteFällig"));
        QCOMPARE(zahl->text(), QStringLiteral("Heute fällig: ..."));
        haupt.show();
        QTRY_COMPARE(zahl->text(), QStringLiteral("Heute fällig: 2"));
        k.sprachen().auswaehlen(k.sprachen().ListenIndex(QStringLiteral("Französisch")));
        QTRY_COMPARE(zahl->text(), QStringLiteral("Heute fällig: 0"));
        k.sprachen().auswaehlen(k.sprachen().ListenIndex(QStringLiteral("Englisch")));
        QCOMPARE(zahl->text(), QStringLiteral("Heute fällig: 2"));
        haupt.close();
    }

    // The day's limit of new entries: none, fewer than the lessons hold, all of them.
    void neueVokabelnProTag_data()
    {
        QTest::addColumn<int>("neueProTag");
        QTest::addColumn<QStringList>("gefragt");
        QTest::newRow("0") << 0 << QStringList({"a1", "a2"});
        QTest::newRow("3") << 3 << QStringList({"a1", "a2", "a4", "a5", "b1"});
        QTest::newRow("20") << 20 << QStringList({"a1", "a2", "a4", "a5", "b1", "b2", "b3"});
    }

    void neueVokabelnProTag()
    {
        QFETCH(int, neueProTag);
        QFETCH(QStringList, gefragt);
        Testumgebung t;
        vorbereiten(t, neueProTag);
        Lernplan lernplan(t.umgebung());
        lernplan.laden(QStringLiteral("Englisch"));
        lernplan.warten();
        QStringList fragen;
        const auto fenster = wiederholen([&](QWidget *w) {
            // Every answer right, until the summary shows.
            while (!Kind<QLabel>(w, QStringLiteral("lblZusammenfassung"))->isVisible() && fragen.size() < 10) {
                const QString frage = text(w, "lblFrage");
                fragen.append(frage);
                antworten(w, (frage.startsWith(QLatin1Char('a')) ? QStringLiteral("x") : QStringLiteral("y"))
                                 + frage.mid(1));
                taste(w, Qt::Key_Return);
            }
            taste(w, Qt::Key_Return);
        });
        WiederholenOeffnen(t.umgebung(), lernplan, QStringLiteral("Englisch"), nullptr);
        QCOMPARE(fragen, gefragt);
    }

    // A lesson test through the test dialog: one line per judged answer, Good for a right
    // answer, Hard with the first letter shown, Again for a wrong one and for the entry on
    // screen when the time ran out; entries never shown write nothing.
    void abfrageSchreibtVerlauf_data()
    {
        QTest::addColumn<bool>("hinweis");
        QTest::addColumn<bool>("zeitablauf");
        QTest::addColumn<QByteArray>("zeilen");
        QTest::newRow("right and wrong") << false << false
                                         << QByteArray("2026-12-13T18:00:00+01:00@F@3@das Haus@the house [the home]\r\n"
                                                       "2026-12-13T18:00:05+01:00@F@1@der Hund@the dog\r\n"
                                                       "2026-12-13T18:00:10+01:00@F@3@die Katze@the cat\r\n");
        QTest::newRow("hint and time-out")
            << true << true
            << QByteArray("2026-12-13T18:00:00+01:00@F@2@das Haus@the house [the home]\r\n"
                          "2026-12-13T18:00:05+01:00@F@1@der Hund@the dog\r\n"
                          "2026-12-13T18:00:10+01:00@F@1@die Katze@the cat\r\n");
    }

    void abfrageSchreibtVerlauf()
    {
        QFETCH(bool, hinweis);
        QFETCH(bool, zeitablauf);
        QFETCH(QByteArray, zeilen);
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Tiere"),
                  {{"das Haus", "the house [the home]"}, {"der Hund", "the dog"}, {"die Katze", "the cat"}});
        t.uhr.zeit = jetzt();
        t.starten();
        Katalog &k = t.umgebung().katalog;
        k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Tiere")));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Muddled = 0;
        e.ErsterBuchstabe = hinweis ? 1 : 0;
        e.BerichtungsWindow = 0;
        e.ResultWindow = 0;
        e.Fehlerkasten = 0;
        e.Zeitlimit = zeitablauf ? 1 : 0;
        e.Absolut = true;
        e.AbsolutTime = 30;
        Lernplan lernplan(t.umgebung());

        frmAbfrage abfrage(t.umgebung(), nullptr);
        Modal m(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            auto *feld = Kind<QLineEdit>(w, QStringLiteral("txtSprache"));
            const QString anfang = hinweis ? QStringLiteral("t") : QString();
            QCOMPARE(feld->text(), anfang);
            QTest::keyClicks(feld, (hinweis ? QStringLiteral("he home") : QStringLiteral("the home")));
            QTest::keyClick(feld, Qt::Key_Return);
            t.uhr.vorstellen(5);
            QTest::keyClicks(feld, QStringLiteral("x"));
            QTest::keyClick(feld, Qt::Key_Return);
            t.uhr.vorstellen(5);
            if (zeitablauf) {
                for (int i = 0; i <= 30 && w->isVisible(); ++i)
                    static_cast<frmAbfrage *>(w)->ZeitlimitTakt();
            } else {
                QTest::keyClicks(feld, QStringLiteral("the cat"));
                QTest::keyClick(feld, Qt::Key_Return);
            }
            QVERIFY(!w->isVisible());
        });
        abfrage.exec();
        QCOMPARE(t.dateiLesen(verlaufsdatei), QByteArray("Lexibor-Lernverlauf 1\r\n") + zeilen);
    }
};

LEXIBOR_TEST_MAIN(tst_Wiederholen)
#include "tst_wiederholen.moc"
