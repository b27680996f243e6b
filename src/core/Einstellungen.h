#pragma once

#include <QString>

class Einstellungsspeicher;
class Katalog;

// All user preferences, one field per stored value, named after its key. Flags are
// 0 or 1 (a check box's state), yes/no values booleans. The initial values are the
// defaults; the store is read once at start-up and written once when the main
// window closes.
struct Einstellungen
{
    // Section "Options"
    int Sicherheitsabfrage = 1;
    int SuchenSchreibung = 0;
    int SuchenGesamterAusdruck = 0;
    QString SuchenSuchenIn = QStringLiteral("Allen Sprachen");
    QString Benutzer;
    int BenutzerDialogZeigen = 1;
    QString LastUser;
#ifdef Q_OS_WIN
    QString LastImportPath = QStringLiteral("C:\\");
    QString LastExportPath = QStringLiteral("C:\\");
#else
    QString LastImportPath = QStringLiteral("/");
    QString LastExportPath = QStringLiteral("/");
#endif

    // Section "Abfrage"
    int AkustischSignalisieren = 1;
    int Schreibung = 1;
    int Muddled = 1;
    int BerichtungsWindow = 1;
    int ResultWindow = 1;
    int ErsterBuchstabe = 0;
    bool Abfragerichtung = true;
    int Zeitlimit = 0;
    bool Absolut = false;
    int AbsolutTime = 120;
    int IndividuellTime = 3;
    int Fehlerkasten = 1;
    int GekonnteEntfernen = 0;
    int DruckerBenutzen = 0;
    // Both printouts are shown in a preview first.
    int Seitenansicht = 0;
    QString MemorySpieler1 = QStringLiteral("Spieler 1");
    QString MemorySpieler2 = QStringLiteral("Spieler 2");
    bool MemoryGegenComputer = true;
    int AnzahlVokabeln = 5;
    int AutoEingabenUeberpruefung = 1;

    // Section "Lernplan": the review schedule.
    int Behaltensquote = 90;
    int NeueVokabelnProTag = 20;
    int LaengsterAbstandInTagen = 36500;

    // Section "Aussprache": reading aloud. The voice of each language is kept there too,
    // read and written by core/Vorleser when it is chosen.
    int FrageAutomatischVorlesen = 0;
    int Sprechtempo = 0;
};

// Reads every value with the load rules (a value that breaks its rule gets the
// default), then selects the language and lesson of the last run when they still exist.
void EinstellungenLaden(Einstellungen &einstellungen, const Einstellungsspeicher &speicher, Katalog &katalog);

// Writes every value back, with the selected language and lesson as "LastLanguage"
// and "LastUnit".
void EinstellungenSpeichern(const Einstellungen &einstellungen, Einstellungsspeicher &speicher, const Katalog &katalog);

// "FirstStart": true until the welcome dialog has been shown once.
bool IstErsterStart(const Einstellungsspeicher &speicher);
void ErsterStartErledigt(Einstellungsspeicher &speicher);
