# Helpers the scripts source: counted checks, the identity CMake configured,
# the hardening of the Linux program, and Wine set up as the tests use it;
# and the budget of jobs (jobs.sh).
source "$(dirname "${BASH_SOURCE[0]}")/jobs.sh"

# check DESCRIPTION COMMAND...: counts whether the command succeeds; a
# failure prints "FAIL $check_prefix DESCRIPTION".
passed=0 failed=0
check_prefix=""
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL ${check_prefix:+$check_prefix }$what"
    fi
}

# checks_done NAME: the closing line; fails if any check failed.
checks_done() {
    echo "$1: $passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}

# has PATTERN TEXT: whether the extended regular expression matches a line.
has() { grep -qE -- "$1" <<<"$2"; }

# built_identity BUILD_DIR KEY: what the top CMakeLists.txt set for the build
# there: its title, publisher, app_id or version.
built_identity() { sed -n "s/^$2=//p" "$1/identity"; }

# project_version BUILD_DIR: the project version CMake configured there.
project_version() { built_identity "$1" version; }

# check_linux_hardening LABEL ELF: position independence, RELRO, bind-now
# and the stack protector, from the program's headers and symbols.
check_linux_hardening() {
    local label=$1 elf=$2
    check "$label: position-independent executable" has 'Type: +DYN' "$(readelf -hW "$elf")"
    check "$label: RELRO segment (-z relro)" has 'GNU_RELRO' "$(readelf -lW "$elf")"
    check "$label: symbols bound at start (-z now)" \
        has '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags: NOW' "$(readelf -dW "$elf")"
    check "$label: stack protector (__stack_chk_fail)" \
        has ' UND __stack_chk_fail(@|$)' "$(readelf --dyn-syms -W "$elf")"
}

# Wine, from Debian's wine32 (not on PATH) unless another is.
wine=$(command -v wine || echo /usr/lib/wine/wine)
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}

# wine_prefix: starts Wine in $WINEPREFIX, making the prefix if it is new.
# Debian's Wine does not pick up its own fonts (Tahoma, MS Sans Serif,
# Marlett for the caption buttons) unless they are in the prefix.
wine_prefix() {
    "$wine" wineboot -i
    cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
}

# wine_dpi N: the prefix's dots per inch (96; 144 is 150 %).
wine_dpi() {
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
