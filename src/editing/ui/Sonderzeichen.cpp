#include "editing/ui/Sonderzeichen.h"

// The picker window comes with the entry dialog; until then nothing is chosen.
QString SonderzeichenWaehlen(Umgebung &umgebung, QWidget *parent)
{
    Q_UNUSED(umgebung);
    Q_UNUSED(parent);
    return QString();
}
