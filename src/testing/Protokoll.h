#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Vokabelspeicher;

// One completed test in the test log "Protokoll.lst": twelve fields joined by "@".
struct Protokolleintrag
{
    QString benutzer;
    QString sprache;
    QString lektion;
    int richtig = 0;
    int falsch = 0;
    int gesamt = 0;
    int prozent = 0;
    int note = 0;
    QString dauer;      // "00:01:35 Stunde(n)"
    QString proVokabel; // "9 Sekunde(n)"
    QString uhrzeit;    // start time, "hh:mm:ss"
    QString datum;      // end date, "dd.mm.yyyy"
};

// The number of fields of a log line, one column each in the viewer.
inline constexpr int protokollfelder = 12;

QString ProtokollZeile(const Protokolleintrag &eintrag);

// Appends one line, creating the file when it is missing.
bool ProtokollAnhaengen(const QString &pfad, const Protokolleintrag &eintrag);

// The rows of the log as the viewer shows them: each non-blank line split at "@"
// into its fields. A missing file gives no rows; nothing when it cannot be read.
std::optional<QList<QStringList>> ProtokollLesen(const QString &pfad);

// Hands the rows of the log to jede one at a time, split as ProtokollLesen splits them, so
// a long log is never held whole. A missing file has no rows; false when it cannot be read.
bool ProtokollDurchgehen(const QString &pfad, const std::function<void(const QStringList &felder)> &jede);

// Deletes the log of the program folder; true when it is gone (or was never there).
bool ProtokollLoeschen(const Vokabelspeicher &speicher);
