#pragma once

#include <QString>

// Names of languages and lessons become folder and file names. Only a plain
// file name may: not empty, not "." or "..", no path separator, ":" or control
// character, none of the characters Windows forbids in file names, and no name
// the system reserves (CON, NUL, COM1, ...). Names read from list files and
// names typed in are checked alike.
bool IstSichererName(const QString &name);

// True where the file system would store the name shorter than it stands: on
// Windows a trailing blank or full stop is dropped. Dialogs refuse such new names.
bool VomDateisystemGekuerzt(const QString &name);

// The one rule for the names of languages and lessons, wherever a name comes from: typed,
// taken from a bundle, or read from "Sprachen.dat" and "Lektionen.dat". A name is a plain
// file name (IstSichererName) of characters the input boxes take (Zeichenfilter): never
// "@", which separates the fields of every record that names a language or lesson (log
// lines, search hits, the lessons editor's changes), and in a lesson name no full stop.
// A lesson is never called "Lektionen": its file would be the language's list.
bool IstSprachname(const QString &name);
bool IstLektionsname(const QString &name);

// A name that is to make a new folder or file (typed or imported) must moreover hold more
// than blanks, be kept by the file system as written, fit its input box, and be neither the
// header line of the list files nor, for a lesson, the empty list's placeholder.
bool IstNeuerSprachname(const QString &name);
bool IstNeuerLektionsname(const QString &name);

// Names that the input boxes refuse to take, typed or pasted.
namespace Zeichenfilter {
// Language names, user names: \ / : * ? " < > | @
bool sprachnameErlaubt(QChar zeichen);
// Lesson names and the input box: the same and the full stop.
bool lektionsnameErlaubt(QChar zeichen);
// Either side of an entry: no "@" and no control character.
bool eintragErlaubt(QChar zeichen);
} // namespace Zeichenfilter
