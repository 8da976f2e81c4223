#!/usr/bin/env bash
# Installs the build into a prefix of its own and checks where everything lands; the installed
# editor answers from bin/ and finds its help in share/tagwright/.
set -euo pipefail
build="$1" fixtures="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/usr/local" >/dev/null
p="$tmp/usr/local"
for f in bin/tagwright bin/chromaset bin/checkup \
         share/tagwright/help/de/index.html share/tagwright/help/en/index.html share/tagwright/help/help.css \
         share/tagwright/help/chromaset-de.html share/tagwright/help/chromaset-en.html \
         share/applications/example.tagwright.Tagwright.desktop share/applications/example.tagwright.Chromaset.desktop \
         share/metainfo/example.tagwright.Tagwright.metainfo.xml \
         share/icons/hicolor/scalable/apps/tagwright.svg share/icons/hicolor/scalable/apps/chromaset.svg \
         share/icons/hicolor/48x48/apps/tagwright.png share/icons/hicolor/256x256/apps/chromaset.png \
         share/man/man1/tagwright.1 share/man/man1/chromaset.1 share/man/man1/checkup.1; do
  [ -f "$p/$f" ] || { echo "missing: $f"; exit 1; }
done
# Nothing lands flat in the prefix any more.
[ ! -e "$p/tagwright" ] && [ ! -e "$p/help" ] || { echo "flat layout left over"; exit 1; }
file "$p/share/icons/hicolor/48x48/apps/tagwright.png" 2>/dev/null | grep -q '48 x 48' || \
  [ "$(head -c 8 "$p/share/icons/hicolor/48x48/apps/tagwright.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
env -i PATH=/usr/bin:/bin HOME="$tmp" "$p/bin/tagwright" --version | grep -qx 'tagwright 5.9.0.0'
man -l "$p/share/man/man1/tagwright.1" 2>/dev/null | grep -q 'tagwright check' || \
  grep -q 'tagwright check' "$p/share/man/man1/tagwright.1"
echo "install layout fine"
