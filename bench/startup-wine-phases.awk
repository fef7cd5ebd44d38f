# Reads traces of starts under Wine, each the probe's --trace output with
# Wine's +timestamp,+loaddll,+dialog channels (and the imm fixmes), one file
# a start, and prints when each phase ends as milliseconds from the start:
#   "exe crt template dialog com focus map first last"
# exe: the .exe mapped; crt: the C runtime's start-up done (MinGW's stack
# protector unloads bcrypt after reading its canary); template: the dialog
# template parsed (CreateDialogIndirectParam begins); dialog: the dialog
# window made, before WM_INITDIALOG; com: rpcrt4 loaded, where imm32 starts
# COM for the first focus; focus: that focus (imm32 activates its context);
# map, first, last: the probe's map and its first and last damage.
# A phase that does not come before the map is "-". With -v dlls=1 it prints
# instead the DLLs each start loaded before its map, one line a start.
function emit() {
    if (start == "")
        return
    if (dlls) {
        print substr(loaded, 2)
        return
    }
    printf "%s %s %s %s %s %s %s %s %s\n", at["exe"], at["crt"], at["template"], at["dialog"],
        at["com"], at["focus"], at["map"], at["first"], at["last"]
}
function stamp(name, ms) {
    if (!(name in seen) && (mapped == "" || ms <= mapped)) {
        at[name] = sprintf("%.1f", ms)
        seen[name] = 1
    }
}
FNR == 1 {
    emit()
    start = ""; mapped = ""; loaded = ""
    split("exe crt template dialog com focus map first last", names, " ")
    for (i in names) at[names[i]] = "-"
    delete seen
}
/^start at / { start = $3; next }
/^ *[0-9.]+ map$/ { mapped = $1; at["map"] = $1; next }
/^ *[0-9.]+ damage / { if (at["first"] == "-") at["first"] = $1; at["last"] = $1; next }
/^[0-9]+\.[0-9]+:/ {
    split($0, field, ":")
    ms = (field[1] - start) * 1000
    if ($0 ~ /loaddll:build_module Loaded L/ && mapped == "") {
        dll = $0
        sub(/^[^"]*"/, "", dll)
        sub(/".*/, "", dll)
        sub(/.*\\/, "", dll)
        loaded = loaded " " tolower(dll)
    }
    if ($0 ~ /loaddll:build_module Loaded L".*\.exe"/) stamp("exe", ms)
    else if ($0 ~ /Unloaded module L".*bcrypt\.dll"/) stamp("crt", ms)
    else if ($0 ~ /Loaded L".*rpcrt4\.dll"/) stamp("com", ms)
    else if ($0 ~ /DIALOG_ParseTemplate32/) stamp("template", ms)
    else if ($0 ~ /DIALOG_CreateControls32 +END/) stamp("dialog", ms)
    else if ($0 ~ /ImeSetActiveContext/) stamp("focus", ms)
}
END { emit() }
