#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long a window's start stands open to an ending signal, measured by the
# kernel's own clock (perf's system-call tracepoints, as root), RUNDEN starts
# of `BEFEHL --version`: the exec of the command in the kernel, from its
# return to the command's first instruction (the system call that holds the
# signals back), from there to its exec of the program, and from that exec to
# the program's own first step (the dynamic loader's time, held back now).
# Medians and the largest, in microseconds.
#   starter/startzeit.sh BEFEHL [RUNDEN]
set -euo pipefail
befehl=$(realpath "$1")
runden=${2:-50}
daten=$(mktemp)
trap 'rm -f "$daten" "$daten.txt"' EXIT
for _ in $(seq "$runden"); do
    # Through sh's exec, so that the command's exec is seen from its entry.
    perf record -q -o "$daten" -e syscalls:sys_enter_execve -e syscalls:sys_exit_execve \
        -e syscalls:sys_enter_rt_sigprocmask -- sh -c 'exec "$0" --version' "$befehl" >/dev/null 2>&1
    perf script -i "$daten" -F time,event 2>/dev/null >>"$daten.txt"
    echo ende >>"$daten.txt"
done
awk '
    function median(werte, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (werte[j] < werte[i]) { t = werte[i]; werte[i] = werte[j]; werte[j] = t }
        return werte[int((n + 1) / 2)]
    }
    function zeile(name, werte, n,   i, groesste) {
        groesste = 0
        for (i = 1; i <= n; i++) if (werte[i] > groesste) groesste = werte[i]
        printf "%-50s %8.1f %8.1f\n", name, median(werte, n), groesste
    }
    # A run: from the exec of the command on (sh has its own before it), in
    # order: 1 the exec of the command, 2 its return, 3 the first
    # instruction, 4 the exec of the program, 5 its return, 6 its first step.
    $1 == "ende" {
        if (k >= 6) {
            n++
            kern[n] = (z[2] - z[1]) * 1e6; erste[n] = (z[3] - z[2]) * 1e6
            befehl[n] = (z[4] - z[3]) * 1e6; programm[n] = (z[6] - z[4]) * 1e6
        }
        k = 0
        next
    }
    { sub(":$", "", $1); k++; z[k] = $1 + 0; if (k == 1 && $2 !~ /sys_enter_execve/) k = 0 }
    END {
        printf "%-50s %8s %8s\n", "µs (" n " Starts)", "Median", "größte"
        zeile("exec des Befehls im Kern", kern, n)
        zeile("von dort bis zur ersten Anweisung des Befehls", erste, n)
        zeile("erste Anweisung bis zum exec des Programms", befehl, n)
        zeile("exec des Programms bis zu seinem ersten Schritt", programm, n)
    }' "$daten.txt"
