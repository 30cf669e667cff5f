#!/usr/bin/env bash
# On a wlroots compositor the program picks from a picture of the screen
# taken at Ctrl+P: by the compositor's screen copy (MODE screencopy) or the
# desktop portal's Screenshot (MODE portal: PipeWire, xdg-desktop-portal-wlr
# and xdg-desktop-portal-gtk behind xdg-desktop-portal on the test's own bus).
# Over a background of random pixels, picks aimed by the arrow keys at random
# places each take exactly the pixel grim reads there; keys 1 to 5 copy it
# through their templates; Escape, or the desktop closing the picture,
# changes nothing.
#
#   wayland-pick-frozen.sh HUEMIX MODE [PICKS]
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
mode=${2:?screencopy or portal}
picks=${3:-200}
wl_setup "$1"
source "$(dirname "$0")/wayland-pick-lib.sh"

[ "$mode" = portal ] && wlp_start_portal

wlp_noise_background 1280 1024
e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\n'
WL_ENV+=(HUEMIX_PICK_CAPTURE="$mode" QT_LOGGING_RULES="huemix.picker.info=true")
wl_start_app
win=$(wl_wait_window '^Huemix$')
e2e_expect_pixel "$win" 14 13 563412
wlp_reference
read -r -a dialog <<<"$(wl_client_geometry "$win")"

# 1. Random places, each reached by the arrows from where the last pick aimed
#    (the first from the output's centre), taken by key 1: template 1's text
#    of the pixel grim reads there.
RANDOM=25
wlp_at 640 512
for ((i = 0; i < picks; i++)); do
    wlp_random_point_outside "${dialog[@]}"
    wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 1
    wl_expect_clipboard "#$(wlp_reference_pixel "$WLP_X" "$WLP_Y")"
done
e2e_log "$picks picks by keys matched grim's pixels"

# 2. Keys 2 to 5 copy through their own templates; Return takes the colour alone.
wlp_random_point_outside "${dialog[@]}"
colour=$(wlp_reference_pixel "$WLP_X" "$WLP_Y")
red=${colour:0:2} green=${colour:2:2} blue=${colour:4:2}
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 2
wl_expect_clipboard "<font color=#$colour>"
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 3
wl_expect_clipboard "<font color=#$colour></font>"
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 4
wl_expect_clipboard "RGB($((16#$red)), $((16#$green)), $((16#$blue)))"
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 5
wl_expect_clipboard "RGB(0x$red, 0x$green, 0x$blue)"
wlp_random_point_outside "${dialog[@]}"
wl_clear_clipboard
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" Return
e2e_expect_pixel "$win" 14 13 "$(wlp_reference_pixel "$WLP_X" "$WLP_Y")"

# 3. Escape: the colour, the clipboard (still empty) and the settings stay.
before=$(cat "$(e2e_settings_file)")
shown=$(wlp_reference_pixel "$WLP_X" "$WLP_Y")
wlp_random_point_outside "${dialog[@]}"
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" Escape
wl_wait_window_gone '^Pick a colour$'
e2e_expect_pixel "$win" 14 13 "$shown"
e2e_expect_eq "clipboard after Escape" "" "$(wl_clipboard || true)"
e2e_expect_eq "settings after Escape" "$before" "$(cat "$(e2e_settings_file)")"
e2e_expect_running

# 4. The desktop closing the picture (as its close key would) ends the pick as
#    Escape does, and the next pick takes its pixel as before.
wlp_random_point_outside "${dialog[@]}"
wlp_pick_at "$win" "$WLP_X" "$WLP_Y"
wl_close_request "$(wl_find_window '^Pick a colour$' | tail -n1)"
wl_wait_window_gone '^Pick a colour$'
e2e_expect_pixel "$win" 14 13 "$shown"
e2e_expect_eq "clipboard after the close" "" "$(wl_clipboard || true)"
wlp_random_point_outside "${dialog[@]}"
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 1
wl_expect_clipboard "#$(wlp_reference_pixel "$WLP_X" "$WLP_Y")"

# 5. Ctrl+P soon after the key that picks (every pick's keys above begin with
#    one during the pick): a pick of its own once the last picture has gone,
#    on the windows kept from it, that takes the screen's pixel as any other.
wlp_random_point_outside "${dialog[@]}"
WLP_TAIL=(-s 500 -M ctrl -k p -m ctrl)
wlp_pick_at "$win" "$WLP_X" "$WLP_Y" 1
WLP_TAIL=()
wl_expect_clipboard "#$(wlp_reference_pixel "$WLP_X" "$WLP_Y")"
if ! e2e_poll 3 wlp_picture_shown && wl_no_window '^Pick a colour$'; then
    e2e_log "no picture 3 s after the Ctrl+P that followed a pick: once more"
    wlp_ctrl_p
fi
e2e_poll "$E2E_TIMEOUT" wlp_picture_shown || e2e_fail "no picture after the Ctrl+P that followed a pick"
e2e_expect_eq "pictures shown" 1 "$(wl_find_window '^Pick a colour$' | wc -l)"
wl_as_user wtype -s "$WL_KEY_LEAD_MS" "${WLP_KEYMAP[@]}" -k Return || e2e_fail "wtype could not pick"
wl_wait_window_gone '^Pick a colour$'
e2e_expect_pixel "$win" 14 13 "$(wlp_reference_pixel "$WLP_X" "$WLP_Y")"

wl_key "$win" alt+e
e2e_wait_exit 0
e2e_log "passed"
