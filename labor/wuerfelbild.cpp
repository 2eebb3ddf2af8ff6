// SPDX-License-Identifier: MIT

#include "wuerfelbild.h"

#include "deutsch.h"
#include "laborzugang.h"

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
    constexpr double a = 0.27;
    switch (augen) {
    case 1: return {{0, 0}};
    case 2: return {{-a, -a}, {a, a}};
    case 3: return {{-a, -a}, {0, 0}, {a, a}};
    case 4: return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
    case 5: return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
    default: return {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}};
    }
}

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

// The second die that was not thrown: an empty, dashed place.
void maleUngeworfen(QPainter& maler, const QRectF& feld, const QColor& farbe)
{
    const double kante = feld.width();
    maler.setPen(QPen(farbe, std::max(1.0, kante / 24), Qt::DashLine));
    maler.setBrush(Qt::NoBrush);
    maler.drawRoundedRect(feld, kante / 6, kante / 6);
}

}  // namespace

QString Ergebnistext(const Einzelversuch& versuch)
{
    const QString anzahl = Anzahl(static_cast<std::int64_t>(versuch.wuerfe.size()), "Wurf", "Würfen");
    return versuch.treffer ? QStringLiteral("Treffer nach ") + anzahl : QStringLiteral("kein Treffer in ") + anzahl;
}

Wuerfelbild::Wuerfelbild(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Würfe des Versuchs"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    beschreibe(this, QStringLiteral("Noch kein Wurf"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Wuerfelbild::zeige(const Einzelversuch& versuch, int hoechstens, int gezeigt)
{
    versuch_ = versuch;
    hoechstens_ = hoechstens;
    gezeigt_ = std::clamp(gezeigt, 0, static_cast<int>(versuch.wuerfe.size()));
    Einzelversuch sichtbar = versuch_;
    sichtbar.wuerfe.resize(static_cast<std::size_t>(gezeigt_));
    beschreibe(this, sichtbar.wuerfe.empty() ? QStringLiteral("Noch kein Wurf")
                                             : QString::fromStdString(wuerfel::Wurftext(sichtbar)));
    update();
}

void Wuerfelbild::leere(int hoechstens)
{
    zeige(Einzelversuch{}, hoechstens, 0);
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
    const int gemacht = static_cast<int>(versuch_.wuerfe.size());
    const int plaetze = std::max({gemacht, 1, hoechstens_ <= meisteLeerePlaetze ? hoechstens_ : gemacht});
    const QRectF flaeche = QRectF(rect()).marginsRemoved(QMarginsF(6, 6, 6, 6));
    QPainter maler(this);
    maler.fillRect(rect(), papier);

    // As many throws a row as make the dice largest.
    double kante = 0;
    int spalten = 1;
    for (int versuchteSpalten = 1; versuchteSpalten <= plaetze; ++versuchteSpalten) {
        const int zeilen = (plaetze + versuchteSpalten - 1) / versuchteSpalten;
        const double moeglich =
            std::min(flaeche.width() / (versuchteSpalten * platzBreite), flaeche.height() / (zeilen * platzHoehe));
        if (moeglich > kante) {
            kante = moeglich;
            spalten = versuchteSpalten;
        }
    }
    kante = std::floor(std::min(kante, groessterWuerfelInZeilen * fontMetrics().height()));
    if (kante < 4) return;

    maler.setRenderHint(QPainter::Antialiasing);
    QColor blass = tinte;
    blass.setAlphaF(0.35);
    QColor ganzBlass = tinte;
    ganzBlass.setAlphaF(0.12);
    QFont schrift = font();
    schrift.setPixelSize(std::max(8, static_cast<int>(kante * 0.38)));
    maler.setFont(schrift);

    const int zeilen = (plaetze + spalten - 1) / spalten;
    const QPointF ursprung = flaeche.topLeft() + QPointF((flaeche.width() - spalten * platzBreite * kante) / 2,
                                                         (flaeche.height() - zeilen * platzHoehe * kante) / 2);
    for (int i = 0; i < plaetze; ++i) {
        const QPointF ecke =
            ursprung + QPointF((i % spalten) * platzBreite * kante, (i / spalten) * platzHoehe * kante);
        const QRectF platz(ecke, QSizeF(platzBreite * kante, platzHoehe * kante));
        const double rand = (platzBreite - 2 - luecke) / 2 * kante;
        const QRectF erster(ecke + QPointF(rand, 0.15 * kante), QSizeF(kante, kante));
        const QRectF zweiter = erster.translated((1 + luecke) * kante, 0);
        const QRectF nummer(platz.left(), erster.bottom(), platz.width(), platz.bottom() - erster.bottom());

        if (i >= gezeigt_) {
            // A throw not (yet) made: only its place.
            maler.setPen(QPen(ganzBlass, 1, Qt::DotLine));
            maler.setBrush(Qt::NoBrush);
            maler.drawRoundedRect(erster.united(zweiter), kante / 6, kante / 6);
            maler.setPen(blass);
            maler.drawText(nummer, Qt::AlignCenter, QString::number(i + 1));
            continue;
        }
        const Wurf wurf = versuch_.wuerfe[static_cast<std::size_t>(i)];
        const bool doppelsechs = wurf.erster == 6 && wurf.zweiter == 6;
        const QColor farbe = doppelsechs ? treffer : tinte;
        if (doppelsechs) {
            maler.setPen(QPen(treffer, std::max(2.0, kante / 10)));
            maler.setBrush(QColor(treffer.red(), treffer.green(), treffer.blue(), 40));
            maler.drawRoundedRect(erster.united(zweiter).adjusted(-kante / 8, -kante / 8, kante / 8, kante / 8),
                                  kante / 4, kante / 4);
        }
        maleWuerfel(maler, erster, wurf.erster, farbe);
        if (wurf.zweiter == 0) {
            maleUngeworfen(maler, zweiter, blass);
        } else {
            maleWuerfel(maler, zweiter, wurf.zweiter, farbe);
        }
        maler.setPen(doppelsechs ? treffer : tinte);
        maler.drawText(nummer, Qt::AlignCenter, QString::number(i + 1));
    }
}
