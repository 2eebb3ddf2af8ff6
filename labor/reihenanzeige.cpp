// SPDX-License-Identifier: MIT

#include "reihenanzeige.h"

#include "deutsch.h"
#include "diagramm.h"
#include "diagrammachsen.h"
#include "laborworte.h"
#include "worte.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

Reihenanzeige::Anzeigeteile TeileDerAnzeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe,
                                            bool vorlesbar, wuerfel::Versuchsart art)
{
    const wuerfel::Verlaufspunkt stand = reihe ? reihe->stand() : wuerfel::Verlaufspunkt{};
    Reihenanzeige::Anzeigeteile teile{
        QString::fromStdString(wuerfel::Reihenanzeigeanfang(nummer, art, wuerfe)), {}, {}};
    if (stand.versuche > 0) {
        teile.zahlen = TrefferVonVersuchen(stand.treffer, stand.versuche) + QStringLiteral(", ");
        teile.anteil = Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche));
    } else {
        teile.anteil = vorlesbar ? Reihenanzeige::tr("noch kein Versuch") : QStringLiteral("–");
    }
    return teile;
}

}  // namespace

QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar,
                    wuerfel::Versuchsart art)
{
    const Reihenanzeige::Anzeigeteile teile = TeileDerAnzeige(nummer, wuerfe, reihe, vorlesbar, art);
    return teile.anfang + teile.zahlen + teile.anteil;
}

Reihenanzeige::Reihenanzeige(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("reihenanzeige"));
    setTextFormat(Qt::RichText);
}

void Reihenanzeige::zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, wuerfel::Versuchsart art,
                          const QFont& zahlenschrift, int breite)
{
    zeigeTeile(TeileDerAnzeige(nummer, wuerfe, reihe, false, art), wuerfel::Reihenfarbe(nummer),
               wuerfel::Reihenstrich(nummer), zahlenschrift, breite);
    setAccessibleName(Anzeigetext(nummer, wuerfe, reihe, true, art));
}

void Reihenanzeige::zeigeKlasse(int nummer, const wuerfel::Klassenergebnis& klasse, const QFont& zahlenschrift,
                                int breite)
{
    const Anzeigeteile teile{
        tr("Klasse · %1: ").arg(QString::fromStdString(wuerfel::Wuerfeanzahl(klasse.art, klasse.wuerfe))),
        TrefferVonVersuchen(klasse.treffer, klasse.versuche) + QStringLiteral(", "), Prozent(klasse.anteil)};
    zeigeTeile(teile, wuerfel::Klassenfarbe(nummer), wuerfel::Reihenstrich(nummer), zahlenschrift, breite);
    setAccessibleName(teile.anfang + teile.zahlen + teile.anteil);
}

void Reihenanzeige::zeigeTeile(const Anzeigeteile& teile, wuerfel::Farbe farbe, wuerfel::Strichart strich,
                               const QFont& zahlenschrift, int breite)
{
    zahlenschrift_ = zahlenschrift;
    // The series' line as the chart draws it, as thick as a digit's stroke, before the words.
    const double dicke = std::max(2.0, QFontInfo(zahlenschrift).pixelSize() / 8.0);
    linie_ = Stift({farbe, dicke, strich});
    linie_.setCapStyle(Qt::FlatCap);
    setContentsMargins(static_cast<int>(std::ceil(musterbreite())), 0, 0, 0);
    breite -= contentsMargins().left();
    // One line where it fits `breite`; else the counts and the share on a line of their own.
    const QFontMetrics klein(zahlenschrift);
    QFont fett = font();
    fett.setBold(true);
    const int anteil = QFontMetrics(fett).horizontalAdvance(teile.anteil);
    const int zeile = klein.horizontalAdvance(teile.anfang + teile.zahlen) + anteil;
    // A line that holds the share is as high as its larger letters.
    ersteZeile_ = zeile <= breite ? fontMetrics().height() : klein.height();
    const auto ungebrochen = [](const QString& text) {
        return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
    };
    // The counts and the share too wide for `breite`: broken at the last space of the counts that fits.
    QString zahlen = ungebrochen(teile.zahlen);
    if (klein.horizontalAdvance(teile.zahlen) + anteil > breite) {
        const QString text = teile.zahlen.trimmed();
        for (qsizetype bruch = text.lastIndexOf(u' '); bruch > 0; bruch = text.lastIndexOf(u' ', bruch - 1)) {
            if (klein.horizontalAdvance(text.left(bruch)) <= breite) {
                zahlen =
                    ungebrochen(text.left(bruch)) + QStringLiteral("<br>") + ungebrochen(text.mid(bruch + 1) + u' ');
                break;
            }
        }
    }
    setText(QStringLiteral("<span style=\"font-size:%1px\">").arg(QFontInfo(zahlenschrift).pixelSize()) +
            teile.anfang.toHtmlEscaped() + (zeile <= breite ? QString() : QStringLiteral("<br>")) + zahlen +
            QStringLiteral("</span><b>") + ungebrochen(teile.anteil) + QStringLiteral("</b>"));
}

double Reihenanzeige::musterbreite() const
{
    // Long enough to tell its dashes apart, with a gap before the words.
    return 1.5 * QFontInfo(zahlenschrift_).pixelSize();
}

void Reihenanzeige::paintEvent(QPaintEvent* ereignis)
{
    QLabel::paintEvent(ereignis);
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(linie_);
    // In the middle of the first line, where the series' name stands (the text stands in the label's middle).
    const double mitte = std::max(0, height() - sizeHint().height()) / 2.0 + ersteZeile_ / 2.0;
    const double ende = musterbreite() - QFontInfo(zahlenschrift_).pixelSize() / 3.0;
    maler.drawLine(QPointF(0, mitte), QPointF(ende, mitte));
}
