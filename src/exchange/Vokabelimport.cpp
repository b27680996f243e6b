/*
 * Checks rows read from another program's file and writes the usable ones into a lesson, and when
 * asked into numbered follow-up lessons. The single-row pruefen calls seitePruefen for each side,
 * and the list pruefen splits rows into usable and rejected. ausfuehren runs that check first,
 * then creates or selects the language, fills each lesson up to hoechstzahlVokabeln through the
 * store, and records every row not written as an Abweisung. abweisungstext and schlussmeldung turn
 * those results into the texts the dialogs show.
 */
#include "exchange/Vokabelimport.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Programm.h"
#include "core/Umgebung.h"
#include "core/Windows1252.h"
#include "editing/Lektionsbearbeitung.h"
#include "editing/Sprachbearbeitung.h"
#include "platform/Meldungen.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace Vokabelimport {

namespace {

// Tests run in a fixed order and the first failing one wins, so a side holding both "@" and a tab
// reports Klammeraffe. An empty side reports SeiteLeer, and only a non-empty side can be
// SeiteZuLang.
std::optional<Grund> seitePruefen(const QString &seite)
{
    if (seite.contains(u'@'))
        return Grund::Klammeraffe;
    for (const QChar c : seite) {
        if (c.category() == QChar::Other_Control)
            return Grund::Steuerzeichen;
    }
    if (IstLeer(seite))
        return Grund::SeiteLeer;
    if (seite.size() > hoechstlaengeSeite)
        return Grund::SeiteZuLang;
    return std::nullopt;
}

QString seitentext(bool fremd)
{
    return fremd ? QStringLiteral("die fremdsprachige Seite") : QStringLiteral("die deutsche Seite");
}

// Looks the lesson up in the catalogue's lesson list, unlike lektionVorhanden, which reads the
// store's lessons file.
bool vorhanden(Umgebung &umgebung, const QString &lektion)
{
    return umgebung.katalog.lektionen().ListenIndex(lektion) >= 0;
}

// A lesson that the catalogue does not list yet, added as the lessons editor adds one.
bool lektionAnlegen(Umgebung &umgebung, const QString &lektion, const QString &titel)
{
    // Hinzufuegen reports a refusal through a non-empty message, which is shown here; only when it
    // is empty does Anwenden create the lesson and decide the result.
    Lektionsbearbeitung bearbeitung(umgebung);
    const Eingabeausgang ausgang = bearbeitung.Hinzufuegen(lektion);
    if (!ausgang.meldung.isEmpty()) {
        umgebung.dienste.meldungen.zeigen(ausgang.meldung, titel, Symbol::Information);
        return false;
    }
    return bearbeitung.Anwenden(lektion);
}

} // namespace

QString anzahlText(qsizetype anzahl)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(anzahl);
}

QString abweisungstext(const Abweisung &abweisung)
{
    QString grund;
    switch (abweisung.grund) {
    case Grund::ZeileZuLang:
        grund =
            QStringLiteral("die Zeile ist %1 Zeichen lang oder länger").arg(anzahlText(hoechstlaengeImportzeile + 1));
        break;
    case Grund::Klammeraffe:
        grund = seitentext(abweisung.fremd) + QStringLiteral(" enthält ein \"@\"");
        break;
    case Grund::Steuerzeichen:
        grund = seitentext(abweisung.fremd)
                + QStringLiteral(" enthält einen Zeilenumbruch, Tabulator oder ein anderes "
                                 "Steuerzeichen");
        break;
    case Grund::SeiteLeer:
        grund = seitentext(abweisung.fremd) + QStringLiteral(" ist leer");
        break;
    case Grund::SeiteZuLang:
        grund = seitentext(abweisung.fremd)
                + QStringLiteral(" ist länger als %1 Zeichen").arg(anzahlText(hoechstlaengeSeite));
        break;
    case Grund::Ueberzaehlig:
        grund = QStringLiteral("mehr als %1 Vokabeln in der Lektion").arg(anzahlText(hoechstzahlVokabeln));
        break;
    case Grund::NichtGespeichert:
        grund = QStringLiteral("die Lektion konnte nicht angelegt oder gespeichert werden");
        break;
    }
    return QStringLiteral("Zeile %1: ").arg(abweisung.nummer) + grund;
}

std::optional<Abweisung> pruefen(const Quellvokabel &zeile)
{
    // The record length is tested before either side, so an overlong record is ZeileZuLang
    // whatever its sides hold; fremd is true only for a reason found on the foreign side.
    if (zeile.laenge > hoechstlaengeImportzeile)
        return Abweisung{zeile.nummer, Grund::ZeileZuLang, false};
    if (const auto grund = seitePruefen(zeile.vokabel.deutsch))
        return Abweisung{zeile.nummer, *grund, false};
    if (const auto grund = seitePruefen(zeile.vokabel.fremd))
        return Abweisung{zeile.nummer, *grund, true};
    return std::nullopt;
}

