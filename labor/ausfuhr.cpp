// SPDX-License-Identifier: MIT

#include "ausfuhr.h"

#include "arbeitsblatt.h"
#include "diagrammachsen.h"
#include "klassenbogen.h"
#include "laboransicht.h"
#include "legende.h"
#include "verlaufsbild.h"
#include "zahlen.h"
#include "zieldatei.h"

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLayout>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <functional>
#include <stdexcept>

// A file that cannot be written costs no drawing, and a drawing that fails writes nothing.
QString SpeichereDatei(const QString& pfad, const char* endung, const std::function<QByteArray()>& inhalt)
{
    try {
        const wuerfel::Zieldatei datei(wuerfel::MitEndung(QFile::encodeName(pfad).toStdString(), endung));
        const QByteArray bytes = inhalt();
        // Empty bytes are the producers' sign of failure. Returning before `schreibe` leaves the
        // target unwritten. A producer with a message of its own, such as `SpeichereArbeitsblatt`,
        // puts that ahead of this one.
        if (bytes.isEmpty()) {
            return QCoreApplication::translate(
                       "Ausfuhr", "„%1“ konnte nicht gespeichert werden: nicht genug Speicher für das Bild")
                .arg(QFile::decodeName(datei.pfad().c_str()));
        }
        datei.schreibe({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        return {};
    } catch (const std::runtime_error& fehler) {
        return QString::fromUtf8(fehler.what());
    }
}

namespace {

// A picture as the bytes of a PNG file; empty where it could not be encoded.
QByteArray PngDaten(const QImage& bild)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    // A null image, as `Druckbild` returns it when memory runs out, cannot be saved and so comes
    // out as empty bytes.
    return bild.save(&puffer, "PNG") ? puffer.data() : QByteArray();
}

// A drawing of `groesse` as the bytes of an SVG file, named by `titel`.
QByteArray SvgDaten(const QSizeF& groesse, int dpi, const QString& titel, const std::function<void(QPainter&)>& zeichne)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator zeichnung;
    zeichnung.setOutputDevice(&puffer);
    // The size is rounded to whole pixels while the view box keeps the exact one: a width of 793.6
    // becomes 794, with the drawing's coordinates still running to 793.6. These settings must be
    // made before the painter opens.
    zeichnung.setSize(groesse.toSize());
    zeichnung.setViewBox(QRectF(QPointF(0, 0), groesse));
    zeichnung.setResolution(dpi);
    zeichnung.setTitle(titel);
    zeichnung.setDescription(QCoreApplication::translate("Ausfuhr", "Gezeichnet mit dem Würfellabor"));
    {
        // The end of this scope ends the painting, upon which QSvgGenerator writes the finished
        // document into `puffer`. The bytes can be read after that and not before.
        QPainter maler(&zeichnung);
        zeichne(maler);
    }
    return puffer.data();
}

// The series' name in the tables: its place in the lab, from 1.
int reihennummer(const std::vector<int>& nummern, std::size_t i)
{
    return wuerfel::Reihenplatz(nummern, i) + 1;
}

QStringList felder(const std::string& zeile)
{
    // The line is cut at the separator the CSV lines are written with, so the table has the file's
    // columns. Trimming takes off a line break that would otherwise hang on the last cell.
    return QString::fromStdString(zeile).trimmed().split(QChar(wuerfel::CsvTrenner()));
}

}  // namespace

