#!/usr/bin/env bash
# desktop-file-validate and appstreamcli validate on what the install puts on the desktop.
set -euo pipefail
src="$1" bin="$2"
fail=0
for f in "$src"/*.desktop; do
  out=$(desktop-file-validate "$f" 2>&1) || fail=1
  # Hints are advice; errors and warnings are not accepted.
  if grep -Eq 'error|warning' <<<"$out"; then echo "$out"; fail=1; fi
done
grep -q '^MimeType=text/html;application/xhtml+xml;text/css;application/javascript;application/x-php;text/xml;$' \
  "$src"/example.tagwright.Tagwright.desktop || { echo "editor entry lacks its MIME types"; fail=1; }
appstreamcli validate --no-net "$bin"/example.tagwright.Tagwright.metainfo.xml || fail=1
exit $fail
