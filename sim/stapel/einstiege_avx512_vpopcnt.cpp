// SPDX-License-Identifier: MIT

#include "einstiege.h"
#include "einstiege_avx512.h"

// The AVX-512 tables whose bits are counted by VPOPCNTD, for processors with
// VPOPCNTDQ (einstiege_avx512.h).

namespace wuerfel::stapel {

constinit const Einstiege avx512VpopcntEinstiege = Avx512<Bitzaehlung::vpopcnt>::einstiege;
constinit const Einstiege avx512VpopcntEinstiegeEinesWuerfels = Avx512<Bitzaehlung::vpopcnt>::einstiegeEinesWuerfels;

}  // namespace wuerfel::stapel