QString FrageNachDatei(QWidget* eltern, const QString& titel, const QString& datei, const QString& filter,
                       QString* gewaehlt)
{
    QFileDialog dialog(eltern, titel, QDir::home().filePath(datei), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(datei).suffix());
    // Cancelling gives an empty path and leaves `gewaehlt` as it was, so a caller must test the
    // path before reading the filter.
    if (dialog.exec() != QDialog::Accepted) return {};
    if (gewaehlt) *gewaehlt = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

namespace {

// The legend of `chart` as an export draws it beneath the chart: black on the
// chart's white under a dark scheme too, its left edge the chart's.
void richteEin(Legende& legende, const QChart* chart)
{
    // The font and the margins decide how the legend wraps and how high it gets. `Legendenhoehe`
    // and `zeichneMitLegende` both set theirs up here, so the height measured is the height drawn.
    legende.setFont(chart->legend()->font());
    QPalette farben = legende.palette();
    farben.setColor(QPalette::WindowText, Farbe(wuerfel::schwarz));
    legende.setPalette(farben);
    legende.setContentsMargins(chart->margins().left(), 0, chart->margins().right(), 0);
    legende.folge(chart, true);
}

// The chart laid out `groesse` large, its `Legende` beneath as on the screen
// (each line's sample with its dashes and marks: on a grey copy the colour
// tells nothing), drawn into `ziel` of `maler`; the view keeps its size and layout.
void zeichneMitLegende(QChartView& diagramm, QPainter& maler, const QRectF& ziel, const QSizeF& groesse)
{
    QChart* chart = diagramm.chart();
    Legende legende;
    richteEin(legende, chart);
    const int breite = static_cast<int>(std::lround(groesse.width()));
    const int legendenhoehe = legende.texte().isEmpty() ? 0 : legende.heightForWidth(breite);
    // Of a size of 800 by 600 with a legend 50 high the chart gets 550. The max leaves it one unit
    // where the legend would take the whole height.
    const QSizeF flaeche(groesse.width(), std::max(1.0, groesse.height() - legendenhoehe));
    const QSizeF vorher = chart->size();
    maler.save();
    maler.translate(ziel.topLeft());
    // From here on the painter counts in units of `groesse`: 800 of them over a target 2500 wide
    // are scaled by 3.125, so chart and legend grow alike.
    maler.scale(ziel.width() / groesse.width(), ziel.height() / groesse.height());
    // The chart lays itself out at that size: its axes label as many ticks as fit there.
    chart->resize(flaeche);
    chart->layout()->activate();
    // The first pass can change the plot's area, upon which `Anteilsdiagramm` relabels its axes
    // and so unsettles the layout again. The second pass settles it before the scene is rendered.
    chart->layout()->activate();
    diagramm.scene()->render(&maler, QRectF(QPointF(0, 0), flaeche), QRectF(chart->pos(), flaeche),
                             Qt::IgnoreAspectRatio);
    // The drawing borrows the chart that is on the screen. Its old size is put back and laid out
    // at once, so that the axes' labels fit that width again.
    chart->resize(vorher);
    chart->layout()->activate();
    if (legendenhoehe > 0) {
        legende.resize(breite, legendenhoehe);
        // This legend is not shown in a window, so its layout is activated by hand before
        // rendering. Drawing the children alone leaves out its own background.
        legende.layout()->activate();
        legende.render(&maler, QPointF(0, flaeche.height()).toPoint(), QRegion(), QWidget::DrawChildren);
    }
    maler.restore();
}

}  // namespace

void ZeichneDiagramm(QChartView& diagramm, QPainter& maler, const QRectF& ziel, const QSizeF& groesse)
{
    zeichneMitLegende(diagramm, maler, ziel, groesse);
}

QImage Ansichtsbild(Laboransicht& ansicht)
{
    // As sharp as the screen shows it, at its pixel ratio.
    const qreal verhaeltnis = ansicht.devicePixelRatioF();
    // Width and dpi grow by the same ratio, so the layout stays the screen's: at a ratio of 2 a
    // picture 800 wide becomes 1600 pixels at 192 dpi, laid out at 1600 * 96 / 192 = 800.
    QImage bild = Druckbild(ansicht, static_cast<int>(std::lround(ansicht.blattinhalt().bild.width() * verhaeltnis)),
                            ansicht.logicalDpiX() * verhaeltnis);
    // Set after the painting: a painter opened on an image with a ratio would scale its
    // coordinates by it once more.
    bild.setDevicePixelRatio(verhaeltnis);
    return bild;
}

QString SpeicherePng(Laboransicht& ansicht, const QString& pfad)
{
    return SpeichereDatei(pfad, "png", [&] { return PngDaten(Ansichtsbild(ansicht)); });
}

QString SpeichereSvg(Laboransicht& ansicht, const QString& pfad, const QString& titel)
{
    return SpeichereDatei(pfad, "svg", [&] {
        // The picture at its size on the screen, its caption beneath.
        const double breite = ansicht.blattinhalt().bild.width();
        // The SVG needs its size before painting begins, so a first pass without a painter
        // measures. The second must get the same width and dpi, or the caption could wrap
        // differently and miss that size.
        const QSizeF groesse = ZeichneMitBeschriftung(ansicht, nullptr, breite, ansicht.logicalDpiX());
        return SvgDaten(groesse, ansicht.logicalDpiX(), titel, [&](QPainter& maler) {
            ZeichneMitBeschriftung(ansicht, &maler, breite, ansicht.logicalDpiX());
        });
    });
}

QString SpeichereDruckPng(Laboransicht& ansicht, const QString& pfad)
{
    return SpeichereDatei(pfad, "png", [&] { return PngDaten(Druckbild(ansicht, druckbreite, druckaufloesung)); });
}

QString SpeichereArbeitsblatt(Laboransicht& ansicht, const QString& pfad)
{
    QString fehler;
    const QString gespeichert = SpeichereDatei(pfad, "pdf", [&] {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&puffer);
            pdf.setCreator(QCoreApplication::translate("Ausfuhr", "Würfellabor"));
            pdf.setTitle(QCoreApplication::translate("Ausfuhr", "Würfellabor – Arbeitsblatt"));
            fehler = SchreibeArbeitsblatt(ansicht, pdf);
        }
        // Empty bytes keep `SpeichereDatei` from writing an incomplete sheet.
        if (!fehler.isEmpty()) return QByteArray();
        const std::optional<std::time_t> festgelegt = wuerfel::FestgelegteZeit();
        return festgelegt ? MitErstellungsdatum(puffer.data(), *festgelegt) : puffer.data();
    });
    // The sheet's own error goes ahead of the memory message that its empty bytes brought about.
    // If the target itself failed first, the drawing did not run, `fehler` is empty and
    // `gespeichert` tells why.
    return fehler.isEmpty() ? gespeichert : fehler;
}

