/*
 * Builds a throwaway program environment on a temporary folder with the test doubles as its
 * services. Its helpers lay out vocabulary files there the way the program writes them:
 * Sprachen.dat lists the languages, each language folder has a Lektionen.dat listing its lessons,
 * and each lesson is its own .dat file, each file starting with Kopfzeile. starten then runs the
 * program's start sequence against that folder.
 */
#include "Testumgebung.h"

#include "core/Start.h"
#include "core/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Testumgebung::Testumgebung()
{
    // The Umgebung gets the temporary folder's path together with the services of the doubles.
    m_umgebung = std::make_unique<Umgebung>(m_ordner.path(), dienste());
}

Testumgebung::~Testumgebung() = default;

QString Testumgebung::pfad(const QString &relativ) const
{
    return QDir(m_ordner.path()).filePath(relativ);
}

void Testumgebung::dateiSchreiben(const QString &relativ, const QByteArray &bytes) const
{
    const QString ziel = pfad(relativ);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile datei(ziel);
    // A failed open or a short write stops the whole run with qFatal instead of leaving a
    // half-built setup.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        qFatal("Testumgebung: %s kann nicht geschrieben werden", qPrintable(ziel));
}

QByteArray Testumgebung::dateiLesen(const QString &relativ) const
{
    QFile datei(pfad(relativ));
    // An unreadable or missing file gives an empty array, which lektion treats as an absent lesson
    // list.
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

bool Testumgebung::existiert(const QString &relativ) const
{
    return QFileInfo::exists(pfad(relativ));
}

QByteArray Testumgebung::datei(const QStringList &zeilen)
{
    const auto bytes = Textdatei::kodieren(zeilen);
    // Text that Textdatei cannot encode ends the run, because the fixture could not match what the
    // program writes.
    if (!bytes)
        qFatal("Testumgebung: Text ist nicht in Windows-1252 darstellbar");
    return *bytes;
}

void Testumgebung::sprachen(const QStringList &namen) const
{
    dateiSchreiben(QStringLiteral("Vokabeln/Sprachen.dat"), datei(QStringList{Kopfzeile()} + namen));
    for (const QString &name : namen) {
        const QString liste = QStringLiteral("Vokabeln/%1/Lektionen.dat").arg(name);
        // An existing lesson list is left alone, so calling sprachen after lektion keeps the
        // lessons already listed.
        if (!existiert(liste))
            dateiSchreiben(liste, datei({Kopfzeile()}));
    }
}

void Testumgebung::lektion(const QString &sprache, const QString &lektion, const QList<Vokabel> &vokabeln) const
{
    QStringList zeilen{Kopfzeile()};
    for (const Vokabel &v : vokabeln)
        zeilen.append(ZeileAusVokabel(v));
    // As the program writes it: Windows-1252 while the entries fit, else UTF-8 with its mark.
    const QString relativ = QStringLiteral("Vokabeln/%1/%2.dat").arg(sprache, lektion);
    const auto bytes = Textdatei::lektionKodieren(zeilen, Textdatei::lektionsKodierung(pfad(relativ), zeilen));
    if (!bytes)
        qFatal("Testumgebung: Lektion ist nicht kodierbar");
    dateiSchreiben(relativ, *bytes);

    const QString liste = QStringLiteral("Vokabeln/%1/Lektionen.dat").arg(sprache);
    QByteArray inhalt = dateiLesen(liste);
    // Without a list yet, a new one starts with the header line before the lesson name is
    // appended.
    if (inhalt.isEmpty())
        inhalt = datei({Kopfzeile()});
    dateiSchreiben(liste, inhalt + datei({lektion}));
}

QList<Vokabel> Testumgebung::vokabeln(int anzahl)
{
    QList<Vokabel> liste;
    // Numbering starts at 1: vokabeln(2) gives deutsch1/fremd1 and deutsch2/fremd2.
    for (int i = 1; i <= anzahl; ++i)
        liste.append({QStringLiteral("deutsch%1").arg(i), QStringLiteral("fremd%1").arg(i)});
    return liste;
}

void Testumgebung::starten()
{
    // Files written before this call are already in place when the start sequence reads the
    // folder.
    StartAusfuehren(*m_umgebung);
}
