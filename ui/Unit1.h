// SPDX-License-Identifier: MIT

#pragma once

#include "laufsteuerung.h"
#include "zufallsquelle.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QPushButton;
class Sammelansage;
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
    void Timer1Timer(std::uint32_t ticks);
    void Button5Click();
    void Button4Click();
    void Button2Click();
    void Button3Click();

    // Wires a button to its handler, after the ticks due by the press.
    void verbinde(QPushButton* knopf, void (TForm1::*behandlung)());
    // Runs a handler; an error it raises is shown in a box and the program goes on.
    void abgesichert(const std::function<void()>& behandlung);
    void leseDezimaltrenner();

    std::unique_ptr<Ui::TForm1> ui;
    SystemZeitgeber* Timer1;
    wuerfel::Laufsteuerung lauf;
    std::unique_ptr<Sammelansage> ansage;
    std::string dezimaltrenner;
};
