#include "Testhaupt.h"

#include "review/Gedaechtnismodell.h"
#include "review/Lerntag.h"
#include "review/Lernverlauf.h"

#include <QFile>
#include <QTimeZone>

#include <cmath>

Q_DECLARE_METATYPE(Bewertung)

// The memory model against published reference values and against the independent
// implementation ts-fsrs (fixture made by tools/fsrs-orakel), and the learning days.
class tst_Gedaechtnismodell : public QObject
{
    Q_OBJECT

    static QList<Bewertung> bewertungen(const QList<int> &noten)
    {
        QList<Bewertung> liste;
        for (const int n : noten)
            liste.append(static_cast<Bewertung>(n));
        return liste;
    }

    static double relativ(double ist, double soll) { return std::abs(ist - soll) / std::max(std::abs(soll), 1e-300); }

private slots:
    void erstesGedaechtnis_data()
    {
        QTest::addColumn<Bewertung>("bewertung");
        QTest::addColumn<double>("stabilitaet");
        QTest::addColumn<double>("schwierigkeit");
        QTest::newRow("Again") << Bewertung::Nochmal << 0.212 << 6.4133;
        QTest::newRow("Hard") << Bewertung::Schwer << 1.2931 << 5.11217071;
        QTest::newRow("Good") << Bewertung::Gut << 2.3065 << 2.11810397;
        QTest::newRow("Easy (clamped to 1)") << Bewertung::Leicht << 8.2956 << 1.0;
    }
    void erstesGedaechtnis()
    {
        QFETCH(Bewertung, bewertung);
        QFETCH(double, stabilitaet);
        QFETCH(double, schwierigkeit);
        const Gedaechtnis g = Gedaechtnismodell().erstesGedaechtnis(bewertung);
        QCOMPARE(g.stabilitaet, stabilitaet);
        // The published values carry eight decimals.
        QVERIFY2(std::abs(g.schwierigkeit - schwierigkeit) < 5e-9,
                 qPrintable(QString::number(g.schwierigkeit, 'g', 17)));
    }

    // Every answer on the day the one before made due.
    void abstaendeAmFaelligkeitstag()
    {
        const Gedaechtnismodell modell;
        const QList<Bewertung> folge = bewertungen({3, 3, 3, 3, 3, 3, 1, 1, 3, 3, 3, 3, 3});
        QList<int> abstaende;
        Gedaechtnis g = modell.erstesGedaechtnis(folge.first());
        abstaende.append(modell.abstand(g.stabilitaet));
        for (qsizetype i = 1; i < folge.size(); ++i) {
            g = modell.naechstesGedaechtnis(g, abstaende.last(), folge.at(i));
            abstaende.append(modell.abstand(g.stabilitaet));
        }
        QCOMPARE(abstaende, QList<int>({2, 11, 46, 163, 497, 1346, 9, 1, 2, 4, 7, 13, 22}));
    }

    // Again, Good on the same day, then Good after 1, 3, 8 and 21 days. The published values
    // come from an implementation in single precision: they hold to 1e-6 of themselves
    // (ts-fsrs gives S = 53.62690465, D = 6.35748708).
    void folgeMitTagen()
    {
        const Gedaechtnismodell modell;
        const QList<Bewertung> folge = bewertungen({1, 3, 3, 3, 3, 3});
        const QList<int> tage{0, 0, 1, 3, 8, 21};
        Gedaechtnis g = modell.erstesGedaechtnis(folge.first());
        for (qsizetype i = 1; i < folge.size(); ++i)
            g = modell.naechstesGedaechtnis(g, tage.at(i), folge.at(i));
        QVERIFY2(relativ(g.stabilitaet, 53.62691) < 1e-6, qPrintable(QString::number(g.stabilitaet, 'g', 17)));
        QVERIFY2(relativ(g.schwierigkeit, 6.3574867) < 1e-6, qPrintable(QString::number(g.schwierigkeit, 'g', 17)));
    }

    void vergessenskurve()
    {
        const Gedaechtnismodell modell;
        for (const double s : {0.001, 0.5, 2.3065, 100.0, 36500.0}) {
            QCOMPARE(modell.abrufwahrscheinlichkeit(0, s), 1.0);
            QVERIFY(std::abs(modell.abrufwahrscheinlichkeit(s, s) - 0.9) < 1e-12);
            QVERIFY(modell.abrufwahrscheinlichkeit(2 * s, s) < modell.abrufwahrscheinlichkeit(s, s));
        }
    }

