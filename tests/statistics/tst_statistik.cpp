/*
 * Checks the Statistik functions that turn learning-history lines and log rows into the series of
 * the statistics window. Several tests replay raw history lines, in the order given, through a
 * Verlaufszaehler into a fresh Verlaufsdaten, then compare a series that texte renders as "date
 * right wrong" strings. Others build Tageszahlen, a due-day map or split log rows by hand and call
 * one series function directly. Days travel as Julian day numbers, made by tag or by Lerntag::von.
 * Each data-driven test pairs a _data slot with the slot of the same name, as QtTest requires.
 */
#include "Testhaupt.h"

#include "review/Lerntag.h"
#include "statistics/Statistik.h"

#include <QDate>

using namespace Statistik;

// The series of the statistics window, computed from history lines and log rows as they are
// written: learning days, retention, forecast, streaks and grades.
class tst_Statistik : public QObject
{
    Q_OBJECT

    static qint32 tag(int jahr, int monat, int t) { return static_cast<qint32>(QDate(jahr, monat, t).toJulianDay()); }

    // Replays history lines (without line ends) into fresh data.
    static Verlaufsdaten einspielen(const QByteArrayList &zeilen)
    {
        Verlaufsdaten daten;
        // The counter is built over daten and fills it. Lines go in one by one in list order.
        // Order matters because each answer's gap is measured from the answer fed before it to the
        // same entry and direction, as the nachAbstand rows show.
        Verlaufszaehler zaehler(daten);
        for (const QByteArray &zeile : zeilen)
            zaehler.einspielen(Lernverlauf::zerlegen(zeile));
        return daten;
    }

