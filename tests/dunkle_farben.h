// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QPalette>

#include <utility>

// A dark scheme as a desktop sets it before the program starts; put back when the test ends.
class DunkleFarben {
public:
    DunkleFarben()
    {
        QPalette dunkel;
        // The first entry spells out std::pair so that the list's element type can be deduced;
        // bare braces alone give none.
        for (auto [rolle, farbe] : {std::pair{QPalette::Window, qRgb(53, 53, 53)},
                                    {QPalette::WindowText, qRgb(238, 238, 238)},
                                    {QPalette::Base, qRgb(42, 42, 42)},
                                    {QPalette::AlternateBase, qRgb(66, 66, 66)},
                                    {QPalette::Text, qRgb(255, 255, 255)},
                                    {QPalette::Button, qRgb(53, 53, 53)},
                                    {QPalette::ButtonText, qRgb(238, 238, 238)}}) {
            // Without a colour group this sets the active, inactive and disabled colours alike.
            dunkel.setColor(rolle, farbe);
        }
        QApplication::setPalette(dunkel);
    }
    ~DunkleFarben() { QApplication::setPalette(vorher_); }
    // A copy's destructor would set the application's palette a second time.
    DunkleFarben(const DunkleFarben&) = delete;
    DunkleFarben& operator=(const DunkleFarben&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the palette from before the dark
    // one.
    QPalette vorher_ = QApplication::palette();
};
