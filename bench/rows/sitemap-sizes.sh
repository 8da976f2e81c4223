#!/bin/bash
# The sitemap row (sitemap.sh, the same peer pipeline) on trees of 1x, 2x, 4x and 8x the site
# tree's pages, to show how the sitemap grows with the list of pages. The sitemap reads names and
# times only, so the trees are made once into BENCH_WORK of empty files with the site tree's
# names and times: the kx tree holds k hard-linked copies of it side by side.
# Prints LABEL<TAB>OURS<TAB>PEER<TAB>PEER_NAME lines, the label ending in the size.
set -u
here=$(dirname "$0")
. "$here/../lib/sitetree.sh"
tree=$(siteTree) || exit 1
work=$BENCH_WORK/sitemap-sizes
names=$work/names
if [ ! -f "$names.done" ]; then
    rm -rf "$names"
    mkdir -p "$work"
    cp -r --attributes-only --preserve=timestamps "$tree" "$names" || exit 1
    touch "$names.done"
fi
status=0
for k in 1 2 4 8; do
    sized=$work/tree-${k}x
    if [ ! -f "$sized.done" ]; then
        rm -rf "$sized"
        mkdir -p "$sized"
        for ((i = 1; i <= k; i++)); do cp -al "$names" "$sized/copy$i" || exit 1; done
        touch "$sized.done"
    fi
    pages=$(find "$sized" -type f \( -iname '*.html' -o -iname '*.htm' -o -iname '*.xml' -o -iname '*.phtml' \) | wc -l)
    out=$(SITEMAP_TREE=$sized "$here/sitemap.sh") || status=1
    # The size goes at the end of each line's label.
    awk -F'\t' -v OFS='\t' -v size=", ${k}x ($pages pages)" '/^#/ || NF < 4 { print; next } { $1 = $1 size; print }' <<<"$out"
done
exit $status
