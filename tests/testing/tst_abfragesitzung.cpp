#include "Testhaupt.h"
#include "Testumgebung.h"

#include "editing/Lektionsausdruck.h"
#include "testing/Abfragesitzung.h"
#include "testing/Mitschrift.h"

#include <QLocale>

// One test run without a window: loading in both directions, the counters and the
// grade line, what is collected for the error box, the time limit, the log line and
// the printed transcript.
class tst_Abfragesitzung : public QObject
{
    Q_OBJECT

private:
    // A store with one language and the lesson selected; settings as after start-up,
    // random order off so that the entries come in file order.
    static void vorbereiten(Testumgebung &t, const QString &lektion, const QList<Vokabel> &vokabeln)
    {
        t.sprachen({QStringLiteral("Englisch")});
        t.lektion(QStringLiteral("Englisch"), lektion, vokabeln);
        t.starten();
        Katalog &k = t.umgebung().katalog;
        k.lektionen().auswaehlen(k.lektionen().ListenIndex(lektion));
        t.umgebung().einstellungen.Muddled = 0;
    }

    static QList<Vokabel> tiere()
    {
        return {{"das Haus", "the house [the home]"},
                {"der Hund", "the dog"},
                {"die Katze", "the cat"},
                {"die Maus", "the mouse"}};
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void ladenInBeideRichtungen_data()
    {
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<QStringList>("antworten");
        QTest::newRow("Deutsch - Fremdsprache")
            << true << QStringList{"das Haus", "ohne Trennzeichen", "a"} << QStringList{"the house", "", "b"};
        QTest::newRow("Fremdsprache - Deutsch")
            << false << QStringList{"the house", "", "b"} << QStringList{"das Haus", "ohne Trennzeichen", "a"};
    }

    void ladenInBeideRichtungen()
    {
        QFETCH(bool, richtung);
        QFETCH(QStringList, fragen);
        QFETCH(QStringList, antworten);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Lektion 1"), {});
        // Header lines, blank lines and lines of blanks are skipped; a line without "@" is
        // a German side without meaning; a second "@" ends the foreign side.
        t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Lektion 1.dat"),
                         "Quorvant 2000-File\r\ndas Haus@the house\r\n\r\n   \r\nQuorvant 2000-File\r\n"
                         "ohne Trennzeichen\r\na@b@c\n");
        t.umgebung().einstellungen.Abfragerichtung = richtung;
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        QCOMPARE(s.Fragen(), fragen);
        QCOMPARE(s.Antworten(), antworten);
        QCOMPARE(s.Gesamtzahl(), 3);
    }

