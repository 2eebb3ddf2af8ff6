// SPDX-License-Identifier: MIT

#include "verlauf.h"

#include "anteilsverlauf.h"
#include "texte.h"
#include "theorie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace wuerfel;

// Computes the running share of hits at logarithmically spaced counts and draws it as an SVG
// chart. berechneVerlauf asks the callback only for the trials between one count and the next and
// adds up the hits, so each point holds totals since the start. VerlaufAlsSvg then turns those
// points into text: two lambdas map counts and percentages to pixels, and the elements are
// appended in painting order, since later SVG elements cover earlier ones. It reads the last point
// for the axis length and the title, so the list must not be empty.
Verlauf berechneVerlauf(std::int64_t versuche, int wuerfe,
                        const std::function<std::int64_t(std::int64_t anzahl)>& weitereTreffer, int stellen)
{
    Verlauf verlauf{{}, Trefferwahrscheinlichkeit(wuerfe)};
    std::int64_t bisher = 0;
    std::int64_t treffer = 0;
    for (const std::int64_t ziel : LogarithmischeStellen(versuche, stellen)) {
        // The callback takes a number of further trials, not a total: for the counts 1, 2 and 5 it
        // is asked for 1, 1 and 3.
        treffer += weitereTreffer(ziel - bisher);
        bisher = ziel;
        verlauf.punkte.push_back({bisher, treffer});
    }
    return verlauf;
}

namespace {

// Rounds to two decimals, 306.666 to "306.67". snprintf follows LC_NUMERIC, which must be "C"
// here: a decimal comma would split one coordinate into two.
std::string zahl(double wert)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", wert);
    return puffer;
}

// Looks at each input character once, so the ampersand of an inserted entity is not escaped again.
// The bytes of a UTF-8 umlaut match no case and pass through unchanged.
std::string xmlText(std::string_view text)
{
    std::string sicher;
    for (const char zeichen : text) {
        switch (zeichen) {
        case '&': sicher += "&amp;"; break;
        case '<': sicher += "&lt;"; break;
        case '>': sicher += "&gt;"; break;
        case '"': sicher += "&quot;"; break;
        default: sicher += zeichen;
        }
    }
    return sicher;
}

// Powers of ten as the axis writes them: 1, 10, 100, 1000, 10⁴, …
std::string zehnerpotenz(int exponent)
{
    if (exponent <= 3) return std::to_string(static_cast<int>(std::pow(10, exponent)));
    // Strings rather than characters, since each superscript digit takes several bytes in UTF-8.
    // The index is the digit's value, so 12 becomes 10¹².
    static constexpr const char* hoch[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    for (const char ziffer : std::to_string(exponent)) text += hoch[ziffer - '0'];
    return text;
}

}  // namespace

