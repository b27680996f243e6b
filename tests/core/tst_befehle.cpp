/*
 * Checks what BefehlPruefen decides for each command, given a store state and the user's answer to
 * the one offer it may show. Each row builds a store with no language or one language, and
 * optionally a lesson with a given number of vocabularies. It queues a single Ja or Nein answer,
 * runs the check with the caption "Titel" and compares three things: the outcome, the number of
 * boxes shown, and the caption of every box that is not a question. It then compares the bytes of
 * Sprachen.dat before and after, so a check that wrote to the store would fail.
 */
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Befehle.h"

// The prerequisite of every command, without a window: what the check leads to for a
// store state and the user's answer to its offer.
class tst_Befehle : public QObject
{
    Q_OBJECT

private slots:
    void pruefen_data()
    {
        // The store gets exactly one language, "Englisch", when this is 1, and none when it is 0.
        QTest::addColumn<int>("sprachen");  // 0 or 1
        // Gives the number of vocabularies put into lesson L1; 0 still creates the lesson, just
        // empty, which is a different case from -1.
        QTest::addColumn<int>("vokabeln");  // -1: no lesson
        QTest::addColumn<int>("befehl");    // Befehl
        QTest::addColumn<bool>("ja");       // the answer to an offer
        QTest::addColumn<int>("ausgang");   // Pruefausgang
        QTest::addColumn<int>("meldungen"); // boxes shown

        // Turns the enums into ints so that every column stays a plain int and the fetch side can
        // cast back.
        const auto zeile = [](const char *name, int sprachen, int vokabeln, Befehl befehl, bool ja,
                              Pruefausgang ausgang, int meldungen) {
            QTest::newRow(name) << sprachen << vokabeln << int(befehl) << ja << int(ausgang) << meldungen;
        };
        using B = Befehl;
        using P = Pruefausgang;
        // Commands without a prerequisite open on an empty store.
        for (const B b :
             {B::Importieren, B::Beenden, B::SpracheHinzufuegen, B::EinstellungenAendern, B::BenutzernamenAendern,
              B::ProtokollEinsehen, B::Statistik, B::Hilfethemen, B::HilfeVerwenden, B::Internet, B::Info})
            QTest::addRow("frei %d", int(b)) << 0 << -1 << int(b) << false << int(P::Oeffnen) << 0;
        // A missing prerequisite that has no remedy to offer halts after one box, while a single
        // language with no lesson is already enough for export and the mixer.
        zeile("export, leer", 0, -1, B::Exportieren, true, P::Halt, 1);
        zeile("export, Sprache", 1, -1, B::Exportieren, true, P::Oeffnen, 0);
        zeile("suchen, leer", 0, -1, B::VokabelnSuchen, true, P::Halt, 1);
        zeile("mixer, Sprache ohne Lektion", 1, -1, B::VokabelMixer, true, P::Oeffnen, 0);
        zeile("umbenennen, leer", 0, -1, B::SpracheAendern, true, P::Halt, 1);
        zeile("entfernen, leer", 0, -1, B::SpracheEntfernen, true, P::Halt, 1);
        // When the empty store makes the check offer to add a language, "Ja" turns the outcome
        // into SpracheHinzufuegen and "Nein" into Halt. Both cases count one box.
        zeile("lektionen, leer, ja", 0, -1, B::LektionenBearbeiten, true, P::SpracheHinzufuegen, 1);
        zeile("lektionen, leer, nein", 0, -1, B::LektionenBearbeiten, false, P::Halt, 1);
        zeile("abfragen, leer, ja", 0, -1, B::VokabelnAbfragen, true, P::SpracheHinzufuegen, 1);
        // The offer leads to the nearest missing step: no lesson leads to LektionenBearbeiten, an
        // empty lesson to VokabelnEintragen.
        zeile("abfragen, ohne Lektion, ja", 1, -1, B::VokabelnAbfragen, true, P::LektionenBearbeiten, 1);
        zeile("abfragen, leere Lektion, ja", 1, 0, B::VokabelnAbfragen, true, P::VokabelnEintragen, 1);
        zeile("abfragen, leere Lektion, nein", 1, 0, B::VokabelnAbfragen, false, P::Halt, 1);
        zeile("abfragen, 1", 1, 1, B::VokabelnAbfragen, true, P::Oeffnen, 0);
        zeile("eintragen, leere Lektion", 1, 0, B::VokabelnEintragen, true, P::Oeffnen, 0);
        zeile("bearbeiten, leere Lektion, ja", 1, 0, B::VokabelnBearbeiten, true, P::VokabelnEintragen, 1);
        // The rows mark the minimum lesson size: Multiple Choice halts at 4 vocabularies and opens
        // at 5.
        zeile("multiple choice, 4", 1, 4, B::MultipleChoice, true, P::Halt, 1);
        zeile("multiple choice, 5", 1, 5, B::MultipleChoice, true, P::Oeffnen, 0);
        zeile("multiple choice, leere Lektion, ja", 1, 0, B::MultipleChoice, true, P::VokabelnEintragen, 1);
        zeile("spiel, leer", 0, -1, B::VokabelSpiel, true, P::Halt, 1);
        zeile("spiel, ohne Lektion, ja", 1, -1, B::VokabelSpiel, true, P::LektionenBearbeiten, 1);
        // The game needs one more step: 7 vocabularies halt with a box, 8 open.
        zeile("spiel, 7", 1, 7, B::VokabelSpiel, true, P::Halt, 1);
        zeile("spiel, 8", 1, 8, B::VokabelSpiel, true, P::Oeffnen, 0);
    }
    void pruefen()
    {
        QFETCH(int, sprachen);
        QFETCH(int, vokabeln);
        QFETCH(int, befehl);
        QFETCH(bool, ja);
        QFETCH(int, ausgang);
        QFETCH(int, meldungen);
        Testumgebung t;
        // Rows use only 0 or 1, so any non-zero value adds the single language.
        if (sprachen)
            t.sprachen({"Englisch"});
        // The -1 sentinel skips the lesson, so the "ohne Lektion" rows have a language but no
        // lesson.
        if (vokabeln >= 0)
            t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), Testumgebung::vokabeln(vokabeln));
        // The store is started only after languages and lessons are in place, so the check sees
        // them.
        t.starten();
        // One queued answer is enough, because every row expects at most one box.
        t.meldungen.antworten = {ja ? Antwort::Ja : Antwort::Nein};
        // Taken after start-up and before the check, so only what the check itself writes would
        // show as a difference.
        const QByteArray vorher = t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat"));

        QCOMPARE(int(BefehlPruefen(t.umgebung(), Befehl(befehl), QStringLiteral("Titel"))), ausgang);
        QCOMPARE(t.meldungen.boxen.size(), meldungen);
        // Question boxes are exempt from the caption check; only the other boxes must carry the
        // caption the caller passed in.
        for (const TestMeldungen::Box &box : t.meldungen.boxen) {
            if (!box.frage)
                QCOMPARE(box.titel, QStringLiteral("Titel"));
        }
        // A check changes no data.
        QCOMPARE(t.dateiLesen(QStringLiteral("Vokabeln/Sprachen.dat")), vorher);
    }
};

// Runs the class without creating any window.
LEXIBOR_GUILESS_TEST_MAIN(tst_Befehle)
#include "tst_befehle.moc"
