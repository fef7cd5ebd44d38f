#!/usr/bin/env bash
# A control named in the code is checked against the window's design when
# the program is built: the design's own name compiles, one letter off
# does not. Both front ends and the tests name controls this way.
# Usage: misspelt-name.sh SOURCE_DIR GENERATED_DIR C++_COMPILER...
set -euo pipefail
source_dir=$1 generated=$2
shift 2
compiles() {
    # The Windows build's double arithmetic, as its toolchain file sets it.
    local flags=()
    [[ $cxx == *i686* ]] && flags=(-msse2 -mfpmath=sse)
    "$cxx" -std=c++20 "${flags[@]}" -fsyntax-only -I"$source_dir" -I"$generated" -x c++ - <<EOF_CXX 2>/dev/null
#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
constexpr qbc::$1 control = "$2";
int main() { return static_cast<int>(control.index); }
EOF_CXX
}
status=0
for cxx in "$@"; do
    [[ -n $cxx ]] || continue
    for named in "MainControl txtForward" "AboutControl urlTindrel"; do
        compiles $named || { echo "FAIL: $named does not compile with $cxx"; status=1; }
    done
    for named in "MainControl txtForwrd" "MainControl urlTindrel" "AboutControl cmdAbout"; do
        ! compiles $named || { echo "FAIL: $named compiles with $cxx"; status=1; }
    done
done
exit $status
