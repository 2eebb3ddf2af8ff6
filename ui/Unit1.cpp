// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "fensterrahmen.h"
#include "formular.h"
#include "knopfleiste.h"
#include "meldung.h"
#include "sammelansage.h"
#include "systemzeitgeber.h"
#include "texte.h"
#include "ui_Unit1.h"
#include "zugaenglichkeit.h"

#include <QEvent>
#include <QFont>

#include <exception>

// Builds the window and passes button presses and timer ticks to the run control `lauf`, whose
// texts come back from Tick and go into two edit boxes and a label. Button handlers and tick
// handling run through abgesichert, which turns a standard exception into a message box. Timer1
// must stay declared before `lauf`, which receives a reference to it during member initialisation.
// Tick handling uses `ansage` and the decimal separator, so both are set before the constructor
// returns.
TForm1::TForm1(wuerfel::Zufallsquelle& zufall, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), Timer1(new SystemZeitgeber(this)), lauf(*Timer1, zufall)
{
    meldeRollenFuerBildschirmleser();
    ui->setupUi(this);
    // Has to come before the displays' fonts are copied below, because it sets the pixel heights
    // those copies carry on.
    richteFormularEin(this);
    // The form's place, unless that would put part of the window off the
    // screen (a small or scaled one).
    const QRect aussenmass = PlatzAufDemBildschirm(property("aussenmass").toRect());
    move(aussenmass.topLeft());
    halteAussenmass(this, aussenmass);
    Timer1->setObjectName("Timer1");
    const QList<QWidget*> anzeigen{ui->EAnzahl, ui->ETreffer, ui->LGeschwindigkeit};
    for (QWidget* anzeige : anzeigen) {
        // Their new texts are laid out up to once a frame, and shaping was the
        // larger part of that. Digits, signs and the rate texts look the same
        // without it; scripts that need shaping still get it.
        QFont schrift = anzeige->font();
        schrift.setStyleStrategy(QFont::PreferNoShaping);
        anzeige->setFont(schrift);
    }
    ansage = std::make_unique<Sammelansage>(anzeigen);
    new Knopfleiste({ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5}, this);

    verbinde(ui->Button1, &TForm1::Button1Click);
    verbinde(ui->Button2, &TForm1::Button2Click);
    verbinde(ui->Button3, &TForm1::Button3Click);
    verbinde(ui->Button4, &TForm1::Button4Click);
    verbinde(ui->Button5, &TForm1::Button5Click);
    connect(Timer1, &SystemZeitgeber::OnTimer, this,
            [this](std::uint32_t ticks) { abgesichert([this, ticks] { Timer1Timer(ticks); }); });

    leseDezimaltrenner();
    ui->EAnzahl->setFocus();
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only forward-declares those.
TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    lauf.Start();
}

void TForm1::Timer1Timer(std::uint32_t ticks)
{
    const wuerfel::Anzeige anzeige = lauf.Tick(dezimaltrenner, ticks);
    ansage->aendere([&] {
        ui->EAnzahl->zeigeText(QString::fromStdString(anzeige.anzahl));
        // Without a percentage the box keeps its previous text; it is not cleared.
        if (anzeige.prozent) {
            ui->ETreffer->zeigeText(QString::fromStdString(*anzeige.prozent));
        }
        ui->LGeschwindigkeit->setText(QString::fromStdString(anzeige.geschwindigkeit));
    });
}

void TForm1::Button5Click()
{
    lauf.Schneller();
}

// Closes the window once the box is dismissed, since zeigeMeldung blocks until then. The two
// figures are complements: 100 - 50.86 = 49.14.
void TForm1::Button4Click()
{
    // Lines separated by a single carriage return.
    zeigeMeldung(this,
                 tr("       Theorie\r"
                    "In 24 Versuchen kein Treffer (35/36)^24=50,86%\r"
                    "In 24 Versuchen mindestens ein Treffer 49,14%"),
                 QMessageBox::NoIcon);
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

void TForm1::verbinde(QPushButton* knopf, void (TForm1::*behandlung)())
{
    connect(knopf, &QPushButton::clicked, this, [this, behandlung] {
        // Ticks already due go first, so that a press of Button2, which stops the run, does not
        // cut them off.
        Timer1->holeNach();
        abgesichert([this, behandlung] { (this->*behandlung)(); });
    });
}

// Exceptions not derived from std::exception still pass through.
void TForm1::abgesichert(const std::function<void()>& behandlung)
{
    try {
        behandlung();
    } catch (const std::exception& fehler) {
        zeigeMeldung(this, mitSchlusspunkt(QString::fromUtf8(fehler.what())), QMessageBox::Critical);
    }
}

void TForm1::leseDezimaltrenner()
{
    dezimaltrenner = wuerfel::DezimaltrennerDerUmgebung();
}

void TForm1::changeEvent(QEvent* ereignis)
{
    // The next tick picks up the new separator, as Timer1Timer hands the member to Tick each time.
    if (ereignis->type() == QEvent::LocaleChange) {
        leseDezimaltrenner();
    }
    QWidget::changeEvent(ereignis);
}