std::string VerlaufAlsSvg(const Verlauf& verlauf, int wuerfe, std::string_view trenner, const Zeichenflaeche& f)
{
    const Verlauf::Punkt& ende = verlauf.punkte.back();
    // At least 10, because a run of one trial would give log10(1) = 0 and x() would divide by
    // zero.
    const double logN = std::log10(static_cast<double>(std::max<std::int64_t>(ende.versuche, 10)));
    // Counts must be at least 1, where the logarithm is 0 and the point lies on the left edge.
    // With the default area and 1000 trials, 10 lands at 80 + 680 * 1/3 = 306.67.
    const auto x = [&](double versuche) { return f.links + f.breite * std::log10(versuche) / logN; };
    // SVG's y grows downwards, hence 1 minus the share: by default 100 % lies at 60, 50 % at 250
    // and 0 % at 440.
    const auto y = [&](double prozent) { return f.oben + f.hoehe * (1.0 - prozent / 100.0); };
    const double p = verlauf.theorie;
    const std::string prozentText = Prozenttext(ende.treffer, ende.versuche, trenner).value_or("0%");
    const std::string theorieText = formatiereProzentbild(100.0L * p, trenner) + "%";

    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + zahl(f.bildbreite) + "\" height=\"" +
           zahl(f.bildhoehe) + "\" viewBox=\"0 0 " + zahl(f.bildbreite) + " " + zahl(f.bildhoehe) +
           "\" font-family=\"Liberation Sans, Arial, sans-serif\">\n";
    const std::string titel = "Anteil der Treffer in " + std::to_string(ende.versuche) + " Versuchen zu je " +
                              std::to_string(wuerfe) + " Würfen: " + prozentText;
    svg += "<title>" + xmlText(titel) + "</title>\n";
    // The band refers to this clip path by its id, so both must change together. It keeps a band
    // that is wider than 0 to 100 % at small counts from running over the labels.
    svg += "<defs><clipPath id=\"flaeche\"><rect x=\"" + zahl(f.links) + "\" y=\"" + zahl(f.oben) + "\" width=\"" +
           zahl(f.breite) + "\" height=\"" + zahl(f.hoehe) + "\"/></clipPath></defs>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<text x=\"" + zahl(f.bildbreite / 2) + "\" y=\"30\" font-size=\"17\" text-anchor=\"middle\">" +
           xmlText(titel) + "</text>\n";

    // Grid and ticks: every 10 % upwards, every power of ten across.
    svg += "<g stroke=\"#d0d0d0\" stroke-width=\"1\">\n";
    for (int prozent = 0; prozent <= 100; prozent += 10) {
        svg += "<line x1=\"" + zahl(f.links) + "\" y1=\"" + zahl(y(prozent)) + "\" x2=\"" + zahl(f.links + f.breite) +
               "\" y2=\"" + zahl(y(prozent)) + "\"/>\n";
    }
    // The cast cuts off decimals, so the small addend saves the last line if log10 of a power of
    // ten comes out just below a whole number. For 5000 trials logN is about 3.7 and the lines
    // stand at 1, 10, 100 and 1000.
    for (int exponent = 0; exponent <= static_cast<int>(logN + 1e-9); ++exponent) {
        const double xe = x(std::pow(10.0, exponent));
        svg += "<line x1=\"" + zahl(xe) + "\" y1=\"" + zahl(f.oben) + "\" x2=\"" + zahl(xe) + "\" y2=\"" +
               zahl(f.oben + f.hoehe) + "\"/>\n";
    }
    svg += "</g>\n<g font-size=\"13\" fill=\"#000000\">\n";
    for (int prozent = 0; prozent <= 100; prozent += 10) {
        // The text's y is its baseline, so 4 pixels more centre the label roughly on its grid
        // line.
        svg += "<text x=\"" + zahl(f.links - 8) + "\" y=\"" + zahl(y(prozent) + 4) + "\" text-anchor=\"end\">" +
               std::to_string(prozent) + "%</text>\n";
    }
    // The same bound as for the grid lines, so that each line gets its label.
    for (int exponent = 0; exponent <= static_cast<int>(logN + 1e-9); ++exponent) {
        svg += "<text x=\"" + zahl(x(std::pow(10.0, exponent))) + "\" y=\"" + zahl(f.oben + f.hoehe + 20) +
               "\" text-anchor=\"middle\">" + zehnerpotenz(exponent) + "</text>\n";
    }
    svg += "<text x=\"" + zahl(f.links + f.breite / 2) + "\" y=\"" + zahl(f.bildhoehe - 15) +
           "\" text-anchor=\"middle\">Anzahl der Versuche (logarithmisch)</text>\n";
    // The text has no x or y of its own: translate moves the origin to the middle of the axis
    // height, and rotate then turns the text around that point to read upwards.
    svg += "<text transform=\"translate(22 " + zahl(f.oben + f.hoehe / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">Anteil der Treffer</text>\n</g>\n";

    // The band of ± 2 standard errors around the theory, then the theory, then the run.
    std::string oben;
    std::string unten;
    for (const auto& punkt : verlauf.punkte) {
        const auto n = static_cast<double>(punkt.versuche);
        const Band band = ZweiSigmaBand(p, punkt.versuche);
        oben += zahl(x(n)) + "," + zahl(y(100.0 * band.oben)) + " ";
        // The lower edge is collected back to front, so that the polygon runs along the top from
        // left to right and returns along the bottom from right to left. In the same order as the
        // top, the outline would cross itself.
        unten.insert(0, zahl(x(n)) + "," + zahl(y(100.0 * band.unten)) + " ");
    }
    svg += "<polygon id=\"band\" clip-path=\"url(#flaeche)\" fill=\"#f4c430\" fill-opacity=\"0.35\" points=\"" + oben +
           unten + "\"/>\n";
    svg += "<line id=\"theorie\" x1=\"" + zahl(f.links) + "\" y1=\"" + zahl(y(100.0 * p)) + "\" x2=\"" +
           zahl(f.links + f.breite) + "\" y2=\"" + zahl(y(100.0 * p)) +
           "\" stroke=\"#b03000\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n";
    svg += "<text x=\"" + zahl(f.links + f.breite - 4) + "\" y=\"" + zahl(y(100.0 * p) - 8) +
           "\" font-size=\"13\" text-anchor=\"end\" fill=\"#b03000\">Theorie: " + xmlText(theorieText) + "</text>\n";
    svg += "<polyline id=\"kurve\" fill=\"none\" stroke=\"#1f4e9c\" stroke-width=\"1.5\" points=\"";
    for (const auto& punkt : verlauf.punkte) {
        // Both counts are totals up to this point, so 49 hits in 100 trials give 49 %, drawn at y
        // = 253.80 by default.
        const double prozent = 100.0 * static_cast<double>(punkt.treffer) / static_cast<double>(punkt.versuche);
        svg += zahl(x(static_cast<double>(punkt.versuche))) + "," + zahl(y(prozent)) + " ";
    }
    svg += "\"/>\n";
    // The frame comes last, so that its border stays visible over the grid, the band and the
    // curve.
    svg += "<rect x=\"" + zahl(f.links) + "\" y=\"" + zahl(f.oben) + "\" width=\"" + zahl(f.breite) + "\" height=\"" +
           zahl(f.hoehe) + "\" fill=\"none\" stroke=\"#000000\"/>\n";
    svg += "</svg>\n";
    return svg;
}
