// SPDX-License-Identifier: MIT

#pragma once

#include <array>

// A few file descriptors held in reserve. When the process has run out of
// descriptors (the one failure on the program's road: no timer to be had),
// the window system still needs some of its own to draw the error box (its
// shared-memory buffer arrives as a descriptor); giving the reserve back for
// that time lets the box appear instead of hanging the program on its
// connection to the display.
class Reservedeskriptor {
public:
    Reservedeskriptor();
    ~Reservedeskriptor();
    Reservedeskriptor(const Reservedeskriptor&) = delete;
    Reservedeskriptor& operator=(const Reservedeskriptor&) = delete;

    void gibFrei();
    // Takes the reserve again, as far as descriptors can be had by now.
    void nimmWieder();

private:
    std::array<int, 4> fds_;
};