QByteArray MitErstellungsdatum(QByteArray pdf, std::time_t sekunden)
{
    // Qt writes "/CreationDate (D:20270104214850Z)", or "+01'00'" in place of the Z in
    // another zone; the moment in UTC, with spaces after it, is never longer.
    const QByteArray schluessel = "/CreationDate (D:";
    const qsizetype anfang = pdf.indexOf(schluessel);
    const qsizetype ende = anfang < 0 ? -1 : pdf.indexOf(')', anfang);
    if (ende < 0) return pdf;
    const QByteArray datum =
        schluessel +
        QDateTime::fromSecsSinceEpoch(sekunden, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    const qsizetype laenge = ende + 1 - anfang;
    // A PDF finds its objects by byte offsets, so the replacement must be exactly as long as what
    // it replaces. The new entry has 17 + 14 + 2 = 33 bytes; an old one with "+01'00'" has 39, and
    // six spaces fill it up. leftJustified does not shorten, so a longer date is not put in at
    // all.
    if (datum.size() <= laenge) pdf.replace(anfang, laenge, datum.leftJustified(laenge, ' '));
    return pdf;
}

QImage Bild(QChartView& diagramm)
{
    // As sharp as the screen shows it, at its pixel ratio; the legend beneath the chart.
    const qreal verhaeltnis = diagramm.devicePixelRatioF();
    // A view of 800 by 500 with a legend 40 high makes 540, and at a ratio of 1.5 an image of 1200
    // by 810. `zeichneMitLegende` takes the 40 off again, so the chart keeps its shape on the
    // screen.
    const QSizeF groesse = diagramm.size() + QSizeF(0, Legendenhoehe(diagramm));
    QImage bild((groesse * verhaeltnis).toSize(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        zeichneMitLegende(diagramm, maler, QRectF(QPointF(0, 0), groesse * verhaeltnis), groesse);
    }
    bild.setDevicePixelRatio(verhaeltnis);
    return bild;
}

QString SpeicherePng(QChartView& diagramm, const QString& pfad)
{
    return SpeichereDatei(pfad, "png", [&] { return PngDaten(Bild(diagramm)); });
}

QString SpeichereSvg(QChartView& diagramm, const QString& pfad, const QString& titel)
{
    return SpeichereDatei(pfad, "svg", [&] {
        const QSizeF groesse = diagramm.size() + QSizeF(0, Legendenhoehe(diagramm));
        return SvgDaten(groesse, diagramm.logicalDpiX(), titel, [&](QPainter& maler) {
            zeichneMitLegende(diagramm, maler, QRectF(QPointF(0, 0), groesse), groesse);
        });
    });
}

int Legendenhoehe(const QChartView& diagramm)
{
    Legende legende;
    richteEin(legende, diagramm.chart());
    return legende.texte().isEmpty() ? 0 : legende.heightForWidth(diagramm.width());
}

QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern,
                const wuerfel::Klassenbogen* klasse)
{
    std::string text = wuerfel::CsvKopf();
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        // The file gets a line for every point of a series, where `Reihentabelle` shows its
        // present standing alone.
        for (const wuerfel::Verlaufspunkt& punkt : reihen[i].punkte()) {
            text += wuerfel::CsvZeile(reihennummer(nummern, i), reihen[i], punkt);
        }
    }
    if (klasse) {
        for (const auto& [art, wuerfe] : klasse->arten()) {
            for (const wuerfel::Verlaufspunkt& punkt : klasse->verlauf(art, wuerfe))
                text += wuerfel::CsvZeileDerKlasse(art, wuerfe, punkt);
        }
    }
    return QString::fromStdString(text);
}

