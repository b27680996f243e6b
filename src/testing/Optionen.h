#pragma once

#include <QString>

#include <optional>

// The whole-number part of the number a time box's text starts with, as the box shows
// it once it is left: "12.7" gives "12", " 200 s" gives "200", "-3.9" gives "-3"; a
// text that does not start with a number gives "0".
QString GanzzahlTeil(const QString &text);

// The number a number box holds when its whole-number part lies from mindestens to
// hoechstens; nothing otherwise.
std::optional<int> ZahlAusText(const QString &ganzzahl, int mindestens, int hoechstens);

// The refusal of a number outside mindestens to hoechstens.
QString BereichText(int mindestens, int hoechstens);