    // "dd.MM.yyyy right wrong" for every value.
    static QStringList texte(const QList<Tageswert> &werte)
    {
        QStringList t;
        for (const Tageswert &w : werte)
            t.append(QStringLiteral("%1 %2 %3").arg(datumText(w.tag)).arg(w.zahl.richtig).arg(w.zahl.falsch));
        return t;
    }
    // Same rendering for a Tageszahlen map, in the map's own iteration order; the nachAbstand
    // series is compared through it.
    static QStringList texte(const Tageszahlen &zahlen)
    {
        QStringList t;
        for (const auto &[tag, zahl] : zahlen)
            t.append(QStringLiteral("%1 %2 %3").arg(datumText(tag)).arg(zahl.richtig).arg(zahl.falsch));
        return t;
    }

private slots:
    // Every judged answer counts on its learning day, which begins at 04:00 on the clock
    // the line records, also on the days summer time begins and ends.
    void antwortenJeTag_data()
    {
        QTest::addColumn<QByteArrayList>("zeilen");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("tage");
        QTest::addColumn<QStringList>("erwartet");

        // Grades 3 and 2 count as right and grade 1 as wrong. The 03:59:59 answer on the 10th
        // still falls on the 9th. The 04:00 answer starts the 10th. The 00:30 answer on the 11th
        // belongs to the 10th, which therefore shows 1 1.
        QTest::newRow("04:00 trennt die Tage")
            << QByteArrayList{"2026-03-10T03:59:59+01:00@F@3@Haus@house", "2026-03-10T04:00:00+01:00@F@1@Haus@house",
                              "2026-03-11T00:30:00+01:00@D@2@Haus@house"}
            << QDate(2026, 3, 10) << 2 << QStringList{"09.03.2026 1 0", "10.03.2026 1 1"};
        // On the day the clocks jump from 02:00 to 03:00, the 03:30+02:00 answer is still before
        // 04:00 on its recorded clock. So the 28th gets two right answers, and only the 04:00
        // wrong answer lands on the 29th.
        QTest::newRow("Beginn der Sommerzeit")
            << QByteArrayList{"2026-03-29T01:59:00+01:00@F@3@a@b", "2026-03-29T03:30:00+02:00@F@3@a@b",
                              "2026-03-29T04:00:00+02:00@F@1@a@b"}
            << QDate(2026, 3, 29) << 2 << QStringList{"28.03.2026 2 0", "29.03.2026 0 1"};
        // When 02:00 to 03:00 repeats, both 02:30 lines and the 03:59:59 grade-4 line belong to
        // the 24th (3 0), so grade 4 counts as right. Only the 04:00 line counts for the 25th.
        QTest::newRow("Ende der Sommerzeit")
            << QByteArrayList{"2026-10-25T02:30:00+02:00@F@3@a@b", "2026-10-25T02:30:00+01:00@F@3@a@b",
                              "2026-10-25T03:59:59+01:00@F@4@a@b", "2026-10-25T04:00:00+01:00@F@3@a@b"}
            << QDate(2026, 10, 25) << 2 << QStringList{"24.10.2026 3 0", "25.10.2026 1 0"};
        // Four days ending today list every day; days without answers appear as 0 0.
        QTest::newRow("leere Tage dazwischen")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@3@a@b", "2026-05-04T12:00:00+02:00@F@1@a@b"}
            << QDate(2026, 5, 4) << 4
            << QStringList{"01.05.2026 1 0", "02.05.2026 0 0", "03.05.2026 0 0", "04.05.2026 0 1"};
        // In a leap year the 03:00 answer on 1 March belongs to 29 February, which therefore shows
        // 1 1 while 1 March stays empty.
        QTest::newRow("Schalttag") << QByteArrayList{"2028-02-29T10:00:00+01:00@F@3@a@b",
                                                     "2028-03-01T03:00:00+01:00@F@1@a@b"}
                                   << QDate(2028, 3, 1) << 3
                                   << QStringList{"28.02.2028 0 0", "29.02.2028 1 1", "01.03.2028 0 0"};
        // With today the 8th and two days, the answer on the 1st lies before the range and the one
        // on the 9th after today. The lines being out of date order does not change the daily
        // counts.
        QTest::newRow("nach heute und vor dem Zeitraum zählt nicht")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@3@a@b", "2026-05-09T12:00:00+02:00@F@3@a@b",
                              "2026-05-08T12:00:00+02:00@F@3@a@b"}
            << QDate(2026, 5, 8) << 2 << QStringList{"07.05.2026 0 0", "08.05.2026 1 0"};
    }
    void antwortenJeTag()
    {
        QFETCH(QByteArrayList, zeilen);
        QFETCH(QDate, heute);
        QFETCH(int, tage);
        QFETCH(QStringList, erwartet);
        const Verlaufsdaten daten = einspielen(zeilen);
        // Noon lies after the 04:00 boundary, so the learning day passed in is heute itself.
        QCOMPARE(texte(Statistik::antwortenJeTag(daten.antworten, Lerntag::von(heute, QTime(12, 0)), tage)), erwartet);
    }

    // Twelve months: each calendar month sums its learning days; the first answer of a
    // month before 04:00 belongs to the month before.
    void antwortenJeMonat()
    {
        // The 03:00 answer on New Year's Day is learning day 31.12.2026, and the 05:00 wrong one
        // belongs to January 2027. The other three are right answers in February 2028, March 2027
        // and February 2027, given out of order.
        const Verlaufsdaten daten =
            einspielen({"2027-01-01T03:00:00+01:00@F@3@a@b", "2027-01-01T05:00:00+01:00@F@1@a@b",
                        "2028-02-29T12:00:00+01:00@F@3@a@b", "2027-03-31T12:00:00+02:00@F@3@a@b",
                        "2027-02-15T12:00:00+01:00@F@3@a@b"});
        // Twelve months ending with the month of 29.02.2028 run from March 2027 to February 2028,
        // each labelled by its first day.
        const QList<Tageswert> werte = Statistik::antwortenJeMonat(daten.antworten, tag(2028, 2, 29), 12);
        QCOMPARE(werte.size(), 12);
        QCOMPARE(datumText(werte.first().tag), QStringLiteral("01.03.2027"));
        QCOMPARE(datumText(werte.last().tag), QStringLiteral("01.02.2028"));
        QCOMPARE(werte.first().zahl, (Zaehler{1, 0}));
        QCOMPARE(werte.last().zahl, (Zaehler{1, 0}));
        qint64 alle = 0;
        for (const Tageswert &w : werte)
            alle += w.zahl.summe();
        // 31.12.2026 (the 03:00 answer), January and February 2027 lie before the twelve months.
        QCOMPARE(alle, 2);
        // Two months ending in January 2027 are December 2026, holding the 03:00 answer, and
        // January 2027, holding the wrong 05:00 answer. All later answers fall outside.
        const QList<Tageswert> vorher = Statistik::antwortenJeMonat(daten.antworten, tag(2027, 1, 31), 2);
        QCOMPARE(texte(vorher), (QStringList{"01.12.2026 1 0", "01.01.2027 0 1"}));
    }

    // Only answers a learning day or more after the previous answer to the entry in the
    // same direction tell what was kept.
    void nachAbstand_data()
    {
        QTest::addColumn<QByteArrayList>("zeilen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<qint64>("uebersprungen");

        // A single answer has no earlier answer to measure from, so the series stays empty.
        QTest::newRow("erste Antwort zählt nicht")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@3@a@b"} << QStringList() << qint64(0);
        // The 18:00 answer shares the learning day of the 12:00 one. The wrong 09:00 answer on the
        // 2nd is a day after the 18:00 answer and counts. The 10:00 answer is again on the same
        // day as the answer before it.
        QTest::newRow("am selben Tag zählt nicht, am nächsten schon")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@1@a@b", "2026-05-01T18:00:00+02:00@F@3@a@b",
                              "2026-05-02T09:00:00+02:00@F@1@a@b", "2026-05-02T10:00:00+02:00@F@3@a@b"}
            << QStringList{"02.05.2026 0 1"} << qint64(0);
        // 01:30 on the 2nd is still learning day 1 and gives no gap. The 04:00 answer is the first
        // of learning day 2 and counts as right.
        QTest::newRow("nach Mitternacht ist derselbe Lerntag")
            << QByteArrayList{"2026-05-01T22:00:00+02:00@F@3@a@b", "2026-05-02T01:30:00+02:00@F@1@a@b",
                              "2026-05-02T04:00:00+02:00@F@3@a@b"}
            << QStringList{"02.05.2026 1 0"} << qint64(0);
        // The first D answer on the 3rd has no earlier D answer. The D answer on the 4th is a day
        // later and counts. a@c is a different entry, so its first answer does not count either.
        QTest::newRow("jede Richtung für sich")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@3@a@b", "2026-05-03T12:00:00+02:00@D@3@a@b",
                              "2026-05-04T12:00:00+02:00@D@2@a@b", "2026-05-04T12:00:00+02:00@F@1@a@c"}
            << QStringList{"04.05.2026 1 0"} << qint64(0);
        // The Umbenannt line carries a time, the old pair and the new pair. After it, the answer
        // to the renamed entry on the 2nd still measures from the 1st, and the one on the 5th
        // measures from the 2nd.
        QTest::newRow("umbenannte Vokabel behält ihren letzten Tag")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@3@das Haus@the house",
                              "Umbenannt@2026-05-02T09:00:00+02:00@das Haus@the house@das Haus@the home",
                              "2026-05-02T12:00:00+02:00@F@3@das Haus@the home",
                              "2026-05-05T12:00:00+02:00@F@1@das Haus@the home"}
            << QStringList{"02.05.2026 1 0", "05.05.2026 0 1"} << qint64(0);
        // The second line is dated before the first. It is treated as no gap, so nothing is
        // counted.
        QTest::newRow("zurückgestellte Uhr zählt als derselbe Tag")
            << QByteArrayList{"2026-05-05T12:00:00+02:00@F@3@a@b", "2026-05-03T12:00:00+02:00@F@3@a@b"} << QStringList()
            << qint64(0);
        // Three lines are counted as skipped: the impossible 30 February, the grade 5 and the
        // unknown Spaeter line; the empty line adds nothing to the count. The May 3 answer
        // measures its gap from May 1, since no skipped line leaves an answer behind.
        QTest::newRow("beschädigte und unbekannte Zeilen werden gezählt")
            << QByteArrayList{"2026-05-01T12:00:00+02:00@F@3@a@b",
                              "2026-02-30T12:00:00+01:00@F@3@a@b",
                              "2026-05-02T12:00:00+02:00@F@5@a@b",
                              "Spaeter@irgendwas",
                              "",
                              "2026-05-03T12:00:00+02:00@F@3@a@b"}
            << QStringList{"03.05.2026 1 0"} << qint64(3);
    }
    void nachAbstand()
    {
        QFETCH(QByteArrayList, zeilen);
        QFETCH(QStringList, erwartet);
        QFETCH(qint64, uebersprungen);
        const Verlaufsdaten daten = einspielen(zeilen);
        QCOMPARE(texte(daten.nachAbstand), erwartet);
        // uebersprungen is the number of skipped lines gathered during the replay.
        QCOMPARE(daten.uebersprungen, uebersprungen);
    }

    // Weeks run from Monday to Sunday; empty weeks stay in the series with no share.
    void jeWoche()
    {
        Tageszahlen zahlen;
        zahlen[tag(2026, 12, 28)] = {3, 1}; // Monday
        zahlen[tag(2027, 1, 3)] = {1, 1};   // Sunday of the same week, across the year's end
        zahlen[tag(2027, 1, 11)] = {2, 0};
        // Four weeks ending with the week of Wednesday 13.01.2027 begin on the Mondays 21.12,
        // 28.12, 04.01 and 11.01. The second of these sums the Monday and the Sunday after New
        // Year to 4 2.
        const QList<Tageswert> werte = Statistik::jeWoche(zahlen, tag(2027, 1, 13), 4);
        QCOMPARE(texte(werte), (QStringList{"21.12.2026 0 0", "28.12.2026 4 2", "04.01.2027 0 0", "11.01.2027 2 0"}));
        // anteilRichtig gives a percentage: none for an empty week, 4 of 6 as 400/6 (about 66.7),
        // and 2 of 2 as 100.
        QCOMPARE(anteilRichtig(werte.at(0).zahl), std::nullopt);
        QCOMPARE(anteilRichtig(werte.at(1).zahl).value_or(-1), 400.0 / 6.0);
        QCOMPARE(anteilRichtig(werte.at(3).zahl).value_or(-1), 100.0);
    }

    // Overdue directions fall due today; later ones beyond the days shown are left out.
    void prognose()
    {
        const qint32 heute = tag(2026, 12, 14);
        // Keys are due days and values the number of directions due. The 2 from 40 days overdue
        // and the 1 from 1 day overdue are added to today's 4, giving 7 at index 0.
        const std::map<qint32, qint64> faellig{{heute - 40, 2}, {heute - 1, 1},  {heute, 4},
                                               {heute + 1, 5},  {heute + 29, 6}, {heute + 30, 7}};
        // Thirty days run from today to today+29. So the 6 at today+29 is the last element and the
        // 7 at today+30 is dropped.
        QList<qint64> erwartet(30, 0);
        erwartet[0] = 7;
        erwartet[1] = 5;
        erwartet[29] = 6;
        QCOMPARE(Statistik::prognose(faellig, heute, 30), erwartet);
        // An empty map still gives a list of the requested length, all zero.
        QCOMPARE(Statistik::prognose({}, heute, 3), (QList<qint64>{0, 0, 0}));
    }

    // Streaks: days with answers in a row, across a year's end; today without answers yet
    // leaves yesterday's streak standing, a missed day ends it.
    void serien_data()
    {
        QTest::addColumn<QList<QDate>>("tage");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("laengste");

        // 30.12.2026 to 02.01.2027 are four days in a row across the year's end.
        const QList<QDate> jahreswechsel{QDate(2026, 12, 30), QDate(2026, 12, 31), QDate(2027, 1, 1),
                                         QDate(2027, 1, 2)};
        QTest::newRow("über den Jahreswechsel") << jahreswechsel << QDate(2027, 1, 2) << 4 << 4;
        // Today, the 3rd, has no answers yet, so the streak ending on the 2nd still counts as
        // current.
        QTest::newRow("heute noch nichts") << jahreswechsel << QDate(2027, 1, 3) << 4 << 4;
        // The 3rd was missed and the 4th is today, so the current streak is 0 while the longest
        // stays 4.
        QTest::newRow("gestern ausgelassen") << jahreswechsel << QDate(2027, 1, 4) << 0 << 4;
        // 27.02 to 01.03.2028 are four days across the leap day. After a gap, 05 and 06.03 make
        // the current streak of 2.
        QTest::newRow("längere Serie früher")
            << (QList<QDate>{QDate(2028, 2, 27), QDate(2028, 2, 28), QDate(2028, 2, 29), QDate(2028, 3, 1),
                             QDate(2028, 3, 5), QDate(2028, 3, 6)})
            << QDate(2028, 3, 6) << 2 << 4;
        QTest::newRow("keine Antworten") << QList<QDate>() << QDate(2027, 1, 1) << 0 << 0;
    }
    void serien()
    {
        QFETCH(QList<QDate>, tage);
        QFETCH(QDate, heute);
        QFETCH(int, aktuell);
        QFETCH(int, laengste);
        Tageszahlen zahlen;
        for (const QDate &d : tage)
            zahlen[static_cast<qint32>(d.toJulianDay())] = {1, 0};
        QCOMPARE(Statistik::serien(zahlen, static_cast<qint32>(heute.toJulianDay())), (Serie{aktuell, laengste}));
    }

    // Log rows: the grade of each completed test on the learning day of its start time and
    // end date; rows with a date, time or grade that does not exist are skipped and counted.
    void noten_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<qint64>("beschaedigt");

        // A log row has twelve fields split at '@'. %1 is the language, %2 the lesson, %3 the
        // grade, %4 the start time and %5 the end date.
        const QString zeile = QStringLiteral("Anna@%1@%2@8@2@10@80%@%3@00:01:35 Stunde(n)@9 Sekunde(n)@%4@%5");
        // The 03:30 start on 12.12 belongs to learning day 11.12. The Latein row is left out
        // because only Englisch is asked for. With one language, lesson names stand alone.
        QTest::newRow("eine Sprache") << QStringList{zeile.arg("Englisch", "L1", "3", "14:05:09", "11.12.2026"),
                                                     zeile.arg("Englisch", "L1", "2", "03:30:00", "12.12.2026"),
                                                     zeile.arg("Latein", "L1", "1", "10:00:00", "12.12.2026"),
                                                     zeile.arg("Englisch", "L2", "1", "10:00:00", "29.02.2028")}
                                      << QStringList{"Englisch"}
                                      << QStringList{"L1 11.12.2026 3", "L1 11.12.2026 2", "L2 29.02.2028 1"}
                                      << qint64(0);
        // With two languages, each lesson is prefixed by its language, as in "Englisch: L1".
        QTest::newRow("alle Sprachen") << QStringList{zeile.arg("Englisch", "L1", "3", "14:05:09", "11.12.2026"),
                                                      zeile.arg("Latein", "L1", "1", "10:00:00", "12.12.2026")}
                                       << QStringList{"Englisch", "Latein"}
                                       << QStringList{"Englisch: L1 11.12.2026 3", "Latein: L1 12.12.2026 1"}
                                       << qint64(0);
        // Ten rows fail: an impossible date, ISO order, no date, hour 25, a time without seconds,
        // a two-digit year, a non-digit in the day, grade 7, grade x, and a row with too few
        // fields. Only the leap-day row survives.
        QTest::newRow("beschädigte Zeilen") << QStringList{zeile.arg("Englisch", "L1", "3", "14:05:09", "31.02.2026"),
                                                           zeile.arg("Englisch", "L1", "3", "14:05:09", "2026-12-11"),
                                                           zeile.arg("Englisch", "L1", "3", "14:05:09", ""),
                                                           zeile.arg("Englisch", "L1", "3", "25:00:00", "11.12.2026"),
                                                           zeile.arg("Englisch", "L1", "3", "14:05", "11.12.2026"),
                                                           zeile.arg("Englisch", "L1", "3", "14:05:09", "11.12.26"),
                                                           zeile.arg("Englisch", "L1", "3", "14:05:09", "1x.12.2026"),
                                                           zeile.arg("Englisch", "L1", "7", "14:05:09", "11.12.2026"),
                                                           zeile.arg("Englisch", "L1", "x", "14:05:09", "11.12.2026"),
                                                           QStringLiteral("zu@wenig@Felder"),
                                                           zeile.arg("Englisch", "L1", "1", "14:05:09", "29.02.2028")}
                                            << QStringList{"Englisch"} << QStringList{"L1 29.02.2028 1"} << qint64(10);
    }
    void noten()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, sprachen);
        QFETCH(QStringList, erwartet);
        QFETCH(qint64, beschaedigt);
        QList<QStringList> felder;
        for (const QString &z : zeilen)
            felder.append(z.split(QLatin1Char('@')));
        const Notenverlauf verlauf = Statistik::noten(felder, sprachen);
        QStringList t;
        // verlauf.lektionen pairs each lesson name with its list of grades.
        for (const auto &[lektion, noten] : verlauf.lektionen) {
            for (const Note &n : noten)
                t.append(QStringLiteral("%1 %2 %3").arg(lektion, datumText(n.tag)).arg(n.note));
        }
        QCOMPARE(t, erwartet);
        QCOMPARE(verlauf.beschaedigt, beschaedigt);
    }

    // Entries of a lesson by state: never answered, learning, firm (every answered
    // direction at 21 days of stability or more); due days count each direction once
    // however many lessons hold its entry.
    void lektionen()
    {
        Verlaufsdaten daten;
        Verlaufszaehler zaehler(daten);
        // fest@firm is answered the foreign way five times over five months. The QVERIFYs below
        // check that this takes it to Festgrenze or beyond, while the single answer to lern@learn
        // stays below. The German direction of fest@firm also gets just one answer.
        QByteArrayList zeilen{"2026-01-02T12:00:00+01:00@F@3@fest@firm", "2026-01-05T12:00:00+01:00@F@3@fest@firm",
                              "2026-01-20T12:00:00+01:00@F@3@fest@firm", "2026-03-01T12:00:00+01:00@F@3@fest@firm",
                              "2026-06-01T12:00:00+02:00@F@3@fest@firm", "2026-06-01T12:00:00+02:00@F@3@lern@learn",
                              "2026-06-01T12:00:00+02:00@D@3@fest@firm"};
        // Five German-direction answers to halb@half with grade 4, on the 10th of January to May.
        // Inserting at 0, 2, 4, 6 and 8 interleaves them with the other lines, while each entry's
        // own answers stay in date order.
        for (int i = 0; i < 5; ++i)
            zeilen.insert(i * 2, QByteArray("2026-0") + QByteArray::number(i + 1) + "-10T12:00:00+01:00@D@4@halb@half");
        for (const QByteArray &z : std::as_const(zeilen))
            zaehler.einspielen(Lernverlauf::zerlegen(z));
        // Checked first, so the lesson counts below rest on one known firm state and one known
        // learning state.
        QVERIFY(zaehler.staende().zustand("fest@firm", Seite::Fremd)->stabilitaet >= Festgrenze);
        QVERIFY(zaehler.staende().zustand("lern@learn", Seite::Fremd)->stabilitaet < Festgrenze);

        const QList<Vokabel> l1{{"fest", "firm"}, {"lern", "learn"}, {"neu", "new"}, {"halb", "half"}};
        // L1 adds neu, never answered, and halb, answered only in the German direction; L2 holds
        // fest@firm again.
        zaehler.lektionZaehlen(QStringLiteral("Englisch"), QStringLiteral("L1"), l1);
        zaehler.lektionZaehlen(QStringLiteral("Englisch"), QStringLiteral("L2"), {{"fest", "firm"}});
        // Due days are counted with a default-constructed Gedaechtnismodell once both lessons are
        // registered.
        zaehler.faelligeZaehlen(Gedaechtnismodell());
        // "fest", answered only once the German way, is still learning in that direction;
        // "halb", answered only the German way, is firm.
        QCOMPARE(daten.lektionen,
                 (QList<Verlaufsdaten::Lektion>{{"Englisch", "L1", 1, 2, 1}, {"Englisch", "L2", 0, 1, 0}}));
        // Summed over all due days: fest in both directions, lern and halb make 4 directions. fest
        // counts once although both L1 and L2 hold it.
        qint64 richtungen = 0;
        for (const auto &[tag, anzahl] : daten.faellig)
            richtungen += anzahl;
        QCOMPARE(richtungen, 4);
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Statistik)
#include "tst_statistik.moc"
