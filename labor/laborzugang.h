// SPDX-License-Identifier: MIT

#pragma once

#include <QSlider>
#include <QString>

#include <functional>

class QWidget;

// Tells assistive technology what the lab's own widgets are: every chart and
// the dice of a trial are a graphic with its description, where Qt would
// take them for plain areas. Installs itself once, whatever the number of calls.
void meldeLaborFuerBildschirmleser();

// Gives `teil` its description for assistive technology, and tells of it,
// only where it changed: Qt tells of every description set, and the lab sets
// its figures' every frame.
void beschreibe(QWidget* teil, const QString& beschreibung);

// A slider over steps that have words: assistive technology reads the words
// of the step ("1.000 Versuche je Sekunde") as its value and as its text,
// and hears them when they change, where Qt would give the step's number.
class Wortregler : public QSlider {
    Q_OBJECT

public:
    Wortregler(std::function<QString(int stufe)> worte, QWidget* parent = nullptr);

    QString worte() const { return worte_(value()); }

private:
    std::function<QString(int)> worte_;
    QString gesagt_;  // the words assistive technology last heard of
};
