#pragma once

// An entry header that drags its window header along.
#include "search/ui/frmSuchen.h"

void SucheOeffnen(QWidget *eltern);
