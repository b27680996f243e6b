#include "review/ui/Einstieg.h"
