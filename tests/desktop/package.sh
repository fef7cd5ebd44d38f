#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its control
# fields and that it holds exactly the program and its desktop files.
# Usage: package.sh BUILD_DIR OUT_DIR VERSION APP_ID
set -euo pipefail
build=$1 out=$2 version=$3 id=$4
arch=$(dpkg --print-architecture)

rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
    { cat "$out.log"; exit 1; }
deb=$out/quelvane-ban-calculator_${version}_$arch.deb
[[ -f $deb ]] || { echo "FAIL: no $deb; cpack made:"; ls "$out"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb -f "$deb" "$1"; }

expect_field() {
    local actual
    actual=$(field "$1")
    [[ "$actual" == "$2" ]] || fail "$1 is '$actual', not '$2'"
}
expect_field Package quelvane-ban-calculator
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section utils
expect_field Recommends xdg-utils

# The libraries the program links, as dpkg-shlibdeps names them.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ",$depends" == *[,\ ]$library[\ ,]* || ",$depends" == *[,\ ]$library ]] ||
        fail "Depends lacks $library: $depends"
done
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"

expected=(
    ./usr/bin/quelvane-ban-calculator
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
expected+=("./usr/share/icons/hicolor/scalable/apps/$id.svg")

actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [[ "$actual" != "$wanted" ]]; then
    fail "the package's files differ from the expected ones (< missing, > extra):"
    diff <(echo "$wanted") <(echo "$actual") | grep '^[<>]' || true
fi
[[ $failures -eq 0 ]]
