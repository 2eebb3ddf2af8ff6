// SPDX-License-Identifier: MIT

#include "gemerkterrahmen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// In 64 bits: a remembered frame may be as large as an int allows.
std::int64_t Ueberdeckung(const QRect& a, const QRect& b)
{
    // QRect's right() is the last pixel inside, not the one after it, hence the + 1: spans 0 to 99
    // and 50 to 149 share 99 - 50 + 1 = 50 pixels.
    const std::int64_t breite = std::min<std::int64_t>(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
    const std::int64_t hoehe = std::min<std::int64_t>(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    // Both sides are tested, since two negative ones, from frames apart in both directions, would
    // multiply to a positive area.
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

std::int64_t AbstandImQuadrat(const QRect& a, const QRect& b)
{
    // The sum is taken in 64 bits, as a start near the end of int's range plus half a length would
    // leave it. The squared distance is enough for comparing, so no root is taken.
    const auto mitte = [](int anfang, int laenge) { return std::int64_t{anfang} + laenge / 2; };
    const std::int64_t dx = mitte(a.x(), a.width()) - mitte(b.x(), b.width());
    const std::int64_t dy = mitte(a.y(), a.height()) - mitte(b.y(), b.height());
    return dx * dx + dy * dy;
}

// `anfang` moved so that `laenge` from it lies within `flaeche`'s span.
int AufDerStrecke(std::int64_t anfang, int laenge, int flaecheAnfang, int flaecheLaenge)
{
    // The clamp needs `laenge` to be no more than `flaecheLaenge`, else its bounds cross; the
    // caller cuts the size first. With a span of 1920 from 0, a length of 800 starting at 1500
    // moves to 1120.
    return static_cast<int>(
        std::clamp<std::int64_t>(anfang, flaecheAnfang, std::int64_t{flaecheAnfang} + flaecheLaenge - laenge));
}

}  // namespace

QRect RahmenAufEinerFlaeche(const QRect& rahmen, const QList<QRect>& flaechen)
{
    if (flaechen.isEmpty()) return rahmen;
    const QRect* beste = &flaechen.front();
    // Below any real overlap, so the first area is taken even where the frame covers none of it.
    std::int64_t besteUeberdeckung = -1;
    std::int64_t besterAbstand = std::numeric_limits<std::int64_t>::max();
    for (const QRect& flaeche : flaechen) {
        const std::int64_t ueberdeckung = Ueberdeckung(rahmen, flaeche);
        const std::int64_t abstand = AbstandImQuadrat(rahmen, flaeche);
        // Distance decides only between equal overlaps, above all where every overlap is 0; if
        // that is equal too, the earlier area in the list stays.
        if (ueberdeckung > besteUeberdeckung || (ueberdeckung == besteUeberdeckung && abstand < besterAbstand)) {
            beste = &flaeche;
            besteUeberdeckung = ueberdeckung;
            besterAbstand = abstand;
        }
    }
    const int breite = std::clamp(rahmen.width(), 1, beste->width());
    const int hoehe = std::clamp(rahmen.height(), 1, beste->height());
    return {AufDerStrecke(rahmen.x(), breite, beste->x(), beste->width()),
            AufDerStrecke(rahmen.y(), hoehe, beste->y(), beste->height()), breite, hoehe};
}

bool stelleRahmenWiederHer(QWidget& fenster, const QByteArray& gemerkt, const QMargins& fensterrahmen)
{
    if (!fenster.restoreGeometry(gemerkt)) return false;
    QList<QRect> flaechen;
    for (const QScreen* bildschirm : QGuiApplication::screens()) flaechen.append(bildschirm->availableGeometry());
    const QRect innen = fenster.geometry();
    if (!innen.isValid()) return false;
    // The fit is done with the frame added, and setGeometry() takes the inner part again. With a
    // frame of 30 above, an inner window of 1920 x 1080 at 0,0 on an area just as large becomes
    // 1080 high with its frame, so 1050 high inside, starting at y = 30.
    fenster.setGeometry(
        RahmenAufEinerFlaeche(innen.marginsAdded(fensterrahmen), flaechen).marginsRemoved(fensterrahmen));
    return true;
}
