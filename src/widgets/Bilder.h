/*
 * Names each shared picture; Bildchen loads one as a pixmap and Symbolbild as an icon. The file
 * names come from a switch by name, so the order here decides no file.
 */
#pragma once

#include <QIcon>
#include <QPixmap>

// The shared pictures, all from one resource file.
enum class Bild {
    Information,
    Info,
    Benutzer,
    Fehlerkasten,
    Suchen,
    Urkunde,
    Konvert,
    OrdnerWaehlen,
    GrossKlein,
    Logo,
    Programm,
    Splash,
    LektionenBearbeiten,
    VokabelnEintragen,
    VokabelnBearbeiten,
    VokabelnAbfragen,
    Einstellungen,
    VokabelnSuchen,
    Protokoll,
    Hilfethemen,
    HilfeVerwenden,
    InfoDialog,
    Maus,
    Wiederholen,
    Statistik,
};

QPixmap Bildchen(Bild bild);
QIcon Symbolbild(Bild bild);
