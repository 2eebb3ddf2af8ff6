// SPDX-License-Identifier: MIT

#pragma once

// A test's own folder, and what lies in it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// A fresh folder under /tmp, removed with its contents. A test run by root
// may give it to `besitzer`, the user a program it starts runs as.
struct Ordner {
    std::string pfad;
    explicit Ordner(std::optional<uid_t> besitzer = std::nullopt)
    {
        char muster[] = "/tmp/wuerfel-testXXXXXX";
        pfad = mkdtemp(muster);
        if (besitzer && geteuid() == 0) {
            EXPECT_EQ(chown(pfad.c_str(), *besitzer, *besitzer), 0);
        }
    }
    ~Ordner() { std::filesystem::remove_all(pfad); }
    std::string operator/(const std::string& name) const { return pfad + "/" + name; }
};

// Every entry of `ordner`, hidden ones too, in order of their names: links
// with their target, regular files with their content, anything else by its
// name alone.
inline std::vector<std::string> inhalt(const std::string& ordner)
{
    std::vector<std::string> eintraege;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        std::string zeile = eintrag.path().filename();
        if (eintrag.is_symlink()) {
            zeile += " -> " + std::filesystem::read_symlink(eintrag.path()).string();
        } else if (eintrag.is_regular_file()) {
            std::ifstream strom(eintrag.path());
            zeile += ": " + std::string(std::istreambuf_iterator<char>(strom), {});
        }
        eintraege.push_back(zeile);
    }
    std::sort(eintraege.begin(), eintraege.end());
    return eintraege;
}
