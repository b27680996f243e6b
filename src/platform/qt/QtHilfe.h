#pragma once

#include "platform/Hilfe.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <memory>

class Hilfefenster;
class Meldungen;

// The help file "lx99.hlp" in the program folder, shown in the program's own help window
// (see platform/Hilfedatei.h for its format). A file that is missing or unreadable, or
// that lacks the topic asked for, is reported through the messages.
class QtHilfe final : public Hilfe
{
public:
    QtHilfe(const QString &hilfedatei, Meldungen &meldungen);
    ~QtHilfe() override;

    void themaZeigen(int kontext) override;
    void themenfensterZeigen() override;
    void hilfeZurHilfeZeigen() override;

    // The help window once it has been shown, else null.
    Hilfefenster *fenster() const { return m_fenster.get(); }

    // The page that explains the help window; part of the program, not of the help file.
    static QUrl hilfeZurHilfeSeite() { return QUrl(QStringLiteral("qrc:/hilfe/hilfe-verwenden.html")); }

private:
    // Reads the help file when it is not read yet or has changed on the disk since (its
    // time or size); false, with the reason shown, when it cannot be used.
    bool dateiLaden(bool melden);
    Hilfefenster &fensterBereitstellen();
    void fensterZeigen();

    QString m_hilfedatei;
    Meldungen &m_meldungen;
    std::unique_ptr<Hilfefenster> m_fenster;
    // The file as it stood when the window's topics were read from it.
    QDateTime m_gelesenZeit;
    qint64 m_gelesenGroesse = -1;
};
