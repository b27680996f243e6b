/*
 * Routes each main-window command to its prerequisite check. The result tells the caller to open
 * the command's window, to stop, or to open the window the user accepted in an offer instead.
 */
#include "core/Befehle.h"

#include "core/Umgebung.h"

Pruefausgang BefehlPruefen(Umgebung &u, Befehl befehl, const QString &titel)
{
    // A plain yes/no check: open or stop.
    const auto nur = [](bool weiter) { return weiter ? Pruefausgang::Oeffnen : Pruefausgang::Halt; };

    switch (befehl) {
    case Befehl::Exportieren:
    case Befehl::TextExportieren:
        return nur(SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann kein Vokabelexport durchgeführt werden."),
                                     titel));
    case Befehl::SpracheAendern:
    case Befehl::SpracheEntfernen:
        return nur(SpracheZumAendernVorhanden(u, titel));
    case Befehl::LektionenBearbeiten:
        return LektionenPruefen(u);
    case Befehl::VokabelnEintragen:
        return VoraussetzungenPruefen(u, QStringLiteral("Vokabeln eintragen"));
    case Befehl::VokabelnBearbeiten:
    case Befehl::VokabelnAbfragen:
        return VoraussetzungenPruefen(u, QString());
    case Befehl::Wiederholen:
        return nur(
            SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann keine Wiederholung gestartet werden."), titel));
    case Befehl::VokabelMixer:
        return nur(SprachenVorhanden(
            u, QStringLiteral("Aus diesem Grund kann der Vokabel-Mixer nicht gestartet werden."), titel));
    // The full check runs first. A stop or an accepted offer is returned as it is, and the entry
    // count is checked only on Oeffnen.
    case Befehl::MultipleChoice: {
        const Pruefausgang ausgang = VoraussetzungenPruefen(u, QString());
        if (ausgang != Pruefausgang::Oeffnen)
            return ausgang;
        return nur(FuenfVokabelnVorhanden(u, titel));
    }
    // The language check is done here, and AchtVokabelnPruefen then may offer a lesson or refuse a
    // lesson with fewer than mindestzahlMemory entries.
    case Befehl::VokabelSpiel:
        if (!SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann das Vokabel-Spiel nicht gestartet werden."),
                               titel))
            return Pruefausgang::Halt;
        return AchtVokabelnPruefen(u, titel);
    case Befehl::VokabelnSuchen:
        return nur(SprachenVorhanden(u, QStringLiteral("Aus diesem Grund kann keine Suche durgeführt werden."), titel));
    // These commands have no prerequisite and fall through to Oeffnen.
    case Befehl::Importieren:
    case Befehl::TextImportieren:
    case Befehl::KvtmlImportieren:
    case Befehl::Beenden:
    case Befehl::SpracheHinzufuegen:
    case Befehl::EinstellungenAendern:
    case Befehl::BenutzernamenAendern:
    case Befehl::ProtokollEinsehen:
    case Befehl::Statistik:
    case Befehl::Hilfethemen:
    case Befehl::HilfeVerwenden:
    case Befehl::Internet:
    case Befehl::Info:
        break;
    }
    return Pruefausgang::Oeffnen;
}
