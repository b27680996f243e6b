#pragma once

#include "exchange/Buendel.h"
#include "exchange/ui/Assistent.h"

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QToolButton;

// "Datei importieren": the source folder, bundle and lessons (page 0), the target language
// (page 1), the run (page 2). The run itself is Import::Ausfuehren; this window asks the
// conflict questions it hands up.
class frmImport : public Assistent
{
    Q_OBJECT

public:
    // spracheHinzufuegen opens the languages dialog adding a language.
    frmImport(Umgebung &umgebung, std::function<void(QWidget *eltern)> spracheHinzufuegen, QWidget *parent = nullptr);

    // Makes the folder the source folder and lists its bundles; meldungen: report a missing folder.
    void QuellordnerLesen(const QString &ordner, bool meldungen);

private:
    void weiter() override;
    void fertig() override;
    void buendelLesen();
    void ordnerWaehlen();
    void spracheHinzufuegen();
    void sprachenFuellen();
    bool quelleGeprueft();

    std::function<void(QWidget *)> m_spracheHinzufuegen;
    Buendel::Quellordner m_quelle;
    std::optional<Buendel::Index> m_index;
    QListWidget *m_lstDateien;
    QListWidget *m_lstLektionen;
    QLineEdit *m_txtQuellPfad;
    QToolButton *m_btnChooseDir;
    QListWidget *m_lstSprachen;
};
