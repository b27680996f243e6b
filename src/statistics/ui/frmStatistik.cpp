/*
 * Builds the statistics dialog. It has six pages (answers, retention, forecast, calendar, word
 * states, grades), and each page stacks a chart or calendar over a table model holding the same
 * numbers. auswerten loads the data for the chosen scope, one language or all of them, and stores
 * the history and the grade log. It puts any load problems into a hint label and rebuilds every
 * page; the period and lesson boxes rebuild only their own page. Each page builder makes a new
 * QChart and hands it to diagrammSetzen, which swaps it in and deletes the old one, then refills
 * the table through tabelleFuellen. The current page can be saved as PNG or PDF or printed, and
 * the window size is read from the settings at construction and written back when the dialog is
 * hidden.
 */
#include "statistics/ui/frmStatistik.h"

#include "core/Umgebung.h"
#include "platform/Drucker.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Meldungen.h"
#include "platform/Uhr.h"
#include "review/Lernplan.h"
#include "review/Lerntag.h"
#include "statistics/ui/Kalenderansicht.h"
#include "widgets/Benannt.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int hilfethema = 27;
const QString titel = QStringLiteral("Statistik");
const QString fensterAbschnitt = QStringLiteral("Fenster");
const QString fensterSchluessel = QStringLiteral("frmStatistik");
// Room for thirty days' labels and a legend; the charts grow with the window.
constexpr QSize standardgroesse(960, 680);
constexpr QSize kleinstegroesse(640, 480);
// Spans used by the pages: 30 days of answers, 12 months of answers, 26 weeks of retention and a
// 30-day forecast.
constexpr int tageKurz = 30;
constexpr int monateLang = 12;
constexpr int wochenBehalten = 26;
constexpr int tagePrognose = 30;

// Green is for right answers and firm words, red for wrong answers, blue for data lines and grey
// for new words and the target line.
const QColor gruen(0x30, 0xa1, 0x4e);
const QColor rot(0xd7, 0x3a, 0x49);
const QColor blau(0x1f, 0x6f, 0xb5);
const QColor grau(0xa0, 0xa0, 0xa0);

// One German locale, built on first use, formats all numbers and dates the same way whatever the
// system locale is.
const QLocale &deutsch()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString zahl(qint64 n)
{
    // Adds German thousands separators: 1234 becomes "1.234".
    return deutsch().toString(n);
}

QString prozent(double wert)
{
    // One decimal with a decimal comma: 66.666 becomes "66,7 %".
    return deutsch().toString(wert, 'f', 1) + QStringLiteral(" %");
}

QString kurzdatum(qint32 tag)
{
    return Lerntag::datum(tag).toString(QStringLiteral("dd.MM."));
}

QDateTime mittag(qint32 tag)
{
    // A day becomes its noon. Every date-axis point and every range end uses this, so points sit
    // mid-day and line up with the axis margins.
    return QDateTime(Lerntag::datum(tag), QTime(12, 0));
}

// The caller owns the new chart until diagrammSetzen gives it to a view.
QChart *neuesDiagramm(const QString &ueberschrift)
{
    auto *diagramm = new QChart;
    diagramm->setTitle(ueberschrift);
    diagramm->setLocale(deutsch());
    diagramm->setLocalizeNumbers(true);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    QFont schrift = diagramm->titleFont();
    schrift.setPointSize(schrift.pointSize() + 2);
    schrift.setBold(true);
    diagramm->setTitleFont(schrift);
    return diagramm;
}

QValueAxis *zahlenachse(const QString &name, double hoechstens)
{
    auto *achse = new QValueAxis;
    achse->setTitleText(name);
    achse->setLabelFormat(QStringLiteral("%.0f"));
    // The top is at least 4, so an empty or all-zero series still gets a usable axis.
    // applyNiceNumbers then widens the range to round tick values.
    achse->setRange(0, std::max(4.0, hoechstens));
    achse->applyNiceNumbers();
    return achse;
}

QBarCategoryAxis *kategorien(const QString &name, const QStringList &texte, bool senkrecht)
{
    auto *achse = new QBarCategoryAxis;
    achse->setTitleText(name);
    achse->append(texte);
    if (senkrecht)
        achse->setLabelsAngle(-90);
    return achse;
}

QDateTimeAxis *datumsachse(const QString &name, qint32 von, qint32 bis)
{
    auto *achse = new QDateTimeAxis;
    achse->setTitleText(name);
    achse->setFormat(QStringLiteral("dd.MM.yy"));
    // Room on both sides, so the first and last points are not cut; a single day too.
    const int rand = std::max(1, (bis - von) / 25);
    // Taking max(bis, von) keeps the end from coming before the start.
    achse->setRange(mittag(von).addDays(-rand), mittag(std::max(bis, von)).addDays(rand));
    achse->setTickCount(7);
    return achse;
}

