#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// Gives the window's command keys to the commands wherever the focus is. A text box or a
// list claims Ctrl+A, Ctrl+V and the like for itself before the window's shortcuts see
// them; on the controls this filter watches, a key that is the shortcut of one of the
// actions goes to that action, and every other key stays the control's.
class Befehlstastenvorrang : public QObject
{
    Q_OBJECT

public:
    Befehlstastenvorrang(QList<QAction *> aktionen, QObject *parent);

    // Watches every control of the window that can take the focus.
    void ueberwachen(QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    QList<QAction *> m_aktionen;
};
