#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (debian/) from the source tree's files as they
# stand, tracked or new, in a copy: dpkg-buildpackage writes beside the
# source, so the packages, .changes and .buildinfo land in ZIEL.
#   tests/paketbau.sh QUELLE ZIEL [OPTION für dpkg-buildpackage ...]
set -euo pipefail
quelle=$1
ziel=$2
shift 2
rm -rf "$ziel"
mkdir -p "$ziel/wuerfel"
git -C "$quelle" ls-files -z --cached --others --exclude-standard |
    (cd "$quelle" && tar --null --files-from=- --ignore-failed-read --create 2>/dev/null) |
    tar --extract --directory="$ziel/wuerfel"
cd "$ziel/wuerfel"
dpkg-buildpackage --no-sign --build=binary "$@"
