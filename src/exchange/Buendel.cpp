/*
 * Reads bundles from a folder: index files that list lessons, and lesson files made of vocabulary
 * lines. Quellordner normalizes the folder path once, lists bundles by their index header, reads
 * one index into an Index (format, folder name, sorted lesson names) and resolves the lesson
 * folder. It then reads each lesson file into a Lektionsinhalt that also counts unusable and
 * surplus lines. File names are matched ignoring case through eintragFinden. Symbolic links are
 * refused for indexes, lesson folders and lesson files, and reads are capped by size limits.
 */
#include "exchange/Buendel.h"

#include "core/Namen.h"
#include "core/Textdatei.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Buendel {

namespace {

const QString pfadMarke = QStringLiteral("@Pfad");

// Names that match after Windows1252::gross upper-casing count as equal.
bool gleichOhneGross(const QString &a, const QString &b)
{
    return Windows1252::gross(a) == Windows1252::gross(b);
}

bool istRegulaereDatei(const QFileInfo &info)
{
    // A symbolic link is never regular here, even when it points at a file.
    return !info.isSymLink() && info.isFile();
}

bool hatSteuerzeichen(const QString &text)
{
    // Any character of Unicode category Cc makes a line unusable in LektionAuswerten.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The index read from a regular file no bigger than hoechstgroesseBuendelindex: nothing
// when it is no bundle.
std::optional<QStringList> indexdateiLesen(const QFileInfo &info)
{
    // The checks run in this order: a regular file, readable within the size cap, at least one
    // line, and a first line that IstIndexKopf accepts.
    if (!istRegulaereDatei(info))
        return std::nullopt;
    const auto bytes = Textdatei::bytesLesen(info.filePath(), hoechstgroesseBuendelindex);
    if (!bytes)
        return std::nullopt;
    QStringList zeilen = IndexZeilen(*bytes);
    if (zeilen.isEmpty() || !IstIndexKopf(zeilen.first()))
        return std::nullopt;
    return zeilen;
}

// The entry of the folder named like the name: exactly, or else one that differs only in case.
QFileInfo eintragFinden(const QString &ordner, const QString &name)
{
    // exists() follows links, so a dangling link fails it. isSymLink() still returns that entry,
    // so callers can refuse it instead of treating it as missing.
    const QFileInfo genau(ordner + name);
    if (genau.exists() || genau.isSymLink())
        return genau;
    const QFileInfoList eintraege =
        QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The first match ignoring case, in directory listing order, wins.
    for (const QFileInfo &eintrag : eintraege) {
        if (gleichOhneGross(eintrag.fileName(), name))
            return eintrag;
    }
    // With no match, the exact entry that does not exist is returned, and callers see it as
    // missing.
    return genau;
}

bool endetAuf(const QString &name, const QString &endung)
{
    // The name must be strictly longer than the ending, so a name that is only the ending does not
    // count. Example with '.Kro': 'a.KRO' matches, '.Kro' does not.
    return name.size() > endung.size() && gleichOhneGross(name.right(endung.size()), endung);
}

// Sorted ignoring case, optionally each name once. The upper-case keys are built once per
// name, so a long list stays fast.
QStringList sortiert(const QStringList &namen, bool einmal)
{
    QList<std::pair<QString, QString>> schluessel;
    QSet<QString> gesehen;
    for (const QString &name : namen) {
        QString gross = Windows1252::gross(name);
        // With einmal, the first spelling seen of each name is kept.
        if (einmal && gesehen.contains(gross))
            continue;
        gesehen.insert(gross);
        schluessel.append({std::move(gross), name});
    }
    // The sort is stable, so spellings with equal keys keep their input order. Example: ['b', 'A',
    // 'a'] gives ['A', 'a', 'b'], or ['A', 'b'] with einmal.
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList ergebnis;
    ergebnis.reserve(schluessel.size());
    for (const auto &paar : schluessel)
        ergebnis.append(paar.second);
    return ergebnis;
}

} // namespace

bool Belegt(const QString &pfad)
{
    const QFileInfo info(pfad);
    // A dangling symbolic link also counts as taken.
    return info.exists() || info.isSymLink();
}

bool ImOderUnterhalb(const QString &pfad, const QString &ordner)
{
    const QString kanonisch = QFileInfo(pfad).canonicalFilePath();
    const QString wurzel = QFileInfo(ordner).canonicalFilePath();
    // canonicalFilePath() is empty for paths that do not exist, so a missing path or folder is
    // never inside.
    if (kanonisch.isEmpty() || wurzel.isEmpty())
        return false;
    // The added '/' keeps '/x/ab' from counting as inside '/x/a'.
    return kanonisch == wurzel || kanonisch.startsWith(wurzel + QLatin1Char('/'));
}

bool IstIndexKopf(const QString &ersteZeile)
{
    return ersteZeile == Kopfzeile() || ersteZeile == altIndexKopf();
}

QStringList IndexZeilen(QByteArrayView bytes)
{
    const QByteArrayView markierung("\xEF\xBB\xBF");
    // A UTF-8 byte order mark is stripped and selects UTF-8; text with carriage returns but no
    // line feeds counts as CR-only.
    const bool utf8 = bytes.startsWith(markierung);
    if (utf8)
        bytes = bytes.sliced(markierung.size());
    const bool nurCr = !bytes.contains('\n') && bytes.contains('\r');
    // Any other input goes to Textdatei::zerlegen unchanged.
    if (!utf8 && !nurCr)
        return Textdatei::zerlegen(bytes);
    QString text = utf8 ? QString::fromUtf8(bytes) : Windows1252::dekodieren(bytes);
    if (nurCr)
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Example: 'A' CR LF 'B' CR LF after a mark splits into 'A' CR, 'B' CR and an empty tail. The
    // tail is dropped and the carriage returns are chopped, leaving 'A' and 'B'.
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // What follows the last line end is no line.
    if (zeilen.constLast().isEmpty())
        zeilen.removeLast();
    for (QString &zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    }
    return zeilen;
}

Index IndexAuswerten(const QStringList &zeilen, const QString &name)
{
    Index index;
    // A second line starting with '@Pfad' marks the new format, and the folder name is the rest of
    // that line after pfadZeile(). Otherwise the old format uses the bundle's own name as the
    // folder name.
    if (zeilen.size() > 1 && zeilen.at(1).startsWith(pfadMarke)) {
        index.art = Exportart::Neu;
        index.ordnername = zeilen.at(1).mid(pfadZeile().size());
    } else {
        index.art = Exportart::Alt;
        index.ordnername = name;
    }
    // An empty folder name is valid; lektionsordner() then uses the source folder itself.
    index.ordnerGueltig = index.ordnername.isEmpty() || IstSichererName(index.ordnername);

    QStringList namen;
    for (const QString &zeile : zeilen) {
        // Every other non-blank line is a lesson name, and the header drops out through the same
        // test. The names are then deduplicated ignoring case and sorted.
        if (zeile != Kopfzeile() && zeile != altIndexKopf() && !zeile.startsWith(pfadMarke) && !IstLeer(zeile))
            namen.append(zeile);
    }
    index.lektionen = sortiert(namen, true);
    return index;
}

Lektionsinhalt LektionAuswerten(const QStringList &zeilen)
{
    Lektionsinhalt inhalt;
    for (const QString &zeile : zeilen) {
        if (zeile == Kopfzeile() || zeile == altLektionsKopf() || zeile.startsWith(pfadMarke) || IstLeer(zeile))
            continue;
        // A usable line has an '@' with non-blank text before it, a non-blank foreign side and no
        // control characters; any other line counts in unbrauchbar.
        const qsizetype at = zeile.indexOf(QLatin1Char('@'));
        const bool passt =
            at >= 0 && !IstLeer(zeile.left(at)) && !IstLeer(VokabelAusZeile(zeile).fremd) && !hatSteuerzeichen(zeile);
        if (!passt) {
            ++inhalt.unbrauchbar;
            continue;
        }
        // Past hoechstzahlVokabeln, usable lines are only counted in ueberzaehlig.
        if (inhalt.zeilen.size() >= hoechstzahlVokabeln) {
            ++inhalt.ueberzaehlig;
            continue;
        }
        // A third piece is never written by the program; readers drop it, so the store keeps two.
        inhalt.zeilen.append(zeile.count(QLatin1Char('@')) == 1 ? zeile : ZeileAusVokabel(VokabelAusZeile(zeile)));
    }
    return inhalt;
}

// An empty path stays empty, so existiert() is false. Otherwise separators become '/' and the path
// is made absolute and cleaned, once for all later calls.
Quellordner::Quellordner(const QString &pfad)
    : m_pfad(pfad.isEmpty() ? QString()
                            : QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(pfad)).absoluteFilePath()))
{
}

