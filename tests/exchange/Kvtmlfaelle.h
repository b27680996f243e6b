/*
 * Supplies the shared KVTML test cases: faelle builds each case from a foreign-language identifier
 * and lessons made with lektion and viele, and tabelle turns them into the columns and rows of a
 * QTest data function. Each case's name becomes its row name, so names must stay unique within the
 * table.
 */
#pragma once

#include "core/Grenzen.h"
#include "exchange/Kvtml.h"

#include <QList>
#include <QString>
#include <QTest>

// The documents both the round trip through Lexibor's reader and the check with KDE's
// library write: every kind of text a lesson can hold, in every shape of document.
namespace Kvtmlfaelle {

struct Fall
{
    const char *name;
    Kvtml::Kennung fremdsprache;
    QList<Kvtml::Lektion> lektionen;
};

// Pairs the entries with a qint64 list of zeros of the same length, so both lists have one element
// per entry; an empty entry list gives an empty second list.
inline Kvtml::Lektion lektion(const QString &name, const QList<Vokabel> &vokabeln)
{
    return {name, vokabeln, QList<qint64>(vokabeln.size(), 0)};
}

// Numbers from 1, so viele(2, "parola") gives {"Wort 1", "parola 1"} and {"Wort 2", "parola 2"};
// an anzahl of zero or less gives an empty list.
inline QList<Vokabel> viele(int anzahl, const QString &fremd)
{
    QList<Vokabel> vokabeln;
    for (int i = 1; i <= anzahl; ++i)
        vokabeln.append({QStringLiteral("Wort %1").arg(i), QStringLiteral("%1 %2").arg(fremd).arg(i)});
    return vokabeln;
}

inline QList<Fall> faelle()
{
    // Builds each text from UTF-16 code units, so the non-Latin and astral characters arrive
    // exactly as written, whatever the narrow source encoding.
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    // The cases span Cyrillic, Greek, XML-special and astral characters, several and empty
    // lessons, a lesson at hoechstzahlVokabeln entries, sides of hoechstlaengeSeite characters,
    // and an identifier whose second part is a null string.
    return {
        {"kyrillisch",
         {s(u"Russisch"), s(u"ru")},
         {lektion(s(u"Tiere"), {{s(u"Hund"), s(u"собака")},
                                {s(u"Katze"), s(u"кошка")},
                                {s(u"Igel, der"), s(u"ёж (м.)")},
                                {s(u"Щ groß"), s(u"ЩУКА")}})}},
        {"griechisch",
         {s(u"Griechisch"), s(u"el")},
         {lektion(s(u"Αλφάβητο"), {{s(u"Wasser"), s(u"το νερό")},
                                   {s(u"Wort; Begriff"), s(u"η λέξη; ο όρος")},
                                   {s(u"Seele"), s(u"ψυχή ΨΥΧΉ ς")}})}},
        {"klammern und zeichen",
         {s(u"Englisch"), s(u"en")},
         {lektion(s(u"Verben"), {{s(u"gehen (ging, gegangen)"), s(u"(to) go [went, gone]")},
                                 {s(u"„Anführung“ und \"gerade\""), s(u"'single' \"double\" ‘curly’")},
                                 {s(u"Gewinn & Verlust"), s(u"profit & loss &amp;")},
                                 {s(u"a < b > c"), s(u"<b>fett</b> ]]> <!-- -->")},
                                 {s(u"Ärger, Öl, Übel, Straße"), s(u"€ 5, © ½ œ")},
                                 {s(u"Notenschlüssel"), s(u"Emoji 😀 und 𝄞")}})}},
        {"mehrere lektionen",
         {s(u"Französisch"), s(u"fr")},
         {lektion(s(u"Lektion 1"), {{s(u"ja"), s(u"oui")}, {s(u"nein"), s(u"non")}}),
          lektion(s(u"Lektion 2"), {{s(u"danke"), s(u"merci")}}),
          lektion(s(u"Lektion 3"), {{s(u"bitte"), s(u"s'il vous plaît")}, {s(u"ja"), s(u"oui")}})}},
        {"leere lektion",
         {s(u"Spanisch"), s(u"es")},
         {lektion(s(u"Leer"), {}), lektion(s(u"Voll"), {{s(u"Haus"), s(u"la casa")}}), lektion(s(u"Auch leer"), {})}},
        {"lange lektion",
         {s(u"Italienisch"), s(u"it")},
         {lektion(s(u"Groß"), viele(hoechstzahlVokabeln, s(u"parola"))),
          lektion(s(u"Lang"),
                  {{QString(hoechstlaengeSeite, QLatin1Char('x')), QString(hoechstlaengeSeite, QChar(0x0416))}})}},
        {"sprache ohne gebiet", {s(u"Klingonisch"), QString()}, {lektion(s(u"Grüße"), {{s(u"Hallo"), s(u"nuqneH")}})}},
    };
}

// The cases as the rows of a data table: fremdsprache, lektionen.
inline void tabelle()
{
    // Tests fetch these columns by name, and each row streams its values in this same order.
    QTest::addColumn<Kvtml::Kennung>("fremdsprache");
    QTest::addColumn<QList<Kvtml::Lektion>>("lektionen");
    for (const Fall &fall : faelle())
        QTest::newRow(fall.name) << fall.fremdsprache << fall.lektionen;
}

} // namespace Kvtmlfaelle
