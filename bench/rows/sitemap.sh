#!/bin/bash
# The sitemap of every folder of the site tree, XML + HTML + gzip copy: tagwright sitemap against a
# find | sort | awk | gzip pipeline writing the same three files. Our gzip copy is made at the
# best compression, so the pipeline runs gzip -9 for the same work; a second line shows it at
# gzip's default level.
set -u
. "$(dirname "$0")/../lib/sitetree.sh"
tool=$(editorProgram)
[ -n "$tool" ] || { echo "tagwright not installed (install the tree first)" >&2; exit 1; }
# The sitemap-sizes row names trees of its own.
tree=${SITEMAP_TREE:-$(siteTree)} || exit 1
out=$BENCH_WORK/sitemap
mkdir -p "$out/ours" "$out/peer"
pipeline() { # level
    (cd "$tree" && find . -type f \( -iname '*.html' -o -iname '*.htm' -o -iname '*.xml' -o -iname '*.phtml' \) |
        LC_ALL=C sort |
        awk -v x="$out/peer/sitemap.xml" -v h="$out/peer/sitemap.html" '
BEGIN { printf "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\r\n" > x
        printf "<html><head><title>Site Map</title></head><body><table>\r\n" > h }
{ p = substr($0, 3)
  printf "<url>\r\n<loc>https://www.example.org/%s</loc>\r\n<lastmod>2026-01-01T00:00:00Z</lastmod>\r\n<priority>0.5000</priority>\r\n</url>\r\n", p > x
  printf "<tr><td class=\"content\"><a href=\"https://www.example.org/%s\">%s</a></td></tr>\r\n", p, p > h }
END { printf "</urlset>\r\n" > x; printf "</table></body></html>\r\n" > h }' &&
        gzip "$1" -c "$out/peer/sitemap.xml" >"$out/peer/google_sitemap.xml.gz")
}
t_ours=$(seconds "$tool" sitemap "$tree" --quiet --url https://www.example.org/ --output "$out/ours/sitemap.xml" \
    --html "$out/ours/sitemap.html" --gzip)
t_best=$(seconds pipeline -9)
t_default=$(seconds pipeline -6)
printf '%s\t%s\t%s\t%s\n' "sitemap XML + HTML + gzip" "$t_ours" "$t_best" "find|sort|awk|gzip -9"
printf '%s\t%s\t%s\t%s\n' "sitemap XML + HTML + gzip" "$t_ours" "$t_default" "find|sort|awk|gzip"
