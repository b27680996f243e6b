#pragma once

class Meldungen;
class Einstellungsspeicher;
class Uhr;
class Zufall;
class Drucker;
class Hilfe;
class Shell;
class Ordnerwahl;
class Sprachausgabe;

// The platform services every window may use. The program hands in the Qt
// implementations, a test its doubles.
struct Dienste
{
    Meldungen &meldungen;
    Einstellungsspeicher &einstellungsspeicher;
    Uhr &uhr;
    Zufall &zufall;
    Drucker &drucker;
    Hilfe &hilfe;
    Shell &shell;
    Ordnerwahl &ordnerwahl;
    // None when the program was built without Qt's TextToSpeech module: no window then
    // offers to read aloud.
    Sprachausgabe *sprachausgabe = nullptr;
};
