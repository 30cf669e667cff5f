#!/usr/bin/env bash
# The menu entry, the metainfo and the man page pass their validators without
# an error or a warning. Argument: the source folder's res/.
set -euo pipefail
res=$1
status=0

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

check "desktop entry" desktop-file-validate "$res/huemix.desktop"
check "menu categories" grep -qx "Categories=Graphics;Utility;" "$res/huemix.desktop"
check "metainfo" appstreamcli validate --no-net "$res/huemix.metainfo.xml"
check "man page" groff -man -ww -z "$res/huemix.1"
exit "$status"
