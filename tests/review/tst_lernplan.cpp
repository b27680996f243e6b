/*
 * Tests how answer histories are replayed into per-entry memory states and how due and new entries
 * are chosen from the language's lessons. They also cover how a Lernplan loads a language in a
 * worker thread, appends judged answers to the history file and shows each problem message only
 * once. The static helpers build history lines and whole files in memory, and `einspielen` gives
 * the plain line-by-line replay that the faster paths must match. Each test builds a fresh
 * Testumgebung, which supplies the program folder, a settable clock and a record of the message
 * boxes shown; the Lernplan tests then check that record.
 */
#include "Dateibaum.h"
#include "Schreibfehler.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Antworten.h"
#include "review/Gedaechtnisstaende.h"
#include "review/Lernplan.h"
#include "review/Lernstand.h"
#include "review/Lerntag.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimeZone>

// Lets `Lernverlauf::Lesefehler` be a QTest data column, so `leseproblemWirdGemeldet` can fetch
// the expected read error per row.
Q_DECLARE_METATYPE(Lernverlauf::Lesefehler)

// Replaying the history into memory states (renames included), the due queue over the
// lessons, and the Lernplan: loading in a worker thread, the answers it appends, and the
// messages it shows once.
class tst_Lernplan : public QObject
{
    Q_OBJECT

    static const QString &relativ()
    {
        // The history of the language "Englisch" set up by `lektionen`, relative to the program
        // folder; a function-local static so the returned reference stays valid.
        static const QString pfad = QStringLiteral("Vokabeln/Englisch/Lernverlauf.txt");
        return pfad;
    }

    // A fixed "today", so due counts and new-entry limits never depend on the real date.
    static QDate heute() { return QDate(2026, 12, 13); }

    // 18:00 is well after the 04:00 start of a learning day, so the test clock falls on the
    // learning day of `heute()`. The time has no zone, so it is local time.
    static void uhrStellen(Testumgebung &t) { t.uhr.zeit = QDateTime(heute(), QTime(18, 0)); }

    // An answer at noon of the day, an offset of one hour.
    static QByteArray zeile(const QDate &tag, char seite, int note, const QByteArray &schluessel)
    {
        // The key itself contains '@' (German@foreign), so for example `zeile(QDate(2026, 12, 3),
        // 'F', 3, "a1@x1")` gives "2026-12-03T12:00:00+01:00@F@3@a1@x1". Noon keeps the learning
        // day equal to the calendar date.
        return tag.toString(Qt::ISODate).toLatin1() + "T12:00:00+01:00@" + seite + '@' + QByteArray::number(note) + '@'
               + schluessel;
    }

    static QByteArray verlauf(const QList<QByteArray> &zeilen)
    {
        // Version 1 header; `leseproblemWirdGemeldet` writes version 2 to provoke `NeuereFassung`.
        // Every line ends in CRLF, and `antwortWirdAngehaengt` compares the appended file byte for
        // byte against this layout.
        QByteArray bytes = "Lexibor-Lernverlauf 1\r\n";
        for (const QByteArray &z : zeilen)
            bytes += z + "\r\n";
        return bytes;
    }

    static Gedaechtnisstaende einspielen(const QList<QByteArray> &zeilen)
    {
        // The reference replay: each line, damaged ones included, goes through `zerlegen` and
        // `einspielen` in file order, one at a time.
        Gedaechtnisstaende staende;
        for (const QByteArray &z : zeilen)
            staende.einspielen(Lernverlauf::zerlegen(z));
        return staende;
    }

    static QStringList fragen(const QList<Wiederholfrage> &liste)
    {
        QStringList texte;
        for (const Wiederholfrage &f : liste)
            texte.append(QStringLiteral("%1%2 %3").arg(f.neu ? "neu " : "", f.seite == Seite::Fremd ? "F" : "D",
                                                       ZeileAusVokabel(f.vokabel)));
        return texte;
    }

