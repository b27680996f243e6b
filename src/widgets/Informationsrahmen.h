#pragma once

#include "widgets/Bilder.h"

#include <QGroupBox>

class QLabel;

// The framed picture with an explanation that heads most dialogs, named as in every
// dialog: "frmInformation" with "imgInformation" and "lblInfoText".
class Informationsrahmen : public QGroupBox
{
    Q_OBJECT

public:
    Informationsrahmen(const QString &titel, Bild bild, const QString &text, QWidget *parent = nullptr);

    QLabel *bild() const { return m_bild; }
    QLabel *text() const { return m_text; }

private:
    QLabel *m_bild;
    QLabel *m_text;
};
