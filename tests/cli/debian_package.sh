#!/usr/bin/env bash
# Builds the Debian package with CPack, unpacks it with dpkg-deb -x and runs the unpacked
# programs from where they were unpacked, without a display.
set -euo pipefail
build="$1" fixtures="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/out/tagwright_*_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6core6 libqscintilla2-qt6 libcurl4 zlib1g libjpeg62-turbo libqt6keychain1; do
  grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done
dpkg-deb -x "$deb" "$tmp/root"
run() { env -i PATH=/usr/bin:/bin HOME="$tmp" LANG=C.UTF-8 "$@"; }
[ "$(run "$tmp/root/usr/bin/tagwright" --version)" = "tagwright 5.9.0.0" ]
[ -f "$tmp/root/usr/share/tagwright/help/en/index.html" ]
[ -x "$tmp/root/usr/libexec/tagwright/tagwright-cli" ]
[ -f "$tmp/root/usr/share/applications/example.tagwright.Tagwright.desktop" ]
cp "$fixtures/messy.html" "$fixtures/clean.html" "$tmp/"
cd "$tmp"
run "$tmp/root/usr/bin/tagwright" check clean.html >clean.out
[ "$(cat clean.out)" = "$(printf 'clean.html\n  Code check finished.')" ]
status=0
run "$tmp/root/usr/bin/tagwright" check -o tidied.html messy.html >messy.out || status=$?
[ "$status" = 1 ] || { echo "check of a page with problems gave $status"; exit 1; }
grep -q 'problems found' messy.out
grep -q 'GENERATOR' tidied.html
run "$tmp/root/usr/bin/checkup" --help | grep -q '^Usage: checkup'
echo "package fine: $(basename "$deb")"
