#!/usr/bin/env bash
# Builds the optimised game and plays it in a window. With no display it plays the tour headless instead, and names
# the folder with its screenshots.
# usage: ./play.sh [morvo-desktop option...]
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

tools/build release morvo-desktop
# The library and the package, once the build has them.
for target in morvo morvo-package; do
    if ninja -C build/release -t query "$target" >/dev/null 2>&1; then tools/build release "$target"; fi
done

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec build/release/morvo-desktop "$@"
fi

shots=$root/build/release/tour
rm -rf "$shots"
mkdir -p "$shots"
echo "There is no display: playing the tour headless."
# The tour's taps follow one deal, so it plays the seed that its journey plays unless told another.
seed=(--seed 1)
for option in "$@"; do
    if [[ $option == --seed* ]]; then seed=(); fi
done
(cd "$shots" && "$root/build/release/morvo-desktop" "${seed[@]}" --script "$root/tests/journeys/tour.script" "$@" >tour.log)
echo "Its screenshots are in $shots"
