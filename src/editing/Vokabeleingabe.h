#pragma once

#include "core/Zeilen.h"

#include <QList>
#include <QString>

class Vokabelspeicher;

// A side counts as blank when nothing but blanks remains; the texts of the entry
// dialog are checked this way in both of its modes.
enum class Seitenpruefung { Vollstaendig, DeutschLeer, SpracheLeer };
Seitenpruefung SeitenPruefen(const QString &deutsch, const QString &sprache);

// The entries of one lesson while the entry dialog is open: read whole when it opens,
// new pairs appended in memory, the lesson file rewritten at every 15th entry, on
// finishing, and (back to its loaded content) when new entries are discarded.
class Vokabeleingabe
{
public:
    static constexpr int sicherungsabstand = 15;

    Vokabeleingabe(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion);

    // Reads the lesson; header lines and blank lines are skipped. False when the file is
    // missing or unreadable or holds a line without "@": the dialog then does not open.
    bool laden();

    enum class Uebernahme {
        DeutschLeer,
        SpracheLeer,
        LektionVoll,
        Uebernommen,
        // Taken over, and the lesson file was written because the count reached a multiple of 15.
        Gesichert,
        // Taken over, but that write failed; the old file is still there.
        SicherungFehlgeschlagen,
    };
    // Takes a pair over without its surrounding blanks; a blank side or a full lesson refuses it.
    Uebernahme PaarUebernehmen(const QString &deutsch, const QString &sprache);

    // Writes the lesson with every entry (finishing) ...
    bool alleSchreiben() const;
    // ... or with the entries read at loading only, undoing any automatic save since.
    bool verwerfen() const;

    int anzahlGeladen() const { return m_anzahlGeladen; }
    int anzahl() const { return static_cast<int>(m_vokabeln.size()); }
    // The number the next pair gets.
    int naechsteNummer() const { return anzahl() + 1; }
    bool hatNeue() const { return anzahl() > m_anzahlGeladen; }
    const QList<Vokabel> &vokabeln() const { return m_vokabeln; }
    const QString &lektion() const { return m_lektion; }

private:
    // The header line, then the first "bis" entries whose German side is not blank.
    bool VokabelnSchreiben(int bis) const;

    const Vokabelspeicher &m_speicher;
    QString m_sprache;
    QString m_lektion;
    QList<Vokabel> m_vokabeln;
    int m_anzahlGeladen = 0;
};
