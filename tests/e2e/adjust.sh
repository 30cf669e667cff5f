#!/usr/bin/env bash
# The Adjust page of the colour details window, as a screen reader gets it
# over AT-SPI: in each language its trackbars and their value fields are
# named in that language; a lightness set through AT-SPI keeps the chroma
# and the hue, the main dialog shows the colour, and a lightness out of
# sRGB and back gives the very colour again.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
e2e_setup "$@"
atspi_setup

# #3399ff: OKLCH lightness 67.55 % (trackbar position 676 of 1000), chroma
# 0.176, hue 252.3.
e2e_write_settings $'[Huemix]\n[Color]\nRGB=16750899\n'

windows_shown() { [ "$(e2e_find_window '.' | wc -l)" -ge 2 ]; }

# open_adjust LOCALE ADJUST: starts the program in the language, opens the
# details window by Ctrl+I and its Adjust page as a reader presses the tab.
open_adjust()
{
    LC_ALL=$1 QT_ACCESSIBILITY=1 e2e_start_app
    win=$(e2e_wait_window '^Huemix$')
    atspi_wait_tree
    e2e_key "$win" ctrl+i
    e2e_poll "$E2E_TIMEOUT" windows_shown || e2e_fail "no details window in $1: $(e2e_window_list)"
    atspi_expect_tree_line 'page tab' "$2"
    atspi_act "$2" Press
}

close_program()
{
    e2e_key "$win" alt+"$1"
    e2e_wait_exit 0
}

# locale|Adjust|Exit's key|the six trackbars|"%1 value" with X for %1
while IFS='|' read -r locale adjust exit_key names value; do
    open_adjust "$locale" "$adjust"
    IFS=';' read -r -a tracks <<<"$names"
    # One reading of the tree for all twelve: each takes a while.
    atspi_expect_tree_line slider "${tracks[0]}"
    tree=$(atspi_tree)
    for name in "${tracks[@]}"; do
        for line in "slider"$'\t'"$name" "text"$'\t'"${value//X/$name}"; do
            grep -qF -- "$line"$'\t' <<<"$tree" || e2e_fail "$locale: no accessible '$line'; the tree:
$tree"
        done
    done
    close_program "$exit_key"
done <<'ROWS'
C.UTF-8|Adjust|e|OKLCH lightness;OKLCH chroma;OKLCH hue;HSL hue;HSL saturation;HSL lightness|X value
de_DE.UTF-8|Anpassen|b|OKLCH-Helligkeit;OKLCH-Buntheit;OKLCH-Farbton;HSL-Farbton;HSL-Sättigung;HSL-Helligkeit|X, Wert
fr_FR.UTF-8|Ajuster|q|Luminosité OKLCH;Chroma OKLCH;Teinte OKLCH;Teinte HSL;Saturation HSL;Luminosité HSL|X, valeur
es_ES.UTF-8|Ajustar|s|Luminosidad OKLCH;Croma OKLCH;Tono OKLCH;Tono HSL;Saturación HSL;Luminosidad HSL|X, valor
ja_JP.UTF-8|調整|e|OKLCH 明度;OKLCH クロマ;OKLCH 色相;HSL 色相;HSL 彩度;HSL 明度|X の値
zh_CN.UTF-8|调整|e|OKLCH 明度;OKLCH 色度;OKLCH 色相;HSL 色相;HSL 饱和度;HSL 明度|X 的值
ROWS

expect_text() { e2e_poll "$E2E_TIMEOUT" text_is "$1" "$2" || e2e_fail "'$1' reads '$(atspi_text "$1")', expected '$2'"; }
text_is() { [ "$(atspi_text "$1")" = "$2" ]; }

# A lighter colour inside sRGB: chroma and hue as they were, the main
# dialog another colour. Then out of sRGB (95 %): the main dialog shows the
# mapped colour, the fields keep the chroma; back at 67.6 %, the colour itself.
open_adjust C.UTF-8 Adjust
atspi_call set-value 'OKLCH lightness' 700
expect_text 'OKLCH lightness value' 70.0
expect_text 'OKLCH chroma value' 0.176
expect_text 'OKLCH hue value' 252.3
e2e_poll "$E2E_TIMEOUT" e2e_pixel_is "$win" $(e2e_preview_point) 3399ff \
    && e2e_fail "the main dialog did not follow the lightness"
atspi_call set-value 'OKLCH lightness' 950
expect_text 'OKLCH chroma value' 0.176
expect_text 'OKLCH hue value' 252.3
atspi_call set-value 'OKLCH lightness' 676
expect_text 'OKLCH chroma value' 0.176
e2e_expect_preview "$win" 3399ff
close_program e

e2e_log "passed"
