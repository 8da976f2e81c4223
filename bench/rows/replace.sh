#!/bin/bash
# Replace all over a copy of the site tree: tagwright replace against grep -rlZ | xargs -0 sed -i, each on
# a copy of its own (made once into BENCH_WORK), letter case counting on both sides. Each run
# replaces forth (timed) and back (not timed), so the copies stay as the tree is; the two
# copies are compared after the timed step.
set -u
. "$(dirname "$0")/../lib/sitetree.sh"
tool=$(editorProgram)
[ -n "$tool" ] || { echo "tagwright not installed (install the tree first)" >&2; exit 1; }
tree=$(siteTree) || exit 1
from="unsafe fn"
to="unsafe_tw_fn"
for side in ours peer; do
    copy=$BENCH_WORK/replace-$side
    if [ ! -f "$copy.done" ]; then
        rm -rf "$copy"
        cp -r "$tree" "$copy"
        touch "$copy.done"
    fi
done
sync
ours=$BENCH_WORK/replace-ours
peer=$BENCH_WORK/replace-peer
sedAll() { # folder from to
    grep -rlZ -F -- "$2" "$1" | xargs -0 -r sed -i "s/$2/$3/g"
}
t_ours=$(seconds "$tool" replace --quiet --match-case --find "$from" --with "$to" "$ours")
t_peer=$(seconds sedAll "$peer" "$from" "$to")
if ! diff -rq "$ours" "$peer" >/dev/null; then
    echo "# the two copies differ after the replacement"
fi
"$tool" replace --quiet --match-case --find "$to" --with "$from" "$ours" >/dev/null
sedAll "$peer" "$to" "$from"
printf '%s\t%s\t%s\t%s\n' "replace all \"$from\"" "$t_ours" "$t_peer" "grep -rlZ | xargs -0 sed -i"
