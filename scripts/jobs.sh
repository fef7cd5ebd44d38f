# The machine's budget, sourced by ./test and the scripts: how many jobs run
# at once, from the cores this process may use (nproc follows taskset) and
# the memory free for them.
#
# QBC_JOBS is the budget. Under ./test, QBC_JOB_POOL holds that many tokens,
# and every stage's builds draw on it, so that the builds share one budget
# (and the memory) instead of each taking the whole machine. Tests and the
# exhaustive checks are sized from QBC_JOBS but draw no tokens: a test
# spends most of its time waiting for a window or a timer, and a token held
# while waiting would leave a core idle; the checks need little memory. The
# fuzzers run for a fixed time, niced, on what the others leave.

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

# with_jobs [--first] WANT COMMAND...: runs the command as a share of the
# budget, WANT jobs at most: it waits for at least half of them, takes
# more if they are free, and gives them back when it ends, failed or not.
# A step with --first is on the longest path: while one waits for its jobs,
# the other steps wait for it. The command finds its count in QBC_STEP_JOBS
# and in CMake's and CTest's own variables. Outside ./test it has WANT
# (within the budget) to itself. A command must not call with_jobs again:
# two steps each holding half could wait forever.
with_jobs() {
    local first=false want least taken=0 token pool lock ahead rc=0
    [[ $1 == --first ]] && first=true && shift
    want=$1
    shift
    ((want > QBC_JOBS)) && want=$QBC_JOBS
    ((want < 1)) && want=1
    least=$(((want + 1) / 2))
    if [[ -n ${QBC_JOB_POOL:-} ]]; then
        exec {pool}<>"$QBC_JOB_POOL/tokens" {lock}>"$QBC_JOB_POOL/lock" {ahead}>"$QBC_JOB_POOL/first"
        # A first step holds this lock shared until it has its jobs; while
        # it does, any other step gives back what it took and waits.
        $first && flock -s "$ahead"
        while :; do
            $first || { flock -x "$ahead" && flock -u "$ahead"; }
            # One taker at a time, so two never wait with half each.
            flock "$lock"
            while ((taken < least)); do
                if read -r -N 1 -t 0.2 -u "$pool" token; then
                    taken=$((taken + 1))
                elif ! $first && ! flock -x -n "$ahead"; then
                    break
                else
                    $first || flock -u "$ahead"
                fi
            done
            ((taken >= least)) && break
            give_tokens "$pool" "$taken"
            taken=0
            flock -u "$lock"
        done
        while ((taken < want)) && read -r -t 0 -u "$pool" && read -r -N 1 -u "$pool" token; do
            taken=$((taken + 1))
        done
        exec {lock}>&- {ahead}>&-
    else
        taken=$want
    fi
    (
        export QBC_STEP_JOBS=$taken CMAKE_BUILD_PARALLEL_LEVEL=$taken CTEST_PARALLEL_LEVEL=$taken
        "$@"
    ) || rc=$?
    if [[ -n ${pool:-} ]]; then
        give_tokens "$pool" "$taken"
        exec {pool}>&-
    fi
    return "$rc"
}

# build_with_jobs BUILD_DIR [TARGET...]: cmake --build as a share of the
# budget. With QBC_BUILD_FIRST set, the build is first in line and may take
# the whole budget: one build that many stages read is sooner done alone
# than beside another. Any other takes half, so that two run side by side
# and one's last links do not hold every job. A build with nothing to do
# takes no share, so never waits for one.
build_with_jobs() {
    local dir=$1 share=(--first "$QBC_JOBS")
    shift
    [[ -n ${QBC_BUILD_FIRST:-} ]] || share=($(((QBC_JOBS + 1) / 2)))
    if ninja -C "$dir" -n "$@" 2>/dev/null | grep -q '^ninja: no work to do'; then
        cmake --build "$dir" ${1:+--target "$@"}
    else
        with_jobs "${share[@]}" cmake --build "$dir" ${1:+--target "$@"}
    fi
}

# give_tokens FD COUNT: puts COUNT tokens into the pool open on FD.
give_tokens() {
    (($2 > 0)) && printf "%$2s" "" | tr ' ' + >&"$1"
    return 0
}
