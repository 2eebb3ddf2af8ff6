// SPDX-License-Identifier: MIT

#include "ausfuhr.h"

#include "anteilsdiagramm.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

QString nichtGespeichert(const QString& pfad, const QString& grund)
{
    return QStringLiteral("„%1“ konnte nicht gespeichert werden: %2").arg(pfad, grund);
}

}  // namespace

QString SpeicherePng(QChartView& diagramm, const QString& pfad)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return nichtGespeichert(pfad, datei.errorString());
    if (!diagramm.grab().save(&datei, "PNG") || !datei.commit()) return nichtGespeichert(pfad, datei.errorString());
    return {};
}

QString SpeichereSvg(QChartView& diagramm, const QString& pfad, const QString& titel)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return nichtGespeichert(pfad, datei.errorString());
    QSvgGenerator zeichnung;
    zeichnung.setOutputDevice(&datei);
    zeichnung.setSize(diagramm.size());
    zeichnung.setViewBox(QRect(QPoint(0, 0), diagramm.size()));
    zeichnung.setTitle(titel);
    zeichnung.setDescription(QStringLiteral("Gezeichnet mit dem Würfellabor"));
    {
        QPainter maler(&zeichnung);
        diagramm.render(&maler);
    }
    if (!datei.commit()) return nichtGespeichert(pfad, datei.errorString());
    return {};
}

QString SpeichereSvg(Anteilsdiagramm& diagramm, const QString& pfad, const QString& titel)
{
    QString fehler;
    diagramm.ohneUeberstand([&] { fehler = SpeichereSvg(static_cast<QChartView&>(diagramm), pfad, titel); });
    return fehler;
}

QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen)
{
    std::string text = wuerfel::CsvKopf();
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        for (const wuerfel::Verlaufspunkt& punkt : reihen[i].punkte()) {
            text += wuerfel::CsvZeile(static_cast<int>(i + 1), reihen[i], punkt);
        }
    }
    return QString::fromStdString(text);
}

QString SpeichereCsv(const QString& text, const QString& pfad)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return nichtGespeichert(pfad, datei.errorString());
    datei.write("\xEF\xBB\xBF");
    datei.write(text.toUtf8());
    if (!datei.commit()) return nichtGespeichert(pfad, datei.errorString());
    return {};
}

void Kopiere(QChartView& diagramm, const QString& csv)
{
    auto* daten = new QMimeData;
    daten->setImageData(diagramm.grab().toImage());
    // Spreadsheets split pasted text at tabs, files at the separator.
    daten->setText(QString(csv).replace(u';', u'\t'));
    QApplication::clipboard()->setMimeData(daten);
}
