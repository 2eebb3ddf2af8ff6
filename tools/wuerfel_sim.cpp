// SPDX-License-Identifier: MIT

// wuerfel-sim: the window's simulation without the window. Runs the same trials
// from the same fixed start and prints the texts the window would show.

#include "aufruf.h"
#include "ausgabe.h"
#include "fortschritt.h"
#include "texte.h"
#include "versuchsreihe.h"
#include "zufall.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace wuerfel;

void zwischenstaende(const std::vector<std::int64_t>& marken, Ausgabe& ausgabe)
{
    const std::string trenner = Dezimaltrenner(std::localeconv()->decimal_point);
    constexpr std::int64_t portion = std::int64_t{1} << 22;  // between progress reports

    Zufallsquelle quelle;
    Fortschritt fortschritt(marken.back(), "Versuche");
    std::int64_t anzahl = 0;
    std::int64_t treffer = 0;
    ausgabe.schreibe("Versuche\tTreffer\tProzent\n");
    for (const std::int64_t marke : marken) {
        while (anzahl < marke) {
            const std::int64_t schritt = std::min(portion, marke - anzahl);
            treffer += Versuchsreihe(schritt, quelle);
            anzahl += schritt;
            fortschritt.melde(anzahl);
        }
        fortschritt.raeumeZeile();
        ausgabe.schreibe(Zahltext(anzahl) + '\t' + Zahltext(treffer) + '\t' +
                         Prozenttext(treffer, anzahl, trenner).value_or("") + '\n');
        ausgabe.leere();  // each checkpoint as soon as it is known
    }
}

void ziehungen(std::int64_t anzahl, Ausgabe& ausgabe)
{
    constexpr std::int64_t zeilenJePortion = 1 << 16;
    Zufallsquelle quelle;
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

int ausfuehren(const Aufruf& aufruf)
{
    Ausgabe ausgabe(stdout);
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe: ausgabe.schreibe(hilfetext); break;
    case Aufruf::Art::Version: ausgabe.schreibe(std::string(programmname) + ' ' + WUERFEL_VERSION + '\n'); break;
    case Aufruf::Art::Ziehungen: ziehungen(aufruf.ziehungen, ausgabe); break;
    case Aufruf::Art::Zwischenstaende: zwischenstaende(aufruf.marken, ausgabe); break;
    }
    ausgabe.schliesse();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    try {
        return ausfuehren(leseAufruf(argc, argv));
    } catch (const Aufruffehler& fehler) {
        std::fprintf(stderr, "%s: %s\n", programmname, fehler.what());
        return 2;
    } catch (const Schreibfehler& fehler) {
        std::fprintf(stderr, "%s: %s\n", programmname, fehler.what());
        return 1;
    }
}
