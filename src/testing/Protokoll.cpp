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
    if (!QFileInfo::exists(pfad))
        return QList<QStringList>();
    const auto zeilen = Textdatei::lesen(pfad);
    if (!zeilen)
        return std::nullopt;
    QList<QStringList> zeilenfelder;
    for (const QString &zeile : *zeilen) {
        if (!IstLeer(zeile))
            zeilenfelder.append(ZeileZerlegen(zeile));
    }
    return zeilenfelder;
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
