#pragma once

#include "platform/Hilfe.h"

#include <QPointer>
#include <QString>

class Meldungen;
class QTextBrowser;

// The help file "lx99.hlp" in the program folder is an HTML document with one
// anchor per context number ("kontext4"); this viewer shows it.
class QtHilfe final : public Hilfe
{
public:
    QtHilfe(const QString &hilfedatei, Meldungen &meldungen);
    ~QtHilfe() override;

    void themaZeigen(int kontext) override;
    void themenfensterZeigen() override;
    void hilfeZurHilfeZeigen() override;

private:
    bool anzeigen(const QString &anker);

    QString m_hilfedatei;
    Meldungen &m_meldungen;
    QPointer<QTextBrowser> m_fenster;
};
