/*
 * Drives the vocabulary mixer dialog through mouse and keyboard and checks what it hands on. Each
 * test builds an Englisch store from vokabelnMit lessons, opens the dialog with MixerOeffnen and
 * works it in a Modal callback. The slider and the two boxes for per-lesson count and total are
 * checked to follow each other. On start the mixer calls the MixerAbfrage passed in, and
 * aufzeichnen turns an Abfrage into one that records the questions, answers and the calling
 * window's page and progress at that moment. Refusals are read from the environment's message
 * boxes and beep count.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Zugang.h"

#include "practice/ui/Einstieg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

namespace {

// Entry i with prefix "a" is ("a di", "a fi"), so a question tells its lesson and line.
QList<Vokabel> vokabelnMit(const QString &vorsilbe, int anzahl)
{
    QList<Vokabel> vokabeln;
    for (int i = 1; i <= anzahl; ++i)
        vokabeln.append({QStringLiteral("%1 d%2").arg(vorsilbe).arg(i), QStringLiteral("%1 f%2").arg(vorsilbe).arg(i)});
    return vokabeln;
}

// A store with "Englisch" and the lessons; the first one is selected in the catalogue.
void vorbereiten(Testumgebung &t, const QList<QPair<QString, QList<Vokabel>>> &lektionen)
{
    t.sprachen({QStringLiteral("Englisch")});
    // Lessons are written in the given order; the dialog's list may show them otherwise, as
    // ohneZufallLektionFuerLektion checks.
    for (const auto &[name, vokabeln] : lektionen)
        t.lektion(QStringLiteral("Englisch"), name, vokabeln);
    t.starten();
}

QListWidget *liste(QWidget *d)
{
    return Kind<QListWidget>(d, QStringLiteral("lstLektionen"));
}

QLineEdit *feld(QWidget *d, const QString &name)
{
    return Kind<QLineEdit>(d, name);
}

// Marks the lessons with the mouse: a click on the first, Ctrl+click on the others.
void markieren(QWidget *d, const QStringList &lektionen)
{
    QListWidget *l = liste(d);
    for (int i = 0; i < lektionen.size(); ++i) {
        // Each name must match exactly one item, or the click target would be ambiguous.
        const auto treffer = l->findItems(lektionen.at(i), Qt::MatchExactly);
        QCOMPARE(treffer.size(), 1);
        // Clicks the item's centre on the viewport, since an item is no widget; Ctrl adds to the
        // marking instead of replacing it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          l->visualItemRect(treffer.constFirst()).center());
    }
}

// Types the text into the box, replacing what it held, and leaves it with Tab.
void eintippen(QWidget *d, const QString &name, const QString &text)
{
    QLineEdit *box = feld(d, name);
    // Focus arrives through the window system, so QTRY_COMPARE polls until the box really has it;
    // the keys then go to the focus widget.
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    // Selecting all first makes the typed text replace the old value.
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
    // Leaving with Tab is what makes the dialog judge the entry; a refusal puts focus back in the
    // box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void aktivieren(QWidget *d)
{
    // Keyboard focus needs an active window, so tests that type or move focus call this first.
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
}

// What the last call of the recorded MixerAbfrage saw; seite and fortschrittWert stay -1 while no
// call has happened.
struct Abfrage
{
    int aufrufe = 0;
    QStringList fragen;
    QStringList antworten;
    QString eltern;
    int seite = -1;
    QString fortschritt;
    int fortschrittWert = -1;
};

MixerAbfrage aufzeichnen(Abfrage &a)
{
    // Captures a by reference, so the Abfrage must outlive MixerOeffnen; each call overwrites the
    // lists while aufrufe counts the calls.
    return [&a](QWidget *eltern, const QStringList &fragen, const QStringList &antworten) {
        ++a.aufrufe;
        a.fragen = fragen;
        a.antworten = antworten;
        a.eltern = eltern->objectName();
        // Reads the parent's state at call time: the page Seiten shows and the progress label and
        // bar.
        a.seite = Kind<QStackedWidget>(eltern, QStringLiteral("Seiten"))->currentIndex();
        a.fortschritt = Kind<QLabel>(eltern, QStringLiteral("lblLektionVon"))->text();
        a.fortschrittWert = Kind<QProgressBar>(eltern, QStringLiteral("prgFortschritt"))->value();
    };
}

} // namespace

// The mixer driven through its dialog: marking lessons, the three fields kept in step, the
// refusals, and the entries handed to the test.
class tst_Mixer : public QObject
{
    Q_OBJECT

private slots:
    // Each test must close every window it opened.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void fuenfFuenfZwei()
    {
        Testumgebung t;
        vorbereiten(t, {{"A", vokabelnMit("a", 10)},
                        {"B", vokabelnMit("b", 7)},
                        {"C", vokabelnMit("c", 2)},
                        {"D", vokabelnMit("d", 4)}});
        // 7 per lesson sets the starting slider; Muddled 1 turns random order on, drawing from the
        // three scripted numbers.
        t.umgebung().einstellungen.AnzahlVokabeln = 7;
        t.umgebung().einstellungen.Muddled = 1;
        t.zufall.zahlen = {0.1f, 0.7f, 0.3f};
        Abfrage a;
        Modal m([&](QWidget *d) {
            aktivieren(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Vokabel-Mixer"));
            QCOMPARE(OhneZugangsnamen(d), QStringList());
            QCOMPARE(liste(d)->count(), 4);
            QCOMPARE(Kind<QSlider>(d, "sldAnzahlVokabeln")->value(), 7);
            QCOMPARE(feld(d, "txtAnzahlVokabeln")->text(), QStringLiteral("7"));
            QCOMPARE(feld(d, "txtVokabelnGesamt")->text(), QStringLiteral("0"));
            markieren(d, {"A", "B", "C"});
            // 3 marked lessons × 7 = 21, counted from the request, not from the 2 lines C really
            // has.
            QCOMPARE(feld(d, "txtVokabelnGesamt")->text(), QStringLiteral("21"));
            eintippen(d, "txtAnzahlVokabeln", "5");
            QCOMPARE(Kind<QSlider>(d, "sldAnzahlVokabeln")->value(), 5);
            // 5 × 3 = 15.
            QCOMPARE(feld(d, "txtVokabelnGesamt")->text(), QStringLiteral("15"));
            QTest::mouseClick(Kind<QPushButton>(d, "btnOK"), Qt::LeftButton);
        });
        MixerOeffnen(t.umgebung(), nullptr, aufzeichnen(a));
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(a.aufrufe, 1);
        // 5 from A, 5 from B, but only the 2 lines C has: 12.
        QCOMPARE(a.fragen.size(), 12);
        QCOMPARE(a.antworten.size(), 12);
        QCOMPARE(a.fragen.mid(0, 5), (QStringList{"a d7", "a d5", "a d3", "a d10", "a d1"}));
        QCOMPARE(a.antworten.mid(0, 5), (QStringList{"a f7", "a f5", "a f3", "a f10", "a f1"}));
        // B's five are checked only by count.
        QCOMPARE(a.fragen.filter(QStringLiteral("b d")).size(), 5);
        // C's two lines come last; the test does not fix their order, so they are sorted before
        // the compare.
        QStringList kurz = a.fragen.mid(10);
        kurz.sort();
        QCOMPARE(kurz, (QStringList{"c d1", "c d2"}));
        QCOMPARE(a.eltern, QStringLiteral("frmMixer"));
        // The call comes while the dialog shows page 1 with progress at the third of three
        // lessons.
        QCOMPARE(a.seite, 1);
        QCOMPARE(a.fortschritt, QStringLiteral("Lektion 3 von 3"));
        QCOMPARE(a.fortschrittWert, 3);
        // Starting saves the typed 5 as the new per-lesson count.
        QCOMPARE(t.umgebung().einstellungen.AnzahlVokabeln, 5);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void felderImSchritt_data()
    {
        QTest::addColumn<int>("markiert");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("abgelehnt");
        QTest::addColumn<int>("schieber");
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("gesamt");
        // Three lessons of three lines each; the count starts at 5 and the total at 15, and a
        // refused entry beeps and leaves both as they were.
        QTest::newRow("0") << 3 << "txtAnzahlVokabeln"
                           << "0" << true << 5 << "5"
                           << "15";
        // 31 is refused while 30 is accepted elsewhere, so 30 is the highest count.
        QTest::newRow("31") << 3 << "txtAnzahlVokabeln"
                            << "31" << true << 5 << "5"
                            << "15";
        QTest::newRow("Buchstaben") << 3 << "txtAnzahlVokabeln"
                                    << "zehn" << true << 5 << "5"
                                    << "15";
        // 12 is accepted although each lesson has only 3 lines: 3 × 12 = 36.
        QTest::newRow("12") << 3 << "txtAnzahlVokabeln"
                            << "12" << false << 12 << "12"
                            << "36";
        // A total is divided over the marked lessons; 100 over 3 gives more per lesson than the
        // count takes, and the fields stay at 5 and 15 without a beep.
        QTest::newRow("100 bei 3 Lektionen") << 3 << "txtVokabelnGesamt"
                                             << "100" << false << 5 << "5"
                                             << "15";
        // 60 / 3 = 20 per lesson.
        QTest::newRow("60 bei 3 Lektionen") << 3 << "txtVokabelnGesamt"
                                            << "60" << false << 20 << "20"
                                            << "60";
        // Totals above 500 are refused with a beep.
        QTest::newRow("501") << 3 << "txtVokabelnGesamt"
                             << "501" << true << 5 << "5"
                             << "15";
        // Two marked lessons: the kept total is 2 × 5 = 10.
        QTest::newRow("Gesamt Buchstaben") << 2 << "txtVokabelnGesamt"
                                           << "x" << true << 5 << "5"
                                           << "10";
    }

    void felderImSchritt()
    {
        QFETCH(int, markiert);
        QFETCH(QString, box);
        QFETCH(QString, eingabe);
        QFETCH(bool, abgelehnt);
        QFETCH(int, schieber);
        QFETCH(QString, anzahl);
        QFETCH(QString, gesamt);
        Testumgebung t;
        vorbereiten(t, {{"A", vokabelnMit("a", 3)}, {"B", vokabelnMit("b", 3)}, {"C", vokabelnMit("c", 3)}});
        Modal m([&](QWidget *d) {
            aktivieren(d);
            // mid(0, markiert) marks the first markiert lessons in A, B, C order.
            markieren(d, QStringList{"A", "B", "C"}.mid(0, markiert));
            eintippen(d, box, eingabe);
            // One beep for a refusal, none for an accepted or ignored entry.
            QCOMPARE(t.meldungen.signaltoene, abgelehnt ? 1 : 0);
            QCOMPARE(Kind<QSlider>(d, "sldAnzahlVokabeln")->value(), schieber);
            QCOMPARE(feld(d, "txtAnzahlVokabeln")->text(), anzahl);
            QCOMPARE(feld(d, "txtVokabelnGesamt")->text(), gesamt);
            // A refused entry keeps the focus in its box.
            if (abgelehnt)
                QCOMPARE(QApplication::focusWidget(), feld(d, box));
            // A slider move by key carries both boxes along.
            auto *slider = Kind<QSlider>(d, "sldAnzahlVokabeln");
            slider->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), slider);
            // One step right: count schieber + 1, total markiert × (schieber + 1).
            QTest::keyClick(slider, Qt::Key_Right);
            QCOMPARE(feld(d, "txtAnzahlVokabeln")->text(), QString::number(schieber + 1));
            QCOMPARE(feld(d, "txtVokabelnGesamt")->text(), QString::number(markiert * (schieber + 1)));
            // Escape closes the dialog without saving, so the stored count stays 5.
            QTest::keyClick(slider, Qt::Key_Escape);
        });
        MixerOeffnen(t.umgebung(), nullptr, {});
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(t.umgebung().einstellungen.AnzahlVokabeln, 5);
    }

    void startAbgelehnt()
    {
        QList<QPair<QString, QList<Vokabel>>> lektionen;
        // Names Lektion 01 ... Lektion 17 with two lines each; 17 lessons are enough to pass 500
        // at the top slider value.
        for (int i = 1; i <= 17; ++i)
            lektionen.append({QStringLiteral("Lektion %1").arg(i, 2, 10, QLatin1Char('0')), vokabelnMit("v", 2)});
        Testumgebung t;
        vorbereiten(t, lektionen);
        Abfrage a;
        Modal m([&](QWidget *d) {
            aktivieren(d);
            auto *start = Kind<QPushButton>(d, "btnOK");
            // Nothing is marked yet, so starting is refused.
            start->click();
            QCOMPARE(t.meldungen.letzte().text,
                     QStringLiteral(
                         "Bitte markiere die Lektionen, aus welchen Vokabeln per Zufall ausgewählt werden sollen."));
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabel-Mixer"));
            QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
            liste(d)->selectAll();
            // 30 per lesson × 17 = 510, past the limit of 500.
            Kind<QSlider>(d, "sldAnzahlVokabeln")->setValue(30);
            QCOMPARE(feld(d, "txtVokabelnGesamt")->text(), QStringLiteral("510"));
            start->click();
            QCOMPARE(t.meldungen.letzte().text,
                     QStringLiteral("Den aktuellen Einstellungen entsprechend müssten mehr als 500 Vokabeln abgefragt "
                                    "werden.\nDies ist jedoch nicht möglich. Wähle daher bitte einen geringeren Wert "
                                    "für die Anzahl der Vokabeln, die aus jeder Lektion abgefragt werden sollen."));
            // After the refusal the focus goes to the slider; QTRY_COMPARE waits for it.
            QTRY_COMPARE(QApplication::focusWidget(), Kind<QSlider>(d, "sldAnzahlVokabeln"));
            QVERIFY(d->isVisible());
            // Help records topic 23 and leaves the dialog open.
            Kind<QPushButton>(d, "btnHilfe")->click();
            Kind<QPushButton>(d, "btnAbbrechen")->click();
        });
        MixerOeffnen(t.umgebung(), nullptr, aufzeichnen(a));
        QVERIFY(m.ausgefuehrt());
        // Both refusals stop before the query is called, and cancelling keeps the stored count of
        // 5.
        QCOMPARE(a.aufrufe, 0);
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.hilfe.themen, QList<int>{23});
        QCOMPARE(t.umgebung().einstellungen.AnzahlVokabeln, 5);
    }

    void nurLeereLektionen()
    {
        Testumgebung t;
        vorbereiten(t, {{"A", {}}, {"B", {}}, {"C", vokabelnMit("c", 2)}});
        Abfrage a;
        Modal m([&](QWidget *d) {
            // Marks A and B directly, both empty; C with its two lines stays unmarked.
            liste(d)->item(0)->setSelected(true);
            liste(d)->item(1)->setSelected(true);
            Kind<QPushButton>(d, "btnOK")->click();
        });
        MixerOeffnen(t.umgebung(), nullptr, aufzeichnen(a));
        QVERIFY(m.ausgefuehrt());
        // Only this message is shown and the query is never called.
        QCOMPARE(a.aufrufe, 0);
        QCOMPARE(t.meldungen.texte(),
                 QStringList{QStringLiteral("Die ausgewählte(n) Lektionen enthält/enthalten keine Vokabeln.")});
    }

    void ohneZufallLektionFuerLektion()
    {
        // "Muddled" = 0, 2 per lesson: the first two lines of each marked lesson in the list's
        // order, the error box among them; a lesson that cannot be read is reported and passed over.
        Testumgebung t;
        vorbereiten(t, {{"Lektion 1", vokabelnMit("l1", 4)},
                        {"Fehlerkasten", vokabelnMit("fk", 3)},
                        {"Lektion 2", vokabelnMit("l2", 3)},
                        {"Lektion 3", vokabelnMit("l3", 1)}});
        // Removing the file of a listed lesson makes it unreadable when the mixer reads it.
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektion 2.dat")));
        t.umgebung().einstellungen.Muddled = 0;
        // Abfragerichtung false asks the foreign side: questions hold the f lines, answers the d
        // lines.
        t.umgebung().einstellungen.Abfragerichtung = false;
        Abfrage a;
        Modal m([&](QWidget *d) {
            // Fehlerkasten is listed first though it was written second.
            QCOMPARE(liste(d)->item(0)->text(), QStringLiteral("Fehlerkasten"));
            liste(d)->selectAll();
            Kind<QSlider>(d, "sldAnzahlVokabeln")->setValue(2);
            Kind<QPushButton>(d, "btnOK")->click();
        });
        MixerOeffnen(t.umgebung(), nullptr, aufzeichnen(a));
        QVERIFY(m.ausgefuehrt());
        // Fehlerkasten first, then Lektion 1; Lektion 2 is passed over and Lektion 3 gives its
        // single line.
        QCOMPARE(a.fragen, (QStringList{"fk f1", "fk f2", "l1 f1", "l1 f2", "l3 f1"}));
        QCOMPARE(a.antworten, (QStringList{"fk d1", "fk d2", "l1 d1", "l1 d2", "l3 d1"}));
        QCOMPARE(t.meldungen.texte(),
                 QStringList{QStringLiteral("Die Lektion 'Lektion 2' konnte nicht gelesen werden.\nIhre Vokabeln "
                                            "werden beim Mischen übergangen.")});
        // The slider value 2 is saved on start.
        QCOMPARE(t.umgebung().einstellungen.AnzahlVokabeln, 2);
    }
};

LEXIBOR_TEST_MAIN(tst_Mixer)
#include "tst_mixer.moc"
