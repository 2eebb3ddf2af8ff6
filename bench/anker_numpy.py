#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The dice with numpy, two ways, as yardsticks for the batch: trials a
processor second, the best of the blocks made in SEKUNDEN.

  anker_numpy.py nutzer SEKUNDEN   numpy's own generator, as users write it:
                                   both dice of all 24 throws at once
  anker_numpy.py genau SEKUNDEN    the program's generator and its rules (the
                                   second die only after a six), vectorised;
                                   also prints the trials and hits of its
                                   first block from state 0, to be held
                                   against wuerfel-sim --start 0
"""
import sys
import time

import numpy as np

WUERFE = 24
SECHS_AB = np.uint32(-(-5 * 2**32 // 6))  # the states whose draw in [0, 6) is 5, a six


def nutzer(versuche, rng):
    wuerfe = rng.integers(1, 7, size=(versuche, WUERFE, 2), dtype=np.int8)
    return int(np.count_nonzero(((wuerfe[:, :, 0] == 6) & (wuerfe[:, :, 1] == 6)).any(axis=1)))


def spruenge(laenge):
    """Factor and summand of the jumps by 1 … laenge steps of the generator."""
    faktor = np.array([134775813], dtype=np.uint32)  # 32-bit arithmetic wraps as the generator's
    summand = np.array([1], dtype=np.uint32)
    while faktor.size < laenge:
        faktor, summand = (np.concatenate((faktor, faktor * faktor[-1])),
                           np.concatenate((summand, faktor * summand[-1] + summand)))
    return faktor[:laenge], summand[:laenge]


def genau(sechsen, offen):
    """The trials a block of draws ends, which begins between two throws with
    `offen` throws of a trial under way; the block is counted up to its last
    whole throw. Returns trials, hits, the throws then under way and the draws
    counted."""
    # After a draw without a six the next is a first die, so in a run of
    # sixes first and second dice take turns.
    wechsel = np.flatnonzero(np.diff(np.concatenate(([False], sechsen)).astype(np.int8)))
    anfang = np.zeros(sechsen.size, dtype=np.int64)
    anfang[wechsel[::2]] = wechsel[::2]
    np.maximum.accumulate(anfang, out=anfang)
    zweiter = sechsen & ((np.arange(sechsen.size) - anfang) % 2 == 1)
    zweiter[1:] |= ~sechsen[1:] & sechsen[:-1] & ~zweiter[:-1]
    wurfende = ~(sechsen & ~zweiter)  # every draw but a first die showing a six
    gezaehlt = int(np.flatnonzero(wurfende)[-1]) + 1
    wurfende, doppel = wurfende[:gezaehlt], (zweiter & sechsen)[:gezaehlt]
    doppelsechsen = np.flatnonzero(doppel[wurfende])  # the throws that end with one
    wuerfe = int(np.count_nonzero(wurfende))
    # g throws without a double six before one: g // 24 misses, then a hit.
    zuvor = np.concatenate(([-1 - offen], doppelsechsen[:-1]))
    versuche = doppelsechsen.size + int(np.sum((doppelsechsen - zuvor - 1) // WUERFE))
    danach = wuerfe - 1 - (int(doppelsechsen[-1]) if doppelsechsen.size else -1 - offen)
    return versuche + danach // WUERFE, int(doppelsechsen.size), danach % WUERFE, gezaehlt


def main():
    art, sekunden = sys.argv[1], float(sys.argv[2])
    versucheJeBlock = 1 << 20
    raten = []
    bis = time.process_time() + sekunden
    if art == "nutzer":
        rng = np.random.default_rng(1)
        while not raten or time.process_time() < bis:
            beginn = time.process_time()
            nutzer(versucheJeBlock, rng)
            raten.append(versucheJeBlock / (time.process_time() - beginn))
    else:
        faktor, summand = spruenge(21 * versucheJeBlock)  # about the draws of a million trials
        zustand, offen, erster = 0, 0, None
        while not raten or time.process_time() < bis:
            beginn = time.process_time()
            zustaende = faktor * np.uint32(zustand) + summand
            versuche, treffer, offen, gezaehlt = genau(zustaende >= SECHS_AB, offen)
            zustand = int(zustaende[gezaehlt - 1])
            raten.append(versuche / (time.process_time() - beginn))
            erster = erster or (versuche, treffer)
        print(f"erster Block: {erster[0]} Versuche, {erster[1]} Treffer")
    print(f"{max(raten) / 1e6:.2f} Mio. Versuche je Prozessorsekunde")


if __name__ == "__main__":
    main()
