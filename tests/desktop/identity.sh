#!/usr/bin/env bash
# Configures the source with another title, publisher and version and
# checks that they reach every place a user reads them: the windows'
# captions and the About credit, the desktop entry, AppStream, the manual
# page, and, with the MinGW compiler at hand, the Windows version resource,
# manifest and installer. Nothing generated keeps the identity that BUILD_DIR
# was configured with.
# Usage: identity.sh SOURCE_DIR SCRATCH_DIR C++_COMPILER BUILD_DIR
set -euo pipefail
source_dir=$1 scratch=$2 cxx=$3 build=$4
source "$source_dir/scripts/common.sh"
check_prefix=identity:

rm -rf "$scratch"
mkdir -p "$scratch"
old_title=$(built_identity "$build" title)
old_publisher=$(built_identity "$build" publisher)
old_version=$(built_identity "$build" version)
check "the build says what it is called, by whom, and its version" \
    test -n "$old_title" -a -n "$old_publisher" -a -n "$old_version"
title="Mended Ban Tool" publisher="Orrin Vask" version=2.3.14
identity=(-DQBC_APP_TITLE="$title" -DQBC_PUBLISHER="$publisher" -DQBC_VERSION="$version")

# has_all FILE TEXT...: every text is in the file, and none of the old ones.
has_all() {
    local file=$1 text
    shift
    [[ -f $file ]] || { echo "  no $file"; return 1; }
    for text in "$@"; do
        grep -qF -- "$text" "$file" || { echo "  $file lacks '$text'"; return 1; }
    done
    for text in "$old_title" "$old_publisher" "$old_version"; do
        ! grep -qF -- "$text" "$file" || { echo "  $file still has '$text'"; return 1; }
    done
}

linux=$scratch/linux
cmake -S "$source_dir" -B "$linux" -G Ninja -DBUILD_TESTING=OFF "${identity[@]}" \
    >"$scratch/linux.log" 2>&1 ||
    { cat "$scratch/linux.log"; exit 1; }
# The windows' texts as the program builds them: the generated identity and
# the About window's design, read by the compiler.
program_texts() {
    "$cxx" -std=c++20 -fsyntax-only -I"$source_dir" -I"$linux/shell/generated" -x c++ - <<EOF_CXX
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
static_assert(qbc::App_Title == "$title");
static_assert(qbc::frmMainDesign.caption == "$title");
static_assert(qbc::frmAboutDesign.find("lblBy")->caption == "Program by $publisher.");
static_assert(qbc::Version_Major == 2 && qbc::Version_Minor == 3 && qbc::Version_Revision == 14);
EOF_CXX
}
check "the captions and the About credit" program_texts
check "the generated identity header" has_all "$linux/shell/generated/Version.h" \
    "\"$title\"" "Program by $publisher." "= 14;"
check "the desktop entry" has_all "$linux/resources/linux/org.example.BanCalculator.desktop" \
    "Name=$title" "StartupWMClass=$title"
check "the AppStream metadata" has_all "$linux/resources/linux/org.example.BanCalculator.metainfo.xml" \
    "<name>$title</name>" "<developer_name>$publisher</developer_name>" 'version="2.3.14"'
check "the manual page" has_all "$linux/resources/linux/quelvane-ban-calculator.1" "\"$title 2.3.14\""
check "the command's manual page" has_all "$linux/resources/linux/quelvane-ban-minutes.1" \
    "\"$title 2.3.14\""
check "what the test scripts read" has_all "$linux/identity" \
    "title=$title" "publisher=$publisher" "version=2.3.14"

if command -v i686-w64-mingw32-g++-posix >/dev/null; then
    windows=$scratch/windows
    cmake -S "$source_dir" -B "$windows" -G Ninja -DBUILD_TESTING=OFF "${identity[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/i686-w64-mingw32.cmake" \
        >"$scratch/windows.log" 2>&1 ||
        { cat "$scratch/windows.log"; exit 1; }
    check "the Windows version resource" has_all "$windows/app/win32/generated/AppInfo.h" \
        "\"$title\"" "\"$publisher\"" "2,3,0,14" '"2.03.0014"'
    check "the Windows manifest" has_all "$windows/app/win32/generated/app.manifest" \
        "<description>$title</description>" 'version="2.3.0.14"'
    if command -v makensis >/dev/null; then
        check "the installer's names" has_all "$windows/build.ninja" \
            "-DTITLE=$title" "-DPUBLISHER=$publisher" "-DVERSION=2.3.14"
    fi
fi

# Outside the top CMakeLists.txt, the tests and the Debian files (whose
# changelog and maintainer Debian wants spelt out), no source spells the
# identity.
sources() {
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files --cached --others --exclude-standard
    else
        (cd "$source_dir" && find . -path './build*' -prune -o -path './.wine*' -prune \
            -o -type f -print | sed 's|^\./||')
    fi
}
spelt_nowhere_else() {
    local found
    found=$(cd "$source_dir" && sources | while read -r file; do
        [[ -f $file ]] && grep -lF -e "$old_title" -e "$old_publisher" -- "$file"
    done | grep -vE '^(tests|debian|docs)/|^(README|BENCHMARKS)\.md$|^CMakeLists\.txt$' || true)
    [[ -z $found ]] || { echo "  still spelt in: $found"; return 1; }
}
check "no other source spells the old title or publisher" spelt_nowhere_else

checks_done identity
