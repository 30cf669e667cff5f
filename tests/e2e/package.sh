#!/usr/bin/env bash
# The Debian package: cpack builds it into a temporary folder; lintian checks
# it; its name, control fields and file list are checked; it is unpacked into
# a temporary root (not installed on this machine) and the unpacked program is
# started.
# The caches for the menu entry's and the palettes' types are not in it: the
# dpkg triggers of desktop-file-utils and shared-mime-info rebuild them when
# it installs.
# Arguments: the build folder, the project version.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
version=$2
e2e_setup "$build/huemix"

# 1. Build the package away from the build folder's own package folder.
out="$E2E_DIR/package"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$E2E_DIR/cpack.log" 2>&1 \
    || e2e_fail "cpack failed: $(cat "$E2E_DIR/cpack.log")"
deb="$out/huemix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || e2e_fail "no $(basename "$deb"); cpack made: $(ls "$out")"

# 2. Debian's own checker finds no error and no warning (infos are fine).
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1) \
    || e2e_fail "lintian reports errors or warnings:
$lintian_out"
if grep -E '^[EW]: ' <<<"$lintian_out"; then
    e2e_fail "lintian reports errors or warnings:
$lintian_out"
fi

# 3. Control fields: the dependencies were found from the program's
#    libraries; the maintainer has an address.
e2e_expect_eq "package name" huemix "$(dpkg-deb -f "$deb" Package)"
e2e_expect_eq "package version" "$version" "$(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins; do
    grep -q "\b$dep\b" <<<"$depends" || e2e_fail "Depends lacks $dep: $depends"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$maintainer" || e2e_fail "Maintainer without an address: $maintainer"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q '\bqt6-wayland\b' <<<"$recommends" || e2e_fail "Recommends lacks qt6-wayland: $recommends"
grep -q '\bqt6-image-formats-plugins\b' <<<"$recommends" || e2e_fail "Recommends lacks qt6-image-formats-plugins: $recommends"

# 4. The file list.
listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
expected=(
    ./usr/bin/huemix
    ./usr/share/applications/huemix.desktop
    ./usr/share/metainfo/huemix.metainfo.xml
    ./usr/share/mime/packages/huemix.xml
    ./usr/share/man/man1/huemix.1.gz
    ./usr/share/doc/huemix/copyright
    ./usr/share/doc/huemix/changelog.gz
    ./usr/share/icons/hicolor/scalable/apps/huemix.svg
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-huemix-palette.svg
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/huemix.png"
               "./usr/share/icons/hicolor/${size}x$size/mimetypes/application-x-huemix-palette.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$listing" || e2e_fail "package lacks $file; it holds:
$listing"
done

# Files under share/mime other than the package file would be caches, which
# belong to update-mime-database and would clash with shared-mime-info's.
mime_files=$(grep '^\./usr/share/mime/.*[^/]$' <<<"$listing" || true)
e2e_expect_eq "files under share/mime" ./usr/share/mime/packages/huemix.xml "$mime_files"
# The triggers that rebuild those caches watch the folders the files go to.
for watched in "shared-mime-info /usr/share/mime/packages" "desktop-file-utils /usr/share/applications"; do
    read -r owner folder <<<"$watched"
    triggers=$(dpkg-query --control-show "$owner" triggers)
    grep -qx "interest-noawait $folder" <<<"$triggers" || e2e_fail "$owner's triggers lack $folder: $triggers"
done

# 5. Unpacked: the desktop files as in res/, the man page and the changelog
#    as built, each PNG has its size, and the program starts.
root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
res="$(dirname "$0")/../../res"
made="$build/generated/res"
for pair in "$res"/huemix.desktop:applications/huemix.desktop "$res"/huemix.mime.xml:mime/packages/huemix.xml \
            "$made"/huemix.metainfo.xml:metainfo/huemix.metainfo.xml; do
    cmp -s "${pair%%:*}" "$root/usr/share/${pair#*:}" || e2e_fail "packaged ${pair#*:} differs from ${pair%%:*}"
done
for pair in "$made"/huemix.1:man/man1/huemix.1.gz "$made"/changelog:doc/huemix/changelog.gz; do
    zcat "$root/usr/share/${pair#*:}" | cmp -s "${pair%%:*}" - || e2e_fail "packaged ${pair#*:} is not ${pair%%:*}"
done
for size in "${sizes[@]}"; do
    for icon in apps/huemix mimetypes/application-x-huemix-palette; do
        seen=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/$icon.png")
        e2e_expect_eq "size of the ${size}px $icon icon" "${size}x$size" "$seen"
    done
done
E2E_APP="$root/usr/bin/huemix"   # from here on the program under test is the packaged one
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"
e2e_expect_preview "$win" ffffff
e2e_close_request "$win"
e2e_wait_exit 0

e2e_log "passed"
