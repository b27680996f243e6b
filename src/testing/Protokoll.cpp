/*
 * Writes and reads the test log, one "@"-joined line per completed test. Reading keeps the file's
 * bytes plus the row offsets from protokollZeilen, and protokollFeld decodes single fields on
 * demand as Windows-1252. ProtokollDurchgehen and ProtokollLesen instead decode and split every
 * row.
 */
#include "testing/Protokoll.h"

#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString ProtokollZeile(const Protokolleintrag &e)
{
    return QStringList{e.benutzer,
                       e.sprache,
                       e.lektion,
                       QString::number(e.richtig),
                       QString::number(e.falsch),
                       QString::number(e.gesamt),
                       QString::number(e.prozent) + QLatin1Char('%'),
                       QString::number(e.note),
                       e.dauer,
                       e.proVokabel,
                       e.uhrzeit,
                       e.datum}
        .join(QLatin1Char('@'));
}

bool ProtokollAnhaengen(const QString &pfad, const Protokolleintrag &eintrag)
{
    return Textdatei::anhaengen(pfad, {ProtokollZeile(eintrag)});
}

std::optional<QByteArray> protokollBytesLesen(const QString &pfad)
{
    // A missing log counts as an empty one, so it yields no rows instead of a read failure.
    if (!QFileInfo::exists(pfad))
        return QByteArray();
    return Textdatei::bytesLesen(pfad);
}

QList<Protokollzeile> protokollZeilen(QByteArrayView inhalt)
{
    QList<Protokollzeile> zeilen;
    Textdatei::zeilenDurchlaufen(inhalt, [&](qsizetype anfang, qsizetype laenge) {
        const QByteArrayView zeile = inhalt.sliced(anfang, laenge);
        // Blank as IstLeer sees it: nothing but blanks.
        if (!std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' '; }))
            zeilen.append({static_cast<qint32>(anfang), static_cast<qint32>(laenge)});
    });
    return zeilen;
}

QString protokollFeld(QByteArrayView inhalt, Protokollzeile zeile, int feld)
{
    QByteArrayView rest = inhalt.sliced(zeile.anfang, zeile.laenge);
    for (int i = 0; i < feld; ++i) {
        const qsizetype trenner = rest.indexOf('@');
        // This is reached when there are fewer separators than feld: "a@b" asked for field 3 runs
        // out here and gives an empty text.
        if (trenner < 0)
            return {};
        rest = rest.sliced(trenner + 1);
    }
    const qsizetype trenner = rest.indexOf('@');
    // The last field runs to the end of the line. For "a@b@c" and feld 1, the loop leaves "b@c"
    // and the field is "b".
    return Windows1252::dekodieren(trenner < 0 ? rest : rest.first(trenner));
}

std::optional<QList<QStringList>> ProtokollLesen(const QString &pfad)
{
    QList<QStringList> zeilenfelder;
    if (!ProtokollDurchgehen(pfad, [&zeilenfelder](const QStringList &felder) { zeilenfelder.append(felder); }))
        return std::nullopt;
    return zeilenfelder;
}

bool ProtokollDurchgehen(const QString &pfad, const std::function<void(const QStringList &felder)> &jede)
{
    const auto inhalt = protokollBytesLesen(pfad);
    if (!inhalt)
        return false;
    const QByteArrayView bytes(*inhalt);
    for (const Protokollzeile &zeile : protokollZeilen(bytes))
        jede(ZeileZerlegen(Windows1252::dekodieren(bytes.sliced(zeile.anfang, zeile.laenge))));
    return true;
}

bool ProtokollLoeschen(const Vokabelspeicher &speicher)
{
    const QString pfad = speicher.protokollDatei();
    // A link is removed itself, never what it points to; a folder of that name stays.
    const QFileInfo info(pfad);
    // exists() follows a link, so a dangling link reads as missing; isSymLink still sends it on to
    // remove.
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(pfad);
}
