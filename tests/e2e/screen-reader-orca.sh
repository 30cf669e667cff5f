#!/usr/bin/env bash
# What a blind user hears from Orca, Debian's screen reader, step by step:
# Tab through the main dialog; a trackbar step, and "where am I" on it (the
# colour's code and name); a recall and a store on the palette, each spoken
# at once; Copy with the text it copied; a paste with the colour it made;
# the panel button with the panel's new state; Ctrl+I and F6 into the
# details window, its name, ratio, Lc and marks by Tab, the background group
# and the level with its value; F6 back; a pick, where each rest of the
# pointer on another colour is spoken, once.
# The words are Orca's own, read from its debug output (tests/e2e/orca-lib.sh).
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
source "$(dirname "$0")/orca-lib.sh"
e2e_setup "$@"
orca_setup

# red 0x56, green 0x34, blue 0x12; cell 3 #FF99FF; the panel closed.
e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\nPalette02=16751103\n'
orca_mark
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_activate "$win"

# 1. The dialog opens on the Red trackbar, read with the colour.
brown='Current colour #563412, ≈ maroon.'
orca_expect_speech 'Huemix dialog.' 'Red slider 86.' "$brown"

# 2. Tab through the dialog's stops, round to Red again.
orca_mark
e2e_key "$win" Tab
orca_expect_speech 'Green slider 52.' "$brown"
orca_mark
e2e_key "$win" Tab
orca_expect_speech 'Blue slider 18.' "$brown"
orca_mark
e2e_key "$win" Tab
orca_expect_speech 'Palette.' 'List with 40 items.' 'Cell 1, #0000FF.' "$brown"
orca_mark
e2e_key "$win" Tab
orca_expect_speech 'CopyStr > push button.'
orca_mark
e2e_key "$win" Tab
orca_expect_speech 'Red slider 86.' "$brown"

# 3. A step says the value alone; "where am I" (the keypad's Enter) adds the
#    colour it made.
orca_mark
e2e_key "$win" Right
orca_expect_speech '87'
orca_mark
e2e_key "$win" KP_Enter
orca_expect_speech 'Red slider 87 34 percent.' 'Current colour #573412, ≈ maroon.'

# 4. On the palette: Enter recalls cell 3 and the new colour is spoken; Space
#    stores it into cell 1 and the cell's new name is spoken.
pink='Current colour #FF99FF, ≈ violet.'
orca_mark
e2e_key "$win" Tab Tab Tab
orca_expect_speech 'Cell 1, #0000FF.'
orca_mark
e2e_key "$win" Right Right
orca_expect_speech 'Cell 3, #FF99FF.'
orca_mark
e2e_key "$win" Return
orca_expect_speech "notification $pink"
e2e_expect_preview "$win" ff99ff
orca_mark
e2e_key "$win" Home
orca_expect_speech 'Cell 1, #0000FF.'
orca_mark
e2e_key "$win" space
orca_expect_speech 'notification Cell 1, #FF99FF.'
orca_mark
e2e_key "$win" KP_Enter
orca_expect_speech 'list item.' 'Cell 1, #FF99FF.' '1 of 40.' "$pink"

# 5. Copy (Alt+C) says the text it put on the clipboard.
orca_mark
e2e_key "$win" alt+c
e2e_expect_clipboard '#ff99ff'
orca_expect_speech 'notification Copied #ff99ff.'

# 6. A paste (Ctrl+V) of a colour says the colour it made current.
xclip -selection clipboard <<<'rgb(0 0 255)'
orca_mark
e2e_key "$win" ctrl+v
e2e_expect_preview "$win" 0000ff
orca_expect_speech 'notification Current colour #0000FF, = blue.'

# 7. The panel button says what it did.
e2e_key "$win" Tab Tab
orca_mark
e2e_key "$win" space
orca_expect_speech 'notification Templates shown.'
e2e_expect_client_size "$win" "${E2E_EXPANDED_CLIENT[@]}"
orca_mark
e2e_key "$win" space
orca_expect_speech 'notification Templates hidden.'

# 8. Ctrl+I shows the details window beside the dialog; F6 goes into it and
#    Orca reads the window, then its first stop: the colour's nearest name.
e2e_key "$win" ctrl+i
details=$(e2e_wait_window '^Colour details$')
orca_mark
e2e_key "$win" F6
e2e_poll "$E2E_TIMEOUT" e2e_is_active "$details" || e2e_fail "F6 did not activate the details window"
orca_expect_speech_start 'Colour details dialog'
orca_expect_speech '= blue label.'

# 9. Tab on through the window (the keys go to it, not to the dialog): the
#    background group by its label, the ratio, Lc and the marks, the level
#    with its value.
orca_mark
orca_press_until 20 Tab 'Background: panel.'
orca_expect_speech 'Background: panel.' 'White check box checked.'
orca_mark
orca_press_until 5 Tab 'WCAG 2 contrast ratio: 8.59:1 label.'
orca_mark
orca_press Tab
orca_expect_speech 'APCA: Lc 85.8 label.'
orca_mark
orca_press Tab
orca_expect_speech 'AA normal text: pass label.'
orca_mark
orca_press_until 5 Tab 'Level: combo box.'
orca_expect_speech 'Level: combo box.' 'AA normal text.'

# 10. F6 gives the main dialog the keyboard again, where it was.
orca_mark
orca_press F6
e2e_poll "$E2E_TIMEOUT" e2e_is_active "$win" || e2e_fail "F6 did not go back to the main dialog"
orca_expect_speech 'Huemix dialog.'

# 11. Ctrl+P over a desktop striped in two colours: the loupe's name is
#     spoken at its first rest, and again at each rest on another colour, by
#     the pointer or the arrows; a pass over the other stripe and back
#     without a rest says nothing.
e2e_stripe_root '#3366cc' '#ff7f50'
blue_x=$((64 * 4 + 16)) coral_x=$((64 * 4 + 48)) row=300
xdotool mousemove 0 0 mousemove --sync "$blue_x" "$row"
orca_mark
e2e_key "$win" ctrl+p
orca_expect_speech 'notification #3366CC, royalblue.'
orca_mark
xdotool mousemove --sync "$coral_x" "$row"
orca_expect_speech 'notification #FF7F50, coral.'
orca_mark
orca_press shift+Left shift+Left shift+Left Left Left
orca_expect_speech 'notification #3366CC, royalblue.'
orca_mark
orca_press shift+Right shift+Right shift+Right Right Right shift+Left shift+Left shift+Left Left Left
sleep 0.6
e2e_expect_eq "phrases on a pass without a rest" "" "$(orca_speech)"
orca_press Escape
e2e_wait_loupe_gone

e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_log "passed"
