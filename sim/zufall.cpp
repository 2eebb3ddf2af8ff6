#include "zufall.h"

namespace wuerfel {

Zufallsquelle programmZufall;

}  // namespace wuerfel
