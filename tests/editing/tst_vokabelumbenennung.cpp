#include "Modal.h"
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "editing/ui/frmVokabelnBearbeiten.h"
#include "review/Lernplan.h"
#include "review/Lernverlauf.h"

#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTreeView>

// An entry whose text is changed in the vocabulary editor (through its change dialog) takes
// its memory along once the lesson is saved: the review history gets a rename line, and the
// replayed memory of the new text is the old text's.
class tst_Vokabelumbenennung : public QObject
{
    Q_OBJECT

    static QString sprache() { return QStringLiteral("Englisch"); }
    static QString verlaufspfad() { return QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt"); }
    static QString lektionspfad() { return QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"); }
    static QDate heute() { return QDate(2026, 12, 13); }

    // das Haus: typed in the foreign side 10 days ago (due today), the German side 3 days ago
    // answered wrong; der Baum: yesterday (due later); die Katze never answered.
    static QByteArray verlauf()
    {
        return "Lexibor-Lernverlauf 1\r\n"
               "2026-12-03T12:00:00+01:00@F@3@das Haus@the house\r\n"
               "2026-12-10T12:00:00+01:00@D@1@das Haus@the house\r\n"
               "2026-12-12T12:00:00+01:00@F@3@der Baum@the tree\r\n";
    }

    static void starten(Testumgebung &t)
    {
        t.sprachen({sprache()});
        t.lektion(sprache(), QStringLiteral("Lektion 1"),
                  {{"das Haus", "the house"}, {"der Baum", "the tree"}, {"die Katze", "the cat"}});
        t.dateiSchreiben(verlaufspfad(), verlauf());
        t.uhr.zeit = QDateTime(heute(), QTime(18, 0));
        t.starten();
    }

    // Moves the list to the row with the arrow keys.
    static void zeileWaehlen(QWidget *editor, int zeile)
    {
        QTreeView *liste = MussKind<QTreeView>(editor, QStringLiteral("lstVokabeln"));
        QVERIFY(liste);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Home);
        for (int i = 0; i < zeile; ++i)
            QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->currentIndex().row(), zeile);
    }

    static void feldSetzen(QWidget *dialog, const QString &name, const QString &text)
    {
        auto *feld = MussKind<QLineEdit>(dialog, name);
        QVERIFY(feld);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }

    // One step in the editor: "<row>|<German>|<foreign>" changes the row through the change
    // dialog, "-<row>" removes it.
    static void schritt(QWidget *editor, const QString &s)
    {
        if (s.startsWith(QLatin1Char('-'))) {
            zeileWaehlen(editor, s.mid(1).toInt());
            MussKind<QPushButton>(editor, QStringLiteral("btnAktion(0)"))->click();
            return;
        }
        const QStringList teile = s.split(QLatin1Char('|'));
        zeileWaehlen(editor, teile.at(0).toInt());
        Modal aendern([&](QWidget *d) {
            feldSetzen(d, QStringLiteral("txtDeutsch"), teile.at(1));
            feldSetzen(d, QStringLiteral("txtSprache"), teile.at(2));
            MussKind<QPushButton>(d, QStringLiteral("btnÜbernehmen"))->click();
        });
        MussKind<QPushButton>(editor, QStringLiteral("btnAktion(1)"))->click();
    }

    // Runs the editor over "Lektion 1", does the steps and leaves it with OK.
    static void bearbeiten(Testumgebung &t, const QStringList &schritte, bool &offen,
                           const std::function<void()> &vorOk = {})
    {
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        Modal m([&](QWidget *) {
            for (const QString &s : schritte)
                schritt(&editor, s);
            if (vorOk)
                vorOk();
            MussKind<QPushButton>(&editor, QStringLiteral("btnOK"))->click();
            offen = editor.isVisible();
            if (offen) {
                t.meldungen.antworten = {Antwort::Nein};
                MussKind<QPushButton>(&editor, QStringLiteral("btnAbbrechen"))->click();
            }
        });
        editor.exec();
    }

    static QByteArray zeit(Testumgebung &t) { return Lernverlauf::zeitText(t.uhr.zeit); }

    static Vokabel vokabel(const QString &zeile)
    {
        const qsizetype at = zeile.indexOf(QLatin1Char('@'));
        return {zeile.left(at), zeile.mid(at + 1)};
    }

