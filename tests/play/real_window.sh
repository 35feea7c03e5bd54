#!/usr/bin/env bash
# The game in a real window, under xvfb-run: a popup takes a real click, music comes out, the main screen takes a small
# share of the processor, and SIGTERM saves.
# This is the one test on the real clock, so it polls.
set -euo pipefail
build=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
echo '{"stand_ins": {"consent": {"required": true}}, "device": {"language": "en"}}' >"$folder/settings.json"

eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.2
    done
    echo "waited in vain for: $*"
    cat "$folder/log"
    exit 1
}

# Where playtest finds each button is where the real window must have it.
place_of() {
    printf "$2run 2\nlook\n" | "$build/playtest" --data-dir "$(mktemp -d -p "$folder")" --settings "$folder/settings.json" 2>/dev/null |
        python3 -c "import json, sys; b = [b for b in json.loads(sys.stdin.readlines()[-1])['buttons'] if b['name'] == '$1'][0]; print(b['x'], b['y'])"
}
accept=$(place_of m_accept '')
consent=$(place_of consent_agree 'run 2\npress m_accept\n')

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$folder/sound.raw" QT_QPA_PLATFORM=xcb \
    "$build/orvanta" --data-dir "$folder/data" --settings "$folder/settings.json" 2>"$folder/log" &
game=$!

find_window() { window=$(xdotool search --onlyvisible --name '^Orvanta$'); }
click_through() {
    xdotool mousemove --window "$window" $accept click 1 sleep 0.5 mousemove --window "$window" $consent click 1
    grep -q 'MAIN CALL' "$folder/log"
}
is_loud() { python3 -c "import array, sys; raw = open('$folder/sound.raw', 'rb').read()[-176400:]; sys.exit(max(array.array('h', raw), default=0) < 2000)"; }

eventually find_window
eventually click_through
eventually grep -q policy_accepted "$folder/data/journal.jsonl"
sleep 2 # for the clicks to die away, so that what is heard is the music
eventually is_loud

# Xvfb's OpenGL is drawn by the processor, on a thread for each core: the game draws with its software renderer there
# instead, or it takes more than two cores.
grep -q 'OpenGL is drawn by the processor' "$folder/log"
used() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(used)
sleep 2
share=$((($(used) - before) * 50 / $(getconf CLK_TCK)))
((share < 100)) || { echo "the main screen took $share% of a core"; exit 1; }

kill -TERM $game
wait $game
grep -q 'main: focused:False' "$folder/log"
! grep 'fault:' "$folder/log" || exit 1
python3 - "$folder/data/preferences.db" <<'PYTHON'
import json, sqlite3, sys
saved = dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM preferences"))
assert json.loads(saved["system_data_json"])["last_open_time"] > 0, "leaving was not saved"
PYTHON
