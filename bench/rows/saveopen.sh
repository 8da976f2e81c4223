#!/usr/bin/env bash
# Save and Open of a large LF page through the editor's document routines (bench_saveopen),
# each against its peer in the same run, at 1x, 2x, 4x and 8x of a 50 MB page:
#   save      the plain save of the opened page over its file  vs  cp over an existing copy,
#             and vs dd conv=fdatasync, which also waits for the disk as the save does
#   open+save the whole program, read and written back          vs  vim -es, read and written
#   open      reading the page into the document                 vs  vim -es reading it
#   memory    peak memory after the open, in MiB                 vs  the page's own size in MiB
# Prints LABEL<TAB>OURS<TAB>PEER<TAB>PEER_NAME lines (and UNIT, MiB, for the memory ones), one run of each. Needs TW_INSTALL (a built
# tree's install prefix) and BENCH_WORK (scratch space, about 3 GB). The vim lines are left
# out where vim is not installed.
set -euo pipefail
: "${TW_INSTALL:?TW_INSTALL must name the install prefix of a built tree}"
: "${BENCH_WORK:?BENCH_WORK must name a scratch folder}"

tool=""
for c in "$TW_INSTALL/bench_saveopen" "$TW_INSTALL/bin/bench_saveopen" \
         "$TW_INSTALL/../bench/saveopen/bench_saveopen"; do
  if [ -x "$c" ]; then tool="$c"; break; fi
done
if [ -z "$tool" ]; then
  echo "saveopen: bench_saveopen not found beside $TW_INSTALL (build the tree first)" >&2
  exit 1
fi
vim_bin="$(command -v vim || true)"
[ -n "$vim_bin" ] || echo "saveopen: vim is not installed, its lines are left out" >&2

work="$BENCH_WORK/saveopen"
mkdir -p "$work"
trap 'rm -f "$work"/out-*' EXIT

# The page: Debian's single-page Node.js manual where it is installed, else a page of the same
# kind (LF line ends, UTF-8 with a few non-ASCII characters), repeated to 50 MB.
base="$work/base.html"
if [ ! -s "$base" ]; then
  if [ -r /usr/share/doc/nodejs/api/all.html ]; then
    cp /usr/share/doc/nodejs/api/all.html "$base"
  else
    {
      printf '<!DOCTYPE html>\n<html lang="en">\n<head><meta charset="utf-8"><title>Manual</title></head>\n<body>\n'
      for i in $(seq 1 20000); do
        printf '<h2 id="s%d">Section %d – “quoted”</h2>\n<p class="body">Text of section <code>%d</code> with <a href="#s%d">a link</a> and an ü.</p>\n' "$i" "$i" "$i" "$i"
      done
      printf '</body>\n</html>\n'
    } > "$base"
  fi
fi
page1="$work/page-1x.html"
if [ ! -s "$page1" ]; then
  : > "$page1"
  while [ "$(stat -c %s "$page1")" -lt 50000000 ]; do cat "$base" >> "$page1"; done
fi
for k in 2 4 8; do
  half="$work/page-$((k / 2))x.html"
  [ -s "$work/page-${k}x.html" ] || cat "$half" "$half" > "$work/page-${k}x.html"
done

# Seconds a command takes as a whole process.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  awk -v d=$((end - start)) 'BEGIN { printf "%.4f", d / 1e9 }'
}

for k in 1 2 4 8; do
  in="$work/page-${k}x.html"
  mib=$(awk -v b="$(stat -c %s "$in")" 'BEGIN { printf "%.1f", b / 1048576 }')
  label="${k}x (${mib%.*} MiB)"

  # Both overwrite an existing file, as Ctrl+S does.
  cp "$in" "$work/out-ours"
  cp "$in" "$work/out-cp"
  # The copies made for the measurement are on the disk before it starts: else whichever command
  # flushes first (the save) waits behind their writes too.
  sync -- "$work/out-ours" "$work/out-cp"
  ours=$("$tool" save "$in" "$work/out-ours")
  peer=$(seconds cp "$in" "$work/out-cp")
  if ! cmp -s "$in" "$work/out-ours"; then
    echo "saveopen: the saved page differs from the opened one at $label" >&2
    exit 1
  fi
  printf 'save %s\t%s\t%s\tcp\n' "$label" "$ours" "$peer"
  # A save waits until the file is on the disk (fdatasync before the rename); cp does not.
  # The same copy that waits for the disk as well:
  cp "$in" "$work/out-dd"
  sync -- "$work/out-ours" "$work/out-dd"
  ours=$("$tool" save "$in" "$work/out-ours")
  peer=$(seconds dd if="$in" of="$work/out-dd" bs=4M conv=fdatasync status=none)
  printf 'save %s, both on the disk\t%s\t%s\tdd conv=fdatasync\n' "$label" "$ours" "$peer"

  read -r open_s peak_bytes < <("$tool" open "$in")
  printf 'open, peak memory in MiB %s\t%s\t%s\tfile size\tMiB\n' "$label" \
    "$(awk -v b="$peak_bytes" 'BEGIN { printf "%.1f", b / 1048576 }')" "$mib"

  if [ -n "$vim_bin" ]; then
    vim_load=$(seconds "$vim_bin" -es -u NONE -i NONE -N -n -c 'q!' "$in")
    printf 'open %s\t%s\t%s\tvim -es\n' "$label" "$open_s" "$vim_load"
    ours=$(seconds "$tool" opensave "$in" "$work/out-ours")
    peer=$(seconds "$vim_bin" -es -u NONE -i NONE -N -n -c "w! $work/out-vim" -c 'q!' "$in")
    printf 'open+save %s\t%s\t%s\tvim -es\n' "$label" "$ours" "$peer"
  fi
  rm -f "$work"/out-*
done
