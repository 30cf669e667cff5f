#!/usr/bin/env bash
# The menu entry, the metainfo, the palette file types and the man page pass
# their validators without an error or a warning, and name the program in
# each language it is translated into; the file types, built into
# a MIME database of their own, name the palette files as the menu entry and
# the metainfo say. Arguments: the source folder's res/, and the build's
# generated res/ (the metainfo and the man page, which carry the version).
set -euo pipefail
res=$1
made=$2
status=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# check WHAT COMMAND...: runs the validator; fails on its failure or on any
# error or warning it prints (hints and infos are fine).
check()
{
    local what=$1 out
    shift
    if ! out=$("$@" 2>&1) || grep -Eiq '(^|[^a-z])(error|warning)|^[EW]:' <<<"$out"; then
        echo "FAIL: $what: $*" >&2
        echo "$out" | sed 's/^/    /' >&2
        status=1
    else
        echo "ok: $what"
    fi
}

# expect WHAT SEEN EXPECTED: a check of a value.
expect()
{
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1: got \"$2\", expected \"$3\"" >&2
        status=1
    fi
}

check "desktop entry" desktop-file-validate "$res/huemix.desktop"
# Not even a hint, such as two main categories (the entry shown twice).
expect "desktop entry without a hint" "$(desktop-file-validate "$res/huemix.desktop" 2>&1)" ""
check "menu categories" grep -qx "Categories=Graphics;" "$res/huemix.desktop"
check "menu entry takes a file" grep -qx "Exec=huemix %f" "$res/huemix.desktop"
# The menu entry's action for a pick from the screen, as a desktop offers it
# beside the entry: listed, and running `huemix --pick`.
pick_action() { sed -n '/^\[Desktop Action pick\]$/,/^\[/p' "$res/huemix.desktop"; }
check "menu entry lists its action" grep -qx "Actions=pick;" "$res/huemix.desktop"
expect "the action's command" "$(pick_action | sed -n 's/^Exec=//p')" "huemix --pick"
expect "the action's name" "$(pick_action | sed -n 's/^Name=//p')" "Pick a colour"
check "metainfo" appstreamcli validate --no-net "$made/huemix.metainfo.xml"
check "MIME types" xmllint --noout "$res/huemix.mime.xml"
check "man page" groff -man -ww -z "$made/huemix.1"

# The same types in the menu entry, the metainfo and the MIME file.
types="application/design-tokens+json application/x-adobe-color-swatch application/x-adobe-swatch-exchange"
types+=" application/x-gimp-palette application/x-huemix-palette application/x-jasc-palette"
types+=" application/x-krita-palette application/x-libreoffice-palette"
sorted() { sort | xargs; }
expect "types of the menu entry" \
    "$(sed -n 's/^MimeType=//p' "$res/huemix.desktop" | tr ';' '\n' | sed '/^$/d' | sorted)" "$types"
expect "types of the metainfo" \
    "$(xmllint --xpath '//provides/mediatype/text()' "$made/huemix.metainfo.xml" | sorted)" "$types"
# The types it defines, that is gives a comment (it also adds a name to text/plain).
expect "types of the MIME file" \
    "$(xmllint --xpath "//*[local-name()='mime-type'][*[local-name()='comment']]/@type" "$res/huemix.mime.xml" \
       | grep -o '"[^"]*"' | tr -d '"' | sorted)" "$types"

# The menu entry, the metainfo and the file types speak each language the
# program is translated into.
for lang in de es fr ja zh_CN; do
    for key in Name GenericName Comment Keywords; do
        check "menu entry's $key[$lang]" grep -q "^$key\[$lang\]=." "$res/huemix.desktop"
    done
    expect "the action's name in $lang" "$(pick_action | grep -c "^Name\[$lang\]=.")" 1
    for element in name summary; do
        check "metainfo's $element in $lang" \
            xmllint --xpath "//component/$element[@xml:lang='$lang']/text()" "$made/huemix.metainfo.xml"
    done
    expect "file types named in $lang" \
        "$(xmllint --xpath "count(//*[local-name()='comment'][@xml:lang='$lang'])" "$res/huemix.mime.xml")" 8
done

# A MIME database of the system's types and ours, as update-mime-database
# builds it on install: no message while building it, and each file gets its
# type, a GIMP palette by its first line even without its extension, a .pa
# file by its start: ours as Save writes it, anything else plain text.
mkdir -p "$tmp/share/mime/packages" "$tmp/home" "$tmp/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$tmp/share/mime/packages/"
cp "$res/huemix.mime.xml" "$tmp/share/mime/packages/huemix.xml"
export XDG_DATA_HOME="$tmp/home" XDG_DATA_DIRS="$tmp/share"
expect "MIME database built without a message" "$(update-mime-database "$tmp/share/mime" 2>&1)" ""
printf '5649426\r\n255\r\n' >"$tmp/files/saved.pa"
printf 'GIMP Palette\nName: x\n  1   2   3\tred\n' >"$tmp/files/saved.gpl"
cp "$tmp/files/saved.gpl" "$tmp/files/no-extension"
printf 'GIMP palettes are text\n' >"$tmp/files/notes"
printf -- '-1\r\n255\r\n' >"$tmp/files/negative.pa"
printf '#!/usr/bin/pulseaudio -nF\n.fail\n' >"$tmp/files/default.pa"
printf '5649426\n255\n' >"$tmp/files/no-cr.pa"
printf 'ASEF\0\1\0\0\0\0\0\0' >"$tmp/files/swatches"
printf 'JASC-PAL\r\n0100\r\n0\r\n' >"$tmp/files/paint-shop"
printf '\0\1\0\0' >"$tmp/files/swatches.aco"
printf '<?xml version="1.0"?>\n<ooo:color-table xmlns:ooo="http://openoffice.org/2004/office"/>\n' \
    >"$tmp/files/colours.soc"
(cd "$tmp/files" && printf 'krita/x-colorset' >mimetype && zip -q -0 -X krita.zip mimetype && mv krita.zip krita-set \
    && rm mimetype)
printf '{}\n' >"$tmp/files/brand.tokens.json"
while read -r file type; do
    expect "type of $file" \
        "$(gio info -a standard::content-type "$tmp/files/$file" | sed -n 's/^ *standard::content-type: //p')" \
        "$type"
done <<'END'
saved.pa application/x-huemix-palette
saved.gpl application/x-gimp-palette
no-extension application/x-gimp-palette
notes text/plain
negative.pa application/x-huemix-palette
default.pa text/plain
no-cr.pa text/plain
swatches application/x-adobe-swatch-exchange
paint-shop application/x-jasc-palette
swatches.aco application/x-adobe-color-swatch
colours.soc application/x-libreoffice-palette
krita-set application/x-krita-palette
brand.tokens.json application/design-tokens+json
END
exit "$status"
