/*
 * Drives the test dialog frmAbfrage end to end inside a Testumgebung. Each test fills a temporary
 * store with a language and a lesson, sets the settings, and then runs the dialog through
 * abfragen(), whose steps act on it from a Modal once exec() has shown it. Nested dialogs are
 * answered by further Modal helpers made before the action that opens them; these include the
 * correction, results, special-character, print preview and message-box dialogs. Afterwards the
 * tests compare the files written byte for byte, the boxes and beeps recorded by the doubles, and
 * the printed transcript.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "core/Start.h"
#include "platform/qt/QtDrucker.h"
#include "platform/qt/QtMeldungen.h"
#include "testing/Abfrage.h"
#include "testing/Fehlerkasten.h"
#include "testing/ui/frmAbfrage.h"
#include "testing/ui/frmFehlerkastenAktualisierung.h"
#include "testing/ui/frmResults.h"
#include "widgets/frmFalscheEingabe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// Tries a label, then a line edit, then a plain text edit. A missing control fails at this
// helper's own line rather than the caller's, and the placeholder lets the caller's comparison
// fail as well.
QString text(QWidget *fenster, const QString &name)
{
    if (auto *label = Kind<QLabel>(fenster, name))
        return label->text();
    if (auto *feld = Kind<QLineEdit>(fenster, name))
        return feld->text();
    if (auto *kasten = Kind<QPlainTextEdit>(fenster, name))
        return kasten->toPlainText();
    QTest::qFail(qPrintable(QStringLiteral("Kein Feld ") + name), __FILE__, __LINE__);
    return QStringLiteral("<fehlt>");
}

// QVERIFY2 in this void helper returns only from the helper. The test is marked failed, but the
// caller's steps go on.
void klicken(QWidget *fenster, const QString &name)
{
    auto *knopf = Kind<QAbstractButton>(fenster, name);
    QVERIFY2(knopf, qPrintable(name));
    knopf->click();
}

// Types the answer into the answer box and presses "&Überprüfen".
void antworten(QWidget *abfrage, const QString &antwort)
{
    auto *feld = Kind<QLineEdit>(abfrage, QStringLiteral("txtSprache"));
    QVERIFY(feld);
    // setText replaces the whole box at once without key events, unlike Tippen or keyClicks, so a
    // first-letter hint already in the box is overwritten.
    feld->setText(antwort);
    klicken(abfrage, QStringLiteral("btnÜberprüfen"));
}

// The message box whose text begins so.
std::function<bool(QWidget *)> meldung(const QString &anfang)
{
    // Matches a message box by its opening words. Any other modal widget fails the cast and is
    // never matched.
    return [anfang](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        return box && box->text().startsWith(anfang);
    };
}

QStringList eintraegeDer(QComboBox *liste)
{
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege.append(liste->itemText(i));
    return eintraege;
}

// Every text of the window fits into its control.
void ansehen(QWidget *fenster, const QString &name)
{
    for (QLabel *label : fenster->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A wrapping label must be as high as its text needs at its present width. A single-line
        // label must be as wide as its size hint.
        const bool passt = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                             : label->width() >= label->sizeHint().width();
        QVERIFY2(passt, qPrintable(name + QStringLiteral(": ") + label->text()
                                   + QStringLiteral(" %1 < %2").arg(label->width()).arg(label->sizeHint().width())));
    }
    // Visible buttons are held to their size hint width so that no caption is cut.
    for (QAbstractButton *knopf : fenster->findChildren<QAbstractButton *>()) {
        if (knopf->isVisible())
            QVERIFY2(knopf->width() >= knopf->sizeHint().width(),
                     qPrintable(name + QStringLiteral(": ") + knopf->text()));
    }
}

} // namespace

// The test dialog driven by object names: answers right and wrong, the correction and
// result dialogs, the error box and the log written afterwards, cancelling, the time
// limit, the mixer and the printed transcript.
class tst_Abfrage : public QObject
{
    Q_OBJECT

private:
    static QList<Vokabel> tiere()
    {
        // The first entry has one meaning plus two bracketed ones. The correction dialog lists
        // these as three meanings, and the other tests accept any of them as right.
        return {{"das Haus", "the house [the home] [the building]"}, {"der Hund", "the dog"}, {"die Katze", "the cat"}};
    }

    // One language, the lesson selected, start-up done for the Umgebung (the one of the
    // Testumgebung, or one built on a real service); entries in file order.
    static void vorbereiten(Testumgebung &t, Umgebung &umgebung, const QString &lektion, const QList<Vokabel> &vokabeln,
                            const QString &sprache = QStringLiteral("Englisch"))
    {
        // The files are written before StartAusfuehren reads them, and the lesson is then selected
        // by its index in the list.
        t.sprachen({sprache});
        t.lektion(sprache, lektion, vokabeln);
        StartAusfuehren(umgebung);
        Katalog &k = umgebung.katalog;
        k.lektionen().auswaehlen(k.lektionen().ListenIndex(lektion));
        // Muddled 0 asks the entries in file order. The user name is the one that the expected log
        // and transcript lines carry.
        umgebung.einstellungen.Muddled = 0;
        umgebung.einstellungen.LastUser = QStringLiteral("Anna");
    }

    static void vorbereiten(Testumgebung &t, const QString &lektion, const QList<Vokabel> &vokabeln,
                            const QString &sprache = QStringLiteral("Englisch"))
    {
        vorbereiten(t, t.umgebung(), lektion, vokabeln, sprache);
    }

    // An Umgebung like the Testumgebung's, but with a real service in place of a double.
    static std::unique_ptr<Umgebung> mitDienst(Testumgebung &t, Meldungen &meldungen, Drucker &drucker)
    {
        // Every other service stays the Testumgebung's double, so only the meldungen and drucker
        // passed here differ.
        return std::make_unique<Umgebung>(
            t.programmOrdner(),
            Dienste{meldungen, t.einstellungsspeicher, t.uhr, t.zufall, drucker, t.hilfe, t.shell, t.ordnerwahl});
    }

    // Runs the test dialog; the steps act on it once it is shown. The test fails when the
    // dialog never shows or the steps leave it open.
    static int abfragen(Umgebung &umgebung, const std::function<void(frmAbfrage *)> &schritte,
                        const std::function<void(frmAbfrage &)> &vorher = {})
    {
        // The Modal s is declared after the dialog, so it is destroyed first and its checks never
        // see a dead dialog.
        frmAbfrage abfrage(umgebung, nullptr);
        // Runs before exec(), for set-up the dialog reads when it opens, such as the mixer
        // entries.
        if (vorher)
            vorher(abfrage);
        // Made before exec(), so its first timer check runs inside exec()'s event loop. It matches
        // only the widget named frmAbfrage.
        Modal s(QStringLiteral("frmAbfrage"), [&](QWidget *w) {
            schritte(static_cast<frmAbfrage *>(w));
            if (w->isVisible()) {
                // A failed check returns early; otherwise the steps forgot to end the test.
                if (!QTest::currentTestFailed())
                    QTest::qFail("Die Schritte haben die Abfrage nicht beendet.", __FILE__, __LINE__);
                // Rejecting lets exec() return, so steps that left the dialog open cannot hang the
                // test.
                static_cast<QDialog *>(w)->done(QDialog::Rejected);
            }
        });
        // The tests compare the return value: Accepted after a test run to its end, Rejected after
        // cancelling, a time-out, or the forced close above.
        return abfrage.exec();
    }

    static QByteArray protokollbytes(Testumgebung &t) { return t.dateiLesen(QStringLiteral("Protokoll.lst")); }

    // A limit for the whole test; the correction dialog off unless a test wants it.
    static void zeitlimitSetzen(Einstellungen &e, int sekunden, bool korrektur = false)
    {
        // Zeitlimit 1 turns the limit on. Absolut makes it one span in seconds for the whole test,
        // unlike the per-entry time used in zeitlimitAnzeige.
        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = sekunden;
        e.BerichtungsWindow = korrektur ? 1 : 0;
    }

    static QString zeitablaufText()
    {
        return QStringLiteral("Leider ist die Zeit abgelaufen, bevor Du die Vokabeln eingeben konntest.");
    }

    // The error box after the first entry of tiere() was answered wrong.
    static QByteArray kastenMitHaus()
    {
        // The header line and the first entry of tiere(), each ended by CR LF, as written after
        // only that entry was wrong.
        return QByteArray("Quorvant 2000-File\r\ndas Haus@the house [the home] [the building]\r\n");
    }

private slots:
    // A German locale, so the numbers and times in the compared texts take German form.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // A test that leaves any window shown, such as a dialog left by a failed step, fails here.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void vollstaendigeAbfrage()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere(), QStringLiteral("Französisch"));
        // An older line from another user. The new line must be appended after it and this one
        // kept unchanged.
        const QByteArray alteZeile = Testumgebung::datei({QStringLiteral(
            "Ben@Französisch@Lektion 1@3@0@3@100%@1@00:00:30 Stunde(n)@10 Sekunde(n)@09:00:00@10.12.2026")});
        t.dateiSchreiben(QStringLiteral("Protokoll.lst"), alteZeile);

        QStringList korrektur1, korrektur2, ergebnis;
        int piepserBeiKorrektur = -1;
        // Made before the test dialog runs and kept for the whole exec(), since the results dialog
        // opens only after the test dialog has closed.
        Modal ergebnisDialog(QStringLiteral("frmResults"), [&](QWidget *r) {
            // The test dialog has closed, the error box and the log are written.
            QVERIFY(!OffeneFenster().contains(QStringLiteral("frmAbfrage")));
            QVERIFY(t.existiert(QStringLiteral("Vokabeln/Französisch/Fehlerkasten.dat")));
            // Two newlines, the old line and the new one, show that the log is written before the
            // results appear.
            QCOMPARE(protokollbytes(t).count('\n'), 2);
            ergebnis = {r->windowTitle(),     text(r, "lblAnzahl"),         text(r, "lblRichtig"),
                        text(r, "lblFalsch"), text(r, "lblProzentRichtig"), text(r, "lblNote"),
                        text(r, "lblZeit"),   text(r, "lblZeitJeVokabel"),  text(r, "lblVokabelnRichtig")};
            QVERIFY(Kind<QCheckBox>(r, "chkErgebnisAnzeigen")->isChecked());
            klicken(r, QStringLiteral("btnHilfe"));
            klicken(r, QStringLiteral("btnOK"));
        });
        const int rueckgabe = abfragen(t.umgebung(), [&](frmAbfrage *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Vokabeln abfragen"));
            QCOMPARE(w->Modus(), QString());
            QCOMPARE(text(w, "lblDeutsch"), QStringLiteral("Deutsch:"));
            QCOMPARE(text(w, "lblSprache"), QStringLiteral("Französisch:"));
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("das Haus"));
            QCOMPARE(text(w, "txtSprache"), QString());
            // Three entries, none answered yet.
            QCOMPARE(text(w, "lblVokNr"), QStringLiteral("Vokabel Nr. 1 von 3 --> noch 3 Vokabeln zu wiederholen"));
            QCOMPARE(text(w, "lblRichtig"), QStringLiteral("0"));
            QCOMPARE(text(w, "lblFalsch"), QStringLiteral("0"));
            // With nothing answered the grade starts at 1 for 100 %.
            QCOMPARE(text(w, "lblNote"), QStringLiteral("1, entspricht einer Richtigkeit von 100%"));
            QCOMPARE(text(w, "lblSchreibungBeachten"), QStringLiteral("JA"));
            QCOMPARE(text(w, "lblMuddled"), QStringLiteral("NEIN"));
            QVERIFY(!Kind<QProgressBar>(w, "prgZeitlimit")->isVisible());
            QVERIFY(!Kind<QLabel>(w, "lblZeitlimit")->isVisible());
            QVERIFY(Kind<QPlainTextEdit>(w, "txtDeutsch")->isReadOnly());

            {
                // Scoped, so the Modal's destructor checks right after the wrong answer that the
                // correction came.
                Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                    // Read inside the correction, so the count shows that the beep for the wrong
                    // answer came before the dialog.
                    piepserBeiKorrektur = t.meldungen.signaltoene;
                    auto *liste = Kind<QComboBox>(k, "comRichtig");
                    korrektur1 = {k->windowTitle(),
                                  text(k, "lblInfo(0)"),
                                  text(k, "lblInfo(1)"),
                                  text(k, "lblDeutsch(0)"),
                                  text(k, "lblFrage(0)"),
                                  text(k, "lblSprache(0)"),
                                  text(k, "lblFalsch"),
                                  text(k, "lblDeutsch(1)"),
                                  text(k, "lblFrage(1)"),
                                  text(k, "lblSprache(1)"),
                                  liste->isVisible() ? QStringLiteral("Liste") : QString(),
                                  eintraegeDer(liste).join(QLatin1Char('|')),
                                  liste->currentText(),
                                  Kind<QLabel>(k, "lblRichtig")->isVisible() ? QStringLiteral("Label") : QString()};
                    // Typing into the list of meanings goes nowhere.
                    QTest::keyClick(liste, Qt::Key_T);
                    QCOMPARE(liste->currentText(), QStringLiteral("the house"));
                    QVERIFY(Kind<QCheckBox>(k, "chkDialogZeigen")->isChecked());
                    QVERIFY(Kind<QCheckBox>(k, "chkAkustischSignalisieren")->isChecked());
                    klicken(k, QStringLiteral("btnOK"));
                });
                // 'the flat' matches none of the three meanings, so the correction opens inside
                // this call and is answered there.
                antworten(w, QStringLiteral("the flat"));
                QVERIFY(korrektur.ausgefuehrt());
            }
            QCOMPARE(text(w, "lblFalsch"), QStringLiteral("1"));
            // One of one wrong gives 0 % and grade 6.
            QCOMPARE(text(w, "lblNote"), QStringLiteral("6, das entspricht einer Richtigkeit von 0%"));
            QCOMPARE(text(w, "lblVokNr"), QStringLiteral("Vokabel Nr. 2 von 3 --> noch 2 Vokabeln zu wiederholen"));
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("der Hund"));

            // The clock moves 40 s before the second answer and 55 s before the third. That is 95
            // s in all, shown as 00:01:35, and 95 / 3 gives the 31 seconds per entry in the
            // result.
            t.uhr.vorstellen(40);
            antworten(w, QStringLiteral("the dog"));
            QCOMPARE(text(w, "lblRichtig"), QStringLiteral("1"));
            // One right of two gives 50 % and grade 4.
            QCOMPARE(text(w, "lblNote"), QStringLiteral("4, das entspricht einer Richtigkeit von 50%"));

            t.uhr.vorstellen(55);
            // Not scoped: it lives to the end of the steps, and the blank answer below opens it.
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                korrektur2 = {text(k, "lblFalsch"), text(k, "lblRichtig"),
                              Kind<QComboBox>(k, "comRichtig")->isVisible() ? QStringLiteral("Liste") : QString()};
                klicken(k, QStringLiteral("btnOK"));
            });
            // Spaces alone count as no input. The correction shows "Keine Eingabe", and since the
            // cat has one meaning it shows a label, not the list.
            antworten(w, QStringLiteral("   "));
        });

        QCOMPARE(rueckgabe, int(QDialog::Accepted));
        QCOMPARE(korrektur1,
                 QStringList({"Falsche Eingabe !", "Leider ist die von Dir eingegebene Bedeutung nicht richtig.",
                              "Unterhalb siehst Du, was Du falsch gemacht hast.", "Deutsch:", "das Haus",
                              "Französisch:", "the flat", "Deutsch:", "das Haus", "Französisch:", "Liste",
                              "the house|the home|the building", "the house", ""}));
        QCOMPARE(piepserBeiKorrektur, 1);
        QCOMPARE(korrektur2, QStringList({"Keine Eingabe", "the cat", ""}));
        // One right of three gives 33 % and grade 5. The time per entry is the 95 s total divided
        // by 3.
        QCOMPARE(ergebnis, QStringList({"Ergebnis der Vokabelabfrage", "3", "1", "2", "33%", "5", "00:01:35 Stunde(n)",
                                        "31 Sekunde(n)", "Vokabel(n)"}));
        // One beep for each of the two wrong answers.
        QCOMPARE(t.meldungen.signaltoene, 2);
        // Topic 13 is the one the results dialog's help button asked for.
        QCOMPARE(t.hilfe.themen, QList<int>{13});
        QVERIFY(t.meldungen.boxen.isEmpty());

        // Both wrong entries go into a new error box, and the lesson list gains "Fehlerkasten"
        // ahead of "Lektion 1".
        QCOMPARE(
            t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Fehlerkasten.dat")),
            QByteArray("Quorvant 2000-File\r\ndas Haus@the house [the home] [the building]\r\ndie Katze@the cat\r\n"));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Französisch/Lektionen.dat")),
                 QByteArray("Quorvant 2000-File\r\nFehlerkasten\r\nLektion 1\r\n"));
        QCOMPARE(
            protokollbytes(t),
            alteZeile
                + "Anna@Franz\xF6sisch@Lektion 1@1@2@3@33%@5@00:01:35 Stunde(n)@31 Sekunde(n)@14:05:09@11.12.2026\r\n");
        // The checked boxes in both dialogs leave these settings on.
        const Einstellungen &e = t.umgebung().einstellungen;
        QCOMPARE(e.BerichtungsWindow, 1);
        QCOMPARE(e.AkustischSignalisieren, 1);
        QCOMPARE(e.ResultWindow, 1);
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("Lektion 1"));
    }

    void tastaturRichtungUndErsterBuchstabe()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        e.Abfragerichtung = false;
        e.ErsterBuchstabe = 1;
        e.Schreibung = 0;
        e.Muddled = 1;
        e.BerichtungsWindow = 0;
        e.ResultWindow = 0;
        t.zufall.zahlen = {0.0f}; // step 200: with 3 entries the order is 2, 1, 3
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            QCOMPARE(text(w, "lblDeutsch"), QStringLiteral("Englisch:"));
            QCOMPARE(text(w, "lblSprache"), QStringLiteral("Deutsch:"));
            QCOMPARE(text(w, "lblSchreibungBeachten"), QStringLiteral("NEIN"));
            QCOMPARE(text(w, "lblMuddled"), QStringLiteral("JA"));
            auto *feld = Kind<QLineEdit>(w, "txtSprache");
            QCOMPARE(feld->maxLength(), 150);
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("the dog"));
            // ErsterBuchstabe puts the first letter of the expected answer in the box with the
            // caret after it, so the learner types on from there. Here the direction is reversed
            // and "the dog" expects "der Hund".
            QCOMPARE(feld->text(), QStringLiteral("d"));
            QCOMPARE(feld->cursorPosition(), 1);
            QCOMPARE(w->focusWidget(), feld);
            QVERIFY(!feld->hasSelectedText());
            // "d" plus "ER HUND" gives "dER HUND", which counts as right because Schreibung 0
            // ignores case.
            QTest::keyClicks(feld, QStringLiteral("ER HUND"));
            QTest::keyClick(feld, Qt::Key_Return);
            QCOMPARE(text(w, "lblRichtig"), QStringLiteral("1"));
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("the house [the home] [the building]"));
            QCOMPARE(feld->text(), QStringLiteral("d"));
            QCOMPARE(w->focusWidget(), feld);
            // "das Heim" is not the German side "das Haus", so it counts wrong, with no correction
            // since BerichtungsWindow is 0.
            QTest::keyClicks(feld, QStringLiteral("as Heim"));
            QTest::keyClick(feld, Qt::Key_Return);
            QCOMPARE(text(w, "lblFalsch"), QStringLiteral("1"));
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("the cat"));
            // The hint deleted and the whole answer typed counts alike.
            feld->clear();
            QTest::keyClicks(feld, QStringLiteral("die katze"));
            QTest::keyClick(feld, Qt::Key_Enter);
        });
        QCOMPARE(t.meldungen.signaltoene, 0);
        // German side first, whatever the direction.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenMitHaus());
        // Two of three right gives 66 %, so the share is cut rather than rounded, and grade 3. The
        // clock never moved, so both times are zero.
        QCOMPARE(protokollbytes(t), QByteArray("Anna@Englisch@Lektion 1@2@1@3@66%@3@00:00:00 Stunde(n)@0 Sekunde(n)"
                                               "@14:05:09@11.12.2026\r\n"));
    }

    void korrekturUndErgebnisAbschalten()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        int korrekturen = 0;
        Modal ergebnis(QStringLiteral("frmResults"), [&](QWidget *r) {
            // Unchecking here is what leaves ResultWindow at 0 afterwards.
            Kind<QCheckBox>(r, "chkErgebnisAnzeigen")->setChecked(false);
            klicken(r, QStringLiteral("btnOK"));
        });
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            // Answers only the first correction. A count of 1 at the end shows that the later
            // wrong answers opened no dialog.
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                ++korrekturen;
                Kind<QCheckBox>(k, "chkDialogZeigen")->setChecked(false);
                Kind<QCheckBox>(k, "chkAkustischSignalisieren")->setChecked(false);
                klicken(k, QStringLiteral("btnOK"));
            });
            antworten(w, QStringLiteral("falsch"));
            // The beep for the first wrong answer came before its dialog switched beeping off.
            QCOMPARE(t.meldungen.signaltoene, 1);
            QCOMPARE(t.umgebung().einstellungen.BerichtungsWindow, 0);
            QCOMPARE(t.umgebung().einstellungen.AkustischSignalisieren, 0);
            // No dialog and no beep for the next wrong answer.
            antworten(w, QStringLiteral("falsch"));
            QCOMPARE(text(w, "lblFalsch"), QStringLiteral("2"));
            antworten(w, QStringLiteral("falsch"));
        });
        QCOMPARE(korrekturen, 1);
        QCOMPARE(t.meldungen.signaltoene, 1);
        QCOMPARE(t.umgebung().einstellungen.ResultWindow, 0);

        // The next test shows no result dialog; error box off: nothing collected.
        t.umgebung().einstellungen.Fehlerkasten = 0;
        // The error box from the first run is removed, so its absence afterwards shows that the
        // second run wrote none.
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")));
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            for (int i = 0; i < 3; ++i)
                antworten(w, QStringLiteral("falsch"));
        });
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")));
        // The second test still appends a log line, which makes two.
        QCOMPARE(protokollbytes(t).count('\n'), 2);
    }

    void abbrechen()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        t.umgebung().einstellungen.BerichtungsWindow = 0;
        // The first cancel is answered Nein and the test goes on. The second, from Escape, is
        // answered Ja and ends it.
        t.meldungen.antworten = {Antwort::Nein, Antwort::Ja};
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        const int rueckgabe = abfragen(t.umgebung(), [&](frmAbfrage *w) {
            antworten(w, QStringLiteral("falsch"));
            klicken(w, QStringLiteral("btnAbbrechen"));
            QVERIFY(w->isVisible());
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("der Hund"));
            antworten(w, QStringLiteral("falsch"));
            // Escape presses "&Abbrechen".
            QTest::keyClick(Kind<QLineEdit>(w, "txtSprache"), Qt::Key_Escape);
        });
        QCOMPARE(rueckgabe, int(QDialog::Rejected));
        QCOMPARE(t.meldungen.boxen.size(), 2);
        // The second box is the cancel question that was accepted.
        const TestMeldungen::Box &frage = t.meldungen.boxen.at(1);
        QCOMPARE(frage.text,
                 QStringLiteral("Wenn Du die Abfrage abbrichst, werden die nichtgekonnten Vokabeln nicht in "
                                "die Lektion 'Fehlerkasten' übertragen, der Protokolldatei wird kein weiterer "
                                "Eintrag hinzugefügt und es wird kein abschließender Bericht angezeigt.\n\n"
                                "Möchtest Du die Abfrage dennoch abbrechen ?"));
        QCOMPARE(frage.titel, QStringLiteral("Vokabeln abfragen"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        QVERIFY(frage.frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        // A cancelled test writes neither the error box nor the log, and the lesson list gains no
        // "Fehlerkasten".
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")));
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), QStringList{"Lektion 1"});
        // The two answers given; neither question nor the entry left on screen is one.
        QCOMPARE(beobachter.antworten.size(), 2);
    }

    // The dialog passes on every answer the learner gives through the session: a right one
    // typed over the first-letter hint, a wrong one with its correction, and the entry on
    // screen when the time runs out; the entry never shown is no answer.
    void antwortenErreichenDenBeobachter()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        // Sets 5 s for the whole test with the correction on. The hint is on, and the error box
        // off so no file is involved.
        zeitlimitSetzen(e, 5, true);
        e.ErsterBuchstabe = 1;
        e.Fehlerkasten = 0;
        TestAntwortbeobachter beobachter(t.umgebung().antworten);
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            auto *feld = Kind<QLineEdit>(w, "txtSprache");
            // The clock stands 4 s on for the first two answers and 7 s on at the time-out, which
            // the times in the observer's lines show.
            t.uhr.vorstellen(4);
            // The hint "t" plus "he home" gives "the home", a bracketed meaning of the first
            // entry.
            QTest::keyClicks(feld, QStringLiteral("he home"));
            QTest::keyClick(feld, Qt::Key_Return);
            QCOMPARE(beobachter.antworten.size(), 1);
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                // Judged and passed on before the correction shows.
                QCOMPARE(beobachter.antworten.size(), 2);
                klicken(k, QStringLiteral("btnOK"));
            });
            QTest::keyClicks(feld, QStringLiteral("he cat"));
            QTest::keyClick(feld, Qt::Key_Return);
            t.uhr.vorstellen(3);
            // Six ticks pass the 5 s limit, and the entry then on screen is passed on marked
            // Zeitablauf.
            for (int i = 0; i < 6; ++i)
                w->ZeitlimitTakt();
        });
        QCOMPARE(beobachter.zeilen(),
                 QStringList({"Englisch: das Haus @ the house [the home] [the building], fremd getippt, richtig, "
                              "Hinweis, 14:05:13",
                              "Englisch: der Hund @ the dog, fremd getippt, falsch, Hinweis, 14:05:13",
                              "Englisch: die Katze @ the cat, fremd getippt, falsch, Hinweis, Zeitablauf, 14:05:16"}));
    }

    void fehlerkastenAbfragen_data()
    {
        QTest::addColumn<int>("gekonnteEntfernen");
        QTest::addColumn<QByteArray>("danach");
        // Four entries. The answers below get A and C right and B and D wrong.
        const QByteArray vorher("Quorvant 2000-File\r\nA@a\r\nB@b\r\nC@c\r\nD@d\r\n");
        QTest::newRow("Gekonnte bleiben") << 0 << vorher;
        // With GekonnteEntfernen 1, the two entries answered right leave the box.
        QTest::newRow("Gekonnte entfernen") << 1 << QByteArray("Quorvant 2000-File\r\nB@b\r\nD@d\r\n");
    }

    void fehlerkastenAbfragen()
    {
        QFETCH(int, gekonnteEntfernen);
        QFETCH(QByteArray, danach);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Fehlerkasten"), {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}});
        t.umgebung().einstellungen.GekonnteEntfernen = gekonnteEntfernen;
        t.umgebung().einstellungen.BerichtungsWindow = 0;
        t.umgebung().einstellungen.ResultWindow = 0;
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            for (const QString &antwort : QStringList{"a", "x", "c", "y"})
                antworten(w, antwort);
        });
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), danach);
        // Two of four right gives 50 % and grade 4. The lesson name logged is "Fehlerkasten".
        QCOMPARE(protokollbytes(t), QByteArray("Anna@Englisch@Fehlerkasten@2@2@4@50%@4@00:00:00 Stunde(n)@0 Sekunde(n)"
                                               "@14:05:09@11.12.2026\r\n"));
    }

    // A Greek lesson (UTF-8): typed answers in Greek, case ignored, accents counted; the
    // correction shows the Greek side; the error box, so far Windows-1252, keeps its
    // entry and becomes UTF-8; the log stays Windows-1252.
    void griechischeAbfrage()
    {
        Testumgebung t;
        t.sprachen({"Griechisch"});
        // An error box with an entry in Latin letters exists before the Greek test, so adding a
        // Greek entry must keep "alt@old".
        t.lektion("Griechisch", "Fehlerkasten", {{"alt", "old"}});
        vorbereiten(t, QStringLiteral("Wörter"),
                    {{"das Wort", "λόγος [ο λόγος]"}, {"das Meer", "θάλασσα"}, {"die Sonne", "ήλιος"}},
                    QStringLiteral("Griechisch"));
        // The lesson file with Greek text begins with the UTF-8 byte order mark.
        QVERIFY(t.dateiLesen("Vokabeln/Griechisch/Wörter.dat").startsWith("\xEF\xBB\xBF"));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Schreibung = 0;
        e.ResultWindow = 0;
        QStringList korrektur;
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            auto *feld = Kind<QLineEdit>(w, QStringLiteral("txtSprache"));
            QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("das Wort"));
            // Capitals with accent still match "λόγος", since Schreibung 0 ignores case.
            Tippen(feld, QStringLiteral("ΛΌΓΟΣ"));
            QTest::keyClick(feld, Qt::Key_Return);
            QCOMPARE(text(w, "lblRichtig"), QStringLiteral("1"));

            Modal k(QStringLiteral("frmFalscheEingabe"), [&](QWidget *d) {
                korrektur = {text(d, "lblFrage(0)"), text(d, "lblFalsch"), text(d, "lblRichtig")};
                klicken(d, QStringLiteral("btnOK"));
            });
            // Without the accent the answer counts wrong: case is ignored but accents are not.
            Tippen(feld, QStringLiteral("θαλασσα"));
            QTest::keyClick(feld, Qt::Key_Return);
            QVERIFY(k.ausgefuehrt());
            QCOMPARE(text(w, "lblFalsch"), QStringLiteral("1"));

            // A capital with accent matches "ήλιος".
            Tippen(feld, QStringLiteral("Ήλιος"));
            QTest::keyClick(feld, Qt::Key_Return);
        });
        QCOMPARE(korrektur, (QStringList{"das Meer", "θαλασσα", "θάλασσα"}));
        QCOMPARE(
            t.dateiLesen(QStringLiteral("Vokabeln/Griechisch/Fehlerkasten.dat")),
            QByteArray("\xEF\xBB\xBFQuorvant 2000-File\r\nalt@old\r\ndas Meer@\xCE\xB8\xCE\xAC\xCE\xBB\xCE\xB1\xCF\x83"
                       "\xCF\x83\xCE\xB1\r\n"));
        // Two right and one wrong of three gives 66 %.
        QVERIFY(protokollbytes(t).startsWith("Anna@Griechisch@W\xF6rter@2@1@3@66%@"));
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void mixer()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Fehlerkasten"), {{"A", "a"}});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Tiere"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        e.BerichtungsWindow = 0;
        e.ResultWindow = 0;
        e.DruckerBenutzen = 1;
        abfragen(
            t.umgebung(),
            [&](frmAbfrage *w) {
                // Setting mixer entries switches the dialog to the mode "Mixer" with those two
                // entries instead of the lesson's.
                QCOMPARE(w->Modus(), QStringLiteral("Mixer"));
                QCOMPARE(text(w, "lblVokNr"), QStringLiteral("Vokabel Nr. 1 von 2 --> noch 2 Vokabeln zu wiederholen"));
                QCOMPARE(text(w, "txtDeutsch"), QStringLiteral("der Hund"));
                antworten(w, QStringLiteral("the dog"));
                // "a cat" is wrong, so "die Katze" joins the box. The dog answered right does not.
                antworten(w, QStringLiteral("a cat"));
            },
            [](frmAbfrage &abfrage) {
                abfrage.MixerVokabelnSetzen({"der Hund", "die Katze"}, {"the dog", "the cat"});
            });
        // Not a test of the error box itself: it keeps its entry and gains the new one.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")),
                 QByteArray("Quorvant 2000-File\r\nA@a\r\ndie Katze@the cat\r\n"));
        // In the log, "Vokabel-Mixer" stands where a lesson name would be.
        QCOMPARE(protokollbytes(t), QByteArray("Anna@Englisch@Vokabel-Mixer@1@1@2@50%@4@00:00:00 Stunde(n)@0 Sekunde(n)"
                                               "@14:05:09@11.12.2026\r\n"));
        // No lesson line in the transcript of a mixer test.
        QCOMPARE(t.drucker.zeilen().mid(0, 4),
                 QStringList({"Abfrage vom: 11.12.2026, 14:05:09 Uhr", "Sprache: Englisch", "Benutzer: Anna", ""}));
    }

    void zeitlimitAnzeige()
    {
        Testumgebung t;
        // Twenty entries at 3 s each, with Absolut false, give a limit of 60 s.
        vorbereiten(t, QStringLiteral("Zwanzig"), Testumgebung::vokabeln(20));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Zeitlimit = 1;
        e.Absolut = false;
        e.IndividuellTime = 3;
        // Ja for the cancel question asked when the steps end with "Abbrechen".
        t.meldungen.antworten = {Antwort::Ja};
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            auto *balken = Kind<QProgressBar>(w, "prgZeitlimit");
            auto *label = Kind<QLabel>(w, "lblZeitlimit");
            QVERIFY(balken->isVisible());
            QVERIFY(label->isVisible());
            QCOMPARE(balken->maximum(), 60);
            QCOMPARE(balken->value(), 60);
            QCOMPARE(label->text(), QStringLiteral("Noch 60 Sekunden ..."));
            const QColor schwarz = label->palette().color(QPalette::WindowText);
            QVERIFY(Kind<QTimer>(w, "tmeZeitlimit")->isActive());
            QCOMPARE(Kind<QTimer>(w, "tmeZeitlimit")->interval(), 1000);
            // Ticks are driven by hand instead of waiting for the one-second timer.
            w->ZeitlimitTakt();
            QCOMPARE(label->text(), QStringLiteral("Noch 59 Sekunden ..."));
            QCOMPARE(balken->value(), 59);
            // Ticks 2 to 51 make 51 in all, which leaves 9 s.
            for (int i = 2; i <= 51; ++i)
                w->ZeitlimitTakt();
            QCOMPARE(label->text(), QStringLiteral("Noch 9 Sekunden ..."));
            QCOMPARE(label->palette().color(QPalette::WindowText), schwarz);
            // At 8 s left the label turns dark red, while at 9 s it was still black.
            w->ZeitlimitTakt();
            QCOMPARE(label->text(), QStringLiteral("Noch 8 Sekunden ..."));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 0, 0));
            klicken(w, QStringLiteral("btnAbbrechen"));
        });
        QCOMPARE(t.meldungen.boxen.size(), 1);
    }

    void zeitablauf()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        zeitlimitSetzen(e, 5);
        // Vielleicht, because after a time-out no results dialog should come, and the test checks
        // below that none did.
        Modal ergebnis(
            QStringLiteral("frmResults"), [](QWidget *r) { klicken(r, QStringLiteral("btnOK")); },
            Modal::Erwartung::Vielleicht);
        const int rueckgabe = abfragen(t.umgebung(), [&](frmAbfrage *w) {
            antworten(w, QStringLiteral("falsch"));
            antworten(w, QStringLiteral("the dog"));
            // Five ticks reach the 5 s limit without passing it, so the dialog stays. The sixth
            // tick ends the test.
            for (int i = 0; i < 5; ++i)
                w->ZeitlimitTakt();
            QVERIFY(w->isVisible());
            QVERIFY(t.meldungen.boxen.isEmpty());
            w->ZeitlimitTakt();
            QVERIFY(!w->isVisible());
            QVERIFY(!Kind<QTimer>(w, "tmeZeitlimit")->isActive());
        });
        QCOMPARE(rueckgabe, int(QDialog::Rejected));
        // The time-out shows one information box. The wrong answer still goes into the error box,
        // but no log line is written.
        QCOMPARE(t.meldungen.texte(), QStringList{zeitablaufText()});
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabeln abfragen"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenMitHaus());
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
        QVERIFY(!ergebnis.ausgefuehrt());
        // The time-out also adds "Fehlerkasten" to the lesson list.
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), QStringList({"Fehlerkasten", "Lektion 1"}));
    }

    // Testing the error box with "Gekonnte_entfernen" on: only entries answered right leave
    // it; what the test did not reach before the time ran out stays.
    void fehlerkastenNachZeitablauf_data()
    {
        // Each row gives the error box, the answers typed before time runs out, whether the
        // correction is open at that moment, and the box expected afterwards.
        QTest::addColumn<QStringList>("kasten");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<QByteArray>("danach");
        const QStringList zwei{"hören@to hear", "schön@beautiful"};
        const QStringList drei{"hören@to hear", "schön@beautiful", "grün@green"};
        QTest::newRow("erste falsch, Zeit läuft bei der zweiten ab")
            << zwei << QStringList{"to see"} << false
            << QByteArray("Quorvant 2000-File\r\nh\xF6ren@to hear\r\nsch\xF6n@beautiful\r\n");
        // Only "hören", answered right, leaves. "grün", never reached, stays.
        QTest::newRow("erste gewusst, Zeit läuft bei der zweiten ab")
            << drei << QStringList{"to hear"} << false
            << QByteArray("Quorvant 2000-File\r\nsch\xF6n@beautiful\r\ngr\xFCn@green\r\n");
        // The last answer is wrong and its correction is open when time runs out. The earlier
        // right answer still takes its entry out.
        QTest::newRow("Zeit läuft bei offener Korrektur ab")
            << drei << QStringList{"to hear", "ugly"} << true
            << QByteArray("Quorvant 2000-File\r\nsch\xF6n@beautiful\r\ngr\xFCn@green\r\n");
        // All entries answered: the test ends normally and logs, and only the right "schön"
        // leaves.
        QTest::newRow("vollendet") << zwei << QStringList{"to see", "beautiful"} << false
                                   << QByteArray("Quorvant 2000-File\r\nh\xF6ren@to hear\r\n");
    }

    void fehlerkastenNachZeitablauf()
    {
        QFETCH(QStringList, kasten);
        QFETCH(QStringList, antworten);
        QFETCH(bool, korrektur);
        QFETCH(QByteArray, danach);
        Testumgebung t;
        QList<Vokabel> vokabeln;
        for (const QString &zeile : kasten)
            vokabeln.append({zeile.section(QLatin1Char('@'), 0, 0), zeile.section(QLatin1Char('@'), 1)});
        vorbereiten(t, QStringLiteral("Fehlerkasten"), vokabeln);
        Einstellungen &e = t.umgebung().einstellungen;
        zeitlimitSetzen(e, 5, korrektur);
        e.GekonnteEntfernen = 1;
        e.ResultWindow = 0;
        // Answering every entry means the time never runs out.
        const bool vollendet = antworten.size() == kasten.size();
        // The clock and the countdown go on together, one second per tick.
        const auto zeitVergeht = [&](frmAbfrage *w) {
            for (int i = 0; i < 6; ++i) {
                t.uhr.vorstellen(1);
                w->ZeitlimitTakt();
            }
        };
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            for (int i = 0; i < antworten.size(); ++i) {
                // The QFETCH variable antworten hides the helper of the same name, hence the
                // global qualifier on the calls. The last wrong answer with the correction on lets
                // the time run out inside the correction instead of pressing OK.
                if (korrektur && i == antworten.size() - 1) {
                    Modal offen(QStringLiteral("frmFalscheEingabe"), [&](QWidget *) { zeitVergeht(w); });
                    ::antworten(w, antworten.at(i));
                    QVERIFY(offen.ausgefuehrt());
                } else {
                    ::antworten(w, antworten.at(i));
                }
            }
            // When answers remain and no correction has already spent the time, the time runs out
            // at the next entry.
            if (!vollendet && !korrektur)
                zeitVergeht(w);
        });
        QCOMPARE(t.meldungen.texte(), vollendet ? QStringList() : QStringList{zeitablaufText()});
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), danach);
        QCOMPARE(t.existiert(QStringLiteral("Protokoll.lst")), vollendet);
    }

    void zeitablaufOhneFehlerkasten()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        // A limit of 0 s, so the first tick ends the test.
        zeitlimitSetzen(e, 0);
        e.Fehlerkasten = 0;
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            QCOMPARE(text(w, "lblZeitlimit"), QStringLiteral("Noch 0 Sekunden ..."));
            antworten(w, QStringLiteral("falsch"));
            w->ZeitlimitTakt();
        });
        // Only the time-out message. With the error box off, the wrong answer is collected
        // nowhere.
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QVERIFY(!t.existiert(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")));
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
    }

    void zeitablaufBeiOffenerKorrektur()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        zeitlimitSetzen(e, 5, true);
        bool korrekturGeschlossen = false;
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                // The countdown goes on while the correction dialog is open.
                for (int i = 0; i < 6; ++i)
                    w->ZeitlimitTakt();
                // The time-out must close the correction from inside its exec().
                korrekturGeschlossen = !k->isVisible();
                QVERIFY(t.meldungen.boxen.isEmpty());
            });
            antworten(w, QStringLiteral("falsch"));
            QVERIFY(korrektur.ausgefuehrt());
            // Further ticks change nothing.
            w->ZeitlimitTakt();
        });
        QVERIFY(korrekturGeschlossen);
        QCOMPARE(t.meldungen.texte(), QStringList{zeitablaufText()});
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenMitHaus());
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
        // Only its OK button switches the correction dialog off.
        QCOMPARE(e.BerichtungsWindow, 1);
    }

    void zeitablaufBeiOffenerAbbruchfrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("Ja") << int(Antwort::Ja);
        QTest::newRow("Nein") << int(Antwort::Nein);
    }

    void zeitablaufBeiOffenerAbbruchfrage()
    {
        QFETCH(int, antwort);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        zeitlimitSetzen(e, 5);
        t.meldungen.antworten = {static_cast<Antwort>(antwort)};
        frmAbfrage *abfrage = nullptr;
        // Runs the ticks while the cancel question is open, as if the learner had not yet
        // answered. The callback is cleared afterwards, since the pointer then refers to a
        // destroyed dialog.
        t.meldungen.beiBox = [&](const TestMeldungen::Box &box) {
            if (box.frage) {
                for (int i = 0; i < 6; ++i)
                    abfrage->ZeitlimitTakt();
            }
        };
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            abfrage = w;
            antworten(w, QStringLiteral("falsch"));
            klicken(w, QStringLiteral("btnAbbrechen"));
        });
        t.meldungen.beiBox = nullptr;
        // The question and the time-out message. With either answer the time-out wins: the wrong
        // entry is kept and nothing is logged.
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.meldungen.letzte().text, zeitablaufText());
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenMitHaus());
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
    }

    void zeitablaufBeiEchterAbbruchfrage()
    {
        // The real message boxes: the question open when the time runs out closes itself.
        Testumgebung t;
        // The real message-box service, so the boxes are actual modal QMessageBoxes found by their
        // text.
        QtMeldungen meldungen;
        const auto u = mitDienst(t, meldungen, t.drucker);
        Umgebung &umgebung = *u;
        vorbereiten(t, umgebung, QStringLiteral("Lektion 1"), tiere());
        zeitlimitSetzen(umgebung.einstellungen, 5);
        frmAbfrage *abfrage = nullptr;
        bool frageGeschlossen = false;
        // The ticks run inside the question box's exec(), and the time-out must close that box.
        Modal frage(meldung(QStringLiteral("Wenn Du die Abfrage abbrichst")), [&](QWidget *box) {
            for (int i = 0; i < 6; ++i)
                abfrage->ZeitlimitTakt();
            frageGeschlossen = !box->isVisible();
        });
        QString zeitTitel;
        Modal zeit(meldung(QStringLiteral("Leider ist die Zeit abgelaufen")), [&](QWidget *box) {
            zeitTitel = box->windowTitle();
            // Presses the first button so that the information box's exec() returns.
            static_cast<QMessageBox *>(box)->buttons().constFirst()->click();
        });
        abfragen(umgebung, [&](frmAbfrage *w) {
            abfrage = w;
            antworten(w, QStringLiteral("falsch"));
            klicken(w, QStringLiteral("btnAbbrechen"));
        });
        QVERIFY(frage.ausgefuehrt());
        QVERIFY(frageGeschlossen);
        QVERIFY(zeit.ausgefuehrt());
        QCOMPARE(zeitTitel, QStringLiteral("Vokabeln abfragen"));
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Fehlerkasten.dat")), kastenMitHaus());
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
    }

    void lektionNichtLesbarOderLeer()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        // A folder in place of the lesson file makes reading fail.
        QVERIFY(QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"))));
        QVERIFY(QDir().mkdir(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"))));
        t.umgebung().einstellungen.DruckerBenutzen = 1;
        {
            frmAbfrage abfrage(t.umgebung(), nullptr);
            // The dialog refuses to start, returns Rejected without staying shown, and prints no
            // transcript.
            QCOMPARE(abfrage.exec(), int(QDialog::Rejected));
            QVERIFY(!abfrage.isVisible());
        }
        QCOMPARE(t.meldungen.texte(), QStringList{"Die Lektion 'Lektion 1' kann nicht gelesen werden.\n"
                                                  "Die Abfrage kann daher nicht gestartet werden."});
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabeln abfragen"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        QVERIFY(t.drucker.protokoll.isEmpty());

        t.meldungen.leeren();
        QVERIFY(QDir().rmdir(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"))));
        // An empty lesson file instead gives another message with the information symbol.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), {});
        {
            frmAbfrage abfrage(t.umgebung(), nullptr);
            QCOMPARE(abfrage.exec(), int(QDialog::Rejected));
        }
        QCOMPARE(t.meldungen.texte(), QStringList{"Die Lektion 'Lektion 1' enthält keine Vokabeln.\n"
                                                  "Die Abfrage kann daher nicht gestartet werden."});
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        QVERIFY(!t.existiert(QStringLiteral("Protokoll.lst")));
    }

    void mitschrift()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        e.DruckerBenutzen = 1;
        e.BerichtungsWindow = 0;
        e.ResultWindow = 0;
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            // Six transcript calls are made before the first answer: four header lines, the rule
            // and a blank line.
            QCOMPARE(t.drucker.protokoll.size(), 6);
            antworten(w, QStringLiteral("the home"));
            antworten(w, QStringLiteral("a dog"));
            // An empty answer is printed as "Antwort: " and counts as wrong.
            antworten(w, QString());
        });
        QCOMPARE(t.drucker.protokoll, QStringList({"Zeile:Abfrage vom: 11.12.2026, 14:05:09 Uhr",
                                                   "Zeile:Sprache: Englisch",
                                                   "Zeile:Lektion: Lektion 1",
                                                   "Zeile:Benutzer: Anna",
                                                   "Linie:0;1010;10000;1010",
                                                   "Zeile:",
                                                   "Zeile:Frage: das Haus",
                                                   "Zeile:Antwort: the home",
                                                   "Zeile:Richtig !",
                                                   "Zeile:",
                                                   "Zeile:Frage: der Hund",
                                                   "Zeile:Antwort: a dog",
                                                   "Zeile:Falsch. Richtig wäre gewesen:",
                                                   "Zeile:the dog",
                                                   "Zeile:",
                                                   "Zeile:Frage: die Katze",
                                                   "Zeile:Antwort: ",
                                                   "Zeile:Falsch. Richtig wäre gewesen:",
                                                   "Zeile:the cat",
                                                   "Zeile:",
                                                   "Ende"}));
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void druckfehlerBeendetDieAbfrageNicht()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        t.umgebung().einstellungen.DruckerBenutzen = 1;
        t.umgebung().einstellungen.BerichtungsWindow = 0;
        // The printer double fails when the job ends, which gives the message with title P-0001
        // while the test still finishes.
        t.drucker.beendenGelingt = false;
        bool ergebnisGezeigt = false;
        Modal ergebnis(QStringLiteral("frmResults"), [&](QWidget *r) {
            // The printing failure was reported before.
            ergebnisGezeigt = t.meldungen.boxen.size() == 1;
            klicken(r, QStringLiteral("btnOK"));
        });
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            for (int i = 0; i < 3; ++i)
                antworten(w, QStringLiteral("falsch"));
        });
        QVERIFY(ergebnisGezeigt);
        QCOMPARE(t.meldungen.texte(), QStringList{"Während dem aktuellen Druckvorgang ist ein Fehler aufgetreten."});
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler P-0001"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        // The log line is still written.
        QCOMPARE(protokollbytes(t).count('\n'), 1);
    }

    // Straight into the PDF, or shown in the print preview first and saved from there.
    void mitschriftAlsPdf_data()
    {
        QTest::addColumn<bool>("schreibbar");
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<bool>("russisch");
        QTest::newRow("PDF") << true << false << false;
        QTest::newRow("Ziel nicht schreibbar") << false << false << false;
        QTest::newRow("Seitenansicht, als PDF gespeichert") << true << true << false;
        QTest::newRow("Seitenansicht, Ziel nicht schreibbar") << false << true << false;
        // A font that has the letters is found for them.
        QTest::newRow("PDF, kyrillisch") << true << false << true;
    }

    void mitschriftAlsPdf()
    {
        QFETCH(bool, schreibbar);
        QFETCH(bool, vorschau);
        QFETCH(bool, russisch);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Only writable runs read the PDF back with pdftotext. The other runs stop at the error
        // message.
        if (schreibbar && pdftotext.isEmpty())
            QSKIP("pdftotext fehlt");
        Testumgebung t;
        QtDrucker drucker;
        const QString datei =
            schreibbar ? t.pfad(QStringLiteral("mitschrift.pdf")) : t.pfad(QStringLiteral("fehlt/mitschrift.pdf"));
        drucker.pdfAusgabe(datei);
        const auto u = mitDienst(t, t.meldungen, drucker);
        Umgebung &umgebung = *u;
        const QList<Vokabel> russischeTiere{
            {"das Haus", "дом [жильё]"}, {"der Hund", "собака"}, {"die Katze", "кошка"}};
        vorbereiten(t, umgebung, QStringLiteral("Lektion 1"), russisch ? russischeTiere : tiere(),
                    russisch ? QStringLiteral("Russisch") : QStringLiteral("Französisch"));
        const QStringList antwortenListe =
            russisch ? QStringList{"жильё", "пёс", "кошка"} : QStringList{"the building", "le chien", "the cat"};
        Einstellungen &e = umgebung.einstellungen;
        e.DruckerBenutzen = 1;
        e.BerichtungsWindow = 0;
        e.ResultWindow = 0;
        e.Seitenansicht = vorschau ? 1 : 0;
        int seiten = 0;
        Modal seitenansicht(
            QStringLiteral("frmSeitenansicht"),
            [&](QWidget *v) {
                QCOMPARE(v->windowTitle(), QStringLiteral("Seitenansicht"));
                seiten = v->findChild<QPrintPreviewWidget *>()->pageCount();
                v->findChild<QAction *>(QStringLiteral("actAlsPdfSpeichern"))->trigger();
            },
            vorschau ? Modal::Erwartung::Muss : Modal::Erwartung::Vielleicht);
        abfragen(umgebung, [&](frmAbfrage *w) {
            for (const QString &antwort : antwortenListe)
                antworten(w, antwort);
        });
        QCOMPARE(seitenansicht.ausgefuehrt(), vorschau);
        // Three entries fit on one page in the preview.
        QCOMPARE(seiten, vorschau ? 1 : 0);
        // Printing or not, the test is logged.
        QCOMPARE(protokollbytes(t).count('\n'), 1);
        if (!schreibbar) {
            QCOMPARE(t.meldungen.texte(),
                     QStringList{"Während dem aktuellen Druckvorgang ist ein Fehler aufgetreten."});
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler P-0001"));
            return;
        }
        QVERIFY(t.meldungen.boxen.isEmpty());
        QProcess prozess;
        prozess.start(pdftotext, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY(prozess.waitForFinished(30000));
        QStringList zeilen;
        // With "-" pdftotext writes to standard output. Blank lines and layout spaces are dropped
        // before comparing.
        for (const QString &zeile : QString::fromUtf8(prozess.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (!zeile.trimmed().isEmpty())
                zeilen.append(zeile.trimmed());
        }
        if (russisch) {
            QCOMPARE(zeilen,
                     QStringList({"Abfrage vom: 11.12.2026, 14:05:09 Uhr", "Sprache: Russisch", "Lektion: Lektion 1",
                                  "Benutzer: Anna", "Frage: das Haus", "Antwort: жильё", "Richtig !", "Frage: der Hund",
                                  "Antwort: пёс", "Falsch. Richtig wäre gewesen:", "собака", "Frage: die Katze",
                                  "Antwort: кошка", "Richtig !"}));
            return;
        }
        QCOMPARE(zeilen,
                 QStringList({"Abfrage vom: 11.12.2026, 14:05:09 Uhr", "Sprache: Französisch", "Lektion: Lektion 1",
                              "Benutzer: Anna", "Frage: das Haus", "Antwort: the building", "Richtig !",
                              "Frage: der Hund", "Antwort: le chien", "Falsch. Richtig wäre gewesen:", "the dog",
                              "Frage: die Katze", "Antwort: the cat", "Richtig !"}));
    }

    // The longest sides an entry may hold (150 characters) are read whole: in the question
    // box, and in both frames of the correction dialog, also where a word is longer than
    // the usual column and where the meanings stand in the closed list.
    void langeSeitenGanzZeigen_data()
    {
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("fremd");
        const QString lang =
            QStringLiteral("die Donaudampfschifffahrtsgesellschaftskapitänsmütze des Kapitäns auf dem "
                           "Schiff und die Elektrizitätsversorgungsunternehmensmitarbeiterin am Donauufe");
        const QString fremd =
            QStringLiteral("the cap of the captain of the Danube steamship company on the ship and the "
                           "employee of the electricity supply company standing on the bank of the rive");
        QTest::newRow("eine Bedeutung") << lang << fremd;
        // 9 + 140 + 1 = 150 characters, which split into two meanings.
        QTest::newRow("Liste der Bedeutungen")
            << lang << QStringLiteral("the cap [") + fremd.left(140) + QStringLiteral("]");
        const QString gesetz = QStringLiteral("das Rinderkennzeichnungsfleischetikettierungsüberwachungsaufgaben"
                                              "übertragungsgesetz");
        // The long word, a space, then as much of the long text as fills the side to 150
        // characters.
        QTest::newRow("langes Wort") << gesetz + QStringLiteral(" ") + lang.left(150 - gesetz.size() - 1) << fremd;
    }

    void langeSeitenGanzZeigen()
    {
        QFETCH(QString, deutsch);
        QFETCH(QString, fremd);
        QCOMPARE(deutsch.size(), 150);
        QCOMPARE(fremd.size(), 150);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), {{deutsch, fremd}});
        t.umgebung().einstellungen.ResultWindow = 0;
        const QStringList bedeutungen = BedeutungenZerlegen(fremd);
        QStringList gezeigt;
        QStringList abgeschnitten;
        // Collects each label's text and flags any word wider than the label's contents, as well
        // as any label lower than its wrapped text needs.
        const auto pruefen = [&](QLabel *feld) {
            QVERIFY(feld->wordWrap());
            gezeigt.append(feld->text());
            const QFontMetrics metrik = feld->fontMetrics();
            for (const QString &wort : feld->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (metrik.horizontalAdvance(wort) > feld->contentsRect().width())
                    abgeschnitten.append(feld->objectName() + QStringLiteral(": ") + wort);
            }
            if (feld->height() < feld->heightForWidth(feld->width()))
                abgeschnitten.append(feld->objectName() + QStringLiteral(" zu niedrig"));
        };
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            auto *frage = Kind<QPlainTextEdit>(w, "txtDeutsch");
            QCOMPARE(frage->toPlainText(), deutsch);
            // A maximum of 0 means the question box shows its whole text without scrolling.
            QCOMPARE(frage->verticalScrollBar()->maximum(), 0);
            QCOMPARE(frage->toolTip(), deutsch);
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                pruefen(Kind<QLabel>(k, "lblFrage(0)"));
                pruefen(Kind<QLabel>(k, "lblFrage(1)"));
                pruefen(Kind<QLabel>(k, "lblFalsch"));
                auto *liste = Kind<QComboBox>(k, "comRichtig");
                if (bedeutungen.size() == 1) {
                    pruefen(Kind<QLabel>(k, "lblRichtig"));
                } else {
                    QVERIFY(liste->isVisible());
                    QCOMPARE(eintraegeDer(liste), bedeutungen);
                    // The closed list shows the first meaning whole; one too long for it is
                    // read whole in the tool tip.
                    QVERIFY(liste->width() >= liste->fontMetrics().horizontalAdvance(bedeutungen.at(0)));
                    for (int i = 0; i < liste->count(); ++i) {
                        liste->setCurrentIndex(i);
                        QCOMPARE(liste->toolTip(), bedeutungen.at(i));
                    }
                }
                // The dialog still fits on the screen.
                QVERIFY(k->width() <= k->screen()->availableGeometry().width());
                klicken(k, QStringLiteral("btnOK"));
            });
            // 149 characters, one short of the meaning, count as wrong and open the correction.
            antworten(w, fremd.left(149));
            QVERIFY(korrektur.ausgefuehrt());
        });
        // Both question labels and the wrong answer are always expected. The right answer appears
        // as a label only with a single meaning; otherwise the list above was checked.
        const QStringList erwartet = bedeutungen.size() == 1 ? QStringList{deutsch, deutsch, fremd.left(149), fremd}
                                                             : QStringList{deutsch, deutsch, fremd.left(149)};
        QCOMPARE(gezeigt, erwartet);
        QCOMPARE(abgeschnitten, QStringList());
    }

    void sonderzeichenUndHilfe()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), tiere());
        // Ja for the cancel question when the steps end with "Abbrechen".
        t.meldungen.antworten = {Antwort::Ja};
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            auto *feld = Kind<QLineEdit>(w, "txtSprache");
            feld->setText(QStringLiteral("the ho"));
            {
                // The picker cancelled: the answer stays as typed, the caret at its end.
                Modal picker(QStringLiteral("frmSonderzeichen"),
                             [&](QWidget *p) { klicken(p, QStringLiteral("Zeichen(37)")); });
                // A double-click in the answer box opens the special-character picker.
                QTest::mouseDClick(feld, Qt::LeftButton);
                QVERIFY(picker.ausgefuehrt());
            }
            QCOMPARE(feld->text(), QStringLiteral("the ho"));
            QCOMPARE(feld->cursorPosition(), 6);
            QVERIFY(w->isVisible());
            {
                // A chosen character is appended.
                QString zeichen;
                Modal picker(QStringLiteral("frmSonderzeichen"), [&](QWidget *p) {
                    // The "&" of the mnemonic is removed to leave the character itself.
                    zeichen = Kind<QPushButton>(p, "Zeichen(0)")->text().remove(QLatin1Char('&'));
                    klicken(p, QStringLiteral("Zeichen(0)"));
                });
                QTest::mouseDClick(feld, Qt::LeftButton);
                QVERIFY(picker.ausgefuehrt());
                QCOMPARE(zeichen.size(), 1);
                QCOMPARE(feld->text(), QStringLiteral("the ho") + zeichen);
            }
            klicken(w, QStringLiteral("btnHilfe"));
            klicken(w, QStringLiteral("btnAbbrechen"));
        });
        // Topic 4 is what the test dialog's help button asked for.
        QCOMPARE(t.hilfe.themen, QList<int>{4});
    }

    void fensterAnsehen()
    {
        Testumgebung t;
        // A long list of meanings and a long German word push the layouts that ansehen measures.
        vorbereiten(t, QStringLiteral("Lektion 1"),
                    {{"das Haus", "the house [the home] [the building] [the dwelling place of a family]"},
                     {"die Sehenswürdigkeit", "the sight"}},
                    QStringLiteral("Französisch"));
        Einstellungen &e = t.umgebung().einstellungen;
        e.ErsterBuchstabe = 1;
        Modal ergebnis(QStringLiteral("frmResults"), [&](QWidget *r) {
            ansehen(r, QStringLiteral("frmResults"));
            klicken(r, QStringLiteral("btnOK"));
        });
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            ansehen(w, QStringLiteral("frmAbfrage"));
            {
                Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                    ansehen(k, QStringLiteral("frmFalscheEingabe-Liste"));
                    klicken(k, QStringLiteral("btnOK"));
                });
                // Two layouts of the correction are measured: a long wrong answer with a list of
                // meanings for the first entry, and an empty answer with a single meaning for the
                // second.
                antworten(w, QStringLiteral("the flat with a rather long answer that does not fit"));
            }
            Modal korrektur(QStringLiteral("frmFalscheEingabe"), [&](QWidget *k) {
                ansehen(k, QStringLiteral("frmFalscheEingabe"));
                klicken(k, QStringLiteral("btnOK"));
            });
            antworten(w, QString());
        });

        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = 180;
        t.meldungen.antworten = {Antwort::Ja};
        abfragen(t.umgebung(), [&](frmAbfrage *w) {
            // 173 of 180 ticks leave 7 s, so the time-limit label is measured in its red state.
            for (int i = 0; i < 173; ++i)
                w->ZeitlimitTakt();
            ansehen(w, QStringLiteral("frmAbfrage-Zeitlimit"));
            klicken(w, QStringLiteral("btnAbbrechen"));
        });

        // The error-box update dialog is measured on its own, shown at a progress of 40 of 100.
        frmFehlerkastenAktualisierung aktualisierung{Fehlerkastenarbeit()};
        aktualisierung.show();
        aktualisierung.FortschrittZeigen(
            {QStringLiteral("Noch nicht vorhandene Einträge werden hinzugefügt"), 40, 100});
        ansehen(&aktualisierung, QStringLiteral("frmFehlerkastenAktualisierung"));
        aktualisierung.hide();
    }
};

LEXIBOR_TEST_MAIN(tst_Abfrage)
#include "tst_abfrage.moc"
