#!/usr/bin/env bash
# The exchange formats on the built program: a file of each, written as Save
# writes it, loaded through the Load dialog and from the command line, fills
# the cells; a broken file of each gets the format message and changes no
# cell. The second argument is palette_files_tool, which writes the files.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
tool=$2

files=$(e2e_files_dir)
kinds="gpl ase aco soc kpl pal css scss tailwind json txt"

# The file name of a kind: a Tailwind theme is a .css file.
file_of() { if [ "$1" = tailwind ]; then echo "$files/$2-theme.css"; else echo "$files/$2.$1"; fi; }

# A file of the kind that is no palette: cut where it is binary, without
# colours where it is text.
write_broken()
{
    local good bad
    good=$(file_of "$1" good)
    bad=$(file_of "$1" broken)
    case $1 in
    gpl) printf 'GIMP Palette\nName: x\n# no colours\n' >"$bad" ;;
    ase | kpl) head -c 40 "$good" >"$bad" ;;
    aco) head -c 7 "$good" >"$bad" ;;
    soc) head -c 300 "$good" >"$bad" ;;
    pal) printf 'JASC-PAL\r\n0100\r\nmany\r\n1 2 3\r\n' >"$bad" ;;
    css) printf ':root { --gap: 4px; }\n' >"$bad" ;;
    scss) printf '$gap: 4px;\n' >"$bad" ;;
    tailwind) printf '@theme { --color-x: nothing; }\n' >"$bad" ;;
    json) printf '{"a": {"$value": "#ffffff"' >"$bad" ;;
    txt) printf 'no colours here\n' >"$bad" ;;
    esac
}

for kind in $kinds; do
    "$tool" write "$kind" "$(file_of "$kind" good)" || e2e_fail "no $kind file written"
    write_broken "$kind"
done
# Resets the cells between formats: all 123456, so a load shows.
{
    printf '0\r\n'
    printf "$((0x563412))"'\r\n%.0s' $(seq 40)
} >"$files/reset.pa"

exit_with_key()
{
    e2e_key "$1" alt+e
    e2e_wait_exit 0
}

# The hard palette's cells 1, 2 and 40: black, white, and its last colour.
expect_loaded()
{
    e2e_expect_cell "$1" 0 000000
    e2e_expect_cell "$1" 1 ffffff
    e2e_expect_cell "$1" 39 4cd1f9
}

expect_reset()
{
    e2e_expect_cell "$1" 0 123456
    e2e_expect_cell "$1" 39 123456
}

# load WINDOW PATH: through the Load dialog, opened by its key (the window
# made active first, as after a message box it may not be), the path typed.
# On a loaded machine a key pressed as the window takes the focus is at times
# lost: it is pressed once more then.
load()
{
    local dialog
    e2e_key "$1" ctrl+o
    e2e_poll 5 e2e_window_ready '^Open$' || e2e_key "$1" ctrl+o
    dialog=$(e2e_wait_window '^Open$')
    e2e_type "$dialog" "$2"
    e2e_key "$dialog" Return
    e2e_wait_window_gone '^Open$'
}

dismiss_format_message()
{
    local box
    e2e_poll "$E2E_TIMEOUT" e2e_has_exact_title_window huemix \
        || e2e_fail "no message box for $1; windows seen: $(e2e_window_list)"
    box=$(e2e_exact_title_window huemix | tail -n1)
    e2e_key "$box" Return
    e2e_poll "$E2E_TIMEOUT" e2e_no_exact_title_window huemix || e2e_fail "message box still shown for $1"
}

# 1. Load: each format fills the cells; its broken file changes none.
e2e_write_settings ''
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
load "$win" "$files/reset.pa"
expect_reset "$win"
for kind in $kinds; do
    load "$win" "$(file_of "$kind" good)"
    expect_loaded "$win"
    load "$win" "$files/reset.pa"
    load "$win" "$(file_of "$kind" broken)"
    dismiss_format_message "broken $kind"
    expect_reset "$win"
done
exit_with_key "$win"

# 2. The command line: the file's colours, saved at Exit; a broken file the
#    message and the saved cells as they were.
for kind in $kinds; do
    e2e_write_settings ''
    e2e_start_app "$(file_of "$kind" good)"
    win=$(e2e_wait_window '^Huemix$')
    expect_loaded "$win"
    exit_with_key "$win"
    e2e_expect_ini Color Palette39 $((0xf9d14c))
    e2e_start_app "$(file_of "$kind" broken)"
    dismiss_format_message "broken $kind on the command line"
    win=$(e2e_exact_title_window Huemix | tail -n1)
    expect_loaded "$win"
    exit_with_key "$win"
done

e2e_log "passed"
