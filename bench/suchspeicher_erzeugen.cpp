// Writes the largest store the program allows, for the search benchmark: 50 languages,
// 500 lessons each, 1000 entries each, about 1.1 GB, as the program itself writes
// lesson files (Windows-1252, CR LF, header line, meanings in square brackets).
//
// The entries are drawn from a German–English dictionary in the format of Debian's
// package trans-de-en ("German :: English", alternatives split by "|" and ";"); it is
// read at generation time only.
//
//   build/bench/suchspeicher_erzeugen /usr/share/trans/de-en /work/suchspeicher [--utf8]
//
// With --utf8 every lesson is written in UTF-8 behind its mark, with the same entries, as
// the program writes a lesson once it holds a letter Windows-1252 lacks.
#include "Testdienste.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <random>

namespace {

// "Abholung {f}; Abholen {n} (von jdm.)" → "Abholung", "Abholen (von jdm.)": grammar marks
// and the dictionary's own bracket notes go, the alternatives stay.
QStringList alternativen(const QString &teil)
{
    static const QRegularExpression anmerkungen(QStringLiteral("\\{[^}]*\\}|\\[[^\\]]*\\]|[\\[\\]{}@]"));
    QStringList liste;
    for (QString a : teil.split(QLatin1Char(';'))) {
        a.remove(anmerkungen);
        a = a.simplified();
        if (!a.isEmpty() && a.size() <= 40 && Windows1252::darstellbar(a))
            liste.append(a);
    }
    return liste;
}

// The main meaning and at most one more in square brackets, as learners write them.
QString seite(const QStringList &alternativen, std::mt19937 &zufall)
{
    QString text = alternativen.first();
    if (alternativen.size() > 1 && zufall() % 3 == 0)
        text += QStringLiteral(" [") + alternativen.at(1) + QLatin1Char(']');
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool utf8 = argc == 4 && QByteArrayView(argv[3]) == "--utf8";
    if (argc != 3 && !utf8) {
        std::fprintf(stderr, "Aufruf: %s <Wörterbuch de-en> <Programmordner> [--utf8]\n", argv[0]);
        return 2;
    }
    QFile woerterbuch(QString::fromLocal8Bit(argv[1]));
    if (!woerterbuch.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s kann nicht gelesen werden\n", argv[1]);
        return 1;
    }
    std::mt19937 zufall(20261213);
    QTextStream ein(&woerterbuch);
    QList<Vokabel> eintraege;
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine();
        if (zeile.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype trenner = zeile.indexOf(QStringLiteral(" :: "));
        if (trenner < 0)
            continue;
        const QStringList deutsch = alternativen(zeile.left(trenner).section(QLatin1Char('|'), 0, 0));
        const QStringList englisch = alternativen(zeile.mid(trenner + 4).section(QLatin1Char('|'), 0, 0));
        if (deutsch.isEmpty() || englisch.isEmpty())
            continue;
        eintraege.append({seite(deutsch, zufall), seite(englisch, zufall)});
    }
    std::fprintf(stderr, "%lld Einträge im Wörterbuch\n", static_cast<long long>(eintraege.size()));

    static const char *const namen[] = {
        "Englisch",    "Französisch", "Spanisch",   "Italienisch", "Portugiesisch", "Niederländisch", "Dänisch",
        "Schwedisch",  "Norwegisch",  "Finnisch",   "Isländisch",  "Polnisch",      "Tschechisch",    "Slowakisch",
        "Ungarisch",   "Rumänisch",   "Bulgarisch", "Kroatisch",   "Serbisch",      "Slowenisch",     "Griechisch",
        "Türkisch",    "Russisch",    "Ukrainisch", "Litauisch",   "Lettisch",      "Estnisch",       "Irisch",
        "Walisisch",   "Bretonisch",  "Baskisch",   "Katalanisch", "Galicisch",     "Maltesisch",     "Albanisch",
        "Latein",      "Esperanto",   "Japanisch",  "Chinesisch",  "Koreanisch",    "Vietnamesisch",  "Thailändisch",
        "Indonesisch", "Swahili",     "Arabisch",   "Hebräisch",   "Persisch",      "Hindi",          "Bengalisch",
        "Afrikaans"};
    TestMeldungen meldungen;
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    const Vokabelspeicher speicher(QString::fromLocal8Bit(argv[2]), meldungen);
    QDir().mkpath(speicher.vokabelPfad());
    QStringList sprachen;
    for (const char *name : namen)
        sprachen.append(QString::fromUtf8(name));
    if (!speicher.listeSchreiben(speicher.sprachenDatei(), sprachen))
        return 1;

    std::uniform_int_distribution<qsizetype> wahl(0, eintraege.size() - 1);
    QList<Vokabel> lektion(1000);
    for (const QString &sprache : sprachen) {
        QDir().mkpath(*speicher.sprachOrdner(sprache));
        QStringList lektionen;
        for (int l = 1; l <= 500; ++l) {
            const QString name = QStringLiteral("Lektion %1").arg(l, 3, 10, QLatin1Char('0'));
            for (Vokabel &v : lektion)
                v = eintraege.at(wahl(zufall));
            if (utf8) {
                QStringList zeilen{Kopfzeile()};
                for (const Vokabel &v : std::as_const(lektion))
                    zeilen.append(ZeileAusVokabel(v));
                const auto bytes = Textdatei::lektionKodieren(zeilen, Textdatei::Kodierung::Utf8);
                const auto pfad = speicher.lektionsDatei(sprache, name);
                if (!bytes || !pfad || !Textdatei::bytesSchreiben(*pfad, *bytes))
                    return 1;
            } else if (!speicher.lektionSchreiben(sprache, name, lektion)) {
                return 1;
            }
            lektionen.append(name);
        }
        if (!speicher.listeSchreiben(*speicher.lektionenDatei(sprache), lektionen))
            return 1;
        std::fprintf(stderr, "%s\n", qPrintable(sprache));
    }
    return 0;
}
