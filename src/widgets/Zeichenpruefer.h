#pragma once

#include <QValidator>

#include <functional>

class Meldungen;
class QLineEdit;

// Keeps refused characters out of a text box, typed or pasted alike: they are dropped
// and the system beeps, as for a swallowed key.
class Zeichenpruefer : public QValidator
{
    Q_OBJECT

public:
    Zeichenpruefer(std::function<bool(QChar)> erlaubt, Meldungen &meldungen, QObject *parent = nullptr);

    State validate(QString &eingabe, int &stelle) const override;

private:
    std::function<bool(QChar)> m_erlaubt;
    Meldungen &m_meldungen;
};

// Puts a Zeichenpruefer on the text box (see core/Namen.h for the rules, e.g.
// Zeichenfilter::lektionsnameErlaubt).
void ZeichenfilterSetzen(QLineEdit *feld, std::function<bool(QChar)> erlaubt, Meldungen &meldungen);
