/*
 * Tests the options dialog frmOptions against the Einstellungen record of a test environment. The
 * Schalter table pairs each check box's object name with a pointer to its int flag and with the
 * tab page it sits on, so loops can compare, toggle and reset all check boxes alike. umstellen
 * moves every edited setting away from its default. Dialogfenster owns a shown dialog and finds
 * its controls by object name. The record changes only on OK, and out-of-range entries in the
 * number boxes are refused with a message box the environment collects.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "testing/Optionen.h"
#include "testing/ui/frmOptions.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

// The options dialog driven by its object names: every control against its setting,
// the enabling rules, the time boxes, the standards of each page, OK and Abbrechen.
class tst_Optionen : public QObject
{
    Q_OBJECT

private:
    // One check box: its object name, a pointer to its int member in Einstellungen (1 means
    // ticked, 0 not), and its tab page counted from 1.
    struct Schalter
    {
        const char *name;
        int Einstellungen::*feld;
        int seite;
    };

    // Every check box with its flag and page.
    static QList<Schalter> schalter()
    {
        // Page 5 has no check box; its number boxes are checked in lernplanfeldVerlassen.
        return {{"chkSchreibungBeachten", &Einstellungen::Schreibung, 1},
                {"chkMuddled", &Einstellungen::Muddled, 1},
                {"chkBerichtigungsfenster", &Einstellungen::BerichtungsWindow, 1},
                {"chkErgebnisfenster", &Einstellungen::ResultWindow, 1},
                {"chkErsterBuchstabe", &Einstellungen::ErsterBuchstabe, 1},
                {"chkZeitlimit", &Einstellungen::Zeitlimit, 2},
                {"chkFehlerkasten", &Einstellungen::Fehlerkasten, 3},
                {"chkGekonntesEntfernen", &Einstellungen::GekonnteEntfernen, 3},
                {"chkDruckerBenutzen", &Einstellungen::DruckerBenutzen, 4},
                {"chkSeitenansicht", &Einstellungen::Seitenansicht, 4},
                {"chkSicherheitsabfrage", &Einstellungen::Sicherheitsabfrage, 4},
                {"chkBenutzername", &Einstellungen::BenutzerDialogZeigen, 4}};
    }

    // Every setting the dialog edits, turned away from its default.
    static void umstellen(Einstellungen &e)
    {
        for (const Schalter &s : schalter())
            e.*s.feld = 1 - (Einstellungen().*s.feld);
        // The other settings get values that differ from the defaults seen in standards(): 45 and
        // 7 seconds against slider starts of 120 and 3, and 80, 5 and 365 against 90, 20 and
        // 36500.
        e.Abfragerichtung = false;
        e.Absolut = true;
        e.AbsolutTime = 45;
        e.IndividuellTime = 7;
        e.Behaltensquote = 80;
        e.NeueVokabelnProTag = 5;
        e.LaengsterAbstandInTagen = 365;
    }

    // Owns one dialog for one test and shows it on construction; tests end it with OK or Abbrechen
    // so that no window is left for the cleanup check.
    struct Dialogfenster
    {
        explicit Dialogfenster(Testumgebung &t)
            : fenster(t.umgebung(), nullptr)
        {
            fenster.show();
        }
        template<class T = QWidget>
        T *k(const QString &name)
        {
            // A missing control aborts the whole run through qFatal instead of failing one
            // comparison.
            T *kind = Kind<T>(&fenster, name);
            if (!kind)
                qFatal("Kein Steuerelement %s", qPrintable(name));
            return kind;
        }
        QCheckBox *chk(const char *name) { return k<QCheckBox>(QString::fromLatin1(name)); }
        // Index 0 is the absolute-limit row and 1 the relative row, as in the object names
        // "optZeitlimit(0)" and "optZeitlimit(1)".
        QRadioButton *opt(int i) { return k<QRadioButton>(QStringLiteral("optZeitlimit(%1)").arg(i)); }
        QSlider *sld(int i) { return k<QSlider>(QStringLiteral("sldZeitlimit(%1)").arg(i)); }
        QLineEdit *txt(int i) { return k<QLineEdit>(QStringLiteral("txtZeitlimit(%1)").arg(i)); }
        QPushButton *knopf(const QString &name) { return k<QPushButton>(name); }
        QTabWidget *tabs() { return k<QTabWidget>(QStringLiteral("Tabs")); }
        // Pages are counted from 1, as in the Schalter table and the Blatt(n) names, so the tab
        // index is one lower.
        void seite(int nummer) { tabs()->setCurrentIndex(nummer - 1); }
        bool aktiv()
        {
            // Focus and focus-out checks need an active window, so tests that type into a box wait
            // for this first.
            fenster.activateWindow();
            return QTest::qWaitForWindowActive(&fenster);
        }
        // Types into a time box and leaves it with Tab, as a user would.
        void eingeben(int i, const QString &text)
        {
            // The time boxes sit on page 2, which must be shown before a box can take the focus.
            seite(2);
            txt(i)->setFocus(Qt::MouseFocusReason);
            txt(i)->clear();
            QTest::keyClicks(txt(i), text);
            // Leaving with Tab is when the dialog checks the entry; a refused entry puts the focus
            // back into the box.
            QTest::keyClick(txt(i), Qt::Key_Tab);
        }
        // The enabled state of both limit rows: option, slider, box, each row.
        QList<bool> zeitfreigabe()
        {
            // Six flags in order: option, slider and box of row 0, then the same for row 1; e.g.
            // an absolute limit gives true, true, true, true, false, false, because both options
            // are enabled but only the chosen row's slider and box.
            QList<bool> f;
            for (int i = 0; i < 2; ++i)
                f << opt(i)->isEnabled() << sld(i)->isEnabled() << txt(i)->isEnabled();
            return f;
        }

        // Built with the environment and no parent.
        frmOptions fenster;
    };

private slots:
    // Runs after every test function, so a dialog still open fails the test that left it.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void beschriftungen()
    {
        Testumgebung t;
        Dialogfenster d(t);
        QCOMPARE(d.fenster.objectName(), QStringLiteral("frmOptions"));
        QCOMPARE(d.fenster.windowTitle(), QStringLiteral("Einstellungen ändern"));
        QStringList reiter;
        for (int i = 0; i < d.tabs()->count(); ++i)
            reiter << d.tabs()->tabText(i) << d.tabs()->widget(i)->objectName();
        // Tab texts with their mnemonics alternate with each page's object name, and the first
        // page is current when the dialog opens.
        QCOMPARE(reiter, (QStringList{"&Vokabelabfrage", "Blatt(1)", "&Abfrage auf Zeit", "Blatt(2)", "&Fehlerkasten",
                                      "Blatt(3)", "&Sonstige Einstellungen", "Blatt(4)", "&Lernplan", "Blatt(5)"}));
        QCOMPARE(d.tabs()->currentIndex(), 0);

        const QList<QPair<QString, QString>> texte{
            {"chkSchreibungBeachten", QStringLiteral("&Auf Groß- und Kleinschreibung achten")},
            {"chkMuddled", "&Vokabeln durcheinander abfragen"},
            {"chkBerichtigungsfenster", "Bei fal&scher Vokabeleingabe Berichtigungsfenster einblenden"},
            {"chkErgebnisfenster", "&Nach der Abfrage Ergebnisfenster einblenden"},
            {"chkErsterBuchstabe", "D&en ersten Buchstaben anzeigen"},
            {"comDeutschSprache", "&Deutsch - Fremdsprache (Standard)"},
            {"comSpracheDeutsch", "&Fremdsprache - Deutsch"},
            {"chkZeitlimit", "&Zeitlimit bei Vokabelabfragen aktivieren"},
            {"optZeitlimit(0)", "&Absolutes Zeitmlimit"},
            {"optZeitlimit(1)", "&Relatives Zeitlimit (pro Vokabel)"},
            {"chkFehlerkasten", "&Fehlerkasten aktivieren"},
            {"chkGekonntesEntfernen", "&Gekonnte Vokabeln aus dem Fehlerkasten entfernen"},
            {"chkDruckerBenutzen", "D&rucker benutzen"},
            {"btnDruckerEinrichten", "Drucker &einrichten"},
            {"chkSeitenansicht", "Vor dem Drucken eine Seitenansicht &zeigen"},
            {"chkSicherheitsabfrage", "&Sicherheitsabfrage einblenden"},
            {"chkBenutzername", "&Den Dialog bei jedem Start anzeigen"},
            {"btnHilfe", "&Hilfe"},
            {"btnStandards", "&Standards"},
            {"btnAbbrechen", "&Abbrechen"},
            {"btnOK", "&OK"}};
        // Check boxes, radio buttons and push buttons all derive from QAbstractButton, so one
        // lookup type serves all of them.
        for (const auto &[name, text] : texte)
            QCOMPARE(d.k<QAbstractButton>(name)->text(), text);

        QStringList rahmen;
        // Only direct children are collected, from the dialog first and then pages 1 to 5, which
        // fixes the order of the expected titles; nested group boxes are not counted.
        for (const char *name : {"frmOptions", "Blatt(1)", "Blatt(2)", "Blatt(3)", "Blatt(4)", "Blatt(5)"}) {
            QWidget *eltern = qstrcmp(name, "frmOptions") == 0 ? &d.fenster : d.k(QString::fromLatin1(name));
            for (const QGroupBox *box : eltern->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
                rahmen.append(box->title());
        }
        QCOMPARE(rahmen, (QStringList{"Information", QStringLiteral("Standardeinstellungsmöglichkeiten"),
                                      QStringLiteral("Erweiterte Einstellungsmöglichkeiten"), "Abfragerichtung",
                                      "Aussprache", "Zeitlimit", "Fehlerkasten", "Ausgabe", "Sicherheitsabfrage",
                                      QStringLiteral("Benutzernamen auswählen"), "Wiederholen nach Lernplan"}));
        QStringList labels;
        // Labels with empty text are skipped; each listed text must appear somewhere, in any
        // order.
        for (const QLabel *label : d.fenster.findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                labels.append(label->text());
        }
        for (const QString &text :
             {QStringLiteral(
                  "Mit Hilfe dieses Dialogs kannst Du den Lexibor an Deine Bedürfnisse anpassen. Um "
                  "Einstellungen vorzunehmen, sollten die unten sichtbaren Werkzeuge genutzt werden. So kann "
                  "beispielsweise der Ablauf der Vokabelabfrage individuell konfiguriert werden."),
              QStringLiteral("Als zusätzliche Lernhilfe kann der erste Buchstabe der abgefragten Vokabel angezeigt "
                             "werden."),
              QStringLiteral("Für die Vokabelabfrage kann ein Zeitlimit gesetzt werden, um beispielsweise "
                             "Stresssituationen bei Vokabeltests zu simulieren."),
              QStringLiteral("Weiterhin kann die Auswahl zwischen absolutem und relativem Zeitlimit getroffen werden. "
                             "Beim absoluten ist die Dauer der Abfrage unabhängig von der Größe der Lektion immer "
                             "gleich lang. Beim relativen jedoch passt es sich automatisch an die Größe der Lektion "
                             "an."),
              QStringLiteral("Der Fehlerkasten fungiert innerhalb jeder Sprache als eigenständige Lektion. Er enthält "
                             "- sofern aktiviert - alle Vokabeln, die bei einer Abfrage nicht korrekt eingegeben "
                             "wurden. So kann man gezielt lernen."),
              QStringLiteral("Sollen bei der Abfrage der Vokabeln des Fehlerkastens die Vokabeln, die nun gekonnt "
                             "sind, aus dem Fehlerkasten entfernt werden ?"),
              QStringLiteral("Soll bei der Vokabelabfrage neben dem Monitor auch der Drucker als Ausgabegerät genutzt "
                             "werden ?"),
              QStringLiteral("Soll vor dem Löschen von Lektionen eine Sicherheitsabfrage  eingeblendet werden ?"),
              QStringLiteral("Soll bei jedem Start eine Möglichkeit zur Auswahl des Benutzernamens angezeigt werden "
                             "?")})
            QVERIFY2(labels.contains(text), qPrintable(text));
        // Exactly two labels read "Sekunden".
        QCOMPARE(labels.count(QStringLiteral("Sekunden")), 2);
        // The absolute limit runs from 1 to 180 seconds and the relative one from 1 to 60; the
        // refusal messages name these same bounds.
        QCOMPARE(d.sld(0)->minimum(), 1);
        QCOMPARE(d.sld(0)->maximum(), 180);
        QCOMPARE(d.sld(1)->minimum(), 1);
        QCOMPARE(d.sld(1)->maximum(), 60);

        // Help goes to the environment's help double with topic 11; Abbrechen then closes the
        // dialog.
        d.knopf(QStringLiteral("btnHilfe"))->click();
        QCOMPARE(t.hilfe.themen, QList<int>{11});
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void reiterZeigtSeineSeite()
    {
        Testumgebung t;
        Dialogfenster d(t);
        // Visibility means something only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&d.fenster));
        for (int seite = 1; seite <= 5; ++seite) {
            d.seite(seite);
            // Exactly one page is visible at a time: the one just chosen.
            for (int andere = 1; andere <= 5; ++andere)
                QCOMPARE(d.k(QStringLiteral("Blatt(%1)").arg(andere))->isVisible(), andere == seite);
        }
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void ladenUndOK_data()
    {
        QTest::addColumn<bool>("umgestellt");
        QTest::newRow("defaults") << false;
        QTest::newRow("every setting changed") << true;
    }

    // The controls show the record; OK after unticking and ticking everything back stores
    // it unchanged, and OK after flipping every control stores the flipped values.
    void ladenUndOK()
    {
        QFETCH(bool, umgestellt);
        Testumgebung t;
        Einstellungen &e = t.umgebung().einstellungen;
        if (umgestellt)
            umstellen(e);
        // Fields the dialog does not show get recognisable values, to prove that OK leaves them
        // alone.
        e.Benutzer = QStringLiteral("Anna@Bert");
        e.AnzahlVokabeln = 17;
        // vorher is a copy taken before the dialog opens, so the checks compare against the
        // original values while e is the live record the dialog writes into.
        const Einstellungen vorher = e;

        Dialogfenster d(t);
        for (const Schalter &s : schalter())
            QVERIFY2(d.chk(s.name)->isChecked() == (vorher.*s.feld == 1), s.name);
        QCOMPARE(d.k<QRadioButton>(QStringLiteral("comDeutschSprache"))->isChecked(), vorher.Abfragerichtung);
        QCOMPARE(d.k<QRadioButton>(QStringLiteral("comSpracheDeutsch"))->isChecked(), !vorher.Abfragerichtung);
        QCOMPARE(d.opt(0)->isChecked(), vorher.Absolut);
        QCOMPARE(d.opt(1)->isChecked(), !vorher.Absolut);
        QCOMPARE(d.sld(0)->value(), vorher.AbsolutTime);
        QCOMPARE(d.sld(1)->value(), vorher.IndividuellTime);
        QCOMPARE(d.txt(0)->text(), QString::number(vorher.AbsolutTime));
        QCOMPARE(d.txt(1)->text(), QString::number(vorher.IndividuellTime));

        // Each box's page is shown first; setChecked changes even a disabled box, so every flag
        // flips whatever the enabling rules say.
        for (const Schalter &s : schalter()) {
            d.seite(s.seite);
            d.chk(s.name)->setChecked(!d.chk(s.name)->isChecked());
        }
        // Choosing the unchecked direction and limit option inverts both booleans.
        d.k<QRadioButton>(vorher.Abfragerichtung ? QStringLiteral("comSpracheDeutsch")
                                                 : QStringLiteral("comDeutschSprache"))
            ->setChecked(true);
        d.opt(vorher.Absolut ? 1 : 0)->setChecked(true);
        // The sliders go to opposite ends of their ranges, 180 and 1, values that differ from both
        // the defaults and umstellen's values.
        d.sld(0)->setValue(180);
        d.sld(1)->setValue(1);
        d.knopf(QStringLiteral("btnOK"))->click();
        QVERIFY(!d.fenster.isVisible());
        QCOMPARE(d.fenster.result(), int(QDialog::Accepted));

        for (const Schalter &s : schalter())
            QVERIFY2(e.*s.feld == 1 - vorher.*s.feld, s.name);
        QCOMPARE(e.Abfragerichtung, !vorher.Abfragerichtung);
        QCOMPARE(e.Absolut, !vorher.Absolut);
        QCOMPARE(e.AbsolutTime, 180);
        QCOMPARE(e.IndividuellTime, 1);
        // What the dialog does not show stays as it was.
        QCOMPARE(e.Benutzer, QStringLiteral("Anna@Bert"));
        QCOMPARE(e.AnzahlVokabeln, 17);
        // The record reaches the settings store only when the program ends.
        QVERIFY(t.einstellungsspeicher.werte.isEmpty());
    }

    void abbrechenVerwirft()
    {
        Testumgebung t;
        Einstellungen &e = t.umgebung().einstellungen;
        umstellen(e);
        Dialogfenster d(t);
        // Clicks act like a user, so a box disabled at that moment keeps its state; whatever the
        // controls show, Abbrechen must leave the record untouched.
        for (const Schalter &s : schalter()) {
            d.seite(s.seite);
            d.chk(s.name)->click();
        }
        d.k<QRadioButton>(QStringLiteral("comDeutschSprache"))->click();
        d.sld(0)->setValue(100);
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
        QVERIFY(!d.fenster.isVisible());
        QCOMPARE(d.fenster.result(), int(QDialog::Rejected));
        // The expected record is switched the same way, so any field the dialog wrote would show
        // as a difference.
        Einstellungen erwartet;
        umstellen(erwartet);
        for (const Schalter &s : schalter())
            QVERIFY2(e.*s.feld == erwartet.*s.feld, s.name);
        QCOMPARE(e.Abfragerichtung, false);
        QCOMPARE(e.AbsolutTime, 45);
    }

    void escapeBrichtAb()
    {
        Testumgebung t;
        frmOptions fenster(t.umgebung(), nullptr);
        // exec() runs its own modal loop, so the steps are scripted through Modal, which hands the
        // dialog to the lambda; Escape rejects the dialog after the click changed only the
        // control.
        Modal m([](QWidget *dialog) {
            Kind<QCheckBox>(dialog, QStringLiteral("chkMuddled"))->click();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(fenster.exec(), int(QDialog::Rejected));
        QVERIFY(m.ausgefuehrt());
        QCOMPARE(t.umgebung().einstellungen.Muddled, 1);
    }

    void zeitlimitFreigabe_data()
    {
        QTest::addColumn<int>("zeitlimit");
        QTest::addColumn<bool>("absolut");
        QTest::addColumn<QList<bool>>("freigabe");
        // Without a limit all six are disabled whichever option is set; with a limit both options
        // are enabled, and only the chosen row's slider and box.
        QTest::newRow("no limit, absolute") << 0 << true << QList<bool>(6, false);
        QTest::newRow("no limit, relative") << 0 << false << QList<bool>(6, false);
        QTest::newRow("absolute limit") << 1 << true << QList<bool>{true, true, true, true, false, false};
        QTest::newRow("relative limit") << 1 << false << QList<bool>{true, false, false, true, true, true};
    }

    void zeitlimitFreigabe()
    {
        QFETCH(int, zeitlimit);
        QFETCH(bool, absolut);
        QFETCH(QList<bool>, freigabe);
        Testumgebung t;
        // Zeitlimit is an int flag, with 1 meaning the limit is on.
        t.umgebung().einstellungen.Zeitlimit = zeitlimit;
        t.umgebung().einstellungen.Absolut = absolut;
        Dialogfenster d(t);
        QCOMPARE(d.zeitfreigabe(), freigabe);
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void freigabeFolgtDerAuswahl()
    {
        Testumgebung t;
        Dialogfenster d(t);
        QVERIFY(QTest::qWaitForWindowExposed(&d.fenster));
        d.seite(2);
        QCOMPARE(d.zeitfreigabe(), QList<bool>(6, false));
        // Ticking the limit enables the relative row, since that option is the one selected here;
        // choosing the absolute option then moves the enabling to row 0.
        d.chk("chkZeitlimit")->click();
        QCOMPARE(d.zeitfreigabe(), (QList<bool>{true, false, false, true, true, true}));
        d.opt(0)->click();
        QCOMPARE(d.zeitfreigabe(), (QList<bool>{true, true, true, true, false, false}));
        // Unticking disables all six, but the absolute option stays selected and is stored on OK.
        d.chk("chkZeitlimit")->click();
        QCOMPARE(d.zeitfreigabe(), QList<bool>(6, false));
        QVERIFY(d.opt(0)->isChecked());

        // The error box: unticking greys the second box but keeps its tick, and OK stores both.
        d.seite(3);
        QVERIFY(d.chk("chkGekonntesEntfernen")->isEnabled());
        // Clicking ticks the second box (stored as 1 at the end); unticking the error box then
        // disables it.
        d.chk("chkGekonntesEntfernen")->click();
        d.chk("chkFehlerkasten")->click();
        QVERIFY(!d.chk("chkGekonntesEntfernen")->isEnabled());
        QVERIFY(d.chk("chkGekonntesEntfernen")->isChecked());

        d.seite(4);
        // The printer setup button follows chkDruckerBenutzen, which is off here.
        QVERIFY(!d.knopf(QStringLiteral("btnDruckerEinrichten"))->isEnabled());
        d.chk("chkDruckerBenutzen")->click();
        QVERIFY(d.knopf(QStringLiteral("btnDruckerEinrichten"))->isEnabled());
        d.chk("chkDruckerBenutzen")->click();
        QVERIFY(!d.knopf(QStringLiteral("btnDruckerEinrichten"))->isEnabled());

        d.knopf(QStringLiteral("btnOK"))->click();
        const Einstellungen &e = t.umgebung().einstellungen;
        // The disabled box's tick is stored as 1, and the limit is stored off while the absolute
        // option chosen before is still saved.
        QCOMPARE(e.Fehlerkasten, 0);
        QCOMPARE(e.GekonnteEntfernen, 1);
        QCOMPARE(e.Zeitlimit, 0);
        QCOMPARE(e.Absolut, true);
    }

    void schiebereglerSchreibtInsFeld()
    {
        Testumgebung t;
        Dialogfenster d(t);
        // Moving a slider writes its value into the box at once, also at the end of the range.
        d.sld(0)->setValue(77);
        QCOMPARE(d.txt(0)->text(), QStringLiteral("77"));
        d.sld(1)->setValue(d.sld(1)->maximum());
        QCOMPARE(d.txt(1)->text(), QStringLiteral("60"));
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
    }

    void zeitfeldVerlassen_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("angezeigt");
        QTest::addColumn<int>("regler");
        QTest::addColumn<QString>("meldung");

        const QString bis180 = QStringLiteral("Bitte gib einen Wert ein, der zwischen 1 und 180 liegt.");
        const QString bis60 = QStringLiteral("Bitte gib einen Wert ein, der zwischen 1 und 60 liegt.");
        // Adds one row: name, row index, the typed text, the text shown after leaving, the
        // slider's value afterwards, and the expected message, empty when none.
        const auto fall = [](const char *name, int feld, const char *eingabe, const char *angezeigt, int regler,
                             const QString &meldung) {
            QTest::newRow(name) << feld << QString::fromUtf8(eingabe) << QString::fromUtf8(angezeigt) << regler
                                << meldung;
        };
        // The sliders start at 120 and 3.
        fall("absolute 200", 0, "200", "200", 120, bis180);
        fall("absolute 180", 0, "180", "180", 180, {});
        fall("absolute 181", 0, "181", "181", 120, bis180);
        fall("absolute 1", 0, "1", "1", 1, {});
        fall("absolute 0", 0, "0", "0", 120, bis180);
        // Text without a leading number reads as 0, is shown as 0 and is refused as below 1; an
        // empty box does the same.
        fall("absolute text", 0, "abc", "0", 120, bis180);
        fall("absolute empty", 0, "", "0", 120, bis180);
        fall("absolute negative", 0, "-5", "-5", 120, bis180);
        // Only the leading number counts: "45 Sekunden" becomes 45 and is taken.
        fall("absolute number then text", 0, "45 Sekunden", "45", 45, {});
        // Leading blanks and zeros vanish, so "  007" is shown as 7.
        fall("absolute leading blanks and zeros", 0, "  007", "7", 7, {});
        // A number far beyond the range is kept as typed but refused, and the slider stays at 120.
        fall("absolute too long a number", 0, "99999999999", "99999999999", 120, bis180);
        // Decimals are cut, not rounded: 12.7 becomes 12, 0.9 becomes 0 and is refused, and a
        // comma ends the number like any other text.
        fall("relative 12.7", 1, "12.7", "12", 12, {});
        fall("relative 60", 1, "60", "60", 60, {});
        fall("relative 61", 1, "61", "61", 3, bis60);
        fall("relative 0.9", 1, "0.9", "0", 3, bis60);
        fall("relative comma", 1, "12,7", "12", 12, {});
    }

    void zeitfeldVerlassen()
    {
        QFETCH(int, feld);
        QFETCH(QString, eingabe);
        QFETCH(QString, angezeigt);
        QFETCH(int, regler);
        QFETCH(QString, meldung);
        Testumgebung t;
        // With the limit on and the tested row's option chosen, that row's slider and box are
        // enabled.
        t.umgebung().einstellungen.Zeitlimit = 1;
        t.umgebung().einstellungen.Absolut = feld == 0;
        Dialogfenster d(t);
        QVERIFY(d.aktiv());
        d.eingeben(feld, eingabe);
        QCOMPARE(d.txt(feld)->text(), angezeigt);
        QCOMPARE(d.sld(feld)->value(), regler);
        if (meldung.isEmpty()) {
            QVERIFY(t.meldungen.boxen.isEmpty());
            // An accepted entry lets Tab move the focus on.
            QVERIFY(!d.txt(feld)->hasFocus());
        } else {
            QCOMPARE(t.meldungen.boxen.size(), 1);
            QCOMPARE(t.meldungen.letzte().text, meldung);
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Einstellungen ändern"));
            QCOMPARE(t.meldungen.letzte().symbol, Symbol::Information);
            QVERIFY(!t.meldungen.letzte().frage);
            // A refusal puts the focus back into the same box.
            QCOMPARE(QApplication::focusWidget(), d.txt(feld));
        }
        // OK takes the slider's value, also after a refusal.
        d.knopf(QStringLiteral("btnOK"))->click();
        QVERIFY(!d.fenster.isVisible());
        QCOMPARE(feld == 0 ? t.umgebung().einstellungen.AbsolutTime : t.umgebung().einstellungen.IndividuellTime,
                 regler);
        // OK after a refusal does not check the box again: the message count stays as it was.
        QCOMPARE(t.meldungen.boxen.size(), meldung.isEmpty() ? 0 : 1);
    }

    void eingabeMitEnterBestaetigt()
    {
        Testumgebung t;
        t.umgebung().einstellungen.Zeitlimit = 1;
        Dialogfenster d(t);
        QVERIFY(d.aktiv());
        d.seite(2);
        d.txt(1)->setFocus();
        d.txt(1)->selectAll();
        QTest::keyClicks(d.txt(1), QStringLiteral("25"));
        // Return takes the in-range value and also closes the dialog with OK, showing no message.
        QTest::keyClick(d.txt(1), Qt::Key_Return);
        QVERIFY(!d.fenster.isVisible());
        QCOMPARE(t.umgebung().einstellungen.IndividuellTime, 25);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void verweigerteEingabeMitEnter()
    {
        Testumgebung t;
        t.umgebung().einstellungen.Zeitlimit = 1;
        Dialogfenster d(t);
        QVERIFY(d.aktiv());
        d.seite(2);
        d.txt(1)->setFocus();
        d.txt(1)->selectAll();
        QTest::keyClicks(d.txt(1), QStringLiteral("99"));
        QTest::keyClick(d.txt(1), Qt::Key_Return);
        // Refused as on leaving the box; the slider's value is stored.
        QCOMPARE(t.meldungen.texte(), QStringList{"Bitte gib einen Wert ein, der zwischen 1 und 60 liegt."});
        QVERIFY(!d.fenster.isVisible());
        // 3 is the relative slider's starting value, which the refused 99 never replaced.
        QCOMPARE(t.umgebung().einstellungen.IndividuellTime, 3);
    }

    void nullSekundenAusDenEinstellungen()
    {
        // The settings accept 0 seconds, the sliders start at 1.
        Testumgebung t;
        // 0 is below the sliders' minimum of 1, so each slider is clamped and its box shows 1.
        t.umgebung().einstellungen.AbsolutTime = 0;
        t.umgebung().einstellungen.IndividuellTime = 0;
        {
            Dialogfenster d(t);
            QCOMPARE(d.sld(0)->value(), 1);
            QCOMPARE(d.txt(0)->text(), QStringLiteral("1"));
            QCOMPARE(d.txt(1)->text(), QStringLiteral("1"));
            d.knopf(QStringLiteral("btnAbbrechen"))->click();
        }
        // Abbrechen keeps the stored 0; only OK writes the clamped 1 back.
        QCOMPARE(t.umgebung().einstellungen.AbsolutTime, 0);
        Dialogfenster d(t);
        d.knopf(QStringLiteral("btnOK"))->click();
        QCOMPARE(t.umgebung().einstellungen.AbsolutTime, 1);
        QCOMPARE(t.umgebung().einstellungen.IndividuellTime, 1);
    }

    // The review's number boxes: taken when in range, else refused as the time boxes are,
    // with the focus back in the box; OK keeps the value last taken.
    void lernplanfeldVerlassen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<QString>("meldung");
        // The ranges are 70 to 97, 0 to 1000 and 1 to 36500; after a refusal OK stores the value
        // the dialog opened with: 90, 20 or 36500.
        const QString quote = QStringLiteral("Bitte gib einen Wert ein, der zwischen 70 und 97 liegt.");
        const QString neue = QStringLiteral("Bitte gib einen Wert ein, der zwischen 0 und 1000 liegt.");
        const QString abstand = QStringLiteral("Bitte gib einen Wert ein, der zwischen 1 und 36500 liegt.");
        QTest::newRow("retention 85") << "txtBehaltensquote"
                                      << "85" << 85 << QString();
        QTest::newRow("retention 70") << "txtBehaltensquote"
                                      << "70" << 70 << QString();
        QTest::newRow("retention 97") << "txtBehaltensquote"
                                      << "97" << 97 << QString();
        QTest::newRow("retention 69") << "txtBehaltensquote"
                                      << "69" << 90 << quote;
        QTest::newRow("retention 98") << "txtBehaltensquote"
                                      << "98" << 90 << quote;
        QTest::newRow("retention text") << "txtBehaltensquote"
                                        << "viel" << 90 << quote;
        QTest::newRow("new 0") << "txtNeueVokabelnProTag"
                               << "0" << 0 << QString();
        // 12.5 is cut to 12, as in the time boxes.
        QTest::newRow("new 12.5") << "txtNeueVokabelnProTag"
                                  << "12.5" << 12 << QString();
        QTest::newRow("new -1") << "txtNeueVokabelnProTag"
                                << "-1" << 20 << neue;
        QTest::newRow("new 1001") << "txtNeueVokabelnProTag"
                                  << "1001" << 20 << neue;
        QTest::newRow("interval 1") << QStringLiteral("txtLängsterAbstand") << "1" << 1 << QString();
        QTest::newRow("interval 0") << QStringLiteral("txtLängsterAbstand") << "0" << 36500 << abstand;
        QTest::newRow("interval 36501") << QStringLiteral("txtLängsterAbstand") << "36501" << 36500 << abstand;
    }

    void lernplanfeldVerlassen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, eingabe);
        QFETCH(int, gespeichert);
        QFETCH(QString, meldung);
        Testumgebung t;
        Dialogfenster d(t);
        QVERIFY(d.aktiv());
        d.seite(5);
        auto *box = d.k<QLineEdit>(feld);
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, eingabe);
        QTest::keyClick(box, Qt::Key_Tab);
        if (meldung.isEmpty()) {
            QVERIFY(t.meldungen.boxen.isEmpty());
            QVERIFY(!box->hasFocus());
        } else {
            QCOMPARE(t.meldungen.texte(), QStringList{meldung});
            QCOMPARE(t.meldungen.letzte().titel, QStringLiteral("Einstellungen ändern"));
            QCOMPARE(QApplication::focusWidget(), box);
        }
        d.knopf(QStringLiteral("btnOK"))->click();
        QVERIFY(!d.fenster.isVisible());
        const Einstellungen &e = t.umgebung().einstellungen;
        // The box name picks the setting to compare; any name other than the first two falls to
        // the longest interval.
        const int wert = feld == QLatin1String("txtBehaltensquote")       ? e.Behaltensquote
                         : feld == QLatin1String("txtNeueVokabelnProTag") ? e.NeueVokabelnProTag
                                                                          : e.LaengsterAbstandInTagen;
        QCOMPARE(wert, gespeichert);
        QCOMPARE(t.meldungen.boxen.size(), meldung.isEmpty() ? 0 : 1);
    }

    void standards_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "Vokabelabfrage";
        QTest::newRow("2") << 2 << "Abfrage auf Zeit";
        QTest::newRow("3") << 3 << "Fehlerkasten";
        QTest::newRow("4") << 4 << "Sonstige Einstellungen";
        QTest::newRow("5") << 5 << "Lernplan";
    }

    // Standards puts back the current page only, after the question; OK then stores it.
    void standards()
    {
        QFETCH(int, seite);
        QFETCH(QString, name);
        Testumgebung t;
        Einstellungen &e = t.umgebung().einstellungen;
        umstellen(e);
        // The limit is switched on so that page 2's reset visibly turns it off.
        e.Zeitlimit = 1;
        Dialogfenster d(t);
        d.seite(seite);

        // The double answers Nein first, so nothing on the page may change.
        t.meldungen.antworten = {Antwort::Nein};
        d.knopf(QStringLiteral("btnStandards"))->click();
        // The question names the current page's tab title without its mnemonic, e.g. "Abfrage auf
        // Zeit" for page 2.
        const TestMeldungen::Box frage = t.meldungen.letzte();
        QCOMPARE(frage.text, QStringLiteral("Sollen die Standards für die aktuelle Seite '%1' wiederhergestellt "
                                            "werden ?\nDabei gehen die bisherigen Konfigurationen verloren.")
                                 .arg(name));
        QCOMPARE(frage.titel, QStringLiteral("Einstellungen ändern"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        for (const Schalter &s : schalter())
            QVERIFY2(d.chk(s.name)->isChecked() == (e.*s.feld == 1), s.name);

        // Ja resets the page, and the question has been shown twice in total.
        t.meldungen.antworten = {Antwort::Ja};
        d.knopf(QStringLiteral("btnStandards"))->click();
        QCOMPARE(t.meldungen.boxen.size(), 2);
        const Einstellungen vorgabe;
        for (const Schalter &s : schalter()) {
            // Only boxes on the current page go back to their default; the others keep the
            // switched values from e.
            const bool erwartet = s.seite == seite ? vorgabe.*s.feld == 1 : e.*s.feld == 1;
            QVERIFY2(d.chk(s.name)->isChecked() == erwartet, s.name);
        }
        // Page 1 resets the direction; page 2 resets the limit option and both sliders to 120 and
        // 3, while other pages keep 45 and 7 from umstellen.
        QCOMPARE(d.k<QRadioButton>(QStringLiteral("comDeutschSprache"))->isChecked(), seite == 1);
        QCOMPARE(d.opt(0)->isChecked(), seite != 2);
        QCOMPARE(d.sld(0)->value(), seite == 2 ? 120 : 45);
        QCOMPARE(d.sld(1)->value(), seite == 2 ? 3 : 7);
        QCOMPARE(d.txt(0)->text(), seite == 2 ? QStringLiteral("120") : QStringLiteral("45"));
        QCOMPARE(d.txt(1)->text(), seite == 2 ? QStringLiteral("3") : QStringLiteral("7"));
        // Page 2's reset turns the limit off and disables all six; otherwise the limit stays on
        // with the absolute option, which enables row 0.
        QCOMPARE(d.zeitfreigabe(),
                 seite == 2 ? QList<bool>(6, false) : (QList<bool>{true, true, true, true, false, false}));
        // umstellen turns the error box off and the printer on, so only page 3's reset enables the
        // second box and only page 4's reset disables the setup button.
        QCOMPARE(d.chk("chkGekonntesEntfernen")->isEnabled(), seite == 3);
        QCOMPARE(d.knopf(QStringLiteral("btnDruckerEinrichten"))->isEnabled(), seite != 4);
        // The record changes only on OK.
        QCOMPARE(e.Zeitlimit, 1);
        QCOMPARE(e.Muddled, 0);

        d.knopf(QStringLiteral("btnOK"))->click();
        // After OK the reset page's fields hold defaults (e.g. Muddled 1, retention 90), and the
        // other pages keep the switched values (Muddled 0, retention 80).
        QCOMPARE(e.Muddled, seite == 1 ? 1 : 0);
        QCOMPARE(e.Abfragerichtung, seite == 1);
        QCOMPARE(e.Zeitlimit, seite == 2 ? 0 : 1);
        QCOMPARE(e.Absolut, seite != 2);
        QCOMPARE(e.AbsolutTime, seite == 2 ? 120 : 45);
        QCOMPARE(e.GekonnteEntfernen, seite == 3 ? 0 : 1);
        QCOMPARE(e.BenutzerDialogZeigen, seite == 4 ? 1 : 0);
        QCOMPARE(e.Behaltensquote, seite == 5 ? 90 : 80);
        QCOMPARE(e.NeueVokabelnProTag, seite == 5 ? 20 : 5);
        QCOMPARE(e.LaengsterAbstandInTagen, seite == 5 ? 36500 : 365);
    }

    void standardsDannAbbrechen()
    {
        Testumgebung t;
        Einstellungen &e = t.umgebung().einstellungen;
        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = 30;
        Dialogfenster d(t);
        d.seite(2);
        t.meldungen.antworten = {Antwort::Ja};
        d.knopf(QStringLiteral("btnStandards"))->click();
        // The reset unticks the limit only in the dialog, and Abbrechen keeps all three stored
        // values.
        QVERIFY(!d.chk("chkZeitlimit")->isChecked());
        QCOMPARE(d.zeitfreigabe(), QList<bool>(6, false));
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
        QCOMPARE(e.Zeitlimit, 1);
        QCOMPARE(e.Absolut, true);
        QCOMPARE(e.AbsolutTime, 30);
    }

    void druckerEinrichten_data()
    {
        QTest::addColumn<bool>("gelingt");
        QTest::newRow("printer chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void druckerEinrichten()
    {
        QFETCH(bool, gelingt);
        Testumgebung t;
        // DruckerBenutzen is on so that the setup button is enabled.
        t.umgebung().einstellungen.DruckerBenutzen = 1;
        t.drucker.waehlenGelingt = gelingt;
        Dialogfenster d(t);
        d.seite(4);
        d.knopf(QStringLiteral("btnDruckerEinrichten"))->click();
        // The double counts one choice request whether it succeeds or not; no print job is logged,
        // no message is shown, and the options dialog stays open.
        QCOMPARE(t.drucker.gewaehlt, 1);
        QVERIFY(t.meldungen.boxen.isEmpty());
        QVERIFY(d.fenster.isVisible());
        QVERIFY(t.drucker.protokoll.isEmpty());
        d.knopf(QStringLiteral("btnAbbrechen"))->click();
        QCOMPARE(t.umgebung().einstellungen.DruckerBenutzen, 1);
    }

    void ganzzahlTeil_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ganzzahl");
        QTest::newRow("whole") << "45"
                               << "45";
        QTest::newRow("decimal point") << "12.7"
                                       << "12";
        QTest::newRow("text") << "abc"
                              << "0";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("only a point") << ".5"
                                      << "0";
        QTest::newRow("plus") << "+8"
                              << "8";
        QTest::newRow("minus") << "-3.9"
                               << "-3";
        QTest::newRow("minus zero") << "-0.4"
                                    << "0";
        QTest::newRow("blanks before") << " \t 9"
                                       << "9";
        QTest::newRow("zeros") << "000"
                               << "0";
    }

    // GanzzahlTeil keeps the leading integer part as text: blanks before it are skipped, an
    // optional sign is read, and digits run up to the first other character; no digits give "0",
    // as does a negative zero, and "000" becomes "0".
    void ganzzahlTeil()
    {
        QFETCH(QString, text);
        QFETCH(QString, ganzzahl);
        QCOMPARE(GanzzahlTeil(text), ganzzahl);
    }
};

LEXIBOR_TEST_MAIN(tst_Optionen)
#include "tst_optionen.moc"
