# bash completion for quelvane-ban-minutes: its options, and after --preset
# the labels, as the command itself lists them.
_quelvane_ban_minutes()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
    --preset)
        # What is typed so far, without the quote or backslashes it may hold.
        local typed=${cur#[\"\']} label
        typed=${typed//\\/}
        COMPREPLY=()
        while IFS=$'\t' read -r _ label; do
            [[ $label == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$label")")
        done < <("${COMP_WORDS[0]}" --presets 2>/dev/null)
        return
        ;;
    --split)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--split --preset --presets --json --help --version --' -- "$cur")
    fi
}
complete -F _quelvane_ban_minutes quelvane-ban-minutes
