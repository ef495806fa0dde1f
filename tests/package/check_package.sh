#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder (never installs it) and
# checks what it holds: the programs, the desktop files, the man page; lintian finds no error.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
package=$(ls "$out"/vuma_*_*.deb)
listing=$(dpkg-deb -c "$package" | awk '{print $6}')
failed=0
for file in ./usr/bin/vuma ./usr/bin/vuma-cli ./usr/bin/vuma-sim \
    ./usr/share/applications/vuma.desktop ./usr/share/mime/packages/vuma.xml \
    ./usr/share/icons/hicolor/scalable/apps/vuma.svg \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-vuma-log.svg \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-vuma-log-compressed.svg \
    ./usr/share/man/man1/vuma.1.gz ./usr/share/man/man1/vuma-cli.1.gz ./usr/share/man/man1/vuma-sim.1.gz \
    ./usr/share/doc/vuma/copyright ./usr/share/doc/vuma/changelog.gz; do
    if ! grep -qx "$file" <<< "$listing"; then
        echo "missing from the package: $file"
        failed=1
    fi
done
dpkg-deb -x "$package" "$out/root"
if ! grep -qx 'Exec=vuma %f' "$out/root/usr/share/applications/vuma.desktop"; then
    echo "the installed desktop entry does not start vuma from the PATH"
    failed=1
fi
if ! zcat "$out/root/usr/share/man/man1/vuma-cli.1.gz" | grep -q 'update\\-check'; then
    echo "the man page does not hold the help text"
    failed=1
fi
depends=$(dpkg-deb -f "$package" Depends)
for need in libqt6widgets6 libqt6network6 libqt6serialport6 qt6-qpa-plugins libqt6svg6 libqt6sql6-sqlite; do
    grep -q "$need" <<< "$depends" || { echo "Depends lacks $need: $depends"; failed=1; }
done
if command -v lintian > /dev/null; then
    lintian --fail-on error "$package" 2>&1 | grep -v 'running with root privileges' || true
    lintian --fail-on error "$package" > /dev/null 2>&1 || { echo "lintian reports errors"; failed=1; }
else
    echo "lintian is not installed (scripts/package.sh installs it): its check was left out"
fi
[ "$failed" -eq 0 ] && echo "$(basename "$package"): all checks passed"
exit "$failed"
