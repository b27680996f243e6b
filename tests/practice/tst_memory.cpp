/*
 * Plays whole pairs games through the modal game window and drives its settings dialog. Each test
 * builds a Testumgebung with one language and an eight-entry lesson, sets the game settings and
 * scripted random numbers through vorbereiten, then opens the game while a Modal callback works
 * the window once it shows. Inside, the helpers read the board as a 16-character string and the
 * scores as one line. pauseEnde ends the 1.5-second reveal timer by stopping it and invoking its
 * slot, so no test waits in real time. Message boxes, help topics and saved settings are checked
 * through the environment after the window closes.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Zugang.h"

#include "practice/ui/Einstieg.h"
#include "practice/ui/frmMemoryEinstellungen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// A store with "Englisch" and the lesson "deutsch1@fremd1" ... "deutsch8@fremd8" selected.
// Random order off and every random number 0: the first deal lays the texts in order,
// deutsch1 at position 0, fremd1 at 1, deutsch2 at 2, ...
void vorbereiten(Testumgebung &t, bool gegenComputer, const QString &name1, const QString &name2 = {})
{
    t.sprachen({QStringLiteral("Englisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(8));
    t.starten();
    Katalog &k = t.umgebung().katalog;
    // The selected lesson is the one the game deals from; nichtsAuszuteilen's message names it.
    k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Lektion 1")));
    Einstellungen &e = t.umgebung().einstellungen;
    // Every expected board below assumes this in-order deal: pair k sits at positions 2k and 2k+1.
    e.Muddled = 0;
    e.MemoryGegenComputer = gegenComputer;
    e.MemorySpieler1 = name1;
    // An empty second name leaves MemorySpieler2 at whatever value the environment started with.
    if (!name2.isEmpty())
        e.MemorySpieler2 = name2;
    // A single zero; tests later replace the whole list to script the computer's picks and the
    // next deal.
    t.zufall.zahlen = {0.0f};
}

QPushButton *karte(QWidget *d, int p)
{
    // Object names count from 1, so position p is the button Karte(p + 1); position 0 is Karte(1).
    return Kind<QPushButton>(d, QStringLiteral("Karte(%1)").arg(p + 1));
}

QLabel *aufschrift(QWidget *d, int p)
{
    // The face text of the card at position p, named with the same +1 offset as its button.
    return Kind<QLabel>(d, QStringLiteral("lblAufschrift(%1)").arg(p + 1));
}

QString text(QWidget *d, const QString &name)
{
    return Kind<QLabel>(d, name)->text();
}

// The board row by row: "v" face down, "o" face up, "-" removed.
QString brett(QWidget *d)
{
    // A card whose button is hidden but whose label shows is face up; with both hidden the pair
    // has been removed. For example, after the first pair the string is "--vvvvvvvvvvvvvv".
    QString zustand;
    for (int p = 0; p < 16; ++p)
        zustand += karte(d, p)->isVisible()        ? QLatin1Char('v')
                   : aufschrift(d, p)->isVisible() ? QLatin1Char('o')
                                                   : QLatin1Char('-');
    return zustand;
}

// Scores of the game and totals: "Annemarie 2 0 | Computer 1 0 | am Zug Annemarie".
QString stand(QWidget *d)
{
    // The player labels carry their own colon, so the string reads "Annemarie: 0 0 | Computer: 0 0
    // | am Zug Annemarie" as the tests compare it.
    return QStringLiteral("%1 %2 %3 | %4 %5 %6 | am Zug %7")
        .arg(text(d, "lblSpieler1"), text(d, "lblPunkteSpieler1"), text(d, "lblPunkteSpieler1Gesamt"),
             text(d, "lblSpieler2"), text(d, "lblPunkteSpieler2"), text(d, "lblPunkteSpieler2Gesamt"),
             text(d, "lblAnDerReihe"));
}

// The end of the 1.5-second pause, driven by the test.
void pauseEnde(QWidget *d)
{
    // Checking that the timer is active with a 1500 ms interval asserts a reveal is really
    // pending; stopping it before the direct call keeps the real timer from firing a second time
    // later.
    auto *timer = Kind<QTimer>(d, QStringLiteral("Timer"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    timer->stop();
    // Calls the slot by name, so the window must keep an invokable slot called TimerAbgelaufen.
    QMetaObject::invokeMethod(d, "TimerAbgelaufen");
}

// A player's turn: two clicks, then the pause ends.
void zug(QWidget *d, int a, int b)
{
    QTest::mouseClick(karte(d, a), Qt::LeftButton);
    // The first card must be face up before the second click; the result of the pair is only
    // visible after the pause.
    QCOMPARE(aufschrift(d, a)->isVisible(), true);
    QTest::mouseClick(karte(d, b), Qt::LeftButton);
    pauseEnde(d);
}

// The random number that makes Int(16 × r + 1) pick position p.
float position(int p)
{
    // Example p = 8: r = 8.5 / 16 = 0.53125, 16 × r + 1 = 9.5, Int gives 9, the 1-based number of
    // position 8. The +0.5 keeps r in the middle of the slot so truncation cannot tip it to a
    // neighbour.
    return (static_cast<float>(p) + 0.5f) / 16.0f;
}

} // namespace

// Whole pairs games through the window: against the computer with scripted random numbers
// and against a partner; the settings dialog and its refusals.
class tst_Memory : public QObject
{
    Q_OBJECT

private slots:
    // Each test must leave no top-level window open; a dialog a test forgets to close fails here.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void gegenComputerUnentschiedenUndSieg()
    {
        Testumgebung t;
        vorbereiten(t, true, QStringLiteral("Annemarie"));
        // Turning cards is no typed answer: nothing reaches the answer observers.
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        // The callback runs once the modal game window shows, while VokabelSpielOeffnen has not
        // yet returned.
        Modal m([&](QWidget *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Vokabel-Spiel"));
            // Every enabled focusable control must carry a name a screen reader can read.
            QCOMPARE(OhneZugangsnamen(d), QStringList());
            QCOMPARE(stand(d), QStringLiteral("Annemarie: 0 0 | Computer: 0 0 | am Zug Annemarie"));
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));
            // The in-order deal puts deutsch1 at position 0 and fremd8 at position 15; the face
            // text is also the label's accessible name.
            QCOMPARE(aufschrift(d, 0)->text(), QStringLiteral("deutsch1"));
            QCOMPARE(aufschrift(d, 15)->accessibleName(), QStringLiteral("fremd8"));
            QCOMPARE(Kind<QLabel>(d, "lblAnDerReihe")->font().pointSizeF(), 13.5);
            QVERIFY(Kind<QLabel>(d, "lblAnDerReihe")->font().bold());

            // Four pairs for the human, who keeps the turn after each.
            for (int k = 0; k < 4; ++k)
                zug(d, 2 * k, 2 * k + 1);
            // Each pair is removed when its pause ends: four pairs clear positions 0 to 7.
            QCOMPARE(brett(d), QStringLiteral("--------vvvvvvvv"));
            QCOMPARE(stand(d), QStringLiteral("Annemarie: 4 0 | Computer: 0 0 | am Zug Annemarie"));

            // A miss: while the two cards are shown no other card can be turned.
            QTest::mouseClick(karte(d, 8), Qt::LeftButton);
            QTest::mouseClick(karte(d, 10), Qt::LeftButton);
            // The third click lands while 8 and 10 are shown and the timer runs; the board below
            // proves it was ignored.
            QTest::mouseClick(karte(d, 12), Qt::LeftButton);
            QCOMPARE(brett(d), QStringLiteral("--------ovovvvvv"));
            // The turn passes; the computer turns 8 and 9 at once and waits for the pause.
            t.zufall.zahlen = {position(8), position(9)};
            pauseEnde(d);
            // 8 and 10 are turned back, then the computer turns 8 and 9, so 8 shows face up again
            // next to 9.
            QCOMPARE(brett(d), QStringLiteral("--------oovvvvvv"));
            QCOMPARE(stand(d), QStringLiteral("Annemarie: 4 0 | Computer: 0 0 | am Zug Computer"));
            // The computer's clicks are its own: the human cannot turn a card meanwhile.
            QTest::mouseClick(karte(d, 14), Qt::LeftButton);
            QCOMPARE(brett(d), QStringLiteral("--------oovvvvvv"));
            // It finds its pairs and keeps moving.
            for (int k = 5; k < 8; ++k) {
                t.zufall.zahlen = {position(2 * k), position(2 * k + 1)};
                pauseEnde(d);
                QCOMPARE(text(d, "lblPunkteSpieler2"), QString::number(k - 4));
                QCOMPARE(text(d, "lblAnDerReihe"), QStringLiteral("Computer"));
            }
            QCOMPARE(brett(d), QStringLiteral("--------------oo"));
            // 4 : 4. The next game is dealt at once, with every number 0 again in order.
            t.zufall.zahlen = {0.0f};
            // This pause scores 14/15 for 4 : 4 and ends the game as a draw; the new deal uses the
            // zero list set just above.
            pauseEnde(d);
            QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Es gibt keinen Sieger - aber auch keinen Verlierer !"));
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabel-Spiel"));
            QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
            // Per-game points restart and neither total rises on a draw.
            QCOMPARE(stand(d), QStringLiteral("Annemarie: 0 0 | Computer: 0 0 | am Zug Annemarie"));
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));

            // The second game: every pair to the human; the total goes up and the next deal follows.
            for (int k = 0; k < 8; ++k)
                zug(d, 2 * k, 2 * k + 1);
            // 8 : 0 makes Annemarie the winner; her total goes to 1 while the per-game points
            // restart.
            QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Der Sieger dieses Spiels heißt: Annemarie"));
            QCOMPARE(stand(d), QStringLiteral("Annemarie: 0 1 | Computer: 0 0 | am Zug Annemarie"));
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));
            // Two boxes in all, the draw and the win; the ignored click and the pauses show none.
            QCOMPARE(t.meldungen.boxen.size(), 2);

            // Help must record topic 21 without closing the game window; Abbrechen then closes it.
            Kind<QPushButton>(d, "btnHilfe")->click();
            Kind<QPushButton>(d, "btnAbbrechen")->click();
        });
        VokabelSpielOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(t.hilfe.themen, QList<int>{21});
        QVERIFY(beobachter.antworten.isEmpty());
    }

    void gegenPartner()
    {
        Testumgebung t;
        vorbereiten(t, false, QStringLiteral("Anna"), QStringLiteral("Ben"));
        Modal m([&](QWidget *d) {
            QCOMPARE(stand(d), QStringLiteral("Anna: 0 0 | Ben: 0 0 | am Zug Anna"));
            zug(d, 0, 1);
            // 2 and 4 are no pair: Anna's miss hands the turn to Ben, and both cards are face down
            // again.
            zug(d, 2, 4);
            QCOMPARE(brett(d), QStringLiteral("--vvvvvvvvvvvvvv"));
            QCOMPARE(stand(d), QStringLiteral("Anna: 1 0 | Ben: 0 0 | am Zug Ben"));
            // Ben takes 2/3 and 4/5 and keeps the turn after each.
            zug(d, 3, 2);
            zug(d, 4, 5);
            QCOMPARE(stand(d), QStringLiteral("Anna: 1 0 | Ben: 2 0 | am Zug Ben"));
            // Ben misses with 6 and 8; Anna then takes 6/7 and misses with 8/10, so Ben clears 8/9
            // to 14/15.
            zug(d, 6, 8);
            QCOMPARE(text(d, "lblAnDerReihe"), QStringLiteral("Anna"));
            zug(d, 6, 7);
            zug(d, 8, 10);
            for (int k = 4; k < 8; ++k) {
                QCOMPARE(text(d, "lblAnDerReihe"), QStringLiteral("Ben"));
                zug(d, 2 * k, 2 * k + 1);
            }
            // 2 : 6 for Ben; his total counts, and the next game begins with Anna.
            QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Der Sieger dieses Spiels heißt: Ben"));
            // Although Ben won, the next game starts with player 1.
            QCOMPARE(stand(d), QStringLiteral("Anna: 0 0 | Ben: 0 1 | am Zug Anna"));
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));
            Kind<QPushButton>(d, "btnAbbrechen")->click();
        });
        VokabelSpielOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // Only the win box; misses in a partner game show none.
        QCOMPARE(t.meldungen.boxen.size(), 1);
    }

    void neuesSpielVerwirftDenZug()
    {
        // A new game while the two cards are shown: the turn is never judged against the new deal.
        Testumgebung t;
        vorbereiten(t, false, QStringLiteral("Anna"), QStringLiteral("Ben"));
        Modal m([&](QWidget *d) {
            zug(d, 0, 1);
            QTest::mouseClick(karte(d, 2), Qt::LeftButton);
            QTest::mouseClick(karte(d, 3), Qt::LeftButton);
            // 2/3 is a pair waiting to be scored when the pause ends.
            QVERIFY(Kind<QTimer>(d, "Timer")->isActive());
            Kind<QPushButton>(d, "btnNeuesSpiel")->click();
            // Starting a new game stops the pending pause.
            QVERIFY(!Kind<QTimer>(d, "Timer")->isActive());
            // A late slot call after the new deal must not score 2/3 on the fresh board: board and
            // points stay at the start.
            QMetaObject::invokeMethod(d, "TimerAbgelaufen");
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));
            QCOMPARE(stand(d), QStringLiteral("Anna: 0 0 | Ben: 0 0 | am Zug Anna"));
            // Escape on a card closes the game window, which the Modal check and cleanup both
            // require.
            QTest::keyClick(karte(d, 5), Qt::Key_Escape);
        });
        VokabelSpielOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
    }

    void einstellungenImSpiel()
    {
        Testumgebung t;
        vorbereiten(t, false, QStringLiteral("Anna"), QStringLiteral("Ben"));
        // Answers are used in call order: No to the first abort question, Yes to the two later
        // ones.
        t.meldungen.antworten = {Antwort::Nein, Antwort::Ja, Antwort::Ja};
        Modal m([&](QWidget *d) {
            zug(d, 0, 1);
            QTest::mouseClick(karte(d, 2), Qt::LeftButton);
            QTest::mouseClick(karte(d, 4), Qt::LeftButton);
            // No: the game goes on, the pause with it.
            Kind<QPushButton>(d, "btnEinstellungen")->click();
            QCOMPARE(t.meldungen.letzte().text, QStringLiteral("Möchtest Du das aktuelle Spiel wirklich abbrechen ?"));
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabel-Spiel"));
            QVERIFY(t.meldungen.letzte().frage);
            // The pause still runs after No, so ending it passes the turn to Ben with Anna on 1
            // point.
            pauseEnde(d);
            QCOMPARE(stand(d), QStringLiteral("Anna: 1 0 | Ben: 0 0 | am Zug Ben"));
            // Yes, then OK with the computer as opponent and a new name: a new game.
            Modal einstellungen([&](QWidget *e) {
                QCOMPARE(e->objectName(), QStringLiteral("frmMemoryEinstellungen"));
                // The dialog opens in the stored partner mode.
                QVERIFY(Kind<QRadioButton>(e, "optPartner")->isChecked());
                Kind<QRadioButton>(e, "optComputer")->click();
                auto *name = Kind<QLineEdit>(e, "txtSpieler1");
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("Clara"));
                // Return accepts the dialog; the checks after the click show the new settings took
                // effect.
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::mouseClick(karte(d, 6), Qt::LeftButton);
            QTest::mouseClick(karte(d, 8), Qt::LeftButton);
            // Clicked while Ben's two cards are shown: after Yes the pending pause is stopped and
            // a new game is dealt under the new settings.
            Kind<QPushButton>(d, "btnEinstellungen")->click();
            QVERIFY(einstellungen.ausgefuehrt());
            QVERIFY(!Kind<QTimer>(d, "Timer")->isActive());
            // With the computer as opponent, player 2 shows as Computer.
            QCOMPARE(stand(d), QStringLiteral("Clara: 0 0 | Computer: 0 0 | am Zug Clara"));
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));
            // Yes, then Abbrechen: still a new game.
            zug(d, 0, 1);
            Modal abbrechen([&](QWidget *e) { Kind<QPushButton>(e, "btnAbbrechen")->click(); });
            // Cancelling the settings dialog after Yes still discards the running game, so Clara's
            // pair is gone.
            Kind<QPushButton>(d, "btnEinstellungen")->click();
            QVERIFY(abbrechen.ausgefuehrt());
            QCOMPARE(brett(d), QStringLiteral("vvvvvvvvvvvvvvvv"));
            QCOMPARE(stand(d), QStringLiteral("Clara: 0 0 | Computer: 0 0 | am Zug Clara"));
            Kind<QPushButton>(d, "btnAbbrechen")->click();
        });
        VokabelSpielOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        const Einstellungen &e = t.umgebung().einstellungen;
        // Only the accepted dialog saved: computer mode and Clara, while MemorySpieler2 keeps Ben.
        QCOMPARE(e.MemoryGegenComputer, true);
        QCOMPARE(e.MemorySpieler1, QStringLiteral("Clara"));
        QCOMPARE(e.MemorySpieler2, QStringLiteral("Ben"));
    }

    void einstellungsdialog_data()
    {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("meldung");
        const QString gleich =
            QStringLiteral("Für die beiden Benutzer wurden die gleichen Namen eingegeben.\nBitte gib "
                           "verschiedenen Namen ein.");
        // Surrounding spaces are kept: the accepted first name is saved as " Anna ", exactly as
        // typed.
        QTest::newRow("Partner") << false << " Anna "
                                 << "Ben"
                                 << "";
        // Against the computer an empty second name passes and is saved empty.
        QTest::newRow("Computer") << true << "Anna"
                                  << ""
                                  << "";
        // A second name of spaces counts as empty.
        QTest::newRow("leer") << false << "Anna"
                              << "  "
                              << "Bitte fülle alle Textfelder.";
        // Names are compared ignoring case.
        QTest::newRow("gleich") << false << "anna"
                                << "ANNA" << gleich;
        // In computer mode the first name "SPIELER 2" is refused with the same-name message even
        // though the hidden second box holds "Ben".
        QTest::newRow("Spieler 2 gegen Computer") << true << "SPIELER 2"
                                                  << "Ben" << gleich;
        // The reserved name is matched ignoring case as well.
        QTest::newRow("Computer heißt Computer")
            << true << "computer"
            << "Ben"
            << "Der Name 'Computer' ist beim Spiel gegen den Computer bereits vergeben.\nBitte gib einen anderen "
               "Namen ein.";
    }

    void einstellungsdialog()
    {
        QFETCH(bool, computer);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(QString, meldung);
        Testumgebung t;
        vorbereiten(t, false, QStringLiteral("Anna"), QStringLiteral("Ben"));
        // The dialog is run on its own, not from a game, so its effects show only in the settings.
        frmMemoryEinstellungen dialog(t.umgebung());
        bool offen = false;
        Modal m([&](QWidget *e) {
            QCOMPARE(OhneZugangsnamen(e).join(","), QString());
            // Partner mode is stored, so box 2 starts visible; it takes at most 50 characters.
            QVERIFY(Kind<QLineEdit>(e, "txtSpieler2")->isVisible());
            QCOMPARE(Kind<QLineEdit>(e, "txtSpieler2")->maxLength(), 50);
            Kind<QRadioButton>(e, computer ? "optComputer" : "optPartner")->click();
            QCOMPARE(Kind<QLineEdit>(e, "txtSpieler2")->isVisible(), !computer);
            QCOMPARE(Kind<QLabel>(e, "Label1(1)")->isVisible(), !computer);
            Kind<QLineEdit>(e, "txtSpieler1")->setText(name1);
            Kind<QLineEdit>(e, "txtSpieler2")->setText(name2);
            Kind<QPushButton>(e, "btnOK")->click();
            // A refused OK leaves the dialog open and an accepted one closes it, so visibility
            // tells the outcome.
            offen = e->isVisible();
            if (offen) {
                // The hidden box keeps its own text.
                QCOMPARE(Kind<QLineEdit>(e, "txtSpieler2")->text(), name2);
                // Help is opened only in the refused state; the checks below expect topic 22 then.
                Kind<QPushButton>(e, "btnHilfe")->click();
                Kind<QPushButton>(e, "btnAbbrechen")->click();
            }
        });
        dialog.exec();
        QVERIFY(m.ausgefuehrt());
        const Einstellungen &e = t.umgebung().einstellungen;
        QCOMPARE(offen, !meldung.isEmpty());
        if (meldung.isEmpty()) {
            QVERIFY(t.meldungen.boxen.isEmpty());
            QCOMPARE(e.MemoryGegenComputer, computer);
            QCOMPARE(e.MemorySpieler1, name1);
            QCOMPARE(e.MemorySpieler2, name2);
        } else {
            QCOMPARE(t.meldungen.letzte().text, meldung);
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Spiele-Einstellungen"));
            QCOMPARE(t.hilfe.themen, QList<int>{22});
            // A refusal saves nothing: the values from vorbereiten remain.
            QCOMPARE(e.MemoryGegenComputer, false);
            QCOMPARE(e.MemorySpieler1, QStringLiteral("Anna"));
            QCOMPARE(e.MemorySpieler2, QStringLiteral("Ben"));
        }
    }

    void nichtsAuszuteilen()
    {
        // Lines without a foreign side make no cards; with none left the game does not open.
        Testumgebung t;
        vorbereiten(t, true, QStringLiteral("Anna"));
        // Overwrites the lesson: every line lacks an @ or has an empty foreign side, so none
        // yields a card.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"),
                         Testumgebung::datei({Kopfzeile(), "eins", "zwei", "", "drei@", "vier", "fünf", "sechs", "x"}));
        VokabelSpielOeffnen(t.umgebung(), nullptr);
        // No Modal is prepared, so the game window must not appear, which cleanup checks; this box
        // is the only one.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Die Lektion 'Lektion 1' enthält keine Vokabeln mit deutscher und fremdsprachiger "
                                "Seite.\nAus ihnen können keine Kartenpaare gebildet werden."));
    }
};

LEXIBOR_TEST_MAIN(tst_Memory)
#include "tst_memory.moc"
