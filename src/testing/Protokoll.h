#pragma once

#include "core/Grenzen.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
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

// A long log is kept as its stored bytes and the place of each row in them, and a field
// is decoded only when it is shown: a hundred thousand tests take a few megabytes, not a
// string for every field.
struct Protokollzeile
{
    qint32 anfang = 0; // the line in the bytes, without its line end
    qint32 laenge = 0;
};
static_assert(hoechstgroesseTextdatei < std::numeric_limits<qint32>::max());

// The log's bytes; empty when the file is missing, nothing when it cannot be read.
std::optional<QByteArray> protokollBytesLesen(const QString &pfad);
// Its rows: every line that is not blank, in file order.
QList<Protokollzeile> protokollZeilen(QByteArrayView inhalt);
// Field feld (0-based) of the row, the lines split at every "@" as ZeileZerlegen splits
// them; empty when the row has fewer fields.
QString protokollFeld(QByteArrayView inhalt, Protokollzeile zeile, int feld);

// Hands the rows of the log to jede one at a time, split as ProtokollLesen splits them, so
// a long log is never held whole. A missing file has no rows; false when it cannot be read.
bool ProtokollDurchgehen(const QString &pfad, const std::function<void(const QStringList &felder)> &jede);

// Deletes the log of the program folder; true when it is gone (or was never there).
bool ProtokollLoeschen(const Vokabelspeicher &speicher);
