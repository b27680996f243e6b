#pragma once

#include "core/Katalogliste.h"

#include <QObject>

class Meldungen;
class Vokabelspeicher;

// The catalogue in memory: the language list, the lesson list of the selected
// language and the two selections. Every window that needs the current language or
// lesson, or changes the lists, goes through it; the list files are rewritten from it.
class Katalog : public QObject
{
    Q_OBJECT

public:
    Katalog(Vokabelspeicher &speicher, Meldungen &meldungen, QObject *parent = nullptr);

    static QString sprachenPlatzhalter() { return QStringLiteral("Es sind noch keine Sprachen vorhanden"); }
    static QString lektionenPlatzhalter() { return QStringLiteral("Es sind noch keine Lektionen vorhanden"); }

    Katalogliste &sprachen() { return m_sprachen; }
    Katalogliste &lektionen() { return m_lektionen; }
    const Katalogliste &sprachen() const { return m_sprachen; }
    const Katalogliste &lektionen() const { return m_lektionen; }

    // The selected language and lesson; empty when none (or only a placeholder) is selected.
    QString sprache() const;
    QString lektion() const;

    // Reads "Sprachen.dat" (creating the store and the file when missing) into the
    // language list, and gives every listed language its folder and lesson list.
    // Lines that are no plain file name are skipped; only the first hoechstzahlSprachen
    // languages are taken (and only they get a folder). What an interrupted save left
    // in the store and the listed language folders is removed. False when reading failed; the
    // languages read so far stay in the list.
    bool SprachenEinlesen();
    // Reads the selected language's "Lektionen.dat" into the lesson list.
    void LektionenEinlesen();
    // Rewrites "Sprachen.dat" from the list; a failure is reported ("I/O-Fehler 3")
    // and leaves the old file and the list as they were.
    bool SprachenSpeichern();
    // Rewrites the selected language's "Lektionen.dat"; failures go to the caller.
    bool LektionenSpeichern();

    // Puts the placeholders into empty lists, updates the counts, then AuswahlSicherstellen.
    void StatusAktualisieren();
    // Selects the first language and the first lesson when none is selected.
    void AuswahlSicherstellen();

    // The two panels of the status bar.
    const QString &statusSprachen() const { return m_statusSprachen; }
    const QString &statusLektionen() const { return m_statusLektionen; }

    // The language list's selection handler: reloads the lessons of the selected
    // language. Runs by itself on every change of the selection.
    void SprachauswahlBehandeln();

signals:
    void statusGeaendert();

private:
    Vokabelspeicher &m_speicher;
    Meldungen &m_meldungen;
    Katalogliste m_sprachen;
    Katalogliste m_lektionen;
    QString m_statusSprachen;
    QString m_statusLektionen;
};
