#!/usr/bin/env bash
# The commands the keyboard reaches without a button of their own, with the
# real keyboard: Alt+1 to Alt+5, the context menu's Template and Copy as
# submenus, Ctrl+S and Ctrl+O; the Tab chain with the panel closed, whose
# template edits are then no tab stops, and after a click on a radio button,
# which stays none.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# red 0x56, green 0x34, blue 0x12; the panel closed, as a first start has it.
e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')

# 1. With the panel closed the fourth Tab from the red trackbar, where the
#    window opens, reaches CopyStr > (green, blue, the palette before it),
#    whose Space opens the panel.
e2e_key "$win" Tab Tab Tab Tab space
e2e_poll "$E2E_TIMEOUT" e2e_client_size_is "$win" "${E2E_EXPANDED_CLIENT[@]}" \
    || e2e_fail "the fourth Tab did not reach CopyStr >"

# 2. A click on radio button 2, then Shift+Tab to the blue trackbar: Tab
#    from there goes to the palette, not to the radio button, and Space
#    stores in cell 1.
e2e_click_control "$win" mixer IDC_SELECT2
e2e_key "$win" shift+Tab Tab space
e2e_expect_cell "$win" 0 563412

# 3. Alt+4 chooses template 4, which Copy then uses.
e2e_key "$win" alt+4 alt+c
e2e_expect_clipboard 'RGB(86, 52, 18)'

# 4. The context menu's Template submenu: its fifth item, by the keys, then
#    the second template by its digit.
e2e_key "$win" shift+F10 Down Down Down Down Down Right 2
e2e_key "$win" alt+c
e2e_expect_clipboard '<font color=#563412>'

# 5. Copy as, its first item: the hex code.
e2e_key "$win" shift+F10 Down Down Down Down Right Return
e2e_expect_clipboard '#563412'

# 6. Ctrl+S and Ctrl+O open the file dialogs whatever has the focus.
e2e_key "$win" ctrl+s
e2e_wait_window '^Save As$' >/dev/null
e2e_key "$(e2e_find_window '^Save As$')" Escape
e2e_wait_window_gone '^Save As$'
e2e_key "$win" ctrl+o
e2e_wait_window '^Open$' >/dev/null
e2e_key "$(e2e_find_window '^Open$')" Escape
e2e_wait_window_gone '^Open$'

# 7. Exit: template 2 stays chosen, no template was typed into.
e2e_key "$win" alt+e
e2e_wait_exit 0
e2e_expect_ini Huemix StringSelect 1
e2e_expect_ini Huemix CopyFormat '#%r%g%b'
e2e_expect_ini Huemix CopyFormat3 '<font color=#%r%g%b></font>'
e2e_log passed
