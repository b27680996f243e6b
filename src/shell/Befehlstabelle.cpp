#include "shell/Befehlstabelle.h"

#include "core/Programm.h"
#include "core/Umgebung.h"
#include "core/ui/Einstieg.h"
#include "editing/ui/Einstieg.h"
#include "exchange/ui/Einstieg.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/Shell.h"
#include "shell/frmHaupt.h"
#include "testing/ui/Einstieg.h"

#include <algorithm>

namespace {

void nochNichtVerfuegbar(frmHaupt &haupt)
{
    haupt.umgebung().dienste.meldungen.zeigen(
        QStringLiteral("Diese Funktion steht in dieser Version noch nicht zur Verfügung."), haupt.windowTitle(),
        Symbol::Information);
}

constexpr QKeyCombination ohne = QKeyCombination(Qt::Key_unknown);

// clang-format off
const Befehlszeile befehle[] = {
    {Befehl::Importieren, Menue::Datei, false, "&Importieren", "mnuImportieren", ohne,
     [](frmHaupt &h) { ImportOeffnen(h.umgebung(), &h, [&h](QWidget *eltern) { SpracheHinzufuegenOeffnen(h.umgebung(), eltern); }); }},
    {Befehl::Exportieren, Menue::Datei, false, "&Exportieren", "mnuExportieren", ohne,
     [](frmHaupt &h) { ExportOeffnen(h.umgebung(), &h); }},
    {Befehl::Beenden, Menue::Datei, true, "&Beenden", "mnuBeenden", ohne,
     [](frmHaupt &h) { h.close(); }},

    {Befehl::SpracheHinzufuegen, Menue::Sprache, false, "&Hinzufügen", "mnuSpracheHinzufügen", ohne,
     [](frmHaupt &h) { SpracheHinzufuegenOeffnen(h.umgebung(), &h); }},
    {Befehl::SpracheAendern, Menue::Sprache, false, "&Ändern", "mnuSpracheÄndern", ohne,
     [](frmHaupt &h) { SpracheAendernOeffnen(h.umgebung(), &h); }},
    {Befehl::SpracheEntfernen, Menue::Sprache, false, "&Entfernen", "mnuSpracheEntfernen", ohne,
     [](frmHaupt &h) { SpracheEntfernen(h.umgebung()); }},

    {Befehl::LektionenBearbeiten, Menue::Lektionen, false, "&Bearbeiten", "mnuLektionenBearbeiten", Qt::CTRL | Qt::Key_B,
     [](frmHaupt &h) { LektionenBearbeitenOeffnen(h.umgebung(), &h); }},

    {Befehl::VokabelnEintragen, Menue::Vokabeln, false, "&Eintragen", "mnuVokabelnEintragen", ohne,
     [](frmHaupt &h) { VokabelnEintragenOeffnen(h.umgebung(), &h); }},
    {Befehl::VokabelnBearbeiten, Menue::Vokabeln, false, "&Bearbeiten", "mnuVokabelnBearbeiten", ohne,
     [](frmHaupt &h) { VokabelnBearbeitenOeffnen(h.umgebung(), &h); }},
    {Befehl::VokabelnAbfragen, Menue::Vokabeln, true, "&Abfragen", "mnuVokabelnAbfragen", Qt::CTRL | Qt::Key_A,
     [](frmHaupt &h) { AbfrageOeffnen(h.umgebung(), &h); }},
    {Befehl::VokabelMixer, Menue::Vokabeln, false, "Vokabel-&Mixer", "mnuVokabelMixer", Qt::CTRL | Qt::Key_M,
     nochNichtVerfuegbar},
    {Befehl::MultipleChoice, Menue::Vokabeln, true, "&Einüben (Multiple Choice)", "mnuVokabelnEinüben",
     Qt::CTRL | Qt::Key_E, nochNichtVerfuegbar},
    {Befehl::VokabelSpiel, Menue::Vokabeln, false, "&Vokabel-Spiel", "mnuVokabelSpiel", Qt::CTRL | Qt::Key_V,
     nochNichtVerfuegbar},
    {Befehl::VokabelnSuchen, Menue::Vokabeln, true, "&Suchen", "mnuVokabelnSuchen", QKeyCombination(Qt::Key_F3),
     nochNichtVerfuegbar},

    {Befehl::EinstellungenAendern, Menue::Einstellungen, false, "&Ändern", "mnuEinstellungenÄndern", ohne,
     [](frmHaupt &h) { OptionenOeffnen(h.umgebung(), &h); }},
    {Befehl::BenutzernamenAendern, Menue::Einstellungen, true, "&Benutzernamen ändern", "mnuBenutzernamenÄndern", ohne,
     [](frmHaupt &h) { h.benutzernamenWaehlen(false); }},
    {Befehl::ProtokollEinsehen, Menue::Einstellungen, false, "&Prokoll einsehen", "mnuProtokollEinsehen", ohne,
     [](frmHaupt &h) { ProtokollOeffnen(h.umgebung(), &h); }},

    {Befehl::Hilfethemen, Menue::Hilfe, false, "&Hilfethemen", "mnuHilfethemen", QKeyCombination(Qt::Key_F1),
     [](frmHaupt &h) { h.umgebung().dienste.hilfe.themenfensterZeigen(); }},
    {Befehl::HilfeVerwenden, Menue::Hilfe, false, "&Hilfe verwenden", "mnuHilfeVerwenden", ohne,
     [](frmHaupt &h) { h.umgebung().dienste.hilfe.hilfeZurHilfeZeigen(); }},
    {Befehl::Internet, Menue::Hilfe, true, "&Lexibor für Windows im Internet", "mnuInternet", ohne,
     [](frmHaupt &h) { h.umgebung().dienste.shell.oeffnen(Produktseite()); }},
    {Befehl::Info, Menue::Hilfe, true, "&Info über Lexibor für Windows", "mnuInfo", ohne,
     [](frmHaupt &h) { InfoOeffnen(h.umgebung(), &h); }},
};

const Werkzeugzeile werkzeuge[] = {
    {Befehl::VokabelnEintragen, "VokabelnEintragen", "Vokabeln eintragen", Bild::VokabelnEintragen, false},
    {Befehl::VokabelnBearbeiten, "VokabelnBearbeiten", "Vokabeln bearbeiten", Bild::VokabelnBearbeiten, false},
    {Befehl::VokabelnAbfragen, "VokabelnAbfragen", "Vokabeln abfragen", Bild::VokabelnAbfragen, true},
    {Befehl::EinstellungenAendern, "Properties", "Einstellungen ändern", Bild::Einstellungen, false},
    {Befehl::VokabelnSuchen, "VokabelnSuchen", "Vokabeln suchen", Bild::VokabelnSuchen, false},
    {Befehl::ProtokollEinsehen, "Protokoll", "Protokoll anzeigen", Bild::Protokoll, true},
    {Befehl::Hilfethemen, "Hilfethemen", "Hilfethemen", Bild::Hilfethemen, false},
    {Befehl::HilfeVerwenden, "WindowsHilfe", "Hilfe verwenden", Bild::HilfeVerwenden, false},
    {Befehl::Info, "InformationDialog", "Info über Lexibor für Windows", Bild::InfoDialog, false},
};

const Kontextzeile kontext[] = {
    {Befehl::LektionenBearbeiten, false, false, "&Lektionen bearbeiten", "mnuKontextLektionenBearbeiten"},
    {Befehl::VokabelnEintragen, true, true, "&Eintragen", "mnuKontextVokabelnEintragen"},
    {Befehl::VokabelnBearbeiten, false, true, "&Bearbeiten", "mnuKontextVokabelnBearbeiten"},
    {Befehl::VokabelnAbfragen, true, false, "Vokabeln &abfragen", "mnuKontextVokabelnAbfragen"},
    {Befehl::VokabelMixer, false, false, "Vokabel-&Mixer", "mnuKontextVokabelMixer"},
    {Befehl::MultipleChoice, true, false, "Vokabeln &einüben (Multiple Choice)", "mnuKontextVokabelnEinüben"},
    {Befehl::VokabelSpiel, false, false, "&Vokabel-Memory", "mnuKontextVokabelMemory"},
};
// clang-format on

} // namespace

std::span<const Befehlszeile> Befehlstabelle()
{
    return befehle;
}

std::span<const Werkzeugzeile> Werkzeugleiste()
{
    return werkzeuge;
}

std::span<const Kontextzeile> Lektionskontextmenue()
{
    return kontext;
}

const Befehlszeile &Befehlseintrag(Befehl befehl)
{
    const auto *zeile = std::find_if(std::begin(befehle), std::end(befehle),
                                     [befehl](const Befehlszeile &z) { return z.befehl == befehl; });
    Q_ASSERT(zeile != std::end(befehle));
    return *zeile;
}
