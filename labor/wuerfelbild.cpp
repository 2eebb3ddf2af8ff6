// SPDX-License-Identifier: MIT

#include "wuerfelbild.h"

#include "deutsch.h"
#include "laborworte.h"
#include "laborzugang.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using wuerfel::Einzelversuch;
using wuerfel::Wurf;

namespace {

// A throw's place, in units of the die's edge: two dice and the gap between
// them, with room around them and the throw's number below.
constexpr double platzBreite = 2.7;
// One die leaves (1.5 - 1) / 2 = 0.25 of an edge free on either side, as a pair does with (2.7 - 2
// - 0.2) / 2. `male` works out its side margin from these widths.
constexpr double platzBreiteEinzeln = 1.5;  // one die
// A die starts 0.15 below the top of its place and so ends at 1.15, which leaves 0.6 of an edge
// for the number.
constexpr double platzHoehe = 1.75;
constexpr double luecke = 0.2;
// Larger dice help no one: a die's edge in lines of text at most.
constexpr double groessterWuerfelInZeilen = 6;
// Beyond this many throws a trial shows only the throws it made.
constexpr int meisteLeerePlaetze = 60;

const QColor treffer(0xc8, 0x28, 0x1e);
// The dice lie on paper, black on white whatever the desktop's scheme, as the
// lab's charts do.
const QColor papier = Qt::white;
const QColor tinte = Qt::black;

// Where the pips of a face lie on a die of edge 1, from its centre.
std::vector<QPointF> Augenstellen(int augen)
{
    // A pip's radius is 1/11 of the edge, so the outer pips end at about 0.36 from the centre,
    // inside the face's 0.5.
    constexpr double a = 0.27;
    switch (augen) {
    case 1: return {{0, 0}};
    case 2: return {{-a, -a}, {a, a}};
    case 3: return {{-a, -a}, {0, 0}, {a, a}};
    case 4: return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
    case 5: return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
    // Whatever is not 1 to 5 gets six pips, a 0 too, so a die that was not thrown must be given
    // another picture before it comes here.
    default: return {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}};
    }
}

// `feld` must be square, as its width alone sets the edge, the corners, the pen and the pips.
void maleWuerfel(QPainter& maler, const QRectF& feld, int augen, const QColor& farbe)
{
    const double kante = feld.width();
    maler.setPen(QPen(farbe, std::max(1.0, kante / 18)));
    maler.setBrush(papier);
    maler.drawRoundedRect(feld, kante / 6, kante / 6);
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe);
    for (const QPointF stelle : Augenstellen(augen)) {
        maler.drawEllipse(feld.center() + stelle * kante, kante / 11, kante / 11);
    }
}

// Room around a die in its picture, for the red frame of a double six and its pen.
int Bildrand(double kante)
{
    // The frame lies an eighth of an edge outside the die and half its pen reaches further, at
    // least 1 pixel; the last 1 is spare. An edge of 40 gives 5 + 2 + 1 = 8. `male` and `bildVon`
    // must use the same value, or the dice shift from their places.
    return static_cast<int>(std::ceil(kante / 8 + std::max(1.0, kante / 20))) + 1;
}

}  // namespace

QString Ergebnistext(const Einzelversuch& versuch)
{
    const QString anzahl = WuerfenDativ(static_cast<std::int64_t>(versuch.wuerfe.size()));
    return (versuch.treffer ? Wuerfelbild::tr("Treffer nach %1") : Wuerfelbild::tr("kein Treffer in %1")).arg(anzahl);
}

