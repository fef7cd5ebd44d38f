#!/usr/bin/env bash
# Runs the Windows suites under Wine, on the X display it is started on:
# the core suites through CTest beside the driver at 96 dpi in shards side by
# side; then its DPI and font suites at 144 dpi; its locale suite under a
# decimal comma.
# Each run leaves its own report in REPORTS (CTest's JUnit file, GoogleTest's
# JSON) and a line "NAME STATUS" in REPORTS/status; the script fails when
# any run did.
#   run-suites.sh BUILD_DIR DRIVER_EXE PROGRAM_EXE SHARDS REPORTS
set -uo pipefail
build=$1 driver=$2 exe=$3 shards_total=$4 reports=$5
source "$(dirname "$0")/../../scripts/common.sh"

windows_path() { echo "Z:${1//\//\\}"; }
status=0
ran() {
    echo "$1 $2" >>"$reports/status"
    [[ $2 == 0 ]] || status=1
}

# Wine's own desktop window draws the frames and keeps activation inside Wine.
set -e
wine_prefix
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
wine_dpi 96
"$wineserver" -k
set +e

# The core suites in a copy of the prefix of their own, beside the shards.
rm -rf "$WINEPREFIX-ctest"
cp -a "$WINEPREFIX" "$WINEPREFIX-ctest"
WINEPREFIX=$WINEPREFIX-ctest ctest --test-dir "$build" -j "$((QBC_JOBS < 8 ? QBC_JOBS : 8))" \
    --output-on-failure --output-junit "$reports/ctest.xml" >"$build/wine-ctest.log" 2>&1 &
ctest_pid=$!

# driver_run NAME ARGS...: sets `run` to the driver's command line with ARGS,
# its report named after the run.
driver_run() {
    run=("$wine" "$(windows_path "$driver")"
        --gtest_output="json:$(windows_path "$reports/$1.json")" "${@:2}" "$(windows_path "$exe")")
}

# Most of the driver starts the program once a test: GoogleTest's shards run
# side by side, each in a copy of the prefix (its own wineserver, desktop and
# temporary files) on an X display of its own.
pids=()
for ((i = 0; i < shards_total; ++i)); do
    prefix=$WINEPREFIX-shard$i
    rm -rf "$prefix"
    cp -a "$WINEPREFIX" "$prefix"
    driver_run "shard$i"
    WINEPREFIX=$prefix GTEST_TOTAL_SHARDS=$shards_total GTEST_SHARD_INDEX=$i \
        "$(dirname "$0")/../../scripts/with-x-server" "${run[@]}" >"$build/wine-shard$i.log" 2>&1 &
    pids+=($!)
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}"
    ran "shard$i" $?
    cat "$build/wine-shard$i.log"
    WINEPREFIX=$WINEPREFIX-shard$i "$wineserver" -k 2>/dev/null
    rm -rf "$WINEPREFIX-shard$i"
done
wait "$ctest_pid"
ran ctest $?
grep -v '^ *Start ' "$build/wine-ctest.log"
WINEPREFIX=$WINEPREFIX-ctest "$wineserver" -k 2>/dev/null
rm -rf "$WINEPREFIX-ctest"

wine_dpi 144
driver_run dpi144 --gtest_filter='AtSystemDpi.*:Design/BoldFont.*'
QBC_DPI=144 "${run[@]}"
ran dpi144 $?
wine_dpi 96
"$wineserver" -k
driver_run decimal-comma --gtest_filter='DecimalComma.*'
LC_ALL=de_DE.UTF-8 "${run[@]}"
ran decimal-comma $?
"$wineserver" -k
exit $status
