#pragma once

#include "platform/Sprachausgabe.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

struct Einstellungen;
class Einstellungsspeicher;
class Meldungen;

// The side "Deutsch" of every entry; every other name is a foreign language.
QString deutscheSeite();

// The locale a language's voice is guessed from, by its name ("Englisch" → "en_GB",
// "Französisch 2" → "fr_FR"); empty when the table does not know the language.
QString gebietZuSprache(const QString &sprache);

// The voice of the engine that speaks a locale best: the first of that locale, else the first
// of its language; an empty voice when none fits. Variants ("German+Adam") only when nothing else.
Stimme passendeStimme(const QList<Stimme> &stimmen, const QString &gebiet);

// Whether a speaker button can read now, and why not.
struct Vorlesbarkeit
{
    // False when the program was built without a speech engine: the button is not shown.
    bool vorhanden = false;
    bool moeglich = false;
    // The tool tip: what it reads in which voice, or why it cannot.
    QString hinweis;
};

// Reads texts aloud for every window: picks the voice of a language (chosen in the languages
// dialog, else guessed), starts the engine on first use, bounds every text with a time-out
// and reports an engine failure once per program run. The windows' speaker buttons only ask
// it whether they can read and tell it what.
class Vorleser : public QObject
{
    Q_OBJECT

public:
    Vorleser(Sprachausgabe *sprachausgabe, Einstellungsspeicher &speicher, const Einstellungen &einstellungen,
             Meldungen &meldungen);

    bool vorhanden() const { return m_sprachausgabe != nullptr; }
    // Starts the engine in the background; a window with a speaker button calls it when shown.
    void bereitstellen();
    Sprachausgabe::Zustand zustand() const;
    bool liestVor() const { return m_liestVor; }

    Vorlesbarkeit vorlesbarkeit(const QString &sprache) const;
    // Reads a side aloud in the language's voice. Before the engine is ready the last text
    // asked for waits and is read once it is.
    void vorlesen(const QString &text, const QString &sprache);
    // The test and the review call it for each new question; it reads only when the option
    // "Frage automatisch vorlesen" is on.
    void frageVorlesen(const QString &text, const QString &sprache);

    // The voices the engine offers, "keine" not among them.
    QList<Stimme> stimmen() const;
    // The voice chosen for a language; nothing when none was chosen (then it is guessed),
    // an empty voice for "keine".
    std::optional<Stimme> gewaehlteStimme(const QString &sprache) const;
    void stimmeWaehlen(const QString &sprache, const std::optional<Stimme> &stimme);
    // The voice a language is read in now: the chosen one or the guessed one.
    Stimme stimme(const QString &sprache) const;

    std::chrono::milliseconds zeitlimit;

signals:
    // The state changed: ready, reading, finished, failed. Buttons ask vorlesbarkeit anew.
    void geaendert();

private:
    void zustandGeaendert(Sprachausgabe::Zustand zustand);
    void fertig();
    void fehlerMelden();

    Sprachausgabe *m_sprachausgabe;
    Einstellungsspeicher &m_speicher;
    const Einstellungen &m_einstellungen;
    Meldungen &m_meldungen;
    QTimer m_zeitlimit;
    bool m_liestVor = false;
    bool m_fehlerGemeldet = false;
    struct Auftrag
    {
        QString text;
        QString sprache;
    };
    std::optional<Auftrag> m_wartend;
};
