#pragma once

#include "exchange/Textformat.h"
#include "exchange/Vokabelimport.h"
#include "widgets/Dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QTableView;
class Umgebung;
class Vorschaumodell;

// "Aus Textdatei importieren": the preview of a delimited text file, how to read it (the
// separator, a row of column names, HTML, which column is German and which foreign), the
// target language and lesson, and every row that cannot become an entry with its reason.
// The rows are read by Textformat and imported by Vokabelimport::ausfuehren. A list window:
// it resizes, the preview growing with it.
class frmTextimport : public Dialog
{
    Q_OBJECT

public:
    // The file's path (shown, and its name proposed for the lesson) and its bytes.
    frmTextimport(Umgebung &umgebung, const QString &pfad, const QByteArray &bytes, QWidget *parent = nullptr);

    static QString titel() { return QStringLiteral("Aus Textdatei importieren"); }

private:
    void lesen(bool raten);
    void spaltenFuellen(Textformat::Spalten spalten);
    void aktualisieren();
    void lektionenFuellen();
    void importieren();
    Textformat::Spalten spalten() const;

    Umgebung &m_umgebung;
    QByteArray m_bytes;
    Textformat::Gelesen m_gelesen;
    Vokabelimport::Pruefung m_pruefung;
    Vorschaumodell *m_modell;
    QStringListModel *m_abgewiesenModell;
    QLabel *m_lblKodierung;
    QComboBox *m_cboTrenner;
    QCheckBox *m_chkNamenszeile;
    QCheckBox *m_chkHtml;
    QComboBox *m_cboDeutsch;
    QComboBox *m_cboFremd;
    QTableView *m_tblVorschau;
    QComboBox *m_cboSprache;
    QComboBox *m_cboLektion;
    QLabel *m_lblZusammenfassung;
    QListView *m_lstAbgewiesen;
    QPushButton *m_btnImportieren;
};
