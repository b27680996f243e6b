/*
 * Tests the language dialog in "add" and "rename" mode through its object names. A `Fenster` owns
 * a test environment whose store each test fills first; `oeffnen` then starts the program and
 * shows the dialog, and `bestaetigen` types a name and clicks OK. After each flow the tests
 * compare the folder tree, the lines of "Sprachen.dat", the catalogue's selection and counts, and
 * any message box's text, title and symbol. Refusals and failures must leave the files unchanged
 * and, except for the language limit and an unwritable list, keep the dialog open.
 */
#include "Dateibaum.h"
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"
#include "Tippen.h"

#include "editing/ui/frmSprache.h"
#include "shell/frmHaupt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// The languages dialog in add and rename mode, driven by its object names: the folder,
// "Sprachen.dat" and the catalogue after each flow, and every refusal with its text.
class tst_Sprache : public QObject
{
    Q_OBJECT

private:
    // The refusal text for invalid names, shared by many rows in `abgewieseneNamen_data`.
    static QString keineGueltigeBezeichnung()
    {
        return QStringLiteral(
            "Du hast keine gültige Bezeichnung für die neue Sprache eingegeben.\nBitte korrigiere Deine Eingabe.");
    }

    // Bundles the environment with the dialog under test. Every write to the store has to happen
    // before `oeffnen`, because `t.starten()` reads the store at that point.
    struct Fenster
    {
        Testumgebung t;
        std::unique_ptr<frmSprache> dialog;

        // Starts on the store built so far and opens the dialog; rename mode with the
        // selected language preset, as the main window does.
        void oeffnen(bool aendern = false)
        {
            // Starting again after changing the store would read it again. That is why later
            // dialogs in one test are built directly instead of calling `oeffnen` a second time.
            t.starten();
            dialog = std::make_unique<frmSprache>(t.umgebung());
            if (aendern) {
                // In rename mode, the name preset is the catalogue's selected language.
                dialog->ModusSetzen(frmSprache::aendernModus());
                dialog->SpracheVorgeben(t.umgebung().katalog.sprache());
            }
            dialog->show();
        }
        QLineEdit *feld() const { return Kind<QLineEdit>(dialog.get(), QStringLiteral("txtSprache")); }
        QPushButton *knopf(const QString &name) const { return Kind<QPushButton>(dialog.get(), name); }
        QString label(const QString &name) const { return Kind<QLabel>(dialog.get(), name)->text(); }
        // Replaces the text as a user would: select all, then type.
        void eingeben(const QString &text) const
        {
            feld()->selectAll();
            // The field is cleared first so the typed text replaces it, and it is typed rather
            // than set so the dialog's character filter applies.
            feld()->del();
            Tippen(feld(), text);
        }
        void bestaetigen(const QString &text) const
        {
            eingeben(text);
            // Clicking OK also covers the refusal paths, where a message box appears and the
            // dialog stays open.
            knopf(QStringLiteral("btnOK"))->click();
        }
        QByteArray sprachenDat() const { return t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")); }
        Katalog &katalog() { return t.umgebung().katalog; }
    };

