#pragma once

#include "core/Antworten.h"
#include "core/Einstellungen.h"
#include "core/Katalog.h"
#include "core/Umbenennungen.h"
#include "core/Vokabelspeicher.h"
#include "core/Vorleser.h"
#include "platform/Dienste.h"

// What every window of one run shares: the store, the settings record, the
// catalogue and the platform services. main builds one and hands it to every window.
class Umgebung
{
public:
    // The store and the log in the program folder itself (a portable copy).
    Umgebung(const QString &programmOrdner, const Dienste &dienste);
    // The store and the log in a data folder of their own (see datenordnerWaehlen).
    Umgebung(const QString &programmOrdner, const QString &datenOrdner, const Dienste &dienste);

    Umgebung(const Umgebung &) = delete;
    Umgebung &operator=(const Umgebung &) = delete;

    // The folder of the program, its help file and its sample lessons; read, never written.
    const QString programmOrdner;
    Dienste dienste;
    Vokabelspeicher speicher;
    Einstellungen einstellungen;
    Katalog katalog;
    // Every judged answer of every typed test passes here.
    Antwortverteiler antworten;
    // Every entry whose text was changed in a lesson passes here once the lesson is saved.
    Umbenennungsverteiler umbenennungen;
    // Reads sides aloud; starts the speech engine only when a window first needs it.
    Vorleser vorleser;
};
