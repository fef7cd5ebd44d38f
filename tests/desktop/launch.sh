#!/usr/bin/env bash
# Starts the staged program the way the desktop menu does, from the entry's
# Exec line, and checks that its window is the one the entry describes: the
# entry's Name leads the title, StartupWMClass is the window's class and the
# window carries an icon. Runs on its own X server.
# Usage: launch.sh STAGE_DIR APP_ID
set -euo pipefail
if [[ -z "${QBC_LAUNCH_ON_XVFB:-}" ]]; then
    export QBC_LAUNCH_ON_XVFB=1
    exec "$(dirname "$0")/../../scripts/with-x-server" "$0" "$@"
fi
stage=$1 id=$2
entry=$stage/usr/share/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

export PATH=$stage/usr/bin:$PATH
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The menu drops the file and address field codes when it opens no file.
read -r -a command <<<"$(key Exec | sed -E 's/ %[fFuUdDnNickvm]//g')"
"${command[@]}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

name=$(key Name)
window=
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program exited at start"; exit 1; }
    # Helper windows share the title but carry no class.
    window=$(xwininfo -root -children 2>/dev/null | grep -F "\"$name" | grep -F ': ("' |
        awk '{ print $1; exit }' || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "FAIL: no window titled '$name...' within 10 s"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(sed -E 's/.*, "(.*)"$/\1/' <<<"$wm_class")
[[ "$class" == "$(key StartupWMClass)" ]] ||
    fail "StartupWMClass is '$(key StartupWMClass)' but the window has $wm_class"
xprop -id "$window" -len 8 _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' ||
    fail "the window has no icon"

# Still there a moment later: it did not crash once the window was up.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program exited on its own"
[[ $failures -eq 0 ]]
