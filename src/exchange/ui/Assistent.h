#pragma once

#include "widgets/Dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class Umgebung;

// The frame both exchange wizards share: pages on top of each other ("Frame(0)", ...), the
// last one the finishing page with its progress, and the buttons Hilfe, Abbrechen, Zurück
// (Escape while it is enabled), Weiter (default) and Fertig stellen.
class Assistent : public Dialog
{
    Q_OBJECT

public:
    struct Texte
    {
        QString whatToDo;
        QString laufStatus;
        QString laufWhatToDo;
    };

    Assistent(Umgebung &umgebung, int hilfeKontext, const Texte &texte, QWidget *parent);

    int AktuelleSeite() const;

protected:
    // Adds a page before the finishing page; call for each page in order.
    void seiteHinzufuegen(QWidget *seite);
    // Call once all pages are there: puts the finishing page last and shows page 0.
    void seitenFertig();

    virtual void weiter() = 0;
    virtual void fertig() = 0;

    // Before the last page: Weiter off, Fertig stellen on.
    void fertigFreigeben();
    // Shows the next page and enables Zurück.
    void naechsteSeite();
    // One page back: Weiter enabled, Zurück off on page 0, Fertig stellen off when leaving the last page.
    void zurueck();
    // The finishing page in its run state: run texts, progress from 0 to the maximum.
    void laufBeginnen(int hoechstwert);
    void fortschritt(const QString &lektion, int erledigt);
    // Back to the texts it shows before a run.
    void laufZuruecksetzen();

    Umgebung &m_umgebung;
    QPushButton *m_btnZurueck;
    QPushButton *m_btnWeiter;
    QPushButton *m_btnFertig;
    QPushButton *m_btnAbbrechen;

private:
    QStackedWidget *m_seiten;
    QWidget *m_abschluss;
    Texte m_texte;
    QLabel *m_lblStatus;
    QLabel *m_lblWhatToDo;
    QProgressBar *m_prgFortschritt;
    QLabel *m_lblAktuelleLektionInfo;
    QLabel *m_lblAktuelleLektion;
};

// Lets the window paint between two lessons; input waits until the run is over.
void Neuzeichnen();
