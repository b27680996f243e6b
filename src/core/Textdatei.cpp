#include "core/Textdatei.h"

#include "core/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Textdatei {

std::optional<QStringList> lesen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return zerlegen(inhalt);
}

QStringList zerlegen(QByteArrayView inhalt)
{
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype ende = inhalt.size();
    while (anfang < ende) {
        qsizetype lf = inhalt.indexOf('\n', anfang);
        const bool letzte = lf < 0;
        if (letzte)
            lf = ende;
        qsizetype zeilenende = lf;
        if (zeilenende > anfang && inhalt.at(zeilenende - 1) == '\r')
            --zeilenende;
        zeilen.append(Windows1252::dekodieren(inhalt.sliced(anfang, zeilenende - anfang)));
        anfang = lf + 1;
    }
    return zeilen;
}

std::optional<QByteArray> kodieren(const QStringList &zeilen)
{
    QByteArray bytes;
    for (const QString &zeile : zeilen) {
        const auto kodiert = Windows1252::kodieren(zeile);
        if (!kodiert)
            return std::nullopt;
        bytes.append(*kodiert);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

bool schreiben(const QString &pfad, const QStringList &zeilen)
{
    const auto bytes = kodieren(zeilen);
    if (!bytes)
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(*bytes) != bytes->size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

bool kopieren(const QString &quelle, const QString &ziel)
{
    const QFileInfo zielInfo(ziel);
    if (zielInfo.exists() || zielInfo.isSymLink())
        return false;
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    QSaveFile neu(ziel);
    if (!neu.open(QIODevice::WriteOnly))
        return false;
    if (neu.write(bytes) != bytes.size()) {
        neu.cancelWriting();
        return false;
    }
    return neu.commit();
}

bool anhaengen(const QString &pfad, const QStringList &zeilen)
{
    auto bytes = kodieren(zeilen);
    if (!bytes)
        return false;
    // A last line without its line end (edited by hand) must not run into the first new one.
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.size() > 0 && alt.seek(alt.size() - 1) && alt.read(1) != "\n")
        bytes->prepend("\r\n", 2);
    alt.close();
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool ok = datei.write(*bytes) == bytes->size();
    return datei.flush() && ok;
}

} // namespace Textdatei
