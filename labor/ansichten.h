// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>
#include <vector>

class Laboransicht;

// One of the lab's views as the window lists it: its name, which the settings
// remember and the tests and the benchmark look it up by (it never changes,
// whatever its place), its tab's title, and how one is made.
struct Ansichtsart {
    QString name;
    QString titel;
    std::function<Laboransicht*()> neu;
};

// The lab's views in the order of their tabs. A new view is one entry here.
std::vector<Ansichtsart> Ansichten();