    void abstand_data()
    {
        QTest::addColumn<double>("quote");
        QTest::addColumn<int>("laengster");
        QTest::addColumn<double>("stabilitaet");
        QTest::addColumn<int>("abstand");
        QTest::newRow("0.9: I = S") << 0.9 << 36500 << 11.0 << 11;
        QTest::newRow("half rounds up") << 0.9 << 36500 << 2.5 << 3;
        QTest::newRow("below half rounds down") << 0.9 << 36500 << 2.4999999 << 2;
        QTest::newRow("at least one day") << 0.9 << 36500 << 0.001 << 1;
        QTest::newRow("at most the longest") << 0.9 << 100 << 500.0 << 100;
        QTest::newRow("at most 36500") << 0.7 << 36500 << 36500.0 << 36500;
        // I = S / FAKTOR · (r^(1/ZERFALL) − 1)
        QTest::newRow("0.8 stretches") << 0.8 << 36500 << 10.0 << 33;
        QTest::newRow("0.97 shortens") << 0.97 << 36500 << 10.0 << 2;
    }
    void abstand()
    {
        QFETCH(double, quote);
        QFETCH(int, laengster);
        QFETCH(double, stabilitaet);
        QFETCH(int, abstand);
        QCOMPARE(Gedaechtnismodell(quote, laengster).abstand(stabilitaet), abstand);
    }

    // On the same day a right answer never lowers the stability; a wrong one does.
    void gleicherTag()
    {
        const Gedaechtnismodell modell;
        const Gedaechtnis fest{100.0, 5.0};
        for (const Bewertung b : {Bewertung::Schwer, Bewertung::Gut, Bewertung::Leicht})
            QVERIFY(modell.naechstesGedaechtnis(fest, 0, b).stabilitaet >= fest.stabilitaet);
        QCOMPARE(modell.naechstesGedaechtnis(fest, 0, Bewertung::Schwer).stabilitaet, fest.stabilitaet);
        QVERIFY(modell.naechstesGedaechtnis(fest, 0, Bewertung::Nochmal).stabilitaet < fest.stabilitaet);
    }

    void stabilitaetBleibtInDenGrenzen()
    {
        const Gedaechtnismodell modell;
        Gedaechtnis g = modell.erstesGedaechtnis(Bewertung::Nochmal);
        for (int i = 0; i < 200; ++i)
            g = modell.naechstesGedaechtnis(g, 0, Bewertung::Nochmal);
        QCOMPARE(g.stabilitaet, Gedaechtnismodell::KleinsteStabilitaet);
        // The pull back to the start difficulty keeps it just below 10.
        QVERIFY(g.schwierigkeit > 9.9 && g.schwierigkeit <= 10.0);
        for (int i = 0; i < 60; ++i)
            g = modell.naechstesGedaechtnis(g, 36500, Bewertung::Leicht);
        QCOMPARE(g.stabilitaet, Gedaechtnismodell::GroessteStabilitaet);
        QVERIFY(g.schwierigkeit >= 1.0);
    }

    // Random histories through ts-fsrs 5.4.2: every step's S, D, chance of recall and
    // interval. ts-fsrs rounds S, D and R (and the factors they come from) to 8 decimals at
    // every step; this model does not round. A value may therefore differ by 1e-6 of
    // itself, or by what that rounding explains: half a unit of the 8th decimal per
    // rounding on the way (5e-8 in all is far above it and far below any real fault).
    void orakel()
    {
        QFile datei(QStringLiteral(LEXIBOR_TESTDATEN "/fsrs-orakel.txt"));
        QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
        int historien = 0;
        int schritte = 0;
        int jenseitsRelativ = 0;
        double groessterFehler = 0.0;
        double groessterAbsoluterJenseits = 0.0;
        QString schlimmster;
        Gedaechtnismodell modell;
        Gedaechtnis g;
        bool erste = true;
        int nr = 0;
        const auto vergleichen = [&](const char *was, double ist, double soll) {
            const double r = relativ(ist, soll);
            if (r > groessterFehler) {
                groessterFehler = r;
                schlimmster = QStringLiteral("%1 in line %2: %3 against %4")
                                  .arg(QLatin1String(was))
                                  .arg(nr)
                                  .arg(ist, 0, 'g', 17)
                                  .arg(soll, 0, 'g', 17);
            }
            if (r > 1e-6) {
                ++jenseitsRelativ;
                groessterAbsoluterJenseits = std::max(groessterAbsoluterJenseits, std::abs(ist - soll));
            }
            return r <= 1e-6 || std::abs(ist - soll) <= 5e-8;
        };
        while (!datei.atEnd()) {
            const QByteArray zeile = datei.readLine().trimmed();
            ++nr;
            if (zeile.isEmpty() || zeile.startsWith('#'))
                continue;
            const QList<QByteArray> f = zeile.split(' ');
            if (f.first() == "H") {
                QCOMPARE(f.size(), 3);
                modell = Gedaechtnismodell(f.at(1).toDouble(), f.at(2).toInt());
                erste = true;
                ++historien;
                continue;
            }
            QCOMPARE(f.size(), 6);
            const int tage = f.at(0).toInt();
            const auto bewertung = static_cast<Bewertung>(f.at(1).toInt());
            if (erste) {
                QCOMPARE(f.at(2), QByteArray("-"));
                g = modell.erstesGedaechtnis(bewertung);
                erste = false;
            } else {
                QVERIFY2(vergleichen("R", modell.abrufwahrscheinlichkeit(tage, g.stabilitaet), f.at(2).toDouble()),
                         qPrintable(schlimmster));
                g = modell.naechstesGedaechtnis(g, tage, bewertung);
            }
            QVERIFY2(vergleichen("S", g.stabilitaet, f.at(3).toDouble()), qPrintable(schlimmster));
            QVERIFY2(vergleichen("D", g.schwierigkeit, f.at(4).toDouble()), qPrintable(schlimmster));
            QVERIFY2(modell.abstand(g.stabilitaet) == f.at(5).toInt(),
                     qPrintable(QStringLiteral("interval in line %1: %2 against %3")
                                    .arg(nr)
                                    .arg(modell.abstand(g.stabilitaet))
                                    .arg(QString::fromLatin1(f.at(5)))));
            ++schritte;
        }
        QVERIFY(historien >= 1000);
        qInfo("%d histories, %d answers; largest relative difference %.3g (%s); %d values beyond 1e-6 relative, "
              "all within %.3g absolute",
              historien, schritte, groessterFehler, qPrintable(schlimmster), jenseitsRelativ,
              groessterAbsoluterJenseits);
    }

