#!/usr/bin/env bash
# A control named in the code has the kind its design gives it, and a window
# is asked of each kind only what that kind has: asking a check box for an
# edit box's text does not compile, by name or through a row's check box.
# The window logic and both front ends ask through these types.
# Usage: wrong-kind.sh SOURCE_DIR GENERATED_DIR C++_COMPILER...
set -euo pipefail
source_dir=$1 generated=$2
shift 2
compiles() {
    # The Windows build's double arithmetic, as its toolchain file sets it.
    local flags=()
    [[ $cxx == *i686* ]] && flags=(-msse2 -mfpmath=sse)
    "$cxx" -std=c++20 "${flags[@]}" -fsyntax-only -I"$source_dir" -I"$generated" -x c++ - <<EOF_CXX 2>"$errors"
#include "forms/frmAboutLogic.h"
#include "forms/frmMainLogic.h"
using namespace qbc;
void Ask(frmMainView& view) { $1; }
EOF_CXX
}
# Each a call and whether it builds.
cases=(
    'yes|view.Set_Text("txtMinutes", view.Text("txtForward"))'
    'yes|view.Check_Value(Unit_Rows[0].check)'
    'yes|view.Text(Unit_Rows[0].box)'
    'yes|view.Set_Control_Enabled(Unit_Rows[0].box, view.Is_Enabled(Unit_Rows[0].check))'
    'yes|view.Take_Focus(MainButton("cmdClose"))'
    'no|view.Text("chkMinutes")'
    'no|view.Text(Unit_Rows[0].check)'
    'no|view.Set_Text(MainCheckBox("chkHours"), "1")'
    'no|view.Check_Value("txtMinutes")'
    'no|view.Check_Value(Unit_Rows[0].box)'
    'no|view.Text(MainControl("txtForward"))'
    'no|view.Take_Focus(AboutControl("cmdClose"))'
    'no|(void)AboutLinkLabel("lblBy")'
)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
for cxx in "$@"; do
    [[ -n $cxx ]] || continue
    for row in "${cases[@]}"; do
        builds=${row%%|*} call=${row#*|}
        if compiles "$call"; then
            [[ $builds == yes ]] || { echo "FAIL: $call compiles with $cxx"; status=1; }
        elif [[ $builds == no ]]; then
            # Refused for the control's kind or window, not for a slip in the call.
            grep -q "another kind\|Control<" "$errors" || {
                echo "FAIL: $call is refused by $cxx for another reason:"
                cat "$errors"
                status=1
            }
        else
            echo "FAIL: $call does not compile with $cxx:"
            cat "$errors"
            status=1
        fi
    done
done
exit $status
