#!/bin/sh
# The programs' folder as built and as installed under the strictest umask: every user can run
# the programs and read the data files, however the files were written.
# Usage: modes.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

failed=0
# Lists the files under the folder whose permissions leave out what every user needs.
check() {
    folder=$1
    for file in "$folder"/*; do
        case $(basename "$file") in
            mirvosa | mirvosa-english) needed=555 ;;
            stdout.txt | stderr.txt) continue ;;
            *) needed=444 ;;
        esac
        mode=$(stat -c %a "$file")
        if [ $((0$mode & 0$needed)) -ne $((0$needed)) ]; then
            echo "$file: mode $mode, every user needs $needed" >&2
            failed=1
        fi
    done
}

check "$build/bin"
(umask 077 && cmake --install "$build" --prefix "$prefix" >/dev/null)
[ "$(stat -c %a "$prefix/mirvosa")" = 755 ] || { echo "$prefix/mirvosa: not 755" >&2; failed=1; }
check "$prefix/mirvosa"
[ "$(ls "$prefix/mirvosa" | wc -l)" = "$(ls "$build/bin" | grep -cv '^std...\.txt$')" ] ||
    { echo "the install does not hold every file of the programs' folder" >&2; failed=1; }
exit $failed
