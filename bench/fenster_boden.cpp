// SPDX-License-Identifier: MIT

// The floor beneath the window's share: what any window showing the run
// must do. A bare window of the program's size under the program's timer at
// one period, whose run control makes the trials of the ticks each wake-up
// brings and the window's texts; it paints the count's and the share's boxes
// and the rate's label, as large and in the fonts the form gives them, with
// those texts, once a frame, and of a box only where its characters changed.
// None of the window's machinery for editing, screen readers or the form.
// Prints one line a round, in the columns of fenster_takt.
//
//   fenster_boden [PERIODE [SEKUNDEN [RUNDEN]]]   (default 1 ms, 5 s, 5 rounds; any platform)

#include "Unit1.h"
#include "laufsteuerung.h"
#include "messen.h"
#include "stapel.h"
#include "systemzeitgeber.h"
#include "texte.h"
#include "zeichentinte.h"
#include "zufall.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

namespace {

// A box of the form (with its sunken edge on white) or a label (on the
// window's ground), painting its text and nothing else.
class Feld : public QWidget {
public:
    Feld(QWidget& fenster, const QWidget& vorbild, bool kasten) : QWidget(&fenster), kasten_(kasten)
    {
        setGeometry(vorbild.geometry());
        setFont(vorbild.font());
        setAttribute(Qt::WA_OpaquePaintEvent);
        constexpr int kante = 2;
        innen_ = kasten ? rect().adjusted(kante, kante, -kante, -kante) : rect();
        const QFontMetricsF masse(font());
        const int hoehe = std::max(qRound(masse.height()), fontMetrics().height());
        zeile_ = QRect(innen_.x(), innen_.y() + (innen_.height() - hoehe + 1) / 2, innen_.width(), hoehe) & innen_;
        grundlinie_ = QPointF(zeile_.x() + (kasten ? 2 : 0), zeile_.y() + masse.ascent());
        tinte_.setzeSchrift(font());
    }

    void zeige(const QString& text)
    {
        if (text == text_) return;
        const QRectF tinte = tinte_.geaendert(std::exchange(text_, text), text_, grundlinie_);
        // A pixel each way for antialiasing and the rounding of the glyphs' places, as the window's boxes.
        if (!tinte.isEmpty()) update(tinte.toAlignedRect().adjusted(-1, -1, 1, 1) & innen_);
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QPainter maler(this);
        maler.setClipRect(innen_);
        maler.fillRect(innen_, kasten_ ? QColor(Qt::white) : palette().color(QPalette::Window));
        maler.setPen(Qt::black);
        maler.drawText(grundlinie_, text_);
        if (kasten_ && !innen_.contains(ereignis->region().boundingRect())) {
            maler.setClipping(false);
            qDrawWinPanel(&maler, rect(), palette(), true);
        }
    }

private:
    bool kasten_;
    QRect innen_;
    QRect zeile_;
    QPointF grundlinie_;
    QString text_;
    Zeichentinte tinte_;
};

}  // namespace

int main(int argc, char** argv)
{
    messen::wieDasProgramm();
    QApplication anwendung(argc, argv);
    const auto periode = static_cast<std::uint32_t>(messen::zahl(argc, argv, 1, 1));
    const double sekunden = messen::zahl(argc, argv, 2, 5);
    const auto runden = static_cast<int>(messen::zahl(argc, argv, 3, 5));
    if (periode == 0 || periode > 512 || !std::has_single_bit(periode)) {
        std::fprintf(stderr, "Aufruf: %s [PERIODE (1, 2, 4 … 512 ms) [SEKUNDEN [RUNDEN]]]\n", argv[0]);
        return 2;
    }

    constexpr QSize flaecheDesProgramms{526, 300};  // its client area under openbox
    QWidget fenster;
    fenster.resize(flaecheDesProgramms);
    wuerfel::Zufallsquelle zufall;
    Feld* anzahl = nullptr;
    Feld* treffer = nullptr;
    Feld* rate = nullptr;
    {
        // The sizes and fonts of the form, from a window that is never shown.
        const TForm1 form(zufall);
        anzahl = new Feld(fenster, *form.findChild<QLineEdit*>("EAnzahl"), true);
        treffer = new Feld(fenster, *form.findChild<QLineEdit*>("ETreffer"), true);
        rate = new Feld(fenster, *form.findChild<QLabel*>("LGeschwindigkeit"), false);
    }
    fenster.show();
    SystemZeitgeber timer;
    wuerfel::Laufsteuerung lauf(timer, zufall);
    const std::string dezimaltrenner = wuerfel::DezimaltrennerDerUmgebung();
    std::int64_t ticks = 0;
    std::int64_t weckrufe = 0;
    QObject::connect(&timer, &SystemZeitgeber::OnTimer, [&](std::uint32_t faellig) {
        ++weckrufe;
        ticks += faellig;
        const wuerfel::Anzeige anzeige = lauf.Tick(dezimaltrenner, faellig);
        anzahl->zeige(QString::fromStdString(anzeige.anzahl));
        if (anzeige.prozent) treffer->zeige(QString::fromStdString(*anzeige.prozent));
        rate->zeige(QString::fromStdString(anzeige.geschwindigkeit));
    });
    // As the window's buttons do: Start, then faster down to the period.
    lauf.Start();
    for (std::uint32_t p = wuerfel::Laufsteuerung::startPeriode; p > periode; p /= 2) lauf.Schneller();
    messen::warte(1.0);

    std::printf("Periode %u ms, Runden zu %.0f s\nRunde\tCPU %%\tVersuche/s\tTicks/s\tWeckrufe/s\tBilder/s\n", periode,
                sekunden);
    const std::int64_t stapel = wuerfel::Stapelgroesse(periode);
    for (int runde = 1; runde <= runden; ++runde) {
        ticks = 0;
        weckrufe = 0;
        const messen::Runde gemessen = messen::messeRunde(sekunden);
        const double tickrate = static_cast<double>(ticks) / gemessen.sekunden;
        std::printf("%d\t%.2f\t%.0f\t%.1f\t%.1f\t-\n", runde, gemessen.cpuProzent,
                    tickrate * static_cast<double>(stapel), tickrate,
                    static_cast<double>(weckrufe) / gemessen.sekunden);
        std::fflush(stdout);
    }
    return 0;
}
