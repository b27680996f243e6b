/*
 * Holds every command of the main window as one constant table of Befehlszeile rows, in menu
 * order. Each row's oeffnen is a lambda without captures, so it converts to the plain function
 * pointer the struct holds; it gets the main window and opens the command's window through that
 * module's entry point with the window's Umgebung. Befehlstabelle hands out the whole table, and
 * Befehlseintrag finds one row by its Befehl. The window builds its menus and the context menu by
 * walking the rows in table order, while tool bar order comes from each button's place. The
 * designated initializers in a row must keep the field order of Befehlszeile.
 */
#include "shell/Befehlstabelle.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "core/Vokabelstelle.h"
#include "core/ui/Einstieg.h"
#include "editing/ui/Einstieg.h"
#include "exchange/ui/Einstieg.h"
#include "platform/Hilfe.h"
#include "platform/Shell.h"
#include "practice/ui/Einstieg.h"
#include "review/ui/Einstieg.h"
#include "search/ui/Einstieg.h"
#include "shell/frmHaupt.h"
#include "statistics/ui/Einstieg.h"
#include "testing/ui/Einstieg.h"

#include <algorithm>

namespace {

// clang-format off
const Befehlszeile befehle[] = {
    {.befehl = Befehl::Importieren, .menue = Menue::Datei, .text = "&Importieren", .name = "mnuImportieren",
     .oeffnen = [](frmHaupt &h) {
         // The import window gets a callback that opens the add-language window over whatever
         // parent the import window passes. The callback holds the main window by reference.
         ImportOeffnen(h.umgebung(), &h, [&h](QWidget *eltern) { SpracheHinzufuegenOeffnen(h.umgebung(), eltern); });
     }},
    {.befehl = Befehl::TextImportieren, .menue = Menue::Datei, .text = "Aus &Textdatei importieren …",
     .name = "mnuTextImportieren", .oeffnen = [](frmHaupt &h) { TextimportOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::KvtmlImportieren, .menue = Menue::Datei, .text = "Aus &KVTML-Datei importieren …",
     .name = "mnuKvtmlImportieren", .oeffnen = [](frmHaupt &h) { KvtmlImportOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::Exportieren, .menue = Menue::Datei, .text = "&Exportieren", .name = "mnuExportieren",
     .oeffnen = [](frmHaupt &h) { ExportOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::TextExportieren, .menue = Menue::Datei, .text = "Als Textdatei e&xportieren …",
     .name = "mnuTextExportieren", .oeffnen = [](frmHaupt &h) { TextexportOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::Beenden, .menue = Menue::Datei, .trennerDavor = true, .text = "&Beenden", .name = "mnuBeenden",
     .oeffnen = [](frmHaupt &h) { h.close(); }},

    {.befehl = Befehl::SpracheHinzufuegen, .menue = Menue::Sprache, .text = "&Hinzufügen",
     .name = "mnuSpracheHinzufügen",
     .oeffnen = [](frmHaupt &h) { SpracheHinzufuegenOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::SpracheAendern, .menue = Menue::Sprache, .text = "&Ändern", .name = "mnuSpracheÄndern",
     .oeffnen = [](frmHaupt &h) { SpracheAendernOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::SpracheEntfernen, .menue = Menue::Sprache, .text = "&Entfernen", .name = "mnuSpracheEntfernen",
     .oeffnen = [](frmHaupt &h) { SpracheEntfernen(h.umgebung()); }},

    {.befehl = Befehl::LektionenBearbeiten, .menue = Menue::Lektionen, .text = "&Bearbeiten",
     .name = "mnuLektionenBearbeiten", .kurz = Qt::CTRL | Qt::Key_B,
     .kontext = Kontext::Ja, .kontexttext = "&Lektionen bearbeiten",
     .oeffnen = [](frmHaupt &h) { LektionenBearbeitenOeffnen(h.umgebung(), &h); }},

    {.befehl = Befehl::VokabelnEintragen, .menue = Menue::Vokabeln, .text = "&Eintragen",
     .name = "mnuVokabelnEintragen",
     .knopf = {"VokabelnEintragen", "Vokabeln eintragen", Bild::VokabelnEintragen, 11},
     .kontext = Kontext::Untermenue,
     .oeffnen = [](frmHaupt &h) { VokabelnEintragenOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::VokabelnBearbeiten, .menue = Menue::Vokabeln, .text = "&Bearbeiten",
     .name = "mnuVokabelnBearbeiten",
     .knopf = {"VokabelnBearbeiten", "Vokabeln bearbeiten", Bild::VokabelnBearbeiten, 12},
     .kontext = Kontext::Untermenue,
     .oeffnen = [](frmHaupt &h) { VokabelnBearbeitenOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::VokabelnAbfragen, .menue = Menue::Vokabeln, .trennerDavor = true, .text = "&Abfragen",
     .name = "mnuVokabelnAbfragen", .kurz = Qt::CTRL | Qt::Key_A,
     .knopf = {"VokabelnAbfragen", "Vokabeln abfragen", Bild::VokabelnAbfragen, 13},
     .kontext = Kontext::Ja, .kontexttext = "Vokabeln &abfragen",
     .oeffnen = [](frmHaupt &h) { AbfrageOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::Wiederholen, .menue = Menue::Vokabeln, .text = "&Wiederholen", .name = "mnuWiederholen",
     .kurz = Qt::CTRL | Qt::Key_W,
     .knopf = {"Wiederholen", "Fällige Vokabeln wiederholen", Bild::Wiederholen, 14},
     .oeffnen = [](frmHaupt &h) {
         // Review starts with the main window's Lernplan and the text of the language selected at
         // the moment the command runs.
         WiederholenOeffnen(h.umgebung(), h.lernplan(), h.umgebung().katalog.sprachen().ausgewaehlterText(), &h);
     }},
    {.befehl = Befehl::VokabelMixer, .menue = Menue::Vokabeln, .text = "Vokabel-&Mixer", .name = "mnuVokabelMixer",
     .kurz = Qt::CTRL | Qt::Key_M, .kontext = Kontext::Ja,
     .oeffnen = [](frmHaupt &h) {
         // The Umgebung is bound once, so the mixer's callback captures the Umgebung itself
         // instead of the main window.
         Umgebung &u = h.umgebung();
         // The mixer builds the question and answer lists and hands them back through this
         // callback, which opens the mixer test over the mixer's own window.
         MixerOeffnen(u, &h, [&u](QWidget *eltern, const QStringList &fragen, const QStringList &antworten) {
             // The two lists are passed on as the mixer built them; questions and answers are
             // assumed to pair up by position.
             MixerAbfrageOeffnen(u, eltern, fragen, antworten);
         });
     }},
    {.befehl = Befehl::MultipleChoice, .menue = Menue::Vokabeln, .trennerDavor = true,
     .text = "&Einüben (Multiple Choice)", .name = "mnuVokabelnEinüben", .kurz = Qt::CTRL | Qt::Key_E,
     .kontext = Kontext::Ja, .kontexttext = "Vokabeln &einüben (Multiple Choice)",
     .oeffnen = [](frmHaupt &h) { MultipleChoiceOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::VokabelSpiel, .menue = Menue::Vokabeln, .text = "&Vokabel-Spiel", .name = "mnuVokabelSpiel",
     .kurz = Qt::CTRL | Qt::Key_V, .kontext = Kontext::Ja, .kontexttext = "&Vokabel-Memory",
     .oeffnen = [](frmHaupt &h) { VokabelSpielOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::VokabelnSuchen, .menue = Menue::Vokabeln, .trennerDavor = true, .text = "&Suchen",
     .name = "mnuVokabelnSuchen", .kurz = QKeyCombination(Qt::Key_F3),
     .knopf = {"VokabelnSuchen", "Vokabeln suchen", Bild::VokabelnSuchen, 22},
     .oeffnen =
         [](frmHaupt &h) {
             // The search gets a callback that shows one found entry, given as a Vokabelstelle,
             // over the window the search passes as parent.
             SucheOeffnen(h.umgebung(), &h, [&h](const Vokabelstelle &stelle, QWidget *eltern) {
                 // The entry is shown with the main window's Umgebung; the callback holds the main
                 // window by reference.
                 VokabelZeigen(h.umgebung(), eltern, stelle);
             });
         }},

    {.befehl = Befehl::EinstellungenAendern, .menue = Menue::Einstellungen, .text = "&Ändern",
     .name = "mnuEinstellungenÄndern",
     .knopf = {"Properties", "Einstellungen ändern", Bild::Einstellungen, 21},
     .oeffnen = [](frmHaupt &h) { OptionenOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::BenutzernamenAendern, .menue = Menue::Einstellungen, .trennerDavor = true,
     .text = "&Benutzernamen ändern", .name = "mnuBenutzernamenÄndern",
     .oeffnen = [](frmHaupt &h) { h.benutzernamenWaehlen(false); }},
    {.befehl = Befehl::ProtokollEinsehen, .menue = Menue::Einstellungen, .text = "&Prokoll einsehen",
     .name = "mnuProtokollEinsehen",
     .knopf = {"Protokoll", "Protokoll anzeigen", Bild::Protokoll, 23},
     .oeffnen = [](frmHaupt &h) { ProtokollOeffnen(h.umgebung(), &h); }},
    {.befehl = Befehl::Statistik, .menue = Menue::Einstellungen, .text = "&Statistik", .name = "mnuStatistik",
     .knopf = {"Statistik", "Statistik anzeigen", Bild::Statistik, 24},
     .oeffnen = [](frmHaupt &h) {
         // Statistics open for the text of the language selected at the moment the command runs,
         // not for a fixed language.
         StatistikOeffnen(h.umgebung(), h.umgebung().katalog.sprachen().ausgewaehlterText(), &h);
     }},

    {.befehl = Befehl::Hilfethemen, .menue = Menue::Hilfe, .text = "&Hilfethemen", .name = "mnuHilfethemen",
     .kurz = QKeyCombination(Qt::Key_F1),
     .knopf = {"Hilfethemen", "Hilfethemen", Bild::Hilfethemen, 31},
     .oeffnen = [](frmHaupt &h) { h.umgebung().dienste.hilfe.themenfensterZeigen(); }},
    {.befehl = Befehl::HilfeVerwenden, .menue = Menue::Hilfe, .text = "&Hilfe verwenden", .name = "mnuHilfeVerwenden",
     .knopf = {"WindowsHilfe", "Hilfe verwenden", Bild::HilfeVerwenden, 32},
     .oeffnen = [](frmHaupt &h) { h.umgebung().dienste.hilfe.hilfeZurHilfeZeigen(); }},
    {.befehl = Befehl::Internet, .menue = Menue::Hilfe, .trennerDavor = true,
     .text = "&Lexibor für Windows im Internet", .name = "mnuInternet",
     .oeffnen = [](frmHaupt &h) { h.umgebung().dienste.shell.oeffnen(Produktseite()); }},
    {.befehl = Befehl::Info, .menue = Menue::Hilfe, .trennerDavor = true, .text = "&Info über Lexibor für Windows",
     .name = "mnuInfo",
     .knopf = {"InformationDialog", "Info über Lexibor für Windows", Bild::InfoDialog, 33},
     .oeffnen = [](frmHaupt &h) { InfoOeffnen(h.umgebung(), &h); }},
};
// clang-format on

} // namespace

// The span views the static array, which lives for the whole run, so callers may keep the span and
// the rows' addresses.
std::span<const Befehlszeile> Befehlstabelle()
{
    // The array converts to a span of all its rows, and the row count comes from the array's size.
    return befehle;
}

// Precondition: every Befehl passed in has a row in the table. Q_ASSERT checks this only in debug
// builds.
const Befehlszeile &Befehlseintrag(Befehl befehl)
{
    // Searches the rows in table order; if a Befehl stood twice, its first row would win. The
    // table is small enough for a plain search on each call.
    const auto *zeile = std::find_if(std::begin(befehle), std::end(befehle),
                                     [befehl](const Befehlszeile &z) { return z.befehl == befehl; });
    Q_ASSERT(zeile != std::end(befehle));
    // Returns a reference into the static array, so the row stays valid after the call.
    return *zeile;
}
