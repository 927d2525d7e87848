# The walk that both window tests take, sourced by them: the real game in a real window, typed into as a player
# does, from the title menu along the course to the first ending, through the credits and back to the menu. The
# game is killed outright half way and must resume where it was. Its clock runs twenty times fast and its mixer
# plays into a file. After each line the save must be in the scene that the line leads to.
#
# The test that sources it sets:
#   work       an empty folder for the screenshots, the game's console and its sound
#   save       where the game keeps its save
#   speedup    libfaketime, preloaded to speed up the game's clock
# and defines:
#   run_game   runs the game in the foreground with the environment it is given
#   on_display (optional) called once the X server runs, with DISPLAY set
#   quit_game  (optional) tells the game to quit as its system does; by default it is sent SIGTERM
#   on_finish  (optional) called as the walk ends, passed or not, before the X server stops
# and then calls `walk`. The screenshots are copied into KELVARRE_WALK_SHOTS, when it names a folder.

xvfb=
player=
passed=false

finish() {
    [[ -z $player ]] || kill -9 "$player" 2>/dev/null || true
    if declare -F on_finish >/dev/null; then on_finish; fi
    [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$work"/*.raw
    [[ -z ${KELVARRE_WALK_SHOTS:-} ]] || cp -r "$work/shots/." "$KELVARRE_WALK_SHOTS/"
    if $passed; then
        rm -rf "$work"
    else
        echo "The screenshots, the game's console and its save file are kept in $work"
    fi
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -z $xvfb ]] || ! ended "$xvfb" || echo "The X server has stopped." >&2
    [[ ! -s $work/errors.txt ]] || { echo "The game's errors:"; cat "$work/errors.txt"; } >&2
    exit 1
}

# until_true SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS of real time.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# The clock runs 20 times fast, so this is 6 s of the game's time: more than any fade takes.
settle() { sleep 0.3; }

scene() { grep -o '"currentScene": *[0-9]*' "$save" 2>/dev/null | grep -o '[0-9]*$' || true; }
in_scene() { [[ $(scene) == "$1" ]]; }
# Whether the child PID has ended. It stays a zombie until it is waited for, and kill -0 still reaches it.
ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || true
    [[ -z $state || $state == Z ]]
}
exited() { ended "$player"; }
alive() { ! exited || fail "the game has stopped (see $work/console.txt)"; }
has_window() {
    ! exited || fail "the game stopped before it showed a window"
    window=$(xdotool search --onlyvisible --pid "$player" --name '^Kelvarre$' 2>/dev/null | head -n 1)
}
audio_size() { stat -c %s "$work/$audio" 2>/dev/null || echo 0; }

# The play screen's log, below the picture, as a checksum. The caret and the picture lie outside it.
log_band() {
    import -window "$window" -crop "${width}x$((height * 2 / 5))+0+$((height / 2))" +repage rgb:- | md5sum
}
log_changed() { [[ $(log_band) != "$band_before" ]]; }
# Whether the text field, along the window's top edge, is on the screen; the endings and the credits have none.
shows_field() {
    local red green blue
    read -r red green blue < <(import -window "$window" -crop 1x1+4+4 +repage -depth 8 rgb:- | od -An -tu1)
    ((red + green + blue > 30))
}
shows_no_field() { ! shows_field; }
shot() {
    ((++shots))
    import -window "$window" "$work/shots/$(printf %02d "$shots")-$1.png"
}

# Starts the game, its clock sped up by libfaketime, which is preloaded rather than run through its wrapper so
# that the kill reaches the game itself.
launch() {
    audio=audio-$1.raw
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/$audio LD_PRELOAD=$speedup FAKETIME='+0 x20' \
        run_game >>"$work/console.txt" 2>>"$work/errors.txt" &
    player=$!
    until_true 20 has_window || fail "no window appeared"
    geometry=$(xdotool getwindowgeometry --shell "$window")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    xdotool windowfocus "$window"
    settle
    alive
    shot menu
}

# Types LINE and checks that the game answered it, went to scene SCENE, and went on playing sound.
play() {
    local line=$1 expected=$2
    local stays audio_before
    in_scene "$expected" && stays=true || stays=false
    band_before=$(log_band)
    audio_before=$(audio_size)
    type_line "$line"
    until_true 10 in_scene "$expected" || fail "'$line' led to scene $(scene), not to scene $expected"
    until_true 10 log_changed || fail "nothing on the screen answered '$line'"
    settle
    alive
    ! $stays || in_scene "$expected" || fail "'$line' moved the game from scene $expected to scene $(scene)"
    (($(audio_size) > audio_before)) || fail "the sound stopped while '$line' was answered"
    shot "scene$expected-${line// /_}"
}

# Types LINE in the title menu and checks that the play screen came, in scene SCENE.
leave_menu() {
    local line=$1 expected=$2
    local before
    before=$(play_screens)
    type_line "$line"
    until_true 10 more_play_screens_than "$before" || fail "'$line' in the menu did not lead to the play screen"
    settle
    alive
    in_scene "$expected" || fail "'$line' in the menu led to scene $(scene), not to scene $expected"
    shot "scene$expected-$line"
}

type_line() {
    typed_at=$(date +%s%N)
    xdotool type --delay 10 "$1"
    xdotool key Return
}

# The play screen reports its log's size on the console as it opens.
play_screens() { grep -c '^Line count' "$work/console.txt" || true; }
more_play_screens_than() { (($(play_screens) > $1)); }

# Whether the latest four seconds of the mix are more than silence.
audible() { (($(tail -c 705600 "$work/$audio" | tr -d '\0' | wc -c) > 0)); }

walk() {
mkdir -p "$work/shots"
shots=0
# Without -noreset the server starts afresh when its last client is gone, and refuses the game resuming.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
until_true 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
if declare -F on_display >/dev/null; then on_display; fi

launch first
leave_menu play 1
grep -q '"safeCode"' "$save" || fail "'play' in the menu started no new game"
play maybe 1
play yes 2
play "ask a man nearby" 3
play ask 3
play wait 4
audible || fail "the play screen is silent"

kill -9 "$player"
wait "$player" 2>/dev/null || true
in_scene 4 || fail "the killed game's save is in scene $(scene), not in scene 4"
launch resumed
in_scene 4 || fail "starting again moved the save to scene $(scene)"
leave_menu continue 4
play hints 4
play wait 5

# The ending comes by itself and starts a new save; then the credits, the thanks, and the menu.
until_true 15 in_scene 1 || fail "no ending came after scene 5: the save is still in scene $(scene)"
until_true 10 shows_no_field || fail "the ending's screen did not come"
shot ending
until_true 15 shows_field || fail "the menu did not come back after the credits"
# The last 'wait' brings the ending in 10 s, which shows for 15 s, the credits for 10 s and the thanks for 5 s:
# 40 s of the game's time, which is 2000 ms here.
waited_ms=$((($(date +%s%N) - typed_at) / 1000000))
((waited_ms >= 1900)) || fail "the menu came back $waited_ms ms after the last 'wait', too soon for the credits"
settle
alive
shot menu
audible || fail "the menu is silent"
leave_menu play 1
grep -q '"safeCode"' "$save" || fail "'play' in the menu after the ending started no new game"
play yes 2

if declare -F quit_game >/dev/null; then quit_game; else kill -TERM "$player"; fi
until_true 10 exited || fail "the game did not quit when told to"
status=0
wait "$player" || status=$?
player=
((status == 0)) || fail "the game quit with status $status"
passed=true
echo "Played to the first ending and back to the menu, through a kill and a resume, in $SECONDS s"
}
