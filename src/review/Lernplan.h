#pragma once

#include "core/Antworten.h"
#include "core/Umbenennungen.h"
#include "review/Lernstand.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class Umgebung;
struct Einstellungen;

// The review's settings as the settings record holds them; new entries are asked in the
// test's direction.
Lernplaneinstellungen lernplaneinstellungen(const Einstellungen &einstellungen);

// The review schedule of the program run: it appends every judged answer of a typed test,
// and every entry whose text was changed in a saved lesson, to its language's history (it
// listens at Umgebung::antworten and Umgebung::umbenennungen from construction to
// destruction) and keeps the memory states of the languages asked for.
//
// A language's history and lessons are read in a worker thread (laden); the caller never
// waits for them: geladen(sprache) tells when the stand is there. Answers given meanwhile
// go to the file at once and reach the stand when it is taken over. Everything else runs in
// the thread the Lernplan belongs to, and its messages are shown there, each kind once per
// language and run.
class Lernplan : public QObject, public Antwortbeobachter, public Umbenennungsbeobachter
{
    Q_OBJECT

public:
    // Stands kept at once; the least recently asked for is dropped first (and a load that
    // ends after its language was pushed out is dropped too).
    static constexpr int GehalteneSprachen = 4;

    explicit Lernplan(Umgebung &umgebung, QObject *parent = nullptr);
    // Cancels the loads still running and waits for their threads.
    ~Lernplan() override;

    const Lernplaneinstellungen &einstellungen() const { return m_einstellungen; }
    // Takes effect for counts and lists at once; new entries follow the new side after the
    // next load.
    void einstellungenSetzen(const Lernplaneinstellungen &einstellungen);
    // Takes the settings record's values (after the options dialog).
    void einstellungenUebernehmen();

    // Reads the language's history and lessons anew in a worker thread; returns at once.
    // While a load of the language runs, another one follows it.
    void laden(const QString &sprache);
    bool laedt(const QString &sprache) const;
    // Blocks until every load has ended and been taken over (for callers without an event
    // loop: tests, benchmarks).
    void warten();

    // The stand of the language once loaded, else null. Valid until the next call of laden
    // or the next answer.
    const Lernstand *stand(const QString &sprache) const;

    // Today's learning day by the program's clock.
    qint32 heute() const;
    // "Heute fällig: N": due directions of entries in the lessons, new ones not counted;
    // nothing while the language is not loaded.
    std::optional<int> heuteFaellig(const QString &sprache) const;
    std::optional<int> morgenFaellig(const QString &sprache) const;
    // Today's review of the language (see Lernplanung::wiederholliste); empty while not loaded.
    QList<Wiederholfrage> wiederholliste(const QString &sprache) const;

    // An entry's text was edited (editor, entry dialog): records it in the history, so that
    // its memory goes with the new text. False when it could not be written (reported).
    bool umbenennen(const QString &sprache, const Vokabel &alt, const Vokabel &neu);

    void AntwortGegeben(const GegebeneAntwort &antwort) override;
    void VokabelUmbenannt(const Umbenennung &umbenennung) override;

signals:
    // The stand of the language has been read and taken over.
    void geladen(const QString &sprache);
    // An answer or a rename changed the stand of the language.
    void geaendert(const QString &sprache);

private:
    struct Ladung;

    void starten(const QString &sprache);
    void uebernehmen();
    void uebernehmen(const QString &sprache, std::unique_ptr<Lernstand> stand);
    bool anfuegen(const QString &sprache, const QByteArray &zeile, const QString &fehlertext);
    void berichten(const Lernstand &stand);
    void einmalZeigen(const QString &sprache, const QString &art, const QString &text);
    void benutzt(const QString &sprache);

    Umgebung &m_umgebung;
    Lernplaneinstellungen m_einstellungen;
    std::map<QString, std::unique_ptr<Lernstand>> m_staende;
    std::map<QString, std::unique_ptr<Ladung>> m_ladungen;
    // Most recently asked for last.
    QStringList m_reihenfolge;
    // "<kind>|<language>" of every message shown.
    QSet<QString> m_gezeigt;
    // Languages whose last append failed: the next failure is not shown again.
    QSet<QString> m_schreibfehler;
};
