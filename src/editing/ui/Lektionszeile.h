#pragma once

class QHBoxLayout;
class QLabel;
class QWidget;

// The line "Aktuelle Lektion: <lesson>" with the small information picture that the
// entry dialog and the vocabulary editor show (imgInfo, lblAktuelleLektion, lblLektion).
struct Lektionszeile
{
    QHBoxLayout *layout;
    // lblLektion: the lesson's name goes here.
    QLabel *lektion;
};

Lektionszeile LektionszeileErstellen(QWidget *eltern);
