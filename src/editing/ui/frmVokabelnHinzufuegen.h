#pragma once

#include "widgets/Dialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class Umgebung;
class Vorlesenknopf;
class Vokabeleingabe;
class Vokabelliste;

// "Vokabeln eintragen": in entry mode the user types pair after pair into the lesson
// selected in the catalogue; in change mode ("Ändern", opened by the vocabulary editor)
// it changes one row of the editor's list and writes nothing.
class frmVokabelnHinzufuegen : public Dialog
{
    Q_OBJECT

public:
    frmVokabelnHinzufuegen(Umgebung &umgebung, QWidget *parent);
    ~frmVokabelnHinzufuegen() override;

    // "Ändern" selects change mode; empty again once the dialog has closed.
    QString Modus;
    // Change mode: the editor's list and the row (0-based) to change.
    void aenderungszielSetzen(Vokabelliste *liste, int zeile);

    // Loads, then shows the dialog modally. When loading fails the dialog does not
    // appear; the failure is reported instead.
    int exec() override;

private:
    bool laden();
    bool aendernModus() const;
    void uebernehmenGeklickt();
    bool PaarUebernehmen();
    void aendern();
    void fertig();
    void abbrechen();
    void leerMelden(bool deutsch);
    void schreibfehlerMelden();
    void beenden(int ergebnis);

    Umgebung &m_umgebung;
    std::unique_ptr<Vokabeleingabe> m_eingabe;
    Vokabelliste *m_liste = nullptr;
    int m_zeile = -1;

    QLineEdit *m_txtDeutsch;
    QLineEdit *m_txtSprache;
    Vorlesenknopf *m_btnVorlesenDeutsch;
    Vorlesenknopf *m_btnVorlesenSprache;
    QLabel *m_lblSprache;
    QLabel *m_lblLektion;
    QLabel *m_lblVokabelNr;
    QPushButton *m_btnUebernehmen;
    QPushButton *m_btnFertig;
    QPushButton *m_btnAbbrechen;
    QSpacerItem *m_rechts;
    QSpacerItem *m_ausgleich;
};
