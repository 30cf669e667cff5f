#!/usr/bin/env bash
# huemix --edit TEXT: the window starts with TEXT's colour; Enter or Exit
# prints the colour in TEXT's own notation and a newline on standard output
# and ends with 0; Escape or the window's close prints nothing and ends with 1.
# The settings file stays byte for byte as it was. Starts on the red slider,
# whose Right key adds one to red.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# Standard output alone into the log; standard error beside it.
start_edit()
{
    e2e_launch bash -c 'exec 2>>"$0.err"; exec "$@"' "$E2E_DIR/edit" "$E2E_APP" --edit "$1"
}

# edit TEXT KEYS EXPECTED_STATUS EXPECTED_OUTPUT: the keys pressed on the
# window before its end (the last one ends it).
edit()
{
    local text=$1 keys=$2 status=$3 expected=$4
    start_edit "$text"
    local win
    win=$(e2e_wait_window '^Huemix')
    # shellcheck disable=SC2086 # a list of keys
    e2e_key "$win" $keys
    e2e_wait_exit "$status"
    if [ "$expected" = "" ]; then
        [ ! -s "$E2E_APP_LOG" ] || e2e_fail "--edit '$text' printed '$(cat "$E2E_APP_LOG")', expected nothing"
    else
        e2e_expect_eq "--edit '$text' with $keys" "$expected" "$(cat "$E2E_APP_LOG")"
        [ "$(tail -c1 "$E2E_APP_LOG" | od -An -c | tr -d ' ')" = '\n' ] \
            || e2e_fail "--edit '$text': the output ends in no newline"
    fi
}

settings=$'[Huemix]\nColorSave=1\nCopyFormat3=H%{hsl.h} S%{hsl.s} L%{hsl.l}\n\n[Color]\nRGB=255\n'
e2e_write_settings "$settings"
cp "$(e2e_settings_file)" "$E2E_DIR/settings-before"

# Unedited, each form comes back as it was written: every form of Copy as,
# every CSS function with an alpha and without, the default templates and
# one of the user's (whose coarse hue keeps its text for red + 1); edited by
# red + 1 (#3499ff), in the same notation.
while IFS='|' read -r text unedited edited; do
    edit "$text" Return 0 "$unedited"
    edit "$text" "Right Return" 0 "$edited"
done <<'ROWS'
#3399FF|#3399FF|#3499FF
#39f8|#39f8|#3499ff88
rgb(51, 153, 255)|rgb(51, 153, 255)|rgb(52, 153, 255)
rgb(51 153 255 / 50%)|rgb(51 153 255 / 50%)|rgb(52 153 255 / 50%)
hsl(210 100% 60%)|hsl(210 100% 60%)|hsl(210.1 100% 60.2%)
hwb(210 20% 0%)|hwb(210 20% 0%)|hwb(210.1 20.4% 0%)
oklch(0.6755 0.17646 252.26)|oklch(0.6755 0.17646 252.26)|oklch(0.6757 0.17621 252.39)
color: 0.200, 0.600, 1.000;|color: 0.200, 0.600, 1.000;|color: 0.204, 0.600, 1.000;
#3399ff|#3399ff|#3499ff
rgb(51 153 255)|rgb(51 153 255)|rgb(52 153 255)
rgba(51, 153, 255, 0.5)|rgba(51, 153, 255, 0.5)|rgba(52, 153, 255, 0.5)
hsl(210.0 100.0% 60.0%)|hsl(210.0 100.0% 60.0%)|hsl(210.1 100.0% 60.2%)
hsl(210 100% 60% / 50%)|hsl(210 100% 60% / 50%)|hsl(210.1 100% 60.2% / 50%)
hsla(210, 100%, 60%, 0.5)|hsla(210, 100%, 60%, 0.5)|hsla(210.1, 100%, 60.2%, 0.5)
hwb(210.0 20.0% 0.0%)|hwb(210.0 20.0% 0.0%)|hwb(210.1 20.4% 0.0%)
hwb(210 20% 0% / 0.5)|hwb(210 20% 0% / 0.5)|hwb(210.1 20.4% 0% / 0.5)
lab(61.34 -2.18 -60.01)|lab(61.34 -2.18 -60.01)|lab(61.36 -2.07 -59.97)
lab(61.34 -2.18 -60.01 / 0.5)|lab(61.34 -2.18 -60.01 / 0.5)|lab(61.36 -2.07 -59.97 / 0.5)
lch(61.34 60.05 267.92)|lch(61.34 60.05 267.92)|lch(61.36 60.00 268.02)
lch(61.34 60.05 267.92 / 50%)|lch(61.34 60.05 267.92 / 50%)|lch(61.36 60.00 268.02 / 50%)
oklab(0.6755 -0.05377 -0.16807)|oklab(0.6755 -0.05377 -0.16807)|oklab(0.6757 -0.05331 -0.16795)
oklab(0.6755 -0.05377 -0.16807 / 0.5)|oklab(0.6755 -0.05377 -0.16807 / 0.5)|oklab(0.6757 -0.05331 -0.16795 / 0.5)
oklch(0.6755 0.17646 252.26 / 50%)|oklch(0.6755 0.17646 252.26 / 50%)|oklch(0.6757 0.17621 252.39 / 50%)
color(srgb 0.2 0.6 1)|color(srgb 0.2 0.6 1)|color(srgb 0.204 0.6 1)
0.200, 0.600, 1.000|0.200, 0.600, 1.000|0.204, 0.600, 1.000
cmyk(80.0% 40.0% 0.0% 0.0%)|cmyk(80.0% 40.0% 0.0% 0.0%)|cmyk(79.6% 40.0% 0.0% 0.0%)
<font color=#3399ff>|<font color=#3399ff>|<font color=#3499ff>
RGB(51, 153, 255)|RGB(51, 153, 255)|RGB(52, 153, 255)
RGB(0x33, 0x99, 0xff)|RGB(0x33, 0x99, 0xff)|RGB(0x34, 0x99, 0xff)
H210 S100 L60|H210 S100 L60|H210 S100 L60
ROWS

# Exit by its key prints too; Escape and the close print nothing.
edit 'CornflowerBlue' alt+e 0 CornflowerBlue
edit 'rgb(51, 153, 255)' "Right Escape" 1 ""
start_edit '#3399ff'
win=$(e2e_wait_window '^Huemix')
e2e_close_request "$win"
e2e_wait_exit 1
[ ! -s "$E2E_APP_LOG" ] || e2e_fail "the close printed '$(cat "$E2E_APP_LOG")'"

cmp -s "$E2E_DIR/settings-before" "$(e2e_settings_file)" \
    || e2e_fail "an edit run changed the settings: $(diff "$E2E_DIR/settings-before" "$(e2e_settings_file)")"

# A text that names no colour ends before any window, as a COLOUR does.
status=0
"$E2E_APP" --edit 'no colour' >"$E2E_DIR/refused.out" 2>"$E2E_DIR/refused.err" || status=$?
e2e_expect_eq "--edit of no colour" 2 "$status"
[ ! -s "$E2E_DIR/refused.out" ] || e2e_fail "a refused --edit printed on standard output"

e2e_log "passed"