    // The memory of the entry in both directions as text, with the due day.
    static QString gedaechtnis(const Lernplan &plan, const QString &zeile)
    {
        const Lernstand *stand = plan.stand(sprache());
        if (!stand)
            return QStringLiteral("<nicht geladen>");
        QStringList teile;
        for (Seite seite : {Seite::Fremd, Seite::Deutsch}) {
            const Lernzustand *z = stand->staende.zustand(Lernverlauf::schluessel(vokabel(zeile)), seite);
            teile.append(z ? QStringLiteral("S=%1 D=%2 Tag=%3 n=%4 fällig=%5")
                                 .arg(z->stabilitaet, 0, 'g', 12)
                                 .arg(z->schwierigkeit, 0, 'g', 12)
                                 .arg(z->letzterTag)
                                 .arg(z->antworten)
                                 .arg(Lernplanung::faelligAm(*z, plan.einstellungen().modell()))
                           : QStringLiteral("-"));
        }
        return teile.join(QStringLiteral(" / "));
    }

    // "<side typed> <entry>" of the due questions, sorted.
    static QStringList faellige(const Lernplan &plan)
    {
        QStringList texte;
        for (const Wiederholfrage &f : plan.wiederholliste(sprache())) {
            if (!f.neu)
                texte.append((f.seite == Seite::Fremd ? QStringLiteral("F ") : QStringLiteral("D "))
                             + ZeileAusVokabel(f.vokabel));
        }
        texte.sort();
        return texte;
    }

private slots:
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    void aenderungNimmtGedaechtnisMit_data()
    {
        QTest::addColumn<QStringList>("schritte");
        // "<old line>><new line>" of every rename the history gets.
        QTest::addColumn<QStringList>("umbenennungen");
        QTest::addColumn<QStringList>("faelligDanach");

        QTest::newRow("Deutsch") << QStringList{"0|das Haus [das Heim]|the house"}
                                 << QStringList{"das Haus@the house>das Haus [das Heim]@the house"}
                                 << QStringList{"D das Haus [das Heim]@the house", "F das Haus [das Heim]@the house"};
        QTest::newRow("Fremdsprache") << QStringList{"0|das Haus|the home"}
                                      << QStringList{"das Haus@the house>das Haus@the home"}
                                      << QStringList{"D das Haus@the home", "F das Haus@the home"};
        // The old text is the one the file held, not the one of the first change.
        QTest::newRow("zweimal vor dem Sichern") << QStringList{"0|das Hau|the hous", "0|das Heim|the home"}
                                                 << QStringList{"das Haus@the house>das Heim@the home"}
                                                 << QStringList{"D das Heim@the home", "F das Heim@the home"};
        QTest::newRow("zwei Einträge") << QStringList{"0|Haus|house", "1|Baum|tree"}
                                       << QStringList{"das Haus@the house>Haus@house", "der Baum@the tree>Baum@tree"}
                                       << QStringList{"D Haus@house", "F Haus@house"};
        QTest::newRow("nach dem Entfernen eines anderen")
            << QStringList{"-2", "1|Baum|tree"} << QStringList{"der Baum@the tree>Baum@tree"}
            << QStringList{"D das Haus@the house", "F das Haus@the house"};
        // Texts the lesson already held are entries of their own and keep their memory.
        QTest::newRow("getauscht") << QStringList{"0|der Baum|the tree", "1|das Haus|the house"} << QStringList{}
                                   << QStringList{"D das Haus@the house", "F das Haus@the house"};
        QTest::newRow("in einen anderen Eintrag") << QStringList{"2|das Haus|the house"} << QStringList{}
                                                  << QStringList{"D das Haus@the house", "F das Haus@the house"};
        QTest::newRow("in einen entfernten Eintrag") << QStringList{"-0", "1|das Haus|the house"} << QStringList{}
                                                     << QStringList{"D das Haus@the house", "F das Haus@the house"};
        QTest::newRow("zurückgeändert") << QStringList{"0|das Heim|the home", "0|das Haus|the house"} << QStringList{}
                                        << QStringList{"D das Haus@the house", "F das Haus@the house"};
        // A removed entry keeps its history but is no longer due.
        QTest::newRow("entfernt") << QStringList{"-0"} << QStringList{} << QStringList{};
    }