    // Five entries a1..a5 in lesson L1; L2 repeats a5 and adds b1, b2; the error box holds a2.
    static void lektionen(Testumgebung &t)
    {
        t.sprachen({"Englisch"});
        // The lessons hold 9 entries in all (1 + 5 + 3). a2 and a5 each appear twice, and
        // `wiederholliste` checks that `vokabelnInLektionen` counts every occurrence.
        QList<Vokabel> l1;
        for (int i = 1; i <= 5; ++i)
            l1.append({QStringLiteral("a%1").arg(i), QStringLiteral("x%1").arg(i)});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Fehlerkasten"), {{"a2", "x2"}});
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), l1);
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L2"), {{"a5", "x5"}, {"b1", "y1"}, {"b2", "y2"}});
    }

    // a1 answered 100 days ago, a2 10 days ago, a3 for the first time today, a4 only with the
    // German side typed 50 days ago, and an entry no lesson holds any more 200 days ago.
    static QList<QByteArray> beantwortet()
    {
        // Apart from "weg@gone", each key matches a lesson entry. All five answers are Good, so
        // a1, a2 and a3 share the same first stability and differ only in the days since their
        // answer.
        return {zeile(heute().addDays(-200), 'F', 3, "weg@gone"), zeile(heute().addDays(-100), 'F', 3, "a1@x1"),
                zeile(heute().addDays(-50), 'D', 3, "a4@x4"), zeile(heute().addDays(-10), 'F', 3, "a2@x2"),
                zeile(heute(), 'F', 3, "a3@x3")};
    }

    static GegebeneAntwort antwort(const QString &deutsch, const QString &fremd, bool richtig)
    {
        // The time matches every appended line, "2026-12-13T18:30:15+01:00", because its offset is
        // the same +01:00 that `zeitText` writes.
        GegebeneAntwort a;
        a.sprache = QStringLiteral("Englisch");
        a.deutsch = deutsch;
        a.fremd = fremd;
        a.richtig = richtig;
        a.zeit = QDateTime(heute(), QTime(18, 30, 15), QTimeZone(3600));
        return a;
    }

