#!/usr/bin/env bash
# Checks a package that scripts/build-package made: its control fields, its
# version against CMake's, its files, the hardening of the program, and
# lintian (any error or warning fails).
# Usage: package.sh PACKAGE_BUILD_DIR
set -euo pipefail
build=$1
arch=$(dpkg --print-architecture)
name=quelvane-ban-calculator

source "$(dirname "$0")/../../scripts/common.sh"
check_prefix=package:
cmake_build=$(echo "$build"/source/obj-*)
id=$(built_identity "$cmake_build" app_id)

# debian/changelog spells the version Debian uses; CMake's project version
# is the program's own. They must agree.
cmake_version=$(project_version "$cmake_build")
changelog_version=$(dpkg-parsechangelog -l "$build/source/debian/changelog" -S Version)
same_version() {
    [[ -n "$cmake_version" && "$changelog_version" == "$cmake_version" ]] ||
        { echo "  debian/changelog says $changelog_version, CMake's is '$cmake_version'"; return 1; }
}
check "debian/changelog and CMake's project version agree" same_version

deb=$build/${name}_${changelog_version}_$arch.deb
[[ -f $deb ]] || { echo "FAIL package: no $deb; the build made:"; ls "$build"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local actual
    actual=$(field "$1")
    [[ "$actual" == "$2" ]] || { echo "  $1 is '$actual', not '$2'"; return 1; }
}
check "Package" expect_field Package $name
check "Version" expect_field Version "$cmake_version"
check "Architecture" expect_field Architecture "$arch"
check "Section" expect_field Section utils
check "Recommends" expect_field Recommends xdg-utils
# Through which a GTK desktop's theme, a dark one too, reaches the window.
check "Suggests" expect_field Suggests qt6-gtk-platformtheme
check "Maintainer is 'Name <address>'" has '^[^<]+ <[^@>]+@[^>]+>$' "$(field Maintainer)"

# The libraries the program links, as dpkg-shlibdeps names them, and the
# fonts its layout is measured with: Liberation Sans for the window,
# DejaVu Sans for the About window's credit line.
depends=$(field Depends)
depends_on() { [[ ",$depends," == *[,\ ]"$1"[\ ,]* ]] || { echo "  Depends: $depends"; return 1; }; }
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
    fonts-liberation2 fonts-dejavu-core; do
    check "Depends on $package" depends_on $package
done

command=quelvane-ban-minutes
expected=(
    ./usr/bin/$name
    ./usr/bin/$command
    ./usr/share/man/man1/$command.1.gz
    ./usr/share/bash-completion/completions/$command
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
same_files() {
    local actual wanted
    actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
    wanted=$(printf '%s\n' "${expected[@]}" | sort)
    [[ "$actual" == "$wanted" ]] && return 0
    echo "  < missing, > extra:"
    diff <(echo "$wanted") <(echo "$actual") | grep '^[<>]'
    return 1
}
check "the package's files are the expected ones" same_files

# Hardening, read from the shipped program itself.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/bin/$name
check_linux_hardening program "$program"
check "the program is stripped" bash -c '! readelf -SW "$1" | grep -qE "\.symtab|\.debug_"' _ "$program"
check_linux_hardening command "$unpacked/usr/bin/$command"
check "the command is stripped" bash -c '! readelf -SW "$1" | grep -qE "\.symtab|\.debug_"' _ \
    "$unpacked/usr/bin/$command"
# As installed: the command answers, and its completion finds the labels
# through it.
answers() { [[ $("$unpacked/usr/bin/$command" 1w 2d) == 12960 ]]; }
check "the installed command answers" answers
completes() {
    local reply
    reply=$(PATH=$unpacked/usr/bin:$PATH bash -c 'source "$1"; COMP_WORDS=(quelvane-ban-minutes --preset "1 W")
        COMP_CWORD=2; _quelvane_ban_minutes; echo "${COMPREPLY[*]}"' _ \
        "$unpacked/usr/share/bash-completion/completions/$command")
    [[ $reply == '1\ Week' ]] || { echo "  completion gave '$reply'"; return 1; }
}
check "the installed completion offers the preset labels" completes
# FORTIFY leaves a call plain where the object's size is unknown, so the
# build log shows whether every compiler run had it.
all_fortified() {
    local compiles unfortified
    compiles=$(grep -E '/c\+\+ .* -c ' "$build/build.log" || true)
    [[ -n "$compiles" ]] || { echo "  no compiler commands in $build/build.log"; return 1; }
    unfortified=$(grep -vc -- '-D_FORTIFY_SOURCE=' <<<"$compiles" || true)
    [[ $unfortified -eq 0 ]] || { echo "  $unfortified compiler runs without it"; return 1; }
}
check "every compiler run had _FORTIFY_SOURCE" all_fortified

# Errors and warnings fail; the information tags and the one override are
# shown for the record.
lintian_clean() {
    local status=0 report
    report=$(lintian --fail-on error,warning --display-info --show-overrides \
        "$build"/${name}_*.changes 2>&1) || status=$?
    grep -v '^running with root privileges' <<<"$report" || true
    return $status
}
check "lintian reports no error or warning" lintian_clean

checks_done package