    void aenderungNimmtGedaechtnisMit()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, umbenennungen);
        QFETCH(QStringList, faelligDanach);
        Testumgebung t;
        starten(t);
        Lernplan plan(t.umgebung());
        plan.laden(sprache());
        plan.warten();
        QCOMPARE(faellige(plan), (QStringList{"D das Haus@the house", "F das Haus@the house"}));
        QMap<QString, QString> vorher;
        for (const QString &u : std::as_const(umbenennungen))
            vorher.insert(u.section(QLatin1Char('>'), 0, 0), gedaechtnis(plan, u.section(QLatin1Char('>'), 0, 0)));

        bool offen = true;
        bearbeiten(t, schritte, offen);
        QVERIFY(!offen);

        QByteArray erwartet = verlauf();
        for (const QString &u : std::as_const(umbenennungen))
            erwartet += "Umbenannt@" + zeit(t) + '@' + u.section(QLatin1Char('>'), 0, 0).toUtf8() + '@'
                        + u.section(QLatin1Char('>'), 1).toUtf8() + "\r\n";
        QCOMPARE(t.dateiLesen(verlaufspfad()), erwartet);

        // As the main window does after the editor: the lessons are read anew.
        plan.laden(sprache());
        plan.warten();
        for (const QString &u : std::as_const(umbenennungen)) {
            const QString alt = u.section(QLatin1Char('>'), 0, 0);
            QCOMPARE(gedaechtnis(plan, u.section(QLatin1Char('>'), 1)), vorher.value(alt));
        }
        QCOMPARE(faellige(plan), faelligDanach);
        QCOMPARE(plan.heuteFaellig(sprache()), faelligDanach.size());
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // A lesson that cannot be written leaves the history as it was, and so does the later
    // decision not to save; nothing of the change is reported.
    void sichernFehlgeschlagen_data()
    {
        QTest::addColumn<bool>("platteVoll");
        QTest::newRow("Platte voll") << true;
        QTest::newRow("Lektion ist ein Ordner") << false;
    }

    void sichernFehlgeschlagen()
    {
        QFETCH(bool, platteVoll);
        Testumgebung t;
        starten(t);
        Lernplan plan(t.umgebung());
        const QByteArray lektion = t.dateiLesen(lektionspfad());
        bool offen = false;
        {
            std::unique_ptr<Schreibfehler> fehler;
            bearbeiten(t, {"0|das Heim|the home"}, offen, [&] {
                if (platteVoll) {
                    fehler = std::make_unique<Schreibfehler>(Schreibfehler::Art::BeimSichern);
                } else {
                    QVERIFY(QFile::remove(t.pfad(lektionspfad())));
                    QVERIFY(QDir().mkdir(t.pfad(lektionspfad())));
                }
            });
        }
        QVERIFY(offen);
        QCOMPARE(t.dateiLesen(verlaufspfad()), verlauf());
        if (platteVoll)
            QCOMPARE(t.dateiLesen(lektionspfad()), lektion);
        QCOMPARE(t.meldungen.boxen.size(), 2);
        QCOMPARE(t.meldungen.boxen.at(0).titel, QStringLiteral("Fehler 5"));
    }

    // Saved after a failed attempt: the rename is written once, from the text the file held.
    void sichernNachFehlschlag()
    {
        Testumgebung t;
        starten(t);
        Lernplan plan(t.umgebung());
        frmVokabelnBearbeiten editor(t.umgebung(), nullptr);
        bool ersterVersuchOffen = false;
        Modal m([&](QWidget *) {
            schritt(&editor, QStringLiteral("0|das Heim|the home"));
            {
                Schreibfehler fehler(Schreibfehler::Art::BeimSichern);
                MussKind<QPushButton>(&editor, QStringLiteral("btnOK"))->click();
            }
            ersterVersuchOffen = editor.isVisible();
            MussKind<QPushButton>(&editor, QStringLiteral("btnOK"))->click();
        });
        editor.exec();
        QVERIFY(ersterVersuchOffen);
        QVERIFY(!editor.isVisible());
        QCOMPARE(t.dateiLesen(verlaufspfad()),
                 verlauf() + "Umbenannt@" + zeit(t) + "@das Haus@the house@das Heim@the home\r\n");
    }
};

LEXIBOR_TEST_MAIN(tst_Vokabelumbenennung)
#include "tst_vokabelumbenennung.moc"
