#pragma once

#include "core/Grenzen.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// Export bundles: an index file "<Bezeichnung>.exp" beside a folder of lesson files.
// Current bundles start their index with the store's header line and name their folder
// in line 2 ("@Pfad: " + folder); older ones start with "Kro-Export-File, Qv98Bundle",
// keep their folder beside the index under the same name and their lessons as ".Kro".
//
// Bundles come from other people: every byte of them is untrusted. A name read from a
// bundle reaches a path only after IstSichererName, a folder only when it is a plain
// sub-folder of the source folder (or the source folder itself), and only regular files
// are read, never links.
namespace Buendel {

inline QString altIndexKopf()
{
    return QStringLiteral("Kro-Export-File, Qv98Bundle");
}
inline QString altLektionsKopf()
{
    return QStringLiteral("Kro-File, Qv98Bundle");
}
// Line 2 of a current index: these seven characters, then the folder's name.
inline QString pfadZeile()
{
    return QStringLiteral("@Pfad: ");
}
inline QString endung()
{
    return QStringLiteral(".exp");
}

// A file, folder or link (even a dangling one) stands at the path.
bool Belegt(const QString &pfad);
// The path is the folder or lies inside it, links resolved.
bool ImOderUnterhalb(const QString &pfad, const QString &ordner);

enum class Exportart { Neu, Alt };

struct Index
{
    Exportart art = Exportart::Neu;
    // The bundle folder relative to the source folder: empty for the source folder itself.
    QString ordnername;
    // False when line 2 names anything but a plain folder name (a path, "..", a drive).
    bool ordnerGueltig = true;
    // The lessons offered: sorted ignoring case, each once, blank lines left out.
    QStringList lektionen;
};

// True for a first line that makes a ".exp" file a bundle.
bool IstIndexKopf(const QString &ersteZeile);

// Reads an index from its lines; name is the index file's name without ".exp". Line 2
// alone decides the generation.
Index IndexAuswerten(const QStringList &zeilen, const QString &name);

// A name from a bundle that may become a lesson of the store: a plain file name of at most
// hoechstlaengeLektionsname characters that the store would not shorten, not the empty
// list's placeholder and not "Lektionen", whose file is the language's lesson list.
bool IstLektionsname(const QString &name);

// The entry lines of a bundle lesson, cut to what the store holds: header and marker lines
// dropped, blank lines dropped, lines the entry dialog could not have written (no "@", a
// blank side, control characters) dropped and counted, the rest kept as they stand, at most
// hoechstzahlVokabeln of them.
struct Lektionsinhalt
{
    QStringList zeilen;
    // Lines with content that were not taken, the ones beyond hoechstzahlVokabeln included.
    int verworfen = 0;
};
Lektionsinhalt LektionAuswerten(const QStringList &zeilen);

// The folder a bundle came from. Lists, reads and renames only what lies directly in it or
// in a plain sub-folder of it, never following a link.
class Quellordner
{
public:
    explicit Quellordner(const QString &pfad);

    // The folder as given, made absolute, without a trailing separator.
    const QString &pfad() const { return m_pfad; }
    bool existiert() const;

    // The bundles: every regular "*.exp" file whose first line is an index header, by name
    // without ".exp", sorted ignoring case. Nothing when the folder cannot be listed.
    std::optional<QStringList> buendel() const;
    // Every "*.exp" file of a folder by name without ".exp", the first line not looked at.
    static QStringList expDateien(const QString &ordner);

    // Nothing when the index cannot be read or is no bundle.
    std::optional<Index> indexLesen(const QString &name) const;

    // The bundle folder (ending with "/") when it is a real folder inside the source folder,
    // or the source folder itself.
    std::optional<QString> lektionsordner(const Index &index) const;

    // Gives every regular "*.Kro" file directly in the folder the ending ".dat" instead,
    // unless a file of that name exists already. Returns the number renamed.
    static int teilkonvertieren(const QString &lektionsordner);

    // The entry lines of one lesson: nothing when the name is unsafe, the file is missing,
    // no regular file, too big or unreadable.
    static std::optional<Lektionsinhalt> lektionLesen(const QString &lektionsordner, const QString &lektion);

private:
    QString m_pfad;
};

} // namespace Buendel
