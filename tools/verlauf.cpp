// SPDX-License-Identifier: MIT

#include "verlauf.h"

#include <algorithm>
#include <cstddef>
#include <optional>

using namespace wuerfel;

// Gathers the hits of a run at logarithmically spaced counts, and separately turns a finished
// chart description into SVG text. The two halves share no state: berechneVerlauf returns
// cumulated points, while VerlaufAlsSvg takes a Verlaufsbild whose axes, lines and pens are
// already settled. Abbildung converts axis values to pixels, and the small helpers each return a
// fragment of markup. VerlaufAlsSvg first works out the picture's size, then appends the fragments
// in painting order, since later SVG elements cover earlier ones.
Verlauf berechneVerlauf(std::int64_t versuche, const std::function<std::int64_t(std::int64_t anzahl)>& weitereTreffer,
                        int stellen)
{
    Verlauf verlauf;
    std::int64_t bisher = 0;
    std::int64_t treffer = 0;
    for (const std::int64_t ziel : LogarithmischeStellen(versuche, stellen)) {
        // The callback gets only the trials still lacking, so it must carry on where its last call
        // ended: for the counts 1, 2 and 5 it is asked for 1, 1 and 3.
        treffer += weitereTreffer(ziel - bisher);
        bisher = ziel;
        verlauf.punkte.push_back({bisher, treffer});
    }
    return verlauf;
}

namespace {

// The letters' size in pixels, and the room a label keeps to its neighbours.
constexpr double schrift = 13;
constexpr double zeilenabstand = 18;
constexpr double markenabstand = 16;

// A coordinate, with the point SVG wants whatever the C library's locale.
std::string zahl(double wert)
{
    return Dezimaltext(wert, 2, ".");
}

// Escapes in a single pass, so the ampersand of an inserted entity is not escaped again. Working
// by bytes does not harm UTF-8, whose multi-byte characters contain no ASCII bytes.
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

// About how wide a text stands in the chart's letters: half an em a character.
double breiteVon(std::string_view text)
{
    // Skips UTF-8 continuation bytes, so that an umlaut counts once: "Würfe" has 6 bytes but 5
    // characters, hence 0.55 * 13 * 5 = 35.75 pixels.
    const auto zeichen = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    return 0.55 * schrift * static_cast<double>(zeichen);
}

// The SVG attributes of a pen: colour, width, the dashes Qt draws it with.
std::string strich(const Stift& stift)
{
    if (stift.art == Strichart::keine) return " stroke=\"none\"";
    std::string text = " stroke=\"" + Hexfarbe(stift.farbe) + "\" stroke-width=\"" + zahl(stift.breite) + "\"";
    // Qt measures dashes in pen widths, SVG in user units, hence the product: a dashed pen of
    // width 2 gets dashes of 8 and gaps of 4.
    const auto mal = [&](double laenge) { return zahl(laenge * stift.breite); };
    switch (stift.art) {
    case Strichart::durchgezogen:
    case Strichart::keine: break;
    case Strichart::gestrichelt: text += " stroke-dasharray=\"" + mal(4) + " " + mal(2) + "\""; break;
    case Strichart::gepunktet: text += " stroke-dasharray=\"" + mal(1) + " " + mal(2) + "\""; break;
    case Strichart::strichpunktiert:
        text += " stroke-dasharray=\"" + mal(4) + " " + mal(2) + " " + mal(1) + " " + mal(2) + "\"";
        break;
    }
    return text;
}

// Places the axes' values in the picture.
class Abbildung {
public:
    // Keeps references only, so the picture and the plot's rectangle must outlive this object.
    Abbildung(const Verlaufsbild& bild, const Zeichenflaeche& flaeche) : bild_(bild), f_(flaeche) {}

