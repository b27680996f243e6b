#include "platform/qt/QtDrucker.h"

#include "core/Programm.h"
#include "platform/qt/Qtteile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr double twipsProZoll = 1440.0;

QWidget *besitzer()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

double punkteProTwip(const QPrinter &printer)
{
    return printer.resolution() / twipsProZoll;
}

int seitenbreite(const QPrinter &printer)
{
    return qRound(printer.pageRect(QPrinter::DevicePixel).width() / punkteProTwip(printer));
}

// Sets one line at y (twips), at the top of a new page when it no longer fits, and
// moves y below it. Without a painter only the position moves. False when the new
// page failed.
int seitenhoehe(const QPrinter &printer)
{
    return qRound(printer.pageRect(QPrinter::DevicePixel).height() / punkteProTwip(printer));
}

// Goes to the top of a new page when hoehe twips no longer fit below y. False when the new
// page failed.
bool platzSchaffen(QPrinter &printer, QPainter *painter, int &y, double hoehe)
{
    bool ok = true;
    if (y > 0 && y + hoehe > seitenhoehe(printer)) {
        if (painter)
            ok = printer.newPage();
        y = 0;
    }
    return ok;
}

bool zeileSetzen(QPrinter &printer, QPainter *painter, const QFont &schrift, int &y, const QString &text)
{
    const double f = punkteProTwip(printer);
    const QFontMetrics metrik(schrift, &printer);
    const int hoehe = qRound(metrik.height() / f);
    const bool ok = platzSchaffen(printer, painter, y, hoehe);
    if (painter)
        painter->drawText(QPointF(0, y * f + metrik.ascent()), text);
    y += hoehe;
    return ok;
}

// Sets a picture at y (twips) as it would stand on a screen of 96 dots per inch, narrowed to
// the page's width, at the top of a new page when it no longer fits, and moves y below it.
bool bildSetzen(QPrinter &printer, QPainter *painter, const QImage &bild, int &y)
{
    const double f = punkteProTwip(printer);
    const double twipsProPunkt = twipsProZoll / 96.0;
    double breite = bild.width() * twipsProPunkt;
    double hoehe = bild.height() * twipsProPunkt;
    const double enger = std::min({1.0, seitenbreite(printer) / breite, seitenhoehe(printer) / hoehe});
    breite *= enger;
    hoehe *= enger;
    const bool ok = platzSchaffen(printer, painter, y, hoehe);
    if (painter)
        painter->drawImage(QRectF(0, y * f, breite * f, hoehe * f), bild);
    y += qRound(hoehe);
    return ok;
}

void linieSetzen(const QPrinter &printer, QPainter &painter, int x1, int y1, int x2, int y2)
{
    const double f = punkteProTwip(printer);
    // Half a point: a hairline of the printer's resolution may vanish on paper.
    painter.save();
    painter.setPen(QPen(Qt::black, 10 * f));
    painter.drawLine(QPointF(x1 * f, y1 * f), QPointF(x2 * f, y2 * f));
    painter.restore();
}

} // namespace

QtDrucker::QtDrucker()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_schrift(QStringLiteral("Arial"), 10)
{
    m_printer->setDocName(Programmtitel());
    // Room for a line of 72 characters of a 12 point monospaced font on A4 and Letter alike.
    m_printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

QtDrucker::~QtDrucker()
{
    if (m_painter)
        m_painter->end();
}

void QtDrucker::pdfAusgabe(const QString &datei)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(datei);
    m_gewaehlt = true;
    m_pdfDatei = datei;
}

bool QtDrucker::druckerWaehlen()
{
    // The output is fixed to a file: there is no printer to choose.
    if (!m_pdfDatei.isEmpty())
        return true;
    // Without an installed printer the dialog can only print into a file: suggest one.
    if (m_printer->outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
        QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
            ordner = QDir::homePath();
        m_printer->setOutputFileName(QDir(ordner).filePath(QStringLiteral("Lexibor.pdf")));
    }
    QPrintDialog dialog(m_printer.get(), besitzer());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // The program prints whole documents line by line: no page ranges, no selection. Printing
    // into a file stays offered, so a PDF can be made where no printer is installed.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_gewaehlt = true;
    return true;
}