QString CsvAngaben(const QList<QStringList>& angaben)
{
    QString text = QStringLiteral("\n");
    for (const QStringList& angabe : angaben) text += angabe.join(QChar(wuerfel::CsvTrenner())) + u'\n';
    return text;
}

QList<QStringList> Reihentabelle(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern,
                                 const wuerfel::Klassenbogen* klasse)
{
    QList<QStringList> tabelle{felder(wuerfel::CsvKopf())};
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        tabelle.append(felder(wuerfel::CsvZeile(reihennummer(nummern, i), reihen[i], reihen[i].stand())));
    }
    if (klasse) {
        for (const auto& [art, wuerfe] : klasse->arten()) {
            const wuerfel::Klassenergebnis stand = klasse->ergebnis(art, wuerfe);
            // Kinds without trials are left out, so the table has no row of zeros for them.
            if (stand.versuche > 0)
                tabelle.append(felder(wuerfel::CsvZeileDerKlasse(art, wuerfe, {stand.versuche, stand.treffer})));
        }
    }
    return tabelle;
}

QString TabelleAlsText(const QList<QStringList>& tabelle)
{
    QString text;
    // Tabs between the cells and a line for each row are what spreadsheets split into cells when
    // plain text is pasted.
    for (const QStringList& zeile : tabelle) text += zeile.join(u'\t') + u'\n';
    return text;
}

QString TabelleAlsHtml(const QList<QStringList>& tabelle)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\">\n");
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        // The header's cells as such, so that a word processor repeats them on each page.
        const QString zelle = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const QString& feld : tabelle[i]) {
            html += QStringLiteral("<%1>%2</%1>").arg(zelle, feld.toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

QString SpeichereCsv(const QString& text, const QString& pfad)
{
    // The three bytes in front are UTF-8's byte order mark, by which spreadsheet programs
    // recognise the encoding and show umlauts correctly. They also keep the content from being
    // empty, which `SpeichereDatei` would take for a failure.
    return SpeichereDatei(pfad, "csv", [&] { return "\xEF\xBB\xBF" + text.toUtf8(); });
}

void Kopiere(const QImage& bild, const QList<QStringList>& tabelle)
{
    // The program pasted into picks the form it can use: image, plain text or HTML. The clipboard
    // takes ownership of `daten` below, so it must not be deleted here.
    auto* daten = new QMimeData;
    daten->setImageData(bild);
    daten->setText(TabelleAlsText(tabelle));
    daten->setHtml(TabelleAlsHtml(tabelle));
    QApplication::clipboard()->setMimeData(daten);
}