    void lerntag_data()
    {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QDate>("tag");
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        const auto um = [&](int j, int m, int t, int h, int min) {
            return QDateTime(QDate(j, m, t), QTime(h, min), berlin);
        };
        QTest::newRow("evening") << um(2026, 12, 13, 18, 5) << QDate(2026, 12, 13);
        QTest::newRow("after midnight") << um(2026, 12, 14, 0, 30) << QDate(2026, 12, 13);
        QTest::newRow("03:59:59") << QDateTime(QDate(2026, 12, 14), QTime(3, 59, 59), berlin) << QDate(2026, 12, 13);
        QTest::newRow("04:00") << um(2026, 12, 14, 4, 0) << QDate(2026, 12, 14);
        // Clocks go forward at 02:00: 03:30 is only 1.5 hours after midnight, still the day before.
        QTest::newRow("spring, 03:30") << um(2026, 3, 29, 3, 30) << QDate(2026, 3, 28);
        QTest::newRow("spring, 04:00") << um(2026, 3, 29, 4, 0) << QDate(2026, 3, 29);
        // Clocks go back at 03:00: 04:00 comes an hour later than usual, the day begins then.
        QTest::newRow("autumn, first 02:30")
            << QDateTime::fromString(QStringLiteral("2026-10-25T00:30:00Z"), Qt::ISODate).toTimeZone(berlin)
            << QDate(2026, 10, 24);
        QTest::newRow("autumn, second 02:30")
            << QDateTime::fromString(QStringLiteral("2026-10-25T01:30:00Z"), Qt::ISODate).toTimeZone(berlin)
            << QDate(2026, 10, 24);
        QTest::newRow("autumn, 03:59") << um(2026, 10, 25, 3, 59) << QDate(2026, 10, 24);
        QTest::newRow("autumn, 04:00") << um(2026, 10, 25, 4, 0) << QDate(2026, 10, 25);
        QTest::newRow("new year's night")
            << QDateTime(QDate(2027, 1, 1), QTime(1, 0), QTimeZone(-5 * 3600)) << QDate(2026, 12, 31);
        QTest::newRow("leap day") << QDateTime(QDate(2028, 3, 1), QTime(2, 0), QTimeZone(3600)) << QDate(2028, 2, 29);
    }
    // The learning day of a time, straight and through the history's time text: the line's
    // own clock counts, whatever offset it has.
    void lerntag()
    {
        QFETCH(QDateTime, zeit);
        QFETCH(QDate, tag);
        QVERIFY(zeit.isValid());
        QCOMPARE(Lerntag::datum(Lerntag::von(zeit)), tag);
        const QByteArray text = Lernverlauf::zeitText(zeit);
        const Lernverlauf::Zeile z = Lernverlauf::zerlegen(text + "@F@3@Haus@house");
        QCOMPARE(z.art, Lernverlauf::Zeile::Art::Antwort);
        QCOMPARE(Lerntag::datum(z.lerntag), tag);
        const auto zurueck = Lernverlauf::zeitLesen(text);
        QVERIFY(zurueck.has_value());
        QCOMPARE(zurueck->toSecsSinceEpoch(), zeit.toSecsSinceEpoch());
        QCOMPARE(Lerntag::von(*zurueck), Lerntag::von(zeit));
    }

    // The clocks went forward in the night: the next morning is the next learning day,
    // though fewer than 24 hours passed.
    void tageUeberDieUmstellung()
    {
        const QTimeZone berlin("Europe/Berlin");
        const QDateTime abends(QDate(2026, 3, 28), QTime(20, 0), berlin);
        const QDateTime morgens(QDate(2026, 3, 29), QTime(4, 30), berlin);
        QCOMPARE(Lerntag::von(morgens) - Lerntag::von(abends), 1);
        QCOMPARE(Lernverlauf::zeitText(abends), QByteArray("2026-03-28T20:00:00+01:00"));
        QCOMPARE(Lernverlauf::zeitText(morgens), QByteArray("2026-03-29T04:30:00+02:00"));
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Gedaechtnismodell)
#include "tst_gedaechtnismodell.moc"
