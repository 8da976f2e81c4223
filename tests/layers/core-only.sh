#!/bin/sh
# Fails when one of the given programs loads a library of Qt Gui, Qt Widgets, Qt Print Support
# or QScintilla at run time: the logic tests run on Qt Core alone, like the logic they test.
# Usage: core-only.sh PROGRAM...
[ $# -gt 0 ] || { echo "core-only.sh: no programs given" >&2; exit 2; }
status=0
for program in "$@"; do
    libs=$(ldd "$program") || { echo "core-only.sh: cannot read $program" >&2; exit 2; }
    found=$(printf '%s\n' "$libs" | grep -oE 'lib(Qt6(Gui|Widgets|PrintSupport|OpenGL)|qscintilla2[^ ]*)\.so[^ ]*' | sort -u)
    if [ -n "$found" ]; then
        echo "$(basename "$program") loads" $found
        status=1
    fi
done
[ $status -eq 0 ] && echo "$# logic tests load Qt Core only"
exit $status
