#include "versuch.h"

namespace wuerfel {

std::int64_t Versuchsreihe(std::int64_t anzahl, Zufallsquelle& quelle)
{
    std::int64_t treffer = 0;
    for (std::int64_t i = 0; i < anzahl; ++i) {
        treffer += Versuch(quelle);
    }
    return treffer;
}

}  // namespace wuerfel
