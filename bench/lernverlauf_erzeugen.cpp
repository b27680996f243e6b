// Writes the review history of one language of a store, as a learner would leave it after
// years of daily work: every day new entries from the lessons in their order, the due ones
// answered with the chance of recall the memory model gives, wrong ones asked again the
// same evening. Stops at the given number of answers (a million by default).
//
//   build/bench/suchspeicher_erzeugen /usr/share/trans/de-en /work/suchspeicher
//   build/bench/lernverlauf_erzeugen /work/suchspeicher [Sprache] [Antworten] [neue je Tag]
//
// The history replaces Vokabeln/<Sprache>/Lernverlauf.txt. Times are on the clock of
// Europe/Berlin, so the file crosses every change of summer time, and one evening in ten
// runs past midnight.
#include "Testdienste.h"
#include "core/Vokabelspeicher.h"
#include "review/Gedaechtnismodell.h"
#include "review/Lernverlauf.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>

#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Paar
{
    qint32 vokabel;
    Seite seite;
    bool begonnen = false;
    Gedaechtnis gedaechtnis;
    qint32 letzterTag = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: %s <Programmordner> [Sprache] [Antworten] [neue je Tag]\n", argv[0]);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const QString sprache = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Englisch");
    const qint64 ziel = argc > 3 ? std::atoll(argv[3]) : 1000000;
    const int neueJeTag = argc > 4 ? std::atoi(argv[4]) : 100;

    TestMeldungen meldungen;
    const Vokabelspeicher speicher(ordner, meldungen);
    const auto liste = speicher.lektionenDatei(sprache);
    const auto lektionen = liste ? speicher.listeLesen(*liste) : std::nullopt;
    const auto pfad = Lernverlauf::pfad(speicher, sprache);
    if (!lektionen || !pfad) {
        std::fprintf(stderr, "%s hat keine Sprache %s\n", argv[1], qPrintable(sprache));
        return 1;
    }
    QList<Vokabel> vokabeln;
    for (const QString &lektion : *lektionen)
        vokabeln += speicher.lektionLesen(sprache, lektion).value_or(QList<Vokabel>());
    std::fprintf(stderr, "%lld Einträge in %lld Lektionen\n", static_cast<long long>(vokabeln.size()),
                 static_cast<long long>(lektionen->size()));

    // Every entry with the foreign side typed, every third also with the German side.
    std::vector<Paar> paare;
    for (qint32 i = 0; i < vokabeln.size(); ++i) {
        paare.push_back({i, Seite::Fremd, false, {}, 0});
        if (i % 3 == 0)
            paare.push_back({i, Seite::Deutsch, false, {}, 0});
    }

    QFile datei(*pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(*pfad));
        return 1;
    }
    datei.write(QByteArray(Lernverlauf::Kopfzeile) + "\r\n");

    std::mt19937 zufall(20261213);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    const Gedaechtnismodell modell;
    const QTimeZone berlin("Europe/Berlin");
    const QDate anfang(2023, 1, 2);
    // Pairs due on each day, by day since the start.
    std::vector<std::vector<std::size_t>> faellig(1);
    std::size_t naechstesNeues = 0;
    qint64 antworten = 0;
    QByteArray block;

    for (qint32 tag = 0; antworten < ziel; ++tag) {
        if (faellig.size() <= static_cast<std::size_t>(tag))
            faellig.resize(static_cast<std::size_t>(tag) + 1);
        std::vector<std::size_t> heute = std::move(faellig[static_cast<std::size_t>(tag)]);
        for (int i = 0; i < neueJeTag && naechstesNeues < paare.size(); ++i)
            heute.push_back(naechstesNeues++);
        std::shuffle(heute.begin(), heute.end(), zufall);

        const QDate datum = anfang.addDays(tag);
        // 18:00, and one evening in ten late enough to run past midnight.
        QDateTime zeit(datum, QTime(18, 0), berlin);
        const int schritt = zufall() % 10 == 0 ? 40 : 6;
        const auto antworten1 = [&](std::size_t index, Bewertung bewertung) {
            Paar &p = paare[index];
            const qint32 lerntag = tag + static_cast<qint32>(anfang.toJulianDay());
            p.gedaechtnis = p.begonnen ? modell.naechstesGedaechtnis(p.gedaechtnis, lerntag - p.letzterTag, bewertung)
                                       : modell.erstesGedaechtnis(bewertung);
            p.begonnen = true;
            p.letzterTag = lerntag;
            block += Lernverlauf::antwortzeile(zeit, p.seite, bewertung, vokabeln.at(p.vokabel));
            block += "\r\n";
            zeit = zeit.addSecs(schritt);
            ++antworten;
        };
        for (const std::size_t index : heute) {
            if (antworten >= ziel)
                break;
            const Paar &p = paare[index];
            const double abruf = p.begonnen ? modell.abrufwahrscheinlichkeit(tag + anfang.toJulianDay() - p.letzterTag,
                                                                             p.gedaechtnis.stabilitaet)
                                            : 0.6;
            if (gleich(zufall) < abruf) {
                const double art = gleich(zufall);
                antworten1(index, art < 0.1 ? Bewertung::Schwer : art < 0.85 ? Bewertung::Gut : Bewertung::Leicht);
            } else {
                // Wrong, then asked again until right the same evening.
                antworten1(index, Bewertung::Nochmal);
                if (antworten < ziel)
                    antworten1(index, Bewertung::Gut);
            }
            const auto faelligAm = static_cast<std::size_t>(tag + modell.abstand(paare[index].gedaechtnis.stabilitaet));
            if (faellig.size() <= faelligAm)
                faellig.resize(faelligAm + 1);
            faellig[faelligAm].push_back(index);
        }
        if (block.size() > 4 * 1024 * 1024) {
            datei.write(block);
            block.clear();
        }
    }
    datei.write(block);
    if (!datei.flush()) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(*pfad));
        return 1;
    }
    std::fprintf(stderr, "%lld Antworten über %zu Richtungen, %lld Bytes: %s\n", static_cast<long long>(antworten),
                 naechstesNeues, static_cast<long long>(datei.size()), qPrintable(*pfad));
    return 0;
}