QBarSet *balken(const QString &name, const QColor &farbe)
{
    // The border has the fill colour, so stacked segments show no outline between them.
    auto *satz = new QBarSet(name);
    satz->setColor(farbe);
    satz->setBorderColor(farbe);
    return satz;
}

} // namespace

frmStatistik::frmStatistik(Umgebung &umgebung, const QString &sprache, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
    , m_sprache(sprache)
{
    setObjectName(QStringLiteral("frmStatistik"));
    setWindowTitle(titel);
    veraenderlichMachen();

    // Today's learning day is taken once. All pages count backwards or forwards from it for as
    // long as the dialog is open.
    m_heute = Lerntag::von(umgebung.dienste.uhr.jetzt());
    // The desired retention rate is drawn as the target line on the retention page.
    m_behaltensquote = lernplaneinstellungen(umgebung.einstellungen).behaltensquote;

    auto *lblUmfang = benannt(new QLabel(QStringLiteral("&Umfang:"), this), QStringLiteral("lblUmfang"));
    m_cboUmfang = benannt(new QComboBox(this), QStringLiteral("cboUmfang"), QStringLiteral("Umfang"));
    // The language is offered only when one was passed. "Alle Sprachen" carries empty data, which
    // the rest of the dialog reads as meaning every language.
    if (!sprache.isEmpty())
        m_cboUmfang->addItem(sprache, sprache);
    m_cboUmfang->addItem(QStringLiteral("Alle Sprachen"), QString());
    lblUmfang->setBuddy(m_cboUmfang);
    m_lblHinweis = benannt(new QLabel(this), QStringLiteral("lblHinweis"));
    m_lblHinweis->setWordWrap(true);
    auto *umfang = new QHBoxLayout;
    umfang->addWidget(lblUmfang);
    umfang->addWidget(m_cboUmfang);
    umfang->addWidget(m_lblHinweis, 1);

    m_tabSeiten = benannt(new QTabWidget(this), QStringLiteral("tabSeiten"), QStringLiteral("Seiten"));

    // Answers: the last thirty days or the last twelve months.
    m_cboZeitraum = benannt(new QComboBox(this), QStringLiteral("cboZeitraum"), QStringLiteral("Zeitraum"));
    // antwortenZeigen checks for index 1 to mean months.
    m_cboZeitraum->addItems({QStringLiteral("Letzte 30 Tage"), QStringLiteral("Letzte 12 Monate")});
    blattBauen(SeiteAntworten, QStringLiteral("Antworten"), QStringLiteral("Antworten"),
               diagrammansicht(QStringLiteral("diaAntworten"), QStringLiteral("Antworten")),
               auswahlzeile(QStringLiteral("&Zeitraum:"), QStringLiteral("lblZeitraum"), m_cboZeitraum));

    blattBauen(SeiteBehalten, QStringLiteral("Behaltensquote"), QStringLiteral("Behalten"),
               diagrammansicht(QStringLiteral("diaBehalten"), QStringLiteral("Behaltensquote")), nullptr);
    blattBauen(SeitePrognose, QStringLiteral("Prognose"), QStringLiteral("Prognose"),
               diagrammansicht(QStringLiteral("diaPrognose"), QStringLiteral("Prognose")), nullptr);

    // The calendar: the streaks stand above it in words.
    m_kalender = benannt(new Kalenderansicht(this), QStringLiteral("kalKalender"),
                         QStringLiteral("Kalender der letzten 12 Monate"));
    auto *serien = new QWidget(this);
    auto *serienLayout = new QHBoxLayout(serien);
    serienLayout->setContentsMargins(0, 0, 0, 0);
    m_lblAktuelleSerie = benannt(new QLabel(serien), QStringLiteral("lblAktuelleSerie"));
    m_lblLaengsteSerie = benannt(new QLabel(serien), QStringLiteral("lblLängsteSerie"));
    serienLayout->addWidget(m_lblAktuelleSerie);
    serienLayout->addSpacing(24);
    serienLayout->addWidget(m_lblLaengsteSerie);
    serienLayout->addStretch();
    // This page holds a Kalenderansicht rather than a chart view. For that reason diagrammSetzen,
    // which casts to QChartView, is not used for it.
    blattBauen(SeiteKalender, QStringLiteral("Kalender"), QStringLiteral("Kalender"), m_kalender, serien);

    blattBauen(SeiteZustaende, QStringLiteral("Vokabeln nach Stand"), QStringLiteral("Zustände"),
               diagrammansicht(QStringLiteral("diaZustände"), QStringLiteral("Vokabeln nach Stand")), nullptr);

    m_cboLektion = benannt(new QComboBox(this), QStringLiteral("cboLektion"), QStringLiteral("Lektion"));
    // The box widens to fit the longest lesson name.
    m_cboLektion->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    blattBauen(SeiteNoten, QStringLiteral("Noten"), QStringLiteral("Noten"),
               diagrammansicht(QStringLiteral("diaNoten"), QStringLiteral("Noten je Lektion")),
               auswahlzeile(QStringLiteral("&Lektion:"), QStringLiteral("lblLektion"), m_cboLektion));

    m_btnAlsTabelle = benannt(new QPushButton(QStringLiteral("Als &Tabelle"), this), QStringLiteral("btnAlsTabelle"));
    // Its checked state switches every page between chart and table at once.
    m_btnAlsTabelle->setCheckable(true);
    m_btnAlsTabelle->setAutoDefault(false);
    auto *btnSpeichern =
        benannt(new QPushButton(QStringLiteral("&Speichern ..."), this), QStringLiteral("btnSpeichern"));
    btnSpeichern->setAutoDefault(false);
    auto *btnDrucken = benannt(new QPushButton(QStringLiteral("&Drucken"), this), QStringLiteral("btnDrucken"));
    btnDrucken->setAutoDefault(false);
    auto *btnSchliessen = benannt(new QPushButton(QStringLiteral("S&chließen"), this), QStringLiteral("btnSchließen"));
    btnSchliessen->setDefault(true);
    abbrechenKnopfSetzen(btnSchliessen);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_btnAlsTabelle);
    knoepfe->addWidget(btnSpeichern);
    knoepfe->addWidget(btnDrucken);
    knoepfe->addStretch();
    knoepfe->addWidget(btnSchliessen);
    knoepfe->addWidget(hilfeKnopf(umgebung.dienste.hilfe, hilfethema));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(umfang);
    layout->addWidget(m_tabSeiten, 1);
    layout->addLayout(knoepfe);

    connect(m_btnAlsTabelle, &QPushButton::toggled, this, &frmStatistik::alsTabelleUmschalten);
    connect(btnSpeichern, &QPushButton::clicked, this, &frmStatistik::speichern);
    connect(btnDrucken, &QPushButton::clicked, this, &frmStatistik::drucken);
    connect(btnSchliessen, &QPushButton::clicked, this, [this] { schliessen(QDialog::Rejected); });
    // Changing the scope reloads everything; the lambda drops the int argument of the signal.
    connect(m_cboUmfang, &QComboBox::currentIndexChanged, this, [this] { auswerten(); });
    connect(m_cboZeitraum, &QComboBox::currentIndexChanged, this, &frmStatistik::antwortenZeigen);
    connect(m_cboLektion, &QComboBox::currentIndexChanged, this, &frmStatistik::notenZeigen);

    setMinimumSize(kleinstegroesse);
    QSize groesse = standardgroesse;
    // A stored size is used only if it parses, and it is enlarged to the minimum: "500x300"
    // becomes 640x480.
    if (const auto gespeichert = umgebung.dienste.einstellungsspeicher.lesen(fensterAbschnitt, fensterSchluessel)) {
        const QSize g = groesseAus(*gespeichert);
        if (g.isValid())
            groesse = g.expandedTo(kleinstegroesse);
    }
    resize(groesse);

    // This has to run after every page is built, because it fills all of them.
    auswerten();
}

