#pragma once

#include "laufsteuerung.h"

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QPushButton;
class Taktgeber;

namespace Ui {
class TForm1;
}

// The main window: states the question, shows the run's texts and forwards
// its buttons and its timer to the run control.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    static const QString theorie;  // lines separated by a single carriage return

protected:
    void changeEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private slots:
    void Button1Click();
    void Timer1Timer();
    void Button5Click();
    void Button4Click();
    void Button2Click();
    void Button3Click();

private:
    using Handler = void (TForm1::*)();

    // Runs a handler; an error it raises is shown in a box and the program goes on.
    void abgesichert(Handler handler);
    void malHoechstensEinmalJeBild();
    void setzeAnzeigenMalbar(bool malbar);
    void leseDezimaltrenner();
    void wechsleKnopf(QPushButton* von, int schritt);

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QPushButton*, 5> knoepfeInTastaturfolge{};
    Taktgeber* Timer1;
    wuerfel::Laufsteuerung lauf;
    std::string dezimaltrenner;
    QTimer bildtakt;
};

// The program's message box: the application title as caption, one "OK",
// application-modal, centred on the screen of the main window.
void zeigeMeldung(QWidget* hauptfenster, const QString& text, QMessageBox::Icon symbol);

// A message as the error box shows it: a "." is added after a final
// character whose code lies above that of ".".
QString mitSchlusspunkt(const QString& meldung);
