# Shared by the site rows (bench/rows/find.sh, replace.sh, sitemap.sh): where our programs are,
# the folder tree they run over, and a clock. Sourced, never run.

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TW_INSTALL=${TW_INSTALL:-$REPO/build/install}
BENCH_WORK=${BENCH_WORK:-/tmp/tagwright-bench}
mkdir -p "$BENCH_WORK"

# The site commands as one process each: bench_sitetools calls the routines the find-in-files
# and sitemap windows call. It is built with the tree, not installed; it is looked for beside
# the installed programs first, then in the build tree the install prefix belongs to.
siteTool() {
    local c
    for c in "$TW_INSTALL/bench_sitetools" "$TW_INSTALL/bin/bench_sitetools" \
        "$(dirname "$TW_INSTALL")/bench/sitetools/bench_sitetools" "$REPO/build/bench/sitetools/bench_sitetools"; do
        if [ -x "$c" ]; then
            echo "$c"
            return 0
        fi
    done
    echo "bench_sitetools not found (build the tree first)" >&2
    return 1
}

# The installed editor, for its command line (tagwright find, sitemap); empty when missing.
editorProgram() {
    local c
    for c in "$TW_INSTALL/bin/tagwright" "$TW_INSTALL/tagwright"; do
        if [ -x "$c" ]; then
            echo "$c"
            return 0
        fi
    done
}

# The Rust core documentation of an installed toolchain, else a generated tree of the same
# shape, made once into BENCH_WORK.
siteTree() {
    local d
    for d in "$HOME"/.rustup/toolchains/*/share/doc/rust/html/core; do
        if [ -d "$d" ]; then
            echo "$d"
            return 0
        fi
    done
    d=$BENCH_WORK/site-tree
    if [ ! -f "$d.done" ]; then
        rm -rf "$d"
        python3 "$REPO/bench/lib/make-site-tree.py" "$d" >&2 || return 1
        touch "$d.done"
    fi
    echo "$d"
}

# Wall-clock seconds of a command, its output discarded.
seconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    awk -v n=$((end - start)) 'BEGIN { printf "%.3f", n / 1e9 }'
}
