/*
 * Constructs Knopf as a QPushButton under eltern; dienst_ is default-constructed alongside it.
 */
#include "widgets/Knopf.h"

#include "core/Sauber.h"

Knopf::Knopf(QWidget *eltern)
    : QPushButton(eltern)
{
}
