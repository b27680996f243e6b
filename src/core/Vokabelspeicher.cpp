/*
 * Maps language and lesson names onto paths below the store root, and reads and writes those files
 * through Textdatei. sprachOrdner, lektionenDatei and lektionsDatei check the name, resolve it
 * against its folder with a case-insensitive fallback, and then ask imSpeicher whether links keep
 * the result inside the store. Reading runs through bytesLesen, which reports files that are not
 * regular or are too large. dateiLesen or lektionsdateiLesen then decode the bytes, and
 * ohneKopfUndLeere strips them down to entry lines. Writing puts the header line first and
 * replaces the file as a whole. m_ungueltigGemeldet is the only state that changes after
 * construction.
 */
#include "core/Vokabelspeicher.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Programm.h"
#include "core/Textdatei.h"
#include "core/Windows1252.h"
#include "platform/Meldungen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// Built once, before any store exists, and shared by the "Fehler 8" and "I/O-Fehler 2" reports.
const QString ioFehlerText = IoFehlertext();

QString ungueltigesUtf8Text(const QString &datei, int zeilen)
{
    // The count picks the wording: 1 gives "eine Zeile, die … ist", while 3 gives "3 Zeilen, die …
    // sind".
    const QString welche = zeilen == 1 ? QStringLiteral("eine Zeile, die kein gültiges UTF-8 ist")
                                       : QStringLiteral("%1 Zeilen, die kein gültiges UTF-8 sind").arg(zeilen);
    return QStringLiteral("Die Datei \"%1\" enthält %2. Diese Zeilen werden beim Speichern unverändert "
                          "zurückgeschrieben.")
        .arg(datei, welche);
}

// "<name>.dat.XXXXXX" (six ASCII letters or digits): what an interrupted save leaves.
bool istSicherungsrest(QStringView name)
{
    constexpr qsizetype zufall = 6;
    const QLatin1StringView endung(".dat.");
    // The shortest name that passes is twelve characters: one for the name, five for ".dat." and
    // six random ones. "a.dat.Xy12Z9" passes; ".dat.Xy12Z9" has eleven characters and fails.
    if (name.size() < 1 + endung.size() + zufall || !name.chopped(zufall).endsWith(endung))
        return false;
    const QStringView rest = name.last(zufall);
    return std::all_of(
               rest.begin(), rest.end(),
               [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); })
           && !name.contains(u'\n');
}

// The entry of the folder named like the name: exactly, or else one that differs only in case.
QString eintragAufloesen(const QString &ordner, const QString &name)
{
    // The exact name wins when it exists; only otherwise is the folder listed, and the first entry
    // equal to the name ignoring case is taken. When nothing matches, the exact path is still
    // returned, so a caller can create it.
    const QString genau = ordner + name;
    if (QFileInfo::exists(genau))
        return genau;
    const QStringList eintraege =
        QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &eintrag : eintraege) {
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return ordner + eintrag;
    }
    return genau;
}

// Renames the entry of the folder named like alt to exactly neu. The entry of the new
// name may only be the old one itself (a change of case); QFile::rename takes care of
// that case where the file system ignores case.
bool eintragUmbenennen(const QString &ordner, const QString &alt, const QString &neu, bool istOrdner)
{
    const QFileInfo quelle(eintragAufloesen(ordner, alt));
    // Links are never renamed, and the kind must fit: a folder for a language, a regular file for
    // a lesson.
    if (quelle.isSymLink() || (istOrdner ? !quelle.isDir() : !quelle.isFile()))
        return false;
    const QString ziel = ordner + neu;
    // The resolved source already carries exactly the new name, for example "Latein" to "Latein",
    // so there is nothing to do.
    if (quelle.filePath() == ziel)
        return true;
    const QFileInfo vorhanden(eintragAufloesen(ordner, neu));
    // The new name must resolve to nothing, or to the source itself, which is the pure case change
    // ("latein" to "Latein"). A dangling link is caught through isSymLink, since exists() is false
    // for it.
    if ((vorhanden.exists() || vorhanden.isSymLink()) && vorhanden != quelle)
        return false;
    return QFile::rename(quelle.filePath(), ziel);
}

} // namespace

