#!/usr/bin/env bash
# The bash completion: options after a dash, and after --preset every label
# the command lists, quoted for the shell.
#   completion.sh COMPLETION_FILE BIN_DIR
set -uo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
check_prefix=completion:
PATH=$2:$PATH
source "$1"

complete_line() { # WORDS...: COMPREPLY for the last word, one a line
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _quelvane_ban_minutes
    printf '%s\n' "${COMPREPLY[@]}"
}
expect() { # EXPECTED WORDS...
    local got
    got=$(complete_line "${@:2}")
    [[ $got == "$1" ]] || { echo "  got: $got"; return 1; }
}

check "options" expect $'--preset\n--presets' quelvane-ban-minutes --pre
check "labels after --preset" expect $'4\\ Hours\n4\\ Weeks' quelvane-ban-minutes --preset 4
check "a label half typed with its backslash" expect '12\ Hours' quelvane-ban-minutes --preset '12\ H'
check "a label half typed in quotes" expect '2\ Weeks' quelvane-ban-minutes --preset "'2 W"
every_label() {
    local labels
    labels=$(quelvane-ban-minutes --presets | cut -f2 | while read -r l; do printf '%q\n' "$l"; done)
    expect "$labels" quelvane-ban-minutes --preset ''
}
check "every label the command lists" every_label
check "nothing after --split" expect '' quelvane-ban-minutes --split ''
checks_done completion