    static QByteArray datei(const QStringList &zeilen) { return Testumgebung::datei(zeilen); }

private slots:
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void texteImHinzufuegenModus()
    {
        Fenster f;
        f.oeffnen();
        QCOMPARE(f.dialog->objectName(), QStringLiteral("frmSprache"));
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Sprache hinzufügen"));
        // In add mode, `Modus()` is the empty string; in rename mode it is "Ändern".
        QCOMPARE(f.dialog->Modus(), QString());
        QCOMPARE(Kind<QGroupBox>(f.dialog.get(), QStringLiteral("frmInformation"))->title(),
                 QStringLiteral("Information"));
        QCOMPARE(Kind<QGroupBox>(f.dialog.get(), QStringLiteral("frmSprache"))->title(), QStringLiteral("Sprache"));
        QCOMPARE(f.label(QStringLiteral("lblInfoText")),
                 QStringLiteral("Wenn Du eine neue Sprache hinzufügen möchtest, so gib den Namen derselben in das "
                                "Textfeld unten ein und klicke anschließend auf die Schaltfläche 'Hinzufügen'"));
        QVERIFY(!Kind<QLabel>(f.dialog.get(), QStringLiteral("imgInformation"))->pixmap().isNull());
        QCOMPARE(f.label(QStringLiteral("lblWhatToDo")),
                 QStringLiteral("Gib hier die Bezeichnung der neuen Sprache ein."));
        QCOMPARE(f.label(QStringLiteral("lblSprache")), QStringLiteral("Sprache:"));
        QCOMPARE(f.knopf(QStringLiteral("btnOK"))->text(), QStringLiteral("&Hinzufügen"));
        QVERIFY(f.knopf(QStringLiteral("btnOK"))->isDefault());
        QCOMPARE(f.knopf(QStringLiteral("btnAbbrechen"))->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(f.knopf(QStringLiteral("btnHilfe"))->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(f.feld()->maxLength(), 100);

        // Help opens a topic and leaves the dialog open.
        f.knopf(QStringLiteral("btnHilfe"))->click();
        QCOMPARE(f.t.hilfe.themen, QList<int>{15});
        QVERIFY(f.dialog->isVisible());
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
        QVERIFY(!f.dialog->isVisible());
    }

    void texteImAendernModus()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.oeffnen(true);
        QCOMPARE(f.dialog->Modus(), QStringLiteral("Ändern"));
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Sprache ändern"));
        QCOMPARE(f.label(QStringLiteral("lblWhatToDo")),
                 QStringLiteral("Gib hier die neue Bezeichnung der Sprache ein."));
        QCOMPARE(f.knopf(QStringLiteral("btnOK"))->text(), QStringLiteral("Ändern"));
        // In rename mode the info text is still the one for adding.
        QCOMPARE(f.label(QStringLiteral("lblInfoText")),
                 QStringLiteral("Wenn Du eine neue Sprache hinzufügen möchtest, so gib den Namen derselben in das "
                                "Textfeld unten ein und klicke anschließend auf die Schaltfläche 'Hinzufügen'"));
        // The preset name is wholly selected, so typing replaces it.
        QCOMPARE(f.feld()->text(), QStringLiteral("Englisch"));
        QCOMPARE(f.feld()->selectedText(), QStringLiteral("Englisch"));
        Tippen(f.feld(), QStringLiteral("B"));
        QCOMPARE(f.feld()->text(), QStringLiteral("B"));
        // Escape cancels; nothing changed.
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", "Englisch"}));
    }

    void ersteSpracheHinzufuegen()
    {
        Fenster f;
        f.oeffnen();
        // Without any language, the catalogue lists a placeholder line instead of an empty list.
        QCOMPARE(f.katalog().sprachen().eintraege(), QStringList{"Es sind noch keine Sprachen vorhanden"});
        f.bestaetigen(QStringLiteral("Englisch"));
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        // The list file has a header line followed by the names, each ending in CR LF.
        QCOMPARE(f.sprachenDat(), QByteArray("Quorvant 2000-File\r\nEnglisch\r\n"));
        // Adding creates the language folder with a "Lektionen.dat" that holds only the header
        // line.
        QCOMPARE(Dateibaum(f.t.pfad(QStringLiteral("Vokabeln"))),
                 (QMap<QString, QByteArray>{{"Englisch/", {}},
                                            {"Englisch/Lektionen.dat", "Quorvant 2000-File\r\n"},
                                            {"Sprachen.dat", "Quorvant 2000-File\r\nEnglisch\r\n"}}));
        QCOMPARE(f.katalog().sprachen().eintraege(), QStringList{"Englisch"});
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Englisch"));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList{"Es sind noch keine Lektionen vorhanden"});
        QCOMPARE(f.katalog().statusSprachen(), QStringLiteral("1 Sprache vorhanden"));
    }

    void hinzufuegenSortiertUndWaehlt()
    {
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"));
        f.oeffnen();
        f.bestaetigen(QStringLiteral("französisch"));
        // The names are sorted without regard to case: with case, "Spanisch" would come before
        // "französisch"; here "französisch" comes between "Englisch" and "Spanisch".
        QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", "Englisch", QStringLiteral("französisch"), "Spanisch"}));
        QCOMPARE(f.katalog().sprache(), QStringLiteral("französisch"));
        // The new language is selected, so the lesson list shows the placeholder.
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList{"Es sind noch keine Lektionen vorhanden"});
        QCOMPARE(f.katalog().statusSprachen(), QStringLiteral("3 Sprachen vorhanden"));
        QCOMPARE(f.t.dateiLesen(QStringLiteral("Vokabeln/französisch/Lektionen.dat")),
                 QByteArray("Quorvant 2000-File\r\n"));
        // The other languages keep their files.
        QCOMPARE(f.t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")),
                 datei({"Quorvant 2000-File", "L1"}));
    }

