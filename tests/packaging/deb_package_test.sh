#!/usr/bin/env bash
# deb_package_test.sh BUILD_DIR: builds the .deb with CPack, unpacks it into a scratch root and
# runs the packaged pick5-cli from there; the package must hold every installed file and depend
# on the shared libraries the programs link.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/pick5_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libpng16 libstdc++6 libc6; do
  case "$depends" in *"$library"*) ;; *) echo "Depends lacks $library: $depends" >&2; exit 1 ;; esac
done

source "$(dirname "$0")/expected_files.sh"
listing=$(dpkg-deb -c "$deb")
for file in "${expected_files[@]}"; do
  grep -q " \./usr/$file\$" <<<"$listing" || { echo "the package lacks usr/$file" >&2; exit 1; }
done

root=$scratch/root
dpkg -x "$deb" "$root"
export XDG_DATA_HOME=$scratch/data HOME=$scratch/home
"$root/usr/bin/pick5-cli" --version
"$root/usr/bin/pick5-cli" add 3 9 14 22 27
"$root/usr/bin/pick5-cli" export --format csv | tail -n 1 | grep -q ',3,9,14,22,27$'
"$root/usr/bin/pick5-cli" render --out "$scratch/main.png"
[ -s "$scratch/main.png" ]
"$root/usr/bin/pick5" --version
echo "the package installs working programs"
