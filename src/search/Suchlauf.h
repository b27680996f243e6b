#pragma once

#include "core/Grenzen.h"
#include "core/Textdatei.h"
#include "search/Suchausdruck.h"
#include "search/Suchtreffer.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Vokabelspeicher;

// What a search looks for and where.
struct Suchkriterien
{
    QString ausdruck; // exactly as typed, blanks kept
    bool schreibungBeachten = false;
    bool gesamterAusdruck = false;
    QStringList sprachen; // in the order they are searched
};

// One search over the store. The lesson files are read and matched by worker threads,
// one lesson at a time each; their hits are put back into the order of the lessons, so
// the result is the same as one reader going through the store in order. The window
// reads the counters whenever it likes and never waits for the workers.
//
// A lesson that cannot be read (missing, unreadable, a name that is no plain file name,
// a line longer than the reader holds) is skipped and counted, and so is a language
// whose lesson list cannot be read; the search goes on.
class Suchlauf : public QObject
{
    Q_OBJECT

public:
    struct Stand
    {
        int sprachenImUmfang = 0;
        int sprachenGezaehlt = 0;
        int lektionenGesamt = 0;
        int lektionenBegonnen = 0;
        qint64 vokabeln = 0; // entry lines searched
        qint64 treffer = 0;
        bool fertig = false;
    };

    Suchlauf(const Vokabelspeicher &speicher, Suchkriterien kriterien, QObject *parent = nullptr);
    // Cancels a run still going and waits for its threads.
    ~Suchlauf() override;

    // Starts the threads; 0 workers means one per core. Returns at once.
    void starten(int arbeiter = 0);
    // The workers stop at their next run of lines; the hits found so far stay.
    void abbrechen();
    bool abgebrochen() const { return m_abgebrochen.load(); }
    // Blocks until the run has ended (for callers without an event loop).
    void warten();

    Stand stand() const;

    // Valid once the run has ended.
    const Suchtreffer &treffer() const { return m_treffer; }
    Suchtreffer &treffer() { return m_treffer; }
    int nichtDurchsuchteLektionen() const { return m_lektionenUebersprungen.load(); }
    int nichtDurchsuchteSprachen() const { return m_sprachenUebersprungen.load(); }

    // Called in the worker before it begins a lesson (index in the run's order); lets a
    // test hold a worker at a known place.
    std::function<void(int lektion)> vorLektion;
    // Longest line a lesson may have; a longer one makes the lesson unreadable.
    qsizetype hoechsteZeilenlaenge = hoechstgroesseZeile;

signals:
    // Delivered in the thread the run belongs to, once, after the last worker ended.
    void beendet();

private:
    struct Teilergebnis
    {
        Suchtreffer treffer;
        bool gelesen = false;
    };

    void ablauf(int arbeiter);
    void vorbereiten();
    void arbeiten();
    void lektionDurchsuchen(int index, Teilergebnis &ergebnis, Textdatei::Zeilenblockleser &leser);
    void utf8Durchsuchen(QByteArrayView block, int index, Teilergebnis &ergebnis);
    void zeileDurchsuchen(QByteArrayView zeile, int index, Teilergebnis &ergebnis, bool utf8);
    void ablegen(int index, Teilergebnis &&ergebnis);
    void zusammenfuehren(bool alles);

    const Vokabelspeicher &m_speicher;
    const Suchkriterien m_kriterien;
    const Suchausdruck m_ausdruck;

    // Every lesson in the order of the search; a hit names its lesson by the index.
    QList<Suchtreffer::Lektion> m_arbeit;
    // The folder of each lesson's language, looked up once per language.
    QStringList m_ordner;
    std::atomic<int> m_naechste{0};

    std::mutex m_sperre;
    std::vector<std::optional<Teilergebnis>> m_ergebnisse;
    // Which lessons are UTF-8; each written only by the worker that searches the lesson.
    std::vector<char> m_utf8;
    int m_zusammengefuehrt = 0;
    Suchtreffer m_treffer;

    std::atomic<int> m_sprachenImUmfang{0};
    std::atomic<int> m_sprachenGezaehlt{0};
    std::atomic<int> m_lektionenGesamt{0};
    std::atomic<int> m_lektionenBegonnen{0};
    std::atomic<qint64> m_vokabeln{0};
    std::atomic<qint64> m_trefferZahl{0};
    std::atomic<int> m_lektionenUebersprungen{0};
    std::atomic<int> m_sprachenUebersprungen{0};
    std::atomic<bool> m_abgebrochen{false};
    std::atomic<bool> m_fertig{false};

    std::thread m_leitung;
};
