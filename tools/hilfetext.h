// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// What --help prints: the calls, every option with its range and default,
// and the exit statuses, in lines of at most 80 columns.
extern const std::string_view hilfetext;
