#!/usr/bin/env bash
# Renders the main window offscreen, with the simulated device's logs, into docs/: the three
# chart tabs (screenshot.png, screenshot-rate.png, screenshot-both.png) and the chart tools
# (screenshot-tools.png: split lines, a measurement, the read-out, a background picture), and the
# window under a dark desktop palette on a high-density screen, two device pixels per pixel
# (screenshot-dark-2x.png, screenshot-tools-2x.png); the window and two dialogs in Czech
# (screenshot-cs.png, dialog-config-cs.png, dialog-settings-cs.png). Needs a build with tests.
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build vuma-screenshot vuma-dialogshots > /dev/null
export QT_QPA_PLATFORM=offscreen
build/tests/vuma-screenshot docs/screenshot.png --logs --tab 0
build/tests/vuma-screenshot docs/screenshot-rate.png --logs --tab 1
build/tests/vuma-screenshot docs/screenshot-both.png --logs --tab 2
build/tests/vuma-screenshot docs/screenshot-tools.png --logs --tab 0 --tools --picture
build/tests/vuma-screenshot docs/screenshot-dark-2x.png --logs --tab 2 --dark --scale 2
build/tests/vuma-screenshot docs/screenshot-tools-2x.png --logs --tab 0 --tools --picture --scale 2
build/tests/vuma-screenshot docs/screenshot-cs.png --logs --tab 2 --lang cs
dialogs=$(mktemp -d)
trap 'rm -rf "$dialogs"' EXIT
build/tests/vuma-dialogshots "$dialogs" --lang cs
cp "$dialogs/config-fast.png" docs/dialog-config-cs.png
cp "$dialogs/settings.png" docs/dialog-settings-cs.png
echo "docs/screenshot*.png and docs/dialog-*-cs.png written"
