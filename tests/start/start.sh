#!/usr/bin/env bash
# Starts the program under odd conditions and checks that it ends or carries
# on cleanly: a start without a usable display, or on a screen with too few
# colours to draw on, ends with one line and status 1 (never an abort or a
# crash), the others run, read the locale's decimal separator,
# ignore Qt's command-line options and end on SIGTERM without hanging.
# Usage: start.sh PROGRAM CASE
set -euo pipefail
program=$1 name=$2

# The display is none, or an Xvfb of its own: xvfb at 24 bits, xvfb-N at N.
# case              | display | environment           | typed into Hours | outcome
cases=(
    "no-display        | none    | -                     | -   | fails: no graphical desktop to show the window on"
    "x-refused         | none    | DISPLAY=:9999         | -   | fails: cannot open the display: could not connect to display :9999"
    "x-garbage         | none    | DISPLAY=garbage       | -   | fails: cannot open the display: could not connect to display garbage"
    "wayland-bogus     | none    | WAYLAND_DISPLAY=bogus | -   | fails: cannot open the display: Failed to create wl_display"
    "platform-bogus    | none    | QT_QPA_PLATFORM=bogus | -   | fails: cannot open the display: Could not find the Qt platform plugin \"bogus\""
    "screen-8-bit      | xvfb-8  | -                     | -   | fails: cannot open the display: its screen has 8-bit colour"
    "scale-zero        | xvfb    | QT_SCALE_FACTOR=0     | -   | fails: cannot open the display: the windows cannot be drawn at a scale of 0 (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "scale-nan         | xvfb    | QT_SCALE_FACTOR=nan   | -   | fails: cannot open the display: the windows cannot be drawn at a scale of nan (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "scale-huge        | xvfb    | QT_SCALE_FACTOR=1000  | -   | fails: cannot open the display: the windows cannot be drawn at a scale of 1000 (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "font-dpi-huge     | xvfb    | QT_FONT_DPI=100000    | -   | fails: cannot open the display: the windows cannot be drawn at a scale of 1041.67 (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "screen-15-bit     | xvfb-15 | -                     | 0.5 | computes: 15 bits draw and take keys"
    "home-unwritable   | xvfb    | HOME=/proc            | -   | runs, Esc ends it"
    "locale-missing    | xvfb    | LANG=xx_XX.UTF-8      | 0.5 | computes: the C locale's point"
    "locale-arabic     | xvfb    | LANG=ar_EG.UTF-8      | 0٫5 | computes: U+066B is the separator"
    "locale-arabic-dot | xvfb    | LANG=ar_EG.UTF-8      | 0.5 | warns: the point is not a separator there"
    "sigterm-in-box    | xvfb    | -                     | -   | ends on SIGTERM with a message box open"
    "qt-options        | xvfb    | -                     | -   | ignores -reverse: the same picture as without it"
)

row=
for candidate in "${cases[@]}"; do
    [[ ${candidate%% *} == "$name" ]] && row=$candidate
done
[[ -n $row ]] || { echo "no case $name"; exit 2; }
IFS='|' read -r _ display environment typed outcome <<<"$row"
trim() { sed -E 's/^ +| +$//g' <<<"$1"; }
display=$(trim "$display") environment=$(trim "$environment")
typed=$(trim "$typed") outcome=$(trim "$outcome")
# A mutant that aborts must not leave a core file in the build tree.
ulimit -c 0
[[ -n ${QBC_START_ON_XVFB:-} ]] || echo "case $name: $environment -> $outcome"

# The display cases run on their own X server, without a window manager.
if [[ $display == xvfb* && -z ${QBC_START_ON_XVFB:-} ]]; then
    export QBC_START_ON_XVFB=1
    depth=24
    [[ $display == xvfb-* ]] && depth=${display#xvfb-}
    exec "$(dirname "$0")/../../scripts/with-x-server" --screen "1024x768x$depth" "$0" "$@"
fi
# The program sees only the case's display and locale.
[[ $display == xvfb* ]] || unset DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_NUMERIC LANGUAGE
export LANG=C.UTF-8 XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
env=()
[[ $environment == - ]] || env=("$environment")

if [[ $outcome == fails:* ]]; then
    expected=${outcome#fails: }
    set +e
    err=$(env "${env[@]}" timeout 20 "$program" 2>&1 >/dev/null)
    status=$?
    set -e
    lines=$(grep -c '' <<<"$err" || true)
    [[ $status -eq 1 ]] || { echo "FAIL: exit status $status, not 1; it said: $err"; exit 1; }
    [[ $lines -eq 1 && $err == "quelvane-ban-calculator: $expected"* ]] ||
        { echo "FAIL: wanted the one line 'quelvane-ban-calculator: $expected...', got:"; echo "$err"; exit 1; }
    echo "ok: $err"
    exit 0
fi

pid=
start() { # arguments for the program
    env "${env[@]}" "$program" "$@" &
    pid=$!
    window=
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended at start"; exit 1; }
        window=$(xdotool search --name "^.* - Version [0-9.]*$" 2>/dev/null | head -n 1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "FAIL: no main window within 10 s"; exit 1; }
    sleep 0.5
    xdotool windowfocus --sync "$window"
}
ends_within() { # seconds; sets status
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "FAIL: still running $1 s later"
        exit 1
    fi
    set +e
    wait "$pid"
    status=$?
    set -e
}
warning_shown() { # waits up to 5 s for it
    for _ in $(seq 50); do
        xwininfo -root -children | grep -q '"Warning": (' && return 0
        sleep 0.1
    done
    return 1
}
no_warning() { # a second after the key, still none
    sleep 1
    ! xwininfo -root -children | grep -q '"Warning": ('
}
# The Hours row: Tab from chkMinutes (its box, unticked, takes no focus) to
# chkHours, tick it, into its box, type, Enter.
forward_hours() {
    xdotool key Tab space Tab
    xdotool type "$1"
    xdotool key Return
}

case $outcome in
runs*)
    start
    sleep 1
    xdotool key Escape
    ends_within 10
    [[ $status -eq 0 ]] || { echo "FAIL: Esc ended it with status $status"; exit 1; }
    ;;
computes* | warns*)
    start
    forward_hours "$typed"
    if [[ $outcome == computes* ]]; then
        no_warning || { echo "FAIL: $typed hours was not read as half an hour"; exit 1; }
    else
        warning_shown || { echo "FAIL: $typed hours was read as a number"; exit 1; }
    fi
    kill -TERM "$pid"
    ends_within 10
    ;;
ends\ on\ SIGTERM*)
    start
    xdotool key alt+f
    warning_shown || { echo "FAIL: Forward Calculate with nothing ticked showed no warning"; exit 1; }
    kill -TERM "$pid"
    ends_within 10
    # Qt leaves SIGTERM to its default: the process ends by that signal.
    [[ $status -eq 143 ]] || { echo "FAIL: ended with status $status, not by SIGTERM (143)"; exit 1; }
    ;;
ignores*)
    shot() { xwd -silent -id "$window" >"$1"; }
    pictures=$(mktemp -d)
    start
    shot "$pictures/plain"
    kill -TERM "$pid"; ends_within 10
    start -reverse
    shot "$pictures/reverse"
    kill -TERM "$pid"; ends_within 10
    # A mirrored window differs in thousands of bytes.
    differing=$(cmp -l "$pictures/plain" "$pictures/reverse" | wc -l || true)
    rm -rf "$pictures"
    [[ $differing -lt 100 ]] || { echo "FAIL: -reverse changed $differing bytes of the window's picture"; exit 1; }
    ;;
esac
echo "ok: $outcome"
