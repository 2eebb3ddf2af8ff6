// SPDX-License-Identifier: MIT

// wuerfel-sim: the window's simulation without the window. Runs the same trials
// from the same fixed start and prints the texts the window would show.

#include "aufruf.h"
#include "ausgabe.h"
#include "fortschritt.h"
#include "hilfetext.h"
#include "periode.h"
#include "texte.h"
#include "theorie.h"
#include "verlauf.h"
#include "versuchslauf.h"
#include "wuerfel_version.h"
#include "zieldatei.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace wuerfel;

void zwischenstaende(const Aufruf& aufruf, const std::string& trenner, Ausgabe& ausgabe)
{
    const double p = Trefferwahrscheinlichkeit(aufruf.wuerfe);
    const std::string theorie = formatiereProzentbild(100.0L * p, trenner) + "%";
    Versuchslauf lauf(aufruf.start, aufruf.wuerfe, aufruf.faeden, aufruf.marken.back());
    std::int64_t treffer = 0;
    ausgabe.schreibe(aufruf.theorie ? "Versuche\tTreffer\tProzent\tTheorie\tAbweichung (σ)\n"
                                    : "Versuche\tTreffer\tProzent\n");
    ausgabe.leere();  // the header stands, whatever comes after
    // The window's own run has a summary of the generator's period at hand.
    const bool fensterlauf = aufruf.start == 0 && aufruf.wuerfe == wuerfeProVersuch;
    for (const std::int64_t marke : aufruf.marken) {
        treffer = fensterlauf ? TrefferAusDerPeriode(marke) : treffer + lauf.weiter(marke - lauf.erledigt());
        lauf.fortschritt().raeumeZeile();
        std::string zeile =
            Zahltext(marke) + '\t' + Zahltext(treffer) + '\t' + Prozenttext(treffer, marke, trenner).value_or("");
        if (aufruf.theorie) {
            zeile += '\t' + theorie + '\t' + Dezimaltext(Abweichung(treffer, marke, p), 2, trenner);
        }
        ausgabe.schreibe(zeile + '\n');
        ausgabe.leere();  // each checkpoint as soon as it is known
    }
}

void verlauf(const Aufruf& aufruf, const std::string& trenner)
{
    const Zieldatei datei(aufruf.verlaufsdatei);  // before the work, which may be long
    Versuchslauf lauf(aufruf.start, aufruf.wuerfe, aufruf.faeden, aufruf.verlaufsversuche);
    const Verlauf verlauf = berechneVerlauf(aufruf.verlaufsversuche, aufruf.wuerfe,
                                            [&](std::int64_t anzahl) { return lauf.weiter(anzahl); });
    lauf.fortschritt().raeumeZeile();
    datei.schreibe(VerlaufAlsSvg(verlauf, aufruf.wuerfe, trenner));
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
    case Aufruf::Art::Verlauf: verlauf(aufruf, trenner); break;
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
    } catch (const DateiNichtSchreibbar& fehler) {
        return scheitere(fehler, 2);
    } catch (const Schreibfehler& fehler) {
        return scheitere(fehler, 1);
    }
}
