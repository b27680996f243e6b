/*
 * Drives the multiple-choice dialog through its widgets in a prepared test store. Each test fills
 * a Testumgebung, fixes the random numbers and settings, and registers a Modal callback that acts
 * on the dialog once MultipleChoiceOeffnen shows it. Afterwards it checks the message boxes,
 * tones, help topics and files the run left behind. The helpers read the three option labels and
 * find the radio buttons by their one-based object names. Fixed random lists make the distractors
 * and the right option's position predictable, while seeded lists probe many sequences.
 */
#include "Dateibaum.h"
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Zugang.h"

#include "practice/ui/Einstieg.h"
#include "practice/ui/frmMultipleChoice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <random>

namespace {

// A store with "Englisch" and the lesson selected.
void vorbereiten(Testumgebung &t, const QList<Vokabel> &vokabeln)
{
    t.sprachen({QStringLiteral("Englisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), vokabeln);
    t.starten();
    Katalog &k = t.umgebung().katalog;
    // Selects the lesson by its list index so that MultipleChoiceOeffnen works on it; no test
    // chooses a lesson through the dialog.
    k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Lektion 1")));
    // Switches the automatic check off, so each test presses the check button itself unless it
    // turns the setting back on.
    t.umgebung().einstellungen.AutoEingabenUeberpruefung = 0;
}

QStringList optionen(QWidget *d)
{
    QStringList texte;
    // The labels are named one-based, lblBedeutungen(1) to (3), so index 0 of the returned list is
    // the top option.
    for (int i = 1; i <= 3; ++i)
        texte.append(Kind<QLabel>(d, QStringLiteral("lblBedeutungen(%1)").arg(i))->text());
    return texte;
}

QRadioButton *option(QWidget *d, int i)
{
    // Takes a zero-based i, as indexOf on optionen returns it, and adds one for the object name:
    // option(d, 0) is optBedeutungen(1).
    return Kind<QRadioButton>(d, QStringLiteral("optBedeutungen(%1)").arg(i + 1));
}

QString text(QWidget *d, const QString &name)
{
    return Kind<QLabel>(d, name)->text();
}

// The random number that makes Int(n × r + 1) pick index i.
float wahl(int i, int n)
{
    // Puts r in the middle of the i-th of n equal slices, so float rounding cannot tip the pick
    // into a neighbour. For example wahl(2, 5) = 2.5 / 5 = 0.5, and Int(5 × 0.5 + 1) = Int(3.5) =
    // 3, the third entry, index 2.
    return (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

} // namespace

// Multiple choice driven by its controls: the options never offer the entry asked as a
// wrong one, a missing choice is wrong, the automatic check, the correction dialog, and
// nothing is written.
class tst_MultipleChoice : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and fails it if any dialog or message window is still open.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void nieDieEigeneBedeutungAlsAblenker()
    {
        // A lesson of exactly five entries, run through whole with the right choice every time,
        // over many random sequences.
        Testumgebung t;
        vorbereiten(t, Testumgebung::vokabeln(5));
        // Sixty seeds, each replacing the random list with 400 fresh uniform numbers before the
        // dialog opens, so every run sees a different but reproducible sequence.
        for (unsigned saat = 0; saat < 60; ++saat) {
            std::mt19937 gen(saat);
            std::uniform_real_distribution<float> gleich(0.0f, 1.0f);
            t.zufall.zahlen.clear();
            for (int i = 0; i < 400; ++i)
                t.zufall.zahlen.append(gleich(gen));
            int gefragt = 0;
            Modal m([&](QWidget *d) {
                for (int k = 1; k <= 5; ++k) {
                    const QString frage = Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text();
                    // The test relies on the generated entries pairing deutschN with fremdN, so
                    // the expected answer is the question with that one word swapped.
                    const QString richtig = QString(frage).replace(QStringLiteral("deutsch"), QStringLiteral("fremd"));
                    const QStringList texte = optionen(d);
                    // Exactly one copy of the right answer, together with three distinct texts on
                    // the next line, means neither distractor repeats the asked entry's answer or
                    // the other distractor.
                    QCOMPARE(texte.count(richtig), 1);
                    QCOMPARE(QSet<QString>(texte.cbegin(), texte.cend()).size(), 3);
                    // The remaining count includes the current entry: at k = 1 it reads noch 5, at
                    // k = 5 noch 1.
                    QCOMPARE(
                        text(d, QStringLiteral("lblVokNr")),
                        QStringLiteral("Vokabel Nr. %1 von 5 --> noch %2 Vokabeln zu wiederholen").arg(k).arg(6 - k));
                    option(d, static_cast<int>(texte.indexOf(richtig)))->click();
                    ++gefragt;
                    Kind<QPushButton>(d, QStringLiteral("btnÜberprüfen"))->click();
                    // The right-answer count is read only while more entries follow; after the
                    // fifth check the run ends with its summary.
                    if (k < 5)
                        QCOMPARE(text(d, QStringLiteral("lblRichtig")), QString::number(k));
                }
            });
            MultipleChoiceOeffnen(t.umgebung(), nullptr);
            QVERIFY(m.ausgefuehrt());
            QCOMPARE(gefragt, 5);
        }
        // Each run ends with its summary, and nothing else was said.
        QCOMPARE(t.meldungen.boxen.size(), 60);
        // Every run showed exactly one box, and all 60 carry the same summary text as the last; no
        // tone was played.
        QCOMPARE(t.meldungen.texte().count(t.meldungen.letzte().text), 60);
        QCOMPARE(t.meldungen.signaltoene, 0);
    }

    void zusammenfassungAmEnde_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("richtigBis"); // the first entries chosen right, the others wrong
        QTest::addColumn<QString>("zahlen");
        QTest::newRow("alle richtig") << 5 << 5 << "Richtig: 5\nFalsch: 0\nAnteil richtig: 100 %";
        QTest::newRow("alle falsch") << 5 << 0 << "Richtig: 0\nFalsch: 5\nAnteil richtig: 0 %";
        // 4 of 6 is 66.7 % and must show 67, while 200 of 201 is 99.5 % and must show 99, so the
        // share is rounded yet never reaches 100 while any answer is wrong.
        QTest::newRow("zwei Drittel aufgerundet") << 6 << 4 << "Richtig: 4\nFalsch: 2\nAnteil richtig: 67 %";
        QTest::newRow("ein Fehler zeigt nie 100 %") << 201 << 200 << "Richtig: 200\nFalsch: 1\nAnteil richtig: 99 %";
    }
    void zusammenfassungAmEnde()
    {
        // The last judged entry brings a summary; the window is gone once it is read.
        QFETCH(int, anzahl);
        QFETCH(int, richtigBis);
        QFETCH(QString, zahlen);
        Testumgebung t;
        vorbereiten(t, Testumgebung::vokabeln(anzahl));
        // With no shuffling and no correction window, wrong choices only change the counters, and
        // the one box is the summary.
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.BerichtungsWindow = 0;
        Modal m([&](QWidget *d) {
            for (int k = 1; k <= anzahl; ++k) {
                const QString frage = Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text();
                const QString richtig = QString(frage).replace(QStringLiteral("deutsch"), QStringLiteral("fremd"));
                const QStringList texte = optionen(d);
                const int recht = static_cast<int>(texte.indexOf(richtig));
                // (recht + 1) % 3 always names a different position, e.g. right at 2 gives 0, so a
                // row has exactly anzahl − richtigBis wrong answers.
                QRadioButton *gewaehlt = option(d, k <= richtigBis ? recht : (recht + 1) % 3);
                gewaehlt->click();
                // No box may appear before the last entry has been judged.
                QVERIFY(t.meldungen.boxen.isEmpty());
                // Enter on the chosen option presses "&Überprüfen".
                QTest::keyClick(gewaehlt, Qt::Key_Return);
            }
        });
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // Only one box: the summary after the last entry, with the row's counts appended.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Multiple Choice"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Du hast alle %1 Vokabeln der Lektion beantwortet.\n\n").arg(anzahl) + zahlen);
    }

    void keineAuswahlIstFalsch_data()
    {
        QTest::addColumn<int>("berichtigung");
        QTest::addColumn<int>("akustisch");
        QTest::addColumn<int>("toene");
        // Expected tones per row: both settings on give two, and either one alone gives one.
        QTest::newRow("Berichtigung mit Ton") << 1 << 1 << 2;
        QTest::newRow("Berichtigung ohne Ton") << 1 << 0 << 1;
        QTest::newRow("ohne Berichtigung") << 0 << 1 << 1;
    }

    void keineAuswahlIstFalsch()
    {
        QFETCH(int, berichtigung);
        QFETCH(int, akustisch);
        QFETCH(int, toene);
        Testumgebung t;
        vorbereiten(t, Testumgebung::vokabeln(5));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Muddled = 0;
        e.BerichtungsWindow = berichtigung;
        e.AkustischSignalisieren = akustisch;
        // The first two numbers take entries 2 and 3 (indices 1 and 2) as distractors, and the
        // third puts the right answer at position 0, which yields fremd1, fremd2, fremd3 in order.
        t.zufall.zahlen = {wahl(1, 5), wahl(2, 5), wahl(0, 3)};
        // Choosing is no typed answer: nothing reaches the answer observers.
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        QString falsch;
        QString info;
        QString richtig;
        bool korrekturGesehen = false;
        Modal m([&](QWidget *d) {
            QCOMPARE(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text(), QStringLiteral("deutsch1"));
            QCOMPARE(optionen(d), (QStringList{"fremd1", "fremd2", "fremd3"}));
            // Registered before Enter is pressed, so it catches the correction window that the
            // check opens. Muss fails the test if that window never comes; Vielleicht lets it be
            // absent when correction is off.
            Modal korrektur(
                [&](QWidget *k) {
                    korrekturGesehen = true;
                    QCOMPARE(k->objectName(), QStringLiteral("frmFalscheEingabe"));
                    falsch = text(k, QStringLiteral("lblFalsch"));
                    info = text(k, QStringLiteral("lblInfo(0)"));
                    richtig = text(k, QStringLiteral("lblRichtig"));
                    QCOMPARE(text(k, QStringLiteral("lblDeutsch(0)")), QStringLiteral("Deutsch:"));
                    QCOMPARE(text(k, QStringLiteral("lblSprache(0)")), QStringLiteral("Englisch:"));
                    // OK closes the correction window and hands control back to the main dialog,
                    // which then moves on to entry 2.
                    Kind<QPushButton>(k, QStringLiteral("btnOK"))->click();
                },
                berichtigung == 1 ? Modal::Erwartung::Muss : Modal::Erwartung::Vielleicht);
            // Enter presses the default button "&Überprüfen" with nothing chosen.
            QTest::keyClick(option(d, 0), Qt::Key_Return);
            // The empty choice counts as one wrong answer and no right one.
            QCOMPARE(text(d, QStringLiteral("lblFalsch")), QStringLiteral("1"));
            QCOMPARE(text(d, QStringLiteral("lblRichtig")), QStringLiteral("0"));
            QCOMPARE(text(d, QStringLiteral("lblVokNr")).left(16), QStringLiteral("Vokabel Nr. 2 vo"));
            // A wrong option is counted the same way.
            const int wahl = optionen(d).indexOf(QStringLiteral("fremd2")) == 0 ? 1 : 0;
            option(d, wahl)->click();
            Kind<QPushButton>(d, QStringLiteral("btnAbbrechen"))->click();
        });
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // The correction window appears exactly when the setting asks for it.
        QCOMPARE(korrekturGesehen, berichtigung == 1);
        if (korrekturGesehen) {
            QCOMPARE(falsch, QStringLiteral("Keine Bedeutung ausgewählt"));
            QCOMPARE(info, QStringLiteral("Leider ist die von Dir ausgewählte Bedeutung nicht richtig."));
            // The right side only has to appear somewhere in the label, not to be its whole text.
            QVERIFY(richtig.contains(QStringLiteral("fremd1")));
        }
        QCOMPARE(t.meldungen.signaltoene, toene);
        QVERIFY(beobachter.antworten.isEmpty());
    }

    void automatischePruefung()
    {
        // The check button is greyed; a click on an option starts the 300 ms timer, a second
        // click within it changes the choice the check sees. Store and log stay as they were.
        Testumgebung t;
        vorbereiten(t, Testumgebung::vokabeln(5));
        // A log written in advance: together with the snapshot of the program folder it shows that
        // neither store nor log changes during the session.
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), Testumgebung::datei({"alte@Zeile"}));
        const auto vorher = Dateibaum(t.programmOrdner());
        Einstellungen &e = t.umgebung().einstellungen;
        e.Muddled = 0;
        e.AutoEingabenUeberpruefung = 1;
        e.BerichtungsWindow = 0;
        // Distractors are entries 2 and 3 and the right answer sits at position 2, which gives the
        // options fremd2, fremd3, fremd1.
        t.zufall.zahlen = {wahl(1, 5), wahl(2, 5), wahl(2, 3)};
        Modal m([&](QWidget *d) {
            auto *pruefen = Kind<QPushButton>(d, QStringLiteral("btnÜberprüfen"));
            auto *automatisch = Kind<QCheckBox>(d, QStringLiteral("chkAuswahlÜberprüfen"));
            auto *timer = Kind<QTimer>(d, QStringLiteral("Timer1"));
            QVERIFY(automatisch->isChecked());
            QVERIFY(!pruefen->isEnabled());
            QCOMPARE(timer->interval(), 300);
            QVERIFY(!timer->isActive());
            QCOMPARE(optionen(d), (QStringList{"fremd2", "fremd3", "fremd1"}));
            option(d, 0)->click();
            QVERIFY(timer->isActive());
            // A click on the text of the right option changes the choice before the check.
            QTest::mouseClick(Kind<QLabel>(d, QStringLiteral("lblBedeutungen(3)")), Qt::LeftButton);
            QVERIFY(option(d, 2)->isChecked());
            QCOMPARE(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text(), QStringLiteral("deutsch1"));
            // Stops the timer and calls the slot it would fire, so the test does not wait 300 ms
            // and the check runs exactly once.
            timer->stop();
            QMetaObject::invokeMethod(d, "AuswahlAuswerten");
            QCOMPARE(text(d, QStringLiteral("lblRichtig")), QStringLiteral("1"));
            QCOMPARE(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text(), QStringLiteral("deutsch2"));
            // Judging clears the selection, so the next question starts with no option chosen.
            QVERIFY(option(d, 0)->group()->checkedButton() == nullptr);
            // Unticking the box enables the button again; the choice is remembered on closing.
            automatisch->click();
            QVERIFY(pruefen->isEnabled());
            // With the box unticked, an option click must not start the timer.
            option(d, 1)->click();
            QVERIFY(!timer->isActive());
            // Four more checks finish entries 2 to 5. Only entry 2 has a choice, because judging
            // clears it, and the run ends with the single summary checked below.
            for (int k = 2; k <= 5; ++k)
                pruefen->click();
        });
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // The unticked box was written back to the setting when the dialog closed.
        QCOMPARE(e.AutoEingabenUeberpruefung, 0);
        // Equal snapshots: no file in the program folder was created, changed or removed.
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
        QCOMPARE(t.meldungen.texte(), QStringList{t.meldungen.letzte().text});
        QVERIFY(t.meldungen.letzte().text.startsWith(QStringLiteral("Du hast alle 5 Vokabeln")));
    }

    void fremdspracheZuDeutschUndHilfe()
    {
        // All answers alike: the dialog still works, two options may read the same.
        Testumgebung t;
        // Every foreign side is x, so every question asked from the foreign side reads the same.
        vorbereiten(t, {{"eins", "x"}, {"zwei", "x"}, {"drei", "x"}, {"vier", "x"}, {"fünf", "x"}});
        t.umgebung().einstellungen.Muddled = 0;
        // false asks from the foreign side: the two labels swap, the question shows x, and the
        // options are German sides.
        t.umgebung().einstellungen.Abfragerichtung = false;
        // A single 0.0 for the draws, as in the rule test with a stuck random source.
        t.zufall.zahlen = {0.0f};
        Modal m([&](QWidget *d) {
            QCOMPARE(text(d, QStringLiteral("lblDeutsch")), QStringLiteral("Englisch:"));
            QCOMPARE(text(d, QStringLiteral("lblSprache")), QStringLiteral("Deutsch:"));
            QCOMPARE(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text(), QStringLiteral("x"));
            QCOMPARE(optionen(d).count(QStringLiteral("eins")), 1);
            QCOMPARE(OhneZugangsnamen(d), QStringList());
            QCOMPARE(d->windowTitle(), QStringLiteral("Multiple Choice"));
            Kind<QPushButton>(d, QStringLiteral("btnHilfe"))->click();
            QTest::keyClick(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch")), Qt::Key_Escape);
        });
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // The help button asked for topic 24, and only once.
        QCOMPARE(t.hilfe.themen, QList<int>{24});
    }

    // A Russian lesson (UTF-8): the question and the options as written.
    void russischeLektion()
    {
        Testumgebung t;
        vorbereiten(t, {{"das Haus", "дом"},
                        {"der Tisch", "стол"},
                        {"die Küche", "кухня"},
                        {"das Fenster", "окно"},
                        {"der Stuhl", "стул"}});
        t.umgebung().einstellungen.Muddled = 0;
        t.umgebung().einstellungen.Abfragerichtung = false;
        // No shuffling, so with the foreign side asked, the first entry's Cyrillic side comes
        // first.
        t.zufall.zahlen = {0.0f};
        QString frage;
        QStringList angeboten;
        Modal m([&](QWidget *d) {
            frage = Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text();
            angeboten = optionen(d);
            // Escape in the question box closes the dialog.
            QTest::keyClick(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch")), Qt::Key_Escape);
        });
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // The UTF-8 text survives unchanged in both the question and the options.
        QCOMPARE(frage, QStringLiteral("дом"));
        QVERIFY(angeboten.contains(QStringLiteral("das Haus")));
        // Closing with Escape shows no box at all.
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void langeSeitenGanz()
    {
        // A side longer than the question box's 150 characters is shown whole, and so are
        // long options.
        Testumgebung t;
        // 170 characters, more than the 150 of the question box; the test requires all of them in
        // its text.
        const QString lang = QString(170, QLatin1Char('x'));
        const QString antwort = QStringLiteral("to feel responsible for something and to have to answer for it, "
                                               "whatever may come of it in the end");
        vorbereiten(t, {{lang, antwort}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
        t.umgebung().einstellungen.Muddled = 0;
        // Right answer at position 0, so the first option label carries the long answer.
        t.zufall.zahlen = {wahl(1, 5), wahl(2, 5), wahl(0, 3)};
        Modal m([&](QWidget *d) {
            QCOMPARE(Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text(), lang);
            QCOMPARE(optionen(d).constFirst(), antwort);
            // The radio button's accessible name is the full option text as well.
            QCOMPARE(option(d, 0)->accessibleName(), antwort);
            Kind<QPushButton>(d, QStringLiteral("btnAbbrechen"))->click();
        });
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
    }

    void zuWenigeOderUnlesbar()
    {
        // Empty lines do not count: two entries cannot give two wrong options.
        Testumgebung t;
        vorbereiten(t, {});
        // A header, two entries and three empty lines; empty lines are not entries, so only two
        // count.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"),
                         Testumgebung::datei({Kopfzeile(), "a@1", "", "", "", "b@2"}));
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text,
                 QStringLiteral("Die Lektion 'Lektion 1' enthält weniger als 5 Vokabeleinträge.\nDaher kann die "
                                "Funktion Multiple Choice nicht ausgeführt werden."));
        // Without the file the lesson cannot be read at all, and a second box, an error, follows.
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat")));
        MultipleChoiceOeffnen(t.umgebung(), nullptr);
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
    }
};

LEXIBOR_TEST_MAIN(tst_MultipleChoice)
#include "tst_multiplechoice.moc"
