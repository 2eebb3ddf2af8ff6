// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A file that cannot be written, as can be known before any work: its folder
// is missing or closed, it is a folder, it may not be written or replaced.
struct DateiNichtSchreibbar : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file a result goes to. Its path is checked when it is named, so that a
// long run does not end in an unusable path; the text is written whole or not
// at all, into a new file beside it which then takes the name. A file that was
// there keeps its mode and owner; a new one gets 0666 under the umask, as
// open() would give it.
class Zieldatei {
public:
    // Throws DateiNichtSchreibbar naming the file and the reason.
    explicit Zieldatei(std::string pfad);

    // Throws Schreibfehler naming the file and the cause.
    void schreibe(std::string_view text) const;

private:
    std::string pfad_;
};
