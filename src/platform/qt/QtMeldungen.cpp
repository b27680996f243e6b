/*
 * Shows messages and yes/no questions in QMessageBox with German button captions added by hand and
 * the Symbol mapped to a Qt icon. Each box runs modally over the active modal dialog, or else over
 * the active window.
 */
#include "platform/qt/QtMeldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon bildFuer(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Information:
        return QMessageBox::Information;
    case Symbol::Frage:
        return QMessageBox::Question;
    case Symbol::Ausrufezeichen:
        return QMessageBox::Warning;
    case Symbol::Fehler:
        return QMessageBox::Critical;
    }
    // Reached only for a Symbol value outside the cases listed.
    return QMessageBox::NoIcon;
}

QWidget *besitzer()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void QtMeldungen::zeigen(const QString &text, const QString &titel, Symbol symbol)
{
    QMessageBox box(bildFuer(symbol), titel, text, QMessageBox::NoButton, besitzer());
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // OK is both the default and the escape button, so Enter and Esc both close the box.
    box.setEscapeButton(ok);
    box.exec();
}

Antwort QtMeldungen::fragen(const QString &text, const QString &titel, Knoepfe knoepfe, Symbol symbol, Antwort vorgabe)
{
    QMessageBox box(bildFuer(symbol), titel, text, QMessageBox::NoButton, besitzer());
    QPushButton *ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    QPushButton *abbrechen = nullptr;
    if (knoepfe == Knoepfe::JaNeinAbbrechen) {
        abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.setEscapeButton(abbrechen);
    }
    // Ja is the default unless Nein was asked for. Abbrechen becomes the default only when that
    // button exists; otherwise that request also falls back to Ja.
    QPushButton *standard = ja;
    if (vorgabe == Antwort::Nein)
        standard = nein;
    else if (vorgabe == Antwort::Abbrechen && abbrechen)
        standard = abbrechen;
    box.setDefaultButton(standard);
    box.exec();
    if (box.clickedButton() == ja)
        return Antwort::Ja;
    if (box.clickedButton() == nein)
        return Antwort::Nein;
    // Any outcome other than Ja or Nein counts as Abbrechen when that button exists, and as Nein
    // otherwise.
    return abbrechen ? Antwort::Abbrechen : Antwort::Nein;
}

void QtMeldungen::signalton()
{
    QApplication::beep();
}
