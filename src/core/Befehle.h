#pragma once

#include "core/Befehlspruefung.h"

#include <QString>

class Umgebung;

// Every command of the main window. Menus, tool bar, context menus, the buttons and
// the double clicks all end in one of these.
enum class Befehl {
    Importieren,
    TextImportieren,
    KvtmlImportieren,
    Exportieren,
    TextExportieren,
    Beenden,
    SpracheHinzufuegen,
    SpracheAendern,
    SpracheEntfernen,
    LektionenBearbeiten,
    VokabelnEintragen,
    VokabelnBearbeiten,
    VokabelnAbfragen,
    Wiederholen,
    VokabelMixer,
    MultipleChoice,
    VokabelSpiel,
    VokabelnSuchen,
    EinstellungenAendern,
    BenutzernamenAendern,
    ProtokollEinsehen,
    Statistik,
    Hilfethemen,
    HilfeVerwenden,
    Internet,
    Info,
};

// The prerequisite check of a command: whether its window may open, or the user
// stopped, or accepted an offer to create what is missing. Commands without a
// prerequisite always open. The messages carry the given title (the main window's).
Pruefausgang BefehlPruefen(Umgebung &umgebung, Befehl befehl, const QString &titel);
