#pragma once

#include "review/Gedaechtnisstaende.h"
#include "review/Lernstand.h"
#include "review/Lernverlauf.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class Drucker;
class Vokabelspeicher;

// The numbers behind the statistics window, computed without a window from the review
// history and the test log. Every day is a learning day (see review/Lerntag.h).
namespace Statistik {

// Answers that count, split by their outcome: right is every rating but "Again".
struct Zaehler
{
    qint64 richtig = 0;
    qint64 falsch = 0;

    qint64 summe() const { return richtig + falsch; }
    void zaehlen(Bewertung bewertung)
    {
        if (bewertung == Bewertung::Nochmal)
            ++falsch;
        else
            ++richtig;
    }
    friend bool operator==(const Zaehler &, const Zaehler &) = default;
};

// Learning day → answers.
using Tageszahlen = std::map<qint32, Zaehler>;

// What one pass over the histories collects. Memory stays bounded: the per-day maps hold
// one node per day with answers, the memory states one record per entry of one language
// at a time.
struct Verlaufsdaten
{
    // Every judged answer, by its learning day.
    Tageszahlen antworten;
    // Answers given at least one learning day after the previous answer to that entry in
    // that direction: the ones that tell what the learner kept.
    Tageszahlen nachAbstand;
    // Directions of entries in the lessons by the learning day they fall due.
    std::map<qint32, qint64> faellig;

    // Entries of one lesson by the state of their memory.
    struct Lektion
    {
        QString sprache;
        QString name;
        qint64 neu = 0;     // never answered
        qint64 lernend = 0; // answered, stability under Festgrenze
        qint64 fest = 0;    // stability of Festgrenze days or more
        friend bool operator==(const Lektion &, const Lektion &) = default;
    };
    QList<Lektion> lektionen;

    qint64 uebersprungen = 0;
    // Languages whose history could not be read (a link, too large, a newer program).
    QStringList nichtGelesen;
    int nichtGeleseneLektionen = 0;
};

// An entry is firm from a stability of this many days on.
inline constexpr double Festgrenze = 21.0;

// Takes the lines of one language's history in their order (a window-free replay, so the
// tests feed lines as they are written).
class Verlaufszaehler
{
public:
    explicit Verlaufszaehler(Verlaufsdaten &daten);

    void einspielen(const Lernverlauf::Zeile &zeile);

    // The entries of one lesson, once the history is replayed, counted by state: new when
    // no direction was ever answered, firm when every answered direction is.
    void lektionZaehlen(const QString &sprache, const QString &lektion, const QList<Vokabel> &vokabeln);
    // Once every lesson is counted: the directions of entries in the lessons by the day
    // they fall due, each once however many lessons hold its entry.
    void faelligeZaehlen(const Gedaechtnismodell &modell);

    const Gedaechtnisstaende &staende() const { return m_staende; }

private:
    Verlaufsdaten &m_daten;
    Gedaechtnisstaende m_staende;
};

// Reads the histories and lessons of the given languages. Shows nothing: what could not be
// read is counted in the result.
Verlaufsdaten auswerten(const Vokabelspeicher &speicher, const QStringList &sprachen,
                        const Lernplaneinstellungen &einstellungen);

// One bar or point of a series over days.
struct Tageswert
{
    qint32 tag = 0; // the learning day (of a month or a week: its first day)
    Zaehler zahl;
    friend bool operator==(const Tageswert &, const Tageswert &) = default;
};

// The last `tage` learning days up to heute, each with its answers (zero where none).
QList<Tageswert> antwortenJeTag(const Tageszahlen &zahlen, qint32 heute, int tage);
// The last `monate` calendar months up to heute's, each with the sum of its learning days.
QList<Tageswert> antwortenJeMonat(const Tageszahlen &zahlen, qint32 heute, int monate);
// The last `wochen` weeks (Monday to Sunday) up to heute's.
QList<Tageswert> jeWoche(const Tageszahlen &zahlen, qint32 heute, int wochen);

// The share of right answers in percent; nothing where there was no answer.
std::optional<double> anteilRichtig(const Zaehler &zahl);

// Directions falling due on each of the `tage` days from heute on; what is overdue falls
// due today.
QList<qint64> prognose(const std::map<qint32, qint64> &faellig, qint32 heute, int tage);

struct Serie
{
    int aktuell = 0;  // days with answers up to today, or up to yesterday while today has none yet
    int laengste = 0; // the longest run of days with answers ever
    friend bool operator==(const Serie &, const Serie &) = default;
};
Serie serien(const Tageszahlen &zahlen, qint32 heute);

// One completed test of the log with a grade.
struct Note
{
    qint32 tag = 0;
    int note = 0;
    friend bool operator==(const Note &, const Note &) = default;
};

struct Notenverlauf
{
    // Lesson → its graded tests in the log's order. The lesson is named "<Sprache>: <Lektion>"
    // when several languages are shown.
    std::map<QString, QList<Note>> lektionen;
    // Rows skipped: too few fields, a date or time that does not exist, a grade outside 1–6.
    qint64 beschaedigt = 0;
};

// Takes the rows of the log (split as ProtokollLesen splits them) of the given languages,
// or of every language when sprachen is empty.
class Notensammler
{
public:
    explicit Notensammler(const QStringList &sprachen);
    void zeile(const QStringList &felder);

    Notenverlauf verlauf;

private:
    QSet<QString> m_gesucht;
    bool m_mitSprache;
};

Notenverlauf noten(const QList<QStringList> &zeilen, const QStringList &sprachen);
// The log read row by row; nothing when it cannot be read.
std::optional<Notenverlauf> notenLesen(const QString &protokoll, const QStringList &sprachen);

// Everything the window shows: the histories and lessons read here while another thread
// reads the log.
struct Statistikdaten
{
    Verlaufsdaten verlauf;
    std::optional<Notenverlauf> noten;
};
Statistikdaten laden(const Vokabelspeicher &speicher, const QStringList &sprachen,
                     const Lernplaneinstellungen &einstellungen);

enum class Druckergebnis { Gedruckt, Abgebrochen, Fehlgeschlagen };

// Prints one chart: its title, the scope and the time of printing, the rule, then the
// chart's picture (PNG). The printer is chosen first; cancelling there prints nothing.
Druckergebnis drucken(Drucker &drucker, const QString &titel, const QString &umfang, const QDateTime &zeitpunkt,
                      const QByteArray &png);

// "14.12.2026"-style dates, whatever the system's language.
QString datumText(qint32 tag);

} // namespace Statistik