QWidget *frmStatistik::auswahlzeile(const QString &beschriftung, const QString &name, QComboBox *box)
{
    auto *zeile = new QWidget(this);
    auto *layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = benannt(new QLabel(beschriftung, zeile), name);
    // The label's mnemonic moves focus to the box.
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addStretch();
    return zeile;
}

QChartView *frmStatistik::diagrammansicht(const QString &name, const QString &ueberschrift)
{
    // The view starts with its own empty chart, which the first diagrammSetzen replaces and
    // deletes.
    auto *ansicht = benannt(new QChartView(this), name, QStringLiteral("Diagramm: ") + ueberschrift);
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setMinimumSize(400, 260);
    return ansicht;
}

// The diagram becomes stack index 0 and the table stack index 1. alsTabelleUmschalten relies on
// this order.
QWidget *frmStatistik::blattBauen(Seite seite, const QString &ueberschrift, const QString &name, QWidget *diagramm,
                                  QWidget *oben)
{
    Blatt &blatt = m_blaetter[seite];
    blatt.titel = ueberschrift;
    blatt.diagramm = diagramm;
    auto *seitenWidget = benannt(new QWidget(m_tabSeiten), QStringLiteral("seite") + name);
    blatt.stapel = benannt(new QStackedWidget(seitenWidget), QStringLiteral("stp") + name);
    // The model is parented to the dialog and reused for the page: tabelleFuellen clears and
    // refills it.
    blatt.modell = new QStandardItemModel(this);
    blatt.tabelle =
        benannt(new QTableView(blatt.stapel), QStringLiteral("tbl") + name, QStringLiteral("Tabelle: ") + ueberschrift);
    blatt.tabelle->setModel(blatt.modell);
    blatt.tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    blatt.tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    blatt.tabelle->setTabKeyNavigation(false);
    blatt.tabelle->verticalHeader()->hide();
    blatt.tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    diagramm->setParent(blatt.stapel);
    blatt.stapel->addWidget(diagramm);
    blatt.stapel->addWidget(blatt.tabelle);
    auto *layout = new QVBoxLayout(seitenWidget);
    if (oben)
        layout->addWidget(oben);
    layout->addWidget(blatt.stapel, 1);
    m_tabSeiten->addTab(seitenWidget, ueberschrift);
    return seitenWidget;
}

