# The machine's budget, sourced by ./test and the scripts: how many jobs run
# at once, from the cores this process may use (nproc follows taskset) and
# the memory free for them.
#
# QBC_JOBS is the budget. Under ./test, QBC_JOB_POOL holds that many tokens,
# and every stage's builds draw on it, so that the builds share one budget
# (and the memory) instead of each taking the whole machine. The rest is
# sized from QBC_JOBS and shares the cores by priority: tests first, since
# most of their time is spent waiting for a window or a timer and a token
# held while waiting would leave a core idle; then the exhaustive checks
# (nice 5), which the numbers stage must finish and which need little
# memory; then the builds (nice 10); the fuzzers last, on what is left.

# About what one compiler or test process of the project takes at most (an
# AddressSanitizer build of a Qt test file).
qbc_memory_per_job_kib=$((1536 * 1024))

budget_jobs() {
    local cores available by_memory
    cores=$(nproc)
    available=$(sed -n 's/^MemAvailable: *\([0-9]*\) kB$/\1/p' /proc/meminfo)
    by_memory=$((${available:-0} / qbc_memory_per_job_kib))
    ((by_memory < cores)) && cores=$by_memory
    echo $((cores > 0 ? cores : 1))
}
QBC_JOBS=${QBC_JOBS:-$(budget_jobs)}
export QBC_JOBS

# with_jobs WANT COMMAND...: runs the command niced as a share of the budget,
# WANT jobs at most: it waits for at least half of them, takes more if they
# are free, and gives them back when it ends, failed or not. The command
# finds its count in QBC_STEP_JOBS and in CMake's and CTest's own variables.
# Outside ./test it has WANT (within the budget) to itself. A command must
# not call with_jobs again: two steps each holding half could wait forever.
with_jobs() {
    local want=$1 least taken=0 token pool lock rc=0
    shift
    ((want > QBC_JOBS)) && want=$QBC_JOBS
    ((want < 1)) && want=1
    least=$(((want + 1) / 2))
    if [[ -n ${QBC_JOB_POOL:-} ]]; then
        exec {pool}<>"$QBC_JOB_POOL/tokens" {lock}>"$QBC_JOB_POOL/lock"
        # One taker at a time, so two never wait with half each.
        flock "$lock"
        while ((taken < least)) && read -r -N 1 -u "$pool" token; do
            taken=$((taken + 1))
        done
        while ((taken < want)) && read -r -t 0 -u "$pool" && read -r -N 1 -u "$pool" token; do
            taken=$((taken + 1))
        done
        exec {lock}>&-
    else
        taken=$want
    fi
    (
        export QBC_STEP_JOBS=$taken CMAKE_BUILD_PARALLEL_LEVEL=$taken CTEST_PARALLEL_LEVEL=$taken
        renice -n 10 -p "$BASHPID" >/dev/null
        "$@"
    ) || rc=$?
    if [[ -n ${pool:-} ]]; then
        give_tokens "$pool" "$taken"
        exec {pool}>&-
    fi
    return "$rc"
}

# build_with_jobs BUILD_DIR [TARGET...]: cmake --build as a share of the
# budget: half of it, so that two builds run side by side and one's last
# links do not hold every job. A build with nothing to do takes no share,
# so never waits for one.
build_with_jobs() {
    local dir=$1
    shift
    if ninja -C "$dir" -n "$@" 2>/dev/null | grep -q '^ninja: no work to do'; then
        cmake --build "$dir" ${1:+--target "$@"}
    else
        with_jobs $(((QBC_JOBS + 1) / 2)) cmake --build "$dir" ${1:+--target "$@"}
    fi
}

# give_tokens FD COUNT: puts COUNT tokens into the pool open on FD.
give_tokens() {
    (($2 > 0)) && printf "%$2s" "" | tr ' ' + >&"$1"
    return 0
}