// cleanPath drops a trailing slash and "." or ".." parts. The result is, for example,
// "/daten/Vokabeln/", and the trailing "/" lets callers append names directly.
Vokabelspeicher::Vokabelspeicher(const QString &datenOrdner, Meldungen &meldungen)
    : m_meldungen(meldungen)
    , m_datenOrdner(QDir::cleanPath(datenOrdner))
    , m_vokabelPfad(QDir(m_datenOrdner).filePath(QStringLiteral("Vokabeln")) + QLatin1Char('/'))
{
}

QString Vokabelspeicher::sprachenDatei() const
{
    return m_vokabelPfad + QStringLiteral("Sprachen.dat");
}

QString Vokabelspeicher::protokollDatei() const
{
    return QDir(m_datenOrdner).filePath(QStringLiteral("Protokoll.lst"));
}

bool Vokabelspeicher::imSpeicher(const QString &pfad) const
{
    QString teil = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    const QString speicher = QDir::cleanPath(QFileInfo(m_vokabelPfad).absoluteFilePath());
    // Paths outside the store root pass at once. The comparison is lexical, after making the path
    // absolute, and the "/" suffix keeps "/d/VokabelnX" from counting as inside "/d/Vokabeln".
    if (teil != speicher && !teil.startsWith(speicher + QLatin1Char('/')))
        return true;
    // The root has no canonical path when it is missing or is a dangling link. Then only a root
    // that is no link passes.
    const QString wurzel = QFileInfo(speicher).canonicalFilePath();
    if (wurzel.isEmpty())
        return !QFileInfo(speicher).isSymLink();
    // The nearest entry on the way up that exists decides; a link that points nowhere
    // could be written through to anywhere.
    for (;;) {
        const QFileInfo info(teil);
        if (info.exists()) {
            const QString echt = info.canonicalFilePath();
            // For example, with root "/d/Vokabeln", a language link Latein pointing to "/tmp/x"
            // has the canonical path "/tmp/x" and fails.
            return echt == wurzel || echt.startsWith(wurzel + QLatin1Char('/'));
        }
        if (info.isSymLink())
            return false;
        const QString oben = info.absolutePath();
        // At the file system root, absolutePath gives the path back unchanged, which ends the
        // climb with false instead of looping.
        if (oben == teil)
            return false;
        teil = oben;
    }
}

Vokabelspeicher::Sprachauswahl Vokabelspeicher::sprachenAuswaehlen(const QStringList &namen) const
{
    // What the store root holds, by exact name and by name ignoring case (the first such).
    QHash<QString, QFileInfo> genau;
    QHash<QString, QFileInfo> ohneGross;
    const QFileInfoList eintraege =
        QDir(m_vokabelPfad).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &eintrag : eintraege) {
        genau.insert(eintrag.fileName(), eintrag);
        // Windows1252::gross folds case for the lookup. When two entries differ only in case, the
        // first one listed keeps the slot.
        const QString gross = Windows1252::gross(eintrag.fileName());
        if (!ohneGross.contains(gross))
            ohneGross.insert(gross, eintrag);
    }
    Sprachauswahl auswahl;
    for (const QString &name : namen) {
        // A name that IstSprachname rejects is passed over without looking at the disk.
        if (!IstSprachname(name)) {
            auswahl.uebergangen.append(name);
            continue;
        }
        const QFileInfo *eintrag = nullptr;
        // An exact entry beats a case variant: for "latein", with entries "Latein" and "latein"
        // both present, "latein" is taken.
        if (const auto exakt = genau.constFind(name); exakt != genau.cend())
            eintrag = &*exakt;
        else if (const auto anders = ohneGross.constFind(Windows1252::gross(name)); anders != ohneGross.cend())
            eintrag = &*anders;
        // Only a link can lead out of the store; a plain entry lies in it.
        if (eintrag && eintrag->isSymLink() && !imSpeicher(eintrag->absoluteFilePath())) {
            auswahl.uebergangen.append(name);
            continue;
        }
        // A valid name without a folder still counts as a language, but ordner skips it. So ordner
        // can be shorter than sprachen, and their positions need not match.
        auswahl.sprachen.append(name);
        if (eintrag)
            auswahl.ordner.append(eintrag->absoluteFilePath());
    }
    return auswahl;
}

