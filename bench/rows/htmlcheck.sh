#!/bin/sh
# One row of the comparison: the HTML check of a page as a whole process (read, check, write
# the result) against tidy rewriting the same page to XHTML, both in this run.
#   bench/rows/htmlcheck.sh [1x|8x|spans]    (default 1x)
#   1x     the Node.js API page of Debian's nodejs-doc (all.html)
#   8x     that page repeated eight times
#   spans  30,000 nested <span> elements (the empty-element removal)
# Environment: TW_INSTALL, the install prefix of a built tree; BENCH_WORK, a scratch folder
# for the generated pages.
# Prints LABEL, our seconds, tidy's seconds and "tidy", tab-separated, and a second line of
# the same form with the peak memory of both in MiB (its unit, MiB, as a fifth field).
set -eu

mode=${1:-1x}
page=/usr/share/doc/nodejs/api/all.html
work=${BENCH_WORK:-${TMPDIR:-/tmp}}
install=${TW_INSTALL:?TW_INSTALL must name the install prefix of a built tree}

# Ours: the command line's check (tagwright check FILE, which reads, checks and reports), or
# where that is missing the bench program that does the same and writes the result.
checker=
subcommand=
for candidate in "$install/bin/tagwright" "$install/tagwright"; do
    if [ -x "$candidate" ] && QT_QPA_PLATFORM=offscreen "$candidate" check --help >/dev/null 2>&1; then
        checker=$candidate
        subcommand=check
        break
    fi
done
if [ -z "$checker" ]; then
    for candidate in "$install/bench_check_file" "$install/bin/bench_check_file" \
        "$install/../bench/check/bench_check_file" "$install/../build/bench/check/bench_check_file"; do
        if [ -x "$candidate" ]; then
            checker=$candidate
            break
        fi
    done
fi
if [ -z "$checker" ]; then
    echo "# neither tagwright check nor bench_check_file found under $install"
    exit 1
fi
if ! command -v tidy >/dev/null 2>&1; then
    echo "# tidy is not installed"
    exit 1
fi

mkdir -p "$work"
case $mode in
1x)
    label="HTML check, all.html"
    input=$page
    ;;
8x)
    label="HTML check, all.html x8"
    input=$work/htmlcheck-all-x8.html
    if [ -r "$page" ] && [ ! -s "$input" ]; then
        for _ in 1 2 3 4 5 6 7 8; do cat "$page"; done >"$input.part"
        mv "$input.part" "$input"
    fi
    ;;
spans)
    label="HTML check, 30000 nested spans"
    input=$work/htmlcheck-nested-spans.html
    if [ ! -s "$input" ]; then
        awk 'BEGIN {
            printf "<!DOCTYPE html>\n<html>\n<head>\n<title>spans</title>\n</head>\n<body>\n";
            for (i = 0; i < 30000; i++) printf "<span>";
            for (i = 0; i < 30000; i++) printf "</span>";
            printf "\n</body>\n</html>\n";
        }' >"$input.part"
        mv "$input.part" "$input"
    fi
    ;;
*)
    echo "# unknown row $mode (1x, 8x or spans)"
    exit 2
    ;;
esac
if [ ! -r "$input" ]; then
    echo "# $page is not installed (Debian package nodejs-doc)"
    exit 1
fi

# Seconds and peak kilobytes of one run of a command, as "SECONDS KB".
measure() {
    out=$work/htmlcheck-time.$$
    /usr/bin/time -f "%e %M" -o "$out" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$out"
    rm -f "$out"
}

# shellcheck disable=SC2086 # the sub-command is a word or nothing
ours=$(measure "$checker" $subcommand "$input")
peer=$(measure tidy -q -asxhtml --force-output yes -o /dev/null "$input")
printf '%s\t%s\t%s\ttidy\n' "$label" "${ours%% *}" "${peer%% *}"
printf '%s, peak memory\t%s\t%s\ttidy\tMiB\n' "$label" \
    "$(awk -v k="${ours#* }" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(awk -v k="${peer#* }" 'BEGIN { printf "%.1f", k / 1024 }')"
