/*
 * Tests the settings record and the start-up rules built on it. Most tests seed the raw key-value
 * store, start the environment and either read the loaded record or write it back into a fresh
 * store to see what loading made of each key. Other tests cover the last language and lesson
 * selection, which falls back when the stored names are gone and is written back by
 * Herunterfahren. They also cover the first-start flag, the refusal to run from a drive root, the
 * single-instance check and the main window caption.
 */
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Einstellungen.h"
#include "core/Start.h"

// The settings record: defaults, load rules, the last selection, writing back, and
// the start-up rules that use them.
class tst_Einstellungen : public QObject
{
    Q_OBJECT

private slots:
    void leererSpeicherGibtDieVorgaben()
    {
        // Starting from an empty store gives the defaults checked below.
        Testumgebung t;
        t.starten();
        const Einstellungen &e = t.umgebung().einstellungen;
        QCOMPARE(e.Sicherheitsabfrage, 1);
        QCOMPARE(e.SuchenSuchenIn, QStringLiteral("Allen Sprachen"));
        QCOMPARE(e.MemorySpieler1, QStringLiteral("Spieler 1"));
        QCOMPARE(e.MemorySpieler2, QStringLiteral("Spieler 2"));
        QCOMPARE(e.Abfragerichtung, true);
        QCOMPARE(e.AbsolutTime, 120);
        QCOMPARE(e.IndividuellTime, 3);
        QCOMPARE(e.AnzahlVokabeln, 5);
        QCOMPARE(e.BenutzerDialogZeigen, 1);
        QCOMPARE(e.Zeitlimit, 0);
        QCOMPARE(e.LastUser, QString());
        // A store without a FirstStart value counts as a first start.
        QVERIFY(IstErsterStart(t.einstellungsspeicher));
    }

    void ladeRegeln_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("geladen");