std::optional<QString> Vokabelspeicher::sprachOrdner(const QString &sprache) const
{
    // A name that IstSprachname rejects never reaches the disk. The resolved folder may not exist
    // yet.
    if (!IstSprachname(sprache))
        return std::nullopt;
    const QString ordner = eintragAufloesen(m_vokabelPfad, sprache);
    if (!imSpeicher(ordner))
        return std::nullopt;
    return ordner;
}

std::optional<QString> Vokabelspeicher::lektionenDatei(const QString &sprache) const
{
    const auto ordner = sprachOrdner(sprache);
    if (!ordner)
        return std::nullopt;
    // "Lektionen.dat" is resolved case-insensitively and checked again, because the file itself
    // may be a link.
    const QString pfad = eintragAufloesen(*ordner + QLatin1Char('/'), QStringLiteral("Lektionen.dat"));
    if (!imSpeicher(pfad))
        return std::nullopt;
    return pfad;
}

std::optional<QString> Vokabelspeicher::lektionsDatei(const QString &sprache, const QString &lektion) const
{
    const auto ordner = sprachOrdner(sprache);
    if (!ordner || !IstLektionsname(lektion))
        return std::nullopt;
    // The same two steps as lektionenDatei, with the lesson name plus ".dat".
    const QString pfad = eintragAufloesen(*ordner + QLatin1Char('/'), lektion + QStringLiteral(".dat"));
    if (!imSpeicher(pfad))
        return std::nullopt;
    return pfad;
}

std::optional<QString> Vokabelspeicher::lektionsDateiIn(const QString &sprachOrdner, const QString &lektion) const
{
    if (!IstLektionsname(lektion))
        return std::nullopt;
    // No resolving and no imSpeicher check: the folder is taken as given, so this never touches
    // the disk.
    return sprachOrdner + QLatin1Char('/') + lektion + QStringLiteral(".dat");
}

bool Vokabelspeicher::ListenDateiAnlegen(const QString &ordner, const QString &dateiname) const
{
    if (!imSpeicher(ordner))
        return false;
    const QFileInfo ordnerInfo(ordner);
    // mkdir creates one level only, so a missing parent folder makes this fail.
    if (!ordnerInfo.isDir() && !QDir().mkdir(ordner))
        return false;
    const QString pfad = eintragAufloesen(QDir::cleanPath(ordner) + QLatin1Char('/'), dateiname);
    if (!imSpeicher(pfad))
        return false;
    // An existing entry counts as success and is not rewritten, whatever it holds.
    if (QFileInfo::exists(pfad))
        return true;
    return Textdatei::schreiben(pfad, {Kopfzeile()});
}

void Vokabelspeicher::ResteEntfernen(const QString &ordner) const
{
    if (!imSpeicher(ordner))
        return;
    // Only files are listed, and links among them are left alone even when their name matches.
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &datei : dateien) {
        if (!datei.isSymLink() && istSicherungsrest(datei.fileName()))
            QFile::remove(datei.absoluteFilePath());
    }
}

