/*
 * Declares AbfrageOeffnen; a forward-declared QWidget is all that callers pull in.
 */
#pragma once

class QWidget;

void AbfrageOeffnen(QWidget *eltern);