void frmStatistik::diagrammSetzen(Seite seite, QChart *diagramm)
{
    // The cast assumes that the page was built with diagrammansicht.
    auto *ansicht = static_cast<QChartView *>(m_blaetter[seite].diagramm);
    QChart *alt = ansicht->chart();
    // The view hands the old chart back to its caller.
    ansicht->setChart(diagramm);
    // Without this, every refresh would leave the replaced chart alive.
    alt->deleteLater();
}

void frmStatistik::tabelleFuellen(Seite seite, const QStringList &spalten, const QList<QStringList> &zeilen)
{
    QStandardItemModel *modell = m_blaetter[seite].modell;
    // clear() also removes the headers, so they are set again on every fill.
    modell->clear();
    modell->setHorizontalHeaderLabels(spalten);
    for (const QStringList &zeile : zeilen) {
        QList<QStandardItem *> zellen;
        for (int i = 0; i < zeile.size(); ++i) {
            auto *zelle = new QStandardItem(zeile.at(i));
            // Numbers stand right, texts and dates left.
            if (i > 0)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            zellen.append(zelle);
        }
        modell->appendRow(zellen);
    }
}

// This scope text is used in the PDF heading and in the printout.
QString frmStatistik::umfangText() const
{
    const QString sprache = m_cboUmfang->currentData().toString();
    return sprache.isEmpty() ? QStringLiteral("Alle Sprachen") : QStringLiteral("Sprache: ") + sprache;
}

void frmStatistik::auswerten()
{
    const QString sprache = m_cboUmfang->currentData().toString();
    // With no language chosen, every language in the catalogue is loaded.
    const QStringList sprachen = sprache.isEmpty() ? m_umgebung.katalog.sprachen().eintraege() : QStringList{sprache};
    Statistik::Statistikdaten daten =
        Statistik::laden(m_umgebung.speicher, sprachen, lernplaneinstellungen(m_umgebung.einstellungen));
    m_daten = std::move(daten.verlauf);
    // The grade log is optional. If it could not be read, the grades are empty and a hint says so.
    m_protokollGelesen = daten.noten.has_value();
    m_noten = std::move(daten.noten).value_or(Statistik::Notenverlauf());

    QStringList hinweise;
    if (!m_daten.nichtGelesen.isEmpty())
        hinweise.append(QStringLiteral("Der Lernverlauf von %1 konnte nicht gelesen werden.")
                            .arg(m_daten.nichtGelesen.join(QStringLiteral(", "))));
    // Singular for one line, otherwise the count with German separators.
    const auto zeilen = [](qint64 n) {
        return n == 1 ? QStringLiteral("1 beschädigte Zeile") : QStringLiteral("%1 beschädigte Zeilen").arg(zahl(n));
    };
    if (m_daten.uebersprungen > 0)
        hinweise.append(zeilen(m_daten.uebersprungen) + QStringLiteral(" im Lernverlauf übersprungen."));
    if (!m_protokollGelesen)
        hinweise.append(QStringLiteral("Das Protokoll konnte nicht gelesen werden."));
    if (m_noten.beschaedigt > 0)
        hinweise.append(zeilen(m_noten.beschaedigt) + QStringLiteral(" im Protokoll übersprungen."));
    // All hints are joined into one line; the text is empty when everything was read.
    m_lblHinweis->setText(hinweise.join(QLatin1Char(' ')));

    antwortenZeigen();
    behaltenZeigen();
    prognoseZeigen();
    kalenderZeigen();
    zustaendeZeigen();

    const QString lektion = m_cboLektion->currentText();
    {
        // Signals are blocked, so refilling the box does not call notenZeigen for each item added.
        const QSignalBlocker sperre(m_cboLektion);
        m_cboLektion->clear();
        for (const auto &[name, noten] : m_noten.lektionen)
            m_cboLektion->addItem(name);
        // The previous lesson is selected again if it still exists; otherwise findText gives -1
        // and the first lesson is chosen. With no lessons the box stays empty and its text is "".
        m_cboLektion->setCurrentIndex(std::max(0, m_cboLektion->findText(lektion)));
    }
    // This is called explicitly because the refill above sent no signals.
    notenZeigen();
}