std::optional<QByteArray> Vokabelspeicher::bytesLesen(const QString &pfad) const
{
    // A path the store refuses gives nothing without a message. A missing or unreadable file
    // (NichtLesbar) gives nothing silently as well, and callers report it.
    if (!imSpeicher(pfad))
        return std::nullopt;
    Textdatei::Lesefehler fehler = Textdatei::Lesefehler::Keiner;
    auto bytes = Textdatei::bytesLesen(pfad, hoechstgroesseSpeicherdatei, &fehler);
    const QString name = QDir::toNativeSeparators(pfad);
    if (fehler == Textdatei::Lesefehler::KeineDatei) {
        m_meldungen.zeigen(
            QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.").arg(name),
            Programmtitel(), Symbol::Fehler);
    } else if (fehler == Textdatei::Lesefehler::ZuGross) {
        // Sizes are shown in whole KB, rounded down: a file of 5000 bytes shows as 4 KB.
        m_meldungen.zeigen(QStringLiteral("Die Datei \"%1\" ist zu groß (%2 KB, höchstens %3 KB) und wird nicht "
                                          "gelesen.")
                               .arg(name)
                               .arg(QFileInfo(pfad).size() / 1024)
                               .arg(hoechstgroesseSpeicherdatei / 1024),
                           Programmtitel(), Symbol::Fehler);
    }
    return bytes;
}

std::optional<QStringList> Vokabelspeicher::dateiLesen(const QString &pfad) const
{
    const auto bytes = bytesLesen(pfad);
    if (!bytes)
        return std::nullopt;
    return Textdatei::zerlegen(*bytes);
}

std::optional<QStringList> Vokabelspeicher::lektionsdateiLesen(const QString &pfad) const
{
    const auto bytes = bytesLesen(pfad);
    if (!bytes)
        return std::nullopt;
    Textdatei::Lektionstext text = Textdatei::lektionZerlegen(*bytes);
    // The report is remembered by absolute path for the life of this object, so reading the file
    // again stays silent.
    if (text.ungueltigeZeilen > 0) {
        const QString name = QFileInfo(pfad).absoluteFilePath();
        if (!m_ungueltigGemeldet.contains(name)) {
            m_ungueltigGemeldet.insert(name);
            m_meldungen.zeigen(ungueltigesUtf8Text(QDir::toNativeSeparators(pfad), text.ungueltigeZeilen),
                               Programmtitel(), Symbol::Ausrufezeichen);
        }
    }
    return std::move(text.zeilen);
}

int Vokabelspeicher::VokabelnZaehlen(const QString &sprache, const QString &lektion) const
{
    const auto pfad = lektionsDatei(sprache, lektion);
    // A name that yields no path and a file that cannot be read end in the same "Fehler 8"
    // message.
    const auto zeilen = pfad ? lektionsdateiLesen(*pfad) : std::nullopt;
    if (!zeilen) {
        m_meldungen.zeigen(ioFehlerText, QStringLiteral("Fehler 8"), Symbol::Fehler);
        return 0;
    }
    // Every header line is subtracted wherever it stands, and blank lines still count. A header
    // plus 10 lines, 2 of them blank, gives 10.
    return static_cast<int>(zeilen->size() - zeilen->count(Kopfzeile()));
}

bool Vokabelspeicher::OrdnerLoeschen(const QString &ordner) const
{
    const auto fehler = [this] {
        m_meldungen.zeigen(ioFehlerText, QStringLiteral("I/O-Fehler 2"), Symbol::Fehler);
        return false;
    };

    const QFileInfo info(QDir::cleanPath(ordner));
    const QString wurzel = QFileInfo(m_vokabelPfad).canonicalFilePath();
    // The folder must be a real directory whose parent is canonically the store root. So neither a
    // link nor a deeper or outside folder is emptied.
    if (!IstSichererName(info.fileName()) || info.isSymLink() || !info.isDir() || wurzel.isEmpty()
        || QFileInfo(info.absolutePath()).canonicalFilePath() != wurzel)
        return fehler();

    QDir dir(info.absoluteFilePath());
    // Subfolders are not listed. A folder holding one keeps it, and rmdir then fails after its
    // files are gone.
    const QFileInfoList dateien = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    // A folder without files is refused with the same message.
    if (dateien.isEmpty())
        return fehler();
    for (const QFileInfo &datei : dateien) {
        if (!QFile::remove(datei.absoluteFilePath()))
            return fehler();
    }
    if (!QDir(info.absolutePath()).rmdir(info.fileName()))
        return fehler();
    return true;
}

