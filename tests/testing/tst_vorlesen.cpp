/*
 * Checks, through the speech double held by Testumgebung, what the speaker buttons of the test,
 * multiple-choice, editor, entry, correction and languages windows read, and in which voice. Each
 * test builds a fresh Testumgebung with vorbereiten and sets its options. It then registers a
 * Modal handler under the window's name and calls the opener, which shows that window. The handler
 * presses buttons with druecken, lets the double finish with fertigSprechen and closes the window.
 * Afterwards the double's list of "voice: text" entries is compared with the expected list.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "core/Start.h"
#include "editing/ui/Einstieg.h"
#include "practice/ui/Einstieg.h"
#include "testing/ui/Einstieg.h"
#include "widgets/Vorlesenknopf.h"
#include "widgets/frmFalscheEingabe.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Six pairs, German side first. With Muddled at 0, frageAutomatischVorlesen expects the questions
// in this order: its two answers are the first two German sides, and the third question read is
// "the cat".
QList<Vokabel> tiere()
{
    return {{"das Haus", "the house"}, {"der Hund", "the dog"},    {"die Katze", "the cat"},
            {"die Maus", "the mouse"}, {"das Pferd", "the horse"}, {"der Vogel", "the bird"}};
}

// Languages and lesson must be written before starten, and the lesson can only be selected once
// the catalog is loaded.
void vorbereiten(Testumgebung &t)
{
    t.sprachen({QStringLiteral("Englisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), tiere());
    t.starten();
    Katalog &k = t.umgebung().katalog;
    k.lektionen().auswaehlen(k.lektionen().ListenIndex(QStringLiteral("Lektion 1")));
    // Tests that need one of these options switch it back on after this call, as
    // korrekturLiestBeideSeiten does with BerichtungsWindow.
    t.umgebung().einstellungen.Muddled = 0;
    t.umgebung().einstellungen.BerichtungsWindow = 0;
    t.umgebung().einstellungen.ResultWindow = 0;
    t.umgebung().einstellungen.AutoEingabenUeberpruefung = 0;
    t.umgebung().einstellungen.LastUser = QStringLiteral("Anna");
}

Vorlesenknopf *knopf(QWidget *fenster, const QString &name)
{
    // Callers check the result themselves, as druecken and ohneSprachausgabe do with QVERIFY.
    return Kind<Vorlesenknopf>(fenster, name);
}

// Presses the button as a user does: with the mouse, so the focus stays where it was.
void druecken(QWidget *fenster, const QString &name)
{
    Vorlesenknopf *k = knopf(fenster, name);
    QVERIFY2(k, qPrintable(QStringLiteral("kein Knopf ") + name));
    QVERIFY2(k->isVisible(), qPrintable(name));
    QVERIFY2(k->isEnabled(), qPrintable(name + QStringLiteral(": ") + k->toolTip()));
    // The focus is taken before the click and compared after it. A button that grabs the focus
    // fails here, and haengendeAusgabe relies on the answer box keeping it.
    QWidget *fokus = fenster->focusWidget();
    QTest::mouseClick(k, Qt::LeftButton);
    QCOMPARE(fenster->focusWidget(), fokus);
}

void schliessen(QWidget *fenster)
{
    // Every window passed here is treated as a QDialog. Ending it with Rejected lets the opener
    // called by the test return.
    static_cast<QDialog *>(fenster)->done(QDialog::Rejected);
}

// How a window opens and what is read: the windows' names and buttons, in the direction set.
using Oeffner = std::function<void(Umgebung &)>;

} // namespace

// The speaker buttons of every window, through the speech engine's double: which side is read
// in which voice for each window and test direction, the question read by itself when the
// option is on, greyed buttons without an engine, and a window that stays usable while the
// engine hangs in "speaking".
class tst_Vorlesen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Every test must close each window it opens; a handler that skips schliessen fails here.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // deutschFremd true means the German side is asked. The two editing windows read both sides
    // with either value, each side in its own voice.
    void welcheSeiteInWelcherStimme_data()
    {
        QTest::addColumn<bool>("deutschFremd");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QStringList>("gesprochen");
        // The double records each read as the voice's locale and name, a colon, and the text.
        const QString de = QStringLiteral("de_DE German: ");
        const QString en = QStringLiteral("en_GB English (Great Britain): ");
        QTest::newRow("test, German question")
            << true << "frmAbfrage" << QStringList{"btnVorlesen"} << QStringList{de + "das Haus"};
        QTest::newRow("test, English question")
            << false << "frmAbfrage" << QStringList{"btnVorlesen"} << QStringList{en + "the house"};
        QTest::newRow("multiple choice, German question")
            << true << "frmMultipleChoice" << QStringList{"btnVorlesen"} << QStringList{de + "das Haus"};
        QTest::newRow("multiple choice, English question")
            << false << "frmMultipleChoice" << QStringList{"btnVorlesen"} << QStringList{en + "the house"};
        QTest::newRow("editor, selected entry")
            << true << "frmVokabelnBearbeiten" << QStringList{"btnVorlesenDeutsch", "btnVorlesenSprache"}
            << QStringList{de + "das Haus", en + "the house"};
        QTest::newRow("entry dialog, typed sides")
            << true << QStringLiteral("frmVokabelnHinzufügen")
            << QStringList{"btnVorlesenDeutsch", "btnVorlesenSprache"} << QStringList{de + "der Baum", en + "the tree"};
    }
    void welcheSeiteInWelcherStimme()
    {
        QFETCH(bool, deutschFremd);
        QFETCH(QString, fenster);
        QFETCH(QStringList, knoepfe);
        QFETCH(QStringList, gesprochen);
        Testumgebung t;
        vorbereiten(t);
        // Set after vorbereiten and before the opener, so the window reads it when it opens.
        t.umgebung().einstellungen.Abfragerichtung = deutschFremd;
        Modal m(fenster, [&](QWidget *w) {
            // Only the entry dialog gets typed sides; the editor reads the entry already selected.
            if (auto *deutsch = Kind<QLineEdit>(w, QStringLiteral("txtDeutsch"));
                deutsch && !deutsch->isReadOnly() && fenster == QStringLiteral("frmVokabelnHinzufügen")) {
                deutsch->setText(QStringLiteral("der Baum"));
                Kind<QLineEdit>(w, QStringLiteral("txtSprache"))->setText(QStringLiteral("the tree"));
            }
            for (const QString &name : knoepfe) {
                druecken(w, name);
                // Lets the double finish between presses, because a button stays greyed while it
                // reads (see haengendeAusgabe).
                t.sprachausgabe.fertigSprechen();
            }
            schliessen(w);
        });
        // Any name not matched here, that is frmVokabelnHinzufügen, goes to the entry dialog.
        if (fenster == QStringLiteral("frmAbfrage"))
            AbfrageOeffnen(t.umgebung(), nullptr);
        else if (fenster == QStringLiteral("frmMultipleChoice"))
            MultipleChoiceOeffnen(t.umgebung(), nullptr);
        else if (fenster == QStringLiteral("frmVokabelnBearbeiten"))
            VokabelnBearbeitenOeffnen(t.umgebung(), nullptr);
        else
            VokabelnEintragenOeffnen(t.umgebung(), nullptr);
        // Confirms the handler ran, so a failed comparison cannot come from the window never
        // opening.
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(t.sprachausgabe.gesprochen, gesprochen);
    }

    // After a wrong answer the correction dialog reads the question and the right answer, each
    // in its language.
    void korrekturLiestBeideSeiten_data()
    {
        QTest::addColumn<bool>("deutschFremd");
        QTest::addColumn<QStringList>("gesprochen");
        // Question first, then answer. With deutschFremd true the question is the German side, so
        // German is read first.
        QTest::newRow("German - English")
            << true << QStringList{"de_DE German: das Haus", "en_GB English (Great Britain): the house"};
        QTest::newRow("English - German")
            << false << QStringList{"en_GB English (Great Britain): the house", "de_DE German: das Haus"};
    }
    void korrekturLiestBeideSeiten()
    {
        QFETCH(bool, deutschFremd);
        QFETCH(QStringList, gesprochen);
        Testumgebung t;
        vorbereiten(t);
        t.umgebung().einstellungen.Abfragerichtung = deutschFremd;
        // Turns the correction window back on after vorbereiten switched it off.
        t.umgebung().einstellungen.BerichtungsWindow = 1;
        bool korrigiert = false;
        Modal m(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            // Registered inside the outer handler, before btnÜberprüfen is clicked, because the
            // correction dialog opens during that click.
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                druecken(k, QStringLiteral("btnVorlesenFrage"));
                t.sprachausgabe.fertigSprechen();
                druecken(k, QStringLiteral("btnVorlesenAntwort"));
                t.sprachausgabe.fertigSprechen();
                korrigiert = true;
                Kind<QPushButton>(k, QStringLiteral("btnOK"))->click();
            });
            // "falsch" matches no side, so the check counts the answer as wrong.
            Kind<QLineEdit>(w, QStringLiteral("txtSprache"))->setText(QStringLiteral("falsch"));
            Kind<QPushButton>(w, QStringLiteral("btnÜberprüfen"))->click();
            schliessen(w);
        });
        // Prepares the message double to answer Ja.
        t.meldungen.antworten = {Antwort::Ja};
        AbfrageOeffnen(t.umgebung(), nullptr);
        QVERIFY(korrigiert);
        QCOMPARE(t.sprachausgabe.gesprochen, gesprochen);
    }

    // "Frage automatisch vorlesen" reads each new question of the test by itself, and nothing
    // when it is off.
    void frageAutomatischVorlesen_data()
    {
        QTest::addColumn<int>("automatisch");
        QTest::addColumn<QStringList>("gesprochen");
        // Off: nothing is read. On: three questions are read for two answers, the first when the
        // window opens and one after each answer.
        QTest::newRow("off") << 0 << QStringList();
        QTest::newRow("on") << 1
                            << QStringList{"en_GB English (Great Britain): the house",
                                           "en_GB English (Great Britain): the dog",
                                           "en_GB English (Great Britain): the cat"};
    }
    void frageAutomatischVorlesen()
    {
        QFETCH(int, automatisch);
        QFETCH(QStringList, gesprochen);
        Testumgebung t;
        vorbereiten(t);
        // false asks the English side, so the voices read are English.
        t.umgebung().einstellungen.Abfragerichtung = false;
        t.umgebung().einstellungen.FrageAutomatischVorlesen = automatisch;
        Modal m(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            for (const QString &antwort : {QStringLiteral("das Haus"), QStringLiteral("der Hund")}) {
                // Each pass first finishes the read of the current question, then answers it.
                t.sprachausgabe.fertigSprechen();
                Kind<QLineEdit>(w, QStringLiteral("txtSprache"))->setText(antwort);
                // Return on the focused box submits the answer; automatic checking is off after
                // vorbereiten.
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            }
            schliessen(w);
        });
        t.meldungen.antworten = {Antwort::Ja};
        AbfrageOeffnen(t.umgebung(), nullptr);
        QCOMPARE(t.sprachausgabe.gesprochen, gesprochen);
    }

    // Without an engine the buttons are there but greyed, their tool tip says why; nothing is
    // read and no message comes per question, even with the automatic option on. Built without
    // the module, there is no button at all.
    void ohneSprachausgabe_data()
    {
        QTest::addColumn<bool>("modul");
        QTest::newRow("engine fails") << true;
        QTest::newRow("built without speech") << false;
    }
    void ohneSprachausgabe()
    {
        QFETCH(bool, modul);
        Testumgebung t;
        vorbereiten(t);
        // The double now reports no engine.
        t.sprachausgabe.motor = false;
        // A second Umgebung is built from the same services, but without the speech double. It
        // stands for a program built without the module, and it shares t.meldungen.
        Umgebung ohneModul(t.programmOrdner(), Dienste{t.meldungen, t.einstellungsspeicher, t.uhr, t.zufall, t.drucker,
                                                       t.hilfe, t.shell, t.ordnerwahl});
        Umgebung &u = modul ? t.umgebung() : ohneModul;
        // The second Umgebung is not started by Testumgebung, so start and lesson selection are
        // done here. The settings below are then set on whichever Umgebung is used.
        if (!modul) {
            StartAusfuehren(u);
            u.katalog.lektionen().auswaehlen(u.katalog.lektionen().ListenIndex(QStringLiteral("Lektion 1")));
        }
        u.einstellungen.Muddled = 0;
        // On, to show that even then no message comes per question.
        u.einstellungen.FrageAutomatischVorlesen = 1;
        u.einstellungen.BerichtungsWindow = 0;
        u.einstellungen.ResultWindow = 0;
        u.einstellungen.LastUser = QStringLiteral("Anna");
        Modal m(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            Vorlesenknopf *k = knopf(w, QStringLiteral("btnVorlesen"));
            QVERIFY(k);
            // The button exists in both cases but is hidden without the module.
            QCOMPARE(k->isVisible(), modul);
            if (modul) {
                QVERIFY(!k->isEnabled());
                QCOMPARE(k->toolTip(), QStringLiteral("Keine Sprachausgabe vorhanden: Kein Sprachmodul gefunden."));
            }
            for (const QString &antwort : {QStringLiteral("the house"), QStringLiteral("the dog")}) {
                Kind<QLineEdit>(w, QStringLiteral("txtSprache"))->setText(antwort);
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            }
            schliessen(w);
        });
        t.meldungen.antworten = {Antwort::Ja};
        AbfrageOeffnen(u, nullptr);
        QVERIFY(t.sprachausgabe.gesprochen.isEmpty());
        // At most the one message of the program run, never one per question.
        QStringList meldungen = t.meldungen.texte();
        // Keeps only the messages about Sprachausgabe. With the module there must be exactly one;
        // without it, none.
        meldungen.removeIf([](const QString &text) { return !text.contains(QStringLiteral("Sprachausgabe")); });
        QCOMPARE(meldungen.size(), modul ? 1 : 0);
    }

    // An engine that stays in "speaking": the test window goes on taking keys, the button is
    // greyed while it reads and comes back after the time-out.
    void haengendeAusgabe()
    {
        Testumgebung t;
        vorbereiten(t);
        // The double never leaves "speaking", so only the time-out ends the read.
        t.sprachausgabe.bleibtSprechend = true;
        t.umgebung().vorleser.zeitlimit = std::chrono::milliseconds(400);
        Modal m(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            Vorlesenknopf *k = knopf(w, QStringLiteral("btnVorlesen"));
            druecken(w, QStringLiteral("btnVorlesen"));
            QVERIFY(!k->isEnabled());
            QCOMPARE(k->toolTip(), QStringLiteral("Es wird gerade vorgelesen ..."));
            // The learner types meanwhile, into the answer box that kept the focus.
            auto *antwort = Kind<QLineEdit>(w, QStringLiteral("txtSprache"));
            QCOMPARE(w->focusWidget(), antwort);
            QTest::keyClicks(antwort, QStringLiteral("the ho"));
            QCOMPARE(antwort->text(), QStringLiteral("the ho"));
            // Polls while processing events until the button is enabled again, for at most 5 s.
            QTRY_VERIFY_WITH_TIMEOUT(k->isEnabled(), 5000);
            QCOMPARE(k->toolTip(), QStringLiteral("Vorlesen (Stimme: German (de_DE))"));
            druecken(w, QStringLiteral("btnVorlesen"));
            schliessen(w);
        });
        t.meldungen.antworten = {Antwort::Ja};
        AbfrageOeffnen(t.umgebung(), nullptr);
        QCOMPARE(t.sprachausgabe.gesprochen, QStringList({"de_DE German: das Haus", "de_DE German: das Haus"}));
        // Counts the one read that was given up after the time-out.
        QCOMPARE(t.sprachausgabe.aufgegeben, 1);
    }

    // The languages dialog offers the engine's voices and "keine", preselects the guess from
    // the typed name and keeps a choice in the settings, not in the store.
    void ausspracheImSprachendialog()
    {
        Testumgebung t;
        vorbereiten(t);
        // Kept so the store can be compared after the dialog saves the new language.
        const QByteArray sprachenVorher = t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat"));
        Modal m(QStringLiteral("frmSprache"), [&](QWidget *w) {
            auto *liste = Kind<QComboBox>(w, QStringLiteral("cboAussprache"));
            QVERIFY(liste);
            QVERIFY(liste->isEnabled());
            QStringList eintraege;
            for (int i = 0; i < liste->count(); ++i)
                eintraege.append(liste->itemText(i));
            // "keine" comes first, then the double's voices as "name (locale)".
            QCOMPARE(eintraege, QStringList({"keine", "English (Great Britain) (en_GB)", "French (France) (fr_FR)",
                                             "German (de_DE)"}));
            auto *name = Kind<QLineEdit>(w, QStringLiteral("txtSprache"));
            // Typing a known language name preselects its voice; "Latein" has no guess, so the
            // list falls back to "keine".
            Tippen(name, QStringLiteral("Französisch"));
            QCOMPARE(liste->currentText(), QStringLiteral("French (France) (fr_FR)"));
            name->selectAll();
            Tippen(name, QStringLiteral("Latein"));
            QCOMPARE(liste->currentText(), QStringLiteral("keine"));
            liste->setCurrentIndex(liste->findText(QStringLiteral("German (de_DE)")));
            // setCurrentIndex alone does not emit activated, and the choice is only taken on
            // activated, so the user's pick is simulated here.
            emit liste->activated(liste->currentIndex());
            Kind<QPushButton>(w, QStringLiteral("btnOK"))->click();
        });
        SpracheHinzufuegenOeffnen(t.umgebung(), nullptr);
        QVERIFY(m.ausgefuehrt());
        // The voice is kept under "Aussprache/Stimme " plus the language name.
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Aussprache/Stimme Latein")),
                 QStringLiteral("German (de_DE)"));
        QCOMPARE(t.umgebung().vorleser.stimme(QStringLiteral("Latein")).name, QStringLiteral("German"));
        // The store holds the language, nothing of its voice.
        QVERIFY(!t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")).contains("German"));
        // Only the first 10 bytes are compared, since the file grows by the new language.
        QVERIFY(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")).startsWith(sprachenVorher.left(10)));
    }
};

// The class is declared in this .cpp, so the moc output for Q_OBJECT is included at the end.
LEXIBOR_TEST_MAIN(tst_Vorlesen)
#include "tst_vorlesen.moc"
