#!/bin/bash
# Find in files, search only, every match counted, over the site tree: ours against grep -rlF
# and, where it is installed, rg -l -F; once with letter case counting and once ignoring it
# (A-Z only on our side; grep -i and rg -i fold more, which only makes their work harder).
set -u
. "$(dirname "$0")/../lib/sitetree.sh"
tool=$(siteTool) || exit 1
tree=$(siteTree) || exit 1
needle="unsafe fn"
echo "# tree: $tree"
for mode in case ignore; do
    if [ "$mode" = case ]; then ours=(--match-case) peer=() label="find in files \"$needle\""
    else ours=() peer=(-i) label="find in files \"$needle\", case ignored"; fi
    t_ours=$(seconds "$tool" find "${ours[@]}" "$tree" "$needle")
    t_grep=$(seconds grep -rlF "${peer[@]}" -- "$needle" "$tree")
    printf '%s\t%s\t%s\t%s\n' "$label" "$t_ours" "$t_grep" "grep -rlF${peer[*]:+ ${peer[*]}}"
    # The command line prints every matching line, one file after the other.
    cli=$(editorProgram)
    if [ -n "$cli" ] && [ "$mode" = case ]; then
        t_cli=$(seconds "$cli" find --quiet --match-case --find "$needle" "$tree")
        printf '%s\t%s\t%s\t%s\n' "$label, tagwright find" "$t_cli" "$t_grep" "grep -rlF"
    fi
    # The window lists every match with its file, line number and line: grep -rnF does as much.
    if [ "$mode" = case ]; then
        t_lines=$(seconds "$tool" find --lines "${ours[@]}" "$tree" "$needle")
        t_grepn=$(seconds grep -rnF -- "$needle" "$tree")
        printf '%s\t%s\t%s\t%s\n' "$label, with the lines" "$t_lines" "$t_grepn" "grep -rnF"
    fi
    if command -v rg >/dev/null; then
        t_rg=$(seconds rg -l -F "${peer[@]}" -- "$needle" "$tree")
        printf '%s\t%s\t%s\t%s\n' "$label" "$t_ours" "$t_rg" "rg -l -F${peer[*]:+ ${peer[*]}}"
    fi
done
