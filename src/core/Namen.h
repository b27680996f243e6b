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

// Names that the input boxes refuse to take, typed or pasted.
namespace Zeichenfilter {
// Language names, user names: \ / : * ? " < > | @
bool sprachnameErlaubt(QChar zeichen);
// Lesson names and the input box: the same and the full stop.
bool lektionsnameErlaubt(QChar zeichen);
// Either side of an entry: no "@" and no control character.
bool eintragErlaubt(QChar zeichen);
} // namespace Zeichenfilter