    // A linear mapping, so values for a logarithmic axis must arrive already transformed. The axis
    // needs von and bis to differ, as their difference is the divisor. With the plot from 80 and
    // 680 wide, the value 1 on an axis from 0 to 4 lands at 250.
    double x(double wert) const { return f_.links + f_.breite * (wert - bild_.x.von) / (bild_.x.bis - bild_.x.von); }
    double y(double wert) const
    {
        // SVG counts y downwards, so the share is turned round and the axis's lowest value lies at
        // the bottom: a quarter of the way up a plot from 60, 380 high, is 345.
        return f_.oben + f_.hoehe * (1.0 - (wert - bild_.y.von) / (bild_.y.bis - bild_.y.von));
    }
    std::string punkte(const std::vector<Punkt>& punkte) const
    {
        std::string text;
        for (const Punkt& punkt : punkte) text += zahl(x(punkt.x)) + "," + zahl(y(punkt.y)) + " ";
        return text;
    }

private:
    const Verlaufsbild& bild_;
    const Zeichenflaeche& f_;
};

std::string linie(const Abbildung& abbildung, const Linie& linie, const std::string& id)
{
    // A line without points leaves no element behind.
    if (linie.punkte.empty()) return {};
    // The clip path is the one VerlaufAlsSvg defines under this id; it cuts off whatever runs
    // beyond the axes.
    const std::string art = " id=\"" + id + "\" clip-path=\"url(#flaeche)\" fill=\"none\"" + strich(linie.stift);
    // A straight line as such, so that its ends can be read as they are.
    if (linie.punkte.size() == 2) {
        const Punkt& a = linie.punkte.front();
        const Punkt& b = linie.punkte.back();
        return "<line" + art + " x1=\"" + zahl(abbildung.x(a.x)) + "\" y1=\"" + zahl(abbildung.y(a.y)) + "\" x2=\"" +
               zahl(abbildung.x(b.x)) + "\" y2=\"" + zahl(abbildung.y(b.y)) + "\"/>\n";
    }
    return "<polyline" + art + " points=\"" + abbildung.punkte(linie.punkte) + "\"/>\n";
}

std::string flaeche(const Abbildung& abbildung, const Flaeche& flaeche, const std::string& id)
{
    std::vector<Punkt> umriss = flaeche.oben;
    // The lower edge is appended backwards, so the outline runs round the band; in forward order
    // its sides would cross.
    umriss.insert(umriss.end(), flaeche.unten.rbegin(), flaeche.unten.rend());
    std::string text = "<polygon id=\"" + id + "\" clip-path=\"url(#flaeche)\" fill=\"" + Hexfarbe(flaeche.farbe) +
                       "\" fill-opacity=\"" + zahl(flaeche.deckkraft) + "\" stroke=\"none\" points=\"" +
                       abbildung.punkte(umriss) + "\"/>\n";
    // The edges are drawn on their own because a stroke on the polygon would also mark the band's
    // two ends.
    for (const auto* rand : {&flaeche.oben, &flaeche.unten}) {
        text += "<polyline clip-path=\"url(#flaeche)\" fill=\"none\"" + strich(flaeche.rand) + " points=\"" +
                abbildung.punkte(*rand) + "\"/>\n";
    }
    return text;
}

// The y given is the text's baseline, not its top. The extra attributes go in unescaped and must
// begin with a space.
std::string text(double x, double y, std::string_view inhalt, std::string_view weiteres = {})
{
    return "<text x=\"" + zahl(x) + "\" y=\"" + zahl(y) + "\"" + std::string(weiteres) + ">" + xmlText(inhalt) +
           "</text>\n";
}

// One entry of the legend: a square in an area's colours, or a short stretch
// of a line with its dashes, which tell the series apart on a grey copy too;
// its name beside it.
struct Eintrag {
    std::string name;
    Stift stift;
    std::optional<Farbe> fuellung;  // an area's, with its opacity
    double deckkraft = 1;
};

// An empty name keeps a band or line out of the legend.
std::vector<Eintrag> legende(const Verlaufsbild& bild)
{
    std::vector<Eintrag> eintraege;
    for (const Verlaufsbild::Reihe& reihe : bild.reihen) {
        if (!reihe.band.name.empty()) {
            eintraege.push_back({reihe.band.name, reihe.band.rand, reihe.band.farbe, reihe.band.deckkraft});
        }
        for (const Linie* linie : {&reihe.theorie, &reihe.kurve, &reihe.periodenende}) {
            if (!linie->name.empty()) eintraege.push_back({linie->name, linie->stift, std::nullopt});
        }
    }
    return eintraege;
}

// The y given is the top of the entry's row. Square (y + 3 to y + 13) and line (y + 8) share one
// middle, and the line ends 4 pixels before the name, which starts at x + 18.
std::string muster(const Eintrag& eintrag, double x, double y)
{
    if (eintrag.fuellung) {
        return "<rect x=\"" + zahl(x) + "\" y=\"" + zahl(y + 3) + "\" width=\"10\" height=\"10\" fill=\"" +
               Hexfarbe(*eintrag.fuellung) + "\" fill-opacity=\"" + zahl(eintrag.deckkraft) + "\"" +
               strich({eintrag.stift.farbe, 1, eintrag.stift.art}) + "/>\n";
    }
    return "<line x1=\"" + zahl(x - 6) + "\" y1=\"" + zahl(y + 8) + "\" x2=\"" + zahl(x + 14) + "\" y2=\"" +
           zahl(y + 8) + "\" fill=\"none\"" + strich(eintrag.stift) + "/>\n";
}

}  // namespace

