#pragma once

#include <QString>

// Where an entry lives, as a search reports it: its language, its lesson and the text of
// one of its two sides.
struct Vokabelstelle
{
    QString sprache;
    QString lektion;
    QString seite;
};
