#!/bin/sh
# The HTML check row for 30,000 nested spans; see htmlcheck.sh.
exec "$(dirname "$0")/htmlcheck.sh" spans
