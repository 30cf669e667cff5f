#!/usr/bin/env bash
# The colour details window in a real X server with a window manager, as a
# screen reader gets it over AT-SPI: Ctrl+I shows it beside the main dialog
# with the focus left where it was; its contrast ratio, read through AT-SPI,
# follows a recall; the nearest passing colour, pressed through AT-SPI,
# becomes the colour; a line's Copy says "Copied" to the reader; a pair's
# fix on the Palette page, pressed through AT-SPI, changes its cell; Escape
# hides it, Ctrl+I shows it again where it stood; Exit keeps its place, the
# history and the fixed cell.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
e2e_setup "$@"
atspi_setup

# #3399ff (red 0x33, green 0x99, blue 0xff); cell 3 pure blue, cell 4 white;
# cells 6 and 7 #1f77b4 and #9467bd, which protanopia hardly tells apart.
e2e_write_settings $'[Huemix]\n[Color]\nRGB=16750899\nPalette02=16711680\nPalette03=16777215\nPalette05=11826975\nPalette06=12412820\n'
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
atspi_wait_tree
e2e_activate "$win"

# overlap A B: the two windows' client areas share pixels.
overlap()
{
    local a b
    read -r -a a <<<"$(e2e_client_geometry "$1")"
    read -r -a b <<<"$(e2e_client_geometry "$2")"
    [ "${a[0]}" -lt $((b[0] + b[2])) ] && [ "${b[0]}" -lt $((a[0] + a[2])) ] \
        && [ "${a[1]}" -lt $((b[1] + b[3])) ] && [ "${b[1]}" -lt $((a[1] + a[3])) ]
}

marks() { printf 'AA normal text: %s, AA large text: %s, AAA normal text: %s, AAA large text: %s' "$@"; }

# 1. Ctrl+I: the window shows beside the main dialog, which keeps the focus.
e2e_key "$win" ctrl+i
details=$(e2e_wait_window '^Colour details$')
sleep 0.3
e2e_expect_eq "active window after Ctrl+I" "$win" "$(xdotool getactivewindow)"
if overlap "$win" "$details"; then
    e2e_fail "the details window covers the main dialog: $(e2e_client_geometry "$win") / $(e2e_client_geometry "$details")"
fi

# 2. The ratio as a screen reader reads it, with the pass marks; the history,
#    empty yet, says so.
atspi_expect_tree_line label '2.94:1' "$(marks fail fail fail fail)"
atspi_expect_tree_line label 'Lc 55.4' 'APCA lightness contrast'
atspi_expect_tree_line label 'No colours yet'

# 3. A recall follows at once: blue on white, and the focus still stays.
e2e_click_cell "$win" 2 3
e2e_expect_preview "$win" 0000ff
atspi_expect_tree_line label '8.59:1' "$(marks pass pass pass pass)"
e2e_expect_eq "active window after the recall" "$win" "$(xdotool getactivewindow)"

# 4. White on white: the fix for AA normal text, pressed as a screen reader
#    presses it, becomes the colour; the window then says it passes.
e2e_click_cell "$win" 3 3
atspi_expect_tree_line label '1.00:1'
atspi_expect_tree_line 'push button' 'Use #767676 (4.54:1)'
atspi_act 'Use #767676 (4.54:1)' Press
e2e_expect_preview "$win" 767676
atspi_expect_tree_line label '4.54:1' "$(marks pass pass fail pass)"
atspi_expect_tree_line 'push button' 'Passes as it is'

# 5. The hex line's Copy, pressed as a screen reader presses it: the text on
#    the clipboard, the reader told "Copied", then the button named as before.
atspi_mark
atspi_act 'Copy #767676' Press
e2e_expect_clipboard '#767676'
atspi_expect_event object:property-change:accessible-name 'push button' 'Copied'
atspi_expect_tree_line 'push button' 'Copy #767676'

# 6. The Palette page: the pair's fix, found by its name and pressed as a
#    screen reader presses it, lightens cell 7; the pair leaves the list.
fix='Lighten cell 7 to #A679D1'
atspi_act Palette Press 'page tab'
atspi_expect_tree_line 'push button' "$fix" 'Protanopia: cells 6 and 7, ΔE 1.6; cell 7 as #A679D1 sets them apart'
atspi_act "$fix" Press
e2e_expect_cell "$win" 6 a679d1
if atspi_tree 2>&1 | grep -q 'Protanopia: cells 6 and 7,'; then
    e2e_fail "the fixed pair is still listed: $(atspi_tree 2>&1 | grep 'cells 6 and 7')"
fi

# 7. Clicked, it takes the focus; Escape hides it; Ctrl+I shows it where it stood.
read -r -a before <<<"$(e2e_client_geometry "$details")"
e2e_click "$details" 4 4
e2e_poll "$E2E_TIMEOUT" e2e_is_active "$details" || e2e_fail "a click did not give the details window the focus"
xdotool key Escape
e2e_wait_window_gone '^Colour details$'
e2e_key "$win" ctrl+i
details=$(e2e_wait_window '^Colour details$')
read -r -a after <<<"$(e2e_client_geometry "$details")"
e2e_expect_eq "place after Escape and Ctrl+I" "${before[*]}" "${after[*]}"

# 8. Exit: the window's place in [Details]; the history, newest first; the
#    fixed cell.
e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini_key Details Left
e2e_expect_ini_key Details Top
e2e_expect_eq "history file" $'#767676\n#ffffff\n#0000ff' "$(cat "$XDG_CONFIG_HOME/huemix-history.txt")"
e2e_expect_ini Color Palette06 $((0xd179a6))

e2e_log "passed"
