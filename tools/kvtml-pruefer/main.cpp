// kvtml-pruefer: reads and writes KVTML documents with KDE's KEduVocDocument, in a line
// format the tests of the main build can read and write without that library.
//
//   kvtml-pruefer lesen <datei.kvtml>       prints the document
//   kvtml-pruefer schreiben <datei.kvtml>   writes the document read from standard input
//
// One record a line, UTF-8, fields separated by a tab; in a field "\\", "\t", "\n" and "\r"
// stand for a backslash, a tab, a line feed and a carriage return:
//   titel    <title>
//   kennung  <name>  <locale>                 one per identifier, in the document's order
//   lektion  <level>  <name>                  level 1 is a lesson of the document, 2 one
//                                             inside the last lesson of level 1, ...
//   eintrag  <text 0>  <text 1> ...           an entry of the last lesson, one text per identifier
//   note     <grade>  <count>  <errors>       (writing only) review figures for every
//                                             translation of the last entry
// Reading walks the lessons depth first, each lesson's own entries (not those of its
// sub-lessons) after its line; level 0 is the library's root lesson.
#include "Zeilenformat.h"

#include <KEduVocDocument>
#include <KEduVocExpression>
#include <KEduVocIdentifier>
#include <KEduVocLesson>
#include <KEduVocTranslation>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

using Zeilenformat::entmaskieren;
using Zeilenformat::maskieren;

void lektionAusgeben(QTextStream &aus, KEduVocContainer *lektion, int ebene, int kennungen)
{
    aus << "lektion\t" << ebene << '\t' << maskieren(lektion->name()) << '\n';
    for (KEduVocExpression *eintrag : lektion->entries(KEduVocContainer::NotRecursive)) {
        aus << "eintrag";
        for (int i = 0; i < kennungen; ++i) {
            KEduVocTranslation *uebersetzung = eintrag->translation(i);
            aus << '\t' << maskieren(uebersetzung ? uebersetzung->text() : QString());
        }
        aus << '\n';
    }
    for (KEduVocContainer *kind : lektion->childContainers())
        lektionAusgeben(aus, kind, ebene + 1, kennungen);
}

int lesen(const QString &pfad)
{
    KEduVocDocument dokument;
    const auto fehler = dokument.open(QUrl::fromLocalFile(pfad), KEduVocDocument::FileOpenReadOnly);
    if (fehler != KEduVocDocument::NoError) {
        std::fprintf(stderr, "kvtml-pruefer: %s: %s\n", qPrintable(pfad),
                     qPrintable(KEduVocDocument::errorDescription(fehler)));
        return 1;
    }
    QTextStream aus(stdout);
    aus.setCodec("UTF-8");
    aus << "titel\t" << maskieren(dokument.title()) << '\n';
    for (int i = 0; i < dokument.identifierCount(); ++i)
        aus << "kennung\t" << maskieren(dokument.identifier(i).name()) << '\t'
            << maskieren(dokument.identifier(i).locale()) << '\n';
    lektionAusgeben(aus, dokument.lesson(), 0, dokument.identifierCount());
    return 0;
}

int schreiben(const QString &pfad)
{
    KEduVocDocument dokument;
    dokument.setGenerator(QStringLiteral("kvtml-pruefer"));
    QList<KEduVocContainer *> pfadDerLektionen{dokument.lesson()};
    KEduVocExpression *letzterEintrag = nullptr;

    QTextStream ein(stdin);
    ein.setCodec("UTF-8");
    int zeilennummer = 0;
    QString zeile;
    while (ein.readLineInto(&zeile)) {
        ++zeilennummer;
        if (zeile.isEmpty())
            continue;
        QStringList felder = zeile.split(QLatin1Char('\t'));
        for (QString &feld : felder)
            feld = entmaskieren(feld);
        const QString art = felder.takeFirst();
        bool gueltig = true;
        if (art == QLatin1String("titel") && felder.size() == 1) {
            dokument.setTitle(felder.at(0));
        } else if (art == QLatin1String("kennung") && felder.size() == 2) {
            KEduVocIdentifier kennung;
            kennung.setName(felder.at(0));
            kennung.setLocale(felder.at(1));
            dokument.appendIdentifier(kennung);
        } else if (art == QLatin1String("lektion") && felder.size() == 2) {
            const int ebene = felder.at(0).toInt(&gueltig);
            gueltig = gueltig && ebene >= 1 && ebene <= pfadDerLektionen.size();
            if (gueltig) {
                while (pfadDerLektionen.size() > ebene)
                    pfadDerLektionen.removeLast();
                auto *lektion = new KEduVocLesson(felder.at(1), pfadDerLektionen.last());
                pfadDerLektionen.last()->appendChildContainer(lektion);
                pfadDerLektionen.append(lektion);
            }
        } else if (art == QLatin1String("eintrag") && pfadDerLektionen.size() > 1) {
            letzterEintrag = new KEduVocExpression(felder);
            static_cast<KEduVocLesson *>(pfadDerLektionen.last())->appendEntry(letzterEintrag);
        } else if (art == QLatin1String("note") && felder.size() == 3 && letzterEintrag) {
            for (int i : letzterEintrag->translationIndices()) {
                KEduVocTranslation *uebersetzung = letzterEintrag->translation(i);
                uebersetzung->setGrade(felder.at(0).toUInt());
                uebersetzung->setPracticeCount(felder.at(1).toUInt());
                uebersetzung->setBadCount(felder.at(2).toUInt());
                uebersetzung->setPracticeDate(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
            }
        } else {
            gueltig = false;
        }
        if (!gueltig) {
            std::fprintf(stderr, "kvtml-pruefer: Zeile %d unverstanden: %s\n", zeilennummer, qPrintable(zeile));
            return 2;
        }
    }
    const auto fehler =
        dokument.saveAs(QUrl::fromLocalFile(pfad), KEduVocDocument::Kvtml, KEduVocDocument::FileIgnoreLock);
    if (fehler != KEduVocDocument::NoError) {
        std::fprintf(stderr, "kvtml-pruefer: %s: %s\n", qPrintable(pfad),
                     qPrintable(KEduVocDocument::errorDescription(fehler)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    const QStringList argumente = anwendung.arguments();
    if (argumente.size() == 3 && argumente.at(1) == QLatin1String("lesen"))
        return lesen(argumente.at(2));
    if (argumente.size() == 3 && argumente.at(1) == QLatin1String("schreiben"))
        return schreiben(argumente.at(2));
    std::fprintf(stderr, "Aufruf: kvtml-pruefer lesen|schreiben <datei.kvtml>\n");
    return 2;
}
