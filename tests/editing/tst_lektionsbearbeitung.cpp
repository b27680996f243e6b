/*
 * Tests the store's renames and deletes of lessons and languages, the checks on proposed names,
 * the trimming of border blanks, the delete question, and the lessons editor that records pending
 * changes and writes them only when they are applied. Each test builds a fresh Testumgebung,
 * writes languages and lessons into it, calls the code under test, and compares folder listings
 * (NamenIn) and file trees (Dateibaum) with expected values. Each data-driven slot pairs with a
 * _data slot whose columns it fetches by name. The editor tests check two things: recording
 * changes touches no file, and applying a sequence of steps gives the expected lesson files, list
 * file and catalogue selection.
 */
#include "Dateibaum.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "editing/Lektionsbearbeitung.h"
#include "editing/NeueNamen.h"

#include <QAbstractItemModelTester>

// The rules behind the languages dialog and the lessons editor without their windows:
// the store's renames and deletes, which new names may become files, and the pending
// changes of the editor applied step by step.
class tst_Lektionsbearbeitung : public QObject
{
    Q_OBJECT

private:
    // Englisch with the lessons A ("a@1") and B ("b@2").
    static void englischMitAundB(Testumgebung &t)
    {
        t.sprachen({"Englisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("A"), {{"a", "1"}});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("B"), {{"b", "2"}});
        t.starten();
    }
    // Expected bytes of a lesson file holding one entry line: the header from Kopfzeile, then the
    // given line, joined by datei; inhalt("a@1") is what lesson A holds after setup.
    static QByteArray inhalt(const QString &zeile) { return Testumgebung::datei({Kopfzeile(), zeile}); }

private slots:
    void lektionUmbenennen_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("gelingt");
        QTest::addColumn<QStringList>("namen");
        // Folder contents when a rename is refused: both lesson files and the list file. Expected
        // lists are written in case-insensitive order, for example a.dat before B.dat.
        const QStringList unveraendert{"A.dat", "B.dat", "Lektionen.dat"};
        QTest::newRow("other name") << "A"
                                    << "C" << true << QStringList({"B.dat", "C.dat", "Lektionen.dat"});
        QTest::newRow("case only") << "A"
                                   << "a" << true << QStringList({"a.dat", "B.dat", "Lektionen.dat"});
        // Renaming "a" still finds A.dat, so the old name is matched regardless of case.
        QTest::newRow("old name in other case") << "a"
                                                << "Neu" << true << QStringList({"B.dat", "Lektionen.dat", "Neu.dat"});
        QTest::newRow("the same name") << "A"
                                       << "A" << true << unveraendert;
        QTest::newRow("onto another lesson") << "A"
                                             << "B" << false << unveraendert;
        // The new name collides with B.dat even in other case, so it is refused.
        QTest::newRow("onto another lesson in other case") << "A"
                                                           << "b" << false << unveraendert;
        // "lektionen" would become lektionen.dat, which clashes with the list file Lektionen.dat
        // in other case.
        QTest::newRow("onto the list file") << "A"
                                            << "lektionen" << false << unveraendert;
        QTest::newRow("missing lesson") << "C"
                                        << "D" << false << unveraendert;
        QTest::newRow("to ..") << "A"
                               << ".." << false << unveraendert;
        QTest::newRow("to a path") << "A"
                                   << "../../Anderes" << false << unveraendert;
        // NUL is a reserved device name on Windows and cannot be used as a file name there.
        QTest::newRow("to NUL") << "A"
                                << "NUL" << false << unveraendert;
        // An old name that contains a path is refused, even though it points back into the same
        // folder.
        QTest::newRow("from a path") << "../Englisch/A"
                                     << "C" << false << unveraendert;
    }
    void lektionUmbenennen()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(bool, gelingt);
        QFETCH(QStringList, namen);
        Testumgebung t;
        englischMitAundB(t);
        const QString ordner = t.pfad(QStringLiteral("Vokabeln/Englisch"));
        QCOMPARE(t.umgebung().speicher.LektionUmbenennen(QStringLiteral("Englisch"), alt, neu), gelingt);
        QCOMPARE(NamenIn(ordner), namen);
        // The renamed lesson keeps its entries; a refused rename leaves it where it was.
        QCOMPARE(Dateibaum(ordner).value(gelingt ? neu + QStringLiteral(".dat") : QStringLiteral("A.dat")),
                 inhalt(QStringLiteral("a@1")));
        // Guards against path names such as "../../Anderes" creating anything outside Vokabeln.
        QCOMPARE(NamenIn(t.programmOrdner()), QStringList{"Vokabeln"});
    }

