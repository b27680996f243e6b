#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Vorleser.h"

#include <QSignalSpy>

// Reading aloud without a window, through the speech engine's double: the voice of each
// language, the chosen voice and "keine", the time-out of an engine that never finishes, the
// text asked for before the engine is ready, and an engine failure told once.
class tst_Vorleser : public QObject
{
    Q_OBJECT

private slots:
    void stimmeAusDemNamen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("gebiet");
        QTest::newRow("German") << "Deutsch"
                                << "de_DE";
        QTest::newRow("English") << "Englisch"
                                 << "en_GB";
        QTest::newRow("English with a number") << "Englisch 2"
                                               << "en_GB";
        QTest::newRow("case ignored") << "ENGLISCH"
                                      << "en_GB";
        QTest::newRow("French") << QStringLiteral("Französisch") << "fr_FR";
        QTest::newRow("Latin") << "Latein"
                               << "la";
        QTest::newRow("Spanish") << "Spanisch"
                                 << "es_ES";
        QTest::newRow("Russian") << "Russisch"
                                 << "ru_RU";
        QTest::newRow("Greek") << "Griechisch"
                               << "el_GR";
        QTest::newRow("Czech") << "Tschechisch"
                               << "cs_CZ";
        QTest::newRow("Turkish") << QStringLiteral("Türkisch") << "tr_TR";
        QTest::newRow("Dutch") << QStringLiteral("Niederländisch") << "nl_NL";
        QTest::newRow("unknown") << "Klingonisch"
                                 << "";
        QTest::newRow("only a start") << "Engl"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void stimmeAusDemNamen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, gebiet);
        QCOMPARE(gebietZuSprache(sprache), gebiet);
    }

    void passendeStimme_data()
    {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<QString>("stimme");
        QTest::newRow("exact locale, no variant") << "de_DE"
                                                  << "German";
        QTest::newRow("same language, other country") << "en_US"
                                                      << "English (Great Britain)";
        QTest::newRow("language only") << "fr"
                                       << "French (France)";
        QTest::newRow("none for the language") << "la"
                                               << "";
        QTest::newRow("no locale") << ""
                                   << "";
    }
    void passendeStimme()
    {
        QFETCH(QString, gebiet);
        QFETCH(QString, stimme);
        const QList<Stimme> stimmen{{"German+Adam", "de_DE"},
                                    {"German", "de_DE"},
                                    {"English (Great Britain)", "en_GB"},
                                    {"French (France)", "fr_FR"}};
        QCOMPARE(::passendeStimme(stimmen, gebiet).name, stimme);
        // A variant is taken when it is the only voice of its language.
        QCOMPARE(::passendeStimme({{"Latin+Max", "la"}}, QStringLiteral("la")).name, QStringLiteral("Latin+Max"));
    }

    // Each side in its language's voice; the chosen voice wins, "keine" greys, and a voice
    // chosen on another machine that the engine lacks greys too.
    void jedeSeiteInIhrerStimme()
    {
        Testumgebung t;
        Vorleser &v = t.umgebung().vorleser;
        t.umgebung().einstellungen.Sprechtempo = -5;
        v.bereitstellen();
        QCOMPARE(t.sprachausgabe.gestartet, 1);

        v.vorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        t.sprachausgabe.fertigSprechen();
        v.vorlesen(QStringLiteral("the house"), QStringLiteral("Englisch"));
        t.sprachausgabe.fertigSprechen();
        v.vorlesen(QStringLiteral("la maison"), QStringLiteral("Französisch"));
        t.sprachausgabe.fertigSprechen();
        v.vorlesen(QStringLiteral("domus"), QStringLiteral("Latein"));
        v.vorlesen(QStringLiteral("   "), QStringLiteral("Deutsch"));
        QCOMPARE(t.sprachausgabe.gesprochen,
                 QStringList({"de_DE German: das Haus", "en_GB English (Great Britain): the house",
                              QStringLiteral("fr_FR French (France): la maison")}));
        QCOMPARE(t.sprachausgabe.tempi, QList<double>({-0.5, -0.5, -0.5}));
        QVERIFY(!v.vorlesbarkeit(QStringLiteral("Latein")).moeglich);
        QVERIFY(v.vorlesbarkeit(QStringLiteral("Latein")).hinweis.contains(QStringLiteral("keine Stimme")));

        QSignalSpy geaendert(&v, &Vorleser::geaendert);
        v.stimmeWaehlen(QStringLiteral("Latein"), Stimme{QStringLiteral("German+Adam"), QStringLiteral("de_DE")});
        QCOMPARE(geaendert.count(), 1);
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Aussprache/Stimme Latein")),
                 QStringLiteral("German+Adam (de_DE)"));
        QCOMPARE(v.gewaehlteStimme(QStringLiteral("Latein"))->name, QStringLiteral("German+Adam"));
        v.vorlesen(QStringLiteral("domus"), QStringLiteral("Latein"));
        QCOMPARE(t.sprachausgabe.gesprochen.last(), QStringLiteral("de_DE German+Adam: domus"));
        t.sprachausgabe.fertigSprechen();

        v.stimmeWaehlen(QStringLiteral("Englisch"), Stimme{});
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Aussprache/Stimme Englisch")),
                 QStringLiteral("keine"));
        const Vorlesbarkeit keine = v.vorlesbarkeit(QStringLiteral("Englisch"));
        QVERIFY(keine.vorhanden && !keine.moeglich);
        QVERIFY2(keine.hinweis.contains(QStringLiteral("keine Aussprache gewählt")), qPrintable(keine.hinweis));

        t.einstellungsspeicher.werte.insert(QStringLiteral("Aussprache/Stimme Spanisch"),
                                            QStringLiteral("Microsoft Helena (es_ES)"));
        QVERIFY(!v.vorlesbarkeit(QStringLiteral("Spanisch")).moeglich);
        // Back to the guess.
        v.stimmeWaehlen(QStringLiteral("Englisch"), std::nullopt);
        QVERIFY(v.vorlesbarkeit(QStringLiteral("Englisch")).moeglich);
        QCOMPARE(v.vorlesbarkeit(QStringLiteral("Englisch")).hinweis,
                 QStringLiteral("Vorlesen (Stimme: English (Great Britain) (en_GB))"));
    }

    // While a text is read the buttons are greyed; an engine that never says it has finished
    // frees them after the time-out, and is given up. The event loop runs meanwhile.
    void zeitlimitWennDieAusgabeHaengt()
    {
        Testumgebung t;
        Vorleser &v = t.umgebung().vorleser;
        QCOMPARE(v.zeitlimit, std::chrono::milliseconds(hoechstdauerVorlesenMs));
        v.zeitlimit = std::chrono::milliseconds(300);
        t.sprachausgabe.bleibtSprechend = true;
        v.bereitstellen();
        v.vorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        QVERIFY(v.liestVor());
        QVERIFY(!v.vorlesbarkeit(QStringLiteral("Deutsch")).moeglich);
        QCOMPARE(v.vorlesbarkeit(QStringLiteral("Deutsch")).hinweis, QStringLiteral("Es wird gerade vorgelesen ..."));

        int runden = 0;
        QTimer zaehler;
        QObject::connect(&zaehler, &QTimer::timeout, [&] { ++runden; });
        zaehler.start(10);
        QSignalSpy geaendert(&v, &Vorleser::geaendert);
        QVERIFY(geaendert.wait(5000));
        QVERIFY(!v.liestVor());
        QVERIFY(v.vorlesbarkeit(QStringLiteral("Deutsch")).moeglich);
        // The hung engine is given up and a new one made.
        QCOMPARE(t.sprachausgabe.aufgegeben, 1);
        QCOMPARE(t.sprachausgabe.zustand(), Sprachausgabe::Zustand::Bereit);
        // The window went on: the timer fired while the engine hung.
        QVERIFY(runden > 5);
        // And the next word is read.
        v.vorlesen(QStringLiteral("der Hund"), QStringLiteral("Deutsch"));
        QCOMPARE(t.sprachausgabe.gesprochen.size(), 2);
        QMetaObject::invokeMethod(&zaehler, &QTimer::stop);
    }

    // A text asked for while the engine still starts waits, and only the last one.
    void wartetAufDenStart()
    {
        Testumgebung t;
        t.sprachausgabe.startetLangsam = true;
        Vorleser &v = t.umgebung().vorleser;
        QCOMPARE(t.sprachausgabe.gestartet, 0);
        QCOMPARE(v.vorlesbarkeit(QStringLiteral("Deutsch")).hinweis,
                 QStringLiteral("Die Sprachausgabe wird gestartet ..."));
        v.vorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        v.vorlesen(QStringLiteral("der Hund"), QStringLiteral("Deutsch"));
        QCOMPARE(t.sprachausgabe.gestartet, 1);
        QVERIFY(t.sprachausgabe.gesprochen.isEmpty());
        t.sprachausgabe.fertigStarten();
        QCOMPARE(t.sprachausgabe.gesprochen, QStringList({"de_DE German: der Hund"}));
    }

    // The automatic option reads only when on.
    void frageAutomatisch()
    {
        Testumgebung t;
        Vorleser &v = t.umgebung().vorleser;
        v.bereitstellen();
        v.frageVorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        QVERIFY(t.sprachausgabe.gesprochen.isEmpty());
        t.umgebung().einstellungen.FrageAutomatischVorlesen = 1;
        v.frageVorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        QCOMPARE(t.sprachausgabe.gesprochen, QStringList({"de_DE German: das Haus"}));
    }

    // Without an engine the buttons are greyed with the reason, and the failure is told once,
    // when reading was first asked for, never again.
    void ohneMotorEinmalGemeldet()
    {
        Testumgebung t;
        t.sprachausgabe.motor = false;
        Vorleser &v = t.umgebung().vorleser;
        v.bereitstellen();
        QVERIFY(t.meldungen.boxen.isEmpty());
        const Vorlesbarkeit b = v.vorlesbarkeit(QStringLiteral("Deutsch"));
        QVERIFY(b.vorhanden && !b.moeglich);
        QCOMPARE(b.hinweis, QStringLiteral("Keine Sprachausgabe vorhanden: Kein Sprachmodul gefunden."));
        for (int i = 0; i < 3; ++i)
            v.vorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        QCOMPARE(t.meldungen.boxen.size(), 1);
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        QCOMPARE(t.meldungen.letzte().titel, Programmtitel());
        QVERIFY(t.meldungen.letzte().text.startsWith(QStringLiteral("Die Sprachausgabe steht nicht zur Verfügung:\n"
                                                                    "Kein Sprachmodul gefunden.")));
        QVERIFY(t.sprachausgabe.gesprochen.isEmpty());
    }

    // Built without a speech engine: nothing to show, nothing read, no message.
    void ohneModul()
    {
        Testumgebung t;
        Umgebung u(t.programmOrdner(), Dienste{t.meldungen, t.einstellungsspeicher, t.uhr, t.zufall, t.drucker, t.hilfe,
                                               t.shell, t.ordnerwahl});
        QVERIFY(!u.vorleser.vorhanden());
        QVERIFY(!u.vorleser.vorlesbarkeit(QStringLiteral("Deutsch")).vorhanden);
        u.vorleser.bereitstellen();
        u.vorleser.vorlesen(QStringLiteral("das Haus"), QStringLiteral("Deutsch"));
        QVERIFY(t.meldungen.boxen.isEmpty());
        QCOMPARE(t.sprachausgabe.gestartet, 0);
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Vorleser)
#include "tst_vorleser.moc"
