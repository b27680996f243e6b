// Start-up against hostile list files, one case per run, for /usr/bin/time -v:
//   bench_feindlich fifo|null|gross|namen
//     fifo   "Sprachen.dat" is a named pipe nobody writes to
//     null   "Sprachen.dat" is a link to /dev/zero
//     gross  "Lektionen.dat" of the first language holds 200 MB of names
//     namen  "Sprachen.dat" holds 20 000 names
// Prints the time start-up took (the store is built before the clock starts).
#include "Testumgebung.h"

#include "core/Start.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString fall = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    Testumgebung t;
    const QString sprachen = t.pfad(QStringLiteral("Vokabeln/Sprachen.dat"));
    if (fall == QStringLiteral("fifo") || fall == QStringLiteral("null")) {
        t.dateiSchreiben(QStringLiteral("Vokabeln/x"), {});
#ifdef Q_OS_UNIX
        if (fall == QStringLiteral("fifo"))
            ::mkfifo(QFile::encodeName(sprachen).constData(), 0600);
        else
            QFile::link(QStringLiteral("/dev/zero"), sprachen);
#endif
    } else if (fall == QStringLiteral("gross")) {
        t.sprachen({QStringLiteral("Englisch")});
        QFile liste(t.pfad(QStringLiteral("Vokabeln/Englisch/Lektionen.dat")));
        if (!liste.open(QIODevice::WriteOnly))
            return 2;
        QByteArray block;
        for (int i = 0; i < 100000; ++i)
            block += "Lektion " + QByteArray::number(i) + "\r\n";
        while (liste.size() < qint64(200) * 1024 * 1024)
            liste.write(block);
    } else if (fall == QStringLiteral("namen")) {
        QStringList namen;
        for (int i = 20000; i > 0; --i)
            namen.append(QStringLiteral("Sprache %1").arg(i));
        t.dateiSchreiben(QStringLiteral("Vokabeln/Sprachen.dat"),
                         Testumgebung::datei(QStringList{Kopfzeile()} + namen));
    } else {
        std::fputs("bench_feindlich fifo|null|gross|namen\n", stderr);
        return 2;
    }
    QElapsedTimer uhr;
    uhr.start();
    t.starten();
    std::printf("%s: start-up %lld ms, %d languages, %d messages\n", argv[1], static_cast<long long>(uhr.elapsed()),
                t.umgebung().katalog.sprachen().anzahl(), static_cast<int>(t.meldungen.boxen.size()));
    return 0;
}
