// SPDX-License-Identifier: MIT

#include "einstiege_avx512.h"
#include "einstiege.h"

// The AVX-512 tables whose bits are counted by a table (einstiege_avx512.h).

namespace wuerfel::stapel {

constinit const Einstiege avx512Einstiege = Avx512<Bitzaehlung::tabelle>::einstiege;
constinit const Einstiege avx512EinstiegeEinesWuerfels = Avx512<Bitzaehlung::tabelle>::einstiegeEinesWuerfels;

}  // namespace wuerfel::stapel