Wuerfelbild::Wuerfelbild(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Würfe des Versuchs"));
    // Qt then does not clear the background before a paint, so `male` has to fill its whole target
    // itself, even when it draws no dice.
    setAttribute(Qt::WA_OpaquePaintEvent);
    beschreibe(this, tr("Noch kein Wurf"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Wuerfelbild::zeige(const Einzelversuch& versuch, int hoechstens, int gezeigt, wuerfel::Versuchsart art)
{
    versuch_ = versuch;
    art_ = art;
    hoechstens_ = hoechstens;
    // `male` reads the throws at every index below `gezeigt_`, so this must not exceed their
    // number: 30 asked of a trial of 24 becomes 24, and a negative count 0.
    gezeigt_ = std::clamp(gezeigt, 0, static_cast<int>(versuch.wuerfe.size()));
    Einzelversuch sichtbar = versuch_;
    // The description is made from a shortened copy, so that it does not give away throws still to
    // be shown, while `versuch_` keeps them all.
    sichtbar.wuerfe.resize(static_cast<std::size_t>(gezeigt_));
    beschreibe(this,
               sichtbar.wuerfe.empty() ? tr("Noch kein Wurf") : QString::fromStdString(wuerfel::Wurftext(sichtbar)));
    update();
}

void Wuerfelbild::leere(int hoechstens, wuerfel::Versuchsart art)
{
    // With no throws the places come from `hoechstens` alone: 24 gives 24 faint places, but 100,
    // above the limit for empty places, gives a single one.
    zeige(Einzelversuch{}, hoechstens, 0, art);
}

QSize Wuerfelbild::sizeHint() const
{
    const int zeile = fontMetrics().height();
    return {zeile * 24, zeile * 10};
}

QSize Wuerfelbild::minimumSizeHint() const
{
    const int zeile = fontMetrics().height();
    return {zeile * 12, zeile * 5};
}

void Wuerfelbild::paintEvent(QPaintEvent* /*ereignis*/)
{
    QPainter maler(this);
    // Handing over `raster_` is what keeps the columns steady on the screen; the public `male`
    // passes null and works out its grid afresh for its own target.
    male(maler, rect(), devicePixelRatioF(), &raster_);
}

void Wuerfelbild::changeEvent(QEvent* ereignis)
{
    // An empty grid has 0 places while a painted one has at least 1, so it cannot match and the
    // next paint chooses the columns again.
    if (ereignis->type() == QEvent::FontChange) raster_ = {};
    QWidget::changeEvent(ereignis);
}

void Wuerfelbild::male(QPainter& maler, const QRectF& ziel, qreal verhaeltnis, Raster* raster)
{
    const int gemacht = static_cast<int>(versuch_.wuerfe.size());
    // Throws not yet shown count too, so the grid does not grow as they appear. A trial of 17
    // throws out of 24 gets 24 places, one of 80 out of 100 gets 80.
    const int plaetze = std::max({gemacht, 1, hoechstens_ <= meisteLeerePlaetze ? hoechstens_ : gemacht});
    const bool einzeln = art_ == wuerfel::Versuchsart::EinWuerfel;
    const double breite = einzeln ? platzBreiteEinzeln : platzBreite;
    const QRectF flaeche = ziel.marginsRemoved(QMarginsF(6, 6, 6, 6));
    maler.fillRect(ziel, papier);

    // The throws' numbers at least in the widget's letters, a presentation's
    // large ones too: a place is as high as its die and the line beneath.
    const int nummernpixel = QFontInfo(font()).pixelSize();
    const double nummernzeile = QFontMetricsF(font()).height();
    // With a number line of 16 pixels, an edge of 40 needs max(70, 62) = 70, but an edge of 20
    // needs max(35, 39) = 39: for small dice the letters decide.
    const auto platzhoehe = [&](double kante) { return std::max(platzHoehe * kante, 1.15 * kante + nummernzeile); };
    // As many throws a row as make the dice largest, or as the trial had so far.
    const bool gewaehlt = raster && raster->versuch == versuch_.nummer && raster->plaetze == plaetze;
    double kante = 0;
    int spalten = 1;
    for (int versuchteSpalten = gewaehlt ? raster->spalten : 1;
         versuchteSpalten <= (gewaehlt ? raster->spalten : plaetze); ++versuchteSpalten) {
        // Rounded up, so that a last row only partly filled counts: 24 places in 7 columns take 4
        // rows.
        const int zeilen = (plaetze + versuchteSpalten - 1) / versuchteSpalten;
        const double hoch = flaeche.height() / zeilen;
        // The two height terms are `platzhoehe` solved for the edge. For 24 pairs in 600 by 300
        // with a number line of 16, 5 columns allow 34.3, 6 allow 37.0 and 7 allow 31.7, so 6 are
        // taken.
        const double moeglich =
            std::min({flaeche.width() / (versuchteSpalten * breite), hoch / platzHoehe, (hoch - nummernzeile) / 1.15});
        if (moeglich > kante) {
            kante = moeglich;
            spalten = versuchteSpalten;
        }
    }
    if (raster) *raster = {versuch_.nummer, plaetze, spalten};
    // A whole number of pixels lets `bildVon` keep its pictures through small changes of size:
    // 37.0 and 37.9 both give 37.
    kante = std::floor(std::min(kante, groessterWuerfelInZeilen * fontMetrics().height()));
    if (kante < 4) return;

    QColor blass = tinte;
    blass.setAlphaF(0.35);
    QFont schrift = font();
    schrift.setPixelSize(std::max(nummernpixel, static_cast<int>(kante * 0.38)));
    maler.setFont(schrift);

    const int zeilen = (plaetze + spalten - 1) / spalten;
    const double hoehe = platzhoehe(kante);
    const QPointF ursprung = flaeche.topLeft() + QPointF((flaeche.width() - spalten * breite * kante) / 2,
                                                         (flaeche.height() - zeilen * hoehe) / 2);
    const int bildrand = Bildrand(kante);
    for (int i = 0; i < plaetze; ++i) {
        const QPointF ecke = ursprung + QPointF((i % spalten) * breite * kante, (i / spalten) * hoehe);
        const QRectF platz(ecke, QSizeF(breite * kante, hoehe));
        const double rand = (einzeln ? breite - 1 : breite - 2 - luecke) / 2 * kante;
        const QRectF erster(ecke + QPointF(rand, 0.15 * kante), QSizeF(kante, kante));
        const QRectF zweiter = erster.translated((1 + luecke) * kante, 0);
        const QRectF nummer(platz.left(), erster.bottom(), platz.width(), platz.bottom() - erster.bottom());
        const auto blitte = [&](const QRectF& feld, Teil teil, int augen) {
            // The picture has `bildrand` of room around its die, so it starts that much further up
            // and left to bring the die itself onto `feld`.
            maler.drawPixmap(feld.topLeft().toPoint() - QPoint(bildrand, bildrand),
                             bildVon(teil, augen, kante, verhaeltnis));
        };

        if (i >= gezeigt_) {
            // A throw not (yet) made: only its place.
            blitte(erster, einzeln ? Teil::LeerEinzeln : Teil::Leer, 0);
            maler.setPen(blass);
            maler.drawText(nummer, Qt::AlignCenter, QString::number(i + 1));
            continue;
        }
        const Wurf wurf = versuch_.wuerfe[static_cast<std::size_t>(i)];
        const bool getroffen = wurf.erster == 6 && (einzeln || wurf.zweiter == 6);
        if (einzeln) {
            blitte(erster, getroffen ? Teil::Sechs : Teil::Wuerfel, wurf.erster);
        } else if (getroffen) {
            // This one picture holds both dice and their common frame, so nothing is drawn at
            // `zweiter`.
            blitte(erster, Teil::Doppelsechs, 6);
        } else {
            blitte(erster, Teil::Wuerfel, wurf.erster);
            if (wurf.zweiter == 0) {
                blitte(zweiter, Teil::Ungeworfen, 0);
            } else {
                blitte(zweiter, Teil::Wuerfel, wurf.zweiter);
            }
        }
        maler.setPen(getroffen ? treffer : tinte);
        maler.drawText(nummer, Qt::AlignCenter, QString::number(i + 1));
    }
}

// The reference points into `bilder_` and holds only until the next call, which may clear or
// enlarge the table; `male` draws from it at once.
const QPixmap& Wuerfelbild::bildVon(Teil teil, int augen, double kante, qreal verhaeltnis)
{
    const std::pair<double, qreal> fuer{kante, verhaeltnis};
    // Pictures of just one edge and pixel ratio are kept, so painting for a target with others
    // empties the table and the next screen paint fills it anew.
    if (fuer != bilderFuer_) {
        bilder_.clear();
        bilderFuer_ = fuer;
    }
    // Pips run from 0 to 6, so steps of 8 keep the keys apart: `Wuerfel` with 5 pips is 2 * 8 + 5
    // = 21.
    const int schluessel = static_cast<int>(teil) * 8 + augen;
    if (const auto gemalt = bilder_.constFind(schluessel); gemalt != bilder_.constEnd()) return *gemalt;

    // The die's place at (rand, rand); a pair's second die beside it.
    const double rand = Bildrand(kante);
    const QRectF erster(rand, rand, kante, kante);
    const QRectF zweiter = erster.translated((1 + luecke) * kante, 0);
    const bool paar = teil == Teil::Leer || teil == Teil::Doppelsechs;  // both dice in one picture
    const QSizeF groesse((paar ? zweiter.right() : erster.right()) + rand, erster.bottom() + rand);
    // The size is in device pixels: an edge of 40 makes a single picture 56 wide, 112 at a ratio
    // of 2. Once the ratio is set, the painting below goes on in logical pixels.
    QPixmap bild((groesse * verhaeltnis).toSize());
    bild.setDevicePixelRatio(verhaeltnis);
    // A new pixmap's contents are undefined, and its margin must let the paper and neighbouring
    // dice show through.
    bild.fill(Qt::transparent);

    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    switch (teil) {
    case Teil::Leer:
    case Teil::LeerEinzeln: {
        QColor ganzBlass = tinte;
        ganzBlass.setAlphaF(0.12);
        maler.setPen(QPen(ganzBlass, 1, Qt::DotLine));
        maler.setBrush(Qt::NoBrush);
        maler.drawRoundedRect(teil == Teil::Leer ? erster.united(zweiter) : erster, kante / 6, kante / 6);
        break;
    }
    case Teil::Ungeworfen: {
        // The second die that was not thrown: an empty, dashed place.
        QColor blass = tinte;
        blass.setAlphaF(0.35);
        maler.setPen(QPen(blass, std::max(1.0, kante / 24), Qt::DashLine));
        maler.setBrush(Qt::NoBrush);
        maler.drawRoundedRect(erster, kante / 6, kante / 6);
        break;
    }
    case Teil::Wuerfel: maleWuerfel(maler, erster, augen, tinte); break;
    case Teil::Doppelsechs:
    case Teil::Sechs: {
        const QRectF feld = teil == Teil::Doppelsechs ? erster.united(zweiter) : erster;
        maler.setPen(QPen(treffer, std::max(2.0, kante / 10)));
        maler.setBrush(QColor(treffer.red(), treffer.green(), treffer.blue(), 40));
        maler.drawRoundedRect(feld.adjusted(-kante / 8, -kante / 8, kante / 8, kante / 8), kante / 4, kante / 4);
        // The dice come after the frame, so that their paper faces cover its red tint.
        maleWuerfel(maler, erster, 6, treffer);
        if (teil == Teil::Doppelsechs) maleWuerfel(maler, zweiter, 6, treffer);
        break;
    }
    }
    return *bilder_.insert(schluessel, bild);
}
