#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Without arguments it runs on the
# built-in simulated device (--demo); give a log file to open it, or any of vuma's arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh -DVUMA_BUILD_TESTS=OFF -DVUMA_BUILD_BENCH=OFF
# Without a display the desktop program cannot start: say so plainly instead of letting the
# toolkit abort. (QT_QPA_PLATFORM names another platform, such as offscreen, on purpose.)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "vuma needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
    echo "Run it on a desktop, or without one under a virtual display: xvfb-run -a scripts/run.sh" >&2
    echo "The program is built: build/vuma. vuma-cli works without a display: build/vuma-cli --help" >&2
    exit 1
fi
if [ $# -eq 0 ]; then
    exec build/vuma --demo
fi
exec build/vuma "$@"