// Both lists keep the order of the input rows.
Pruefung pruefen(const QList<Quellvokabel> &zeilen)
{
    Pruefung pruefung;
    for (const Quellvokabel &zeile : zeilen) {
        if (const auto abweisung = pruefen(zeile))
            pruefung.abgewiesen.append(*abweisung);
        else
            pruefung.brauchbar.append(zeile);
    }
    return pruefung;
}

bool lektionVorhanden(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion)
{
    // A language without a lessons file, a missing file or an unreadable list all count as the
    // lesson not being there.
    const auto datei = speicher.lektionenDatei(sprache);
    const auto liste = datei && QFileInfo::exists(*datei) ? speicher.listeLesen(*datei) : std::nullopt;
    return liste && ListenIndex(*liste, lektion) >= 0;
}

QString teilname(const QString &lektion, int teil)
{
    // Part 1 or less keeps the name; part 3 of "Verben" gives "Verben 3".
    return teil <= 1 ? lektion : lektion + QStringLiteral(" %1").arg(teil);
}

int platz(const Vokabelspeicher &speicher, const QString &sprache, const QString &lektion)
{
    const auto datei = speicher.lektionsDatei(sprache, lektion);
    const auto vokabeln = datei && QFileInfo::exists(*datei) ? speicher.lektionLesen(sprache, lektion) : std::nullopt;
    // An unreadable lesson counts as empty, and the result never drops below 0, even if a lesson
    // holds more than the limit.
    return std::max(0, hoechstzahlVokabeln - (vokabeln ? int(vokabeln->size()) : 0));
}

