#pragma once

#include "widgets/Dialog.h"

#include <QStringList>

class QLabel;
class QProgressBar;
class Umgebung;
struct Fehlerkastenstand;

// "Der Fehlerkasten wird aktualisiert ...": merges the wrong answers of the test just
// ended into the error box of the selected language (see FehlerkastenAktualisieren),
// shows how far it got, and closes itself. Run it with exec().
class frmFehlerkastenAktualisierung : public Dialog
{
    Q_OBJECT

public:
    // ersetzen: the error box itself was tested and "Gekonnte_entfernen" is 1.
    frmFehlerkastenAktualisierung(Umgebung &umgebung, const QStringList &falscheVokabeln, bool ersetzen,
                                  QWidget *parent = nullptr);

    void FortschrittZeigen(const Fehlerkastenstand &stand);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void aktualisieren();

    Umgebung &m_umgebung;
    QStringList m_falscheVokabeln;
    bool m_ersetzen;
    bool m_begonnen = false;
    QProgressBar *m_fortschritt;
    QLabel *m_status;
};
