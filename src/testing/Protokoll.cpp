#include "testing/Protokoll.h"

#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Zeilen.h"

#include <QFile>
#include <QFileInfo>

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

std::optional<QList<QStringList>> ProtokollLesen(const QString &pfad)
{
    QList<QStringList> zeilenfelder;
    if (!ProtokollDurchgehen(pfad, [&zeilenfelder](const QStringList &felder) { zeilenfelder.append(felder); }))
        return std::nullopt;
    return zeilenfelder;
}

bool ProtokollDurchgehen(const QString &pfad, const std::function<void(const QStringList &felder)> &jede)
{
    if (!QFileInfo::exists(pfad))
        return true;
    const auto bytes = Textdatei::bytesLesen(pfad);
    if (!bytes)
        return false;
    Textdatei::zeilenDurchgehen(*bytes, [&jede](const QString &zeile) {
        if (!IstLeer(zeile))
            jede(ZeileZerlegen(zeile));
    });
    return true;
}

bool ProtokollLoeschen(const Vokabelspeicher &speicher)
{
    const QString pfad = speicher.protokollDatei();
    // A link is removed itself, never what it points to; a folder of that name stays.
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(pfad);
}
