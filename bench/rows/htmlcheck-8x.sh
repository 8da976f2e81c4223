#!/bin/sh
# The HTML check row for all.html repeated eight times; see htmlcheck.sh.
exec "$(dirname "$0")/htmlcheck.sh" 8x
