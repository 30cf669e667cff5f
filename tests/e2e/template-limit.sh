#!/usr/bin/env bash
# 64 MiB of text pasted into a template: the edit keeps its first 32,767
# characters and says so, the program's memory stays small, and the close
# writes settings the next start reads whole, palette and colour with them.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# Cell 1 red, the colour #3399ff, the panel open.
e2e_write_settings $'[Huemix]\nExWindow=1\nColorSave=1\n[Color]\nRGB=16750899\nPalette00=255\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
pid=$(xdotool getwindowpid "$win")

head -c $((64 * 1024 * 1024)) /dev/zero | tr '\0' 'x' | xclip -selection clipboard
e2e_click_control "$win" mixer IDC_COPYFORMAT3
e2e_key "$win" ctrl+a ctrl+v
e2e_poll "$E2E_TIMEOUT" e2e_has_exact_title_window huemix || e2e_fail "no message for the cut paste; windows seen: $(e2e_window_list)"
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
e2e_log "peak memory after the paste: $peak KiB"
# Reading 64 MiB from the clipboard costs its copies; what must not happen is
# the text living on in the edit, the caption and the settings.
[ "$peak" -lt 1048576 ] || e2e_fail "the paste took $peak KiB"
box=$(e2e_exact_title_window huemix | tail -n1)
e2e_key "$box" Return
e2e_poll "$E2E_TIMEOUT" e2e_no_exact_title_window huemix || e2e_fail "message box still shown"
e2e_activate "$win"
e2e_key "$win" alt+e
e2e_wait_exit 0

size=$(wc -c <"$(e2e_settings_file)")
[ "$size" -lt 100000 ] || e2e_fail "the settings file holds $size bytes"
e2e_expect_ini Huemix CopyFormat3 "$(head -c 32767 /dev/zero | tr '\0' 'x')"

# The next start reads it all: the colour and the red cell are there.
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_preview "$win" 3399ff
e2e_expect_cell "$win" 0 ff0000
e2e_key "$win" alt+e
e2e_wait_exit 0
e2e_log "passed"
