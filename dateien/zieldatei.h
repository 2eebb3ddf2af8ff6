// SPDX-License-Identifier: MIT

#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wuerfel {

// A file that cannot be written, as can be known before any work: its folder
// is missing or closed, its name too long, the path not a regular file, no
// descriptors free for the writing.
struct DateiNichtSchreibbar : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Output lost while writing: a full disk, a file too large, a failing device.
struct Schreibfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The calls that write and flush the file; tests put failing ones in their place.
struct Schreibaufrufe {
    ssize_t (*write)(int fd, const void* daten, std::size_t laenge) = ::write;
    int (*fsync)(int fd) = ::fsync;
};

// A path as every message quotes it: „pfad“, in the quotes of the chosen language.
std::string Zitat(const std::string& pfad);

// `pfad` with the extension of a format ("png"): as it is when it ends in
// it (in any case) or when its name has none and names something that
// exists (a folder, a device, a file), with it appended when the name has
// none and nothing is there.
// Throws DateiNichtSchreibbar for another extension.
std::string MitEndung(const std::string& pfad, std::string_view endung);

// A file the program writes. Everything that can be known is checked when it
// is named, so that a long run does not end in an unusable path: the folder,
// the name's length, and what is there now. Only a regular file is replaced,
// never a folder, a device, a pipe or a symbolic link (which is not followed).
// The content is written whole or not at all: into a new file beside it, each
// write and the flush to the disk checked, which then takes the name. A
// signal that ends the program meanwhile removes the new file, and a file too
// large for the process's limit is a Schreibfehler, not the end. A file that
// was there keeps its mode and owner; a new one gets 0666 under the umask.
// A process writes one file at a time: the signal handling knows of one.
class Zieldatei {
public:
    // The descriptors it holds at most at once while it writes: its folder,
    // the new file, and the folder again to flush the new name to the disk.
    static constexpr int deskriptoren = 3;

    // Throws DateiNichtSchreibbar naming the file and the reason in German.
    explicit Zieldatei(std::string pfad, Schreibaufrufe aufrufe = {});
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    const std::string& pfad() const { return pfad_; }

    // Throws DateiNichtSchreibbar if the path has become unusable since, else
    // Schreibfehler naming the file and the cause in German.
    void schreibe(std::string_view inhalt) const;

private:
    // The existing file's state, if there is one; throws DateiNichtSchreibbar.
    bool pruefe(struct stat& stand) const;

    std::string pfad_;
    std::string name_;  // in the folder
    int ordner_ = -1;   // the folder, held open from the check to the end
    Schreibaufrufe aufrufe_;
};

}  // namespace wuerfel
