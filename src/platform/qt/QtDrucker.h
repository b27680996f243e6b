#pragma once

#include "platform/Drucker.h"

#include <QFont>
#include <QImage>
#include <QList>

#include <memory>

class QPainter;
class QPrinter;

// The system's printer through QPrinter. Where no printer is installed, the print
// dialog offers printing into a PDF file; pdfAusgabe() prints into a file directly.
//
// A document for the preview is only collected; the preview (QPrintPreviewDialog) lays
// it out again on whatever printer and page the user picks there, prints it, or saves
// it as a PDF.
class QtDrucker final : public Drucker
{
public:
    QtDrucker();
    ~QtDrucker() override;

    // Every later document goes into this PDF file instead of a printer; choosing a
    // printer then shows no dialog, and saving a preview as PDF asks for no file name.
    void pdfAusgabe(const QString &datei);

    bool druckerWaehlen() override;
    void schriftSetzen(const QString &name, int punkt, bool fett) override;
    void zeileDrucken(const QString &text) override;
    int aktuelleX() const override;
    int aktuelleY() const override;
    int druckbareBreite() const override;
    void linieZeichnen(int x1, int y1, int x2, int y2) override;
    void bildDrucken(const QByteArray &png) override;
    bool dokumentBeenden() override;
    void vorschauBeginnen() override;
    bool vorschauZeigen() override;

private:
    // One step of a collected document; lines are placed relative to the current line.
    struct Schritt
    {
        enum class Art { Schrift, Zeile, Linie, Bild } art = Art::Zeile;
        QFont schrift;
        QImage bild;
        QString text;
        int x1 = 0;
        int dy1 = 0;
        int x2 = 0;
        int dy2 = 0;
        // The line ends at the right edge of whatever page it is laid out on.
        bool bisRand = false;
    };

    bool beginnen();
    // Lays the collected document out on the printer; false when that printing failed.
    bool malen(QPrinter &ziel) const;
    bool alsPdfSpeichern(QWidget *besitzer) const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QFont m_schrift;
    QString m_pdfDatei;
    bool m_gewaehlt = false;
    bool m_fehler = false;
    int m_x = 0; // twips
    int m_y = 0; // twips
    bool m_vorschau = false;
    QFont m_vorschauSchrift;
    QList<Schritt> m_schritte;
};
