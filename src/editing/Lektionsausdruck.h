#pragma once

#include "core/Zeilen.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Drucker;

// The printout of a lesson as the vocabulary editor shows it, in character cells of a
// monospaced font: Nr. in positions 1-4, the German side from 7, the foreign side from
// 41, each side wrapped after exactly 32 characters.
namespace Lektionsausdruck {

inline constexpr int spaltenbreite = 32;

inline QString schriftart()
{
    return QStringLiteral("Courier New");
}
inline constexpr int schriftgroesse = 12;

// The lines of one entry: its number on the first, four blanks on the further ones.
QStringList Eintragszeilen(const QString &nummer, const QString &deutsch, const QString &fremd);

struct Seitentext
{
    // Date and time, language, lesson; the rule follows them.
    QStringList kopf;
    // Printed in bold after an empty line.
    QString spaltenkoepfe;
    // Every entry's lines, in the list's order and numbering.
    QStringList eintraege;
};

// The whole text of the printout.
Seitentext SeitentextErstellen(const QDateTime &zeitpunkt, const QString &sprache, const QString &lektion,
                               const QList<Vokabel> &vokabeln);

enum class Ergebnis { Gedruckt, Abgebrochen, Fehlgeschlagen };

// Lets the user choose the printer, then prints the page text: font, header, the rule
// across the printable width, an empty line, the bold column heads, the entries, and
// ends the document. Cancelling the print dialog prints nothing. With vorschau the pages
// are shown in a preview first, which has its own way to choose the printer.
Ergebnis Drucken(Drucker &drucker, const Seitentext &text, bool vorschau = false);

} // namespace Lektionsausdruck
