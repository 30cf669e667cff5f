#!/usr/bin/env bash
# On Wayland: the copy-string panel. A stored ExWindow=1 starts expanded;
# "CopyStr >" toggles the window's height, which the compositor follows; a
# template typed into the panel is what Alt+C copies; Exit saves both.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"

# shellcheck disable=SC2016 # a template, not an expansion
typed='<b>%r%g%b</b> 赤=$r'
expanded='<b>ff800a</b> 赤=255'

e2e_write_settings $'[Huemix]\nExWindow=1\n[Color]\nRGB=688383\n'
wl_start_app
win=$(wl_wait_window '^Huemix$')
e2e_expect_client_size "$win" "${E2E_EXPANDED_CLIENT[@]}"

# 1. From the red trackbar, Shift+Tab reaches "CopyStr >" (the last tab stop);
#    Space folds the panel away and brings it back.
wl_key "$win" shift+Tab space
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"
e2e_log "folded: $(wl_client_geometry "$win")"
wl_key "$win" space
e2e_expect_client_size "$win" "${E2E_EXPANDED_CLIENT[@]}"
e2e_log "expanded: $(wl_client_geometry "$win")"

# 2. Five tab stops back is the first template's edit: replace its text.
wl_key "$win" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
wl_type "$win" "$typed"

# 3. Five forward is the button again: folded, Alt+C copies the new template.
wl_key "$win" Tab Tab Tab Tab Tab space
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"
wl_key "$win" alt+c
wl_expect_clipboard "$expanded"

# 4. Exit keeps the folded state and the template.
wl_key "$win" alt+e
e2e_wait_exit 0
e2e_expect_ini Huemix ExWindow 0
e2e_expect_ini Huemix CopyFormat "$typed"

e2e_log "passed"
