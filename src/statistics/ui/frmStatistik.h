#pragma once

#include "statistics/Statistik.h"
#include "widgets/Dialog.h"

#include <QList>
#include <QString>

class Kalenderansicht;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class Umgebung;

// The statistics: answers per day, true retention, forecast, a year's calendar, entries by
// state and grades per lesson, each as a chart and, one key away, as a table. A list window:
// it resizes, its charts growing with it, and remembers its size.
class frmStatistik : public Dialog
{
    Q_OBJECT

public:
    frmStatistik(Umgebung &umgebung, const QString &sprache, QWidget *parent = nullptr);

    // The pages in their order.
    enum Seite { SeiteAntworten, SeiteBehalten, SeitePrognose, SeiteKalender, SeiteZustaende, SeiteNoten, Seitenzahl };

    // The chart of the page shown as a PNG picture.
    QByteArray bildDesDiagramms() const;
    // Writes the chart of the page shown into a PNG or, for a name ending in ".pdf", a PDF
    // file. False when it could not be written (the old file then stays as it was).
    bool diagrammSpeichern(const QString &pfad) const;

    // How the size is stored: section, key, and "<width>x<height>".
    static QString groesseText(const QSize &groesse);
    static QSize groesseAus(const QString &text);

    void setVisible(bool sichtbar) override;

private:
    struct Blatt
    {
        QString titel;
        QStackedWidget *stapel = nullptr;
        QWidget *diagramm = nullptr;
        QTableView *tabelle = nullptr;
        QStandardItemModel *modell = nullptr;
    };

    QWidget *blattBauen(Seite seite, const QString &titel, const QString &name, QWidget *diagramm, QWidget *oben);
    // A label and its box in a row of their own, above a page's chart.
    QWidget *auswahlzeile(const QString &beschriftung, const QString &name, QComboBox *box);
    QChartView *diagrammansicht(const QString &name, const QString &titel);
    void diagrammSetzen(Seite seite, QChart *diagramm);
    void tabelleFuellen(Seite seite, const QStringList &spalten, const QList<QStringList> &zeilen);

    void auswerten();
    void antwortenZeigen();
    void behaltenZeigen();
    void prognoseZeigen();
    void kalenderZeigen();
    void zustaendeZeigen();
    void notenZeigen();

    void alsTabelleUmschalten(bool tabelle);
    void speichern();
    void drucken();
    QString umfangText() const;

    Umgebung &m_umgebung;
    QString m_sprache;
    qint32 m_heute = 0;
    int m_behaltensquote = 90;
    Statistik::Verlaufsdaten m_daten;
    Statistik::Notenverlauf m_noten;
    bool m_protokollGelesen = true;

    Blatt m_blaetter[Seitenzahl];
    QTabWidget *m_tabSeiten = nullptr;
    QComboBox *m_cboUmfang = nullptr;
    QComboBox *m_cboZeitraum = nullptr;
    QComboBox *m_cboLektion = nullptr;
    Kalenderansicht *m_kalender = nullptr;
    QLabel *m_lblAktuelleSerie = nullptr;
    QLabel *m_lblLaengsteSerie = nullptr;
    QLabel *m_lblHinweis = nullptr;
    QPushButton *m_btnAlsTabelle = nullptr;
};