void frmStatistik::antwortenZeigen()
{
    const bool monate = m_cboZeitraum->currentIndex() == 1;
    const QList<Statistik::Tageswert> werte = monate
                                                  ? Statistik::antwortenJeMonat(m_daten.antworten, m_heute, monateLang)
                                                  : Statistik::antwortenJeTag(m_daten.antworten, m_heute, tageKurz);
    auto *richtig = balken(QStringLiteral("Richtig"), gruen);
    auto *falsch = balken(QStringLiteral("Falsch"), rot);
    QStringList texte;
    QList<QStringList> zeilen;
    qint64 hoechstens = 0;
    for (const Statistik::Tageswert &w : werte) {
        richtig->append(static_cast<double>(w.zahl.richtig));
        falsch->append(static_cast<double>(w.zahl.falsch));
        // The largest daily or monthly total sets the top of the value axis.
        hoechstens = std::max(hoechstens, w.zahl.summe());
        const QDate datum = Lerntag::datum(w.tag);
        // The axis gets short labels such as "MMM yy" or "dd.MM."; the table gets the long form.
        texte.append(monate ? deutsch().toString(datum, QStringLiteral("MMM yy")) : kurzdatum(w.tag));
        zeilen.append({monate ? deutsch().toString(datum, QStringLiteral("MMMM yyyy")) : Statistik::datumText(w.tag),
                       zahl(w.zahl.richtig), zahl(w.zahl.falsch), zahl(w.zahl.summe())});
    }
    auto *reihe = new QStackedBarSeries;
    reihe->append({richtig, falsch});
    reihe->setBarWidth(0.8);
    QChart *diagramm = neuesDiagramm(monate ? QStringLiteral("Antworten je Monat, letzte 12 Monate")
                                            : QStringLiteral("Antworten je Tag, letzte 30 Tage"));
    diagramm->addSeries(reihe);
    // Only the 30 day labels are turned upright; the 12 month labels stay horizontal.
    auto *x = kategorien(monate ? QStringLiteral("Monat") : QStringLiteral("Lerntag"), texte, !monate);
    auto *y = zahlenachse(QStringLiteral("Antworten"), static_cast<double>(hoechstens));
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    diagrammSetzen(SeiteAntworten, diagramm);
    tabelleFuellen(SeiteAntworten,
                   {monate ? QStringLiteral("Monat") : QStringLiteral("Tag"), QStringLiteral("Richtig"),
                    QStringLiteral("Falsch"), QStringLiteral("Gesamt")},
                   zeilen);
}

void frmStatistik::behaltenZeigen()
{
    const QList<Statistik::Tageswert> wochen = Statistik::jeWoche(m_daten.nachAbstand, m_heute, wochenBehalten);
    QChart *diagramm = neuesDiagramm(QStringLiteral("Wahre Behaltensquote je Woche"));
    // The date axis runs from the first to the last week start, with margins from datumsachse.
    auto *x = datumsachse(QStringLiteral("Woche ab"), wochen.first().tag, wochen.last().tag);
    auto *y = new QValueAxis;
    y->setTitleText(QStringLiteral("Richtig nach mindestens einem Tag (%)"));
    y->setRange(0, 100);
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%.0f"));
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);

    // Weeks without such answers leave a gap in the line.
    QList<QStringList> zeilen;
    // stueck is the line segment currently being extended. A week without answers ends it, and the
    // next week with answers starts a new series, which leaves the gap.
    QLineSeries *stueck = nullptr;
    // Only the first segment is named. Later segments hide their legend marker, so the legend
    // shows one entry for the whole line.
    bool benannt = false;
    for (const Statistik::Tageswert &w : wochen) {
        const auto anteil = Statistik::anteilRichtig(w.zahl);
        zeilen.append({Statistik::datumText(w.tag), zahl(w.zahl.richtig), zahl(w.zahl.summe()),
                       anteil ? prozent(*anteil) : QStringLiteral("–")});
        if (!anteil) {
            stueck = nullptr;
            continue;
        }
        if (!stueck) {
            stueck = new QLineSeries;
            stueck->setPen(QPen(blau, 2.5));
            stueck->setPointsVisible(true);
            diagramm->addSeries(stueck);
            stueck->attachAxis(x);
            stueck->attachAxis(y);
            if (benannt) {
                diagramm->legend()->markers(stueck).value(0)->setVisible(false);
            } else {
                stueck->setName(QStringLiteral("Richtig nach Abstand"));
                benannt = true;
            }
        }
        // x is milliseconds since the epoch at noon of the week start, which is the unit the
        // date-time axis works in.
        stueck->append(static_cast<qreal>(mittag(w.tag).toMSecsSinceEpoch()), *anteil);
    }
    auto *ziel = new QLineSeries;
    ziel->setName(QStringLiteral("Gewünschte Behaltensquote (%1 %)").arg(m_behaltensquote));
    ziel->setPen(QPen(grau, 2, Qt::DashLine));
    // The target is a flat dashed line at the desired rate, from one day before the first week to
    // one day after the last.
    ziel->append(static_cast<qreal>(mittag(wochen.first().tag).addDays(-1).toMSecsSinceEpoch()), m_behaltensquote);
    ziel->append(static_cast<qreal>(mittag(wochen.last().tag).addDays(1).toMSecsSinceEpoch()), m_behaltensquote);
    diagramm->addSeries(ziel);
    ziel->attachAxis(x);
    ziel->attachAxis(y);
    diagrammSetzen(SeiteBehalten, diagramm);
    tabelleFuellen(SeiteBehalten,
                   {QStringLiteral("Woche ab"), QStringLiteral("Richtig"), QStringLiteral("Antworten"),
                    QStringLiteral("Anteil richtig")},
                   zeilen);
}

