// The help file's reader against headings that are never closed:
//   bench_hilfe [KB ...]
// For each size a help document of that many KB whose topics open an <h1> and never close
// it, once alone and once followed by a proper topic; prints how long reading it takes and
// how many topics it found. Without sizes: 400 and 670 KB (sizes that froze the help
// window) and the real help file.
#include "platform/Hilfedatei.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

QByteArray offeneUeberschriften(int kilobytes, bool geschlossenesThema)
{
    QByteArray daten = "<html><body>";
    for (int i = 0; daten.size() < kilobytes * 1024; ++i)
        daten += "<a name=\"offen" + QByteArray::number(i) + "\"></a><h1>Ohne Ende <p>Text Text Text</p>\n";
    if (geschlossenesThema)
        daten += "<a name=\"kontext4\"></a><h1>Geschlossen</h1><p>Inhalt</p>";
    return daten + "</body></html>";
}

void messen(const char *was, const QByteArray &daten)
{
    QElapsedTimer uhr;
    uhr.start();
    const Hilfedatei datei = Hilfedatei::ausDaten(daten);
    std::printf("%s: %lld KB read in %lld ms, %d topics\n", was, static_cast<long long>(daten.size() / 1024),
                static_cast<long long>(uhr.elapsed()), static_cast<int>(datei.themen().size()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<int> groessen;
    for (int i = 1; i < argc; ++i)
        groessen.append(QByteArray(argv[i]).toInt());
    if (groessen.isEmpty())
        groessen = {400, 670};
    for (const int kb : groessen) {
        messen("unclosed <h1> only", offeneUeberschriften(kb, false));
        messen("unclosed <h1>, then a topic", offeneUeberschriften(kb, true));
    }
    QFile echt(QStringLiteral(LEXIBOR_HILFEDATEI));
    if (argc == 1 && echt.open(QIODevice::ReadOnly))
        messen("lx99.hlp", echt.readAll());
    return 0;
}
