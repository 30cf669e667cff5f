#!/usr/bin/env bash
# Runs a test as an unprivileged user, because root writes through any
# permission bits and so cannot show what a read-only folder does.
# Exits 77 (skipped) when no such user can run the test binary here.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
user=65534
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown "$user:$user" "$home"
as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups env HOME="$home" TMPDIR="$home")
if ! "${as_user[@]}" test -x "$1"; then
    echo "skipped: user $user cannot run $1" >&2
    exit 77
fi
"${as_user[@]}" "$@"