void frmStatistik::prognoseZeigen()
{
    const QList<qint64> werte = Statistik::prognose(m_daten.faellig, m_heute, tagePrognose);
    auto *satz = balken(QStringLiteral("Fällige Abfragen"), blau);
    QStringList texte;
    QList<QStringList> zeilen;
    qint64 hoechstens = 0;
    for (int i = 0; i < werte.size(); ++i) {
        satz->append(static_cast<double>(werte.at(i)));
        hoechstens = std::max(hoechstens, werte.at(i));
        // Entry i is the day m_heute + i, so entry 0 is labelled "heute".
        texte.append(i == 0 ? QStringLiteral("heute") : kurzdatum(m_heute + i));
        zeilen.append({Statistik::datumText(m_heute + i), zahl(werte.at(i))});
    }
    auto *reihe = new QBarSeries;
    reihe->append(satz);
    reihe->setBarWidth(0.8);
    QChart *diagramm = neuesDiagramm(QStringLiteral("Fällige Abfragen in den nächsten 30 Tagen"));
    diagramm->addSeries(reihe);
    auto *x = kategorien(QStringLiteral("Lerntag"), texte, true);
    auto *y = zahlenachse(QStringLiteral("Fällige Abfragen"), static_cast<double>(hoechstens));
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    // There is only one bar set and the title names it, so the legend is hidden.
    diagramm->legend()->hide();
    diagrammSetzen(SeitePrognose, diagramm);
    tabelleFuellen(SeitePrognose, {QStringLiteral("Tag"), QStringLiteral("Fällige Abfragen")}, zeilen);
}

void frmStatistik::kalenderZeigen()
{
    // This is the day after today's date one year earlier. The span up to today then holds 365
    // days, or 366 when it contains a 29 February.
    const qint32 erster = static_cast<qint32>(Lerntag::datum(m_heute).addYears(-1).addDays(1).toJulianDay());
    const QList<Statistik::Tageswert> tage =
        Statistik::antwortenJeTag(m_daten.antworten, m_heute, m_heute - erster + 1);
    m_kalender->tageSetzen(tage);
    const Statistik::Serie serie = Statistik::serien(m_daten.antworten, m_heute);
    const auto tageText = [](int n) {
        return n == 1 ? QStringLiteral("1 Tag") : QStringLiteral("%1 Tage").arg(zahl(n));
    };
    m_lblAktuelleSerie->setText(QStringLiteral("Aktuelle Serie: ") + tageText(serie.aktuell));
    m_lblLaengsteSerie->setText(QStringLiteral("Längste Serie: ") + tageText(serie.laengste));
    // The calendar footer repeats both streak labels, separated by four spaces.
    m_kalender->fussSetzen(m_lblAktuelleSerie->text() + QStringLiteral("    ") + m_lblLaengsteSerie->text());
    QList<QStringList> zeilen;
    for (const Statistik::Tageswert &t : tage)
        zeilen.append({Statistik::datumText(t.tag), zahl(t.zahl.summe()), zahl(t.zahl.richtig)});
    tabelleFuellen(SeiteKalender, {QStringLiteral("Tag"), QStringLiteral("Antworten"), QStringLiteral("Richtig")},
                   zeilen);
}

void frmStatistik::zustaendeZeigen()
{
    // When showing every language, each lesson name gets its language as a prefix.
    const bool mitSprache = m_cboUmfang->currentData().toString().isEmpty();
    auto *neu = balken(QStringLiteral("Neu"), grau);
    auto *lernend = balken(QStringLiteral("Lernend (unter 21 Tagen)"), QColor(0x9b, 0xc9, 0x5a));
    auto *fest = balken(QStringLiteral("Fest (21 Tage und mehr)"), gruen);
    QStringList texte;
    QList<QStringList> zeilen;
    qint64 hoechstens = 0;
    // The first lesson stands at the top.
    for (auto it = m_daten.lektionen.crbegin(); it != m_daten.lektionen.crend(); ++it) {
        const QString name = mitSprache ? it->sprache + QStringLiteral(": ") + it->name : it->name;
        // Two lessons of one name in two languages are two bars.
        texte.append(texte.contains(name) ? name + QString(texte.count(name), QLatin1Char(' ')) : name);
        neu->append(static_cast<double>(it->neu));
        lernend->append(static_cast<double>(it->lernend));
        fest->append(static_cast<double>(it->fest));
        hoechstens = std::max(hoechstens, it->neu + it->lernend + it->fest);
    }
    // The table lists the lessons in their stored order, while the chart lists them in reverse.
    for (const Statistik::Verlaufsdaten::Lektion &l : m_daten.lektionen)
        zeilen.append({mitSprache ? l.sprache + QStringLiteral(": ") + l.name : l.name, zahl(l.neu), zahl(l.lernend),
                       zahl(l.fest)});
    auto *reihe = new QHorizontalStackedBarSeries;
    reihe->append({neu, lernend, fest});
    reihe->setBarWidth(0.7);
    QChart *diagramm = neuesDiagramm(QStringLiteral("Vokabeln je Lektion nach Stand"));
    diagramm->addSeries(reihe);
    auto *y = kategorien(QStringLiteral("Lektion"), texte, false);
    auto *x = zahlenachse(QStringLiteral("Vokabeln"), static_cast<double>(hoechstens));
    diagramm->addAxis(y, Qt::AlignLeft);
    diagramm->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    diagrammSetzen(SeiteZustaende, diagramm);
    tabelleFuellen(
        SeiteZustaende,
        {QStringLiteral("Lektion"), QStringLiteral("Neu"), QStringLiteral("Lernend"), QStringLiteral("Fest")}, zeilen);
}

