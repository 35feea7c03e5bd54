#!/usr/bin/env bash
# ./play answers --help at once, from the game's own list of options, with no build and no display.
set -euo pipefail
root=$1 game=$2
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
# No cmake, compiler or package tool on the path: only what a shell script itself needs.
for tool in bash dirname readlink sed; do ln -s "$(command -v $tool)" "$empty/$tool"; done
played=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$empty" "$root/play" --help)
diff <(tail -n +2 <<<"$played") <("$game" --help | tail -n +2)
grep -q '~/.local/share/orvanta' <<<"$played"
