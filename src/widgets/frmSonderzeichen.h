#pragma once

#include "widgets/Dialog.h"

class Umgebung;

// The picker of special characters: 42 buttons in four rows, each closing the picker
// with its character; "Abbrechen" closes it with none.
class frmSonderzeichen : public Dialog
{
    Q_OBJECT

public:
    frmSonderzeichen(Umgebung &umgebung, QWidget *parent);

    // The chosen character, empty when the picker was cancelled.
    const QString &GewaehltesSonderzeichen() const { return m_gewaehlt; }

private:
    QString m_gewaehlt;
};
