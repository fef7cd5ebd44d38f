#!/usr/bin/env bash
# Checks what the validators leave out: the staged desktop entry starts an
# installed program, and its icon is there in every size, each the size its
# folder says.
# Usage: check-entry.sh STAGE_DIR APP_ID
set -euo pipefail
stage=$1 id=$2
entry=$stage/usr/share/applications/$id.desktop
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

program=$(key Exec)
program=${program%% *}
if [[ "$program" == */* ]]; then
    fail "Exec names a path ($program); the menu finds the program on PATH"
elif [[ ! -x $stage/usr/bin/$program ]]; then
    fail "Exec runs $program, which is not installed in /usr/bin"
fi

icon=$(key Icon)
[[ "$icon" == "$id" ]] || fail "Icon is '$icon', not the application id $id"
theme=$stage/usr/share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    png=$theme/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # The width and height are the big-endian words at byte 16 of a PNG.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ "$width x $height" == "$size x $size" ]] ||
        fail "${size}x${size}/apps/$icon.png is $width x $height"
done
grep -q '<svg' "$theme/scalable/apps/$icon.svg" 2>/dev/null || fail "no scalable SVG icon"

[[ $failures -eq 0 ]]
