#!/usr/bin/env bash
# Runs the command's examples table on one build, the Windows one under Wine:
# each example's exit status and its one line, with nothing on standard
# output when it fails; the README's examples against the table; the locale's
# own decimal separator; an answer that cannot be written.
#   examples.sh EXAMPLES README PROGRAM [EMULATOR]
set -uo pipefail
examples=$1 readme=$2 program=$3
run=("$program")
[[ $# -ge 4 && -n $4 ]] && run=("$4" "$program")
source "$(dirname "$0")/../../scripts/common.sh"
check_prefix=examples:
export LC_ALL=C
unset LANG LC_NUMERIC
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ARGS...: the command's status, its output and its errors, without the
# carriage returns a Windows console program ends its lines with.
answer() {
    "${run[@]}" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
    out=$(tr -d '\r' <"$tmp/out")
    err=$(tr -d '\r' <"$tmp/err")
    err_lines=$(tr -d '\r' <"$tmp/err" | wc -l)
}

runs_as_written() { # ARGS STATUS LINE
    local args
    eval "args=($1)"
    answer "${args[@]}"
    [[ $status == "$2" ]] || { echo "  status $status, not $2 (err: $err)"; return 1; }
    if [[ $2 == 0 ]]; then
        [[ $out == "$3" && -z $err ]] || { echo "  out '$out', err '$err'"; return 1; }
    else
        [[ -z $(cat "$tmp/out") ]] || { echo "  something on standard output: $out"; return 1; }
        [[ $err == "$3" && $err_lines == 1 ]] || { echo "  err '$err'"; return 1; }
    fi
}

table=()
while IFS=$'\t' read -r args status line; do
    [[ -z $args || $args == \#* ]] && continue
    table+=("quelvane-ban-minutes $args")
    check "quelvane-ban-minutes $args" runs_as_written "$args" "$status" "$line"
done <"$examples"

# The README shows the table's examples as "$ quelvane-ban-minutes ARGS"
# lines, every one of them and no other.
same_as_readme() {
    local shown
    shown=$(sed -n 's/^ *\$ \(quelvane-ban-minutes .*\)$/\1/p' "$readme" | sort)
    diff <(printf '%s\n' "${table[@]}" | sort) <(echo "$shown") | sed 's/^/  /'
    [[ "$(printf '%s\n' "${table[@]}" | sort)" == "$shown" ]]
}
[[ $readme != - ]] && check "the README shows the table's examples" same_as_readme

# A decimal comma where the locale writes one. Linux needs the locale
# compiled; Wine takes it from the name when its wineserver starts, so the
# run has a copy of the prefix and a wineserver of its own.
comma_env=(LC_ALL=de_DE.UTF-8)
if [[ ${#run[@]} == 2 ]]; then
    cp -a "${WINEPREFIX:-$HOME/.wine}" "$tmp/prefix"
    comma_env+=(WINEPREFIX=$tmp/prefix)
    trap 'WINEPREFIX=$tmp/prefix "$wineserver" -k 2>/dev/null; rm -rf "$tmp"' EXIT
else
    comma_env=()
    if localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" 2>/dev/null; then
        comma_env=(LOCPATH=$tmp LC_ALL=de_DE.UTF-8)
    fi
fi
comma_reads() {
    env "${comma_env[@]}" "${run[@]}" 1,5h 2.5m >"$tmp/out" 2>"$tmp/err"
    [[ $? == 0 && $(tr -d '\r' <"$tmp/out") == 92 ]] || { cat "$tmp/err"; return 1; }
}
if [[ ${#comma_env[@]} -gt 0 ]]; then
    check "a decimal comma under a German locale, and '.' too" comma_reads
else
    echo "SKIP a decimal comma: no de_DE locale sources for localedef"
fi

if [[ -w /dev/full ]]; then
    unwritable() {
        "${run[@]}" 1h >/dev/full 2>"$tmp/err"
        local status=$?
        [[ $status == 1 && $(tr -d '\r' <"$tmp/err" | wc -l) == 1 ]] ||
            { echo "  status $status: $(cat "$tmp/err")"; return 1; }
    }
    check "an answer that cannot be written gives 1" unwritable
fi
checks_done examples
