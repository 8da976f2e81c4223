#!/bin/bash
# The whole-text markup commands on a 50 MB page, each as a whole process (tagwright apply,
# which reads the page, runs the command and saves it in place, waiting for the disk) against
# the tr or sed one-liner a user would reach for instead, writing its result to a file:
#   remove line breaks   vs  tr -d '\n'
#   insert line breaks   vs  sed 's/>/>\n/g'
#   entities             vs  sed with one substitution per special letter
#   lower / upper case   vs  tr 'A-Z' 'a-z' / tr 'a-z' 'A-Z'
#   remove hyphenation   vs  sed 's/-\([a-z]\)/\1/g'
# The page is the one the saveopen row makes (Debian's Node.js manual repeated to 50 MB, else a
# generated page of that kind). Prints LABEL<TAB>OURS<TAB>PEER<TAB>PEER_NAME lines.
set -u
. "$(dirname "$0")/../lib/sitetree.sh"
tool=$(editorProgram)
[ -n "$tool" ] || { echo "tagwright not installed (install the tree first)" >&2; exit 1; }
work=$BENCH_WORK/markup
mkdir -p "$work"
trap 'rm -f "$work"/ours.html "$work"/peer.out' EXIT

page=$BENCH_WORK/saveopen/page-1x.html
if [ ! -s "$page" ]; then
    base=/usr/share/doc/nodejs/api/all.html
    page=$work/page.html
    if [ ! -s "$page" ]; then
        if [ -r "$base" ]; then
            : >"$page"
            while [ "$(stat -c %s "$page")" -lt 50000000 ]; do cat "$base" >>"$page"; done
        else
            python3 - "$page" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write('<!DOCTYPE html>\n<html lang="de">\n<head><meta charset="utf-8"><title>Seite</title></head>\n<body>\n')
    i = 0
    while f.tell() < 50_000_000:
        f.write(f'<h2 id="s{i}">Abschnitt {i} – Größe</h2>\n<p class="text">Text mit <code>{i}</code>, '
                f'<a href="#s{i}">Verweis</a>, Über-sicht und Umlaute äöü ÄÖÜ ß €.</p>\n')
        i += 1
    f.write('</body>\n</html>\n')
PY
        fi
    fi
fi

row() { # label command peer-name peer-script
    cp "$page" "$work/ours.html"
    touch "$work/peer.out"
    # The copy made for the measurement is on the disk before it starts: else the save, which
    # waits for the disk and tr or sed does not, waits behind the writes of that copy too.
    sync -- "$work/ours.html" "$work/peer.out"
    local ours peer
    ours=$(seconds "$tool" apply "$2" --quiet "$work/ours.html")
    peer=$(seconds bash -c "$4" _ "$page" "$work/peer.out")
    printf '%s\t%s\t%s\t%s\n' "$1" "$ours" "$peer" "$3"
}

row "remove line breaks, 50 MB" remove-line-breaks "tr -d '\\n'" 'tr -d "\n" <"$1" >"$2"'
row "insert line breaks, 50 MB" insert-line-breaks "sed 's/>/>\\n/g'" 'sed "s/>/>\n/g" "$1" >"$2"'
row "entities, 50 MB" entities "sed, one s/// per letter" \
    'sed "s/€/\&euro;/g;s/©/\&copy;/g;s/®/\&reg;/g;s/Ä/\&Auml;/g;s/Ü/\&Uuml;/g;s/Ö/\&Ouml;/g;s/ä/\&auml;/g;s/ü/\&uuml;/g;s/ö/\&ouml;/g;s/ß/\&szlig;/g" "$1" >"$2"'
row "lower case, 50 MB" lower-case "tr 'A-Z' 'a-z'" 'tr A-Z a-z <"$1" >"$2"'
row "upper case, 50 MB" upper-case "tr 'a-z' 'A-Z'" 'tr a-z A-Z <"$1" >"$2"'
row "remove hyphenation, 50 MB" remove-hyphenation "sed 's/-\\([a-z]\\)/\\1/g'" 'sed "s/-\([a-z]\)/\1/g" "$1" >"$2"'
