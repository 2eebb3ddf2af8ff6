// SPDX-License-Identifier: MIT

#pragma once

#include "laufsteuerung.h"
#include "zufall.h"

#include <QWidget>

#include <memory>
#include <string>

class Bildtakt;
class SystemZeitgeber;

namespace Ui {
class TForm1;
}

// The main window: states the question, shows the run's texts and forwards
// its buttons and its timer to the run control, which draws from `zufall`.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(wuerfel::Zufallsquelle& zufall, QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void Button1Click();
    void Timer1Timer();
    void Button5Click();
    void Button4Click();
    void Button2Click();
    void Button3Click();

    using Handler = void (TForm1::*)();
    // Runs a handler; an error it raises is shown in a box and the program goes on.
    void abgesichert(Handler handler);
    void leseDezimaltrenner();

    std::unique_ptr<Ui::TForm1> ui;
    SystemZeitgeber* Timer1;
    wuerfel::Laufsteuerung lauf;
    Bildtakt* bildtakt;
    std::string dezimaltrenner;
};
