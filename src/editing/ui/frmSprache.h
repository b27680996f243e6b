#pragma once

#include "platform/Sprachausgabe.h"
#include "widgets/Dialog.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Umgebung;

// Adds a language, or renames the language selected in the catalogue. The opener sets
// the mode before showing: "Ändern" renames, any other text adds. On success the
// folder, the language list and "Sprachen.dat" have changed and the dialog has closed
// with Accepted; a refused name keeps it open.
class frmSprache : public Dialog
{
    Q_OBJECT

public:
    frmSprache(Umgebung &umgebung, QWidget *parent = nullptr);

    static QString aendernModus() { return QStringLiteral("Ändern"); }

    const QString &Modus() const { return m_modus; }
    void ModusSetzen(const QString &modus);
    // Puts the name into the text field with the whole text selected (rename mode).
    void SpracheVorgeben(const QString &name);

private:
    bool aendern() const { return m_modus == aendernModus(); }
    void bestaetigen();
    // Fills the voices once the speech engine is ready; until the user picks one, the
    // selection follows the guess from the typed name.
    void stimmenFuellen();
    void stimmeVorschlagen();
    std::optional<Stimme> gewaehlteStimme() const;

    Umgebung &m_umgebung;
    QString m_modus;
    QLabel *m_lblWhatToDo;
    QLineEdit *m_txtSprache;
    QPushButton *m_btnOK;
    QLabel *m_lblAussprache;
    QComboBox *m_cboAussprache;
    bool m_stimmeGewaehlt = false;
};
