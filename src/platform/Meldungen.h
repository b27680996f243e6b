#pragma once

#include "core/Programm.h"

#include <QString>
#include <QStringList>

// The picture a message box shows beside its text.
enum class Symbol { Information, Frage, Ausrufezeichen, Fehler };

// Which buttons a question offers.
enum class Knoepfe { JaNein, JaNeinAbbrechen };

enum class Antwort { OK, Ja, Nein, Abbrechen };

// Message boxes and the system beep. Dialogs never open a QMessageBox themselves,
// so a test can run a whole flow with its questions answered from a script.
class Meldungen
{
public:
    virtual ~Meldungen() = default;

    virtual void zeigen(const QString &text, const QString &titel, Symbol symbol) = 0;
    // vorgabe: the button Enter presses.
    virtual Antwort fragen(const QString &text, const QString &titel, Knoepfe knoepfe = Knoepfe::JaNein,
                           Symbol symbol = Symbol::Frage, Antwort vorgabe = Antwort::Ja) = 0;
    virtual void signalton() = 0;
};

// The lines of one message, joined as a message box shows them.
inline QString Zeilen(const QStringList &zeilen)
{
    return zeilen.join(QLatin1Char('\n'));
}