    void blanksBleibenImNamen()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.oeffnen();
        // The blanks are kept in the file line, in the folder name and in the selection. Leading
        // blanks sort "  Latein " before "Englisch".
        f.bestaetigen(QStringLiteral("  Latein "));
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.sprachenDat(), QByteArray("Quorvant 2000-File\r\n  Latein \r\nEnglisch\r\n"));
        QVERIFY(NamenIn(f.t.pfad(QStringLiteral("Vokabeln"))).contains(QStringLiteral("  Latein ")));
        QCOMPARE(f.katalog().sprache(), QStringLiteral("  Latein "));
    }

    void abgewieseneNamen_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        // A name that exists in another case counts as the same language, and the message quotes
        // the name as typed.
        const QString vorhanden =
            QStringLiteral("Die Sprache 'englisch' existiert bereits.\nBitte gib eine andere Bezeichnung ein.");
        // Nine invalid names per mode: empty, blanks only, dot names, reserved device names (also
        // with an extension and in mixed case) and the list placeholder in lower case.
        for (const bool aendern : {false, true}) {
            const char *modus = aendern ? "rename" : "add";
            QTest::addRow("%s: empty", modus) << aendern << QString() << keineGueltigeBezeichnung();
            QTest::addRow("%s: blanks only", modus) << aendern << QStringLiteral("   ") << keineGueltigeBezeichnung();
            QTest::addRow("%s: .", modus) << aendern << QStringLiteral(".") << keineGueltigeBezeichnung();
            QTest::addRow("%s: ..", modus) << aendern << QStringLiteral("..") << keineGueltigeBezeichnung();
            QTest::addRow("%s: CON", modus) << aendern << QStringLiteral("CON") << keineGueltigeBezeichnung();
            QTest::addRow("%s: nul.txt", modus) << aendern << QStringLiteral("nul.txt") << keineGueltigeBezeichnung();
            QTest::addRow("%s: Com1", modus) << aendern << QStringLiteral("Com1") << keineGueltigeBezeichnung();
            QTest::addRow("%s: lpt9", modus) << aendern << QStringLiteral("lpt9") << keineGueltigeBezeichnung();
            QTest::addRow("%s: placeholder", modus)
                << aendern << QStringLiteral("es sind noch keine sprachen vorhanden") << keineGueltigeBezeichnung();
        }
        QTest::newRow("add: existing in other case") << false << QStringLiteral("englisch") << vorhanden;
        // Renaming into a different existing language is refused, while renaming into the own name
        // in another case is accepted (see `umbenennenInEigenenNamen`).
        QTest::newRow("rename: another existing language")
            << true << QStringLiteral("spanisch")
            << QStringLiteral("Die Sprache 'spanisch' existiert bereits.\nBitte gib eine andere Bezeichnung ein.");
    }
    void abgewieseneNamen()
    {
        QFETCH(bool, aendern);
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(2));
        // The whole program folder is captured before opening, so any write caused by a refusal
        // would show up at 442.
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.oeffnen(aendern);
        f.bestaetigen(name);

        QCOMPARE(f.t.meldungen.texte(), QStringList{meldung});
        QCOMPARE(f.t.meldungen.letzte().titel,
                 aendern ? QStringLiteral("Sprache ändern") : QStringLiteral("Sprache hinzufügen"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Information);
        QVERIFY(f.dialog->isVisible());
        // After a refusal, focus returns to the field and the typed text stays, so the user can
        // correct it.
        QCOMPARE(f.dialog->focusWidget(), f.feld());
        QCOMPARE(f.feld()->text(), name);
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
        QCOMPARE(f.katalog().sprachen().eintraege(), QStringList({"Englisch", "Spanisch"}));
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Englisch"));
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void kopfzeileSperrtDenKnopf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("frei");
        QTest::newRow("empty") << QString() << true;
        // Only the whole header line, in any case, disables OK. One character less, one more, or a
        // leading blank is an ordinary name.
        QTest::newRow("header line") << QStringLiteral("Quorvant 2000-File") << false;
        QTest::newRow("lower case") << QStringLiteral("quorvant 2000-file") << false;
        QTest::newRow("upper case") << QStringLiteral("QUORVANT 2000-FILE") << false;
        QTest::newRow("one character short") << QStringLiteral("Quorvant 2000-Fil") << true;
        QTest::newRow("one character more") << QStringLiteral("Quorvant 2000-Files") << true;
        QTest::newRow("blank before") << QStringLiteral(" Quorvant 2000-File") << true;
    }
    void kopfzeileSperrtDenKnopf()
    {
        QFETCH(QString, name);
        QFETCH(bool, frei);
        // Both modes are checked with a fresh environment each time.
        for (const bool aendern : {false, true}) {
            Fenster f;
            f.t.sprachen({"Englisch"});
            f.oeffnen(aendern);
            f.eingeben(name);
            QCOMPARE(f.knopf(QStringLiteral("btnOK"))->isEnabled(), frei);
            // Enter, the default button's key, does nothing either while it is off.
            QTest::keyClick(f.feld(), Qt::Key_Return);
            // With OK disabled, Enter does nothing. An empty name leaves OK enabled, but the
            // refusal box keeps the dialog open; any other free name is accepted and closes it.
            QCOMPARE(f.dialog->isVisible(), !frei || name.isEmpty());
            if (!frei) {
                QVERIFY(f.t.meldungen.boxen.isEmpty());
                QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", "Englisch"}));
                // One more character and it is a name like any other.
                Tippen(f.feld(), QStringLiteral("x"));
                QVERIFY(f.knopf(QStringLiteral("btnOK"))->isEnabled());
            }
            if (f.dialog->isVisible())
                f.knopf(QStringLiteral("btnAbbrechen"))->click();
        }
    }

    void zeichenfilterBeimTippenUndEinfuegen()
    {
        Fenster f;
        f.oeffnen();
        Tippen(f.feld(), QStringLiteral("a\\b/c:d*e?f\"g<h>i|j@k.l€äд"));
        // Of the typed characters, the ten from backslash to "@" and the Cyrillic letter are
        // dropped, giving 11 beeps. The dot, the euro sign and "ä" pass.
        QCOMPARE(f.feld()->text(), QStringLiteral("abcdefghijk.l€ä"));
        QCOMPARE(f.t.meldungen.signaltoene, 11);

        f.eingeben(QString());
        const int vorher = f.t.meldungen.signaltoene;
        Einfuegen(f.feld(), QStringLiteral("Neu/Alt@Mitte: Ende ☺."));
        // Pasting filters the same way: "/", "@", ":" and the smiley are removed, and at least one
        // more beep sounds.
        QCOMPARE(f.feld()->text(), QStringLiteral("NeuAltMitte Ende ."));
        QVERIFY(f.t.meldungen.signaltoene > vorher);
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    // 50 languages stop adding; a hand-made list of more keeps every one of them.
    void fuenfzigSprachenSindGenug_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::newRow("50") << 50;
        QTest::newRow("60 listed by hand") << 60;
    }
    void fuenfzigSprachenSindGenug()
    {
        QFETCH(int, anzahl);
        Fenster f;
        QStringList namen;
        for (int i = 1; i <= anzahl; ++i)
            namen.append(QStringLiteral("Sprache %1").arg(i, 2, 10, QLatin1Char('0')));
        f.t.sprachen(namen);
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.oeffnen();
        f.bestaetigen(QStringLiteral("Neu"));
        QCOMPARE(f.t.meldungen.texte(),
                 QStringList{"Es existieren bereits 50 Sprachen.\nWeitere können leider nicht hinzugefügt werden."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Sprache hinzufügen"));
        // This refusal uses the exclamation symbol and closes the dialog as rejected, unlike the
        // invalid-name refusals.
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
        QCOMPARE(f.katalog().sprachen().anzahl(), anzahl);

        // Renaming does not change the number of languages and goes on.
        f.t.meldungen.leeren();
        // The dialog is rebuilt without `oeffnen`, so the store is not read again. The preset is
        // the selected language, the first of the list.
        f.dialog = std::make_unique<frmSprache>(f.t.umgebung());
        f.dialog->ModusSetzen(frmSprache::aendernModus());
        f.dialog->SpracheVorgeben(f.katalog().sprache());
        f.dialog->show();
        f.bestaetigen(QStringLiteral("Zulu"));
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Zulu"));
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/Zulu/Lektionen.dat")));
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Sprache 01")));
        // The rename replaced the first language. "Zulu" sorts after every "Sprache NN" name, so
        // it is appended at the end.
        namen.removeFirst();
        QCOMPARE(f.sprachenDat(), datei(QStringList{"Quorvant 2000-File"} + namen + QStringList{"Zulu"}));
    }

    void neunundvierzigLassenEineZu()
    {
        Fenster f;
        QStringList namen;
        for (int i = 1; i <= 49; ++i)
            namen.append(QStringLiteral("Sprache %1").arg(i, 2, 10, QLatin1Char('0')));
        f.t.sprachen(namen);
        f.oeffnen();
        // With 49 languages, the 50th can still be added, so the limit applies only from 50 on.
        f.bestaetigen(QStringLiteral("Zulu"));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        QCOMPARE(f.katalog().sprachen().anzahl(), 50);
        QCOMPARE(f.sprachenDat(), datei(QStringList{"Quorvant 2000-File"} + namen + QStringList{"Zulu"}));
    }

    void uebriggebliebenerOrdnerWirdUebernommen()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        // A folder that "Sprachen.dat" does not list, with its lessons, and one without a list.
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Spanisch/Lektionen.dat"), datei({"Quorvant 2000-File", "Verben"}));
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Spanisch/Verben.dat"), datei({"Quorvant 2000-File", "sein@ser"}));
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Latein/alt.dat"), "von Hand");
        // The existing folder must survive adding unchanged, and its "Lektionen.dat" supplies the
        // lesson list and the selected lesson.
        const auto vorher = Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/Spanisch")));
        f.oeffnen();
        f.bestaetigen(QStringLiteral("Spanisch"));
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/Spanisch"))), vorher);
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Spanisch"));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList{"Verben"});
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Verben"));

        // This second dialog is in add mode; for a folder without a lesson list, a fresh
        // "Lektionen.dat" is written beside the file already there.
        f.dialog = std::make_unique<frmSprache>(f.t.umgebung());
        f.dialog->show();
        f.bestaetigen(QStringLiteral("Latein"));
        QCOMPARE(Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/Latein"))),
                 (QMap<QString, QByteArray>{{"Lektionen.dat", "Quorvant 2000-File\r\n"}, {"alt.dat", "von Hand"}}));
        QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", "Englisch", "Latein", "Spanisch"}));
    }

    void hinzufuegenScheitert()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        // A file stands where the folder would go.
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/Spanisch"), "keine Sprache");
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.oeffnen();
        f.bestaetigen(QStringLiteral("Spanisch"));
        QCOMPARE(f.t.meldungen.texte(),
                 QStringList{"Während dem Durchführen der nötigen Änderungen ist ein Fehler aufgetreten."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Sprache hinzufügen"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Fehler);
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
        QCOMPARE(f.katalog().sprachen().eintraege(), QStringList{"Englisch"});
        f.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void umbenennen()
    {
        Fenster f;
        f.t.sprachen({"Englisch", QStringLiteral("Französisch")});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Verben"), Testumgebung::vokabeln(3));
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Zahlen"), Testumgebung::vokabeln(1));
        const auto lektionen = Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/Englisch")));
        f.oeffnen(true);
        f.bestaetigen(QStringLiteral("Amerikanisch"));
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        // The folder moves with all its lesson files, the list is re-sorted, and the first lesson
        // is selected.
        QVERIFY(!f.t.existiert(QStringLiteral("Vokabeln/Englisch")));
        QCOMPARE(Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/Amerikanisch"))), lektionen);
        QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", "Amerikanisch", QStringLiteral("Französisch")}));
        QCOMPARE(f.katalog().sprachen().eintraege(), QStringList({"Amerikanisch", QStringLiteral("Französisch")}));
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Amerikanisch"));
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList({"Verben", "Zahlen"}));
        QCOMPARE(f.katalog().lektion(), QStringLiteral("Verben"));
    }

    void umbenennenInEigenenNamen_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::newRow("upper case") << QStringLiteral("ENGLISCH");
        QTest::newRow("lower case") << QStringLiteral("englisch");
        QTest::newRow("the same name") << QStringLiteral("Englisch");
    }
    void umbenennenInEigenenNamen()
    {
        QFETCH(QString, neu);
        Fenster f;
        f.t.sprachen({"Englisch", "Spanisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Verben"), Testumgebung::vokabeln(3));
        const auto lektionen = Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/Englisch")));
        f.oeffnen(true);
        f.bestaetigen(neu);
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(f.t.meldungen.boxen.isEmpty());
        // Afterwards the folder carries exactly the new spelling, with no second folder in the old
        // case left beside it.
        QCOMPARE(NamenIn(f.t.pfad(QStringLiteral("Vokabeln"))), QStringList({neu, "Spanisch", "Sprachen.dat"}));
        QCOMPARE(Dateibaum(f.t.pfad(QStringLiteral("Vokabeln/") + neu)), lektionen);
        QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", neu, "Spanisch"}));
        QCOMPARE(f.katalog().sprache(), neu);
        QCOMPARE(f.katalog().lektionen().eintraege(), QStringList{"Verben"});
    }

    void umbenennenAufUebriggebliebenenOrdnerScheitert()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Verben"), Testumgebung::vokabeln(2));
        f.t.dateiSchreiben(QStringLiteral("Vokabeln/alt/Lektionen.dat"), datei({"Quorvant 2000-File", "x"}));
        const auto vorher = Dateibaum(f.t.programmOrdner());
        f.oeffnen(true);
        // The leftover folder is found in any case.
        f.bestaetigen(QStringLiteral("Alt"));
        QCOMPARE(f.t.meldungen.texte(),
                 QStringList{"Während dem Durchführen der nötigen Änderungen ist ein Fehler aufgetreten."});
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("Sprache ändern"));
        QCOMPARE(f.t.meldungen.letzte().symbol, Symbol::Fehler);
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(Dateibaum(f.t.programmOrdner()), vorher);
        QCOMPARE(f.katalog().sprachen().eintraege(), QStringList{"Englisch"});
        QCOMPARE(f.katalog().sprache(), QStringLiteral("Englisch"));

        // A correction then goes through.
        f.t.meldungen.leeren();
        // A second try in the same dialog succeeds and leaves the leftover folder in place.
        f.bestaetigen(QStringLiteral("Britisch"));
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.sprachenDat(), datei({"Quorvant 2000-File", "Britisch"}));
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/Britisch/Verben.dat")));
        QVERIFY(f.t.existiert(QStringLiteral("Vokabeln/alt/Lektionen.dat")));
    }

    void hauptfensterZeigtDasErgebnis()
    {
        Fenster f;
        f.t.sprachen({"Englisch", QStringLiteral("Französisch"), "Spanisch"});
        f.t.lektion(QStringLiteral("Englisch"), QStringLiteral("Verben"));
        f.t.lektion(QStringLiteral("Spanisch"), QStringLiteral("Zahlen"));
        f.t.lektion(QStringLiteral("Spanisch"), QStringLiteral("Farben"));
        f.oeffnen(true);
        // The main window is created after the dialog and is expected to show each result once OK
        // is clicked.
        frmHaupt haupt(f.t.umgebung());
        haupt.show();
        // Returns the text of the selected row of a list view, or an empty string when nothing is
        // selected.
        const auto auswahl = [&haupt](const QString &liste) {
            const QModelIndexList zeilen = Kind<QListView>(&haupt, liste)->selectionModel()->selectedRows();
            return zeilen.isEmpty() ? QString() : zeilen.first().data().toString();
        };
        const auto panel = [&haupt](int n) { return Kind<QLabel>(&haupt, QStringLiteral("Panel%1").arg(n))->text(); };

        f.bestaetigen(QStringLiteral("Amerikanisch"));
        QCOMPARE(auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Amerikanisch"));
        QCOMPARE(auswahl(QStringLiteral("lstLektionen")), QStringLiteral("Verben"));
        // Panel 1 shows the number of languages and panel 2 the number of lessons of the selected
        // language.
        QCOMPARE(panel(1), QStringLiteral("3 Sprachen vorhanden"));
        QCOMPARE(panel(2), QStringLiteral("1 Lektion vorhanden"));

        // Add mode: the new language gets selected, and with no lessons no lesson row is selected.
        f.dialog = std::make_unique<frmSprache>(f.t.umgebung());
        f.dialog->show();
        f.bestaetigen(QStringLiteral("Latein"));
        QCOMPARE(auswahl(QStringLiteral("lstSprachen")), QStringLiteral("Latein"));
        QCOMPARE(auswahl(QStringLiteral("lstLektionen")), QString());
        QCOMPARE(panel(1), QStringLiteral("4 Sprachen vorhanden"));
        QCOMPARE(panel(2), QStringLiteral("0 Lektionen vorhanden"));
        QCOMPARE(f.sprachenDat(),
                 datei({"Quorvant 2000-File", "Amerikanisch", QStringLiteral("Französisch"), "Latein", "Spanisch"}));
        haupt.hide();
    }

    void sprachenDatNichtSchreibbar()
    {
        Fenster f;
        f.t.sprachen({"Englisch"});
        f.oeffnen();
        // "Sprachen.dat" turns into a folder: it cannot be rewritten.
        QFile::remove(f.t.pfad(QStringLiteral("Vokabeln/Sprachen.dat")));
        QDir().mkdir(f.t.pfad(QStringLiteral("Vokabeln/Sprachen.dat")));
        f.bestaetigen(QStringLiteral("Spanisch"));
        QCOMPARE(f.t.meldungen.texte(), QStringList{"Schwerer I/O-Fehler bei Dateizugriff."});
        // An I/O error box appears and the dialog closes, unlike the folder-creation failure,
        // which keeps it open.
        QCOMPARE(f.t.meldungen.letzte().titel, QStringLiteral("I/O-Fehler 3"));
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(QFileInfo(f.t.pfad(QStringLiteral("Vokabeln/Sprachen.dat"))).isDir());
    }
};

LEXIBOR_TEST_MAIN(tst_Sprache)
#include "tst_sprache.moc"
