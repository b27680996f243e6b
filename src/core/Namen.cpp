/*
 * Decides whether a string may name a language or a lesson, whose names become folder and file
 * names. IstSichererName rejects empty and dot names, forbidden or control characters, and Windows
 * device names. IstSprachname and IstLektionsname add the per-character Zeichenfilter, and the
 * lesson check adds its ".dat" file name and the list's own name. The IstNeuer variants further
 * require neuUndNutzbar: not IstLeer, not shortened by the file system, within the length limit,
 * and not the list header line. Zeichenfilter also judges single characters on their own,
 * including those of entries.
 */
#include "core/Namen.h"

#include "core/Grenzen.h"
#include "core/Windows1252.h"
#include "core/Zeilen.h"

#include <QStringList>

#include <algorithm>

namespace {

bool istReserviert(const QString &name)
{
    // Windows reserves these device names with any extension too ("nul.dat").
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList geraete = {QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (geraete.contains(stamm))
        return true;
    // Exactly three letters and one digit: "COM1" and "LPT9" are reserved, "COM10" (five
    // characters) and "COMX" are not; "COM0" counts too.
    if (stamm.size() == 4 && (stamm.startsWith(QLatin1String("COM")) || stamm.startsWith(QLatin1String("LPT"))))
        return stamm.at(3) >= QLatin1Char('0') && stamm.at(3) <= QLatin1Char('9');
    return false;
}

bool inDateinamenVerboten(QChar c)
{
    // C0 and C1 control characters; the latter are what unassigned Windows-1252 bytes decode to.
    const char16_t u = c.unicode();
    // Below 0x20 are the C0 controls, 0x7F to 0x9F are DEL and the C1 controls; the rest are the
    // characters Windows refuses in file names.
    return u < 0x20 || (u >= 0x7F && u < 0xA0) || QStringView(u"\\/:*?\"<>|").contains(c);
}

} // namespace

bool IstSichererName(const QString &name)
{
    // "." and ".." would name the folder itself or its parent instead of a new entry.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (inDateinamenVerboten(c))
            return false;
    }
    return !istReserviert(name);
}

bool VomDateisystemGekuerzt(const QString &name)
{
#ifdef Q_OS_WIN
    // Only on Windows; elsewhere every name is kept as written, so this gives false.
    return name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.'));
#else
    Q_UNUSED(name);
    return false;
#endif
}

namespace {

bool nurErlaubteZeichen(const QString &name, bool (*erlaubt)(QChar))
{
    return std::all_of(name.cbegin(), name.cend(), erlaubt);
}

bool gleichOhneGross(const QString &a, const QString &b)
{
    // Both sides pass through Windows1252::gross, so the comparison ignores case as that function
    // defines it.
    return Windows1252::gross(a) == Windows1252::gross(b);
}

bool neuUndNutzbar(const QString &name, qsizetype hoechstlaenge)
{
    return !IstLeer(name) && !VomDateisystemGekuerzt(name) && name.size() <= hoechstlaenge
           && !gleichOhneGross(name, Kopfzeile());
}

} // namespace

bool IstSprachname(const QString &name)
{
    return IstSichererName(name) && nurErlaubteZeichen(name, Zeichenfilter::sprachnameErlaubt);
}

bool IstLektionsname(const QString &name)
{
    // The lesson's file is the name plus ".dat", so that file name must pass the same test;
    // "Lektionen" is refused in any case.
    return IstSichererName(name) && IstSichererName(name + QStringLiteral(".dat"))
           && nurErlaubteZeichen(name, Zeichenfilter::lektionsnameErlaubt)
           && !gleichOhneGross(name, QStringLiteral("Lektionen"));
}

bool IstNeuerSprachname(const QString &name)
{
    return IstSprachname(name) && neuUndNutzbar(name, hoechstlaengeSprachname);
}

bool IstNeuerLektionsname(const QString &name)
{
    // The placeholder is refused whatever its case, so a real lesson cannot be mistaken for the
    // empty list's line.
    return IstLektionsname(name) && neuUndNutzbar(name, hoechstlaengeLektionsname)
           && !gleichOhneGross(name, QStringLiteral("Es sind noch keine Lektionen vorhanden"));
}

namespace Zeichenfilter {

bool sprachnameErlaubt(QChar zeichen)
{
    // The file-name characters plus "@", and only characters that Windows-1252 can represent.
    return !QStringView(u"\\/:*?\"<>|@").contains(zeichen) && Windows1252::darstellbar(zeichen);
}

bool lektionsnameErlaubt(QChar zeichen)
{
    return zeichen != QLatin1Char('.') && sprachnameErlaubt(zeichen);
}

bool eintragErlaubt(QChar zeichen)
{
    // A pasted line break would split the lesson line; no control character belongs in an
    // entry. Any script is welcome: a lesson that needs it is stored in UTF-8.
    return zeichen != QLatin1Char('@') && zeichen.category() != QChar::Other_Control;
}

} // namespace Zeichenfilter
