#include "platform/qt/QtDrucker.h"

#include "core/Programm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

constexpr double twipsProZoll = 1440.0;

QWidget *besitzer()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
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
    if (m_painter)
        m_painter->setFont(m_schrift);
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

double QtDrucker::punkteProTwip() const
{
    return m_printer->resolution() / twipsProZoll;
}

int QtDrucker::zeilenhoehe() const
{
    const QFontMetrics metrik(m_schrift, m_printer.get());
    return qRound(metrik.height() / punkteProTwip());
}

void QtDrucker::zeileDrucken(const QString &text)
{
    if (!beginnen())
        return;
    const int hoehe = zeilenhoehe();
    const int seitenhoehe = qRound(m_printer->pageRect(QPrinter::DevicePixel).height() / punkteProTwip());
    if (m_y > 0 && m_y + hoehe > seitenhoehe) {
        if (!m_printer->newPage())
            m_fehler = true;
        m_y = 0;
    }
    const QFontMetrics metrik(m_schrift, m_printer.get());
    m_painter->drawText(QPointF(m_x * punkteProTwip(), m_y * punkteProTwip() + metrik.ascent()), text);
    m_x = 0;
    m_y += hoehe;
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
    return qRound(m_printer->pageRect(QPrinter::DevicePixel).width() / punkteProTwip());
}

void QtDrucker::linieZeichnen(int x1, int y1, int x2, int y2)
{
    if (!beginnen())
        return;
    const double f = punkteProTwip();
    // Half a point: a hairline of the printer's resolution may vanish on paper.
    m_painter->save();
    m_painter->setPen(QPen(Qt::black, 10 * f));
    m_painter->drawLine(QPointF(x1 * f, y1 * f), QPointF(x2 * f, y2 * f));
    m_painter->restore();
}

bool QtDrucker::dokumentBeenden()
{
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
