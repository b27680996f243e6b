#include "exchange/ui/Einstieg.h"

#include "exchange/ui/frmExport.h"
#include "exchange/ui/frmImport.h"

void ExportOeffnen(Umgebung &umgebung, QWidget *eltern)
{
    frmExport dialog(umgebung, eltern);
    dialog.exec();
}

void ImportOeffnen(Umgebung &umgebung, QWidget *eltern, const std::function<void(QWidget *eltern)> &spracheHinzufuegen)
{
    frmImport dialog(umgebung, spracheHinzufuegen, eltern);
    dialog.exec();
}