    void ladenNichtLesbarOderLeer()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Leer"), {});
        Abfragesitzung leer(t.umgebung());
        QCOMPARE(leer.LektionLaden(), Abfragesitzung::Laden::Leer);
        QFile::remove(t.pfad(QStringLiteral("Vokabeln/Englisch/Leer.dat")));
        Abfragesitzung fehlt(t.umgebung());
        QCOMPARE(fehlt.LektionLaden(), Abfragesitzung::Laden::NichtLesbar);
        Abfragesitzung mixer(t.umgebung());
        mixer.MixerVokabelnSetzen({}, {});
        QCOMPARE(mixer.LektionLaden(), Abfragesitzung::Laden::Leer);
    }

    void zaehlerNoteUndFalscheVokabeln()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Fragen);
        QCOMPARE(s.Notentext(), QStringLiteral("1, entspricht einer Richtigkeit von 100%"));
        QCOMPARE(s.Zaehlertext(), QStringLiteral("Vokabel Nr. 1 von 4 --> noch 4 Vokabeln zu wiederholen"));

        const QStringList eingaben = {"the home", "The dog", "the cat", "the mouse"};
        const QStringList noten = {
            "1, das entspricht einer Richtigkeit von 100%", "4, das entspricht einer Richtigkeit von 50%",
            "3, das entspricht einer Richtigkeit von 66%", "2, das entspricht einer Richtigkeit von 75%"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.AktuelleNr(), i + 1);
            QCOMPARE(s.Pruefen(eingaben.at(i)), i != 1);
            QCOMPARE(s.Notentext(), noten.at(i));
            QCOMPARE(s.Weiter(), i < 3);
            if (i == 1)
                QCOMPARE(s.Zaehlertext(), QStringLiteral("Vokabel Nr. 3 von 4 --> noch 2 Vokabeln zu wiederholen"));
        }
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Vollendet);
        QCOMPARE(s.richtig(), 3);
        QCOMPARE(s.falsch(), 1);
        QCOMPARE(s.FalscheVokabeln(), QStringList{"der Hund@the dog"});
        QVERIFY(!s.Pruefen(QStringLiteral("zu spät")));
        QCOMPARE(s.falsch(), 1);
    }

    void schreibungEgal()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.Schreibung = 0;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QVERIFY(s.Pruefen(QStringLiteral("THE HOME")));
    }

    void falscheVokabelnDeutschZuerst()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.Abfragerichtung = false;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QCOMPARE(s.aktuelleFrage(), QStringLiteral("the house [the home]"));
        QVERIFY(!s.Pruefen(QStringLiteral("das Heim")));
        QCOMPARE(s.FalscheVokabeln(), QStringList{"das Haus@the house [the home]"});
    }

    void fehlerkastenSelbst_data()
    {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<bool>("mixer");
        QTest::addColumn<int>("gekonnteEntfernen");
        QTest::addColumn<bool>("selbst");
        QTest::addColumn<bool>("gesammelt");
        QTest::newRow("gewöhnliche Lektion") << "Tiere" << false << 0 << false << true;
        QTest::newRow("Fehlerkasten, Gekonnte bleiben") << "Fehlerkasten" << false << 0 << true << false;
        QTest::newRow("Fehlerkasten, Gekonnte entfernen") << "Fehlerkasten" << false << 1 << true << true;
        QTest::newRow("Mixer bei gewähltem Fehlerkasten") << "Fehlerkasten" << true << 0 << false << true;
    }

    void fehlerkastenSelbst()
    {
        QFETCH(QString, lektion);
        QFETCH(bool, mixer);
        QFETCH(int, gekonnteEntfernen);
        QFETCH(bool, selbst);
        QFETCH(bool, gesammelt);
        Testumgebung t;
        vorbereiten(t, lektion, tiere());
        t.umgebung().einstellungen.GekonnteEntfernen = gekonnteEntfernen;
        Abfragesitzung s(t.umgebung());
        if (mixer)
            s.MixerVokabelnSetzen({"der Hund"}, {"the dog"});
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        QCOMPARE(s.istFehlerkastenSelbst(), selbst);
        QCOMPARE(s.Modus(), mixer ? QStringLiteral("Mixer") : QString());
        s.Pruefen(QStringLiteral("falsch"));
        QCOMPARE(s.FalscheVokabeln().size(), gesammelt ? 1 : 0);
        QCOMPARE(s.falsch(), 1);
    }

    void fehlerkasteneintraegeNachZeitablauf_data()
    {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<int>("gekonnteEntfernen");
        QTest::addColumn<bool>("ersetzen");
        QTest::addColumn<QStringList>("eintraege");
        // Asked in the order Hund, Maus, Haus, Katze; Hund wrong, Maus right, then the time
        // runs out.
        QTest::newRow("Fehlerkasten, Gekonnte entfernen")
            << "Fehlerkasten" << 1 << true
            << QStringList{"der Hund@the dog", "das Haus@the house [the home]", "die Katze@the cat"};
        QTest::newRow("Fehlerkasten, Gekonnte bleiben") << "Fehlerkasten" << 0 << false << QStringList();
        QTest::newRow("gewöhnliche Lektion") << "Tiere" << 1 << false << QStringList{"der Hund@the dog"};
    }

    void fehlerkasteneintraegeNachZeitablauf()
    {
        QFETCH(QString, lektion);
        QFETCH(int, gekonnteEntfernen);
        QFETCH(bool, ersetzen);
        QFETCH(QStringList, eintraege);
        Testumgebung t;
        vorbereiten(t, lektion, tiere());
        Einstellungen &e = t.umgebung().einstellungen;
        e.GekonnteEntfernen = gekonnteEntfernen;
        e.Muddled = 1;
        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = 0;
        t.zufall.zahlen = {0.0f}; // step 200: with 4 entries the order is 2, 4, 1, 3
        Abfragesitzung s(t.umgebung());
        QCOMPARE(s.LektionLaden(), Abfragesitzung::Laden::Geladen);
        s.Starten();
        QVERIFY(!s.Pruefen(QStringLiteral("the cat")));
        QVERIFY(s.Weiter());
        QVERIFY(s.Pruefen(QStringLiteral("the mouse")));
        QVERIFY(s.Weiter());
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Abgelaufen);
        QCOMPARE(s.FehlerkastenErsetzen(), ersetzen);
        QCOMPARE(s.Fehlerkasteneintraege(), eintraege);
    }

    void ersterBuchstabe_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("vorgabe");
        QTest::newRow("aus") << 0 << "the house"
                             << "";
        QTest::newRow("an") << 1 << "the house"
                            << "t";
        QTest::newRow("Klammer") << 1 << "[the] house"
                                 << "[";
        QTest::newRow("Leerzeichen") << 1 << " house"
                                     << " ";
    }

    void ersterBuchstabe()
    {
        QFETCH(int, einstellung);
        QFETCH(QString, gespeichert);
        QFETCH(QString, vorgabe);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("L"), {{QStringLiteral("das Haus"), gespeichert}});
        t.umgebung().einstellungen.ErsterBuchstabe = einstellung;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QCOMPARE(s.Vorgabe(), vorgabe);
        // The whole answer typed over the hint is judged alike.
        QVERIFY(s.Pruefen(gespeichert.contains(QLatin1Char('[')) ? QStringLiteral("the") : gespeichert));
    }

    void zufaelligeReihenfolge()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Zehn"), Testumgebung::vokabeln(10));
        t.umgebung().einstellungen.Muddled = 1;
        t.zufall.zahlen = {0.1f};
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QStringList gefragt;
        do {
            gefragt.append(s.aktuelleFrage());
            s.Pruefen(s.aktuelleAntwort());
        } while (s.Weiter());
        QCOMPARE(gefragt, QStringList({"deutsch7", "deutsch5", "deutsch3", "deutsch10", "deutsch1", "deutsch8",
                                       "deutsch6", "deutsch4", "deutsch2", "deutsch9"}));
        QCOMPARE(s.richtig(), 10);
    }

    void zeitlimitRelativ()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Zwanzig"), Testumgebung::vokabeln(20));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Zeitlimit = 1;
        e.Absolut = false;
        e.IndividuellTime = 3;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        QVERIFY(s.zeitlimitLaeuft());
        QCOMPARE(s.zeitlimitGesamt(), 60);
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 60 Sekunden ..."));

        for (int i = 1; i <= 51; ++i)
            QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Gezaehlt);
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 9 Sekunden ..."));
        QVERIFY(!s.zeitlimitKnapp());
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Gezaehlt);
        QVERIFY(s.zeitlimitKnapp());
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 8 Sekunden ..."));
        for (int i = 53; i <= 60; ++i)
            QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Gezaehlt);
        QCOMPARE(s.Zeitlimittext(), QStringLiteral("Noch 0 Sekunden ..."));
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Fragen);
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Abgelaufen);
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Zeitablauf);
        // Once only.
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Nichts);
        QVERIFY(!s.Pruefen(QStringLiteral("fremd1")));
        QVERIFY(!s.Weiter());
    }

    void zeitlimitAbsolutUndAus()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Zwanzig"), Testumgebung::vokabeln(20));
        Einstellungen &e = t.umgebung().einstellungen;
        e.Zeitlimit = 1;
        e.Absolut = true;
        e.AbsolutTime = 120;
        Abfragesitzung absolut(t.umgebung());
        absolut.LektionLaden();
        absolut.Starten();
        QCOMPARE(absolut.zeitlimitGesamt(), 120);
        QCOMPARE(absolut.Zeitlimittext(), QStringLiteral("Noch 120 Sekunden ..."));

        e.Zeitlimit = 0;
        Abfragesitzung ohne(t.umgebung());
        ohne.LektionLaden();
        ohne.Starten();
        QVERIFY(!ohne.zeitlimitLaeuft());
        QCOMPARE(ohne.Takt(), Abfragesitzung::Zeittakt::Nichts);
    }

    void keinZeitablaufNachDemEnde()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Eins"), Testumgebung::vokabeln(1));
        t.umgebung().einstellungen.Zeitlimit = 1;
        t.umgebung().einstellungen.IndividuellTime = 0;
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        s.Pruefen(QStringLiteral("fremd1"));
        QVERIFY(!s.Weiter());
        QCOMPARE(s.Takt(), Abfragesitzung::Zeittakt::Nichts);
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Vollendet);
    }

    void abbrechen()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        s.Abbrechen();
        QCOMPARE(s.zustand(), Abfragesitzung::Zustand::Abgebrochen);
        QVERIFY(!s.Weiter());
    }

    void ergebnisUndProtokollzeile_data()
    {
        QTest::addColumn<bool>("mixer");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Lektion")
            << false << "Anna@Englisch@Tiere@3@1@4@75%@2@00:01:35 Stunde(n)@23 Sekunde(n)@14:05:09@11.12.2026";
        QTest::newRow("Mixer")
            << true << "Anna@Englisch@Vokabel-Mixer@3@1@4@75%@2@00:01:35 Stunde(n)@23 Sekunde(n)@14:05:09@11.12.2026";
    }

    void ergebnisUndProtokollzeile()
    {
        QFETCH(bool, mixer);
        QFETCH(QString, zeile);
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.umgebung().einstellungen.LastUser = QStringLiteral("Anna");
        Abfragesitzung s(t.umgebung());
        if (mixer) {
            QStringList fragen, antworten;
            for (const Vokabel &v : tiere())
                VokabelAnhaengen(fragen, antworten, v, true);
            s.MixerVokabelnSetzen(fragen, antworten);
        }
        s.LektionLaden();
        s.Starten();
        for (const QString &eingabe : QStringList{"the house", "the dog", "falsch", "the mouse"}) {
            s.Pruefen(eingabe);
            t.uhr.vorstellen(20);
            s.Weiter();
        }
        t.uhr.vorstellen(15);
        const Protokolleintrag ergebnis = s.Beenden();
        QCOMPARE(ergebnis.gesamt, 4);
        QCOMPARE(ergebnis.richtig, 3);
        QCOMPARE(ergebnis.falsch, 1);
        QCOMPARE(ergebnis.prozent, 75);
        QCOMPARE(ergebnis.note, 2);
        QCOMPARE(ergebnis.dauer, QStringLiteral("00:01:35 Stunde(n)"));
        QCOMPARE(ergebnis.proVokabel, QStringLiteral("23 Sekunde(n)"));
        QCOMPARE(ProtokollZeile(s.Protokollzeile()), zeile);
    }

    void endeAmNaechstenTag()
    {
        Testumgebung t;
        vorbereiten(t, QStringLiteral("Tiere"), tiere());
        t.uhr.zeit = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 50));
        Abfragesitzung s(t.umgebung());
        s.LektionLaden();
        s.Starten();
        t.uhr.vorstellen(20);
        s.Beenden();
        // Start time of the test, date of its end.
        QCOMPARE(ProtokollZeile(s.Protokollzeile()),
                 QStringLiteral("@Englisch@Tiere@0@0@4@0%@6@00:00:20 Stunde(n)@5 Sekunde(n)@23:59:50@01.01.2027"));
    }

    void mitschrift()
    {
        TestDrucker drucker;
        Mitschrift m(drucker);
        m.Kopf(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)), QStringLiteral("Englisch"), QStringLiteral("Tiere"),
               QStringLiteral("Anna"));
        m.Antwort(QStringLiteral("der Hund"), QStringLiteral("the dog"), true, QStringLiteral("the dog"));
        m.Antwort(QStringLiteral("das Haus"), QString(), false, QStringLiteral("the house [the home]"));
        QVERIFY(m.Beenden());
        QCOMPARE(drucker.protokoll,
                 QStringList({"Zeile:Abfrage vom: 11.12.2026, 14:05:09 Uhr", "Zeile:Sprache: Englisch",
                              "Zeile:Lektion: Tiere", "Zeile:Benutzer: Anna", "Linie:0;1010;10000;1010",
                              "Zeile:", "Zeile:Frage: der Hund", "Zeile:Antwort: the dog", "Zeile:Richtig !",
                              "Zeile:", "Zeile:Frage: das Haus", "Zeile:Antwort: ",
                              "Zeile:Falsch. Richtig wäre gewesen:", "Zeile:the house [the home]", "Zeile:", "Ende"}));
    }

    void mitschriftOhneLektion()
    {
        TestDrucker drucker;
        drucker.beendenGelingt = false;
        Mitschrift m(drucker);
        m.Kopf(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 9)), QStringLiteral("Englisch"), QString(), QString());
        QVERIFY(!m.Beenden());
        QCOMPARE(drucker.zeilen(),
                 QStringList({"Abfrage vom: 11.12.2026, 09:05:09 Uhr", "Sprache: Englisch", "Benutzer: ", ""}));
        QVERIFY(drucker.protokoll.contains(QStringLiteral("Linie:0;770;10000;770")));
    }

    // Both printouts give date and time alike, with the four-digit year, whatever the
    // language of the system.
    void einDatumsstil_data()
    {
        QTest::addColumn<QLocale>("sprachregeln");
        QTest::newRow("Deutsch") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Englisch (USA)") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("C") << QLocale::c();
    }

    void einDatumsstil()
    {
        QFETCH(QLocale, sprachregeln);
        const QLocale vorher;
        QLocale::setDefault(sprachregeln);
        const QDateTime zeitpunkt(QDate(2026, 12, 1), QTime(9, 5, 9));
        TestDrucker drucker;
        Mitschrift m(drucker);
        m.Kopf(zeitpunkt, QStringLiteral("Englisch"), QStringLiteral("Tiere"), QStringLiteral("Anna"));
        const Lektionsausdruck::Seitentext ausdruck =
            Lektionsausdruck::SeitentextErstellen(zeitpunkt, QStringLiteral("Englisch"), QStringLiteral("Tiere"), {});
        QLocale::setDefault(vorher);
        QCOMPARE(drucker.zeilen().constFirst(), QStringLiteral("Abfrage vom: 01.12.2026, 09:05:09 Uhr"));
        QCOMPARE(ausdruck.kopf.constFirst(), QStringLiteral("Ausdruck vom: 01.12.2026, 09:05:09 Uhr"));
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Abfragesitzung)
#include "tst_abfragesitzung.moc"
