#!/bin/sh
# Regenerates docs/images/looks-*.png: every window in both looks and both
# languages (looks-en-* in English), drawn offscreen by the clipping test at
# the default font size.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/test}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQL_BUILD_TESTS=ON
ninja -C "$build" test_clipping
mkdir -p docs/images
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen QL_SCREENSHOTS="$PWD/docs/images" \
    "$build/test_clipping" "nothingClipped:ru Standart QVL 100%" "nothingClipped:ru Office 2007 100%" \
    "nothingClipped:en Standart QVL 100%" "nothingClipped:en Office 2007 100%"