double Markenplatz(const Zeichenflaeche& flaeche)
{
    // The quotient is not rounded: a label of three characters would take 21.45 + 16 pixels,
    // giving about 18.2 places on a width of 680.
    return flaeche.breite / (breiteVon(Zehnerpotenz(8)) + markenabstand);
}

std::string VerlaufAlsSvg(const Verlaufsbild& bild, std::string_view titel, const Zeichenflaeche& f)
{
    const Abbildung abbildung(bild, f);
    const std::vector<Eintrag> eintraege = legende(bild);
    const double legendeLinks = f.links + f.breite + 20;
    double bildbreite = f.links + f.breite + 40;
    for (const Eintrag& eintrag : eintraege) {
        // The widest entry decides: with the default plot the legend starts at 780, and a name of
        // 20 characters, 143 pixels, asks for a width of 961.
        bildbreite = std::max(bildbreite, legendeLinks + 18 + breiteVon(eintrag.name) + 20);
    }
    for (const std::string& zeile : bild.beschriftung)
        bildbreite = std::max(bildbreite, f.links + breiteVon(zeile) + 20);
    const double unten = f.oben + f.hoehe;
    const double achsentitel = unten + 45;
    // With the default plot the axis title stands at 485; two caption lines make the height 485 +
    // 15 + 36 + 15 = 551, none make it 500.
    const double bildhoehe = achsentitel + 15 + zeilenabstand * static_cast<double>(bild.beschriftung.size()) +
                             (bild.beschriftung.empty() ? 0 : 15);

    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox equals the size, so one user unit is one pixel.
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + zahl(bildbreite) + "\" height=\"" +
           zahl(bildhoehe) + "\" viewBox=\"0 0 " + zahl(bildbreite) + " " + zahl(bildhoehe) +
           "\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"" + zahl(schrift) + "\">\n";
    svg += "<title>" + xmlText(titel) + "</title>\n";
    svg += "<defs><clipPath id=\"flaeche\"><rect x=\"" + zahl(f.links) + "\" y=\"" + zahl(f.oben) + "\" width=\"" +
           zahl(f.breite) + "\" height=\"" + zahl(f.hoehe) + "\"/></clipPath></defs>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hexfarbe(weiss) + "\"/>\n";
    svg += text(bildbreite / 2, f.oben - 15, bild.titel, " font-weight=\"bold\" text-anchor=\"middle\"");

    // The grid at every tick, then the axes' lines and labels.
    svg += "<g stroke=\"" + Hexfarbe(Gitterfarbe(false)) + "\" stroke-width=\"1\">\n";
    for (const Achsenmarke& marke : bild.x.marken) {
        const double x = abbildung.x(marke.wert);
        svg += "<line x1=\"" + zahl(x) + "\" y1=\"" + zahl(f.oben) + "\" x2=\"" + zahl(x) + "\" y2=\"" + zahl(unten) +
               "\"/>\n";
    }
    for (const Achsenmarke& marke : bild.y.marken) {
        const double y = abbildung.y(marke.wert);
        svg += "<line x1=\"" + zahl(f.links) + "\" y1=\"" + zahl(y) + "\" x2=\"" + zahl(f.links + f.breite) +
               "\" y2=\"" + zahl(y) + "\"/>\n";
    }
    svg += "</g>\n<g id=\"x-achse\" text-anchor=\"middle\" fill=\"" + Hexfarbe(schwarz) + "\">\n";
    for (const Achsenmarke& marke : bild.x.marken) svg += text(abbildung.x(marke.wert), unten + 20, marke.text);
    svg += text(f.links + f.breite / 2, achsentitel, bild.x.titel);
    svg += "</g>\n<g id=\"y-achse\" text-anchor=\"end\" fill=\"" + Hexfarbe(schwarz) + "\">\n";
    // The labels end 8 pixels left of the axis; 4 pixels down brings their middle, not their
    // baseline, to the grid line.
    for (const Achsenmarke& marke : bild.y.marken) svg += text(f.links - 8, abbildung.y(marke.wert) + 4, marke.text);
    svg += "</g>\n";

    // The bands beneath, the 50 % line, each series' theory and its run on top.
    for (std::size_t i = 0; i < bild.reihen.size(); ++i) {
        // The first series' ids carry no number, the next ones count from 2: band, band2, band3.
        // The lines below follow the same rule, which keeps the ids distinct.
        svg += flaeche(abbildung, bild.reihen[i].band, "band" + (i == 0 ? std::string() : std::to_string(i + 1)));
    }
    svg += linie(abbildung, bild.fuenfzig, "fuenfzig");
    for (std::size_t i = 0; i < bild.reihen.size(); ++i) {
        const std::string nummer = i == 0 ? std::string() : std::to_string(i + 1);
        svg += linie(abbildung, bild.reihen[i].theorie, "theorie" + nummer);
        svg += linie(abbildung, bild.reihen[i].kurve, "kurve" + nummer);
        svg += linie(abbildung, bild.reihen[i].periodenende, "periodenende" + nummer);
    }
    // One stroke for both axes, from the top left down and then right; it comes after the curves,
    // so they do not cover it.
    svg += "<polyline fill=\"none\" stroke=\"" + Hexfarbe(schwarz) + "\" points=\"" + zahl(f.links) + "," +
           zahl(f.oben) + " " + zahl(f.links) + "," + zahl(unten) + " " + zahl(f.links + f.breite) + "," + zahl(unten) +
           "\"/>\n";

    // The legend beside the plot, centred on it, as the lab has it.
    double y = f.oben + f.hoehe / 2 - zeilenabstand * static_cast<double>(eintraege.size()) / 2;
    svg += "<g id=\"legende\" fill=\"" + Hexfarbe(schwarz) + "\">\n";
    // Four entries beside the default plot start at 250 - 36 = 214, each row 18 further down.
    for (const Eintrag& eintrag : eintraege) {
        svg += muster(eintrag, legendeLinks, y);
        svg += text(legendeLinks + 18, y + 12, eintrag.name);
        y += zeilenabstand;
    }
    svg += "</g>\n";

    svg += "<g id=\"beschriftung\" fill=\"" + Hexfarbe(schwarz) + "\">\n";
    for (std::size_t i = 0; i < bild.beschriftung.size(); ++i) {
        // The last baseline lies 15 pixels above the picture's lower edge, as bildhoehe reckons
        // with the same offsets.
        svg += text(f.links, achsentitel + 15 + zeilenabstand * static_cast<double>(i + 1), bild.beschriftung[i]);
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
