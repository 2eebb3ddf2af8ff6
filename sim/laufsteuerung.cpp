// SPDX-License-Identifier: MIT

#include "laufsteuerung.h"

#include "texte.h"
#include "versuchsreihe.h"

namespace wuerfel {

void Laufsteuerung::Start()
{
    anzahl_ = 0;
    treffer_ = 0;
    timer_.setInterval(startPeriode);
}

void Laufsteuerung::Stop()
{
    timer_.setInterval(0);
}

void Laufsteuerung::Weiter()
{
    timer_.setInterval(weiterPeriode);
}

void Laufsteuerung::Schneller()
{
    if (timer_.Interval() > 1) {
        timer_.setInterval(timer_.Interval() >> 1);
    }
}

Anzeige Laufsteuerung::Tick(std::string_view dezimaltrenner)
{
    const std::uint32_t periode = timer_.Interval();
    const std::uint32_t stapel = Stapelgroesse(periode);
    Anzeige anzeige{Zahltext(anzahl_), Prozenttext(treffer_, anzahl_, dezimaltrenner), Ratentext(stapel, periode)};
    anzahl_ += stapel;
    treffer_ += Versuchsreihe(stapel, quelle_);
    return anzeige;
}

}  // namespace wuerfel
