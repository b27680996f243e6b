/*
 * Main window whose child Knopf, when clicked, calls AbfrageOeffnen with this window as parent.
 */
#include "shell/frmHaupt.h"

#include "core/Sauber.h"
#include "testing/ui/Einstieg.h"
#include "widgets/Knopf.h"

frmHaupt::frmHaupt(QWidget *eltern)
    : QMainWindow(eltern)
{
    connect(new Knopf(this), &QPushButton::clicked, this, [this] { AbfrageOeffnen(this); });
}
