#!/usr/bin/env bash
# Installs the build into a prefix of its own and checks where everything lands; the installed
# editor answers from bin/ and finds its help in share/tagwright/.
set -euo pipefail
build="$1" fixtures="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/usr/local" >/dev/null
p="$tmp/usr/local"
for f in bin/tagwright bin/chromaset bin/checkup libexec/tagwright/tagwright-cli \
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
# The sub-commands run in the program of their own, which needs none of the window's libraries.
if ldd "$p/libexec/tagwright/tagwright-cli" | grep -qE 'libQt6Widgets|libqscintilla'; then
  echo "tagwright-cli loads the window's libraries"; exit 1
fi
# The loader's log shows two programs starting, only the first of them with the window's library.
loads=$(env -i PATH=/usr/bin:/bin HOME="$tmp" LD_DEBUG=files "$p/bin/tagwright" --version 2>&1 >/dev/null)
[ "$(grep -c 'file=libQt6Core.so.6 .*needed by' <<<"$loads")" = 2 ] &&
  [ "$(grep -c 'file=libQt6Widgets.so.6 .*needed by' <<<"$loads")" = 1 ] ||
  { echo "tagwright --version did not hand over to tagwright-cli"; exit 1; }
# Without it they still run, in the editor's own process.
mv "$p/libexec/tagwright/tagwright-cli" "$tmp/tagwright-cli"
env -i PATH=/usr/bin:/bin HOME="$tmp" "$p/bin/tagwright" --version | grep -qx 'tagwright 5.9.0.0'
mv "$tmp/tagwright-cli" "$p/libexec/tagwright/tagwright-cli"
man -l "$p/share/man/man1/tagwright.1" 2>/dev/null | grep -q 'tagwright check' || \
  grep -q 'tagwright check' "$p/share/man/man1/tagwright.1"
echo "install layout fine"
