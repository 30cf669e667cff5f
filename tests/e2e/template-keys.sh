#!/usr/bin/env bash
# The commands the keyboard reaches without a button of their own, with the
# real keyboard: Alt+1 to Alt+5, the context menu's Template and Copy as
# submenus, Ctrl+S and Ctrl+O, with the panel closed.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# red 0x56, green 0x34, blue 0x12; the panel closed, as a first start has it.
e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')

# 1. Alt+4 chooses template 4, which Copy then uses.
e2e_key "$win" alt+4 alt+c
e2e_expect_clipboard 'RGB(86, 52, 18)'

# 2. The context menu's Template submenu: its fifth item, by the keys, then
#    the second template by its digit.
e2e_key "$win" shift+F10 Down Down Down Down Down Right 2
e2e_key "$win" alt+c
e2e_expect_clipboard '<font color=#563412>'

# 3. Copy as, its first item: the hex code.
e2e_key "$win" shift+F10 Down Down Down Down Right Return
e2e_expect_clipboard '#563412'

# 4. Ctrl+S and Ctrl+O open the file dialogs whatever has the focus.
e2e_key "$win" ctrl+s
e2e_wait_window '^Save As$' >/dev/null
e2e_key "$(e2e_find_window '^Save As$')" Escape
e2e_wait_window_gone '^Save As$'
e2e_key "$win" ctrl+o
e2e_wait_window '^Open$' >/dev/null
e2e_key "$(e2e_find_window '^Open$')" Escape
e2e_wait_window_gone '^Open$'

# 5. Exit: template 2 stays chosen, no template was typed into.
e2e_key "$win" alt+e
e2e_wait_exit 0
e2e_expect_ini Huemix StringSelect 1
e2e_expect_ini Huemix CopyFormat '#%r%g%b'
e2e_expect_ini Huemix CopyFormat3 '<font color=#%r%g%b></font>'
e2e_log passed
