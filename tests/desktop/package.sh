#!/usr/bin/env bash
# Checks a package that scripts/build-package made: its control fields, its
# version against CMake's, its files, the hardening of the program, and
# lintian (any error or warning fails).
# Usage: package.sh PACKAGE_BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
arch=$(dpkg --print-architecture)
name=quelvane-ban-calculator

source "$(dirname "$0")/../../scripts/common.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# debian/changelog spells the version Debian uses; CMake's project version
# is the program's own. They must agree.
cmake_version=$(project_version "$build"/source/obj-*)
changelog_version=$(dpkg-parsechangelog -l "$build/source/debian/changelog" -S Version)
[[ -n "$cmake_version" && "$changelog_version" == "$cmake_version" ]] ||
    fail "debian/changelog says $changelog_version, CMake's project version is '$cmake_version'"

deb=$build/${name}_${changelog_version}_$arch.deb
[[ -f $deb ]] || { echo "FAIL: no $deb; the build made:"; ls "$build"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local actual
    actual=$(field "$1")
    [[ "$actual" == "$2" ]] || fail "$1 is '$actual', not '$2'"
}
expect_field Package $name
expect_field Version "$cmake_version"
expect_field Architecture "$arch"
expect_field Section utils
expect_field Recommends xdg-utils
# Through which a GTK desktop's theme, a dark one too, reaches the window.
expect_field Suggests qt6-gtk-platformtheme
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"

# The libraries the program links, as dpkg-shlibdeps names them, and the
# fonts its layout is measured with: Liberation Sans for the window,
# DejaVu Sans for the About window's credit line.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
    fonts-liberation2 fonts-dejavu-core; do
    [[ ",$depends," == *[,\ ]"$package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

expected=(
    ./usr/bin/$name
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    ./usr/share/doc/$name/copyright
    ./usr/share/doc/$name/changelog.gz
    ./usr/share/man/man1/$name.1.gz
    ./usr/share/lintian/overrides/$name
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

# Hardening, read from the shipped program itself.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/bin/$name
# The shared hardening checks count their failures apart.
check_linux_hardening program "$program"
failures=$((failures + failed))
grep -qE '\.symtab|\.debug_' <<<"$(readelf -SW "$program")" && fail "the program is not stripped"
# FORTIFY leaves a call plain where the object's size is unknown, so the
# build log shows whether every compiler run had it.
compiles=$(grep -E '/c\+\+ .* -c ' "$build/build.log" || true)
[[ -n "$compiles" ]] || fail "no compiler commands in $build/build.log"
unfortified=$(grep -vc -- '-D_FORTIFY_SOURCE=' <<<"$compiles" || true)
[[ $unfortified -eq 0 ]] || fail "$unfortified compiler runs without _FORTIFY_SOURCE"

# Errors and warnings fail; the information tags and the one override are
# shown for the record.
status=0
report=$(lintian --fail-on error,warning --display-info --show-overrides \
    "$build"/${name}_*.changes 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[[ $status -eq 0 ]] || fail "lintian reports errors or warnings (exit $status)"

[[ $failures -eq 0 ]]