private slots:
    void wiederholungGibtDenZustand()
    {
        const Gedaechtnismodell modell;
        const QDate tag(2026, 12, 1);
        // Haus is answered Good on the foreign side and Again on the German side on the same day,
        // then Good again two days later. Maus gets only a foreign Again.
        const Gedaechtnisstaende s =
            einspielen({zeile(tag, 'F', 3, "Haus@house"), zeile(tag, 'D', 1, "Haus@house"),
                        zeile(tag.addDays(2), 'F', 3, "Haus@house"), zeile(tag.addDays(2), 'F', 1, "Maus@mouse")});
        // The expected foreign state is rebuilt with the model: a first Good, then Good after an
        // interval of 2 days.
        Gedaechtnis erwartet = modell.erstesGedaechtnis(Bewertung::Gut);
        erwartet = modell.naechstesGedaechtnis(erwartet, 2, Bewertung::Gut);
        const Lernzustand *f = s.zustand("Haus@house", Seite::Fremd);
        QVERIFY(f);
        QCOMPARE(f->stabilitaet, erwartet.stabilitaet);
        QCOMPARE(f->schwierigkeit, erwartet.schwierigkeit);
        // Learning days are integers, so two days later is simply +2.
        QCOMPARE(f->letzterTag, Lerntag::von(tag, QTime(12, 0)) + 2);
        QCOMPARE(f->antworten, 2u);
        const Lernzustand *d = s.zustand("Haus@house", Seite::Deutsch);
        QVERIFY(d);
        QCOMPARE(d->stabilitaet, modell.erstesGedaechtnis(Bewertung::Nochmal).stabilitaet);
        // Maus was only answered on the foreign side, and "Haus@home" never appears, so neither
        // has a state.
        QVERIFY(!s.zustand("Maus@mouse", Seite::Deutsch));
        QVERIFY(!s.zustand("Haus@home", Seite::Fremd));
        // Two keys (Haus, Maus) but three states: Haus on both sides plus Maus on the foreign
        // side.
        QCOMPARE(s.eintraege(), 2);
        QCOMPARE(s.zustaende(), 3);
        // First foreign answers: Haus on the first day, Maus two days later, one each.
        QCOMPARE(s.ersteAntwortenAm(Lerntag::von(tag, QTime(12, 0)), Seite::Fremd), 1);
        QCOMPARE(s.ersteAntwortenAm(Lerntag::von(tag, QTime(12, 0)) + 2, Seite::Fremd), 1);
    }

    // The fast ways of replaying a file (lines in flight, a second thread) give exactly the
    // memory the plain one gives: a history of many entries, so that the table grows while
    // lines are in flight, with renames, damaged lines and keys too long to be kept in flight.
    void schnelleWiederholungGleichtDerEinfachen()
    {
        Testumgebung t;
        // A fixed seed makes the 20000 lines the same on every run.
        QRandomGenerator zufall(20261213);
        QList<QByteArray> zeilen;
        const QByteArray lang(3000, 'l');
        for (int i = 0; i < 20000; ++i) {
            // The range of key numbers grows with i (0..i/4), so new keys keep appearing late in
            // the file and the table has to grow while lines are still being processed.
            const QByteArray schluessel = "w" + QByteArray::number(zufall.bounded(i / 4 + 1)) + "@x";
            // Out of 100 values: 0 is a rename to a key "n<k>@y", 1 is a damaged line, 2 is an
            // answer whose key starts with 3000 'l', and the rest are ordinary answers. Those go
            // to the German side when art is a multiple of 3, and carry a grade from 1 to 4.
            const int art = zufall.bounded(100);
            // The date moves on one day every 40 lines.
            const QDate tag = QDate(2024, 1, 1).addDays(i / 40);
            if (art == 0)
                zeilen.append("Umbenannt@2026-01-01T10:00:00+01:00@" + schluessel + "@n"
                              + QByteArray::number(zufall.bounded(50)) + "@y");
            else if (art == 1)
                zeilen.append("kaputt");
            else if (art == 2)
                zeilen.append(zeile(tag, 'F', 3, lang + schluessel));
            else
                zeilen.append(zeile(tag, art % 3 ? 'F' : 'D', 1 + zufall.bounded(4), schluessel));
        }
        t.dateiSchreiben(relativ(), verlauf(zeilen));

        const Gedaechtnisstaende einfach = einspielen(zeilen);
        Gedaechtnisstaende stapelweise;
        {
            // The inner block ends the Stapel's lifetime before `stapelweise` is compared.
            Gedaechtnisstaende::Stapel stapel(stapelweise);
            for (const QByteArray &z : zeilen)
                stapel.einspielen(Lernverlauf::zerlegen(z));
        }
        Gedaechtnisstaende eingelesen;
        const Lernverlauf::Lesebericht bericht = eingelesen.einlesen(t.pfad(relativ()));
        // Every line after the header is counted once as an answer, a rename or a skipped line.
        QCOMPARE(bericht.antworten + bericht.umbenennungen + bericht.uebersprungen(), zeilen.size());

        const auto alle = [](const Gedaechtnisstaende &s) {
            QStringList liste;
            // Each state is written with 17 significant digits, so doubles compare exactly. The
            // list is sorted so that the order in which `fuerJeden` visits states cannot cause a
            // mismatch.
            s.fuerJeden([&liste](QByteArrayView schluessel, Seite seite, const Lernzustand &z, bool) {
                liste.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                 .arg(QString::fromUtf8(schluessel))
                                 .arg(static_cast<int>(seite))
                                 .arg(z.stabilitaet, 0, 'g', 17)
                                 .arg(z.schwierigkeit, 0, 'g', 17)
                                 .arg(z.letzterTag)
                                 .arg(z.antworten));
            });
            liste.sort();
            return liste;
        };
        const QStringList erwartet = alle(einfach);
        QVERIFY(erwartet.size() > 5000);
        QCOMPARE(alle(stapelweise), erwartet);
        QCOMPARE(alle(eingelesen), erwartet);
        QCOMPARE(eingelesen.zustaende(), einfach.zustaende());
        QCOMPARE(eingelesen.eintraege(), einfach.eintraege());
        const qint32 tag = Lerntag::von(QDate(2024, 3, 1), QTime(12, 0));
        QCOMPARE(eingelesen.ersteAntwortenAm(tag, Seite::Fremd), einfach.ersteAntwortenAm(tag, Seite::Fremd));
        QVERIFY(einfach.ersteAntwortenAm(tag, Seite::Fremd) > 0);
    }

    // A clock set back: the answer counts as one on the same day, and its day is the last one.
    void uhrZurueckgestellt()
    {
        const Gedaechtnismodell modell;
        const QDate tag(2026, 12, 1);
        // The second line is five days earlier than the first; it counts as an answer after 0
        // days, and its own day becomes `letzterTag`.
        const Gedaechtnisstaende s = einspielen({zeile(tag, 'F', 3, "a@b"), zeile(tag.addDays(-5), 'F', 3, "a@b")});
        const Gedaechtnis erwartet =
            modell.naechstesGedaechtnis(modell.erstesGedaechtnis(Bewertung::Gut), 0, Bewertung::Gut);
        QCOMPARE(s.zustand("a@b", Seite::Fremd)->stabilitaet, erwartet.stabilitaet);
        QCOMPARE(s.zustand("a@b", Seite::Fremd)->letzterTag, Lerntag::von(tag.addDays(-5), QTime(12, 0)));
    }

    void umbenennung()
    {
        const QDate tag(2026, 12, 1);
        // Fields: time, old key "Haus@house", new key "Haus@home". The rename comes four days
        // after the first answers and two days before the answer to the new text.
        const QByteArray umbenannt = "Umbenannt@2026-12-05T09:00:00+01:00@Haus@house@Haus@home";
        const Gedaechtnisstaende s = einspielen({zeile(tag, 'F', 3, "Haus@house"), zeile(tag, 'D', 4, "Haus@house"),
                                                 umbenannt, zeile(tag.addDays(6), 'F', 3, "Haus@home")});
        // The new text took over both directions and went on from there; the old text kept its own.
        const Gedaechtnisstaende ohne = einspielen({zeile(tag, 'F', 3, "Haus@house"), zeile(tag, 'D', 4, "Haus@house"),
                                                    zeile(tag.addDays(6), 'F', 3, "Haus@house")});
        // The answer to the new text six days after the first continues the copied memory exactly
        // as if the text had never changed.
        QCOMPARE(s.zustand("Haus@home", Seite::Fremd)->stabilitaet,
                 ohne.zustand("Haus@house", Seite::Fremd)->stabilitaet);
        QCOMPARE(s.zustand("Haus@home", Seite::Fremd)->antworten, 2u);
        QCOMPARE(s.zustand("Haus@home", Seite::Deutsch)->stabilitaet,
                 ohne.zustand("Haus@house", Seite::Deutsch)->stabilitaet);
        // The old text keeps only its first foreign answer: the later answer went to the new text.
        QCOMPARE(s.zustand("Haus@house", Seite::Fremd)->antworten, 1u);
        // Two sides for each of the two texts.
        QCOMPARE(s.zustaende(), 4);
    }

    // Edited into the text of another entry answered more recently: that memory stays.
    void umbenennungAufJuengeresGedaechtnis()
    {
        const QDate tag(2026, 12, 1);
        // alt is answered Again on day 0, neu Easy on day 3. Then alt is renamed onto neu on day
        // 4, and a key with no state is also renamed onto neu.
        const Gedaechtnisstaende s =
            einspielen({zeile(tag, 'F', 1, "alt@old"), zeile(tag.addDays(3), 'F', 4, "neu@new"),
                        "Umbenannt@2026-12-05T09:00:00+01:00@alt@old@neu@new",
                        "Umbenannt@2026-12-05T09:00:00+01:00@fehlt@missing@neu@new"});
        const Gedaechtnisstaende neu = einspielen({zeile(tag.addDays(3), 'F', 4, "neu@new")});
        // neu still holds exactly the memory of its own Easy answer; neither rename replaced it.
        QCOMPARE(s.zustand("neu@new", Seite::Fremd)->stabilitaet, neu.zustand("neu@new", Seite::Fremd)->stabilitaet);
        // alt on the foreign side and neu on the foreign side; the rename from a missing key added
        // nothing.
        QCOMPARE(s.zustaende(), 2);
    }

    void wiederholliste_data()
    {
        QTest::addColumn<int>("neueProTag");
        QTest::addColumn<QStringList>("erwartet");
        // The due order follows the days since each Good answer: a1 100, a4 50, a2 10.
        const QStringList faellig{"F a1@x1", "D a4@x4", "F a2@x2"};
        // a3 was answered for the first time today: one new entry of the day is used up.
        QTest::newRow("3 a day") << 3 << faellig + QStringList{"neu F a4@x4", "neu F a5@x5"};
        // With no new entries allowed, only the due ones remain.
        QTest::newRow("none") << 0 << faellig;
        // Only four new entries exist: a1, a2 and a3 already have foreign answers, and a5 is
        // listed once though two lessons hold it.
        QTest::newRow("10 a day") << 10
                                  << faellig + QStringList{"neu F a4@x4", "neu F a5@x5", "neu F b1@y1", "neu F b2@y2"};
    }
    // Due first, least likely recalled first; an entry no lesson holds is not due; then new
    // entries in lesson order, each once, within the day's limit.
    void wiederholliste()
    {
        QFETCH(int, neueProTag);
        QFETCH(QStringList, erwartet);
        Testumgebung t;
        lektionen(t);
        t.dateiSchreiben(relativ(), verlauf(beantwortet()));
        Lernplaneinstellungen e;
        e.neueProTag = neueProTag;
        // `laden` reads the lessons and the history for one language and gives the state the
        // queries below read.
        const auto stand = Lernplanung::laden(t.programmOrdner(), QStringLiteral("Englisch"), e);
        const qint32 tag = Lerntag::von(heute(), QTime(18, 0));
        const QList<Wiederholfrage> liste = Lernplanung::wiederholliste(*stand, tag, e);
        QCOMPARE(fragen(liste), erwartet);
        // `abruf` rises strictly along the due part, so the least likely recalled entry is asked
        // first.
        QVERIFY(liste.at(0).abruf < liste.at(1).abruf && liste.at(1).abruf < liste.at(2).abruf);
        // "weg@gone" is the oldest answer, yet it is not counted, because no lesson holds it.
        QCOMPARE(Lernplanung::faelligZaehlen(*stand, tag, e.modell()), 3);
        // a3 answered Good today falls due in two days.
        QCOMPARE(Lernplanung::faelligZaehlen(*stand, tag + 1, e.modell()), 3);
        QCOMPARE(Lernplanung::faelligZaehlen(*stand, tag + 2, e.modell()), 4);
        QCOMPARE(stand->vokabelnInLektionen, 9);
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // The desired retention moves the due days: at 97 % entries fall due sooner.
    void behaltensquoteVerschiebtFaelligkeit()
    {
        Testumgebung t;
        lektionen(t);
        // A single Easy answer two days ago.
        t.dateiSchreiben(relativ(), verlauf({zeile(heute().addDays(-2), 'F', 4, "a1@x1")}));
        const auto stand = Lernplanung::laden(t.programmOrdner(), QStringLiteral("Englisch"), {});
        const qint32 tag = Lerntag::von(heute(), QTime(18, 0));
        Lernplaneinstellungen e;
        // The first Easy answer gives a stability of 8.2956 days. At the default 90 % the interval
        // equals the stability, 8 days, so after 2 days nothing is due.
        QCOMPARE(Lernplanung::faelligZaehlen(*stand, tag, e.modell()), 0);
        e.behaltensquote = 97;
        QCOMPARE(Lernplanung::faelligZaehlen(*stand, tag, e.modell()), 1);
        // Beyond its range the retention is taken at the end of it.
        e.behaltensquote = 150;
        QCOMPARE(e.modell().behaltensquote(), 0.97);
        e.behaltensquote = 10;
        QCOMPARE(e.modell().behaltensquote(), 0.70);
    }

    void lernplanLaedtImHintergrund()
    {
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        t.dateiSchreiben(relativ(), verlauf(beantwortet()));
        Lernplan plan(t.umgebung());
        QSignalSpy geladen(&plan, &Lernplan::geladen);
        // Before any load the language has no due count.
        QVERIFY(!plan.heuteFaellig(QStringLiteral("Englisch")));
        plan.laden(QStringLiteral("Englisch"));
        // `laedt` is true from the call until the worker is done, and the `geladen` signal names
        // the language as its first argument.
        QVERIFY(plan.laedt(QStringLiteral("Englisch")));
        QVERIFY(geladen.wait(10000));
        QCOMPARE(geladen.first().first().toString(), QStringLiteral("Englisch"));
        QVERIFY(!plan.laedt(QStringLiteral("Englisch")));
        QCOMPARE(plan.heuteFaellig(QStringLiteral("Englisch")), 3);
        QCOMPARE(plan.morgenFaellig(QStringLiteral("Englisch")), 3);
        QCOMPARE(
            fragen(plan.wiederholliste(QStringLiteral("Englisch"))),
            QStringList({"F a1@x1", "D a4@x4", "F a2@x2", "neu F a4@x4", "neu F a5@x5", "neu F b1@y1", "neu F b2@y2"}));
    }

    // Every judged answer goes to its language's history, byte for byte, and into the
    // memory when the language is loaded.
    void antwortWirdAngehaengt()
    {
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        Lernplan plan(t.umgebung());
        plan.laden(QStringLiteral("Englisch"));
        plan.warten();
        // No history file exists yet, so nothing is due.
        QCOMPARE(plan.heuteFaellig(QStringLiteral("Englisch")), 0);
        QSignalSpy geaendert(&plan, &Lernplan::geaendert);

        GegebeneAntwort falsch = antwort(QStringLiteral("a1"), QStringLiteral("x1"), false);
        GegebeneAntwort hinweis = antwort(QStringLiteral("a2"), QStringLiteral("x2"), true);
        hinweis.hinweis = true;
        hinweis.fremdGetippt = false;
        GegebeneAntwort leicht = antwort(QStringLiteral("a3"), QStringLiteral("x3"), true);
        leicht.leicht = true;
        GegebeneAntwort ablauf = antwort(QStringLiteral("b1"), QStringLiteral("y1"), false);
        ablauf.zeitablauf = true;
        // Expected grades: a wrong answer and a timeout are 1, an answer with a hint typed on the
        // German side is 2 on side D, and an easy one is 4.
        for (const GegebeneAntwort &a : {falsch, hinweis, leicht, ablauf})
            t.umgebung().antworten.melden(a);
        QCOMPARE(t.dateiLesen(relativ()),
                 verlauf({"2026-12-13T18:30:15+01:00@F@1@a1@x1", "2026-12-13T18:30:15+01:00@D@2@a2@x2",
                          "2026-12-13T18:30:15+01:00@F@4@a3@x3", "2026-12-13T18:30:15+01:00@F@1@b1@y1"}));
        // `geaendert` fires once for each reported answer.
        QCOMPARE(geaendert.size(), 4);
        const Lernstand *stand = plan.stand(QStringLiteral("Englisch"));
        QVERIFY(stand);
        QCOMPARE(stand->staende.zustaende(), 4);
        // The read position equals the file size, so the appended bytes already count as read.
        QCOMPARE(stand->bericht.bis, QFileInfo(t.pfad(relativ())).size());
        // a1 and b1 answered Again today fall due tomorrow.
        QCOMPARE(plan.heuteFaellig(QStringLiteral("Englisch")), 0);
        // a1, b1 (Again) and a2 typed in German (Hard) fall due tomorrow.
        QCOMPARE(plan.morgenFaellig(QStringLiteral("Englisch")), 3);
        // Three first answers with the foreign side typed today leave three of six new ones.
        Lernplaneinstellungen e = plan.einstellungen();
        e.neueProTag = 6;
        plan.einstellungenSetzen(e);
        QCOMPARE(fragen(plan.wiederholliste(QStringLiteral("Englisch"))),
                 QStringList({"neu F a2@x2", "neu F a4@x4", "neu F a5@x5"}));
        QVERIFY(t.meldungen.boxen.isEmpty());
    }

    // Answers given while the worker reads end up in the memory exactly once.
    void antwortWaehrendDesLadens()
    {
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        QList<QByteArray> viele;
        // 50000 lines over 5000 keys make the load take long enough for answers to arrive while
        // the worker reads.
        for (int i = 0; i < 50000; ++i)
            viele.append(zeile(heute().addDays(-1 - i % 300), 'F', 3, "z" + QByteArray::number(i % 5000) + "@w"));
        viele.append(zeile(heute().addDays(-30), 'F', 3, "a1@x1"));
        t.dateiSchreiben(relativ(), verlauf(viele));
        Lernplan plan(t.umgebung());
        plan.laden(QStringLiteral("Englisch"));
        for (int i = 0; i < 3; ++i)
            t.umgebung().antworten.melden(antwort(QStringLiteral("a1"), QStringLiteral("x1"), true));
        // A second load is requested while the first is still running, and one more answer follows
        // it.
        plan.laden(QStringLiteral("Englisch"));
        t.umgebung().antworten.melden(antwort(QStringLiteral("a1"), QStringLiteral("x1"), true));
        plan.warten();
        const Lernstand *stand = plan.stand(QStringLiteral("Englisch"));
        QVERIFY(stand);
        // One answer from the file plus the four reported ones gives 5.
        QCOMPARE(stand->staende.zustand("a1@x1", Seite::Fremd)->antworten, 5u);
        // 50001 answer lines in the file plus 4 appended answers.
        QCOMPARE(stand->bericht.antworten, 50005);
        QCOMPARE(stand->bericht.bis, QFileInfo(t.pfad(relativ())).size());
    }

    // Damaged lines are reported once per language and run, not at every load.
    void beschaedigteZeilenEinmalGemeldet()
    {
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        // Two lines are skipped: "kaputt" and the answer with grade 9. The a1 answer from ten days
        // ago stays valid.
        t.dateiSchreiben(relativ(), verlauf({zeile(heute().addDays(-10), 'F', 3, "a1@x1"), "kaputt",
                                             zeile(heute(), 'F', 9, "a@b")}));
        Lernplan plan(t.umgebung());
        plan.laden(QStringLiteral("Englisch"));
        plan.warten();
        // The second load of the same language must not show the message again.
        plan.laden(QStringLiteral("Englisch"));
        plan.warten();
        QCOMPARE(t.meldungen.texte(),
                 QStringList{QStringLiteral("Im Lernverlauf \"%1\" wurden 2 beschädigte oder unbekannte Zeile(n) "
                                            "übersprungen.")
                                 .arg(QDir::toNativeSeparators(t.pfad(relativ())))});
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        // Only a1 is due; the skipped lines added nothing.
        QCOMPARE(plan.heuteFaellig(QStringLiteral("Englisch")), 1);
    }

    void leseproblemWirdGemeldet_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Lernverlauf::Lesefehler>("fehler");
        QTest::newRow("too large") << "gross"
                                   << "Der Lernverlauf \"%1\" ist zu groß (512 MB, höchstens 512 MB) und wird nicht "
                                      "gelesen."
                                   << Lernverlauf::Lesefehler::ZuGross;
        QTest::newRow("newer program") << "neuer"
                                       << "Der Lernverlauf \"%1\" stammt von einer neueren Programmversion und wird "
                                          "weder gelesen noch ergänzt."
                                       << Lernverlauf::Lesefehler::NeuereFassung;
        QTest::newRow("a folder") << "ordner"
                                  << "Der Lernverlauf \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen."
                                  << Lernverlauf::Lesefehler::KeineDatei;
#ifdef Q_OS_UNIX
        // Only on Unix, where `QFile::link` creates a symbolic link.
        QTest::newRow("a link") << "verweis"
                                << "Der Lernverlauf \"%1\" ist eine Verknüpfung und wird weder gelesen noch "
                                   "geschrieben."
                                << Lernverlauf::Lesefehler::Verweis;
#endif
    }
    // A history that cannot be read is reported once; the language then has nothing due,
    // and no answer is added to such a file.
    void leseproblemWirdGemeldet()
    {
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        QFETCH(Lernverlauf::Lesefehler, fehler);
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        const QByteArray inhalt = verlauf({zeile(heute().addDays(-10), 'F', 3, "a1@x1")});
        if (art == QLatin1String("gross")) {
            t.dateiSchreiben(relativ(), inhalt);
            // Growing the file to one byte past `Groessengrenze` is enough to exceed the limit,
            // whatever it holds.
            QVERIFY(QFile::resize(t.pfad(relativ()), Lernverlauf::Groessengrenze + 1));
        } else if (art == QLatin1String("neuer")) {
            // A newer header in front of an otherwise valid history.
            t.dateiSchreiben(relativ(), "Lexibor-Lernverlauf 2\r\n" + inhalt);
        } else if (art == QLatin1String("ordner")) {
            QVERIFY(QDir().mkpath(t.pfad(relativ())));
        } else {
            // The history path becomes a link to a real copy of the content.
            t.dateiSchreiben(QStringLiteral("Vokabeln/Englisch/Kopie.txt"), inhalt);
            QVERIFY(QFile::link(t.pfad(QStringLiteral("Vokabeln/Englisch/Kopie.txt")), t.pfad(relativ())));
        }
        // Not the huge file: the tree would be read whole.
        const auto vorher = art == QLatin1String("gross") ? QMap<QString, QByteArray>() : Dateibaum(t.programmOrdner());
        Lernplan plan(t.umgebung());
        for (int i = 0; i < 2; ++i) {
            plan.laden(QStringLiteral("Englisch"));
            // Loading twice must still give one message only.
            plan.warten();
        }
        QCOMPARE(t.meldungen.texte(), QStringList{meldung.arg(QDir::toNativeSeparators(t.pfad(relativ())))});
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Ausrufezeichen);
        QCOMPARE(plan.stand(QStringLiteral("Englisch"))->bericht.fehler, fehler);
        // Even though a1 was answered ten days ago, the unreadable history leaves nothing due.
        QCOMPARE(plan.heuteFaellig(QStringLiteral("Englisch")), 0);
        if (fehler != Lernverlauf::Lesefehler::ZuGross) {
            // For the other errors, a new answer must leave every file of the program folder
            // unchanged and add an error box as the second message.
            t.umgebung().antworten.melden(antwort(QStringLiteral("a1"), QStringLiteral("x1"), true));
            QCOMPARE(Dateibaum(t.programmOrdner()), vorher);
            QCOMPARE(t.meldungen.boxen.size(), 2);
            QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        }
    }

    // A failed append is reported once while the disk stays full, and again after it worked.
    void schreibfehlerEinmalGemeldet()
    {
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        Lernplan plan(t.umgebung());
        const QStringList meldung{QStringLiteral("Die Antwort konnte nicht in den Lernverlauf eingetragen werden.\n"
                                                 "Schwerer I/O-Fehler bei Dateizugriff.")};
        {
            // Failures injected for as long as this object lives; all three answers fail, and
            // `fehlschlaege` counts them.
            Schreibfehler fehler(Schreibfehler::Art::NachBytes, 5);
            for (int i = 0; i < 3; ++i)
                t.umgebung().antworten.melden(antwort(QStringLiteral("a1"), QStringLiteral("x1"), true));
            QCOMPARE(fehler.fehlschlaege, 3);
        }
        // Three failed appends in a row produce one message.
        QCOMPARE(t.meldungen.texte(), meldung);
        QCOMPARE(t.meldungen.letzte().symbol, Symbol::Fehler);
        // None of the failed appends left a history file behind.
        QVERIFY(!t.existiert(relativ()));
        // This answer succeeds, so the next failure is reported again.
        t.umgebung().antworten.melden(antwort(QStringLiteral("a1"), QStringLiteral("x1"), true));
        QVERIFY(t.existiert(relativ()));
        {
            // A failure of a different kind while the file is being saved.
            Schreibfehler fehler(Schreibfehler::Art::BeimSichern);
            t.umgebung().antworten.melden(antwort(QStringLiteral("a1"), QStringLiteral("x1"), true));
        }
        QCOMPARE(t.meldungen.texte(), meldung + meldung);
        // The file holds only the one answer that went through; the failed save left no line
        // behind.
        QCOMPARE(t.dateiLesen(relativ()), verlauf({"2026-12-13T18:30:15+01:00@F@3@a1@x1"}));
    }

    // An edited entry takes its memory along: the new text is due when the old one was.
    void umbenennenNimmtDasGedaechtnisMit()
    {
        Testumgebung t;
        lektionen(t);
        uhrStellen(t);
        t.dateiSchreiben(relativ(), verlauf({zeile(heute().addDays(-100), 'F', 3, "a1@x1")}));
        // The editor changed "a1@x1" into "a1@x1 [y]" in its lesson.
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("L1"), {{"a1", "x1 [y]"}});
        Lernplan plan(t.umgebung());
        // `umbenennen` returns true and appends a rename line stamped with the clock's time,
        // naming the old key and then the new one.
        QVERIFY(plan.umbenennen(QStringLiteral("Englisch"), {"a1", "x1"}, {"a1", "x1 [y]"}));
        QCOMPARE(t.dateiLesen(relativ()),
                 verlauf({zeile(heute().addDays(-100), 'F', 3, "a1@x1"),
                          "Umbenannt@" + Lernverlauf::zeitText(t.uhr.zeit) + "@a1@x1@a1@x1 [y]"}));
        plan.laden(QStringLiteral("Englisch"));
        plan.warten();
        // a1 was answered 100 days ago, so the renamed entry is due and comes first.
        QCOMPARE(fragen(plan.wiederholliste(QStringLiteral("Englisch"))).first(), QStringLiteral("F a1@x1 [y]"));
    }

    // Many languages asked for in turn: only the last few stay in memory.
    void nurWenigeSprachenImSpeicher()
    {
        Testumgebung t;
        QStringList namen;
        // Two more languages than the plan keeps.
        for (int i = 0; i < Lernplan::GehalteneSprachen + 2; ++i)
            namen.append(QStringLiteral("S%1").arg(i));
        t.sprachen(namen);
        Lernplan plan(t.umgebung());
        for (const QString &name : namen)
            plan.laden(name);
        plan.warten();
        QVERIFY(!plan.stand(namen.first()));
        QVERIFY(plan.stand(namen.last()));
        // With `GehalteneSprachen` + 2 names loaded in order, the kept ones are those from index 2
        // onward, so index 2 is the oldest that stays.
        QVERIFY(plan.stand(namen.at(2)));
    }
};

// The class is declared in this .cpp file, so its moc output is included here.
LEXIBOR_GUILESS_TEST_MAIN(tst_Lernplan)
#include "tst_lernplan.moc"