bool Quellordner::existiert() const
{
    return !m_pfad.isEmpty() && QFileInfo(m_pfad).isDir();
}

std::optional<QStringList> Quellordner::buendel() const
{
    QDir ordner(m_pfad);
    // Returns nullopt for a missing or unreadable folder, and an empty list for a folder without
    // bundles.
    if (!existiert() || !ordner.isReadable())
        return std::nullopt;
    QStringList namen;
    const QFileInfoList dateien = ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &datei : dateien) {
        if (!endetAuf(datei.fileName(), endung()) || !istRegulaereDatei(datei))
            continue;
        // Only files whose content passes indexdateiLesen are listed, named without the ending;
        // names that differ only in case are all kept.
        if (indexdateiLesen(datei))
            namen.append(datei.fileName().chopped(endung().size()));
    }
    return sortiert(namen, false);
}

// Names are listed by their ending alone; unlike buendel(), content and links are not checked.
QStringList Quellordner::expDateien(const QString &ordner)
{
    QStringList namen;
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &datei : dateien) {
        if (endetAuf(datei.fileName(), endung()))
            namen.append(datei.fileName().chopped(endung().size()));
    }
    return sortiert(namen, false);
}

std::optional<Index> Quellordner::indexLesen(const QString &name) const
{
    // The file name with its ending must pass IstSichererName before any lookup.
    if (!existiert() || !IstSichererName(name + endung()))
        return std::nullopt;
    const auto zeilen = indexdateiLesen(eintragFinden(m_pfad + QLatin1Char('/'), name + endung()));
    if (!zeilen)
        return std::nullopt;
    return IndexAuswerten(*zeilen, name);
}