void frmStatistik::notenZeigen()
{
    const QString lektion = m_cboLektion->currentText();
    const auto gefunden = m_noten.lektionen.find(lektion);
    QChart *diagramm = neuesDiagramm(lektion.isEmpty() ? QStringLiteral("Noten: noch keine Abfrage im Protokoll")
                                                       : QStringLiteral("Noten: ") + lektion);
    QList<QStringList> zeilen;
    // With no grades the axis centres on today, and datumsachse adds a one-day margin on each
    // side.
    qint32 von = m_heute;
    qint32 bis = m_heute;
    auto *linie = new QLineSeries;
    linie->setName(QStringLiteral("Note der Abfrage"));
    linie->setPen(QPen(blau, 2.5));
    linie->setPointsVisible(true);
    if (gefunden != m_noten.lektionen.end() && !gefunden->second.isEmpty()) {
        // The range comes from the smallest and largest date, so the order of the grades does not
        // matter for the axis.
        von = gefunden->second.first().tag;
        bis = von;
        for (const Statistik::Note &n : gefunden->second) {
            von = std::min(von, n.tag);
            bis = std::max(bis, n.tag);
            linie->append(static_cast<qreal>(mittag(n.tag).toMSecsSinceEpoch()), n.note);
            zeilen.append({Statistik::datumText(n.tag), QString::number(n.note)});
        }
    }
    diagramm->addSeries(linie);
    auto *x = datumsachse(QStringLiteral("Datum der Abfrage"), von, bis);
    auto *y = new QValueAxis;
    y->setTitleText(QStringLiteral("Note"));
    // Half a grade beyond 1 and 6, so their points are not cut; lines at whole grades.
    y->setRange(0.5, 6.5);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(1);
    y->setTickInterval(1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    // The better grade stands higher, so a lesson that improves climbs.
    y->setReverse(true);
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    linie->attachAxis(x);
    linie->attachAxis(y);
    diagrammSetzen(SeiteNoten, diagramm);
    tabelleFuellen(SeiteNoten, {QStringLiteral("Datum"), QStringLiteral("Note")}, zeilen);
}

void frmStatistik::alsTabelleUmschalten(bool tabelle)
{
    // Every page switches, not only the visible one, so changing tabs keeps the chosen mode.
    for (Blatt &blatt : m_blaetter)
        blatt.stapel->setCurrentIndex(tabelle ? 1 : 0);
    if (tabelle)
        m_blaetter[m_tabSeiten->currentIndex()].tabelle->setFocus();
}

QByteArray frmStatistik::bildDesDiagramms() const
{
    // On the calendar page this is the Kalenderansicht, which carries its footer into the picture.
    QWidget *ansicht = m_blaetter[m_tabSeiten->currentIndex()].diagramm;
    // Drawn at the size it has in the window, at least the size it would have by default.
    const QSize groesse = ansicht->size().expandedTo(QSize(800, 480));
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    {
        const QSize alt = ansicht->size();
        auto *veraenderbar = const_cast<QWidget *>(ansicht);
        // The view is resized only while it is rendered and then restored; the cast is needed
        // because the method is const. A 600x500 view is drawn at 800x500.
        veraenderbar->resize(groesse);
        QPainter maler(&bild);
        ansicht->render(&maler);
        veraenderbar->resize(alt);
    }
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    // The PNG bytes go into memory, to be written to a file or handed to the printer.
    bild.save(&puffer, "PNG");
    return png;
}

bool frmStatistik::diagrammSpeichern(const QString &pfad) const
{
    // QSaveFile writes to a temporary file, and only commit() replaces the target. Each early
    // return leaves the existing file untouched.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // The choice between PDF and PNG is made by extension only, ignoring case; anything that is
    // not ".pdf" is written as PNG.
    if (pfad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        const Blatt &blatt = m_blaetter[m_tabSeiten->currentIndex()];
        QPdfWriter pdf(&datei);
        pdf.setTitle(QStringLiteral("Lexibor – Statistik: ") + blatt.titel);
        pdf.setCreator(QStringLiteral("Lexibor"));
        pdf.setPageOrientation(QPageLayout::Landscape);
        // At 96 dpi one PDF pixel matches a widget pixel, so the scale below works in widget
        // sizes.
        pdf.setResolution(96);
        QPainter maler;
        if (!maler.begin(&pdf))
            return false;
        QFont schrift = font();
        schrift.setPointSize(14);
        schrift.setBold(true);
        maler.setFont(schrift);
        const QRect seite = pdf.pageLayout().paintRectPixels(pdf.resolution());
        // A two-line band for the heading; the chart is drawn below it.
        const int kopf = QFontMetrics(schrift, &pdf).height() * 2;
        maler.drawText(QRect(0, 0, seite.width(), kopf), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("Statistik: %1 (%2)").arg(blatt.titel, umfangText()));
        // Drawn as vectors, so its texts stay texts in the PDF.
        QWidget *ansicht = blatt.diagramm;
        const QSize groesse = ansicht->size().expandedTo(QSize(800, 480));
        // The chart is scaled to fit both the width and the height left under the heading, keeping
        // its proportions. With 1050 x 700 px free and an 800x480 chart: min(1.3125, 1.458) gives
        // 1.3125.
        const double massstab =
            std::min(double(seite.width()) / groesse.width(), double(seite.height() - kopf) / groesse.height());
        maler.translate(0, kopf);
        maler.scale(massstab, massstab);
        auto *veraenderbar = const_cast<QWidget *>(ansicht);
        const QSize alt = ansicht->size();
        veraenderbar->resize(groesse);
        // Only the view and its children are drawn, without the window background.
        ansicht->render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
        veraenderbar->resize(alt);
        if (!maler.end())
            return false;
    } else {
        if (datei.write(bildDesDiagramms()) < 0)
            return false;
    }
    return datei.commit();
}

void frmStatistik::speichern()
{
    const Blatt &blatt = m_blaetter[m_tabSeiten->currentIndex()];
    QFileDialog dialog(this, QStringLiteral("Diagramm speichern"));
    dialog.setObjectName(QStringLiteral("dlgSpeichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("PDF-Dokument (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("Statistik - %1.png").arg(blatt.titel));
    // The default suffix follows the chosen filter, so a name typed without an extension gets the
    // matching one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.contains(QLatin1String("pdf")) ? QStringLiteral("pdf") : QStringLiteral("png"));
    });
    // If the dialog is cancelled, nothing is saved and no message is shown.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString pfad = dialog.selectedFiles().first();
    // On failure the message shows the path with the platform's separators.
    if (!diagrammSpeichern(pfad))
        m_umgebung.dienste.meldungen.zeigen(QStringLiteral("Das Diagramm konnte nicht in \"%1\" gespeichert werden.")
                                                .arg(QDir::toNativeSeparators(pfad)),
                                            titel, Symbol::Fehler);
}

void frmStatistik::drucken()
{
    const Blatt &blatt = m_blaetter[m_tabSeiten->currentIndex()];
    const Statistik::Druckergebnis ergebnis =
        Statistik::drucken(m_umgebung.dienste.drucker, QStringLiteral("Statistik: ") + blatt.titel, umfangText(),
                           m_umgebung.dienste.uhr.jetzt(), bildDesDiagramms());
    // Only a failed print is reported; any other result passes silently.
    if (ergebnis == Statistik::Druckergebnis::Fehlgeschlagen)
        m_umgebung.dienste.meldungen.zeigen(QStringLiteral("Das Diagramm konnte nicht gedruckt werden."), titel,
                                            Symbol::Fehler);
}

QString frmStatistik::groesseText(const QSize &groesse)
{
    // The size is stored as "widthxheight", for example "960x680".
    return QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height());
}

// Each side takes 1 to 5 digits. Any other text gives an invalid QSize, which the constructor
// ignores. "0x0" is valid and is then enlarged to 640x480.
QSize frmStatistik::groesseAus(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch treffer = form.match(text);
    if (!treffer.hasMatch())
        return {};
    return QSize(treffer.captured(1).toInt(), treffer.captured(2).toInt());
}

void frmStatistik::setVisible(bool sichtbar)
{
    // The size is written only when a visible dialog is being hidden, which happens when it
    // closes. Repeated hide calls write nothing.
    if (!sichtbar && isVisible()) {
        // A maximised window keeps the size it had before.
        const QSize groesse = isMaximized() ? normalGeometry().size() : size();
        m_umgebung.dienste.einstellungsspeicher.schreiben(fensterAbschnitt, fensterSchluessel, groesseText(groesse));
    }
    Dialog::setVisible(sichtbar);
}
