#!/usr/bin/env bash
# Fails when a program carries a RUNPATH or RPATH entry other than the absolute path of an
# existing directory: the loader reads an empty entry as the current directory, and a relative
# or $ORIGIN entry makes the libraries loaded depend on where the user stands or the program
# lies. Each argument is a program, or a directory whose ELF files are all checked. With
# --none, as Debian's policy asks of packaged programs, any search path at all fails.
#   runpath.sh [--none] PATH...
set -euo pipefail
none=0
if [ "${1:-}" = --none ]; then
    none=1
    shift
fi

# The RUNPATH and RPATH values of an ELF file, one a line.
search_paths() {
    readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'
}

check() { # FILE
    local value entry
    while IFS= read -r value; do
        if [ "$none" = 1 ]; then
            echo "FAIL: $1 carries a library search path: [$value]" >&2
            return 1
        fi
        if [[ -z $value || $value == :* || $value == *: || $value == *::* ]]; then
            echo "FAIL: $1 has an empty search path entry (the current directory): [$value]" >&2
            return 1
        fi
        IFS=: read -ra entries <<<"$value"
        for entry in "${entries[@]}"; do
            [[ $entry == /* && $entry != *'$'* && -d $entry ]] || {
                echo "FAIL: $1 searches $entry for libraries: [$value]" >&2
                return 1
            }
        done
    done < <(search_paths "$1")
}

checked=0 status=0
for path in "$@"; do
    while IFS= read -r -d '' file; do
        readelf -h "$file" >/dev/null 2>&1 || continue
        check "$file" || status=1
        checked=$((checked + 1))
    done < <(find "$path" -type f -print0)
done
[ "$checked" -gt 0 ] || { echo "FAIL: no program found in $*" >&2; exit 1; }
[ "$status" = 0 ] && echo "PASS: no search path that reaches the current directory ($checked files)"
exit "$status"
