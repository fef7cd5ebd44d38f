# Sourced by bench/startup and bench/startup-wine. The caller sets `names`
# (the program first, then its floors) and `path` (each name's file).

# measure PREFIX RUNS PROBE...: one unmeasured start of each, then RUNS
# alternating rounds, so that every start meets the same drift; each name's
# lines of figures go to PREFIX-NAME.txt.
measure() {
    local prefix=$1 runs=$2 name i
    shift 2
    for name in "${names[@]}"; do
        "$@" "${path[$name]}" >/dev/null
        : >"$prefix-$name.txt"
    done
    for ((i = 0; i < runs; i++)); do
        for name in "${names[@]}"; do
            "$@" "${path[$name]}" >>"$prefix-$name.txt"
        done
    done
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# table PREFIX HEADING...: the median time to the map, to the first paint, to
# the last paint (the finished window) and the peak memory, a column each name
# under its heading, then the program over each floor.
table() {
    local prefix=$1 name field value
    local titles=("start to mapped window, ms" "start to first paint, ms"
        "start to last paint, ms" "peak resident memory, KiB")
    shift
    printf '%-27s' ""
    printf ' %9s' "$@"
    for name in "${names[@]:1}"; do printf ' %9s' "/ $name"; done
    echo
    for field in 1 2 3 4; do
        local figures=()
        for name in "${names[@]}"; do
            figures+=("$(cut -d' ' -f"$field" "$prefix-$name.txt" | median)")
        done
        printf '%-27s' "${titles[field - 1]}"
        printf ' %9.1f' "${figures[@]}"
        for value in "${figures[@]:1}"; do
            awk -v a="${figures[0]}" -v b="$value" 'BEGIN { printf " %9.2f", a / b }'
        done
        echo
    done
}
