#!/usr/bin/env bash
# Builds the Debian package build/vuma_<version>_<arch>.deb with CPack and checks it with lintian.
# Install it with: sudo apt-get install ./build/vuma_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if ! command -v lintian > /dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing: lintian"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends lintian
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > build-configure.log 2>&1 || { cat build-configure.log; exit 1; }
rm -f build-configure.log
ninja -C build -j "$(nproc)" vuma vuma-cli vuma-sim vuma-install-files
(cd build && cpack -G DEB > cpack.log 2>&1) || { cat build/cpack.log; exit 1; }
package=$(ls -t build/vuma_*.deb | head -n 1)
echo "Built $package:"
dpkg-deb -c "$package"
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error "$package"
echo "$package is ready"
