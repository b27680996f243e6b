#pragma once

#include "widgets/Dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class Umgebung;
class Vorlesenknopf;

// "Falsche Eingabe !": after a wrong answer, what was asked, what was given and every
// right meaning, with a beep when "AkustischSignalisieren" is 1. Its check boxes switch
// the dialog and the beep off for later answers.
//
// The opener sets RichtigeAntwort, the given answer and the two side labels, then exec().
class frmFalscheEingabe : public Dialog
{
    Q_OBJECT

public:
    frmFalscheEingabe(Umgebung &umgebung, QWidget *parent = nullptr);

    // The stored answer side; it may hold several meanings.
    QString RichtigeAntwort;

    // What the user gave ("Keine Eingabe" until set).
    void FalschSetzen(const QString &text);
    // The opener's two side labels (they carry the direction) and the question, for
    // both frames.
    void SeitenSetzen(const QString &deutsch, const QString &sprache, const QString &frage);
    // The first information line (multiple choice speaks of a chosen meaning).
    void InfoSetzen(const QString &text);

    void setVisible(bool sichtbar) override;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void laden();
    void spaltenbreiteSetzen();
    QString richtigeBedeutung() const;

    Umgebung &m_umgebung;
    bool m_geladen = false;
    QLabel *m_info0;
    QLabel *m_deutsch[2];
    QLabel *m_frage[2];
    QLabel *m_sprache[2];
    QLabel *m_falsch;
    QLabel *m_richtig;
    QComboBox *m_comRichtig;
    QCheckBox *m_dialogZeigen;
    QCheckBox *m_akustisch;
    // Beside the question and the right answer.
    Vorlesenknopf *m_vorlesenFrage;
    Vorlesenknopf *m_vorlesenAntwort;
};
