#!/usr/bin/env bash
# While a colour is picked, a screen reader hears what the pointer rests on:
# the loupe, a tool tip on the accessibility bus, takes the name "CODE, NAME"
# (the code as the code field writes it, the nearest CSS name) once the
# pointer or an arrow key has stopped, in the user's language, and holds the
# reader's focus from its first rest to the pick's end. The desktop is
# striped in two colours, one a CSS colour's own, one only near one. With
# reference colours the name ends with the nearest of them, for
# `huemix --pick` as after Ctrl+P.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
e2e_setup "$@"
atspi_setup

e2e_stripe_root '#3366cc' '#ff7f50'
# Stripe middles, on the same row.
near_x=$((64 * 4 + 16)) exact_x=$((64 * 4 + 48)) row=300

named() { atspi_expect_event object:property-change:accessible-name 'tool tip' "$1"; }

# One row a language: its setting, the CodeStyle, the two names heard.
while IFS='|' read -r language style near exact; do
    e2e_log "language: ${language:-C}, CodeStyle=$style"
    e2e_write_settings "[Huemix]
CodeStyle=$style
"
    # By way of another spot: a --sync move to where the pointer is waits long.
    xdotool mousemove 0 0 mousemove --sync "$near_x" "$row"
    atspi_mark
    (cd "$E2E_DIR/files" && exec env ${language:+LANGUAGE=$language} QT_ACCESSIBILITY=1 "$E2E_APP" --pick) \
        >"$E2E_DIR/pick.log" 2>&1 &
    E2E_APP_PID=$!
    # Resting where it starts (the loupe's title is in the language: no
    # wait for it by name).
    named "$near"
    atspi_expect_tree_line 'tool tip' "$near"
    # The reader speaks the name changes of its focus: the loupe takes it.
    atspi_expect_last_focus 'tool tip' "$near"
    # The pointer onto the other stripe, resting there.
    atspi_mark
    xdotool mousemove --sync "$exact_x" "$row"
    named "$exact"
    # Back by the arrows: 32 pixels, ten at a time with Shift, then two.
    atspi_mark
    xdotool key shift+Left shift+Left shift+Left Left Left
    named "$near"
    # A pass over the far stripe and back without resting there names nothing
    # on the way, only where it rests (again the same colour: no change).
    atspi_mark
    xdotool key shift+Right shift+Right shift+Right Right Right shift+Left shift+Left shift+Left Left Left
    sleep 0.6
    e2e_expect_eq "names heard on a pass without a rest" "" \
        "$(atspi_events | awk -F '\t' '$1 == "object:property-change:accessible-name" && $2 == "tool tip"')"
    xdotool key Escape
    e2e_wait_exit 1
done <<'ROWS'
|1|#3366CC, royalblue|#FF7F50, coral
|0|#3366cc, royalblue|#ff7f50, coral
ja|1|#3366CC、royalblue|#FF7F50、coral
ROWS

# From the window, Ctrl+P on a focused trackbar: the loupe takes the reader's
# focus at its first rest, and Escape gives it back to the trackbar, where
# the reader hears the keys again.
e2e_write_settings $'[Huemix]\nCodeStyle=1\n'
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
atspi_wait_tree
e2e_activate "$win"
atspi_mark
e2e_key "$win" Tab Tab
atspi_expect_last_focus slider Blue
xdotool mousemove 0 0 mousemove --sync "$exact_x" "$row"
atspi_mark
e2e_key "$win" ctrl+p
atspi_expect_last_focus 'tool tip' '#FF7F50, coral'
atspi_mark
xdotool key Escape
e2e_wait_loupe_gone
atspi_expect_last_focus slider Blue
e2e_close_request "$win"
e2e_wait_exit 0

# A blue near the royal blue, the coral itself.
cat >"$E2E_DIR/tokens.css" <<'CSS'
:root {
  --brand-500: #3366d4;
  --accent: #ff7f50;
}
CSS
e2e_write_settings "[Huemix]
CodeStyle=1
[ReferenceColors]
File=$E2E_DIR/tokens.css
"
xdotool mousemove 0 0 mousemove --sync "$near_x" "$row"
atspi_mark
(cd "$E2E_DIR/files" && exec env QT_ACCESSIBILITY=1 "$E2E_APP" --pick) >"$E2E_DIR/pick.log" 2>&1 &
E2E_APP_PID=$!
named '#3366CC, royalblue, ≈ --brand-500, ΔE 1.2'
atspi_mark
xdotool mousemove --sync "$exact_x" "$row"
named '#FF7F50, coral, = --accent'
xdotool key Escape
e2e_wait_exit 1

e2e_log "passed"
