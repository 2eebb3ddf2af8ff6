// SPDX-License-Identifier: MIT

#include "laufsteuerung.h"

#include "texte.h"
#include "versuchsstapel.h"
#include "zahlen.h"

namespace wuerfel {

// Counts trials and hits over timer ticks, with the timer's interval as the only record of the
// speed. Start clears the counters but not the random source; Tick turns the interval into a batch
// size and adds that batch.
void Laufsteuerung::Start()
{
    anzahl_ = 0;
    treffer_ = 0;
    zeitgeber_.setInterval(startPeriode);
}

void Laufsteuerung::Stop()
{
    zeitgeber_.setInterval(0);
}

void Laufsteuerung::Weiter()
{
    zeitgeber_.setInterval(weiterPeriode);
}

void Laufsteuerung::Schneller()
{
    // From 512 it takes nine halvings to reach 1, which stays; so does 0.
    if (zeitgeber_.Interval() > 1) {
        zeitgeber_.setInterval(zeitgeber_.Interval() >> 1);
    }
}

Anzeige Laufsteuerung::Tick(std::string_view dezimaltrenner, std::uint32_t ticks)
{
    const std::uint32_t periode = zeitgeber_.Interval();
    const std::uint32_t stapel = Stapelgroesse(periode);
    if (ticks > 1) {
        // Widened before multiplying, so the product is not cut to 32 bits.
        laufe(std::int64_t{stapel} * (ticks - 1));  // the batches of the ticks before the last, as one
    }
    Anzeige anzeige{Zahltext(anzahl_), Prozenttext(treffer_, anzahl_, dezimaltrenner), Ratentext(stapel, periode)};
    laufe(stapel);
    return anzeige;
}

void Laufsteuerung::laufe(std::int64_t versuche)
{
    anzahl_ += versuche;
    treffer_ += Versuchsstapel(versuche, quelle_);
}

}  // namespace wuerfel
