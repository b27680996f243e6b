#pragma once

#include "widgets/Dialog.h"

class QLabel;
class Umgebung;

// "Zu importierende Lektion existiert bereits": keep the lesson there (Enter), overwrite it
// (Escape) or import under another name.
class frmLektionExistiertBereits : public Dialog
{
    Q_OBJECT

public:
    enum Antwort { Beibehalten, Ueberschreiben, Umbenennen };

    frmLektionExistiertBereits(Umgebung &umgebung, const QString &text, QWidget *parent = nullptr);

    Antwort antwort() const { return m_antwort; }

private:
    Antwort m_antwort = Beibehalten;
};
