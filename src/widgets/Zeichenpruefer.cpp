/*
 * A validator that strips refused characters instead of rejecting the input, moves the caret back
 * by each one removed before it, and beeps once per edit that lost any.
 */
#include "widgets/Zeichenpruefer.h"

#include "platform/Meldungen.h"

#include <QLineEdit>

Zeichenpruefer::Zeichenpruefer(std::function<bool(QChar)> erlaubt, Meldungen &meldungen, QObject *parent)
    : QValidator(parent)
    , m_erlaubt(std::move(erlaubt))
    , m_meldungen(meldungen)
{
}

QValidator::State Zeichenpruefer::validate(QString &eingabe, int &stelle) const
{
    QString gefiltert;
    gefiltert.reserve(eingabe.size());
    int neueStelle = stelle;
    for (int i = 0; i < eingabe.size(); ++i) {
        if (m_erlaubt(eingabe.at(i)))
            gefiltert.append(eingabe.at(i));
        else if (i < stelle)
            --neueStelle;
    }
    if (gefiltert.size() != eingabe.size()) {
        m_meldungen.signalton();
        eingabe = gefiltert;
        stelle = neueStelle;
    }
    return Acceptable;
}

void ZeichenfilterSetzen(QLineEdit *feld, std::function<bool(QChar)> erlaubt, Meldungen &meldungen)
{
    feld->setValidator(new Zeichenpruefer(std::move(erlaubt), meldungen, feld));
}