void QtDrucker::schriftSetzen(const QString &name, int punkt, bool fett)
{
    m_schrift = QFont(name, punkt, fett ? QFont::Bold : QFont::Normal);
    if (name.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
        m_schrift.setStyleHint(QFont::TypeWriter);
    m_schrift.setFixedPitch(m_schrift.styleHint() == QFont::TypeWriter);
    if (m_vorschau) {
        Schritt schrift;
        schrift.art = Schritt::Art::Schrift;
        schrift.schrift = m_schrift;
        m_schritte.append(schrift);
    } else if (m_painter) {
        m_painter->setFont(m_schrift);
    }
}

bool QtDrucker::beginnen()
{
    if (m_painter)
        return true;
    if (m_fehler)
        return false;
    // Without an installed printer the document needs a file: the print dialog offers one.
    if (!m_gewaehlt && QPrinterInfo::availablePrinters().isEmpty() && !druckerWaehlen()) {
        m_fehler = true;
        return false;
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        m_fehler = true;
        return false;
    }
    m_painter->setFont(m_schrift);
    m_x = 0;
    m_y = 0;
    return true;
}

void QtDrucker::zeileDrucken(const QString &text)
{
    if (m_vorschau) {
        Schritt zeile;
        zeile.art = Schritt::Art::Zeile;
        zeile.text = text;
        m_schritte.append(zeile);
        zeileSetzen(*m_printer, nullptr, m_schrift, m_y, text);
        return;
    }
    if (!beginnen())
        return;
    if (!zeileSetzen(*m_printer, m_painter.get(), m_schrift, m_y, text))
        m_fehler = true;
    m_x = 0;
}

int QtDrucker::aktuelleX() const
{
    return m_x;
}

int QtDrucker::aktuelleY() const
{
    return m_y;
}

int QtDrucker::druckbareBreite() const
{
    return seitenbreite(*m_printer);
}

void QtDrucker::linieZeichnen(int x1, int y1, int x2, int y2)
{
    if (m_vorschau) {
        Schritt linie;
        linie.art = Schritt::Art::Linie;
        linie.x1 = x1;
        linie.dy1 = y1 - m_y;
        linie.x2 = x2;
        linie.dy2 = y2 - m_y;
        linie.bisRand = x2 >= druckbareBreite();
        m_schritte.append(linie);
        return;
    }
    if (!beginnen())
        return;
    linieSetzen(*m_printer, *m_painter, x1, y1, x2, y2);
}

void QtDrucker::bildDrucken(const QByteArray &png)
{
    const QImage bild = QImage::fromData(png, "PNG");
    if (bild.isNull())
        return;
    if (m_vorschau) {
        Schritt schritt;
        schritt.art = Schritt::Art::Bild;
        schritt.bild = bild;
        m_schritte.append(schritt);
        bildSetzen(*m_printer, nullptr, bild, m_y);
        return;
    }
    if (!beginnen())
        return;
    if (!bildSetzen(*m_printer, m_painter.get(), bild, m_y))
        m_fehler = true;
    m_x = 0;
}

void QtDrucker::vorschauBeginnen()
{
    m_vorschau = true;
    m_vorschauSchrift = m_schrift;
    m_schritte.clear();
    m_x = 0;
    m_y = 0;
}

bool QtDrucker::malen(QPrinter &ziel) const
{
    QPainter painter;
    if (!painter.begin(&ziel))
        return false;
    QFont schrift = m_vorschauSchrift;
    painter.setFont(schrift);
    bool ok = true;
    int y = 0;
    for (const Schritt &schritt : m_schritte) {
        switch (schritt.art) {
        case Schritt::Art::Schrift:
            schrift = schritt.schrift;
            painter.setFont(schrift);
            break;
        case Schritt::Art::Zeile:
            ok = zeileSetzen(ziel, &painter, schrift, y, schritt.text) && ok;
            break;
        case Schritt::Art::Bild:
            ok = bildSetzen(ziel, &painter, schritt.bild, y) && ok;
            break;
        case Schritt::Art::Linie:
            linieSetzen(ziel, painter, schritt.x1, y + schritt.dy1, schritt.bisRand ? seitenbreite(ziel) : schritt.x2,
                        y + schritt.dy2);
            break;
        }
    }
    return painter.end() && ok;
}

bool QtDrucker::alsPdfSpeichern(QWidget *fenster) const
{
    QString datei = m_pdfDatei;
    if (datei.isEmpty()) {
        QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
            ordner = QDir::homePath();
        datei = QFileDialog::getSaveFileName(fenster, QStringLiteral("Als PDF speichern"),
                                             QDir(ordner).filePath(QStringLiteral("Lexibor.pdf")),
                                             QStringLiteral("PDF-Dokumente (*.pdf)"));
        if (datei.isEmpty())
            return true;
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei);
    pdf.setPageLayout(m_printer->pageLayout());
    pdf.setDocName(m_printer->docName());
    return malen(pdf);
}

bool QtDrucker::vorschauZeigen()
{
    if (!m_vorschau)
        return dokumentBeenden();
    m_vorschau = false;
    m_x = 0;
    m_y = 0;

    QPrintPreviewDialog vorschau(m_printer.get(), besitzer());
    vorschau.setObjectName(QStringLiteral("frmSeitenansicht"));
    vorschau.setWindowTitle(QStringLiteral("Seitenansicht"));
    // Room for a whole page and for every button of the tool bar, the PDF one included.
    if (const QScreen *bildschirm = vorschau.screen()) {
        const QRect frei = bildschirm->availableGeometry();
        vorschau.resize(std::min(960, frei.width()), std::min(1000, frei.height() * 9 / 10));
    }
    // The last painting before the dialog is accepted is the one on the printer.
    bool gemalt = true;
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&](QPrinter *ziel) { gemalt = malen(*ziel); });
    bool gespeichert = true;
    if (auto *leiste = vorschau.findChild<QToolBar *>()) {
        auto *pdf = new QAction(QStringLiteral("Als PDF speichern ..."), &vorschau);
        pdf->setObjectName(QStringLiteral("actAlsPdfSpeichern"));
        pdf->setToolTip(QStringLiteral("Als PDF speichern"));
        QObject::connect(pdf, &QAction::triggered, &vorschau, [&] {
            gespeichert = alsPdfSpeichern(&vorschau);
            vorschau.done(QDialog::Rejected);
        });
        // First in the bar, so a narrow window does not push it into the overflow menu.
        QAction *erste = leiste->actions().value(0);
        leiste->insertAction(erste, pdf);
        leiste->insertSeparator(erste);
    }
    // The box of the page number is Qt's own and has no name for a screen reader; the zoom
    // box's text box belongs to its combo box, which has one.
    for (QLineEdit *feld : vorschau.findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(feld->parentWidget()) && feld->accessibleName().isEmpty())
            feld->setAccessibleName(QStringLiteral("Seite"));
    }
    QtTeileBenennen(&vorschau);
    const int ergebnis = vorschau.exec();
    m_schritte.clear();
    return gespeichert && (ergebnis != QDialog::Accepted || gemalt);
}

bool QtDrucker::dokumentBeenden()
{
    if (m_vorschau)
        return vorschauZeigen();
    bool ok = !m_fehler;
    if (m_painter) {
        ok = m_painter->end() && ok;
        m_painter.reset();
    } else if (!m_fehler) {
        ok = true; // nothing was printed
    }
    m_fehler = false;
    m_x = 0;
    m_y = 0;
    return ok;
}
