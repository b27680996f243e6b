#pragma once

#include "core/Textdatei.h"

#include <QMetaType>
#include <QtGlobal>

// A full disk for the writes made while it lives: every write through Textdatei goes
// to a target that passes the first bytes on to the real file and then fails (nachBytes),
// or fails when the bytes are brought onto the disk (beimSichern) or put in place
// (beimAbschliessen). The real file behind it does what it does on a real failure.
class Schreibfehler
{
public:
    enum class Art { NachBytes, BeimSichern, BeimAbschliessen };

    explicit Schreibfehler(Art art, qint64 nachBytes = 0);
    ~Schreibfehler();

    Schreibfehler(const Schreibfehler &) = delete;
    Schreibfehler &operator=(const Schreibfehler &) = delete;

    // Writes that went through it, and how many of them failed.
    int versuche = 0;
    int fehlschlaege = 0;

    Art art;
    qint64 nachBytes;
};
Q_DECLARE_METATYPE(Schreibfehler::Art)
