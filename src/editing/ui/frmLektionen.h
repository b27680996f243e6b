#pragma once

#include "widgets/Dialog.h"

#include <memory>

class Lektionsbearbeitung;
class QLineEdit;
class QListView;
class QPushButton;
class Umgebung;

// The lessons editor for the language selected in the catalogue. Adding, renaming and
// removing only record pending changes in the editor's own list; OK applies them in
// their order to the lesson files and the catalogue and rewrites "Lektionen.dat",
// Abbrechen drops them. Opening the editor gives listed lessons without a file an
// empty one, and that repair stays either way.
class frmLektionen : public Dialog
{
    Q_OBJECT
    Q_PROPERTY(int ErgebnisDerAbfrage READ ErgebnisDerAbfrage WRITE ErgebnisDerAbfrageSetzen)

public:
    frmLektionen(Umgebung &umgebung, QWidget *parent = nullptr);
    ~frmLektionen() override;

    // The answer to the last removal's confirmation: 1 = remove, 0 = keep.
    int ErgebnisDerAbfrage() const { return m_ergebnisDerAbfrage; }
    void ErgebnisDerAbfrageSetzen(int ergebnis) { m_ergebnisDerAbfrage = ergebnis; }

private:
    void eingeben(bool umbenennen);
    void entfernen();
    void uebernehmen();
    // What a click in the list does: the text box takes the focused entry; with two or
    // more entries marked, adding and renaming are off.
    void listeGeklickt();
    QString fokussiert() const;
    QStringList markierte() const;
    // Selects the entry alone (-1: none), without counting as the user's click.
    void auswaehlen(int index);

    Umgebung &m_umgebung;
    std::unique_ptr<Lektionsbearbeitung> m_bearbeitung;
    int m_ergebnisDerAbfrage = 0;
    bool m_programmWaehlt = false;
    QLineEdit *m_txtLektion;
    QListView *m_lstLektionen;
    QPushButton *m_btnHinzufuegen;
    QPushButton *m_btnAendern;
};
