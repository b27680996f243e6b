#pragma once

#include <QString>

class Informationsrahmen;
class QWidget;

// The "Information" frame that heads the editing dialogs, with the names they give its
// parts: frame "frmInformation", picture "imgInformation", text "lblInfoText". The
// text wraps at the given width.
Informationsrahmen *InformationAnlegen(const QString &text, int textbreite, QWidget *parent);
