#!/usr/bin/env bash
# The Debian package as CPack builds it: its name, version, dependencies and recommendations,
# every file it installs under /usr, a menu entry that starts /usr's launcher, its metainfo as
# both AppStream validators see it, wetra-calc with its manual, and what lintian checks.
set -euo pipefail
: "${WETRA_BUILD_DIR:?}" "${WETRA_APP_ID:?}" "${WETRA_VERSION:?}" "${CPACK_COMMAND:=cpack}"
: "${WETRA_SOURCE_DIR:?}" "${CMAKE_COMMAND:=cmake}" "${WETRA_HOMEPAGE=}"
work=$(mktemp -d "${TMPDIR:-/tmp}/wetra-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$CPACK_COMMAND" --config "$WETRA_BUILD_DIR/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(tail -n 5 "$work/cpack.log")"
deb=$(ls "$work"/*.deb)

[ "$(dpkg-deb --field "$deb" Package)" = wetra ] || fail "package name"
[ "$(dpkg-deb --field "$deb" Version)" = "$WETRA_VERSION" ] || fail "package version"
depends=$(dpkg-deb --field "$deb" Depends)
# qt6-wayland: without it a session with Wayland alone has no platform to open a window on, and
# an install without recommends must still have it.
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-wayland fonts-ipafont-gothic; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Every file and link, nothing else and nowhere else.
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sort)
expected=$(sort <<EOT
./usr/bin/wetra -> ../lib/wetra/wetra
./usr/bin/wetra-calc -> ../lib/wetra/wetra-calc
./usr/lib/wetra/wetra
./usr/lib/wetra/wetra-calc
./usr/lib/wetra/wetra-launcher
./usr/lib/wetra/wetra.txt
./usr/share/applications/$WETRA_APP_ID.desktop
./usr/share/icons/hicolor/16x16/apps/$WETRA_APP_ID.png
./usr/share/icons/hicolor/256x256/apps/$WETRA_APP_ID.png
./usr/share/icons/hicolor/32x32/apps/$WETRA_APP_ID.png
./usr/share/icons/hicolor/48x48/apps/$WETRA_APP_ID.png
./usr/share/icons/hicolor/scalable/apps/$WETRA_APP_ID.svg
./usr/share/doc/wetra/changelog.gz
./usr/share/doc/wetra/copyright
./usr/share/man/man1/wetra-calc.1.gz
./usr/share/man/man1/wetra.1.gz
./usr/share/metainfo/$WETRA_APP_ID.metainfo.xml
EOT
)
[ "$actual" = "$expected" ] || fail "package contents differ:
$(diff <(echo "$expected") <(echo "$actual"))"

mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"
entry="$work/root/usr/share/applications/$WETRA_APP_ID.desktop"
grep -qx 'Exec="/usr/lib/wetra/wetra-launcher"' "$entry" || fail "menu entry: $(grep Exec "$entry")"
desktop-file-validate "$entry" >"$work/entry.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/entry.log")"
# Not even a hint (one main category, so the program appears once in the menu).
[ ! -s "$work/entry.log" ] || fail "desktop-file-validate: $(cat "$work/entry.log")"

# The metainfo passes both AppStream validators. The repository states no homepage, and a
# software centre fetches the screenshot from the web, so a metainfo built without those
# addresses leaves them out, and the one thing appstream-util then asks for is a <url>. Built
# with addresses (here the documentation domain), it passes both in full, screenshot included.
metainfo="$work/root/usr/share/metainfo/$WETRA_APP_ID.metainfo.xml"
validate_metainfo() { # FILE WHAT
    appstreamcli validate --pedantic --no-net "$1" >"$work/appstreamcli.log" 2>&1 ||
        fail "appstreamcli rejects $2: $(cat "$work/appstreamcli.log")"
    if appstream-util validate --nonet "$1" >"$work/appstream-util.log" 2>&1; then
        return 0
    fi
    [ -z "$WETRA_HOMEPAGE" ] && [ "$2" = "the packaged metainfo" ] ||
        fail "appstream-util rejects $2: $(cat "$work/appstream-util.log")"
    [ "$(grep -c ' : ' "$work/appstream-util.log")" = 1 ] &&
        grep -q 'tag-missing *: <url> is not present$' "$work/appstream-util.log" ||
        fail "appstream-util rejects $2: $(cat "$work/appstream-util.log")"
    appstream-util validate-relax --nonet "$1" >"$work/appstream-util.log" 2>&1 ||
        fail "appstream-util rejects $2 even relaxed: $(cat "$work/appstream-util.log")"
}
validate_metainfo "$metainfo" "the packaged metainfo"
grep -q '<lang>ja</lang>' "$metainfo" || fail "the metainfo names no language"
grep -q "<release version=\"$WETRA_VERSION\"" "$metainfo" || fail "the metainfo has no release $WETRA_VERSION"
mkdir "$work/addressed"
addressed="$work/addressed/$WETRA_APP_ID.metainfo.xml"
"$CMAKE_COMMAND" -DMETAINFO_SOURCE="$WETRA_SOURCE_DIR/desktop/$WETRA_APP_ID.metainfo.xml.in" \
    -DMETAINFO_OUTPUT="$addressed" -DWETRA_APP_ID="$WETRA_APP_ID" -DPROJECT_VERSION="$WETRA_VERSION" \
    -DWETRA_HOMEPAGE=https://example.org/wetra -DWETRA_BUGTRACKER=https://example.org/wetra/issues \
    -DWETRA_SCREENSHOT_URL=https://example.org/wetra/screenshot.png \
    -P "$WETRA_SOURCE_DIR/desktop/metainfo.cmake" >"$work/metainfo.log" 2>&1 || fail "$(cat "$work/metainfo.log")"
grep -q '<caption>' "$addressed" || fail "the screenshot has no caption"
validate_metainfo "$addressed" "a metainfo with the project's addresses"
# Debian's policy allows no RUNPATH in a packaged program, and none is needed.
"$(dirname "$0")/runpath.sh" --none "$work/root" >"$work/runpath.log" 2>&1 || fail "$(cat "$work/runpath.log")"

# wetra-calc runs from the package without a display, and its manual page reads.
calc="$work/root/usr/lib/wetra/wetra-calc"
[ "$("$calc" 25 20)" = 63.3 ] || fail "the packaged wetra-calc does not compute 25 20 as 63.3"
zcat "$work/root/usr/share/man/man1/wetra-calc.1.gz" | grep -q '^\.TH WETRA-CALC 1 ' ||
    fail "the packaged manual page is not wetra-calc(1)"
zcat "$work/root/usr/share/man/man1/wetra.1.gz" | grep -qxF '.I "/usr/lib/wetra/wetra.txt"' ||
    fail "the packaged wetra(1) does not name /usr/lib/wetra/wetra.txt"
# The licence and the history where Debian looks for them, the history of this very version,
# and nothing that lintian counts as an error or a warning.
grep -qx 'License: Expat' "$work/root/usr/share/doc/wetra/copyright" || fail "copyright names no licence"
zcat "$work/root/usr/share/doc/wetra/changelog.gz" | head -n 1 | grep -q "^wetra ($WETRA_VERSION) " ||
    fail "the changelog does not begin with version $WETRA_VERSION"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian:
$(grep -E '^[EW]:' "$work/lintian.log" || cat "$work/lintian.log")"
echo "PASS: Debian package"
