#pragma once

#include "platform/Uhr.h"

#include <algorithm>
#include <cmath>

// Int(n × r + 1) of the random number r in [0, 1), as an index 0..n-1.
inline int ZufallsIndex(Zufall &zufall, int n)
{
    const int wert = static_cast<int>(std::floor(static_cast<double>(n) * static_cast<double>(zufall.naechste())));
    return std::clamp(wert, 0, n - 1);
}
