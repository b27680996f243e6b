#pragma once

#include "core/Befehle.h"
#include "widgets/Bilder.h"

#include <QKeyCombination>

#include <span>

class frmHaupt;

enum class Menue { Datei, Sprache, Lektionen, Vokabeln, Einstellungen, Hilfe };

// A command's button on the tool bar. The buttons stand in the order of their places;
// the tens of a place are its group, and a separator parts two groups.
struct Knopf
{
    const char *schluessel = nullptr; // the button's key and object name; none: no button
    const char *tipp = nullptr;
    Bild bild = Bild::Programm;
    int platz = 0;
};

// Where a command stands in the lessons' context menu.
enum class Kontext {
    Nein,
    Ja,
    Untermenue, // in its submenu "&Vokabeln"
};

// One command of the main window: its menu item, shortcut, tool bar button, its entry in
// the lessons' context menu, and what opens once its prerequisite check let it through.
// The window makes one QAction of each row and shows that one action in the menu, on the
// tool bar and in the context menu.
struct Befehlszeile
{
    Befehl befehl;
    Menue menue;
    bool trennerDavor = false;  // a separator stands before the item in its menu
    const char *text = nullptr; // caption with its access key
    const char *name = nullptr; // object name of the action
    QKeyCombination kurz = {};  // Qt::Key_unknown: no shortcut
    Knopf knopf = {};
    Kontext kontext = Kontext::Nein;
    // The context menu's own caption, where it differs from the menu's: the context menu
    // lacks the menu title that says what "&Abfragen" is about.
    const char *kontexttext = nullptr;
    void (*oeffnen)(frmHaupt &haupt) = nullptr;
};

// Every command, in menu order.
std::span<const Befehlszeile> Befehlstabelle();

// The row of a command.
const Befehlszeile &Befehlseintrag(Befehl befehl);
