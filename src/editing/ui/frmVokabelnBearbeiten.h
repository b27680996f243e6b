#pragma once

#include "widgets/Dialog.h"

class QLabel;
class QPushButton;
class QTreeView;
class Umgebung;
class Vokabelliste;

// "Vokabeln bearbeiten": every entry of the lesson selected in the catalogue in a
// three-column list that the user changes, thins out, sorts and prints. The list is a
// working copy; the lesson file is rewritten from it only when the user confirms.
class frmVokabelnBearbeiten : public Dialog
{
    Q_OBJECT

public:
    frmVokabelnBearbeiten(Umgebung &umgebung, QWidget *parent);

    // Loads, then shows the editor modally. A failed load is reported and leaves the
    // editor open with what was read, for looking only.
    int exec() override;

    Vokabelliste &liste() const { return *m_liste; }
    // The entry with this side is selected once the lesson is loaded (else the first).
    void vorwaehlen(const QString &seite) { m_vorwahl = seite; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void laden();
    int ausgewaehlteZeile() const;
    void zeileWaehlen(int zeile);
    bool keineEintraege(const QString &text);
    void aendern();
    void entfernen();
    void sortieren(int spalte);
    void drucken();
    void ok();
    void abbrechen();
    bool VokabelnSichern();
    void spaltenbreitenSetzen();

    Umgebung &m_umgebung;
    QString m_vorwahl;
    QString m_sprache;
    QString m_lektion;
    Vokabelliste *m_liste;
    QTreeView *m_lstVokabeln;
    QLabel *m_lblLektion;
    QPushButton *m_btnAendern;
    QPushButton *m_btnEntfernen;
};
