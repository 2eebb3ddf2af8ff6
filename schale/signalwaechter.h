// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP are held back from the first instruction of the
// window's command (starter/), through the exec of its program and the
// dynamic loader's work, until a Signalwaechter takes them, and again after
// it, so that one at any moment of the start or the end closes the window as
// one later does.

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in the terminal
// that started the program) into a signal on the event loop: the handler only
// writes a byte into a pipe, and the loop reads it. A signal that was ignored
// when the program started (nohup) stays ignored.
class Signalwaechter : public QObject {
    Q_OBJECT

public:
    explicit Signalwaechter(QObject* parent = nullptr);
    ~Signalwaechter() override;

signals:
    void beendenVerlangt();

private:
    void leseRohr();

    QSocketNotifier* melder_ = nullptr;
};
