#pragma once

#include <QToolButton>

#include <functional>

class Vorleser;

// The speaker button beside a side of an entry: reads that side aloud in its language's voice.
// It asks the window for the text when pressed, so it always reads what is shown. Greyed, with
// the reason as its tool tip, while the engine starts, while it reads, or when the language
// has no voice; absent when the program was built without a speech engine. Showing it starts
// the engine in the background.
class Vorlesenknopf : public QToolButton
{
    Q_OBJECT

public:
    // sprache: "Deutsch" for the German side, else the language's name.
    Vorlesenknopf(Vorleser &vorleser, std::function<QString()> text, const QString &sprache, QWidget *parent = nullptr);

    void spracheSetzen(const QString &sprache);
    const QString &sprache() const { return m_sprache; }
    // Reads the text now, as a press does; nothing when the button is greyed.
    void vorlesen();
    // Asks the Vorleser anew (the window calls it when its text changed from empty).
    void aktualisieren();

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    Vorleser &m_vorleser;
    std::function<QString()> m_text;
    QString m_sprache;
};
