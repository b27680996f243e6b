#pragma once

#include "platform/Drucker.h"

#include <QFont>

#include <memory>

class QPainter;
class QPrinter;

// The system's printer through QPrinter. Where no printer is installed, the print
// dialog offers printing into a PDF file; pdfAusgabe() prints into a file directly.
class QtDrucker final : public Drucker
{
public:
    QtDrucker();
    ~QtDrucker() override;

    // Every later document goes into this PDF file instead of a printer; choosing a
    // printer then shows no dialog.
    void pdfAusgabe(const QString &datei);

    bool druckerWaehlen() override;
    void schriftSetzen(const QString &name, int punkt, bool fett) override;
    void zeileDrucken(const QString &text) override;
    int aktuelleX() const override;
    int aktuelleY() const override;
    int druckbareBreite() const override;
    void linieZeichnen(int x1, int y1, int x2, int y2) override;
    bool dokumentBeenden() override;

private:
    bool beginnen();
    double punkteProTwip() const;
    int zeilenhoehe() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QFont m_schrift;
    QString m_pdfDatei;
    bool m_gewaehlt = false;
    bool m_fehler = false;
    int m_x = 0; // twips
    int m_y = 0; // twips
};