bool Vokabelspeicher::SpracheUmbenennen(const QString &alt, const QString &neu) const
{
    // Both names are checked before the disk is touched; the last argument marks a folder rename.
    if (!IstSprachname(alt) || !IstSprachname(neu))
        return false;
    return eintragUmbenennen(m_vokabelPfad, alt, neu, true);
}

bool Vokabelspeicher::LektionUmbenennen(const QString &sprache, const QString &alt, const QString &neu) const
{
    const auto ordner = sprachOrdner(sprache);
    // lektionsDatei checks both lesson names and that their resolved paths stay in the store.
    // eintragUmbenennen then resolves the names again itself.
    if (!ordner || !lektionsDatei(sprache, alt) || !lektionsDatei(sprache, neu))
        return false;
    return eintragUmbenennen(*ordner + QLatin1Char('/'), alt + QStringLiteral(".dat"), neu + QStringLiteral(".dat"),
                             false);
}

bool Vokabelspeicher::LektionLoeschen(const QString &sprache, const QString &lektion) const
{
    const auto pfad = lektionsDatei(sprache, lektion);
    if (!pfad)
        return false;
    const QFileInfo info(*pfad);
    // A link is removed as an entry too, including a dangling one, which isFile alone would miss.
    return (info.isFile() || info.isSymLink()) && QFile::remove(*pfad);
}

namespace {

std::optional<QStringList> ohneKopfUndLeere(std::optional<QStringList> zeilen)
{
    // Drops header lines and every line IstLeer reports; an absent list passes through as nothing.
    if (zeilen)
        zeilen->removeIf([](const QString &zeile) { return zeile == Kopfzeile() || IstLeer(zeile); });
    return zeilen;
}

} // namespace

std::optional<QStringList> Vokabelspeicher::listeLesen(const QString &pfad) const
{
    return ohneKopfUndLeere(dateiLesen(pfad));
}

std::optional<QStringList> Vokabelspeicher::lektionszeilenLesen(const QString &pfad) const
{
    return ohneKopfUndLeere(lektionsdateiLesen(pfad));
}

bool Vokabelspeicher::lektionszeilenSchreiben(const QString &pfad, const QStringList &zeilen) const
{
    // The header always goes first, so a file read through lektionszeilenLesen and written back
    // keeps exactly one header line.
    return imSpeicher(pfad) && Textdatei::lektionSchreiben(pfad, QStringList{Kopfzeile()} + zeilen);
}

bool Vokabelspeicher::listeSchreiben(const QString &pfad, const QStringList &namen) const
{
    return imSpeicher(pfad) && Textdatei::schreiben(pfad, QStringList{Kopfzeile()} + namen);
}

std::optional<QList<Vokabel>> Vokabelspeicher::lektionLesen(const QString &sprache, const QString &lektion) const
{
    const auto pfad = lektionsDatei(sprache, lektion);
    const auto zeilen = pfad ? lektionszeilenLesen(*pfad) : std::nullopt;
    if (!zeilen)
        return std::nullopt;
    QList<Vokabel> vokabeln;
    vokabeln.reserve(zeilen->size());
    // Each remaining line becomes one entry through VokabelAusZeile, in file order.
    for (const QString &zeile : *zeilen)
        vokabeln.append(VokabelAusZeile(zeile));
    return vokabeln;
}

bool Vokabelspeicher::lektionSchreiben(const QString &sprache, const QString &lektion,
                                       const QList<Vokabel> &vokabeln) const
{
    const auto pfad = lektionsDatei(sprache, lektion);
    // A name that yields no path gives false before any line is built.
    if (!pfad)
        return false;
    QStringList zeilen;
    zeilen.reserve(vokabeln.size());
    for (const Vokabel &vokabel : vokabeln)
        zeilen.append(ZeileAusVokabel(vokabel));
    return lektionszeilenSchreiben(*pfad, zeilen);
}
