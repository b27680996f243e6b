#pragma once

#include "core/Befehle.h"
#include "widgets/Bilder.h"

#include <QKeyCombination>

#include <span>

class frmHaupt;

enum class Menue { Datei, Sprache, Lektionen, Vokabeln, Einstellungen, Hilfe };

// One command of the main window: where its menu item stands, how it is called, and what
// opens once its prerequisite check let it through. Menus, tool bar and context menus
// are built from these rows; a new command is one row and its opener.
struct Befehlszeile
{
    Befehl befehl;
    Menue menue;
    bool trennerDavor; // a separator stands before the item in its menu
    const char *text;  // caption with its access key
    const char *name;  // object name of the menu item
    QKeyCombination kurz;
    void (*oeffnen)(frmHaupt &haupt);
};

// A button of the tool bar; its key is its object name.
struct Werkzeugzeile
{
    Befehl befehl;
    const char *schluessel;
    const char *tipp;
    Bild bild;
    bool trennerDanach; // the button ends a group
};

// An item of the lessons' context menu.
struct Kontextzeile
{
    Befehl befehl;
    bool trennerDavor;
    bool untermenue; // inside the submenu "&Vokabeln"
    const char *text;
    const char *name;
};

std::span<const Befehlszeile> Befehlstabelle();
std::span<const Werkzeugzeile> Werkzeugleiste();
std::span<const Kontextzeile> Lektionskontextmenue();

// The row of a command.
const Befehlszeile &Befehlseintrag(Befehl befehl);
