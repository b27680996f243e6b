/*
 * Lays out one lesson as plain text lines and sends them to a printer or a print preview.
 * SeitentextErstellen builds the header lines, the column heads and the entry lines;
 * Eintragszeilen wraps each German and foreign text into two fixed-width columns. Drucken writes
 * the result through the Drucker interface in this order: choose printer or start preview, set the
 * font, header, rule, blank line, bold column heads, entries, then finish.
 */
#include "editing/Lektionsausdruck.h"

#include "editing/Vokabelliste.h"
#include "platform/Drucker.h"

#include <algorithm>
#include <utility>

namespace Lektionsausdruck {

namespace {

int zeilenFuer(const QString &text)
{
    // Rounds up: with width w, a text of length w needs 1 line, w+1 needs 2, and an empty text
    // needs 0.
    return static_cast<int>((text.size() + spaltenbreite - 1) / spaltenbreite);
}

} // namespace

QStringList Eintragszeilen(const QString &nummer, const QString &deutsch, const QString &fremd)
{
    QStringList zeilen;
    QString restDeutsch = deutsch;
    QString restFremd = fremd;
    // The longer side decides the count; if both texts are empty the count is 0 and the entry
    // yields no lines at all.
    const int anzahl = std::max(zeilenFuer(deutsch), zeilenFuer(fremd));
    for (int i = 0; i < anzahl; ++i) {
        QString teilDeutsch;
        QString teilFremd;
        // While either side still overflows, both are cut by w; left() on a shorter remainder
        // takes what is left, possibly nothing. Once both fit, they are taken whole. Example: a
        // German text of w+3 characters with a 5-character foreign text gives 2 lines: w German
        // plus all 5 foreign, then the last 3 German and nothing.
        if (restDeutsch.size() > spaltenbreite || restFremd.size() > spaltenbreite) {
            teilDeutsch = restDeutsch.left(spaltenbreite);
            teilFremd = restFremd.left(spaltenbreite);
            restDeutsch.remove(0, teilDeutsch.size());
            restFremd.remove(0, teilFremd.size());
        } else {
            teilDeutsch = std::exchange(restDeutsch, QString());
            teilFremd = std::exchange(restFremd, QString());
        }
        // Continuation lines use four blanks, so the columns line up only when nummer is four
        // characters wide.
        const QString nummernfeld = i == 0 ? nummer : QString(4, QLatin1Char(' '));
        // Padding the German part to w+2 keeps the foreign column at a fixed place; since that
        // part is at most w long, at least two blanks always separate the columns.
        zeilen.append(nummernfeld + QString(2, QLatin1Char(' ')) + teilDeutsch
                      + QString(spaltenbreite + 2 - teilDeutsch.size(), QLatin1Char(' ')) + teilFremd);
    }
    return zeilen;
}

Seitentext SeitentextErstellen(const QDateTime &zeitpunkt, const QString &sprache, const QString &lektion,
                               const QList<Vokabel> &vokabeln)
{
    Seitentext text;
    text.kopf = {
        QStringLiteral("Ausdruck vom: ") + Druckzeitpunkt(zeitpunkt) + QStringLiteral(" Uhr"),
        QStringLiteral("Sprache: ") + sprache,
        QStringLiteral("Lektion: ") + lektion,
    };
    // "Nr." plus three blanks spans six characters, the same as the four-character number field
    // and its two blanks.
    text.spaltenkoepfe = QStringLiteral("Nr.") + QString(3, QLatin1Char(' ')) + QStringLiteral("Deutsch")
                         + QString(27, QLatin1Char(' ')) + sprache;
    for (int i = 0; i < vokabeln.size(); ++i) {
        const Vokabel &v = vokabeln.at(i);
        // Entries are numbered from 1 in list order.
        text.eintraege += Eintragszeilen(VokabelNummer(i + 1), v.deutsch, v.fremd);
    }
    return text;
}

Ergebnis Drucken(Drucker &drucker, const Seitentext &text, bool vorschau)
{
    // The preview skips the choice of printer; cancelling that choice returns before anything is
    // written.
    if (vorschau)
        drucker.vorschauBeginnen();
    else if (!drucker.druckerWaehlen())
        return Ergebnis::Abgebrochen;
    drucker.schriftSetzen(schriftart(), schriftgroesse, false);
    for (const QString &zeile : text.kopf)
        drucker.zeileDrucken(zeile);
    trennlinieZeichnen(drucker);
    drucker.zeileDrucken(QString());
    // Only the column heads are bold; the font is switched back for the entries.
    drucker.schriftSetzen(schriftart(), schriftgroesse, true);
    drucker.zeileDrucken(text.spaltenkoepfe);
    drucker.schriftSetzen(schriftart(), schriftgroesse, false);
    for (const QString &zeile : text.eintraege)
        drucker.zeileDrucken(zeile);
    // The result comes from showing the preview or finishing the document; false from either
    // reports Fehlgeschlagen.
    const bool gedruckt = vorschau ? drucker.vorschauZeigen() : drucker.dokumentBeenden();
    return gedruckt ? Ergebnis::Gedruckt : Ergebnis::Fehlgeschlagen;
}

} // namespace Lektionsausdruck
