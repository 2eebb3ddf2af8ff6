// SPDX-License-Identifier: MIT

#pragma once

#include "einzelversuch.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <utility>

// One trial drawn throw by throw as pairs of dice, in the order thrown: the
// pips painted, the double six framed in red, a second die that was not
// thrown (the first showed no six) left empty with a dashed edge, and the
// throws the trial did not make as faint places. A trial of one die shows
// one die a throw, its six framed in red.
class Wuerfelbild : public QWidget {
    Q_OBJECT

public:
    explicit Wuerfelbild(QWidget* parent = nullptr);

    // Shows the first `gezeigt` throws of `versuch`, a trial of at most
    // `hoechstens` throws; `gezeigt` below its throws leaves the rest to come.
    void zeige(const wuerfel::Einzelversuch& versuch, int hoechstens, int gezeigt,
               wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar);
    // No trial: only the places of `hoechstens` throws.
    void leere(int hoechstens, wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar);

    const wuerfel::Einzelversuch& versuch() const { return versuch_; }
    int gezeigt() const { return gezeigt_; }
    wuerfel::Versuchsart art() const { return art_; }

    // Paints the trial into `ziel` of `maler`, the dice's pictures made
    // `verhaeltnis` times as fine as the logical pixels: a printer's finer.
    void male(QPainter& maler, const QRectF& ziel, qreal verhaeltnis) { male(maler, ziel, verhaeltnis, nullptr); }
    // The throws a row last painted on the screen.
    int spalten() const { return raster_.spalten; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    // Other letters, another trial's grid: a presentation's begins anew.
    void changeEvent(QEvent* ereignis) override;

private:
    // The columns a trial of `plaetze` places was given: it keeps them from
    // its first throw to its last, however the words beside it change its room.
    struct Raster {
        std::int64_t versuch = -1;
        int plaetze = 0;
        int spalten = 0;
    };
    void male(QPainter& maler, const QRectF& ziel, qreal verhaeltnis, Raster* raster);

    // What a place shows, painted once for each die's edge and blitted: the
    // outlines with their dashes and dots cost most of a frame's paint at
    // full speed, when every throw changes every frame.
    enum class Teil { Leer, Ungeworfen, Wuerfel, Doppelsechs, LeerEinzeln, Sechs };
    const QPixmap& bildVon(Teil teil, int augen, double kante, qreal verhaeltnis);

    QHash<int, QPixmap> bilder_;                 // by Teil and pips, as `bilderFuer_` says
    std::pair<double, qreal> bilderFuer_{0, 0};  // the edge and the pixel ratio
    wuerfel::Einzelversuch versuch_;
    int hoechstens_ = 0;
    int gezeigt_ = 0;
    wuerfel::Versuchsart art_ = wuerfel::Versuchsart::Wuerfelpaar;
    Raster raster_;  // on the screen
};

// What a trial came to, as the view writes it: "Treffer nach 17 Würfen",
// "kein Treffer in 24 Würfen".
QString Ergebnistext(const wuerfel::Einzelversuch& versuch);
