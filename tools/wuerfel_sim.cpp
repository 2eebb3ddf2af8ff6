// SPDX-License-Identifier: MIT

// wuerfel-sim: the window's simulation without the window. Runs the same trials
// from the same fixed start and prints the texts the window would show.

#include "aufruf.h"
#include "ausgabe.h"
#include "fortschritt.h"
#include "periode.h"
#include "texte.h"
#include "theorie.h"
#include "verlauf.h"
#include "versuchsreihe.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace wuerfel;

void zwischenstaende(const Aufruf& aufruf, const std::string& trenner, Ausgabe& ausgabe)
{
    // Trials between progress reports: doubled while a portion takes less than
    // a quarter of a second, since each portion also starts the threads anew.
    std::int64_t portion = std::int64_t{1} << 22;
    constexpr std::int64_t groesstePortion = std::int64_t{1} << 30;
    const double p = Trefferwahrscheinlichkeit(aufruf.wuerfe);
    const std::string theorie = FormatiereProzentbild(100.0L * p, trenner) + "%";

    Zufallsquelle quelle{aufruf.start};
    Fortschritt fortschritt(aufruf.marken.back(), "Versuche");
    std::int64_t anzahl = 0;
    std::int64_t treffer = 0;
    ausgabe.schreibe(aufruf.theorie ? "Versuche\tTreffer\tProzent\tTheorie\tAbweichung\n"
                                    : "Versuche\tTreffer\tProzent\n");
    // The window's own run has a summary of the generator's period at hand.
    const bool fensterlauf = aufruf.start == 0 && aufruf.wuerfe == wuerfeProVersuch;
    for (const std::int64_t marke : aufruf.marken) {
        if (fensterlauf) {
            treffer = TrefferAusDerPeriode(marke);
            anzahl = marke;
        }
        while (anzahl < marke) {
            const auto beginn = std::chrono::steady_clock::now();
            const std::int64_t schritt = std::min(portion, marke - anzahl);
            treffer += ParalleleVersuchsreihe(schritt, quelle, aufruf.wuerfe, aufruf.faeden);
            anzahl += schritt;
            fortschritt.melde(anzahl);
            const bool schnell = std::chrono::steady_clock::now() - beginn < std::chrono::milliseconds(250);
            if (schnell && portion < groesstePortion) {
                portion *= 2;
            }
        }
        fortschritt.raeumeZeile();
        std::string zeile =
            Zahltext(anzahl) + '\t' + Zahltext(treffer) + '\t' + Prozenttext(treffer, anzahl, trenner).value_or("");
        if (aufruf.theorie) {
            zeile += '\t' + theorie + '\t' + Dezimaltext(Abweichung(treffer, anzahl, p), 2, trenner);
        }
        ausgabe.schreibe(zeile + '\n');
        ausgabe.leere();  // each checkpoint as soon as it is known
    }
}

void ziehungen(std::int64_t anzahl, std::uint32_t start, Ausgabe& ausgabe)
{
    constexpr std::int64_t zeilenJePortion = 1 << 16;
    Zufallsquelle quelle{start};
    Fortschritt fortschritt(anzahl, "Ziehungen");
    std::array<char, 2 * zeilenJePortion> puffer{};
    for (std::int64_t erledigt = 0; erledigt < anzahl;) {
        const std::int64_t zeilen = std::min(zeilenJePortion, anzahl - erledigt);
        for (std::int64_t i = 0; i < zeilen; ++i) {
            puffer[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + Zufall(6, quelle));
            puffer[static_cast<std::size_t>(2 * i + 1)] = '\n';
        }
        ausgabe.schreibe({puffer.data(), static_cast<std::size_t>(2 * zeilen)});
        erledigt += zeilen;
        fortschritt.melde(erledigt);
    }
    fortschritt.raeumeZeile();
}

int ausfuehren(const Aufruf& aufruf, const std::string& trenner)
{
    Ausgabe ausgabe(stdout);
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe: ausgabe.schreibe(hilfetext); break;
    case Aufruf::Art::Version: ausgabe.schreibe(std::string(programmname) + ' ' + WUERFEL_VERSION + '\n'); break;
    case Aufruf::Art::Ziehungen: ziehungen(aufruf.ziehungen, aufruf.start, ausgabe); break;
    case Aufruf::Art::Zwischenstaende: zwischenstaende(aufruf, trenner, ausgabe); break;
    case Aufruf::Art::Verlauf:
        schreibeDateiGanz(aufruf.verlaufsdatei, VerlaufAlsSvg(berechneVerlauf(aufruf.verlaufsversuche, aufruf.wuerfe,
                                                                              aufruf.start, aufruf.faeden),
                                                              aufruf.wuerfe, trenner));
        break;
    }
    ausgabe.schliesse();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    const std::string trenner = DezimaltrennerDerUmgebung();
    std::setlocale(LC_NUMERIC, "C");  // numbers are written with `trenner`, not by the C library
    const auto scheitere = [](const std::exception& fehler, int status) {
        std::fprintf(stderr, "%s: %s\n", programmname, fehler.what());
        return status;
    };
    try {
        return ausfuehren(leseAufruf(argc, argv), trenner);
    } catch (const Aufruffehler& fehler) {
        return scheitere(fehler, 2);
    } catch (const DateiNichtAnlegbar& fehler) {
        return scheitere(fehler, 2);
    } catch (const Schreibfehler& fehler) {
        return scheitere(fehler, 1);
    }
}
