// SPDX-License-Identifier: MIT

#include "lesetext.h"

// Answers queries about the text from `inhalt()`, asked afresh each time, so no stored copy can
// fall behind a changed label.
QString Lesetext::text(int anfang, int ende) const
{
    return inhalt().mid(anfang, ende - anfang);
}

int Lesetext::characterCount() const
{
    return static_cast<int>(inhalt().size());
}

void Lesetext::selection(int, int* anfang, int* ende) const
{
    *anfang = *ende = 0;
}

QString Lesetext::attributes(int, int* anfang, int* ende) const
{
    *anfang = 0;
    *ende = characterCount();
    return {};
}
