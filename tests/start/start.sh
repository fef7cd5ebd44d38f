#!/usr/bin/env bash
# Starts the program under odd conditions and checks that it ends or carries
# on cleanly: a start without a usable display, or on a screen with too few
# colours to draw on, ends with one line and status 1 (never an abort or a
# crash), the others run, read the locale's decimal separator,
# ignore Qt's command-line options and end on SIGTERM without hanging.
# Usage: start.sh PROGRAM CASE, or start.sh --list for the cases' names.
set -euo pipefail

# One row a case. display: none, or an Xvfb of its own (xvfb at 24 bits,
# xvfb-N at N). argument: given to the program. Hours: typed into the Hours
# row. What the behaviour checks:
#   fails         status 1 and one line, "quelvane-ban-calculator: " and the message
#   esc-ends      the window comes up and Esc ends it with status 0
#   reads-hours   Hours is read as half an hour: no warning
#   warns         Hours is not read as a number: a warning
#   sigterm-ends  SIGTERM with a warning box open ends it by the signal
#   same-picture  the window looks the same with the argument as without
# The message is the start of the line a failing case prints; other rows
# carry a note instead.
# case              | display | environment           | argument | Hours | behaviour    | message or note
cases=(
    "no-display        | none    | -                     | -        | -     | fails        | no graphical desktop to show the window on"
    "x-refused         | none    | DISPLAY=:9999         | -        | -     | fails        | cannot open the display: could not connect to display :9999"
    "x-garbage         | none    | DISPLAY=garbage       | -        | -     | fails        | cannot open the display: could not connect to display garbage"
    "wayland-bogus     | none    | WAYLAND_DISPLAY=bogus | -        | -     | fails        | cannot open the display: Failed to create wl_display"
    "platform-bogus    | none    | QT_QPA_PLATFORM=bogus | -        | -     | fails        | cannot open the display: Could not find the Qt platform plugin \"bogus\""
    "screen-8-bit      | xvfb-8  | -                     | -        | -     | fails        | cannot open the display: its screen has 8-bit colour"
    "scale-zero        | xvfb    | QT_SCALE_FACTOR=0     | -        | -     | fails        | cannot open the display: the windows cannot be drawn at a scale of 0 (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "scale-nan         | xvfb    | QT_SCALE_FACTOR=nan   | -        | -     | fails        | cannot open the display: the windows cannot be drawn at a scale of nan (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "scale-huge        | xvfb    | QT_SCALE_FACTOR=1000  | -        | -     | fails        | cannot open the display: the windows cannot be drawn at a scale of 1000 (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "font-dpi-huge     | xvfb    | QT_FONT_DPI=100000    | -        | -     | fails        | cannot open the display: the windows cannot be drawn at a scale of 1041.67 (QT_SCALE_FACTOR, QT_FONT_DPI)"
    "screen-15-bit     | xvfb-15 | -                     | -        | 0.5   | reads-hours  | 15 bits draw and take keys"
    "home-unwritable   | xvfb    | HOME=/proc            | -        | -     | esc-ends     | -"
    "locale-missing    | xvfb    | LANG=xx_XX.UTF-8      | -        | 0.5   | reads-hours  | the C locale's point"
    "locale-arabic     | xvfb    | LANG=ar_EG.UTF-8      | -        | 0٫5   | reads-hours  | U+066B is the separator"
    "locale-arabic-dot | xvfb    | LANG=ar_EG.UTF-8      | -        | 0.5   | warns        | the point is not a separator there"
    "sigterm-in-box    | xvfb    | -                     | -        | -     | sigterm-ends | -"
    "qt-options        | xvfb    | -                     | -reverse | -     | same-picture | Qt's options are not the program's"
)
behaviours=" fails esc-ends reads-hours warns sigterm-ends same-picture "

# row CASE: sets the row's fields; fails on a case not in the table or a
# behaviour not in the list.
row() {
    local candidate fields i
    for candidate in "${cases[@]}"; do
        IFS='|' read -r -a fields <<<"$candidate"
        for i in "${!fields[@]}"; do
            [[ ${fields[$i]} =~ ^\ *(.*[^ ])\ *$ ]] && fields[$i]=${BASH_REMATCH[1]}
        done
        [[ ${fields[0]} == "$1" ]] || continue
        name=${fields[0]} display=${fields[1]} environment=${fields[2]} argument=${fields[3]}
        typed=${fields[4]} behaviour=${fields[5]} message=${fields[6]}
        [[ $behaviours == *" $behaviour "* ]] || { echo "case $name: no behaviour $behaviour"; exit 2; }
        return 0
    done
    echo "no case $1"
    exit 2
}

if [[ ${1:-} == --list ]]; then
    for candidate in "${cases[@]}"; do
        row "${candidate%% *}"
        echo "$name"
    done
    exit 0
fi
program=$1
row "$2"
# A mutant that aborts must not leave a core file in the build tree.
ulimit -c 0
[[ -n ${QBC_START_ON_XVFB:-} ]] || echo "case $name: $environment $argument -> $behaviour: $message"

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
arguments=()
[[ $argument == - ]] || arguments=("$argument")

if [[ $behaviour == fails ]]; then
    expected=$message
    set +e
    err=$(env "${env[@]}" timeout 20 "$program" "${arguments[@]}" 2>&1 >/dev/null)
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

case $behaviour in
esc-ends)
    start "${arguments[@]}"
    sleep 1
    xdotool key Escape
    ends_within 10
    [[ $status -eq 0 ]] || { echo "FAIL: Esc ended it with status $status"; exit 1; }
    ;;
reads-hours | warns)
    start "${arguments[@]}"
    forward_hours "$typed"
    if [[ $behaviour == reads-hours ]]; then
        no_warning || { echo "FAIL: $typed hours was not read as half an hour"; exit 1; }
    else
        warning_shown || { echo "FAIL: $typed hours was read as a number"; exit 1; }
    fi
    kill -TERM "$pid"
    ends_within 10
    ;;
sigterm-ends)
    start "${arguments[@]}"
    xdotool key alt+f
    warning_shown || { echo "FAIL: Forward Calculate with nothing ticked showed no warning"; exit 1; }
    kill -TERM "$pid"
    ends_within 10
    # Qt leaves SIGTERM to its default: the process ends by that signal.
    [[ $status -eq 143 ]] || { echo "FAIL: ended with status $status, not by SIGTERM (143)"; exit 1; }
    ;;
same-picture)
    shot() { xwd -silent -id "$window" >"$1"; }
    pictures=$(mktemp -d)
    start
    shot "$pictures/plain"
    kill -TERM "$pid"; ends_within 10
    start "${arguments[@]}"
    shot "$pictures/with"
    kill -TERM "$pid"; ends_within 10
    # A mirrored window differs in thousands of bytes.
    differing=$(cmp -l "$pictures/plain" "$pictures/with" | wc -l || true)
    rm -rf "$pictures"
    [[ $differing -lt 100 ]] || { echo "FAIL: $argument changed $differing bytes of the window's picture"; exit 1; }
    ;;
esac
echo "ok: $name"