    void spracheUmbenennen_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("gelingt");
        QTest::addColumn<QStringList>("namen");
        // The two language folders and the list file Sprachen.dat, which is the state after any
        // refused rename.
        const QStringList unveraendert{"Englisch", "Spanisch", "Sprachen.dat"};
        QTest::newRow("other name") << "Englisch"
                                    << "Britisch" << true << QStringList({"Britisch", "Spanisch", "Sprachen.dat"});
        QTest::newRow("case only") << "Englisch"
                                   << "ENGLISCH" << true << QStringList({"ENGLISCH", "Spanisch", "Sprachen.dat"});
        QTest::newRow("the same name") << "Englisch"
                                       << "Englisch" << true << unveraendert;
        QTest::newRow("onto another language") << "Englisch"
                                               << "spanisch" << false << unveraendert;
        QTest::newRow("onto the list file") << "Englisch"
                                            << "Sprachen.dat" << false << unveraendert;
        // Sprachen.dat exists, but as a file; only a language folder may be renamed.
        QTest::newRow("a file, not a folder") << "Sprachen.dat"
                                              << "x" << false << unveraendert;
        QTest::newRow("to ..") << "Englisch"
                               << ".." << false << unveraendert;
        QTest::newRow("to a path") << "Englisch"
                                   << "Spanisch/Englisch" << false << unveraendert;
        // The lowercase "con" is refused, so reserved device names are matched without regard to
        // case.
        QTest::newRow("to CON") << "Englisch"
                                << "con" << false << unveraendert;
        QTest::newRow("missing language") << "Latein"
                                          << "Griechisch" << false << unveraendert;
    }
    void spracheUmbenennen()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(bool, gelingt);
        QFETCH(QStringList, namen);
        Testumgebung t;
        t.sprachen({"Englisch", "Spanisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Verben"), {{"sein", "be"}});
        const auto lektionen = Dateibaum(t.pfad(QStringLiteral("Vokabeln/Englisch")));
        QCOMPARE(t.umgebung().speicher.SpracheUmbenennen(alt, neu), gelingt);
        QCOMPARE(NamenIn(t.pfad(QStringLiteral("Vokabeln"))), namen);
        QCOMPARE(Dateibaum(t.pfad(QStringLiteral("Vokabeln/") + (gelingt ? neu : QStringLiteral("Englisch")))),
                 lektionen);
        QCOMPARE(NamenIn(t.programmOrdner()), QStringList{"Vokabeln"});
    }

    void lektionLoeschen_data()
    {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<bool>("gelingt");
        QTest::addColumn<QStringList>("namen");
        const QStringList unveraendert{"A.dat", "B.dat", "Lektionen.dat", "Unter.dat"};
        QTest::newRow("a lesson") << "A" << true << QStringList({"B.dat", "Lektionen.dat", "Unter.dat"});
        QTest::newRow("in other case") << "b" << true << QStringList({"A.dat", "Lektionen.dat", "Unter.dat"});
        QTest::newRow("missing") << "C" << false << unveraendert;
        QTest::newRow("a folder") << "Unter" << false << unveraendert;
        QTest::newRow("through ..") << "../Sprachen" << false << unveraendert;
    }
    void lektionLoeschen()
    {
        QFETCH(QString, lektion);
        QFETCH(bool, gelingt);
        QFETCH(QStringList, namen);
        Testumgebung t;
        englischMitAundB(t);
        // Writing x.dat below Unter.dat makes Unter.dat a folder, not a file.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Unter.dat/x.dat"), "x");
        QCOMPARE(t.umgebung().speicher.LektionLoeschen(QStringLiteral("Englisch"), lektion), gelingt);
        QCOMPARE(NamenIn(t.pfad(QStringLiteral("Vokabeln/Englisch"))), namen);
        QVERIFY(t.existiert(QStringLiteral("Vokabeln/Englisch/Unter.dat/x.dat")));
        QVERIFY(t.existiert(QStringLiteral("Vokabeln/Sprachen.dat")));
    }

    void neueNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sprache");
        QTest::addColumn<bool>("lektion");
        QTest::newRow("plain") << "Englisch" << true << true;
        QTest::newRow("umlauts and euro") << QStringLiteral("Übungen für €") << true << true;
        QTest::newRow("blanks around") << "  Latein " << true << true;
        // A full stop inside the name is accepted for a language but refused for a lesson.
        QTest::newRow("full stop inside") << "Kapitel 1.2" << true << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow(".") << "." << false << false;
        QTest::newRow("..") << ".." << false << false;
        QTest::newRow("slash") << "a/b" << false << false;
        QTest::newRow("backslash") << "a\\b" << false << false;
        QTest::newRow("colon") << "C:" << false << false;
        QTest::newRow("tab") << "a\tb" << false << false;
        QTest::newRow("CON") << "CON" << false << false;
        // A reserved name stays reserved when an extension follows it.
        QTest::newRow("aux with extension") << "aux.txt" << false << false;
        QTest::newRow("COM1") << "com1" << false << false;
        QTest::newRow("LPT0") << "LPT0" << false << false;
        // Only COM and LPT followed by a single digit are reserved, so COM10 passes while com1 and
        // LPT0 do not.
        QTest::newRow("COM10 is free") << "COM10" << true << true;
        // Cyrillic letters are refused although umlauts and the euro sign pass.
        QTest::newRow("Cyrillic") << QStringLiteral("Русский") << false << false;
    }
    void neueNamen()
    {
        QFETCH(QString, name);
        QFETCH(bool, sprache);
        QFETCH(bool, lektion);
        Testumgebung t;
        t.sprachen({"Englisch"});
        // Englisch already exists, yet the "plain" row expects true. So these checks judge the
        // form of a name, not collisions with existing names.
        const Vokabelspeicher &s = t.umgebung().speicher;
        QCOMPARE(NeuerSprachnameNutzbar(s, name), sprache);
        QCOMPARE(NeuerLektionsnameNutzbar(s, QStringLiteral("Englisch"), name), lektion);
    }

    void ohneRandblanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("none") << "Verben"
                              << "Verben";
        QTest::newRow("both ends") << "  Verben   "
                                   << "Verben";
        // Only the ends are trimmed; the double blank inside the name stays.
        QTest::newRow("inside kept") << " Unregelmäßige  Verben "
                                     << "Unregelmäßige  Verben";
        QTest::newRow("only blanks") << "    "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        // Only blanks count: a no-break space is part of the name.
        QTest::newRow("no-break space") << QStringLiteral("\u00A0Verben ") << QStringLiteral("\u00A0Verben");
    }
    void ohneRandblanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, ergebnis);
        QCOMPARE(OhneRandblanks(text), ergebnis);
    }

    void aenderungenWerdenNurAufgezeichnet()
    {
        Testumgebung t;
        englischMitAundB(t);
        // Listed without a file: loading repairs it.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektionen.dat"),
                         Testumgebung::datei({Kopfzeile(), "A", "B", "C"}));
        t.umgebung().katalog.LektionenEinlesen();
        Katalogliste &lektionen = t.umgebung().katalog.lektionen();
        // Selecting B, at index 1, is what startauswahl reports later.
        lektionen.auswaehlen(1);

        Lektionsbearbeitung b(t.umgebung());
        // The tester watches the editor's list model through every change below and fails the test
        // on any breach of the model contract.
        QAbstractItemModelTester pruefer(&b.liste(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/C.dat")), QByteArray("Quorvant 2000-File\r\n"));
        const auto vorher = Dateibaum(t.programmOrdner());
        QCOMPARE(b.sprache(), QStringLiteral("Englisch"));
        QCOMPARE(b.liste().eintraege(), QStringList({"A", "B", "C"}));
        QCOMPARE(b.startauswahl(), 1);

        // "Neu" joins A, B and C at index 3.
        QCOMPARE(b.Hinzufuegen(QStringLiteral("Neu")).auswahl, 3);
        const Eingabeausgang umbenannt = b.Umbenennen(QStringLiteral("A"), QStringLiteral("Z"));
        QCOMPARE(umbenannt.meldung, QString());
        QCOMPARE(umbenannt.textfeld, Textfeldfolge::Behalten);
        // After renaming A to Z, the list reads B, C, Neu, Z in case-insensitive order, so the
        // renamed entry is selected at index 3.
        QCOMPARE(umbenannt.auswahl, 3);
        // A rename to the same name is still recorded, with the name as typed ("b", not "B").
        b.Umbenennen(QStringLiteral("b"), QStringLiteral("b"));
        // Removing "Neu", which was only added in this session, is recorded as a removal rather
        // than cancelling the earlier addition.
        b.Entfernen({QStringLiteral("b"), QStringLiteral("Neu")});
        // A refused name records nothing.
        QVERIFY(!b.Hinzufuegen(QStringLiteral("c")).meldung.isEmpty());

        const QList<Lektionsaenderung> erwartet{
            {Lektionsaenderung::Hinzufuegen, "Neu", {}}, {Lektionsaenderung::Umbenennen, "A", "Z"},
            {Lektionsaenderung::Umbenennen, "b", "b"},   {Lektionsaenderung::Entfernen, "b", {}},
            {Lektionsaenderung::Entfernen, "Neu", {}},
        };
        // The changes are kept in call order, with names exactly as passed in.
        QCOMPARE(b.aenderungen(), erwartet);
        QCOMPARE(b.liste().eintraege(), QStringList({"C", "Z"}));
        QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
        // The catalogue's own lesson list stays as loaded until the changes are applied.
        QCOMPARE(lektionen.eintraege(), QStringList({"A", "B", "C"}));
        // The refused name reported only through its returned meldung; no message box was shown.
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    void anwendenSchrittFuerSchritt_data()
    {
        // "+X" adds, "-X" removes, "X>Y" renames; files end as name=first line of entries.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("add, then remove")
            << QStringList({"+Neu", "-Neu"}) << QStringList({"A=a@1", "B=b@2"}) << QStringList({"A", "B"});
        // Removing A and then adding "a" leaves a new, empty a.dat, not the old entries.
        QTest::newRow("remove, then add in other case")
            << QStringList({"-A", "+a"}) << QStringList({"a=", "B=b@2"}) << QStringList({"a", "B"});
        // After the rename, the old name is free again and gets a fresh, empty file.
        QTest::newRow("rename, then add the old name")
            << QStringList({"A>C", "+A"}) << QStringList({"A=", "B=b@2", "C=a@1"}) << QStringList({"A", "B", "C"});
        QTest::newRow("rename twice") << QStringList({"A>X", "X>Y"}) << QStringList({"B=b@2", "Y=a@1"})
                                      << QStringList({"B", "Y"});
        // Swapping A and B needs the temporary name T, because a direct rename onto an existing
        // lesson would be refused.
        QTest::newRow("swap through a third name")
            << QStringList({"A>T", "B>A", "T>B"}) << QStringList({"A=b@2", "B=a@1"}) << QStringList({"A", "B"});
        // A>A changes nothing, and B>b is a case-only rename that must still take effect.
        QTest::newRow("same name, then go on") << QStringList({"A>A", "B>b", "+C"})
                                               << QStringList({"A=a@1", "b=b@2", "C="}) << QStringList({"A", "b", "C"});
    }
    void anwendenSchrittFuerSchritt()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, liste);
        Testumgebung t;
        englischMitAundB(t);
        Lektionsbearbeitung b(t.umgebung());
        for (const QString &schritt : std::as_const(schritte)) {
            // A fresh, empty result is made for each step. A removal returns nothing, so its step
            // still compares an empty meldung.
            Eingabeausgang ausgang;
            if (schritt.startsWith(QLatin1Char('+')))
                ausgang = b.Hinzufuegen(schritt.mid(1));
            else if (schritt.startsWith(QLatin1Char('-')))
                b.Entfernen({schritt.mid(1)});
            else
                ausgang = b.Umbenennen(schritt.section(QLatin1Char('>'), 0, 0), schritt.section(QLatin1Char('>'), 1));
            QCOMPARE(ausgang.meldung, QString());
        }
        QVERIFY(b.Anwenden(liste.constFirst()));
        QVERIFY(t.meldungen.boxen.isEmpty());

        QStringList gefunden;
        const QString ordner = t.pfad(QStringLiteral("Vokabeln/Englisch/"));
        for (const QString &name : NamenIn(ordner)) {
            if (name == QLatin1String("Lektionen.dat"))
                continue;
            // Index 1 is the first entry after the header; for a header-only file value(1) yields
            // an empty string, which gives entries such as "C=".
            const QStringList zeilen = QString::fromLatin1(Dateibaum(ordner).value(name)).split(QStringLiteral("\r\n"));
            // chopped(4) drops the ".dat" extension, turning B.dat into B.
            gefunden.append(name.chopped(4) + QLatin1Char('=') + zeilen.value(1));
        }
        QCOMPARE(gefunden, dateien);
        // The list file must hold the header followed by the lessons in the expected order.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")),
                 Testumgebung::datei(QStringList{Kopfzeile()} + liste));
        QCOMPARE(t.umgebung().katalog.lektionen().eintraege(), liste);
        QCOMPARE(t.umgebung().katalog.lektion(), liste.constFirst());
    }

    // One name gives a singular title and quotes that name; several names give a plural title and
    // only their count.
    void loeschfrage()
    {
        const Loeschfrage eine = LoeschfrageStellen({QStringLiteral("Verben")});
        QCOMPARE(eine.titel, QStringLiteral("Lektion löschen ?"));
        QCOMPARE(eine.frage, QStringLiteral("Soll die Lektion 'Verben' wirklich gelöscht werden ?\nAuch alle bereits "
                                            "eingetragenen Vokabeln gehen bei diesem Vorgang verloren."));
        // Twelve copies of "x"; only the count appears in the question, not the names.
        const Loeschfrage zwoelf = LoeschfrageStellen(QStringList(12, QStringLiteral("x")));
        QCOMPARE(zwoelf.titel, QStringLiteral("Lektionen löschen ?"));
        QCOMPARE(zwoelf.frage,
                 QStringLiteral("Sollen die 12 markierten Lektionen wirklich gelöscht werden ?\nAuch alle "
                                "bereits eingetragenen Vokabeln gehen bei diesem Vorgang verloren."));
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Lektionsbearbeitung)
#include "tst_lektionsbearbeitung.moc"
