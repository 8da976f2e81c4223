#!/bin/bash
# Replace all in one big LF page, at 1x, 2x, 4x and 8x of 50 MB: tagwright replace on the file
# (which reads it, replaces every match and writes it back atomically, waiting for the disk)
# against sed -i 's/FROM/TO/g' on an identical copy, and against sed -i followed by sync of the
# file, which waits for the disk as well. The two results are compared byte for byte; a row
# whose outputs differ prints no ratio and fails.
# The page is the one the saveopen row makes (Debian's Node.js manual, all.html, repeated to
# 50 MB and doubled), made here the same way when that row has not run.
# Prints LABEL<TAB>OURS<TAB>PEER<TAB>PEER_NAME lines.
set -u
. "$(dirname "$0")/../lib/sitetree.sh"
tool=$(editorProgram)
[ -n "$tool" ] || { echo "tagwright not installed (install the tree first)" >&2; exit 1; }
from="<code>"
to="<kbd>"
work=$BENCH_WORK/replace-file
mkdir -p "$work"
trap 'rm -f "$work"/ours.html "$work"/peer.html "$work"/peer-synced.html' EXIT

pages=$BENCH_WORK/saveopen
if [ ! -s "$pages/page-8x.html" ]; then
    pages=$work
    base=/usr/share/doc/nodejs/api/all.html
    if [ ! -s "$pages/page-1x.html" ]; then
        [ -r "$base" ] || { echo "$base is not installed (Debian package nodejs-doc)" >&2; exit 1; }
        : >"$pages/page-1x.part"
        while [ "$(stat -c %s "$pages/page-1x.part")" -lt 50000000 ]; do cat "$base" >>"$pages/page-1x.part"; done
        mv "$pages/page-1x.part" "$pages/page-1x.html"
    fi
    for k in 2 4 8; do
        half="$pages/page-$((k / 2))x.html"
        if [ ! -s "$pages/page-${k}x.html" ]; then
            cat "$half" "$half" >"$pages/page-${k}x.part" && mv "$pages/page-${k}x.part" "$pages/page-${k}x.html"
        fi
    done
fi

# Wall-clock seconds of a command; fails with the command.
timed() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || return 1
    end=$(date +%s%N)
    awk -v n=$((end - start)) 'BEGIN { printf "%.3f", n / 1e9 }'
}
sedSynced() { # file
    sed -i "s/$from/$to/g" "$1" && sync -- "$1"
}

for k in 1 2 4 8; do
    page=$pages/page-${k}x.html
    mib=$(awk -v b="$(stat -c %s "$page")" 'BEGIN { printf "%d", b / 1048576 }')
    label="replace all \"$from\" in one LF page, ${k}x ($mib MiB)"
    for copy in ours peer peer-synced; do cp "$page" "$work/$copy.html"; done
    # The copies are on the disk before the clock starts, so that no side waits behind them.
    sync -- "$work"/ours.html "$work"/peer.html "$work"/peer-synced.html
    if ! ours=$(timed "$tool" replace --quiet --match-case --find "$from" --with "$to" "$work/ours.html"); then
        echo "replace-file: tagwright replace failed at ${k}x" >&2
        exit 1
    fi
    peer=$(timed sed -i "s/$from/$to/g" "$work/peer.html") || { echo "replace-file: sed failed" >&2; exit 1; }
    synced=$(timed sedSynced "$work/peer-synced.html") || { echo "replace-file: sed failed" >&2; exit 1; }
    if cmp -s "$page" "$work/peer.html"; then
        echo "replace-file: \"$from\" does not occur in $page" >&2
        exit 1
    fi
    if ! cmp -s "$work/ours.html" "$work/peer.html" || ! cmp -s "$work/peer.html" "$work/peer-synced.html"; then
        echo "replace-file: our result differs from sed's at ${k}x: $(cmp "$work/ours.html" "$work/peer.html" 2>&1)" >&2
        exit 1
    fi
    printf '%s\t%s\t%s\t%s\n' "$label" "$ours" "$peer" "sed -i"
    printf '%s, both on the disk\t%s\t%s\t%s\n' "$label" "$ours" "$synced" "sed -i; sync FILE"
done
