#pragma once

#include "widgets/Dialog.h"

class QLabel;
class QLineEdit;
class Umgebung;

// The program's one-line input dialog. Both buttons hand back what the field holds:
// "&Abbrechen" does not discard the text, and callers take an empty or blank text as no
// input.
class frmInputBox : public Dialog
{
    Q_OBJECT

public:
    explicit frmInputBox(Umgebung &umgebung, QWidget *parent = nullptr);

    void vorbereiten(const QString &titel, const QString &aufforderung, const QString &feldname,
                     const QString &vorgabe);

    // What the field held when the dialog closed.
    QString Eingabe() const { return m_eingabe; }

private:
    void uebergeben();

    QLabel *m_lblAufforderungstext;
    QLabel *m_lblBeforeEingabefeld;
    QLineEdit *m_txtEingabe;
    QString m_eingabe;
};

// Shows the input dialog modally with its caption, prompt, field label and preset text,
// and returns the text it handed back.
QString EingabeAnfordern(Umgebung &umgebung, const QString &titel, const QString &aufforderung, const QString &feldname,
                         const QString &vorgabe, QWidget *parent = nullptr);
