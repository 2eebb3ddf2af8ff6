// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

// Without a usable platform Qt ends the program with an abort and an English
// hint to reinstall it. While the application object is being built, these
// hold Qt's messages back; should Qt give up, the program says in German what
// is missing, with Qt's own diagnosis on a second line, and ends with status
// 1. Once the application stands, the held-back messages go out as usual,
// and a display that goes away later is reported in one German line, as is a
// thread that finds no descriptor left. Every line begins with `befehl`.
void halteStartmeldungenZurueck(const QString& befehl);
void gibStartmeldungenWeiter();

// What the start-up is missing, for the platforms Qt tried in turn: those
// named in QT_QPA_PLATFORM, or else Wayland (given WAYLAND_DISPLAY or a
// Wayland session) and then X. `umgebung` reads a variable of the
// environment, `hatModul` tells whether Qt has a module for a platform;
// `befehl` is the program's command, for the hint to a virtual display.
QString fehlendeAnzeige(const QString& befehl, const std::function<QByteArray(const char*)>& umgebung,
                        const std::function<bool(const QString&)>& hatModul);
