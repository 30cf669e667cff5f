#!/usr/bin/env bash
# The program as a screen reader gets it over AT-SPI (QT_ACCESSIBILITY=1, the
# AT-SPI bus of a private session bus, screen reading switched on): every
# control named, the preview an image described by the code, the palette a
# list of forty named cells whose Store and Recall actions do what they say,
# whatever the mouse options say; the events a reader listens to as the focus
# moves over the controls and the cells and as the colour changes.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
e2e_setup "$@"
atspi_setup

# red 0x56, green 0x34, blue 0x12; cell 3 pure blue; the panel shown;
# palette commands by double click with the buttons swapped: the actions
# still store and recall.
e2e_write_settings $'[Huemix]\nExWindow=1\nPaletteClick=1\nButtonChange=1\n[Color]\nRGB=1193046\nPalette02=16711680\n'
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
atspi_wait_tree

# The default ramp's colour of cell INDEX (0..39) as the code field writes it.
ramp_code()
{
    local level=$((12 * ($1 % 20)))
    [ "$1" = 2 ] && level=0
    printf '#%02X%02X%02X' "$level" "$level" 255
}

# 1. The names, each control once.
atspi_tree >"$E2E_DIR/tree"
for line in $'dialog\tHuemix' $'slider\tRed' $'slider\tGreen' $'slider\tBlue' \
    $'text\tRed value' $'text\tGreen value' $'text\tBlue value' $'text\tColour code' \
    $'image\tPreview' $'list\tPalette' \
    $'text\tTemplate 1' $'text\tTemplate 2' $'text\tTemplate 3' $'text\tTemplate 4' $'text\tTemplate 5' \
    $'radio button\tUse template 1' $'radio button\tUse template 2' $'radio button\tUse template 3' \
    $'radio button\tUse template 4' $'radio button\tUse template 5'; do
    count=$(cut -f1,2 "$E2E_DIR/tree" | grep -cxF "$line" || true)
    e2e_expect_eq "accessibles '${line/$'\t'/ }'" 1 "$count"
done
# No control without a name, besides the frames (fillers) that stand for nothing.
unnamed=$(awk -F '\t' '$2 == "" && $1 != "filler"' "$E2E_DIR/tree")
e2e_expect_eq "controls without a name" "" "$unnamed"
atspi_expect_tree_line image Preview '#563412'

# 2. The palette: forty cells in order, upper row 1-20, lower row 21-40,
#    each named by its number and its code, each with Store and Recall.
awk -F '\t' '$1 == "list item" { print $2 "\t" $4 }' "$E2E_DIR/tree" >"$E2E_DIR/cells"
for index in $(seq 0 39); do
    printf 'Cell %d, %s\tStore|Recall\n' $((index + 1)) "$(ramp_code "$index")"
done >"$E2E_DIR/expected-cells"
diff -u "$E2E_DIR/expected-cells" "$E2E_DIR/cells" >"$E2E_DIR/cells.diff" \
    || e2e_fail "the palette's cells differ: $(cat "$E2E_DIR/cells.diff")"

# 3. Recall sets the colour from the cell, as the recall click does: the
#    preview, the trackbars and the reader's news of them.
atspi_mark
atspi_act "Cell 5, $(ramp_code 4)" Recall
e2e_expect_preview "$win" 3030ff
atspi_expect_event object:property-change:accessible-description image Preview '#3030FF'
atspi_expect_event object:property-change:accessible-value slider Red 48
atspi_expect_tree_line text 'Colour code'

# 4. Store puts the current colour into the cell: its pixels, its new name
#    (described, as every cell, by the current colour), and the name change
#    the reader hears.
atspi_mark
atspi_act "Cell 40, $(ramp_code 39)" Store
e2e_expect_cell "$win" 39 3030ff
atspi_expect_tree_line 'list item' 'Cell 40, #3030FF' 'Current colour #3030FF, ≈ blue' 'Store|Recall'
atspi_expect_event object:property-change:accessible-name 'list item' 'Cell 40, #3030FF'

# 5. The focus as the reader follows it: Tab from the Blue trackbar to the
#    palette gives cell 1, the arrows the cell they reach; Shift+Tab goes back.
e2e_activate "$win"
atspi_mark
e2e_key "$win" Tab Tab
atspi_expect_last_focus slider Blue
atspi_mark
e2e_key "$win" Tab
atspi_expect_last_focus 'list item' "Cell 1, $(ramp_code 0)"
atspi_mark
e2e_key "$win" Right Right Down
atspi_expect_last_focus 'list item' "Cell 23, $(ramp_code 22)"
atspi_mark
e2e_key "$win" End
atspi_expect_last_focus 'list item' 'Cell 40, #3030FF'

# 6. Enter recalls the focused cell: value changes on the trackbars and the
#    preview's new description.
atspi_mark
e2e_key "$win" Home Return
atspi_expect_event object:property-change:accessible-value slider Green 0
atspi_expect_event object:property-change:accessible-description image Preview '#0000FF'
e2e_expect_preview "$win" 0000ff

# 7. A trackbar moved by a key: its value event, the preview described anew.
atspi_mark
e2e_key "$win" shift+Tab
atspi_expect_last_focus slider Blue
e2e_key "$win" Left
atspi_expect_event object:property-change:accessible-value slider Blue 254
atspi_expect_event object:property-change:accessible-description image Preview '#0000FE'

# 8. The options dialog names its page-size field by its label; switching the
#    code to small letters renames every cell.
e2e_click_control "$win" mixer IDC_OPTION
opt=$(e2e_wait_window '^Huemix ｵﾌﾟｼｮﾝ$')
atspi_expect_tree_line text 'ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :'
atspi_mark
e2e_click_indicator "$opt" option IDC_OPT_CODESTYLE
e2e_click_control "$opt" option IDOK
e2e_wait_window_gone '^Huemix ｵﾌﾟｼｮﾝ$'
atspi_expect_tree_line 'list item' 'Cell 2, #0c0cff'
atspi_expect_event object:property-change:accessible-name 'list item' 'Cell 40, #3030ff'
atspi_expect_tree_line image Preview '#0000fe'

# 9. While the About box is open over the main dialog, a cell takes no
#    command from the reader, as it takes no click.
e2e_activate "$win"
e2e_key "$win" alt+a
about=$(e2e_wait_window '^About Huemix$')
atspi_act "Cell 1, $(ramp_code 0 | tr "A-F" "a-f")" Store
atspi_act "Cell 40, #3030ff" Recall
e2e_key "$about" Return
e2e_wait_window_gone '^About Huemix$'
e2e_expect_cell "$win" 0 "$(ramp_code 0 | tr -d '#' | tr 'A-F' 'a-f')"
e2e_expect_preview "$win" 0000fe

e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini Color Palette39 $((0x30 + 0x30 * 256 + 0xff * 65536))

e2e_log "passed"
