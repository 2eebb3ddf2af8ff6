// SPDX-License-Identifier: MIT

// For the test of a crash: the view "Echte Würfe" takes the calls its
// argument spells (T a hit, N none), says "gerufen" and waits to be killed.

#include "klassenansicht.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    Klassenansicht ansicht;
    for (const char* zeichen = argc > 1 ? argv[1] : ""; *zeichen != '\0'; ++zeichen) ansicht.rufe(*zeichen == 'T');
    std::puts("gerufen");
    std::fflush(stdout);
    for (;;) pause();
}
