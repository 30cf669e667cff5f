#!/usr/bin/env bash
# On Wayland: Copy puts the expanded template on the clipboard through the
# Wayland data device; the options dialog, driven from the keyboard, takes
# effect at once and is in the settings file; Escape in it changes nothing.
# Then the clipboard once the program has gone: empty, with sway as it is.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"

options_title='^Huemix ｵﾌﾟｼｮﾝ$'

# Red 255, green 128, blue 10; template 1 with Japanese text, which other
# programs must read as UTF-8.
e2e_write_settings $'[Huemix]\nCopyFormat=赤=$r #%r%g%b\n[Color]\nRGB=688383\n'
expanded='赤=255 #ff800a'
wl_start_app
win=$(wl_wait_window '^Huemix$')

# 1. Alt+C: template 1, expanded.
wl_key "$win" alt+c
wl_expect_clipboard "$expanded"

# 2. Alt+O: the options dialog with the focus on its first check box. Code in
#    lower case (second box), page size 20, caption on (the sixth box after
#    the page size), then Enter for OK.
wl_key "$win" alt+o
opt=$(wl_wait_window "$options_title")
e2e_expect_client_size "$opt" "${E2E_OPTION_CLIENT[@]}"
e2e_log "options dialog placed at $(wl_client_geometry "$opt"), main window at $(wl_client_geometry "$win")"
wl_key "$opt" Tab space Tab ctrl+a
wl_type "$opt" 20
wl_key "$opt" Tab Tab Tab Tab space Return
wl_wait_window_gone "$options_title"
wl_expect_title "$win" "Huemix - $expanded"
e2e_expect_ini Huemix TitleChange 1
e2e_expect_ini Huemix CodeStyle 0
e2e_expect_ini Huemix PageSize 20
e2e_expect_ini Huemix DragMode 1
before=$(cat "$(e2e_settings_file)")

# 3. Options again: a change left with Escape leaves caption and file alone.
wl_key "$win" alt+o
opt=$(wl_wait_window "$options_title")
wl_key "$opt" space Escape
wl_wait_window_gone "$options_title"
e2e_expect_eq "caption after Escape" "Huemix - $expanded" "$(wl_title "$win")"
e2e_expect_eq "settings after Escape" "$before" "$(cat "$(e2e_settings_file)")"

# 4. Copy once more, then Exit: the options stay.
wl_clear_clipboard
wl_key "$win" alt+c
wl_expect_clipboard "$expanded"
wl_key "$win" alt+e
e2e_wait_exit 0
e2e_expect_ini Huemix TitleChange 1
e2e_expect_ini Huemix PageSize 20
e2e_expect_ini Color RGB 688383

# 5. The clipboard after the exit: sway keeps no copy of a selection and runs
#    no clipboard manager, so the text leaves with the program (the X11
#    clipboard manager's hand-over has no Wayland counterpart here).
if text=$(wl_clipboard); then
    e2e_fail "clipboard still holds '$text' after the program ended; update docs/wayland.md"
fi

e2e_log "passed"
