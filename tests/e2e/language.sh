#!/usr/bin/env bash
# The program in the user's language on a real X server, as a desktop in that
# language starts it: the locale generated (into a folder of the test's own,
# so no root is needed) and set in LC_ALL. The windows are pictured for a
# look at the translated texts; the translated accelerators of Copy, Option,
# Help and Exit work; the help window's text is the language's; and nothing
# stored changes: the copied text and the settings are as in any language.
#
#   language.sh PROGRAM LOCALE HELP_TEXT COPY_KEY OPTION_KEY EDIT_MENU_KEY EXIT_KEY OPTIONS_TITLE [WIDER]
#
# WIDER: how many pixels the language's own template widens the main window by.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
locale=$2 help_text=$3 copy_key=$4 option_key=$5 edit_key=$6 exit_key=$7 options_title=$8 wider=${9:-0}
E2E_NAME="language-${locale%%.*}"
e2e_setup "$1"
artifacts=${E2E_ARTIFACTS:-$PWD}

# The locale as the locales package builds it; without it the program must
# still speak the language, Qt reading the variables itself.
mkdir -p "$E2E_DIR/locales"
if localedef -i "${locale%%.*}" -f UTF-8 "$E2E_DIR/locales/$locale" 2>/dev/null; then
    export LOCPATH="$E2E_DIR/locales"
    [ "$(LC_ALL=$locale locale charmap 2>/dev/null)" = UTF-8 ] || e2e_fail "locale $locale generated but not taken"
else
    e2e_log "no locale $locale could be generated: the variables alone choose the language"
fi
export LC_ALL=$locale

clipboard_holds_help_text() { e2e_clipboard | cmp -s - "$help_text"; }

# shot FILE WINDOW: the window's client area.
shot()
{
    local g
    read -r -a g <<<"$(e2e_client_geometry "$2")"
    import -silent -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$artifacts/$1"
}

# 1. The expanded window, pictured; Copy by its translated accelerator puts
#    the template's text on the clipboard as in any language.
e2e_write_settings $'[Huemix]\nExWindow=1\n[Color]\nRGB=16750899\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" $((E2E_EXPANDED_CLIENT[0] + wider)) "${E2E_EXPANDED_CLIENT[1]}"
e2e_expect_preview "$win" 3399ff
shot "$E2E_NAME-main.png" "$win"
e2e_key "$win" "$copy_key"
e2e_expect_clipboard '#3399ff'

# 2. The options dialog by its accelerator, under its translated caption.
e2e_key "$win" "$option_key"
options=$(e2e_wait_window "^$options_title\$")
e2e_expect_client_size "$options" "${E2E_OPTION_CLIENT[@]}"
shot "$E2E_NAME-options.png" "$options"
e2e_key "$options" Escape
e2e_wait_window_gone "^$options_title\$"

# 3. The help window: its Edit > Copy, by the translated menu's accelerators,
#    copies the language's own help text.
e2e_key "$win" alt+h
help=$(e2e_wait_window '^Readpane$')
shot "$E2E_NAME-help.png" "$help"
# shellcheck disable=SC2086 # the menu's key, then the item's
e2e_key "$help" $edit_key
e2e_poll "$E2E_TIMEOUT" clipboard_holds_help_text \
    || e2e_fail "the clipboard does not hold $help_text; it holds: $(e2e_clipboard | head -c 200 || true)"
e2e_key "$help" Escape
e2e_wait_window_gone '^Readpane$'

# 4. Exit by its accelerator: the settings are written as in any language.
e2e_key "$win" "$exit_key"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16750899
e2e_expect_ini Huemix CopyFormat2 '<font color=#%r%g%b>'
e2e_expect_ini Huemix ExWindow 1

e2e_log "passed; pictures in $artifacts/$E2E_NAME-*.png"
