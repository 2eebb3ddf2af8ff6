// SPDX-License-Identifier: MIT

// wuerfel-sim: the window's simulation without the window. Runs the same trials
// from the same fixed start and prints the texts the window would show.

#include "angaben.h"
#include "aufruf.h"
#include "ausgabe.h"
#include "einzelversuch.h"
#include "fehlerursache.h"
#include "fortschritt.h"
#include "hilfetext.h"
#include "katalog.h"
#include "laeufe.h"
#include "periode.h"
#include "sprache.h"
#include "texte.h"
#include "theorie.h"
#include "verlauf.h"
#include "versuchslauf.h"
#include "zahlen.h"
#include "zieldatei.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace wuerfel;

void zwischenstaende(const Aufruf& aufruf, const std::string& trenner, Ausgabe& ausgabe)
{
    const double p = Trefferwahrscheinlichkeit(aufruf.versuchsart, aufruf.wuerfe);
    const std::string theorie = formatiereProzentbild(100.0L * p, trenner) + "%";
    Versuchslauf lauf(aufruf.versuchsart, aufruf.start, aufruf.wuerfe, aufruf.faeden, aufruf.marken.back());
    std::int64_t treffer = 0;
    ausgabe.schreibe((aufruf.theorie ? Wortlaut("Versuche\tTreffer\tProzent\tTheorie\tAbweichung (σ)")
                                     : Wortlaut("Versuche\tTreffer\tProzent")) +
                     '\n');
    ausgabe.leere();  // the header stands, whatever comes after
    // The window's own run has a summary of the generator's period at hand.
    const bool fensterlauf =
        aufruf.versuchsart == Versuchsart::Wuerfelpaar && aufruf.start == 0 && aufruf.wuerfe == wuerfeProVersuch;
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

void verlauf(const Aufruf& aufruf, const std::string& trenner, Ausgabe& ausgabe)
{
    const bool aufDieAusgabe = aufruf.verlaufsdatei == "-";
    std::optional<Zieldatei> datei;
    if (!aufDieAusgabe) datei.emplace(aufruf.verlaufsdatei);  // before the work, which may be long
    // The run and its progress line end before the writing, so that a signal
    // then meets the file's own handling, which removes what it began.
    const Verlauf verlauf = [&] {
        Versuchslauf lauf(aufruf.versuchsart, aufruf.start, aufruf.wuerfe, aufruf.faeden, aufruf.verlaufsversuche);
        return berechneVerlauf(aufruf.verlaufsversuche, [&](std::int64_t anzahl) { return lauf.weiter(anzahl); });
    }();
    const std::vector<Verlaufsreihe> reihen{
        {std::nullopt, aufruf.wuerfe, aufruf.start, verlauf.punkte, aufruf.versuchsart}};
    // The whole share in sight on a logarithmic axis, as the manual promises.
    Verlaufswahl wahl;
    wahl.linear = false;
    wahl.markenplatz = Markenplatz();
    Verlaufsbild bild = VerlaufsbildAus(reihen, wahl);
    bild.beschriftung = Beschriftung(reihen, Jetzt());
    const Verlaufspunkt ende = verlauf.punkte.back();
    const std::string jeVersuch =
        aufruf.versuchsart == Versuchsart::EinWuerfel
            ? ausgefuellt(Wortlaut("zu je %1 Wurf eines Würfels", "zu je %1 Würfen eines Würfels", aufruf.wuerfe),
                          {Zahltext(aufruf.wuerfe)})
            : ausgefuellt(Wortlaut("zu je %1 Wurf", "zu je %1 Würfen", aufruf.wuerfe), {Zahltext(aufruf.wuerfe)});
    const std::string titel = ausgefuellt(
        Wortlaut("Anteil der Treffer %1 %2: %3"),
        {ausgefuellt(Wortlaut("in %1 Versuch", "in %1 Versuchen", ende.versuche), {Zahltext(ende.versuche)}), jeVersuch,
         Prozenttext(ende.treffer, ende.versuche, trenner).value_or("0%")});
    if (aufDieAusgabe) {
        ausgabe.schreibe(VerlaufAlsSvg(bild, titel));
        return;
    }
    datei->schreibe(VerlaufAlsSvg(bild, titel));
    // A name the program completed is told, so that the user finds the file.
    if (aufruf.verlaufMitEndung) {
        std::fprintf(stderr, "%s: %s\n", programmname,
                     ausgefuellt(Wortlaut("Verlauf geschrieben in %1"), {Zitat(aufruf.verlaufsdatei)}).c_str());
    }
}

void ziehungen(std::int64_t anzahl, std::uint32_t start, Ausgabe& ausgabe)
{
    constexpr std::int64_t zeilenJePortion = 1 << 16;
    Zufallsquelle quelle{start};
    Fortschritt fortschritt(anzahl, Wortlaut("Fortschritt", "Ziehungen"));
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

void einzeln(const Aufruf& aufruf, Ausgabe& ausgabe)
{
    constexpr std::size_t zeichenJePortion = 1 << 16;
    Zufallsquelle quelle{aufruf.start};
    Fortschritt fortschritt(aufruf.einzeln, Wortlaut("Fortschritt", "Versuche"));
    ausgabe.schreibe(Wortlaut("Versuch\tWürfe\tErgebnis") + '\n');
    const std::string treffer = '\t' + Wortlaut("Ergebnis", "Treffer") + '\n';
    const std::string keinTreffer = '\t' + Wortlaut("Ergebnis", "kein Treffer") + '\n';
    std::string zeilen;
    for (std::int64_t nummer = 1; nummer <= aufruf.einzeln; ++nummer) {
        const Einzelversuch versuch = VersuchMitWuerfen(aufruf.versuchsart, quelle, aufruf.wuerfe);
        zeilen += Zahltext(nummer) + '\t' + Wurftext(versuch) + (versuch.treffer ? treffer : keinTreffer);
        if (zeilen.size() >= zeichenJePortion || nummer == aufruf.einzeln) {
            ausgabe.schreibe(zeilen);
            zeilen.clear();
            fortschritt.melde(nummer);
        }
    }
    fortschritt.raeumeZeile();
}

void laeufe(const Aufruf& aufruf, const std::string& trenner, Ausgabe& ausgabe)
{
    Laeufe laeufe(aufruf.versuchsart, aufruf.versucheJeLauf, aufruf.wuerfe, aufruf.start);
    Rechenfaeden faeden(aufruf.faeden);
    Fortschritt fortschritt(aufruf.laeufe * aufruf.versucheJeLauf, Wortlaut("Fortschritt", "Versuche"));
    const auto sage = [&](unsigned vorher, unsigned nachher) { sageWenigerFaeden(fortschritt, vorher, nachher); };
    Portionen().teile(aufruf.laeufe, aufruf.versucheJeLauf, [&](std::int64_t anzahl) {
        // Runs that could not start their threads are run again; those done stay counted.
        const std::int64_t ziel = laeufe.laeufe() + anzahl;
        faeden.mitFaeden(
            [&](unsigned anzahlFaeden) { return laeufe.rechne(ziel - laeufe.laeufe(), std::max(anzahlFaeden, 1u)); },
            sage);
        fortschritt.melde(laeufe.laeufe() * aufruf.versucheJeLauf);
    });
    fortschritt.raeumeZeile();
    // The runs expected with each number of hits, from the binomial distribution.
    const std::vector<double> erwartet =
        aufruf.theorie ? Binomialverteilung(aufruf.versucheJeLauf, laeufe.theorie()) : std::vector<double>{};
    std::string text = (aufruf.theorie ? Wortlaut("Treffer\tLäufe\tErwartung") : Wortlaut("Treffer\tLäufe")) + '\n';
    const std::vector<std::int64_t>& verteilung = laeufe.verteilung();
    for (std::size_t treffer = 0; treffer < verteilung.size(); ++treffer) {
        if (verteilung[treffer] == 0) continue;
        text += Zahltext(static_cast<std::int64_t>(treffer)) + '\t' + Zahltext(verteilung[treffer]);
        if (aufruf.theorie) {
            text += '\t' + Dezimaltext(static_cast<double>(aufruf.laeufe) * erwartet[treffer], 2, trenner);
        }
        text += '\n';
    }
    ausgabe.schreibe(text);
}

int ausfuehren(const Aufruf& aufruf, const std::string& trenner)
{
    Ausgabe ausgabe(stdout);
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe: ausgabe.schreibe(Hilfetext()); break;
    case Aufruf::Art::Version: ausgabe.schreibe(Versionstext(programmname)); break;
    case Aufruf::Art::Ziehungen: ziehungen(aufruf.ziehungen, aufruf.start, ausgabe); break;
    case Aufruf::Art::Zwischenstaende: zwischenstaende(aufruf, trenner, ausgabe); break;
    case Aufruf::Art::Verlauf: verlauf(aufruf, trenner, ausgabe); break;
    case Aufruf::Art::Einzeln: einzeln(aufruf, ausgabe); break;
    case Aufruf::Art::Laeufe: laeufe(aufruf, trenner, ausgabe); break;
    }
    ausgabe.schliesse();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    // English writes a decimal point; German the separator of the user's
    // numeric locale, as the window does.
    const std::string trenner =
        waehleSprache(SpracheDerUmgebung(), Sprachordner()) == Sprache::Englisch ? "." : DezimaltrennerDerUmgebung();
    std::setlocale(LC_NUMERIC, "C");  // numbers are written with `trenner`, not by the C library
    std::signal(SIGXFSZ, SIG_IGN);    // a file over the size limit is a write error with its message
    const auto scheitere = [](const std::exception& fehler, int status) {
        std::fprintf(stderr, "%s: %s\n", programmname, fehler.what());
        return status;
    };
    try {
        return ausfuehren(leseAufruf(argc, argv), trenner);
    } catch (const Aufruffehler& fehler) {
        return scheitere(fehler, 2);
    } catch (const wuerfel::DateiNichtSchreibbar& fehler) {
        return scheitere(fehler, 2);
    } catch (const wuerfel::Schreibfehler& fehler) {
        return scheitere(fehler, 1);
    } catch (const std::bad_alloc&) {
        // On any thread of the run: its threads hand it to this one.
        std::fprintf(stderr, "%s: %s\n", programmname, wuerfel::Fehlerursache(ENOMEM).c_str());
        return 1;
    }
}
