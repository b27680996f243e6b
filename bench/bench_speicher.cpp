// Timings of the store paths every start-up and every command takes: reading the
// language list and a full lesson list, counting and reading a full lesson.
// Run by hand: build/bench/bench_speicher (QT_QPA_PLATFORM is not needed).
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Katalog.h"
#include "core/Start.h"
#include "core/Textdatei.h"

class bench_Speicher : public QObject
{
    Q_OBJECT

private:
    Testumgebung m_t;

private slots:
    void initTestCase()
    {
        // The largest store the program allows: 50 languages, 500 lessons, 1000 entries.
        QStringList sprachen;
        for (int i = 0; i < 50; ++i)
            sprachen.append(QStringLiteral("Sprache %1").arg(i, 2, 10, QLatin1Char('0')));
        m_t.sprachen(sprachen);
        QStringList lektionen{Kopfzeile()};
        for (int i = 500; i > 0; --i)
            lektionen.append(QStringLiteral("Lektion %1").arg(i));
        m_t.dateiSchreiben(QStringLiteral("Vokabeln/Sprache 00/Lektionen.dat"), Testumgebung::datei(lektionen));
        QStringList zeilen{Kopfzeile()};
        for (int i = 0; i < 1000; ++i)
            zeilen.append(QStringLiteral("das Wort Nummer %1 [Bedeutung]@the word number %1 [meaning] [sense]").arg(i));
        m_t.dateiSchreiben(QStringLiteral("Vokabeln/Sprache 00/Lektion 1.dat"), Testumgebung::datei(zeilen));
    }

    void start()
    {
        // Start-up against the full store: language list, folders checked, first lessons read.
        Dienste dienste{m_t.meldungen, m_t.einstellungsspeicher, m_t.uhr, m_t.zufall, m_t.drucker, m_t.hilfe, m_t.shell,
                        m_t.ordnerwahl};
        QBENCHMARK
        {
            Umgebung u(m_t.programmOrdner(), dienste);
            StartAusfuehren(u);
        }
    }

    void lektionenEinlesen()
    {
        m_t.starten();
        Katalog &k = m_t.umgebung().katalog;
        QBENCHMARK
        {
            k.LektionenEinlesen();
        }
        QCOMPARE(k.lektionen().anzahl(), 500);
    }

    void vokabelnZaehlen()
    {
        int n = 0;
        QBENCHMARK
        {
            n = m_t.umgebung().speicher.VokabelnZaehlen(QStringLiteral("Sprache 00"), QStringLiteral("Lektion 1"));
        }
        QCOMPARE(n, 1000);
    }

    void lektionLesenUndSchreiben()
    {
        const Vokabelspeicher &s = m_t.umgebung().speicher;
        QBENCHMARK
        {
            const auto vokabeln = s.lektionLesen(QStringLiteral("Sprache 00"), QStringLiteral("Lektion 1"));
            s.lektionSchreiben(QStringLiteral("Sprache 00"), QStringLiteral("Kopie"), *vokabeln);
        }
    }
};

LEXIBOR_GUILESS_TEST_MAIN(bench_Speicher)
#include "bench_speicher.moc"