Ergebnis ausfuehren(Umgebung &umgebung, const Auftrag &auftrag)
{
    Ergebnis ergebnis;
    Pruefung pruefung = pruefen(auftrag.zeilen);
    ergebnis.abgewiesen = pruefung.abgewiesen;
    // Marks every usable row from index ab onward as rejected, so no usable row goes unreported
    // when the run stops early.
    const auto abweisen = [&](qsizetype ab, Grund grund) {
        for (qsizetype i = ab; i < pruefung.brauchbar.size(); ++i)
            ergebnis.abgewiesen.append({pruefung.brauchbar.at(i).nummer, grund, false});
    };
    // Check rejections and run rejections are appended in two batches; the stable sort by line
    // number puts them back in file order.
    const auto ordnen = [&] {
        std::stable_sort(ergebnis.abgewiesen.begin(), ergebnis.abgewiesen.end(),
                         [](const Abweisung &a, const Abweisung &b) { return a.nummer < b.nummer; });
    };
    // With no usable row, neither the language nor a lesson is created; only the check's
    // rejections are returned.
    if (pruefung.brauchbar.isEmpty()) {
        ordnen();
        return ergebnis;
    }

    Meldungen &meldungen = umgebung.dienste.meldungen;
    Katalog &katalog = umgebung.katalog;
    const Vokabelspeicher &speicher = umgebung.speicher;

    // The first lesson's name is checked before a language is made for it (the lessons
    // editor checks it once more, with the store's path).
    const int sprachindex = katalog.sprachen().ListenIndex(auftrag.sprache);
    // The name test applies only when the store does not list the lesson yet, so an existing
    // lesson is filled even if its name would be refused for a new one. Nothing has been changed
    // when this aborts.
    if (!lektionVorhanden(speicher, auftrag.sprache, auftrag.lektion) && !IstNeuerLektionsname(auftrag.lektion)) {
        meldungen.zeigen(Zeilen({QStringLiteral("'") + auftrag.lektion
                                     + QStringLiteral("' kann nicht als Name einer Lektion verwendet werden."),
                                 QStringLiteral("Bitte gib eine andere Bezeichnung ein.")}),
                         auftrag.titel, Symbol::Information);
        ergebnis.abgebrochen = true;
        return ergebnis;
    }
    if (sprachindex < 0) {
        // Any outcome other than Uebernommen stops the run before a lesson is made.
        if (SpracheUebernehmen(umgebung, auftrag.sprache, false, auftrag.titel) != Sprachausgang::Uebernommen) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
    } else if (katalog.sprachen().ausgewaehlt() != sprachindex) {
        // The language is selected before any lesson is looked up or made in the catalogue.
        katalog.sprachen().auswaehlen(sprachindex);
    }

    // naechste is the index in brauchbar of the first row not yet placed; teil is the part number
    // for teilname.
    qsizetype naechste = 0;
    int teil = 1;
    while (naechste < pruefung.brauchbar.size()) {
        QString lektion = teilname(auftrag.lektion, teil);
        // Further parts go to lessons of their own; a name in use is passed over.
        while (teil > 1 && vorhanden(umgebung, lektion))
            lektion = teilname(auftrag.lektion, ++teil);
        // The error box keeps its own limit and is filled by tests only (a new lesson of
        // that name is refused by the lessons editor's rule).
        if (vorhanden(umgebung, lektion) && Windows1252::gross(lektion) == Windows1252::gross(Fehlerkastenname())) {
            meldungen.zeigen(QStringLiteral("In den Fehlerkasten können keine Vokabeln importiert werden."),
                             auftrag.titel, Symbol::Information);
            // abgebrochen is set only while no lesson has been written, so a stop in a later part
            // still reports the parts already done.
            ergebnis.abgebrochen = ergebnis.lektionen.isEmpty();
            abweisen(naechste, Grund::NichtGespeichert);
            break;
        }
        // An existing lesson's entries come first and the new ones are appended behind them; a
        // newly made lesson starts empty.
        QList<Vokabel> vokabeln;
        if (vorhanden(umgebung, lektion)) {
            const auto alte = speicher.lektionLesen(auftrag.sprache, lektion);
            if (!alte) {
                meldungen.zeigen(IoFehlertext(), auftrag.titel, Symbol::Fehler);
                abweisen(naechste, Grund::NichtGespeichert);
                break;
            }
            vokabeln = *alte;
        } else if (!lektionAnlegen(umgebung, lektion, auftrag.titel)) {
            ergebnis.abgebrochen = ergebnis.lektionen.isEmpty();
            abweisen(naechste, Grund::NichtGespeichert);
            break;
        }
        // Say the limit is 100: a lesson holding 97 gives frei 3, so with 10 rows left bis =
        // naechste + 3. A lesson already full gives frei 0 and bis == naechste.
        const qsizetype frei = std::max<qsizetype>(0, hoechstzahlVokabeln - vokabeln.size());
        const qsizetype bis = std::min(pruefung.brauchbar.size(), naechste + frei);
        for (qsizetype i = naechste; i < bis; ++i)
            vokabeln.append(pruefung.brauchbar.at(i).vokabel);
        // A full lesson is neither rewritten nor named in lektionen, and its rows pass on to the
        // next part.
        if (bis > naechste) {
            if (!speicher.lektionSchreiben(auftrag.sprache, lektion, vokabeln)) {
                meldungen.zeigen(IoFehlertext(), auftrag.titel, Symbol::Fehler);
                abweisen(naechste, Grund::NichtGespeichert);
                break;
            }
            ergebnis.lektionen.append(lektion);
            ergebnis.importiert += int(bis - naechste);
        }
        naechste = bis;
        // Without fortsetzen, the rows beyond the first lesson's room become Ueberzaehlig and the
        // loop ends after one lesson.
        if (!auftrag.fortsetzen) {
            abweisen(naechste, Grund::Ueberzaehlig);
            break;
        }
        ++teil;
    }
    ordnen();

    // The main window shows the first lesson written.
    const int index = ergebnis.lektionen.isEmpty() ? -1 : katalog.lektionen().ListenIndex(ergebnis.lektionen.first());
    if (index >= 0)
        katalog.lektionen().auswaehlen(index);
    // This step is reached after any break from the loop as well.
    katalog.StatusAktualisieren();
    return ergebnis;
}

QString schlussmeldung(const Ergebnis &ergebnis)
{
    QStringList zeilen;
    // Exactly one gets the singular. 250 rows spread over "Verben" and "Verben 2" read "250
    // Vokabeln wurden importiert (Lektion 'Verben', 'Verben 2')."
    if (ergebnis.importiert == 1)
        zeilen.append(QStringLiteral("1 Vokabel wurde importiert"));
    else
        zeilen.append(anzahlText(ergebnis.importiert) + QStringLiteral(" Vokabeln wurden importiert"));
    if (!ergebnis.lektionen.isEmpty())
        zeilen.last() += QStringLiteral(" (Lektion ") + QStringLiteral("'")
                         + ergebnis.lektionen.join(QStringLiteral("', '")) + QStringLiteral("').");
    else
        zeilen.last() += u'.';
    if (!ergebnis.abgewiesen.isEmpty())
        zeilen.append(ergebnis.abgewiesen.size() == 1
                          ? QStringLiteral("1 Zeile der Datei wurde nicht übernommen.")
                          : anzahlText(ergebnis.abgewiesen.size())
                                + QStringLiteral(" Zeilen der Datei wurden nicht übernommen."));
    return Zeilen(zeilen);
}

} // namespace Vokabelimport
