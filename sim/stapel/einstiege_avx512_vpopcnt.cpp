// SPDX-License-Identifier: MIT

#include "einstiege.h"
#include "einstiege_avx512.h"

// The AVX-512 table whose bits are counted by VPOPCNTD, for processors with
// VPOPCNTDQ (einstiege_avx512.h).

namespace wuerfel::stapel {

constinit const Einstiege avx512VpopcntEinstiege = Avx512<Bitzaehlung::vpopcnt>::einstiege;

}  // namespace wuerfel::stapel
