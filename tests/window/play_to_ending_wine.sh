#!/usr/bin/env bash
# Takes the walk of walk.sh with the Windows game under Wine, as a player who has only its zip: unpacked into a
# folder whose name is not ASCII, in a Wine of its own whose user's name is not ASCII either. The save must be in
# that user's AppData, and nowhere else.
#
#     play_to_ending_wine.sh BUILD/windows/Kelvarre-windows.zip
set -euo pipefail

zip=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
speedup=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n 1) ||
    { echo "libfaketime is not installed" >&2; exit 1; }

work=$(mktemp -d)
folder="$work/Kelvärre"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
game="$folder/Kelvarre/kelvarre.exe"
export WINEPREFIX="$work/wine" USER=jörg WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
save="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Kelvarre/saveFile.json"

# Wine makes its prefix for the display that it first sees, so it waits for the X server. Then a program that
# waits for its input keeps Wine's desktop process running at the true speed of time: a desktop that a sped-up
# game had started is still settling its displays when the killed game starts again, and then shows it none.
on_display() {
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    mkfifo "$work/hold"
    wine cmd <"$work/hold" >/dev/null 2>&1 &
    exec 7>"$work/hold"
}
on_finish() {
    exec 7>&-
    wineserver --kill 2>/dev/null || true
}
# libfaketime must leave the files' times alone: Wine would take its prefix for outdated and make it again.
run_game() { cd "$work" && NO_FAKE_STAT=1 exec wine "$game"; }
quit_game() { xdotool key --window "$window" alt+F4; }

source "$here/walk.sh"
walk

saves=$(find "$work" -name 'saveFile.json*')
[[ $saves == "$save" ]] || { echo "FAILED: the game saved elsewhere too: $saves" >&2; exit 1; }
