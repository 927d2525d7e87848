#!/usr/bin/env bash
# Takes the walk of walk.sh with the Linux game.
#
#     play_to_ending.sh BUILD/kelvarre
#
# Exits with 77, which the test runner counts as skipped, when a tool it needs is not installed.
set -euo pipefail

game=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "Skipped: $tool is not installed"; exit 77; }
done
speedup=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n 1) ||
    { echo "Skipped: libfaketime is not installed"; exit 77; }

work=$(mktemp -d)
save=$work/data/Kelvarre/saveFile.json

# A build with sanitizers is told to accept the preloaded clock, and to overlook what the system's D-Bus library
# keeps.
run_game() {
    XDG_DATA_HOME=$work/data LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/leaks.supp \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 exec "$game"
}

source "$here/walk.sh"
walk
