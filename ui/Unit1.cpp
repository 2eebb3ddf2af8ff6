#include "Unit1.h"

#include "taktgeber.h"
#include "texte.h"
#include "ui_Unit1.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>

namespace {

constexpr QPoint fensterposition{136, 125};
constexpr int rollschritt = 8;
constexpr std::chrono::milliseconds bilddauer{16};  // one frame at 60 Hz

// Faces with the same widths where the classic ones are not installed.
void ersetzeFehlendeSchriften()
{
    for (const char* klassisch : {"MS Sans Serif", "Arial"}) {
        if (QFont::substitutes(klassisch).isEmpty()) {
            QFont::insertSubstitution(klassisch, "Liberation Sans");
        }
    }
}

// The form stores font heights in pixels ("schrifthoehe"); Qt's form files
// only know points.
void wendeSchrifthoehenAn(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        const QVariant hoehe = widget->property("schrifthoehe");
        if (hoehe.isValid()) {
            QFont schrift = widget->font();
            schrift.setPixelSize(hoehe.toInt());
            widget->setFont(schrift);
        }
    }
}

// Labels are single-line text at their top left, sized to their text unless
// the form turns that off.
void richteBeschriftungenEin(QWidget* form)
{
    for (QLabel* beschriftung : form->findChildren<QLabel*>()) {
        beschriftung->setTextFormat(Qt::PlainText);
        beschriftung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        beschriftung->setAutoFillBackground(true);
        if (beschriftung->property("autoSize").toBool()) {
            beschriftung->adjustSize();
        }
    }
}

class Meldungsfenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* ereignis) override
    {
        QMessageBox::showEvent(ereignis);
        const QScreen* bildschirm = parentWidget() ? parentWidget()->screen() : screen();
        QRect rahmen = frameGeometry();
        rahmen.moveCenter(bildschirm->geometry().center());
        move(rahmen.topLeft());
    }
};

}  // namespace

const QString TForm1::theorie = QStringLiteral(
    "       Theorie\r"
    "In 24 Versuchen kein Treffer (35/36)^24=50,86%\r"
    "In 24 Versuchen mindestens ein Treffer 49,14%");

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), Timer1(new Taktgeber(this)), lauf(*Timer1)
{
    ersetzeFehlendeSchriften();
    ui->setupUi(this);
    Timer1->setObjectName("Timer1");

    QPalette farben = palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    setPalette(farben);
    wendeSchrifthoehenAn(this);
    richteBeschriftungenEin(this);
    move(fensterposition);
    ui->Rollbereich->horizontalScrollBar()->setSingleStep(rollschritt);
    ui->Rollbereich->verticalScrollBar()->setSingleStep(rollschritt);

    // In the keyboard order, which the arrow keys follow too.
    const std::array<std::pair<QPushButton*, Handler>, 5> knoepfe = {{
        {ui->Button1, &TForm1::Button1Click},
        {ui->Button2, &TForm1::Button2Click},
        {ui->Button3, &TForm1::Button3Click},
        {ui->Button4, &TForm1::Button4Click},
        {ui->Button5, &TForm1::Button5Click},
    }};
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        const auto [knopf, handler] = knoepfe[i];
        connect(knopf, &QPushButton::clicked, this, [this, handler = handler] { abgesichert(handler); });
        knopf->installEventFilter(this);
        knoepfeInTastaturfolge[i] = knopf;
    }
    connect(Timer1, &Taktgeber::OnTimer, this, [this] { abgesichert(&TForm1::Timer1Timer); });
    bildtakt.setSingleShot(true);
    bildtakt.setInterval(bilddauer);
    connect(&bildtakt, &QTimer::timeout, this, [this] { setzeAnzeigenMalbar(true); });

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
    malHoechstensEinmalJeBild();
    const wuerfel::Anzeige anzeige = lauf.Tick(dezimaltrenner);
    ui->EAnzahl->setText(QString::fromStdString(anzeige.anzahl));
    if (anzeige.prozent) {
        ui->ETreffer->setText(QString::fromStdString(*anzeige.prozent));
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
        zeigeMeldung(this, mitSchlusspunkt(QString::fromUtf8(fehler.what())), QMessageBox::Critical);
    }
}

// At the top speed the texts change a thousand times a second, far more often
// than a screen shows a frame. They always go into the controls at once, but
// within a frame only the first change is painted; the frame's end paints
// the latest texts.
void TForm1::malHoechstensEinmalJeBild()
{
    const bool imBild = bildtakt.isActive();
    setzeAnzeigenMalbar(!imBild);
    if (!imBild) {
        bildtakt.start();
    }
}

void TForm1::setzeAnzeigenMalbar(bool malbar)
{
    ui->EAnzahl->setUpdatesEnabled(malbar);
    ui->ETreffer->setUpdatesEnabled(malbar);
    ui->LGeschwindigkeit->setUpdatesEnabled(malbar);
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

// Among the five buttons the arrow keys move the focus in the keyboard order,
// round and round; Enter clicks the button that has the focus.
bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf == nullptr || ereignis->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(objekt, ereignis);
    }
    switch (static_cast<QKeyEvent*>(ereignis)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        wechsleKnopf(knopf, +1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        wechsleKnopf(knopf, -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        knopf->click();
        return true;
    default:
        return QWidget::eventFilter(objekt, ereignis);
    }
}

void TForm1::wechsleKnopf(QPushButton* von, int schritt)
{
    const auto& reihe = knoepfeInTastaturfolge;
    const auto stelle = std::find(reihe.begin(), reihe.end(), von) - reihe.begin();
    const auto anzahl = static_cast<long>(reihe.size());
    reihe[static_cast<std::size_t>((stelle + schritt + anzahl) % anzahl)]->setFocus(Qt::TabFocusReason);
}

void zeigeMeldung(QWidget* hauptfenster, const QString& text, QMessageBox::Icon symbol)
{
    Meldungsfenster box(symbol, QCoreApplication::applicationName(), QString(text).replace('\r', '\n'),
                        QMessageBox::Ok, hauptfenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain "OK", as message boxes have
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString mitSchlusspunkt(const QString& meldung)
{
    if (!meldung.isEmpty() && meldung.back() > QChar('.')) {
        return meldung + '.';
    }
    return meldung;
}
