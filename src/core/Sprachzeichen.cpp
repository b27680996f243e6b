/*
 * Holds, for each language known by its German name, the letters the special-character picker
 * offers, with small letters first and capitals after. Sprachzeichen normalises the requested name
 * the way the keys are stored and returns the first entry whose key matches. The table is built
 * once as string views over literals, so each lookup only copies the found letters into a new
 * QString.
 */
#include "core/Sprachzeichen.h"

#include "core/Windows1252.h"

#include <QStringView>

namespace {

struct Sprache
{
    // The lookup compares this exactly against the normalised request, so a key not in capitals
    // would never match.
    QStringView name; // in capitals, as Windows1252::gross makes it
    QStringView zeichen;
};

// Cyrillic as Russian writes it; the other Cyrillic languages name their own letters.
constexpr QStringView russisch = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                 u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// Searched from the top, the first equal key wins. GRIECHISCH and NEUGRIECHISCH list the same
// letters, so either name finds them.
const Sprache sprachen[] = {
    {u"RUSSISCH", russisch},
    {u"UKRAINISCH", u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя’"
                    u"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"},
    {u"WEIßRUSSISCH", u"абвгдеёжзійклмнопрстуўфхцчшыьэюя’"
                      u"АБВГДЕЁЖЗІЙКЛМНОПРСТУЎФХЦЧШЫЬЭЮЯ"},
    {u"BULGARISCH", u"абвгдежзийклмнопрстуфхцчшщъьюя"
                    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ"},
    {u"SERBISCH", u"абвгдђежзијклљмнњопрстћуфхцчџш"
                  u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"},
    {u"MAZEDONISCH", u"абвгдѓежзѕијклљмнњопрстќуфхцчџш"
                     u"АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ"},
    {u"GRIECHISCH", u"αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ"
                    u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ"},
    {u"NEUGRIECHISCH", u"αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ"
                       u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ"},
    {u"POLNISCH", u"ąćęłńóśźż"
                  u"ĄĆĘŁŃÓŚŹŻ"},
    {u"TSCHECHISCH", u"áčďéěíňóřšťúůýž"
                     u"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
    {u"SLOWAKISCH", u"áäčďéíĺľňóôŕšťúýž"
                    u"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"},
    {u"KROATISCH", u"čćđšž"
                   u"ČĆĐŠŽ"},
    {u"SLOWENISCH", u"čšž"
                    u"ČŠŽ"},
    {u"UNGARISCH", u"áéíóöőúüű"
                   u"ÁÉÍÓÖŐÚÜŰ"},
    {u"RUMÄNISCH", u"ăâîșț"
                   u"ĂÂÎȘȚ"},
    {u"TÜRKISCH", u"çğıöşü"
                  u"ÇĞİÖŞÜ"},
    {u"LETTISCH", u"āčēģīķļņšūž"
                  u"ĀČĒĢĪĶĻŅŠŪŽ"},
    {u"LITAUISCH", u"ąčęėįšųūž"
                   u"ĄČĘĖĮŠŲŪŽ"},
    {u"ESTNISCH", u"äõöüšž"
                  u"ÄÕÖÜŠŽ"},
    {u"ISLÄNDISCH", u"áðéíóúýþæö"
                    u"ÁÐÉÍÓÚÝÞÆÖ"},
    {u"ESPERANTO", u"ĉĝĥĵŝŭ"
                   u"ĈĜĤĴŜŬ"},
};

} // namespace

QString Sprachzeichen(const QString &sprache)
{
    // The request is trimmed and passed through the same Windows1252::gross as the keys, so "
    // russisch " matches "RUSSISCH".
    const QString name = Windows1252::gross(sprache.trimmed());
    for (const Sprache &s : sprachen) {
        if (s.name == name)
            return s.zeichen.toString();
    }
    // An unknown or empty name gives an empty string, and the picker then has no extra letters.
    return {};
}