std::optional<QString> Quellordner::lektionsordner(const Index &index) const
{
    if (!existiert() || !index.ordnerGueltig)
        return std::nullopt;
    if (index.ordnername.isEmpty())
        return m_pfad + QLatin1Char('/');
    const QFileInfo ordner(eintragFinden(m_pfad + QLatin1Char('/'), index.ordnername));
    // Symbolic links and entries that are not folders are refused. The result ends in '/' so
    // lesson file names can be appended directly.
    if (ordner.isSymLink() || !ordner.isDir())
        return std::nullopt;
    return ordner.filePath() + QLatin1Char('/');
}

int Quellordner::teilkonvertieren(const QString &lektionsordner)
{
    // Example: 'Lektion 1.Kro' or 'Lektion 1.KRO' becomes 'Lektion 1.dat'.
    const QString alt = QStringLiteral(".Kro");
    int umbenannt = 0;
    const QFileInfoList dateien = QDir(lektionsordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &datei : dateien) {
        if (!istRegulaereDatei(datei) || !endetAuf(datei.fileName(), alt))
            continue;
        const QString neu = datei.fileName().chopped(alt.size()) + QStringLiteral(".dat");
        const QFileInfo ziel(datei.absolutePath() + QLatin1Char('/') + neu);
        // A file is left alone when the new name fails IstSichererName or is already taken, even
        // by a dangling link; a failed rename is simply not counted.
        if (!IstSichererName(neu) || ziel.exists() || ziel.isSymLink())
            continue;
        if (QFile::rename(datei.filePath(), ziel.filePath()))
            ++umbenannt;
    }
    return umbenannt;
}

std::optional<Lektionsinhalt> Quellordner::lektionLesen(const QString &lektionsordner, const QString &lektion,
                                                        Dateifehler *fehler)
{
    Dateifehler grund;
    // Each failure records its kind in grund and copies grund to *fehler when a pointer was given.
    const auto scheitern = [&grund, fehler](Dateifehler::Art art) -> std::optional<Lektionsinhalt> {
        grund.art = art;
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    // Both the lesson name and the file name must pass IstSichererName; otherwise the lesson
    // counts as missing.
    if (!IstSichererName(lektion) || !IstSichererName(lektion + QStringLiteral(".dat")))
        return scheitern(Dateifehler::Art::Fehlt);
    const QFileInfo datei = eintragFinden(lektionsordner, lektion + QStringLiteral(".dat"));
    // The link test comes before exists(), which follows links and would report a dangling link as
    // missing.
    if (datei.isSymLink())
        return scheitern(Dateifehler::Art::Verweis);
    if (!datei.exists())
        return scheitern(Dateifehler::Art::Fehlt);
    if (!datei.isFile())
        return scheitern(Dateifehler::Art::KeineDatei);
    // The size is recorded before reading, so a ZuGross failure carries it.
    grund.groesse = datei.size();
    Textdatei::Lesefehler lesefehler = Textdatei::Lesefehler::Keiner;
    const auto text = Textdatei::lektionLesen(datei.filePath(), hoechstgroesseBuendellektion, &lesefehler);
    switch (lesefehler) {
    case Textdatei::Lesefehler::Keiner:
        break;
    case Textdatei::Lesefehler::ZuGross:
        return scheitern(Dateifehler::Art::ZuGross);
    case Textdatei::Lesefehler::KeineDatei:
        return scheitern(Dateifehler::Art::KeineDatei);
    case Textdatei::Lesefehler::NichtLesbar:
        return scheitern(Dateifehler::Art::Unlesbar);
    }
    // Getting no text without a reported error is also treated as unreadable.
    if (!text)
        return scheitern(Dateifehler::Art::Unlesbar);
    // On success *fehler receives grund as well, with the recorded size.
    if (fehler)
        *fehler = grund;
    return LektionAuswerten(text->zeilen);
}

} // namespace Buendel
