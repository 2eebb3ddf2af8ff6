// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "bildtakt.h"
#include "fensterrahmen.h"
#include "formular.h"
#include "knopfreihe.h"
#include "meldung.h"
#include "systemzeitgeber.h"
#include "texte.h"
#include "ui_Unit1.h"

#include <QEvent>
#include <QLocale>

#include <exception>

namespace {

// Shown by "Schließen"; lines separated by a single carriage return.
const QString theorie = QStringLiteral("       Theorie\r"
                                       "In 24 Versuchen kein Treffer (35/36)^24=50,86%\r"
                                       "In 24 Versuchen mindestens ein Treffer 49,14%");

}  // namespace

TForm1::TForm1(wuerfel::Zufallsquelle& zufall, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), Timer1(new SystemZeitgeber(this)), lauf(*Timer1, zufall)
{
    ui->setupUi(this);
    richteFormularEin(this);
    const QRect aussenmass = property("aussenmass").toRect();
    move(aussenmass.topLeft());
    halteAussenmass(this, aussenmass, ui->Flaeche->minimumSize());
    Timer1->setObjectName("Timer1");
    bildtakt = new Bildtakt({ui->EAnzahl, ui->ETreffer, ui->LGeschwindigkeit}, this);
    new Knopfreihe({ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5}, this);

    connect(ui->Button1, &QPushButton::clicked, this, [this] { abgesichert(&TForm1::Button1Click); });
    connect(ui->Button2, &QPushButton::clicked, this, [this] { abgesichert(&TForm1::Button2Click); });
    connect(ui->Button3, &QPushButton::clicked, this, [this] { abgesichert(&TForm1::Button3Click); });
    connect(ui->Button4, &QPushButton::clicked, this, [this] { abgesichert(&TForm1::Button4Click); });
    connect(ui->Button5, &QPushButton::clicked, this, [this] { abgesichert(&TForm1::Button5Click); });
    connect(Timer1, &SystemZeitgeber::OnTimer, this, [this] { abgesichert(&TForm1::Timer1Timer); });

    leseDezimaltrenner();
    ui->EAnzahl->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    lauf.Start();
}

void TForm1::Timer1Timer()
{
    bildtakt->vorAenderung();
    const wuerfel::Anzeige anzeige = lauf.Tick(dezimaltrenner);
    ui->EAnzahl->zeigeText(QString::fromStdString(anzeige.anzahl));
    if (anzeige.prozent) {
        ui->ETreffer->zeigeText(QString::fromStdString(*anzeige.prozent));
    }
    ui->LGeschwindigkeit->setText(QString::fromStdString(anzeige.geschwindigkeit));
}

void TForm1::Button5Click()
{
    lauf.Schneller();
}

void TForm1::Button4Click()
{
    zeigeMeldung(this, theorie, QMessageBox::NoIcon);
    close();
}

void TForm1::Button2Click()
{
    lauf.Stop();
}

void TForm1::Button3Click()
{
    lauf.Weiter();
}

void TForm1::abgesichert(Handler handler)
{
    try {
        (this->*handler)();
    } catch (const std::exception& fehler) {
        reserve.gibFrei();
        zeigeMeldung(this, mitSchlusspunkt(QString::fromUtf8(fehler.what())), QMessageBox::Critical);
        reserve.nimmWieder();
    }
}

void TForm1::leseDezimaltrenner()
{
    dezimaltrenner = wuerfel::Dezimaltrenner(QLocale().decimalPoint().toStdString());
}

void TForm1::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LocaleChange) {
        leseDezimaltrenner();
    }
    QWidget::changeEvent(ereignis);
}
