// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The program's title from the path of its executable: the file name after
// the last "/" or "\", cut at its first ".", every letter after the first
// character in lower case ("/usr/bin/WUERFEL.EXE" gives "Wuerfel").
QString Programmtitel(const QString& pfad);
