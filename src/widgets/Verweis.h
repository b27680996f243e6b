#pragma once

#include <QLabel>

// A web or mail address shown as a link: blue, underlined, the hand pointer over it.
// A click, or Enter or Space while it has the keyboard focus, emits geklickt.
class Verweis : public QLabel
{
    Q_OBJECT

public:
    explicit Verweis(const QString &text, QWidget *parent = nullptr);

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_gedrueckt = false;
};
