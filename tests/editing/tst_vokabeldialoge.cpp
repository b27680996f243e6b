/*
 * Tests of the vocabulary entry dialog in its add and change modes, the special-character picker
 * and the vocabulary editor. Most tests write a lesson file into a Testumgebung, start it, build a
 * dialog and run it through ausfuehren, whose Modal callback clicks buttons by object name and
 * copies what it sees into locals captured by reference. Answers to questions are queued in
 * t.meldungen.antworten before the click that asks them. The environment records message boxes,
 * help topics, beeps and printouts. After exec the tests compare those records, and the lesson
 * file's bytes, against lektionsdatei output.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Textdatei.h"
#include "editing/Vokabelliste.h"
#include "editing/ui/frmVokabelnBearbeiten.h"
#include "editing/ui/frmVokabelnHinzufuegen.h"
#include "widgets/Sonderzeichen.h"
#include "widgets/frmSonderzeichen.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <functional>

// The entry dialog in both modes, the special-character picker and the vocabulary
// editor, driven by their object names; the files on disk are checked byte for byte.
class tst_Vokabeldialoge : public QObject
{
    Q_OBJECT

private:
    // Relative to the environment's store: dateiLesen and dateiSchreiben take it as it is, while
    // t.pfad turns it into the real path for QFile and QDir.
    static QString lektionspfad() { return QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"); }

    // As a new lesson is written: Windows-1252 while it fits, else UTF-8 with its mark.
    static QByteArray lektionsdatei(const QStringList &eintraege)
    {
        // The header line comes first. An empty list therefore gives a file holding only that
        // line, which is what allesEntfernen expects once every row is gone.
        const QStringList zeilen = QStringList{Kopfzeile()} + eintraege;
        // If encoding fails, value_or gives an empty array, so a byte comparison against it fails
        // instead of throwing.
        return Textdatei::lektionKodieren(zeilen, Textdatei::lektionsKodierung(QString(), zeilen)).value_or("");
    }

    // A store with "Englisch" and its lesson "Lektion 1" as the file holds it, selected as at start-up.
    static void starten(Testumgebung &t, const QByteArray &inhalt)
    {
        // Order matters: register the language and lesson, overwrite the lesson file with the
        // given bytes, and only then start, so the program reads exactly these bytes.
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"));
        t.dateiSchreiben(lektionspfad(), inhalt);
        t.starten();
        // Inside this void helper a failing QCOMPARE returns only from starten; the calling test
        // goes on and fails later or is reported here.
        QCOMPARE(t.umgebung().katalog.lektion(), QStringLiteral("Lektion 1"));
    }

    // Runs the dialog modally while the action drives it. The action must close it; what
    // it leaves open (a failed check returns early) is closed, so no test hangs on a
    // dialog, and fails the test unless a check failed already.
    template<class D>
    static int ausfuehren(D &dialog, const std::function<void()> &aktion)
    {
        // The widget the callback receives is ignored; the action reaches the dialog through the
        // captured reference instead.
        Modal m([&](QWidget *) {
            aktion();
            // A dialog still visible after the action means the test forgot to close it, or a
            // check returned early from the action.
            if (dialog.isVisible()) {
                if (!QTest::currentTestFailed())
                    QTest::qFail("Der Dialog blieb offen.", __FILE__, __LINE__);
                // The qualified call skips any override of done in the dialog class, so no
                // question box or save runs while the test is being torn down. The result -1
                // differs from Accepted and Rejected.
                dialog.QDialog::done(-1);
            }
        });
        // exec blocks until the action, or the fallback above, ends the dialog. Its result code is
        // what fertigSchreibt compares with QDialog::Accepted.
        return dialog.exec();
    }

    // The type defaults to QPushButton, so button lookups need only the object name.
    template<class T = QPushButton>
    static T *kind(QWidget *eltern, const QString &name)
    {
        return MussKind<T>(eltern, name);
    }

    static void klick(QWidget *eltern, const QString &name)
    {
        // On a failed lookup QVERIFY2 returns from klick only and prints the name; the caller
        // carries on and fails on its own later checks.
        QPushButton *knopf = kind(eltern, name);
        QVERIFY2(knopf, qPrintable(name));
        knopf->click();
    }

    // Both fields are cleared before typing, so each call replaces the previous pair; an empty
    // string leaves its field empty. keyClicks sends real key events, so the dialog's filters and
    // length limit apply as they would for a user.
    static void tippen(QWidget *dialog, const QString &deutsch, const QString &sprache)
    {
        QLineEdit *d = kind<QLineEdit>(dialog, QStringLiteral("txtDeutsch"));
        QLineEdit *s = kind<QLineEdit>(dialog, QStringLiteral("txtSprache"));
        QVERIFY(d && s);
        d->clear();
        s->clear();
        QTest::keyClicks(d, deutsch);
        QTest::keyClicks(s, sprache);
    }

    // Types each character as a key of its own, also those beyond Latin-1.
    static void tasten(QWidget *feld, const QString &text)
    {
        // One key event per QChar, carrying the character as its text. A character outside the BMP
        // would arrive as two halves, which is why the emoji row in zeichenfilter_data is pasted,
        // not typed.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    static QString text(QWidget *dialog, const QString &name)
    {
        // Labels are tried first, then line edits. When neither exists, the marker text names the
        // widget, so a QCOMPARE shows which one was not found instead of matching an empty
        // expectation.
        if (auto *label = Kind<QLabel>(dialog, name))
            return label->text();
        if (auto *feld = Kind<QLineEdit>(dialog, name))
            return feld->text();
        return QStringLiteral("<fehlt: %1>").arg(name);
    }

    // Expected texts shared by several tests: the empty-page hint and the I/O error.
    static QString bitteEingeben() { return QStringLiteral("Bitte gib die Bedeutung der Vokabel ein."); }
    static QString ioFehler() { return QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff."); }

    // The lesson file becomes a folder of the same name: every later write fails.
    static void lektionUnbeschreibbarMachen(Testumgebung &t)
    {
        // The file exists because starten wrote it, so the remove must succeed. The new folder
        // then makes any later open for writing on this path fail.
        QVERIFY(QFile::remove(t.pfad(lektionspfad())));
        QVERIFY(QDir().mkdir(t.pfad(lektionspfad())));
    }

    static QTreeView *liste(QWidget *editor) { return kind<QTreeView>(editor, QStringLiteral("lstVokabeln")); }

    // Reads the view's model row by row with the display role. The sort tests rely on these rows
    // following the order set by header clicks.
    static QStringList spalte(QWidget *editor, int s)
    {
        QStringList texte;
        const QAbstractItemModel *m = liste(editor)->model();
        for (int i = 0; i < m->rowCount(); ++i)
            texte.append(m->index(i, s).data().toString());
        return texte;
    }

    // Gives -1 when no row is current.
    static int auswahl(QWidget *editor) { return liste(editor)->currentIndex().row(); }

    static void kopfKlicken(QWidget *editor, int s)
    {
        QHeaderView *kopf = liste(editor)->header();
        // The click lands 5 pixels into the section and at half the header's height, which keeps
        // it inside the section and away from its left border.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(s) + 5, kopf->height() / 2));
    }

    static void zeileWaehlen(QWidget *editor, int zeile)
    {
        QTreeView *l = liste(editor);
        // Selects programmatically through column 0, with no mouse events, so only the current
        // index changes.
        l->setCurrentIndex(l->model()->index(zeile, 0));
    }

private slots:
    // Qt runs cleanup after every test function and data row. Any window still open means a test
    // left a dialog behind.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // --- entry mode ---

    void eingabeOeffnet()
    {
        Testumgebung t;
        // Two loaded entries, so the next entry's number shown is 3.
        starten(t, lektionsdatei({"das Haus@the house", "der Baum@the tree"}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QString titel, lektion, sprache, nummer, knopf;
        bool fertigSichtbar = false;
        QWidget *fokus = nullptr;
        // Title, labels, visibility and focus are read inside the action, while the dialog is
        // shown; focusWidget is only meaningful then.
        ausfuehren(dialog, [&] {
            titel = dialog.windowTitle();
            lektion = text(&dialog, QStringLiteral("lblLektion"));
            sprache = text(&dialog, QStringLiteral("lblSprache"));
            nummer = text(&dialog, QStringLiteral("lblVokabelNr"));
            knopf = kind(&dialog, QStringLiteral("btnÜbernehmen"))->text();
            fertigSichtbar = kind(&dialog, QStringLiteral("btnFertig"))->isVisible();
            fokus = dialog.focusWidget();
            klick(&dialog, QStringLiteral("btnHilfe"));
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        // The object name is spelled with an umlaut, unlike the class name.
        QCOMPARE(dialog.objectName(), QStringLiteral("frmVokabelnHinzufügen"));
        QCOMPARE(titel, QStringLiteral("Vokabeln eintragen"));
        QCOMPARE(lektion, QStringLiteral("Lektion 1"));
        QCOMPARE(sprache, QStringLiteral("Englisch:"));
        QCOMPARE(nummer, QStringLiteral("3"));
        QCOMPARE(knopf, QStringLiteral("&Übernehmen"));
        QVERIFY(fertigSichtbar);
        QCOMPARE(fokus, Kind<QLineEdit>(&dialog, QStringLiteral("txtDeutsch")));
        // Clicking btnHilfe records help topic 19 and leaves the dialog open for Abbrechen.
        QCOMPARE(t.hilfe.themen, QList<int>{19});
        // Nothing new: no question, and the file is not touched.
        QCOMPARE(t.meldungen.boxen.size(), 0);
        // An empty Modus is the add mode the dialog starts in; aendernMitLeerzeichen shows the
        // change mode.
        QCOMPARE(dialog.Modus, QString());
    }

    // Typing 15 pairs saves the lesson after the 15th; Abbrechen asks, No keeps the dialog
    // open, Yes restores the lesson as it was loaded.
    void fuenfzehnEintraegeVerwerfen()
    {
        Testumgebung t;
        // A header-only lesson, so the 15 typed pairs are the first entries.
        const QByteArray geladen = lektionsdatei({});
        starten(t, geladen);
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QByteArray nachVierzehn, nachFuenfzehn;
        bool offenNachNein = false;
        QString nummer;
        ausfuehren(dialog, [&] {
            QLineEdit *sprache = kind<QLineEdit>(&dialog, QStringLiteral("txtSprache"));
            for (int i = 1; i <= 15; ++i) {
                tippen(&dialog, QStringLiteral("deutsch%1").arg(i), QStringLiteral("fremd%1").arg(i));
                // Enter takes the pair over: Übernehmen is the default button.
                QTest::keyClick(sprache, Qt::Key_Return);
                // Read after the 14th pair to show that nothing has been saved yet.
                if (i == 14)
                    nachVierzehn = t.dateiLesen(lektionspfad());
            }
            nachFuenfzehn = t.dateiLesen(lektionspfad());
            nummer = text(&dialog, QStringLiteral("lblVokabelNr"));
            // The answer is queued before the click whose question consumes it; a second question
            // gets the next queued answer.
            t.meldungen.antworten = {Antwort::Nein};
            klick(&dialog, QStringLiteral("btnAbbrechen"));
            offenNachNein = dialog.isVisible();
            t.meldungen.antworten = {Antwort::Ja};
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        QCOMPARE(nachVierzehn, geladen);
        QStringList fuenfzehn;
        // The typed texts deutschN and fremdN are expected to match what vokabeln(15) generates,
        // so ZeileAusVokabel rebuilds the same 15 lines.
        for (const Vokabel &v : Testumgebung::vokabeln(15))
            fuenfzehn.append(ZeileAusVokabel(v));
        QCOMPARE(nachFuenfzehn, lektionsdatei(fuenfzehn));
        // 15 taken over, so the next number is 16.
        QCOMPARE(nummer, QStringLiteral("16"));
        QVERIFY(offenNachNein);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(t.dateiLesen(lektionspfad()), geladen);

        // Two boxes: the question answered No and the same question answered Yes; only the first
        // is checked in detail.
        QCOMPARE(t.meldungen.boxen.size(), 2);
        const TestMeldungen::Box &frage = t.meldungen.boxen.at(0);
        QCOMPARE(frage.text,
                 QStringLiteral("Bist Du sicher, dass Du die neu eingetragenen Vokabeln nicht sichern möchtest ?\n"
                                "(Um alle Änderungen zu speichern, musst Du auf die Schaltfläche 'Fertig' klicken)\n"
                                "\n"
                                "Änderungen verwerfen ?"));
        QCOMPARE(frage.titel, QStringLiteral("Vokabeln eintragen"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        QVERIFY(frage.frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
    }

    // A lesson with entries: 13 typed pairs reach 15 and save; Yes restores the loaded lines.
    void verwerfenNachGeladenen()
    {
        Testumgebung t;
        const QByteArray geladen = lektionsdatei({"das Haus@the house", "der Baum@the tree"});
        starten(t, geladen);
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QByteArray gesichert;
        ausfuehren(dialog, [&] {
            // 2 loaded plus 13 typed makes 15 entries, the count at which
            // fuenfzehnEintraegeVerwerfen sees the lesson saved.
            for (int i = 1; i <= 13; ++i) {
                tippen(&dialog, QStringLiteral("deutsch%1").arg(i), QStringLiteral("fremd%1").arg(i));
                klick(&dialog, QStringLiteral("btnÜbernehmen"));
            }
            gesichert = t.dateiLesen(lektionspfad());
            t.meldungen.antworten = {Antwort::Ja};
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        // One header line plus 15 entry lines, each ending in CRLF as the program writes them,
        // gives 16.
        QCOMPARE(gesichert.count("\r\n"), 16);
        QCOMPARE(t.dateiLesen(lektionspfad()), geladen);
    }

    void fertigSchreibt()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"das Haus@the house"}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        int ergebnis = ausfuehren(dialog, [&] {
            // The blanks around both texts are trimmed in add mode: the file shows "der Baum@the
            // tree". The change mode in the editor keeps them instead.
            tippen(&dialog, QStringLiteral("  der Baum  "), QStringLiteral(" the tree "));
            klick(&dialog, QStringLiteral("btnÜbernehmen"));
            // The pair still in the boxes is taken over by Fertig.
            tippen(&dialog, QStringLiteral("die Katze"), QStringLiteral("the cat [the puss]"));
            klick(&dialog, QStringLiteral("btnFertig"));
        });
        // Fertig accepts the dialog, and a successful write shows no box.
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(t.meldungen.boxen.size(), 0);
        QCOMPARE(t.dateiLesen(lektionspfad()),
                 lektionsdatei({"das Haus@the house", "der Baum@the tree", "die Katze@the cat [the puss]"}));
    }

    void fertigOhneNeues()
    {
        Testumgebung t;
        // Written by hand: LF only. Fertig writes the lesson as the program writes it.
        starten(t, QByteArray("Quorvant 2000-File\ndas Haus@the house\n"));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        ausfuehren(dialog, [&] {
            // Blanks only count as an empty page, like an empty box. With both sides empty, Fertig
            // saves without the hint shown in leereSeite.
            tippen(&dialog, QStringLiteral("   "), QString());
            klick(&dialog, QStringLiteral("btnFertig"));
        });
        QCOMPARE(t.meldungen.boxen.size(), 0);
        // The bytes differ from what starten wrote even though no entry was added.
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({"das Haus@the house"}));
    }

    // Each row leaves one side empty or blank; the focus column names the field the dialog should
    // jump to after the hint.
    void leereSeite_data()
    {
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("fokus");

        QTest::newRow("Deutsch leer") << ""
                                      << "the house"
                                      << "btnÜbernehmen"
                                      << "txtDeutsch";
        QTest::newRow("Deutsch Leerzeichen") << "   "
                                             << "the house"
                                             << "btnÜbernehmen"
                                             << "txtDeutsch";
        QTest::newRow("Sprache leer") << "das Haus"
                                      << ""
                                      << "btnÜbernehmen"
                                      << "txtSprache";
        // Fertig refuses a half-filled page just as Übernehmen does.
        QTest::newRow("Fertig, nur Deutsch") << "das Haus"
                                             << ""
                                             << "btnFertig"
                                             << "txtSprache";
        QTest::newRow("Fertig, nur Sprache") << ""
                                             << "the house"
                                             << "btnFertig"
                                             << "txtDeutsch";
    }

    void leereSeite()
    {
        QFETCH(QString, deutsch);
        QFETCH(QString, sprache);
        QFETCH(QString, knopf);
        QFETCH(QString, fokus);

        Testumgebung t;
        const QByteArray geladen = lektionsdatei({"das Haus@the house"});
        starten(t, geladen);
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        bool offen = false;
        QString nummer;
        QString fokusName;
        ausfuehren(dialog, [&] {
            tippen(&dialog, deutsch, sprache);
            // The hint box closes on its own in the environment, so the dialog is still open and
            // can be read at once.
            klick(&dialog, knopf);
            offen = dialog.isVisible();
            nummer = text(&dialog, QStringLiteral("lblVokabelNr"));
            fokusName = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        QVERIFY(offen);
        // One loaded entry and nothing taken over, so the number stays at 2.
        QCOMPARE(nummer, QStringLiteral("2"));
        QCOMPARE(fokusName, fokus);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, bitteEingeben());
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabeln eintragen"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        QCOMPARE(t.dateiLesen(lektionspfad()), geladen);
    }

    // 999 entries take one more; the next is refused, also by Fertig, until the boxes are emptied.
    void grenzeTausend()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // vokabeln(999) is handed to t.lektion, so the file is written by the environment, not by
        // starten; its bytes are read back as the reference.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(999));
        t.starten();
        const QByteArray geladen = t.dateiLesen(lektionspfad());
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QString nummer;
        QByteArray nachFertig;
        bool offen = false;
        ausfuehren(dialog, [&] {
            tippen(&dialog, QStringLiteral("tausend"), QStringLiteral("thousand"));
            // The 1000th entry is still accepted, so the number moves to 1001.
            klick(&dialog, QStringLiteral("btnÜbernehmen"));
            nummer = text(&dialog, QStringLiteral("lblVokabelNr"));
            tippen(&dialog, QStringLiteral("zuviel"), QStringLiteral("too many"));
            klick(&dialog, QStringLiteral("btnÜbernehmen"));
            // Fertig with a filled page tries to take that pair over, meets the same limit, and
            // neither saves nor closes.
            klick(&dialog, QStringLiteral("btnFertig"));
            nachFertig = t.dateiLesen(lektionspfad());
            offen = dialog.isVisible();
            // With both boxes emptied, Fertig has nothing to take over, saves and closes.
            tippen(&dialog, QString(), QString());
            klick(&dialog, QStringLiteral("btnFertig"));
        });
        QCOMPARE(nummer, QStringLiteral("1001"));
        QVERIFY(offen);
        QCOMPARE(nachFertig, geladen);
        const QString voll = QStringLiteral("Innerhalb der Lektion 'Lektion 1' existieren bereits 1000 Einträge.\n"
                                            "Weitere können leider nicht hinzugefügt werden.");
        // One limit message from Übernehmen and one from Fertig.
        QCOMPARE(t.meldungen.texte(), (QStringList{voll, voll}));
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Vokabeln eintragen"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
        // The saved file is the loaded bytes with only the accepted line appended, as encoded by
        // Testumgebung::datei.
        QCOMPARE(t.dateiLesen(lektionspfad()), geladen + Testumgebung::datei({"tausend@thousand"}));
    }

    // "@" would split the lesson line, and so would a line break: both are refused with a
    // beep, typed or pasted. Every script is taken.
    void zeichenfilter_data()
    {
        // signaltoene is the number of beeps for one field. Both fields get the same input, so the
        // test expects twice that many.
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("signaltoene");

        QTest::newRow("getippt @") << "a@b" << false << "ab" << 1;
        // Two @ in one paste still give one beep per field: the refusal counts per input, not per
        // removed character.
        QTest::newRow("eingefügt @") << "a@b@c" << true << "abc" << 1;
        QTest::newRow("getippt Haken") << "ok\u2713" << false << "ok\u2713" << 0;
        QTest::newRow("eingefügt Haken") << "ok\u2713!" << true << "ok\u2713!" << 0;
        // Cyrillic does not fit Windows-1252, so the expected file for this row is written as
        // UTF-8 with its mark.
        QTest::newRow("getippt kyrillisch") << "дом" << false << "дом" << 0;
        QTest::newRow("eingefügt griechisch und Emoji") << "λόγος 🏠" << true << "λόγος 🏠" << 0;
        QTest::newRow("Umlaute und Euro") << "Größe €" << true << "Größe €" << 0;
        QTest::newRow("eingefügter Zeilenumbruch") << "a\nb" << true << "ab" << 1;
    }

    void zeichenfilter()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, einfuegen);
        QFETCH(QString, ergebnis);
        QFETCH(int, signaltoene);

        Testumgebung t;
        starten(t, lektionsdatei({}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QStringList texte;
        ausfuehren(dialog, [&] {
            for (const QString &name : {QStringLiteral("txtDeutsch"), QStringLiteral("txtSprache")}) {
                QLineEdit *feld = kind<QLineEdit>(&dialog, name);
                if (einfuegen) {
                    // The clipboard is set again for each field so both fields paste the same
                    // text.
                    QApplication::clipboard()->setText(eingabe);
                    feld->paste();
                } else {
                    tasten(feld, eingabe);
                }
                texte.append(feld->text());
            }
            klick(&dialog, QStringLiteral("btnFertig"));
        });
        QCOMPARE(texte, (QStringList{ergebnis, ergebnis}));
        QCOMPARE(t.meldungen.signaltoene, 2 * signaltoene);
        // Fertig takes over the filtered texts, so the file shows what the fields kept, not what
        // was entered.
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({ergebnis + "@" + ergebnis}));
    }

    void hoechstlaenge()
    {
        Testumgebung t;
        starten(t, lektionsdatei({}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QList<int> laengen;
        ausfuehren(dialog, [&] {
            for (const QString &name : {QStringLiteral("txtDeutsch"), QStringLiteral("txtSprache")}) {
                QLineEdit *feld = kind<QLineEdit>(&dialog, name);
                // 160 characters are typed but each field stops at 150.
                QTest::keyClicks(feld, QString(160, QLatin1Char('x')));
                laengen.append(static_cast<int>(feld->text().size()));
            }
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        QCOMPARE(laengen, (QList<int>{150, 150}));
    }

    // A double click appends the chosen character at the end, wherever the caret stood.
    void doppelklickSonderzeichen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("ergebnis");

        // The Zeichen index selects a picker button; sonderzeichenReihen lists which character
        // each index carries. Zeichen(37) is the picker's Abbrechen.
        QTest::newRow("é in Deutsch") << "txtDeutsch"
                                      << "Zeichen(9)"
                                      << "Cafeé";
        QTest::newRow("Ø in Sprache") << "txtSprache"
                                      << "Zeichen(0)"
                                      << "CafeØ";
        QTest::newRow("abgebrochen") << "txtDeutsch"
                                     << "Zeichen(37)"
                                     << "Cafe";
    }

    void doppelklickSonderzeichen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, knopf);
        QFETCH(QString, ergebnis);

        Testumgebung t;
        starten(t, lektionsdatei({}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QString text;
        int stelle = -1;
        bool pickerOffen = false;
        ausfuehren(dialog, [&] {
            QLineEdit *box = kind<QLineEdit>(&dialog, feld);
            box->setText(QStringLiteral("Cafe"));
            // The caret is placed mid-word so the check below can show the character goes to the
            // end, not to the caret.
            box->setCursorPosition(2);
            // Set up before the double click, so the picker that the double click opens is handled
            // and closed by this callback.
            Modal picker([&](QWidget *p) {
                pickerOffen = p->objectName() == QLatin1String("frmSonderzeichen");
                klick(p, knopf);
            });
            QTest::mouseDClick(box, Qt::LeftButton);
            text = box->text();
            stelle = box->cursorPosition();
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        QVERIFY(pickerOffen);
        QCOMPARE(text, ergebnis);
        // "Cafeé" has 5 characters, so the caret expected is 5. After a cancelled pick it is 4,
        // still the end of the text.
        QCOMPARE(stelle, ergebnis.size());
    }

    void escapeBricht()
    {
        Testumgebung t;
        starten(t, lektionsdatei({}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        ausfuehren(dialog, [&] {
            tippen(&dialog, QStringLiteral("a"), QStringLiteral("b"));
            klick(&dialog, QStringLiteral("btnÜbernehmen"));
            t.meldungen.antworten = {Antwort::Ja};
            // Escape leads to the same question as Abbrechen; the one taken-over pair never
            // reached the file, so the file stays an empty lesson.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(!dialog.isVisible());
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({}));
    }

    void ladefehler_data()
    {
        QTest::addColumn<QByteArray>("datei");
        // A line without @ cannot be split into a pair, so the load fails.
        QTest::newRow("Zeile ohne @") << lektionsdatei({"das Haus@the house", "kaputt"});
        // Empty bytes here only stand before the file is replaced by a folder in the test.
        QTest::newRow("Lektion ist ein Ordner") << QByteArray();
    }

    void ladefehler()
    {
        QFETCH(QByteArray, datei);

        Testumgebung t;
        starten(t, datei);
        if (datei.isEmpty())
            lektionUnbeschreibbarMachen(t);
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        // exec runs with no driving action: the dialog must report the load error and reject by
        // itself, or this call would block.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, ioFehler());
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler 1"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        // With a broken but readable file, the file must not be rewritten.
        if (!datei.isEmpty())
            QCOMPARE(t.dateiLesen(lektionspfad()), datei);
    }

    // A failed save is reported: Fertig keeps the dialog open so nothing typed is lost;
    // Abbrechen still leaves.
    void schreibfehler()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"das Haus@the house"}));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        bool offen = false;
        ausfuehren(dialog, [&] {
            // Made unwritable after the dialog has loaded, so only the save fails.
            lektionUnbeschreibbarMachen(t);
            tippen(&dialog, QStringLiteral("der Baum"), QStringLiteral("the tree"));
            klick(&dialog, QStringLiteral("btnFertig"));
            offen = dialog.isVisible();
            t.meldungen.antworten = {Antwort::Ja};
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        QVERIFY(offen);
        QVERIFY(!dialog.isVisible());
        // The boxes come in order: the write error from Fertig, the question from Abbrechen
        // answered Yes, then a second write error when the loaded lesson cannot be written back.
        QCOMPARE(t.meldungen.boxen.size(), 3);
        QCOMPARE(t.meldungen.boxen.at(0).text, ioFehler());
        QCOMPARE(t.meldungen.boxen.at(0).titel, QStringLiteral("Fehler 1"));
        QVERIFY(t.meldungen.boxen.at(1).frage);
        QCOMPARE(t.meldungen.boxen.at(2).titel, QStringLiteral("Fehler 1"));
    }

    void automatischeSicherungFehlgeschlagen()
    {
        Testumgebung t;
        t.sprachen({QStringLiteral("Englisch")});
        // 14 loaded entries, so the first typed pair reaches 15 and starts the automatic save.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Lektion 1"), Testumgebung::vokabeln(14));
        t.starten();
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        QString nummer;
        QString deutsch;
        ausfuehren(dialog, [&] {
            lektionUnbeschreibbarMachen(t);
            tippen(&dialog, QStringLiteral("der Baum"), QStringLiteral("the tree"));
            klick(&dialog, QStringLiteral("btnÜbernehmen"));
            nummer = text(&dialog, QStringLiteral("lblVokabelNr"));
            deutsch = text(&dialog, QStringLiteral("txtDeutsch"));
            t.meldungen.antworten = {Antwort::Ja};
            klick(&dialog, QStringLiteral("btnAbbrechen"));
        });
        // The pair is taken over all the same; only the file could not follow.
        QCOMPARE(nummer, QStringLiteral("16"));
        // The boxes are emptied for the next pair, as after a successful save.
        QCOMPARE(deutsch, QString());
        QCOMPARE(t.meldungen.boxen.at(0).text, ioFehler());
        QCOMPARE(t.meldungen.boxen.at(0).titel, QStringLiteral("Fehler 1"));
    }

    // --- special characters ---

    void sonderzeichenReihen()
    {
        Testumgebung t;
        frmSonderzeichen picker(t.umgebung(), nullptr);
        // Shown without a modal loop so the layout can be measured; the picker is closed at the
        // end for cleanup's open-window check.
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Four rows, top to bottom, each listed left to right as index and expected text. The
        // indices are not in screen order.
        const QList<QList<QPair<int, QString>>> reihen = {
            {{1, "â"},
             {2, "à"},
             {3, "á"},
             {7, "ê"},
             {8, "è"},
             {9, "é"},
             {13, "î"},
             {14, "ì"},
             {15, "í"},
             {19, "ô"},
             {20, "ò"},
             {21, "ó"},
             {25, "û"},
             {26, "ù"},
             {27, "ú"}},
            {{4, "Â"},
             {5, "À"},
             {6, "Á"},
             {10, "Ê"},
             {11, "È"},
             {12, "É"},
             {16, "Î"},
             {17, "Ì"},
             {18, "Í"},
             {22, "Ô"},
             {23, "Ò"},
             {24, "Ó"},
             {28, "Û"},
             {29, "Ù"},
             {30, "Ú"}},
            {{42, "å"}, {41, "æ"}, {40, "ø"}, {31, "ñ"}, {33, "ç"}, {35, "¿"}},
            {{39, "Å"}, {38, "Æ"}, {0, "Ø"}, {32, "Ñ"}, {34, "Ç"}, {36, "¡"}},
        };
        int anzahl = 0;
        int letzteZeileY = -1;
        for (const auto &reihe : reihen) {
            int y = -1;
            // Starting at -1 lets the first button of a row pass the x check at any position.
            int x = -1;
            for (const auto &[index, zeichen] : reihe) {
                QPushButton *knopf = kind(&picker, QStringLiteral("Zeichen(%1)").arg(index));
                QVERIFY2(knopf, qPrintable(zeichen));
                QCOMPARE(knopf->text(), zeichen);
                QVERIFY(knopf->isVisible());
                if (y < 0)
                    y = knopf->y();
                // Every button in a row shares the first button's y, and each one lies right of
                // the one before.
                QCOMPARE(knopf->y(), y);
                QVERIFY(knopf->x() > x);
                x = knopf->x();
                ++anzahl;
            }
            // Each row lies below the previous one.
            QVERIFY(y > letzteZeileY);
            letzteZeileY = y;
        }
        // 15 + 15 + 6 + 6 = 42: indices 0 to 42 without 37, which is Abbrechen.
        QCOMPARE(anzahl, 42);
        QCOMPARE(kind(&picker, QStringLiteral("Zeichen(37)"))->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(picker.windowTitle(), QStringLiteral("Sonderzeichen"));
        QVERIFY(
            text(&picker, QStringLiteral("lblInfoText")).startsWith(QLatin1String("In beinahe allen Fremdsprachen")));
        picker.close();
    }

    void sonderzeichenWaehlen_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("zeichen");

        // Indices 0 and 42 are the two ends of the index range.
        QTest::newRow("Ø (Index 0)") << "Zeichen(0)"
                                     << "Ø";
        QTest::newRow("ñ") << "Zeichen(31)"
                           << "ñ";
        QTest::newRow("å (Index 42)") << "Zeichen(42)"
                                      << "å";
        QTest::newRow("Abbrechen") << "Zeichen(37)"
                                   << "";
        // An empty button name means the callback presses Escape instead of clicking.
        QTest::newRow("Escape") << ""
                                << "";
    }

    void sonderzeichenWaehlen()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, zeichen);

        Testumgebung t;
        Modal m([&](QWidget *picker) {
            if (knopf.isEmpty())
                QTest::keyClick(picker, Qt::Key_Escape);
            else
                klick(picker, knopf);
        });
        // SonderzeichenWaehlen shows the picker modally and returns the chosen text; Abbrechen and
        // Escape both give an empty string.
        QCOMPARE(SonderzeichenWaehlen(t.umgebung(), nullptr), zeichen);
        // Proves that the picker really opened and that the callback, not some other path, closed
        // it.
        QVERIFY(m.ausgefuehrt());
    }

    void sonderzeichenHilfe()
    {
        Testumgebung t;
        Modal m([&](QWidget *picker) {
            klick(picker, QStringLiteral("btnHilfe"));
            // Help does not close the picker; Zeichen(37) still has to.
            klick(picker, QStringLiteral("Zeichen(37)"));
        });
        QCOMPARE(SonderzeichenWaehlen(t.umgebung(), nullptr), QString());
        QCOMPARE(t.hilfe.themen, QList<int>{14});
    }

    // --- vocabulary editor ---

    void editorZeigt()
    {
        Testumgebung t;
        // The second line has blanks around both parts and the third has two @. The editor shows
        // the blanks and only the first two parts.
        starten(t, lektionsdatei({"das Haus@the house", " der Baum @ the tree ", "a@b@c"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        // Checks the model's consistency for the whole test and reports any breach as a QtTest
        // failure.
        QAbstractItemModelTester pruefer(&editor.liste(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList nr, deutsch, fremd, koepfe;
        int gewaehlt = -1;
        QString lektion;
        ausfuehren(editor, [&] {
            nr = spalte(&editor, 0);
            deutsch = spalte(&editor, 1);
            fremd = spalte(&editor, 2);
            const QAbstractItemModel *m = liste(&editor)->model();
            for (int s = 0; s < 3; ++s)
                koepfe.append(m->headerData(s, Qt::Horizontal).toString());
            gewaehlt = auswahl(&editor);
            lektion = text(&editor, QStringLiteral("lblLektion"));
            klick(&editor, QStringLiteral("btnHilfe"));
            klick(&editor, QStringLiteral("btnAbbrechen"));
        });
        QCOMPARE(editor.windowTitle(), QStringLiteral("Vokabeln bearbeiten"));
        // The third header is the lesson's language, not a fixed word.
        QCOMPARE(koepfe, (QStringList{"Nr.", "Deutsch", "Englisch"}));
        // Row numbers are four digits with leading zeros, counted from 1.
        QCOMPARE(nr, (QStringList{"0001", "0002", "0003"}));
        QCOMPARE(deutsch, (QStringList{"das Haus", " der Baum ", "a"}));
        QCOMPARE(fremd, (QStringList{"the house", " the tree ", "b"}));
        // The first row is current when the editor opens.
        QCOMPARE(gewaehlt, 0);
        QCOMPARE(lektion, QStringLiteral("Lektion 1"));
        QCOMPARE(t.hilfe.themen, QList<int>{18});
        QCOMPARE(t.meldungen.boxen.size(), 0);
    }

    // The change dialog shows the selected row and writes it back exactly as typed;
    // OK then saves with the blanks kept.
    void aendernMitLeerzeichen()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"das Haus@the house", "der Baum@the tree", "die Katze@the cat"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QString titel, deutsch, sprache, nummer, knopf, sprachLabel;
        bool fertigSichtbar = true;
        bool geaendertGezeigt = false;
        ausfuehren(editor, [&] {
            // Row 1 is "der Baum"; the change dialog shows its 1-based number, 2.
            zeileWaehlen(&editor, 1);
            // Set up before btnAktion(1), which opens the change dialog modally.
            Modal aendern([&](QWidget *d) {
                titel = d->windowTitle();
                deutsch = text(d, QStringLiteral("txtDeutsch"));
                sprache = text(d, QStringLiteral("txtSprache"));
                nummer = text(d, QStringLiteral("lblVokabelNr"));
                sprachLabel = text(d, QStringLiteral("lblSprache"));
                knopf = kind(d, QStringLiteral("btnÜbernehmen"))->text();
                fertigSichtbar = kind(d, QStringLiteral("btnFertig"))->isVisible();
                tippen(d, QStringLiteral(" der Hund "), QStringLiteral("  the dog"));
                klick(d, QStringLiteral("btnÜbernehmen"));
            });
            klick(&editor, QStringLiteral("btnAktion(1)"));
            // Read before OK, so it shows the list already holds the change before anything is
            // saved.
            geaendertGezeigt = spalte(&editor, 1).at(1) == QLatin1String(" der Hund ");
            klick(&editor, QStringLiteral("btnOK"));
        });
        QCOMPARE(titel, QStringLiteral("Vokabel / Bedeutung ändern"));
        QCOMPARE(deutsch, QStringLiteral("der Baum"));
        QCOMPARE(sprache, QStringLiteral("the tree"));
        QCOMPARE(nummer, QStringLiteral("2"));
        QCOMPARE(sprachLabel, QStringLiteral("Englisch:"));
        // In change mode the take-over button reads Ändern and Fertig is hidden.
        QCOMPARE(knopf, QStringLiteral("Ändern"));
        QVERIFY(!fertigSichtbar);
        QVERIFY(geaendertGezeigt);
        QCOMPARE(t.dateiLesen(lektionspfad()),
                 lektionsdatei({"das Haus@the house", " der Hund @  the dog", "die Katze@the cat"}));
    }

    // A change dialog left with Abbrechen, or confirmed with the same texts, changes
    // nothing: OK then leaves the file alone (here written by hand with LF only).
    void aendernOhneWirkung_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Abbrechen") << "btnAbbrechen";
        QTest::newRow("gleiche Texte") << "btnÜbernehmen";
    }

    void aendernOhneWirkung()
    {
        QFETCH(QString, knopf);

        Testumgebung t;
        // Hand-written with LF only, so any rewrite by the program would change these bytes.
        const QByteArray vonHand("Quorvant 2000-File\ndas Haus@the house\nder Baum@the tree\n");
        starten(t, vonHand);
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QStringList geoeffnet; // the dialog and the entry it shows
        ausfuehren(editor, [&] {
            Modal aendern([&](QWidget *d) {
                // Records which dialog opened and the entry it was filled with, to prove the
                // double click reached row 0.
                geoeffnet = {d->objectName(), Kind<QLineEdit>(d, QStringLiteral("txtDeutsch"))->text(),
                             Kind<QLineEdit>(d, QStringLiteral("txtSprache"))->text()};
                klick(d, knopf);
            });
            // A double click on the list changes, too.
            QTreeView *l = liste(&editor);
            const QRect zeile = l->visualRect(l->model()->index(0, 1));
            // A real double click: the first click, then the second.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, zeile.center());
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, zeile.center());
            klick(&editor, QStringLiteral("btnAbbrechen"));
        });
        // The change dialog is the entry dialog class, shown in change mode.
        QCOMPARE(geoeffnet, QStringList({QStringLiteral("frmVokabelnHinzufügen"), QStringLiteral("das Haus"),
                                         QStringLiteral("the house")}));
        QVERIFY(!editor.isVisible());
        // No change: Abbrechen closed at once, without the question.
        QCOMPARE(t.meldungen.boxen.size(), 0);
        // Unlike Fertig in fertigOhneNeues, the editor leaves an unchanged lesson alone, so the LF
        // bytes survive.
        QCOMPARE(t.dateiLesen(lektionspfad()), vonHand);
    }

    void aendernLeereSeite()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"das Haus@the house"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        bool offen = false;
        QString titel;
        ausfuehren(editor, [&] {
            Modal aendern([&](QWidget *d) {
                // A blank foreign side is refused in change mode just as in add mode.
                tippen(d, QStringLiteral("das Haus"), QStringLiteral("   "));
                klick(d, QStringLiteral("btnÜbernehmen"));
                offen = d->isVisible();
                titel = d->windowTitle();
                klick(d, QStringLiteral("btnAbbrechen"));
            });
            klick(&editor, QStringLiteral("btnAktion(1)"));
            klick(&editor, QStringLiteral("btnOK"));
        });
        QVERIFY(offen);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, bitteEingeben());
        // The hint carries the change dialog's title, not the editor's.
        QCOMPARE(t.meldungen.letzte().titel, titel);
        QCOMPARE(titel, QStringLiteral("Vokabel / Bedeutung ändern"));
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({"das Haus@the house"}));
    }

    // Change mode without a row to change does not open.
    void aendernOhneZeile()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"das Haus@the house"}));
        // The list is loaded directly, without the editor, so the dialog can be given an invalid
        // row.
        Vokabelliste liste(QStringLiteral("Englisch"));
        QVERIFY(liste.laden(t.umgebung().speicher, QStringLiteral("Lektion 1")));
        frmVokabelnHinzufuegen dialog(t.umgebung(), nullptr);
        dialog.Modus = QStringLiteral("Ändern");
        // Row -1 is not a row of the list.
        dialog.aenderungszielSetzen(&liste, -1);
        // exec is called directly: the dialog must reject at once, or this call would block.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.Modus, QString());
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, ioFehler());
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler 1"));
        // The refused change must not mark the list as changed.
        QVERIFY(!liste.geaendert());
    }

    void entfernenMitteUndOK()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"a@1", "b@2", "c@3", "d@4"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QAbstractItemModelTester pruefer(&editor.liste(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList nr, deutsch;
        int gewaehlt = -1;
        ausfuehren(editor, [&] {
            zeileWaehlen(&editor, 1);
            // btnAktion(0) removes the current row, here "b".
            klick(&editor, QStringLiteral("btnAktion(0)"));
            nr = spalte(&editor, 0);
            deutsch = spalte(&editor, 1);
            gewaehlt = auswahl(&editor);
            klick(&editor, QStringLiteral("btnOK"));
        });
        QCOMPARE(nr, (QStringList{"0001", "0002", "0003"}));
        QCOMPARE(deutsch, (QStringList{"a", "c", "d"}));
        // The selection stays on row 1, which now holds "c".
        QCOMPARE(gewaehlt, 1);
        QCOMPARE(t.meldungen.boxen.size(), 0);
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({"a@1", "c@3", "d@4"}));
    }

    // Removing the last row selects the new last one; with every row gone, changing and
    // printing are refused, and OK leaves the header line alone in the file.
    void allesEntfernen()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"a@1", "b@2"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QAbstractItemModelTester pruefer(&editor.liste(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        int gewaehlt = -1;
        ausfuehren(editor, [&] {
            zeileWaehlen(&editor, 1);
            klick(&editor, QStringLiteral("btnAktion(0)"));
            // Removing the last row moves the selection to the new last row, index 0.
            gewaehlt = auswahl(&editor);
            klick(&editor, QStringLiteral("btnAktion(0)"));
            // On the empty list, change, remove and print each show their own hint; these three
            // clicks give the three boxes below.
            klick(&editor, QStringLiteral("btnAktion(1)"));
            klick(&editor, QStringLiteral("btnAktion(0)"));
            klick(&editor, QStringLiteral("btnDrucken"));
            klick(&editor, QStringLiteral("btnOK"));
        });
        QCOMPARE(gewaehlt, 0);
        const QString nichtsZuBearbeiten =
            QStringLiteral("Es existieren keine Einträge, die bearbeitet werden könnten.");
        QCOMPARE(t.meldungen.texte(),
                 (QStringList{nichtsZuBearbeiten, nichtsZuBearbeiten,
                              QStringLiteral("Es existieren keine Einträge, die ausgedruckt werden könnten.")}));
        for (const TestMeldungen::Box &box : t.meldungen.boxen) {
            QCOMPARE(box.titel, QStringLiteral("Vokabeln bearbeiten"));
            QCOMPARE(box.symbol, Symbol::Information);
        }
        // Nothing reached the printer.
        QCOMPARE(t.drucker.protokoll, QStringList());
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({}));
    }

    // A sort alone makes OK rewrite the lesson in the sorted order.
    void sortierenUndOK()
    {
        Testumgebung t;
        // Row 2, "Anfang", is made current before sorting to see where the selection goes.
        starten(t, lektionsdatei({"der Baum@the tree", "das Haus@the house", "Anfang@beginning", "ähnlich@similar"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QAbstractItemModelTester pruefer(&editor.liste(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList nachErstem, nachZweitem, nr;
        int gewaehlt = -1;
        ausfuehren(editor, [&] {
            zeileWaehlen(&editor, 2);
            // Ascending by German. "ähnlich" comes before "Anfang", so ä is compared like a: "ah"
            // sorts before "an".
            kopfKlicken(&editor, 1);
            nachErstem = spalte(&editor, 1);
            // After sorting, the selection is on row 0, not on the row "Anfang" moved to.
            gewaehlt = auswahl(&editor);
            // A second click on the same header reverses the order.
            kopfKlicken(&editor, 1);
            nachZweitem = spalte(&editor, 1);
            // Sorting by the foreign column gives beginning, similar, the house, the tree, which
            // is the order OK writes.
            kopfKlicken(&editor, 2);
            nr = spalte(&editor, 0);
            klick(&editor, QStringLiteral("btnOK"));
        });
        QCOMPARE(nachErstem, (QStringList{"ähnlich", "Anfang", "das Haus", "der Baum"}));
        QCOMPARE(gewaehlt, 0);
        QCOMPARE(nachZweitem, (QStringList{"der Baum", "das Haus", "Anfang", "ähnlich"}));
        // Numbers follow the displayed position, so they stay 0001 to 0004 after every sort.
        QCOMPARE(nr, (QStringList{"0001", "0002", "0003", "0004"}));
        QCOMPARE(t.dateiLesen(lektionspfad()),
                 lektionsdatei({"Anfang@beginning", "ähnlich@similar", "das Haus@the house", "der Baum@the tree"}));
    }

    void abbrechenNachAenderung_data()
    {
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<bool>("gesichert");

        QTest::newRow("Ja sichert") << QList<Antwort>{Antwort::Ja} << true;
        QTest::newRow("Nein verwirft") << QList<Antwort>{Antwort::Nein} << false;
        // Abbrechen in the question keeps the editor open; the next click asks again and the
        // second answer decides.
        QTest::newRow("Abbrechen bleibt, dann Nein") << QList<Antwort>{Antwort::Abbrechen, Antwort::Nein} << false;
        QTest::newRow("Abbrechen bleibt, dann Ja") << QList<Antwort>{Antwort::Abbrechen, Antwort::Ja} << true;
    }

    void abbrechenNachAenderung()
    {
        QFETCH(QList<Antwort>, antworten);
        QFETCH(bool, gesichert);

        Testumgebung t;
        const QByteArray geladen = lektionsdatei({"b@2", "a@1"});
        starten(t, geladen);
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QList<bool> offen;
        ausfuehren(editor, [&] {
            // Sorting alone counts as a change, so Abbrechen asks.
            kopfKlicken(&editor, 1);
            t.meldungen.antworten = antworten;
            // One click per queued answer, each asking once.
            for (int i = 0; i < antworten.size(); ++i) {
                klick(&editor, QStringLiteral("btnAbbrechen"));
                offen.append(editor.isVisible());
            }
        });
        QCOMPARE(offen.size(), antworten.size());
        QCOMPARE(offen.constLast(), false);
        if (antworten.size() > 1)
            QCOMPARE(offen.constFirst(), true);
        QCOMPARE(t.meldungen.boxen.size(), antworten.size());
        const TestMeldungen::Box &frage = t.meldungen.boxen.constFirst();
        QCOMPARE(frage.text, QStringLiteral("Es wurden Änderungen vorgenommen.\nMöchtest Du diese sichern ?"));
        QCOMPARE(frage.titel, QStringLiteral("Vokabeln bearbeiten"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(frage.vorgabe, Antwort::Nein);
        // A saved sort writes a@1 before b@2; any other outcome leaves the loaded bytes.
        QCOMPARE(t.dateiLesen(lektionspfad()), gesichert ? lektionsdatei({"a@1", "b@2"}) : geladen);
    }

    // After a failed load the editor shows what it read and never writes it back.
    void ladefehlerNurAnsehen()
    {
        Testumgebung t;
        // "kaputt" has no @; the rows before it are shown, and "c@3" after it is not.
        const QByteArray geladen = lektionsdatei({"b@2", "a@1", "kaputt", "c@3"});
        starten(t, geladen);
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        QStringList deutsch, nachSortieren;
        bool aendernAn = true, entfernenAn = true;
        ausfuehren(editor, [&] {
            deutsch = spalte(&editor, 1);
            aendernAn = kind(&editor, QStringLiteral("btnAktion(1)"))->isEnabled();
            entfernenAn = kind(&editor, QStringLiteral("btnAktion(0)"))->isEnabled();
            kopfKlicken(&editor, 1);
            nachSortieren = spalte(&editor, 1);
            // Remove is disabled, and Return on the list opens nothing either. No Modal is set up,
            // so a dialog opening here would block the test.
            klick(&editor, QStringLiteral("btnAktion(0)"));
            QTest::keyClick(liste(&editor), Qt::Key_Return);
            klick(&editor, QStringLiteral("btnDrucken"));
            klick(&editor, QStringLiteral("btnOK"));
        });
        QVERIFY(!editor.isVisible());
        QCOMPARE(deutsch, (QStringList{"b", "a"}));
        QVERIFY(!aendernAn);
        QVERIFY(!entfernenAn);
        // The sort click has no effect on a list loaded with an error.
        QCOMPARE(nachSortieren, deutsch);
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().text, ioFehler());
        // A single box: the load error, with the editor's own error number.
        QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Fehler 5"));
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        // Printing what is shown stays possible.
        QVERIFY(t.drucker.zeilen().contains(QStringLiteral("0002  a                                 1")));
        QCOMPARE(t.dateiLesen(lektionspfad()), geladen);
    }

    void schreibfehlerBeimSichern()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"b@2", "a@1"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        bool offen = false;
        ausfuehren(editor, [&] {
            kopfKlicken(&editor, 1);
            // Made unwritable after a change is made, so only OK's save fails.
            lektionUnbeschreibbarMachen(t);
            klick(&editor, QStringLiteral("btnOK"));
            // A failed save keeps the editor open, so the change is not lost.
            offen = editor.isVisible();
            t.meldungen.antworten = {Antwort::Nein};
            klick(&editor, QStringLiteral("btnAbbrechen"));
        });
        QVERIFY(offen);
        QVERIFY(!editor.isVisible());
        // The write error and the question from Abbrechen, answered No.
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.meldungen.boxen.at(0).text, ioFehler());
        QCOMPARE(t.meldungen.boxen.at(0).titel, QStringLiteral("Fehler 5"));
        QCOMPARE(t.meldungen.boxen.at(0).symbol, Symbol::Fehler);
    }

    // The printout follows the list as it stands: sorted, renumbered, not yet saved.
    void druckenNachSortieren()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"der Baum@the tree", "das Haus@the house"}));
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        ausfuehren(editor, [&] {
            kopfKlicken(&editor, 1);
            klick(&editor, QStringLiteral("btnDrucken"));
            t.meldungen.antworten = {Antwort::Nein};
            klick(&editor, QStringLiteral("btnAbbrechen"));
        });
        // The printer is chosen once, before printing.
        QCOMPARE(t.drucker.gewaehlt, 1);
        // The header lines come from the environment; the rows follow the sorted list with new
        // numbers.
        QCOMPARE(t.drucker.zeilen(), (QStringList{
                                         "Ausdruck vom: 11.12.2026, 14:05:09 Uhr",
                                         "Sprache: Englisch",
                                         "Lektion: Lektion 1",
                                         "",
                                         "Nr.   Deutsch                           Englisch",
                                         "0001  das Haus                          the house",
                                         "0002  der Baum                          the tree",
                                     }));
        // Printing does not save: after No, the file still holds the loaded order.
        QCOMPARE(t.dateiLesen(lektionspfad()), lektionsdatei({"der Baum@the tree", "das Haus@the house"}));
    }

    void druckerdialogAbgebrochen()
    {
        Testumgebung t;
        starten(t, lektionsdatei({"das Haus@the house"}));
        // Choosing the printer fails, as when the print dialog is cancelled.
        t.drucker.waehlenGelingt = false;
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        bool offen = false;
        ausfuehren(editor, [&] {
            klick(&editor, QStringLiteral("btnDrucken"));
            offen = editor.isVisible();
            klick(&editor, QStringLiteral("btnOK"));
        });
        QVERIFY(offen);
        QCOMPARE(t.drucker.gewaehlt, 1);
        // Nothing is printed and no box appears; the editor stays open and OK still closes it.
        QCOMPARE(t.drucker.protokoll, QStringList());
        QCOMPARE(t.meldungen.boxen.size(), 0);
    }
};

LEXIBOR_TEST_MAIN(tst_Vokabeldialoge)
#include "tst_vokabeldialoge.moc"