        // Flags accept only the exact texts "0" and "1". Anything else, such as "-1", "2", "ja",
        // an empty value or " 0", falls back to that key's own default, which is 1 for Muddled and
        // 0 for ErsterBuchstabe.
        QTest::newRow("flag -1 gets default") << "Abfrage/Muddled"
                                              << "-1"
                                              << "1";
        QTest::newRow("flag 0 stays") << "Abfrage/Muddled"
                                      << "0"
                                      << "0";
        QTest::newRow("flag 2 gets default") << "Abfrage/ErsterBuchstabe"
                                             << "2"
                                             << "0";
        QTest::newRow("flag ja gets default") << "Options/Sicherheitsabfrage"
                                              << "ja"
                                              << "1";
        QTest::newRow("flag empty gets default") << "Abfrage/Zeitlimit"
                                                 << ""
                                                 << "0";
        // The blank is not trimmed, so " 0" is invalid and gets the default 1.
        QTest::newRow("flag with blank gets default") << "Abfrage/ResultWindow"
                                                      << " 0"
                                                      << "1";
        QTest::newRow("search flag 1") << "Options/Suchen: Schreibung"
                                       << "1"
                                       << "1";
        QTest::newRow("umlaut key") << QStringLiteral("Abfrage/autoEingabenÜberprüfung") << "0"
                                    << "0";
        // AbsolutTime accepts 0 to 180; 181, -1 and non-numeric text fall back to 120.
        QTest::newRow("AbsolutTime 0 stays") << "Abfrage/AbsolutTime"
                                             << "0"
                                             << "0";
        QTest::newRow("AbsolutTime 180 stays") << "Abfrage/AbsolutTime"
                                               << "180"
                                               << "180";
        QTest::newRow("AbsolutTime 181") << "Abfrage/AbsolutTime"
                                         << "181"
                                         << "120";
        QTest::newRow("AbsolutTime -1") << "Abfrage/AbsolutTime"
                                        << "-1"
                                        << "120";
        QTest::newRow("AbsolutTime text") << "Abfrage/AbsolutTime"
                                          << "viel"
                                          << "120";
        // IndividuellTime accepts 60 but not 61, which falls back to 3.
        QTest::newRow("IndividuellTime 61") << "Abfrage/IndividuellTime"
                                            << "61"
                                            << "3";
        QTest::newRow("IndividuellTime 60") << "Abfrage/IndividuellTime"
                                            << "60"
                                            << "60";
        // AnzahlVokabeln accepts up to 30; both 0 and 31 fall back to 5.
        QTest::newRow("AnzahlVokabeln 0") << "Abfrage/AnzahlVokabeln"
                                          << "0"
                                          << "5";
        QTest::newRow("AnzahlVokabeln 30") << "Abfrage/AnzahlVokabeln"
                                           << "30"
                                           << "30";
        QTest::newRow("AnzahlVokabeln 31") << "Abfrage/AnzahlVokabeln"
                                           << "31"
                                           << "5";
        // Only the exact "True" and "False" are valid, so "false" in lower case and "abc" both
        // give the default "True".
        QTest::newRow("direction False stays") << "Abfrage/Abfragerichtung"
                                               << "False"
                                               << "False";
        QTest::newRow("direction abc") << "Abfrage/Abfragerichtung"
                                       << "abc"
                                       << "True";
        QTest::newRow("direction lower case") << "Abfrage/Abfragerichtung"
                                              << "false"
                                              << "True";
        QTest::newRow("Absolut True") << "Abfrage/Absolut"
                                      << "True"
                                      << "True";
        QTest::newRow("against computer False") << "Abfrage/Memory-GegenComputer"
                                                << "False"
                                                << "False";
        // A blank-only search target falls back to "Allen Sprachen", while a language name is kept
        // as stored.
        QTest::newRow("search in blank") << "Options/Suchen: Suchen in"
                                         << "   "
                                         << "Allen Sprachen";
        QTest::newRow("search in language") << "Options/Suchen: Suchen in"
                                            << "Englisch"
                                            << "Englisch";
        // An empty player name gets its default, but a single blank is kept.
        QTest::newRow("player empty") << "Abfrage/Memory-Spieler1"
                                      << ""
                                      << "Spieler 1";
        QTest::newRow("player blank kept") << "Abfrage/Memory-Spieler2"
                                           << " "
                                           << " ";
        QTest::newRow("users as stored") << "Options/Benutzer"
                                         << "Anna@Ben"
                                         << "Anna@Ben";
        QTest::newRow("preview 1 stays") << "Abfrage/Seitenansicht"
                                         << "1"
                                         << "1";
        QTest::newRow("preview ja gets default") << "Abfrage/Seitenansicht"
                                                 << "ja"
                                                 << "0";
        // The retention rate accepts 97 here; 98 and 69 both fall back to 90.
        QTest::newRow("retention 97") << "Lernplan/Behaltensquote"
                                      << "97"
                                      << "97";
        QTest::newRow("retention 98") << "Lernplan/Behaltensquote"
                                      << "98"
                                      << "90";
        QTest::newRow("retention 69") << "Lernplan/Behaltensquote"
                                      << "69"
                                      << "90";
        // Zero new vocabularies a day is valid, while -1 falls back to 20.
        QTest::newRow("new per day 0") << "Lernplan/Neue Vokabeln pro Tag"
                                       << "0"
                                       << "0";
        QTest::newRow("new per day -1") << "Lernplan/Neue Vokabeln pro Tag"
                                        << "-1"
                                        << "20";
        // 36501 days loads as 36500; 30 is kept.
        QTest::newRow("longest interval 36501") << QStringLiteral("Lernplan/Längster Abstand in Tagen") << "36501"
                                                << "36500";
        QTest::newRow("longest interval 30") << QStringLiteral("Lernplan/Längster Abstand in Tagen") << "30"
                                             << "30";
        QTest::newRow("last user") << "Options/LastUser"
                                   << "Anna"
                                   << "Anna";
    }
    void ladeRegeln()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, gespeichert);
        QFETCH(QString, geladen);
        Testumgebung t;
        // Only this one key is seeded, and it is seeded before starten, which reads the store.
        t.einstellungsspeicher.werte.insert(schluessel, gespeichert);
        t.starten();
        // Written back, the value shows what was loaded.
        TestEinstellungsspeicher zurueck;
        EinstellungenSpeichern(t.umgebung().einstellungen, zurueck, t.umgebung().katalog);
        QCOMPARE(zurueck.werte.value(schluessel), geladen);
    }

    void allesWirdZurueckgeschrieben()
    {
        Testumgebung t;
        t.starten();
        TestEinstellungsspeicher zurueck;
        EinstellungenSpeichern(t.umgebung().einstellungen, zurueck, t.umgebung().katalog);
        const QStringList schluessel = zurueck.werte.keys();
        // Even a record loaded from an empty store writes all 36 keys back, the defaults included.
        QCOMPARE(schluessel.size(), 36);
        QCOMPARE(zurueck.werte.value(QStringLiteral("Aussprache/Frage automatisch vorlesen")), QStringLiteral("0"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Aussprache/Sprechtempo")), QStringLiteral("0"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Options/Suchen: Gesamter Ausdruck")), QStringLiteral("0"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Abfrage/Abfragerichtung")), QStringLiteral("True"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Abfrage/Gekonnte_entfernen")), QStringLiteral("0"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Abfrage/Drucker_benutzen")), QStringLiteral("0"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Abfrage/Seitenansicht")), QStringLiteral("0"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Abfrage/BerichtungsWindow")), QStringLiteral("1"));
        QCOMPARE(zurueck.werte.value(QStringLiteral("Options/BenutzerDialog_zeigen")), QStringLiteral("1"));
        // With no languages in the store, the last language and lesson are written as empty
        // strings.
        QCOMPARE(zurueck.werte.value(QStringLiteral("Options/LastLanguage")), QString());
        QCOMPARE(zurueck.werte.value(QStringLiteral("Options/LastUnit")), QString());
        QVERIFY(zurueck.werte.contains(QStringLiteral("Options/LastImportPath")));
        QVERIFY(zurueck.werte.contains(QStringLiteral("Abfrage/Memory-GegenComputer")));
    }

    void letzteAuswahl_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<QString>("gewaehlteSprache");
        QTest::addColumn<QString>("gewaehlteLektion");
        // Names match regardless of case, and the selection takes the catalog's spelling:
        // "spanisch"/"s2" select "Spanisch"/"S2".
        QTest::newRow("both exist") << "spanisch"
                                    << "s2"
                                    << "Spanisch"
                                    << "S2";
        // An unknown language falls back to Englisch with its lesson E1, and the stored lesson is
        // ignored.
        QTest::newRow("language gone") << "Latein"
                                       << "s2"
                                       << "Englisch"
                                       << "E1";
        // An unknown lesson keeps the language and falls back to S1.
        QTest::newRow("lesson gone") << "Spanisch"
                                     << "weg"
                                     << "Spanisch"
                                     << "S1";
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << "Englisch"
                                        << "E1";
    }
    void letzteAuswahl()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lektion);
        QFETCH(QString, gewaehlteSprache);
        QFETCH(QString, gewaehlteLektion);
        Testumgebung t;
        t.sprachen({"Englisch", "Spanisch"});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("E1"));
        t.lektion(QStringLiteral("Spanisch"), QStringLiteral("S1"));
        t.lektion(QStringLiteral("Spanisch"), QStringLiteral("S2"));
        // Both keys are seeded together or not at all.
        if (!sprache.isEmpty()) {
            t.einstellungsspeicher.werte.insert(QStringLiteral("Options/LastLanguage"), sprache);
            t.einstellungsspeicher.werte.insert(QStringLiteral("Options/LastUnit"), lektion);
        }
        t.starten();
        QCOMPARE(t.umgebung().katalog.sprache(), gewaehlteSprache);
        QCOMPARE(t.umgebung().katalog.lektion(), gewaehlteLektion);

        // Herunterfahren writes back the selection that was actually chosen, in the catalog's
        // spelling, and not the values that were seeded.
        Herunterfahren(t.umgebung());
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Options/LastLanguage")), gewaehlteSprache);
        QCOMPARE(t.einstellungsspeicher.werte.value(QStringLiteral("Options/LastUnit")), gewaehlteLektion);
    }

    void ersterStart()
    {
        TestEinstellungsspeicher s;
        QVERIFY(IstErsterStart(s));
        // Marks the first start as done by writing "No"; setting the key back to "Yes" makes the
        // next check report a first start again.
        ErsterStartErledigt(s);
        QCOMPARE(s.werte.value(QStringLiteral("Abfrage/FirstStart")), QStringLiteral("No"));
        QVERIFY(!IstErsterStart(s));
        s.werte.insert(QStringLiteral("Abfrage/FirstStart"), QStringLiteral("Yes"));
        QVERIFY(IstErsterStart(s));
    }

    void laufwerkswurzelWirdVerweigert()
    {
        // The root path counts as a drive root, and the temporary folder does not.
        QVERIFY(IstLaufwerkswurzel(QDir::rootPath()));
        QVERIFY(!IstLaufwerkswurzel(QDir::tempPath()));

        TestMeldungen meldungen;
        TestEinstellungsspeicher speicher;
        TestUhr uhr;
        TestZufall zufall;
        TestDrucker drucker;
        TestHilfe hilfe;
        TestShell shell;
        TestOrdnerwahl ordnerwahl;
        // The program folder is the root path, and every service is a test double, so the run can
        // be checked without touching the real system.
        Umgebung umgebung(QDir::rootPath(),
                          Dienste{meldungen, speicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl});
        // The start stops at once with one warning box that quotes the root in native separators.
        QCOMPARE(StartAusfuehren(umgebung), Startergebnis::Laufwerkswurzel);
        QCOMPARE(meldungen.boxen.size(), 1);
        QCOMPARE(meldungen.letzte().titel, QStringLiteral("Lexibor für Windows"));
        QCOMPARE(meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        const QString wurzel = QDir::toNativeSeparators(QDir::rootPath());
        QCOMPARE(meldungen.letzte().text,
                 QStringLiteral("Du startest das Programm aus dem Hauptverzeichnis Deiner Festplatte '") + wurzel
                     + QStringLiteral("'. Dies ist jedoch leider nicht möglich.\nBitte kopiere die entsprechenden "
                                      "Dateien in einen anderen Ordner und starte den Lexibor erneut."));
        // No "Vokabeln" folder is created at the root.
        QVERIFY(!QFileInfo::exists(QDir::rootPath() + QStringLiteral("Vokabeln")));
        // No settings were read into the record, nothing written.
        QVERIFY(speicher.werte.isEmpty());
    }

    void zweiteInstanz()
    {
        TestMeldungen meldungen;
        TestEinzelinstanz instanz;
        // The test double starts out free, so the first call succeeds silently; once frei is
        // false, the call fails and shows the "already running" box.
        QVERIFY(EinzigeInstanz(instanz, meldungen));
        QVERIFY(meldungen.boxen.isEmpty());
        instanz.frei = false;
        QVERIFY(!EinzigeInstanz(instanz, meldungen));
        QCOMPARE(meldungen.letzte().titel, QStringLiteral("Lexibor läuft schon"));
        QCOMPARE(meldungen.letzte().text,
                 QStringLiteral("Du hast den Lexibor bereits gestartet. Mehrere Fenster des Lexibors können nicht "
                                "zur gleichen Zeit angezeigt werden."));
        QCOMPARE(meldungen.letzte().symbol, Symbol::Information);
    }

    void fensterTitel()
    {
        QCOMPARE(Hauptfenstertitel(QStringLiteral("Anna")), QStringLiteral("Lexibor für Windows - Anna"));
        // An empty user name still leaves the " - " separator in the caption.
        QCOMPARE(Hauptfenstertitel(QString()), QStringLiteral("Lexibor für Windows - "));
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Einstellungen)
#include "tst_einstellungen.moc"
