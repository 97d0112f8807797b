#!/usr/bin/env bash
# Takes a picture of every window of the configurator with the demo device in a configuration,
# under a virtual X server, and saves them as PNG files in docs/screenshots/:
#   scripts/screenshots.sh [OUTPUT_DIR]
# The windows are opened as a person would, through the accessibility bus, with the driver in
# ../shared/tools/atspi (it installs Xvfb, xdotool, ImageMagick and the bus helpers it needs).
# The program runs from a scratch copy of build/bin, so the build's own workspace is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
out=$(realpath -m "${1:-docs/screenshots}")
driver=$(realpath -m ../shared/tools/atspi/atspi_session.sh)
[ -f "$driver" ] || { echo "screenshots.sh: the window driver $driver is missing" >&2; exit 2; }

./scripts/build.sh vorlix vorlix-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/bin/vorlix "$work/"
cp -r resources/LANGUAGE resources/PROFINET_Catalog "$work/"
./scripts/demo-configuration.sh "$work" Demo
mkdir -p "$out"
GUI_DISPLAY=${GUI_DISPLAY:-95} bash "$driver" "$work" "$repo/scripts/screenshot-windows.sh" "$out"
