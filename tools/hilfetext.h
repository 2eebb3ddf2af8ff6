// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// What --help prints: the calls, every option with its range and default,
// the exit statuses and where to report a fault, in lines of at most 80
// columns, in the chosen language.
std::string Hilfetext();
