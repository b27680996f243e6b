#include "exchange/Exportformate.h"

#include "core/Vokabelspeicher.h"
#include "exchange/Textformat.h"

#include <QSaveFile>

namespace Exportformate {

const QList<Formatzeile> &formate()
{
    static const QList<Formatzeile> tabelle{
        {Format::Karteitext, u"Text mit Tabulatoren (Karteikartenprogramm)", u"txt", u"Textdateien (*.txt)",
         [](const QString &sprache, const QString &, const QList<Vokabel> &vokabeln) {
             return Textformat::karteitextSchreiben(sprache, vokabeln);
         }},
        {Format::CsvKomma, u"CSV, durch Kommas getrennt", u"csv", u"CSV-Dateien (*.csv)",
         [](const QString &sprache, const QString &, const QList<Vokabel> &vokabeln) {
             return Textformat::csvSchreiben(sprache, vokabeln, Textformat::Trenner::Komma);
         }},
        {Format::CsvSemikolon, u"CSV, durch Semikolons getrennt", u"csv", u"CSV-Dateien (*.csv)",
         [](const QString &sprache, const QString &, const QList<Vokabel> &vokabeln) {
             return Textformat::csvSchreiben(sprache, vokabeln, Textformat::Trenner::Semikolon);
         }},
    };
    return tabelle;
}

const Formatzeile &formatzeile(Format format)
{
    return formate().at(int(format));
}

QString dateiname(const QString &lektion, Format format)
{
    return lektion + u'.' + QString::fromUtf16(formatzeile(format).endung);
}

bool lektionExportieren(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion, Format format,
                        const QString &pfad)
{
    const auto vokabeln = speicher.lektionLesen(sprache, lektion);
    if (!vokabeln)
        return false;
    QSaveFile datei(pfad);
    const QByteArray inhalt = formatzeile(format).schreiben(sprache, lektion, *vokabeln);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit();
}

} // namespace Exportformate
